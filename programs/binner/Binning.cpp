/*
 * Reads columns of the data table as vectors, sorts their values into classes and derives the
 * statistics and axis scales the graph and tables show. A single vector goes from ChooseDataColumn
 * through LoadBinVectors to the range dialog, whose OK checks the entries and whose Accept runs
 * BinVectors. Stacked vectors skip the dialog and are binned at once with the range and classes
 * already set. Means, deviations, tails and counts are kept per vector, while percentages and
 * limits describe the last vector. Functions report through BinOutcome which window comes next and
 * leave the switching to the caller.
 */
#include "binner/Binning.h"
#include "AccurateSums.h"
#include "DialogDefaults.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>

namespace qv::binner {

namespace {

// Shows the message and returns the same text in the outcome, so a caller can refuse in one
// statement.
BinOutcome Warn(SharedState& state, const QString& text, BinnerNext next) {
    state.MsgBox(text, Exclamation);
    return {next, text};
}

// Columns and rows count from 1; a column outside the table gives an empty vector. Missing cells
// are skipped, so an index into the result is not a row number and stacked vectors can differ in
// length.
std::vector<double> ColumnNumbers(const DataTable& table, int column) {
    std::vector<double> v;
    if (column < 1 || column > table.ColumnCount) return v;
    v.reserve(static_cast<size_t>(table.RowCount));
    for (int r = 1; r <= table.RowCount; ++r) {
        const Cell& c = table.At(column, r);
        if (!c.IsMissing()) v.push_back(NumericValue(c));
    }
    return v;
}

// The smallest and the largest of each vector, taken from its own values (a start value of
// 1E30 would stand for every vector of values beyond it).
void SetExtremes(BinTable& t) {
    t.Minimum.assign(static_cast<size_t>(t.VectorCount), 0);
    t.Maximum.assign(static_cast<size_t>(t.VectorCount), 0);
    for (size_t k = 0; k < static_cast<size_t>(t.VectorCount); ++k) {
        const std::vector<double>& v = t.Values[k];
        // An empty vector keeps the zeros assigned above; dereferencing the iterators of an empty
        // range would be undefined.
        if (v.empty()) continue;
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        t.Minimum[k] = *low;
        t.Maximum[k] = *high;
    }
}

// Bounded by the count as well as the real size, and 0 for an empty vector.
double LargestMagnitude(const std::vector<double>& v, int count) {
    double m = 0;
    for (int i = 0; i < count && i < static_cast<int>(v.size()); ++i) m = std::max(m, std::fabs(v[i]));
    return m;
}

// Sizes every per-vector and per-class array for the current counts.
void SizeArrays(BinTable& t) {
    // Assigning also wipes the previous run. BinVectors increments the tails and counts and raises
    // HighestCount step by step, so leftovers would be added to the new result.
    const auto n = static_cast<size_t>(t.VectorCount);
    const auto bins = static_cast<size_t>(std::max(t.Bins, 0));
    t.Mean.assign(n, 0);
    t.StdDev.assign(n, 0);
    t.BinCounts.assign(n, std::vector<int>(bins, 0));
    t.LeftTail.assign(n, 0);
    t.RightTail.assign(n, 0);
    t.Percent.assign(bins, 0);
    t.CumulativePercent.assign(bins, 0);
    t.HighestCount = 0;
}

const QString StatisticsNotFinite = QStringLiteral("Limits beyond the range of numbers, End of calculations");

// The mean, standard deviation and limits the results show of the last vector are numbers (the
// limits of values near 1E308 are not).
bool ShownStatisticsAreFinite(const BinTable& t) {
    const int last = t.Last();
    const double m = t.Mean[last];
    // The sums are tested as well as their parts: a mean of 1.7E308 and a limit of 1E308 are both
    // finite, yet their sum is not.
    for (double v : {m, t.StdDev[last], t.SpreadLimit, t.MeanLimit, m - t.SpreadLimit, m + t.SpreadLimit})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

// Tells whether the table holds a complete binning. The size checks must stay in front of the last
// call, which indexes Mean and StdDev without checking; the && chain stops before it when a size
// is wrong.
bool BinTable::IsBinned() const {
    return VectorCount >= 1 && static_cast<int>(Counts.size()) == VectorCount &&
           static_cast<int>(BinCounts.size()) == VectorCount && Bins >= 1 && static_cast<int>(Percent.size()) == Bins &&
           static_cast<int>(StdDev.size()) == VectorCount &&
           std::all_of(BinCounts.begin(), BinCounts.end(),
                       [this](const std::vector<int>& c) { return static_cast<int>(c.size()) == Bins; }) &&
           // A binning stopped at a vector without spread is not one, nor one whose limits are
           // beyond the range of numbers.
           std::all_of(StdDev.begin(), StdDev.end(), [](double s) { return s > 0; }) &&
           static_cast<int>(Mean.size()) == VectorCount && ShownStatisticsAreFinite(*this);
}

double VectorMean(const BinTable& t, int k) {
    return MeanOfValues(t.Values[static_cast<size_t>(k)], t.Counts[static_cast<size_t>(k)]);
}

double VectorStdDev(const BinTable& t, int k, double mean) {
    return StdDevOfValues(t.Values[static_cast<size_t>(k)], mean, t.Counts[static_cast<size_t>(k)]);
}

// The whole part of the square root plus one: 20 values give 4 + 1 = 5 classes, 25 give 6. Zero or
// negative counts give 1.
int ProposedBins(int n) { return static_cast<int>(std::floor(std::sqrt(static_cast<double>(std::max(n, 0))))) + 1; }

// Classes count from 1 and include their lower boundary but not their upper one. With a start of
// 0, width 2 and 5 classes, 4 gives 4 / 2 + 1 = 3, while 10 gives 6, the right tail. Returns 0 for
// the left tail and Bins + 1 for the right. BinWidth must be above 0.
int ClassOf(const BinTable& t, double x) {
    const double j = std::floor((x - t.RangeStart) / t.BinWidth + 1);
    // Far outside the range (beyond any 16-bit class number) a value still counts in its tail.
    if (!(j >= 1)) return 0;
    // Compared while still a double, since converting a number too large for int would be
    // undefined.
    if (j > t.Bins) return t.Bins + 1;
    return static_cast<int>(j);
}

// Returns -1 when done, or the index of the first vector without spread. The statistics of every
// vector are checked before any value is counted, so after an early return the counts are still
// zero. Range, Bins and BinWidth have to be set beforehand.
int BinVectors(BinTable& t) {
    SizeArrays(t);
    for (int k = 0; k < t.VectorCount; ++k) {
        t.Mean[k] = VectorMean(t, k);
        t.StdDev[k] = VectorStdDev(t, k, t.Mean[k]);
        // No spread that can be told from the rounding of the values, judged against their own
        // magnitude: the same column in other units gets the same answer.
        if (RangeIsNegligible(t.StdDev[k], LargestMagnitude(t.Values[k], t.Counts[k]))) {
            // An exact 0 marks the stop: IsBinned demands a deviation above 0 for each vector and
            // so rejects this table.
            t.StdDev[k] = 0;
            return k;
        }
    }
    const int last = t.Last();
    const int n = t.Counts[last];
    // One degree of freedom goes to the mean, hence n - 1. SpreadLimit is for single values,
    // MeanLimit for the mean: a SpreadLimit of 4 with 16 values gives a MeanLimit of 4 / 4 = 1.
    t.StudentT = StudentT95(n - 1);
    t.SpreadLimit = t.StdDev[last] * t.StudentT;
    t.MeanLimit = t.SpreadLimit / std::sqrt(static_cast<double>(n));

    for (int k = 0; k < t.VectorCount; ++k) {
        std::vector<int>& counts = t.BinCounts[k];
        const std::vector<double>& values = t.Values[k];
        for (int v = 0; v < t.Counts[k]; ++v) {
            const int j = ClassOf(t, values[v]);
            if (j <= 0)
                ++t.LeftTail[k];
            else if (j > t.Bins)
                ++t.RightTail[k];
            else
                ++counts[j - 1];
        }
        // The maximum runs over all vectors, so that one ordinate fits each stacked histogram.
        // Tails are not drawn as classes and do not count.
        for (int c : counts) t.HighestCount = std::max(t.HighestCount, c);
    }

    CompensatedSum cumulative;
    // Starts with the values below the range. Of 20 values with 1 in the left tail and 4 in the
    // first class, that class shows 20 % and a cumulative 25 %. What is missing from 100 % after
    // the last class is the right tail.
    cumulative.Add(t.LeftTail[last] * 100.0 / n);
    for (int i = 0; i < t.Bins; ++i) {
        t.Percent[i] = static_cast<double>(t.BinCounts[last][i]) / n * 100;
        cumulative.Add(t.Percent[i]);
        t.CumulativePercent[i] = cumulative.Value();
    }
    return -1;
}

// Sets both graphs anew from the range and the highest count, so BinVectors must have run. Any
// scale set before is overwritten.
void SetHistogramScales(BinnerState& st) {
    const BinTable& t = st.Table;
    GraphScale& h = st.HistogramScale;
    h.XStart = t.RangeStart;
    h.XEnd = t.RangeEnd;
    h.XRange = h.XEnd - h.XStart;
    h.XTick = TickInterval(h.XRange);
    h.YStart = 0;
    // One count of headroom above the tallest class: a highest count of 7 gives an axis up to 8.
    h.YEnd = t.HighestCount + 1;
    h.YRange = h.YEnd;
    h.YTick = TickInterval(h.YRange);
    GraphScale& p = st.ProbabilityScale;
    // Both views share the x-axis, but the probability ordinate is fixed and does not depend on
    // the counts.
    p.XStart = h.XStart;
    p.XEnd = h.XEnd;
    p.XRange = h.XRange;
    p.XTick = h.XTick;
    p.YStart = -2.5;
    p.YEnd = 2.5;
    p.YRange = 5;
    p.YTick = 1;
}

// Refits the ordinate alone. It serves stacking and unstacking, where the range stays and an
// x-scale already in use should not be lost.
void SetHistogramOrdinate(BinnerState& st) {
    GraphScale& h = st.HistogramScale;
    h.YEnd = st.Table.HighestCount + 1;
    h.YRange = h.YEnd - h.YStart;
    h.YTick = TickInterval(h.YRange);
}

// Expects FirstColumn and LastColumn to be set in the table. It works on a copy and replaces
// st.Table at the end, so a refusal on the way leaves the values and classes loaded before
// untouched.
BinOutcome LoadBinVectors(SharedState& state, BinnerState& st) {
    BinTable loaded = st.Table;
    loaded.VectorCount = loaded.LastColumn - loaded.FirstColumn + 1;
    if (loaded.VectorCount < 1 || loaded.VectorCount > MaxStackedVectors) return {BinnerNext::DataWindow, QString()};
    loaded.Values.assign(static_cast<size_t>(loaded.VectorCount), {});
    loaded.Counts.assign(static_cast<size_t>(loaded.VectorCount), 0);
    int largest = 0;
    for (int k = 0; k < loaded.VectorCount; ++k) {
        loaded.Values[k] = ColumnNumbers(state.Table, loaded.FirstColumn + k);
        loaded.Counts[k] = static_cast<int>(loaded.Values[k].size());
        largest = std::max(largest, loaded.Counts[k]);
    }
    // The longest vector decides: counts of 3 and 5 pass this test, counts of 4 and 4 do not.
    if (largest <= 4)
        return Warn(state, QString("Less than 5 data points") + "\n" + "Choose other vector(s)",
                    BinnerNext::DataWindow);
    // A stacked column without values has no mean; it is refused before anything is binned.
    for (int k = 0; k < loaded.VectorCount; ++k)
        if (loaded.Counts[k] == 0)
            return Warn(state,
                        "Column " + QString::number(loaded.FirstColumn + k) + " contains no values" + "\n" +
                            "Choose other vector(s)",
                        BinnerNext::DataWindow);
    SetExtremes(loaded);

    const int last = loaded.Last();
    // A single vector is not binned here. Its own extremes and the proposed number of classes
    // become the starting values of the range dialog, and the binning waits for Accept.
    if (st.StackMode != StackStacked) {
        loaded.RangeStart = loaded.Minimum[last];
        loaded.RangeEnd = loaded.Maximum[last];
        loaded.RangeWidth = loaded.RangeEnd - loaded.RangeStart;
        loaded.Bins = ProposedBins(loaded.Counts[last]);
        st.Table = std::move(loaded);
        return {BinnerNext::RangeDialog, QString()};
    }

    // Stacked: the range and classes of the single-vector run stay.
    if (!(loaded.BinWidth > 0) || loaded.Bins < 2) return {BinnerNext::DataWindow, QString()};
    // The result is an index within the loaded vectors, so the message adds it to FirstColumn:
    // index 2 with first column 3 is column 5.
    const int flat = BinVectors(loaded);
    if (flat >= 0)
        return Warn(state,
                    "Std. dev of vector " + QString::number(loaded.FirstColumn + flat) + " = 0, End of calculations",
                    BinnerNext::DataWindow);
    if (!ShownStatisticsAreFinite(loaded)) return Warn(state, StatisticsNotFinite, BinnerNext::DataWindow);
    st.Table = std::move(loaded);
    // Reads the highest count from st.Table, so the new table has to be moved in first.
    SetHistogramOrdinate(st);
    return {BinnerNext::Graph, QString()};
}

// Fills the dialog from the table. Without a loaded vector it shows N = 0 and the bare range
// instead of failing on empty arrays.
RangeDialogTexts LoadRangeDialog(const BinTable& t) {
    RangeDialogTexts d;
    const int last = t.Last();
    const int n = t.Counts.empty() ? 0 : t.Counts[last];
    // With the digits that tell the values apart, and the range with those that OK takes as
    // shown without losing a value of the vector: 1E8 + 0.001 .. 0.006 is not 1.000E+08 twice.
    if (!t.Minimum.empty()) {
        const RangeEndTexts extremes = FormatApart(t.Minimum[last], t.Maximum[last]);
        d.Xmin = extremes.Start;
        d.Xmax = extremes.End;
        const RangeEndTexts range = FormatRangeEnds(t.RangeStart, t.RangeEnd, t.Minimum[last], t.Maximum[last]);
        d.RangeStart = range.Start;
        d.RangeEnd = range.End;
    } else {
        d.RangeStart = FormatSignificant(t.RangeStart, 4, 9);
        d.RangeEnd = FormatSignificant(t.RangeEnd, 4, 9);
    }
    d.Proposed = QString::number(ProposedBins(n));
    // The classes now in the table, which differ from the proposal once another number has been
    // accepted.
    d.Selected = QString::number(t.Bins);
    d.Number = "N = " + QString::number(n);
    return d;
}

QStringList BoundaryTexts(const RangeChoice& c) {
    QStringList parts;
    // Four digits, or as many more as tell every boundary from its neighbours.
    for (int digits = 4; digits <= 15; ++digits) {
        // Each round starts over with more digits. There are Bins + 1 texts, as both outer ends
        // are included.
        parts.clear();
        for (int i = 0; i <= c.Bins; ++i)
            parts << FormatSignificant(c.RangeStart + i * c.BinWidth, digits, digits == 4 ? 9 : digits + 5);
        // The texts are read back as numbers, because what counts is what the user sees: 1.00001
        // and 1.00002 look equal with four digits and differ with six. If 15 digits do not
        // separate them either, the last attempt is returned.
        bool apart = true;
        for (qsizetype i = 1; i < parts.size() && apart; ++i)
            apart = LeadingNumberValue(parts[i - 1]) < LeadingNumberValue(parts[i]);
        if (apart) break;
    }
    return parts;
}

// Checks the entries in order and stops at the first bad one. BinnerState is not touched; the
// caller gets the numbers in Choice and may use them when Ok is true. An unreadable field is named
// in Clear, while a readable but unsuitable one gets a message.
RangeOkOutcome RangeDialogOk(SharedState& state, const RangeEntry& entry) {
    RangeOkOutcome out;
    const auto read = [&state](const QString& text, double& value) {
        const ParseResult p = ParseNumber(text, state);
        // An empty entry is treated like an unreadable one. The status is cleared so that the
        // failed reading does not affect later input.
        if (!p || p->isEmpty()) {
            state.InputStatus.clear();
            return false;
        }
        value = p->toDouble();
        return true;
    };
    RangeChoice& c = out.Choice;
    if (!read(entry.RangeStart, c.RangeStart)) {
        out.Clear = RangeField::RangeStart;
        return out;
    }
    if (!read(entry.RangeEnd, c.RangeEnd)) {
        out.Clear = RangeField::RangeEnd;
        return out;
    }
    // Written as a negation so that equal ends and a NaN are refused too.
    if (!(c.RangeEnd > c.RangeStart)) {
        state.MsgBox("Entry for RANGE TO is to small. Try again", Exclamation);
        return out;
    }
    c.RangeWidth = c.RangeEnd - c.RangeStart;
    // Two finite ends can have an infinite distance: from -1E308 to 1E308 it is 2E308, beyond a
    // double.
    if (!std::isfinite(c.RangeWidth)) {
        state.MsgBox("Range beyond the range of numbers. Try again", Exclamation);
        return out;
    }
    double bins = 0;
    if (!read(entry.Selected, bins)) {
        out.Clear = RangeField::Selected;
        return out;
    }
    // Fractions are rounded before the tests, so 1.6 becomes 2 and passes, while 1.4 becomes 1 and
    // is refused.
    bins = std::nearbyint(bins);
    if (!(bins > 1)) {
        state.MsgBox("Entry for BINS to small. Try again", Exclamation);
        return out;
    }
    // Tested before the conversion to int below, which a huge entry would overflow.
    if (bins > MaxBins) {
        state.MsgBox("Entry for BINS is too large (at most " + QString::number(MaxBins) + "). Try again", Exclamation);
        return out;
    }
    c.Bins = static_cast<int>(bins);
    c.BinWidth = c.RangeWidth / c.Bins;
    // Dividing an extremely small range can underflow to 0, and ClassOf divides by this width.
    if (!(c.BinWidth > 0) || !std::isfinite(c.BinWidth)) {
        state.MsgBox("Entry for RANGE TO is to small. Try again", Exclamation);
        return out;
    }
    out.Boundaries = BoundaryTexts(c).join("  --- ");
    out.Ok = true;
    return out;
}

// Takes over the checked choice and bins with it. Unlike LoadBinVectors it writes straight into
// the table, so the new range stays there even when the binning is refused.
BinOutcome RangeDialogAccept(SharedState& state, BinnerState& st, const RangeChoice& choice) {
    BinTable& t = st.Table;
    t.RangeStart = choice.RangeStart;
    t.RangeEnd = choice.RangeEnd;
    t.RangeWidth = choice.RangeWidth;
    t.Bins = choice.Bins;
    t.BinWidth = choice.BinWidth;
    const int flat = BinVectors(t);
    // The last vector is tested first because the results describe it; a flat vector before it is
    // named by its column instead.
    if (flat == t.Last()) return Warn(state, "Sxx=0, End of calculations", BinnerNext::DataWindow);
    if (flat >= 0)
        return Warn(state, "Std. dev of vector " + QString::number(t.FirstColumn + flat) + " = 0, End of calculations",
                    BinnerNext::DataWindow);
    if (!ShownStatisticsAreFinite(t)) return Warn(state, StatisticsNotFinite, BinnerNext::DataWindow);
    // Needs the highest count from the binning above, so it cannot move in front of it.
    SetHistogramScales(st);
    state.ViewMode = "Binner";
    return {BinnerNext::Graph, QString()};
}

void ResetForNewFile(BinnerState& st) {
    st.StackMode = StackSingle;
    st.NormalOverlay = 0;
}

// Also selects the histogram view, the one to be shown after the toggle.
void ToggleNormalOverlay(SharedState& state, BinnerState& st) {
    st.NormalOverlay = st.NormalOverlay == 0 ? 1 : 0;
    state.ViewMode = "Binner";
}

QString GraphTitle(const BinnerState& st, const QString& viewMode) {
    const bool stacked = st.StackMode == StackStacked;
    if (viewMode == "NPS") return stacked ? "Stacked Histogram: NPS" : "Histogram: Normal Probability Scale";
    return stacked ? "Stacked Histogram" : "Histogram";
}

QString ProceedInstruction(const BinnerState& st) {
    if (st.StackMode == StackStacked)
        return QString("Which columns are to be stacked ?") + "\n" + "Click on column for first vector";
    return "Select column (vector) for analysis";
}

// Handles one click on a column. A single vector needs one confirmed click; stacking needs two,
// with DataWindowStep remembering which is due. Answering No returns before the table is changed.
ColumnClickOutcome ChooseDataColumn(SharedState& state, BinnerState& st, int column) {
    ColumnClickOutcome out;
    BinTable& t = st.Table;
    const QString n = QString::number(column);
    if (st.StackMode != StackStacked) {
        if (state.MsgBox("Confirm column " + n + " as data vector", YesNo | Question) != AnswerYes) return out;
        // The column fields must be set before the load, which reads them from the table, so a
        // copy is needed to undo them after a refusal.
        const BinTable before = t;
        t.AnalysedColumn = column;
        t.VectorCount = 1;
        t.FirstColumn = t.LastColumn = column;
        out.Result = LoadBinVectors(state, st);
        // A refused column leaves the table describing what was loaded before.
        if (out.Result.Next == BinnerNext::DataWindow) t = before;
        return out;
    }
    // Anything but 2 means the first vector is still to be chosen; 2 means it is confirmed and
    // this click names the last.
    if (state.DataWindowStep != 2) {
        if (column > t.FirstColumn) {
            out.Result = Warn(
                state, "The first vector can not be higher than the vector already analyzed !  Choose other column",
                BinnerNext::DataWindow);
            return out;
        }
        if (state.MsgBox("Confirm column " + n + " as first vector", YesNo | Question) != AnswerYes) return out;
        t.FirstColumn = column;
        state.DataWindowStep = 2;
        out.ProceedText = "Column " + n + " is first vector." + "\n" + "Select column for last vector";
        return out;
    }
    QString refusal;
    // The order matters: once equal and lower columns are excluded, the difference is positive and
    // can be held against the limit. With a limit of 10 and first column 3, column 12 is accepted
    // and 13 would be the eleventh vector.
    if (column == t.FirstColumn)
        refusal = "The last vector can not be the same as the first one";
    else if (column < t.FirstColumn)
        refusal = "The last vector can not be lower than the vector already analyzed !  Choose other column";
    else if (column - t.FirstColumn >= MaxStackedVectors)
        refusal = "Too many vectors (>10) !  Choose other column";
    if (!refusal.isEmpty()) {
        out.Result = Warn(state, refusal, BinnerNext::DataWindow);
        return out;
    }
    if (state.MsgBox("Confirm column " + n + " as last vector", YesNo | Question) != AnswerYes) return out;
    // Saved because the load reads LastColumn from the table, so it has to be changed before the
    // outcome is known.
    const int previousLast = t.LastColumn;
    const int previousCount = t.VectorCount;
    t.LastColumn = column;
    t.VectorCount = column - t.FirstColumn + 1;
    out.Result = LoadBinVectors(state, st);
    if (out.Result.Next != BinnerNext::Graph) {
        // The vectors were not replaced: the table keeps describing what was binned before.
        t.LastColumn = previousLast;
        t.VectorCount = previousCount;
    }
    return out;
}

// YES just switches the mode and waits for the two clicks; the current binning stays in place. NO
// rebuilds the table from the analysed column alone.
BinOutcome AskStack(SharedState& state, BinnerState& st) {
    const int answer = state.MsgBox(QString("Plot stacked histograms for several data vectors") + "\n" +
                                        "click YES for plotting, NO for removing",
                                    YesNo | Question);
    BinTable& t = st.Table;
    if (answer == AnswerYes) {
        st.StackMode = StackStacked;
        state.DataWindowStep = 1;
        return {BinnerNext::DataWindow, QString()};
    }
    st.StackMode = StackSingle;
    // Back to the analysed column itself: its values are read and binned again with the current
    // range and classes, so that nothing shown still describes a stacked vector.
    BinTable single = t;
    single.VectorCount = 1;
    single.FirstColumn = single.LastColumn = single.AnalysedColumn;
    single.Values.assign(1, ColumnNumbers(state.Table, single.AnalysedColumn));
    single.Counts.assign(1, static_cast<int>(single.Values[0].size()));
    SetExtremes(single);
    // The order of the tests protects the binning: it runs when there is at least one value and a
    // width above 0 to divide by.
    if (single.Counts[0] < 1 || !(single.BinWidth > 0) || BinVectors(single) >= 0) {
        // The table is replaced on refusal as well, so that it no longer describes the stack that
        // was just removed.
        t = std::move(single);
        return Warn(state, "Sxx=0, End of calculations", BinnerNext::DataWindow);
    }
    t = std::move(single);
    // The range has not changed, so the ordinate alone is refitted, to the highest count of the
    // one remaining vector.
    SetHistogramOrdinate(st);
    return {BinnerNext::Graph, QString()};
}

} // namespace qv::binner
