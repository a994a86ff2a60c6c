#pragma once
// Countplan's computation: the specification limits with the standard deviation and the chosen
// mean, the necessary number of measurements against each limit by the one-sided t-test, the
// staircases and density of the graph, the table of distances, and the decisions of the three
// inputs (standard deviation, limits with the tick interval, the typed mean). The windows call
// these functions and show what they return.
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::countplan {

inline const QString LimitIndivid = QStringLiteral("Individ");
inline const QString LimitPercent = QStringLiteral("Percent");

// The highest N reported; a mean that needs more is shown as "> 20".
inline constexpr int MaxN = 20;
inline constexpr int BeyondMaxN = MaxN + 1;
// The probability dialog's options: ProbabilityIndex 1 .. 7 as one-sided p.
inline constexpr int CountplanProbabilityCount = 7;
QStringList ProbabilityOptions();

struct SpecLimits {
    QString LimitMode = LimitIndivid;
    double SpecLower = 95, SpecUpper = 100;
    double LimitsCentre = 98.5;
    double SelectedMean = 98.5;
    double ExperimentalSD = 0.3;
    // The first N (2 .. 20) that passes the test, BeyondMaxN when none does.
    int UpperN = 2, LowerN = 2;
};

struct CountplanState {
    SpecLimits Limits;
    GraphScale Scale;
    bool DragReady = true;
};

// "Start": the start values of the limits, the scale and the probability index.
void SetStartValues(CountplanState& st, SharedState& state);

// The Student t of the probability index for N - 1 degrees of freedom, and the one-sided
// probability of error shown for the index (half the table's two-sided level).
double TOfN(int probabilityIndex, int n);
double OneSidedP(int probabilityIndex);
// t(N) SD / sqrt(N): how far inside a limit a mean of N measurements has to lie.
double Distance(int probabilityIndex, double sd, int n);

// The first N = 2 .. 20 with mean + d(N) < SpecUpper (UpperN) and mean - d(N) > SpecLower
// (LowerN); BeyondMaxN when none passes.
void NecessaryN(SpecLimits& limits, int probabilityIndex, double mean);
// "> 20" for BeyondMaxN, else the number.
QString NText(int n);

// A mean's limit points of the staircases: x(N) = SpecUpper - d(N) (upper) or SpecLower + d(N)
// (lower), held at the centre of the limits on the inner side.
double StairX(const SpecLimits& limits, int probabilityIndex, int n, bool upper);
struct Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// One staircase from the centre at height 2 (or at the first N a mean at the centre passes): at
// height N from x(N - 1) to x(N), rising at x(N) to N + 1, up to the top of the graph (yEnd).
std::vector<Segment> Staircase(const SpecLimits& limits, int probabilityIndex, bool upper, double yEnd);
// The marker's height: UpperN right of the centre, LowerN left of it, "> 20" as 20.
int MarkerN(const SpecLimits& limits);
// The height of the density of the mean: 20 when either result is "> 20", else the larger;
// 0 when no curve is drawn (a height above 19).
int DensityN(const SpecLimits& limits);
// The density curve of the mean of Nd measurements, standing on its base line at height Nd,
// and the base line last; empty when none is drawn.
std::vector<Segment> DensityCurve(const SpecLimits& limits);

// Number text: a value's plain text made canonical by the number parser.
QString NumberTextOf(double v);

// The table of values: N = 2 .. 10, 12, 15, 20, 30 with d and the range of means that pass.
inline constexpr int ValueRowsN[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 30};
struct ValuesRow {
    int N = 0;
    double D = 0;
    bool HasRange = false; // SpecUpper - d > SpecLower + d
    double Minimum = 0, Maximum = 0;
};
std::vector<ValuesRow> ValuesRows(const SpecLimits& limits, int probabilityIndex);
// The grid's texts: the title row, the header row and one row per N.
std::vector<QStringList> ValuesTableTexts(const SpecLimits& limits, int probabilityIndex);
// The results grid's four rows: name and value.
std::vector<QStringList> ResultsRows(const SpecLimits& limits, int probabilityIndex);
// The interpolation grid's four rows.
std::vector<QStringList> InterpolationRows(const SpecLimits& limits);

// The explanation lines printed under the results.
QStringList ExplanationLines();
// The values window's comment, line by line.
QStringList ValuesCommentLines();

// "Set Experimental Standard Deviation": the prompt, and the box asked until a readable number
// above 0 is typed; an empty or cancelled answer asks again, and a standard deviation of 0 or
// below (which would turn the test round) is refused with SdRefusal.
QString SdPrompt(double sd);
inline const QString SdTitle = QStringLiteral("Set Standard Deviation");
inline const QString SdRefusal = QStringLiteral("Standard deviation must be higher than 0. Try again !");
void AskExperimentalSD(SharedState& state, SpecLimits& limits);

// The limits dialog's fields for a mode.
struct LimitsFields {
    QString Label1, Label2, Text1, Text2;
};
LimitsFields LimitsFieldsFor(const SpecLimits& limits, const QString& mode);

// The limits dialog's OK on its texts: every field read first, then the limits in their order,
// the scale and the tick checked; nothing changes unless all pass.
struct LimitsOutcome {
    bool Accepted = false;
    int ClearedField = 0; // 1 txt1, 2 txt2, 3 txtXInterval: unreadable, to be emptied and focused
};
inline const QString LimitsOrderRefusal = QStringLiteral("Upper limit must be higher than lower limit. Try again !");
inline const QString TickRefusal = QStringLiteral("Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
inline const QString TickRefusalTitle = QStringLiteral("Define Scale");
LimitsOutcome ApplyLimits(SharedState& state, CountplanState& st, const QString& mode, const QString& text1,
                          const QString& text2, const QString& tickText);

// The typed mean (txtInput's Enter).
enum class TypedMean {
    Cleared,  // empty or unreadable: field emptied, status cleared
    Refused,  // outside the limits: warned, nothing stored
    Accepted, // stored; the graph window is loaded again
};
QString MeanRefusal(const SpecLimits& limits);
TypedMean EnterMean(SharedState& state, SpecLimits& limits, const QString& text);
// The drag's abscissa, clamped to the limits, as the selected mean (with its N).
void DragMean(SpecLimits& limits, int probabilityIndex, double x);

} // namespace qv::countplan
