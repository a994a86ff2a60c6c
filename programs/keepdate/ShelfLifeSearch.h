#pragma once
// Keepdate's computation: the column choice, the evaluation mode with its limits, the line of
// one stability series, the search for the storage lives to both limits, the second limit's
// change, the graph's axes and the bound's segments, and the texts of the results grid.
#include "SharedState.h"
#include "Statistics.h"
#include "TimeUnit.h"
#include "thermorate/ShelfLife.h"
#include "thermorate/Stability.h"
#include <QString>
#include <optional>
#include <vector>

namespace qv::keepdate {

// EvaluationMode values.
inline constexpr int MainComponent = -1; // falling content in per cent of nominal
inline constexpr int Impurity = 0;       // rising content in per cent

struct KeepdateState {
    int TimeColumn = 0, ContentColumn = 0;
    int EvaluationMode = MainComponent;
    double FirstLimit = 90, SecondLimit = 95;
    double FirstLimitTime = 0, SecondLimitTime = 0;
    thermorate::PairList Pairs;
    RegressionState Line; // its t the one-sided t
    GraphScale Scale;     // XMin .. YMax hold the data's extremes
    TimeUnit Unit;
    bool ZeroRangeReported = false; // the last search refused a time or content range of 0
};

// A click on the data grid's column in the two-step choice (state.DataWindowStep 1 or 2).
struct ColumnChoiceOutcome {
    QString ProceedText;         // "" leaves the prompt shown
    bool OpenEvaluation = false; // the content column is confirmed
};
// Step 1 confirms the time column and moves to step 2; step 2 refuses the time column itself and
// otherwise confirms the content column. The step stays 2 after it, so a further click chooses
// the content column anew.
ColumnChoiceOutcome ChooseColumn(SharedState& state, KeepdateState& st, int column);

// OK of the evaluation window: the mode (MainComponent or Impurity) with its limits 90 and 95,
// or 0.5 and 1. With no option selected nothing happens and false is returned.
bool ChooseEvaluationMode(KeepdateState& st, std::optional<int> mode);

enum class CollectOutcome { Fitted, TooFewPairs, SxxZero };
// The complete pairs of the chosen columns in row order, their extremes and the line, which stops
// at times without a spread the fit can tell from their rounding (at any scale of the times).
// Fewer than 3 pairs or such times are refused with their boxes; a line whose values are not
// numbers (data near the ends of a double's range) with a box of its own, as SxxZero.
CollectOutcome CollectAndFit(SharedState& state, KeepdateState& st);

enum class SearchOutcome { Done, SlopeRefused, ZeroRange };
// The storage lives to both limits, step 1 up to the time limit + 3, along the lower bound of a
// main component or the upper bound of an impurity; then the time and content axes. A slope of
// the wrong sign is refused with its box and InputStatus "Error"; a time or content range that
// cannot be told from the rounding of its ends (RangeIsNegligible) with its box and
// ZeroRangeReported (a time range of 0 also sets state.DataWindowStep 1).
SearchOutcome StorageLifeSearch2(SharedState& state, KeepdateState& st);

// Keepdate's OK in the time-unit dialog.
struct TimeDialogOutcome {
    enum Next { NeedsUnit, DataWindow, ContentStep, Graph };
    Next Then = NeedsUnit; // NeedsUnit: the dialog stays (ChooseTimeUnit's message shown)
    QString ProceedText;   // for ContentStep
};
// The unit, then the search. A refused slope (status cleared again) goes back to the data
// window's start; a range of 0 to its content step (state.DataWindowStep 2); else the graph.
TimeDialogOutcome ApplyTimeUnit(SharedState& state, KeepdateState& st, std::optional<int> option);

// "Change Second Limit": asks until a value from 0 to 100 is given or the answer is empty; the
// limit in force stays until a value is accepted. Accepted: the new limit, the search again, and
// true (the current window is shown anew).
bool ChangeSecondLimit(SharedState& state, KeepdateState& st);

// The bound of the graph, lower for a main component and upper for an impurity, as segments
// from XStart: one time unit each, as the graph has it, unless that gives more segments than
// the picture has pixel columns; then each spans as many whole units as makes at most one per
// column, which draws the same curve.
std::vector<ClipSegment> BoundSegments(const KeepdateState& st, int pixelColumns);

// One row of the results grid.
struct ResultRow {
    QString Label, Value;
    bool operator==(const ResultRow&) const = default;
};
using ResultRows = std::vector<ResultRow>;

// Rows 0 .. 5: columns, number of points, the one-sided t and both storage lives.
void FillLimitResults(ResultRows& rows, const KeepdateState& st);
// Rows 6 .. 16 (6 empty): slope, intercept, their limits, residual SD and r².
void FillLineResults(ResultRows& rows, const KeepdateState& st);
// The graph window's grid: both of the above, and with a residual factor other than 0 an empty
// row and "factor for residuals".
ResultRows GraphResultRows(const KeepdateState& st, double residualFactor);

} // namespace qv::keepdate
