#pragma once
// Tabulon's seven statistical functions: the routines of its own (two-sided p of Student's t,
// the critical F at 0.05 or 0.025 and its text), the program's state with the selected function,
// its scale and individual values, and what the graph window shows and accepts. The windows call
// these functions and show what they return.
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qv::tabulon {

// The function codes of the Select menu.
inline const QString FunctionChi = QStringLiteral("Chi");
inline const QString FunctionF = QStringLiteral("F");
inline const QString FunctionT = QStringLiteral("T");
inline const QString FunctionP = QStringLiteral("P");
inline const QString FunctionCP = QStringLiteral("CP");
inline const QString FunctionPD = QStringLiteral("PD");
inline const QString FunctionZ = QStringLiteral("Z");

// The degrees of freedom of the value tables (rows, and the columns of F); Chi uses the first 18.
inline constexpr std::array<int, 19> DegreesOfFreedomList{1,  2,  3,  4,  5,  10,  15,  20,  25, 30,
                                                          40, 50, 60, 70, 80, 100, 120, 150, 200};
inline constexpr int ChiSquareTableRows = 18;

// The two-sided probability of a Student t of magnitude t with f degrees of freedom: twice the
// framework's one-sided tail series (pi taken as 3.14159 there).
double TwoSidedP(double t, int f);

// The upper 2.5 % point of F(f1, f2) by case formulas; the case is f2 rounded, every f2 above 5
// using the k = 5 formula with f2's own value; 0 for f2 below 0.5.
double CriticalF025(double f1, double f2);

// The critical F at the probability of error fProbability: FCritical95 at 0.05, CriticalF025 at
// 0.025; any other probability is warned ("probability not correctly defined, must be 0.05 or
// 0.025") and gives 0.
double CriticalF(SharedState& state, double fProbability, double f1, double f2);

// An F value as the tables show it: 3 significant digits in 8 places, above 1000 4 in 9.
QString FormatFValue(double F);

// The whole program's state; every field lives as long as the process.
struct TabulonState {
    QString SelectedFunction; // "" until the first selection
    GraphScale Scale;
    int IndividualF = 0;  // f of Chi, T and P
    int IndividualF1 = 0; // f1 and f2 of F
    int IndividualF2 = 0;
    double IndividualT = 0;  // t of P
    double IndividualZ = 0;  // z of CP and PD
    double IndividualCP = 0; // CP of Z
    double FProbability = 0.05;
    QString AbscissaDf = "f1";
    QString OtherDf = "f2";
    QString TOrdinate = "Pop"; // "Pop": t; "Mean": t/sqrt(f + 1)
    bool GraphLoading = false; // the graph window's load is setting the F options
    bool DragReady = true;     // a drag move may be handled
    // The drawing memory of the curve families: the previous abscissa and each curve's previous
    // ordinate (Chi upper 1..6 and lower 11..16, T 1..9, P 1..8; index 0 unused).
    double CurveLastX = 0;
    std::array<double, 17> CurveLastY{};
};

// Select menu: the function, its scale and its default individual values.
void SelectFunction(TabulonState& st, const QString& code);

// The texts of the graph window for the current function. afterDrag: the comment a drag writes
// (for F it differs from the load's).
struct GraphWindowTexts {
    QString Title, Subtitle; // Subtitle "" for CP, PD and Z
    QString Instruction;     // the head and the four lines
    QString Value;           // txtValue
    QString Comment;
};
GraphWindowTexts GraphTexts(const TabulonState& st, bool afterDrag = false);

// The results grid (2 columns, the row count per function). afterDrag gives the cells a drag
// rewrites in their own forms (P's "p (individ.)", CP's and PD's z in "0.00").
std::vector<QStringList> ResultRows(SharedState& state, const TabulonState& st, bool afterDrag = false);

// What a typed value did.
enum class TypedValue {
    Cleared,  // empty or unreadable: field emptied, status cleared
    Refused,  // out of range: warned, nothing stored
    Accepted, // stored; the graph window is loaded again
};
// txtValue's Enter key for the current function.
TypedValue EnterIndividualValue(SharedState& state, TabulonState& st, const QString& text);
// txtValueT's Enter key (P): 0 < t < 4.
TypedValue EnterIndividualT(SharedState& state, TabulonState& st, const QString& text);

// A drag move to abscissa x (clamped to the scale): the individual value of the function. In Z
// the cumulative probability is kept within the curve's own 0.001 .. 0.999, which have a finite z.
void DragTo(TabulonState& st, double x);
inline constexpr double DragCpMin = 0.001;
inline constexpr double DragCpMax = 0.999;

// Option clicks. The F options return whether the window is to be loaded again (not while its
// own load sets them).
bool ChooseFProbability(TabulonState& st, double p);
bool ChooseAbscissa(TabulonState& st, const QString& df);
void ChooseTOrdinate(TabulonState& st, const QString& ordinate);

} // namespace qv::tabulon
