#pragma once
// Binner's computation: the vectors of one column or of a stack of adjacent columns, their
// classes of equal width over a chosen range with the tails left and right of it, and the
// statistics of the analysed (last) vector. No window is touched here: the data window, the
// range dialog and the graph window call these functions and show what they return.
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::binner {

inline constexpr int StackSingle = 0;
inline constexpr int StackStacked = -1;
inline constexpr int MaxStackedVectors = 10;
// The class table has Bins + 8 rows, which must stay a 16-bit count.
inline constexpr int MaxBins = MaxTableCount - 8;

// One per process. Vector k (1-based in the texts) is index k - 1 of every per-vector array;
// class i is index i - 1. "The last vector" (index VectorCount - 1) is the analysed one: all
// statistics, percentages, limits and the class table refer to it.
struct BinTable {
    int VectorCount = 1;
    int FirstColumn = 0, LastColumn = 0;
    int AnalysedColumn = 0;
    std::vector<std::vector<double>> Values; // the non-empty cells of each column, in row order
    std::vector<int> Counts;
    std::vector<double> Minimum, Maximum;
    std::vector<double> Mean, StdDev;
    double RangeStart = 0, RangeEnd = 0, RangeWidth = 0;
    int Bins = 1;
    double BinWidth = 0;
    std::vector<std::vector<int>> BinCounts; // [vector][class]
    std::vector<int> LeftTail, RightTail;
    std::vector<double> Percent, CumulativePercent; // of the last vector, per class
    double StudentT = 0;                            // two-sided 95 % t for Counts(last) - 1
    double SpreadLimit = 0;                         // StdDev(last) * StudentT
    double MeanLimit = 0;                           // SpreadLimit / sqrt(Counts(last))
    int HighestCount = 0;

    int Last() const { return VectorCount - 1; }
    // Binned with the current vectors and classes, every vector with spread (the arrays match
    // VectorCount and Bins) and the limits of the last one numbers.
    bool IsBinned() const;
};

struct BinnerState {
    BinTable Table;
    int StackMode = StackSingle;
    int NormalOverlay = 0;       // 1 draws the normal curves over the histogram
    GraphScale HistogramScale;   // the abscissa is shared by both views
    GraphScale ProbabilityScale; // ordinate fixed at -2.5 .. 2.5
};

// Mean of vector k (0-based) over its Counts(k) values; 0 for a vector without values.
double VectorMean(const BinTable& t, int k);
// Sample standard deviation of vector k about mean; 0 when every deviation is 0.
double VectorStdDev(const BinTable& t, int k, double mean);

// The proposed number of classes for n values: Int(sqrt(n)) + 1.
int ProposedBins(int n);

// Where the program goes after a step of the computation.
enum class BinnerNext {
    DataWindow,  // the data window stays or comes back (after a warning)
    RangeDialog, // single vector: the range dialog with the proposed range and classes
    Graph,       // the graph window in the histogram view
};

struct BinOutcome {
    BinnerNext Next = BinnerNext::DataWindow;
    QString Message; // the warning shown, "" when none
};

// After the column choice: reads FirstColumn .. LastColumn of the data table into the vectors.
// Fewer than 5 values in every vector, or a stacked column without any value, is warned and
// leaves st as it was. Single vector: sets the range to the vector's extremes and the proposed
// classes and wants the range dialog. Stacked: bins at once with the range and classes set
// before; a vector without spread is warned ("Std. dev of vector <column> = 0, ...") and sends
// the choice back to the data window; otherwise the histogram ordinate is set and the graph is
// wanted.
BinOutcome LoadBinVectors(SharedState& state, BinnerState& st);

// Means, standard deviations, t and limits, class counts, tails, percentages and HighestCount
// from the current range and classes. Returns the 0-based index of the first vector without
// spread (RangeIsNegligible of its standard deviation against its largest magnitude; its
// standard deviation is then 0 and its binning stops there), or -1 when every vector has spread.
int BinVectors(BinTable& t);

// The column index j of x for the current range: values at a lower boundary belong to the class
// above it, values at RangeEnd to the right tail. 0 for the left tail, Bins + 1 for the right.
int ClassOf(const BinTable& t, double x);

// The range dialog: what OK read, kept apart from BinTable until Accept.
struct RangeChoice {
    double RangeStart = 0, RangeEnd = 0, RangeWidth = 0;
    int Bins = 0;
    double BinWidth = 0;
};

// What the dialog's fields show at load: the extremes with the digits that tell them apart, the
// range with those that let OK take it as shown without losing a value (FormatRangeEnds).
struct RangeDialogTexts {
    QString Xmin, Xmax, RangeStart, RangeEnd, Proposed, Selected, Number;
};
RangeDialogTexts LoadRangeDialog(const BinTable& t);

// The three typed fields at OK.
struct RangeEntry {
    QString RangeStart, RangeEnd, Selected;
};
// Which field an OK that stopped clears and focuses.
enum class RangeField { None, RangeStart, RangeEnd, Selected };
struct RangeOkOutcome {
    bool Ok = false; // Accept becomes visible, Boundaries is shown
    RangeField Clear = RangeField::None;
    RangeChoice Choice; // valid when Ok
    QString Boundaries; // the class boundaries joined by "  --- "
};
// Reads and checks the fields; nothing of the table changes. An empty or unreadable field stops
// without a warning of its own (the number parser's, if any; the input status is cleared); the
// range end not above the start, fewer than 2 classes and more than MaxBins are warned.
RangeOkOutcome RangeDialogOk(SharedState& state, const RangeEntry& entry);
// The Bins + 1 class boundaries RangeStart + i BinWidth by FormatSignificant with 4 digits in 9
// places, or with as many more as tell each from its neighbours.
QStringList BoundaryTexts(const RangeChoice& choice);

// Accept: commits the choice and bins every current vector again. No spread of the last vector
// (a standard deviation that cannot be told from the rounding of its values) is warned ("Sxx=0,
// End of calculations") and wants the data window, and so are limits beyond the range of numbers
// ("Limits beyond the range of numbers, End of calculations"); otherwise the histogram and
// probability scales are set and the graph is wanted.
BinOutcome RangeDialogAccept(SharedState& state, BinnerState& st, const RangeChoice& choice);

// The data window's grid click on column n (single: confirm as data vector; stacked: first,
// then last column with their refusals).
struct ColumnClickOutcome {
    BinOutcome Result;   // Next is DataWindow unless the vectors were loaded
    QString ProceedText; // lblProceed's new text, "" to leave it
};
ColumnClickOutcome ChooseDataColumn(SharedState& state, BinnerState& st, int column);

// The data window's proceed text when it accepts the table.
QString ProceedInstruction(const BinnerState& st);

// The Stack question. Yes: stack mode and the data window at step 1. No: back to the analysed
// column alone, binned again with the current range and classes, and the graph.
BinOutcome AskStack(SharedState& state, BinnerState& st);

// Opening a file: single vector, no normal curves.
void ResetForNewFile(BinnerState& st);
// "Plot Normal Distribution On/Off": switches the curves and shows the histogram view.
void ToggleNormalOverlay(SharedState& state, BinnerState& st);
// The graph window's title in a view ("Binner" or "NPS").
QString GraphTitle(const BinnerState& st, const QString& viewMode);

// The histogram scale after a binning: abscissa over the range, ordinate 0 .. HighestCount + 1.
void SetHistogramScales(BinnerState& st);
// After a binning that keeps the abscissa (a stack, back to one vector): YEnd = HighestCount + 1.
void SetHistogramOrdinate(BinnerState& st);

} // namespace qv::binner
