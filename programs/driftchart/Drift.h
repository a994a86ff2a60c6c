#pragma once
// Driftchart's computation: the series of the chosen columns in x order, the reference mean
// (typed, or averaged over a range of points), the cumulative sums of the deviations from it and
// the trace's default factor and offset, and the trace dialog. No windows here.
#include "SharedState.h"
#include <QString>
#include <span>
#include <vector>

namespace qv::driftchart {

struct DriftchartState {
    int PointCount = 0;
    std::vector<double> PointX, PointY; // sorted by ascending x
    double ReferenceMean = 0;
    // What an averaged mean leaves over beyond ReferenceMean's last place: the deviations are
    // taken from the two together, so the sums keep the digits of y whatever its offset.
    double MeanRest = 0;
    double MeanFirst = 0, MeanLast = 0; // the point range typed for an averaged mean
    std::vector<double> CumulativeSums;
    double TraceFactor = 1, TraceOffset = 0;
    // A mean has been defined for the present series: the chart can be drawn.
    bool MeanDefined = false;
    // The columns the points came from: the chart is labelled with them, also while a new
    // choice of columns is under way.
    int SeriesXColumn = 0, SeriesYColumn = 0;
};

// The data window's prompt for the x column (column 0 is the row number).
QString XPromptText();
// The prompt once x is chosen.
QString YPromptText(int xColumn);

struct SeriesOutcome {
    bool Success = false;
    QString Proceed; // on a refusal the data window's new text (empty: it stays)
    int Step = 2;
};
// The points of state.XColumn (0: the row number) and state.YColumn, sorted stably by x, tied
// abscissas separated by a ten-thousandth of the span, the chart's scale. On a refusal the box
// has been shown and neither the series nor the scale has changed.
SeriesOutcome LoadDriftSeries(SharedState& state, DriftchartState& d);

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);
// The mean of values first .. last (1-based, both rounded half to even, kept within the values)
// by the accurate sums: Mean the nearest double, Rest the part of the exact mean beyond it.
struct RangeMean {
    double Mean = 0, Rest = 0;
};
RangeMean PreciseMeanOverRange(std::span<const double> values, double first, double last);
double MeanOverRange(std::span<const double> values, double first, double last);

// The running sums of y - (ReferenceMean + MeanRest) in x order, each prefix compensated; the
// trace factor that lets them span 45 % of the ordinate range and the offset that puts their
// zero on the mean line (the mean itself, to its last digit). false, with the sums cleared, when
// a sum leaves the number range.
bool ComputeCumulativeSums(const GraphScale& scale, DriftchartState& d);

// The two ways of defining the mean in frmMean.
enum class MeanChoice { None, Predefined, Evaluated };
struct MeanEntries {
    MeanChoice Choice = MeanChoice::None;
    QString Value, First, Last;
};
struct MeanOutcome {
    bool Accepted = false;
    QString EmptyEntry; // the entry box to empty and focus ("txtValue", "txtFirst", "txtLast")
};
// The message for an OK before either way was chosen.
QString NoMeanChoiceMessage();
// The refusal of a mean whose cumulative sums would leave the number range.
QString CumulativeSumsRangeMessage();
// OK of frmMean: the entries checked, then the mean, the sums and the default trace committed.
// A refused entry leaves everything as it was.
MeanOutcome DefineMean(SharedState& state, DriftchartState& d, const MeanEntries& entries);

// The trace dialog: the offset within YStart .. YEnd, then the factor (not negative). Both are
// committed together once both are accepted; an empty answer ends the dialog and keeps both as
// they were. true when they were changed.
bool AskDriftTrace(SharedState& state, DriftchartState& d);

// The results rows of the graph and values windows.
std::vector<std::pair<QString, QString>> DriftResultRows(const SharedState& state, const DriftchartState& d);
// The values table's rows: three header rows, then one per point.
std::vector<std::vector<QString>> DriftValuesTexts(const SharedState& state, const DriftchartState& d);

} // namespace qv::driftchart
