/*
 * Finds outliers in one table column by each value's distance from the median in units of the MAD,
 * and puts the classical mean and SD rule beside it for comparison. A confirmed column goes to
 * StartRobustScan, which gathers its values, sets the upper scale and the default K, and runs
 * RobustScan on a copy of the state that replaces the old one only on success. RobustScan derives
 * the scores, the retained values, the equivalent limits and the lower scale from the stored
 * values and K. ChooseNewK changes K alone, so RobustScan must run again before the results match
 * it. The row builders at the end only format a finished scan.
 */
#include "robustor/RobustScan.h"
#include "AccurateSums.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "Sorting.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::robustor {

namespace {

const QString RangeZeroMessage = QStringLiteral("Reze range is 0, end of calculations, select other data vector !");
// Values near the largest number (1E308) whose scale or scores cannot be formed.
const QString RangeNotFiniteMessage =
    QStringLiteral("Reze range beyond the range of numbers, end of calculations, select other data vector !");

// Takes a copy, so the caller's order survives. Deviations, Scores and Eliminated are matched to
// Values by index, which sorting in place would break.
std::vector<double> Sorted(std::vector<double> v) {
    SortValues(v, static_cast<int>(v.size()));
    return v;
}

// |v(i) - centre| / spread, ascending; zeros when there is no spread.
std::vector<double> SortedDistances(const std::vector<double>& v, double centre, double spread) {
    // The zeros keep the length of v even without a spread, so a caller with at least one value
    // can still read back().
    std::vector<double> d(v.size(), 0);
    if (spread > 0)
        for (size_t i = 0; i < v.size(); ++i) d[i] = std::fabs(v[i] - centre) / spread;
    return Sorted(std::move(d));
}

// Median and MAD of values by the median rule.
void MedianAndMad(const std::vector<double>& sortedValues, const std::vector<double>& values, double& median,
                  double& mad, std::vector<double>* deviations = nullptr) {
    // For 1, 2, 3, 4, 100 the median is 3, the deviations are 2, 1, 0, 1, 97 and their median, the
    // MAD, is 1. The outlier hardly moves either figure.
    median = MedianOfSorted(sortedValues);
    std::vector<double> d(values.size());
    for (size_t i = 0; i < values.size(); ++i) d[i] = std::fabs(values[i] - median);
    // Handed out before d is moved and sorted, so that deviation i still belongs to value i.
    if (deviations) *deviations = d;
    mad = MedianOfSorted(Sorted(std::move(d)));
}

QString KText(double k) {
    const ParseResult r = ParseNumberQuiet(PlainNumberText(k));
    return r ? *r : PlainNumberText(k);
}

} // namespace

// The input must already be ascending. An empty one gives 0, which happens when a small K retains
// nothing. For 1, 2, 4, 10 the middle pair is 2 and 4 and the result 3.
double MedianOfSorted(const std::vector<double>& sorted) {
    const size_t n = sorted.size();
    if (n == 0) return 0;
    if (n % 2 == 1) return sorted[n / 2];
    // The mean of the middle pair without their sum, which overflows near the largest numbers.
    return std::midpoint(sorted[n / 2 - 1], sorted[n / 2]);
}

QString ColumnInstruction() { return QStringLiteral("Select column (vector) for analysis"); }

// Counts rows, not filled cells, so a column of an accepted table can still have too few values;
// StartRobustScan checks that again.
bool AcceptRobustTable(SharedState& state) {
    if (state.Table.RowCount > 4) return true;
    state.MsgBox(QString("Less than 5 data rows.") + "\n" + "Choose other file", Exclamation);
    state.InputStatus = "Error";
    return false;
}

ScanStartOutcome ChooseRobustColumn(SharedState& state, RobustorState& rs, int column) {
    if (state.MsgBox("Confirm column " + QString::number(column) + " as data vector", YesNo | Question) != AnswerYes)
        return {};
    return StartRobustScan(state, rs, column);
}

// Everything is built in local copies and rs is assigned last, so any refusal leaves the previous
// scan and its scales as they were.
ScanStartOutcome StartRobustScan(SharedState& state, RobustorState& rs, int column) {
    const DataTable& table = state.Table;
    RobustScanState scan;
    scan.Column = column;
    // A column number outside the table leaves Values empty and so ends in the message about too
    // few points.
    if (column >= 1 && column <= table.ColumnCount)
        for (int row = 1; row <= table.RowCount; ++row) {
            const Cell& c = table.At(column, row);
            // Empty cells are skipped, so an index into Values is not a table row once a gap has
            // occurred.
            if (!c.IsMissing()) scan.Values.push_back(NumericValue(c));
        }
    scan.N = static_cast<int>(scan.Values.size());
    if (scan.N <= 4) {
        state.MsgBox(QString("Less than 5 data points") + "\n" + "Choose other vectors", Exclamation);
        return {};
    }
    // Mean and SD are set only here; RobustScan reads them and does not form them again.
    scan.Mean = MeanOfValues(scan.Values, scan.N);
    scan.SD = StdDevOfValues(scan.Values, scan.Mean, scan.N);
    scan.SortedValues = Sorted(scan.Values);

    GraphScale top = rs.TopScale;
    top.XMin = scan.SortedValues.front();
    top.XMax = scan.SortedValues.back();
    const double span = top.XMax - top.XMin;
    // The frame reaches 3.1 SD from the mean so that the marks at 3 SD fall inside it. For 1 to 5
    // the span gives 0.8 as left end, but 3 - 3.1 * 1.58 = -1.9 is lower and wins.
    top.XStart = std::min(top.XMin - span / 20, scan.Mean - 3.1 * scan.SD);
    top.XEnd = std::max(top.XMax + span / 20, scan.Mean + 3.1 * scan.SD);
    top.XRange = top.XEnd - top.XStart;
    top.XTick = TickInterval(top.XRange);
    top.YStart = 0;
    top.YEnd = 2;
    top.YRange = 2;
    // A MAD of 0 (more than half the values equal) is refused here too, before the data window
    // goes: the graph window could not show the scan and the user would be left with neither.
    // The span is judged against the values' own magnitude, so that the same column in other
    // units gets the same answer.
    double median = 0, mad = 0;
    MedianAndMad(scan.SortedValues, scan.Values, median, mad);
    const double magnitude = std::max(std::fabs(top.XMin), std::fabs(top.XMax));
    const bool finite =
        std::isfinite(span) && std::isfinite(top.XRange) && std::isfinite(mad) && std::isfinite(scan.SD);
    // Judged only when all figures are finite, so that an overflow gets the other message below.
    if (finite && (RangeIsNegligible(top.XRange, magnitude) || !(mad > 0))) {
        state.MsgBox(RangeZeroMessage, Exclamation);
        return {false, ColumnInstruction()};
    }
    if (!finite || !(top.XTick > 0) || !IsDrawableScale(StackedGraphWindow(top))) {
        state.MsgBox(RangeNotFiniteMessage, Exclamation);
        return {false, ColumnInstruction()};
    }
    scan.K = DefaultK;

    RobustorState next = rs;
    next.Scan = std::move(scan);
    next.TopScale = top;
    // FewRetained passes as a success: the scan is complete, only the figures that need two
    // retained values are lacking.
    if (RobustScan(state, next) == ScanOutcome::Refused) return {false, ColumnInstruction()};
    rs = std::move(next);
    return {true, QString()};
}

// Needs Values, Mean, SD and K set beforehand. A refusal over the MAD or the scores comes before
// any result but N and SortedValues is rewritten.
ScanOutcome RobustScan(SharedState& state, RobustorState& rs) {
    RobustScanState& s = rs.Scan;
    if (s.Values.empty() || !(s.K > 0)) return ScanOutcome::Refused;
    s.N = static_cast<int>(s.Values.size());
    s.SortedValues = Sorted(s.Values);

    std::vector<double> deviations;
    double median = 0, mad = 0;
    MedianAndMad(s.SortedValues, s.Values, median, mad, &deviations);
    if (!(mad > 0)) {
        state.MsgBox(RangeZeroMessage, Exclamation);
        return ScanOutcome::Refused;
    }
    std::vector<double> scores(deviations.size(), 0);
    for (size_t i = 0; i < scores.size(); ++i) scores[i] = deviations[i] / mad;
    // A score beyond the range of numbers (an outlier 1E300 away from values of 1E-300) cannot
    // be drawn.
    if (!std::all_of(scores.begin(), scores.end(), [](double u) { return std::isfinite(u); })) {
        state.MsgBox(RangeNotFiniteMessage, Exclamation);
        return ScanOutcome::Refused;
    }
    s.SortedClassical = SortedDistances(s.Values, s.Mean, s.SD);
    s.Median = median;
    s.MAD = mad;
    s.Deviations = std::move(deviations);
    s.Scores = std::move(scores);
    s.SortedScores = Sorted(s.Scores);

    // Started empty at every run: the scan runs on every load of a window.
    s.Eliminated.assign(s.Values.size(), 0);
    s.Retained.clear();
    for (size_t i = 0; i < s.Values.size(); ++i) {
        // A score equal to K is retained. RetainedCount uses the same boundary and must change
        // together with this test.
        if (s.Scores[i] > s.K)
            s.Eliminated[i] = 1;
        else
            s.Retained.push_back(s.Values[i]);
    }
    s.NR = static_cast<int>(s.Retained.size());
    s.RetainedSorted = Sorted(s.Retained);
    s.RetainedMean = MeanOfValues(s.Retained, s.NR);
    s.RetainedSD = StdDevOfValues(s.Retained, s.RetainedMean, s.NR);
    s.RetainedClassical = SortedDistances(s.Retained, s.RetainedMean, s.RetainedSD);
    MedianAndMad(s.RetainedSorted, s.Retained, s.RetainedMedian, s.RetainedMAD);

    // The most distant value has a score above 0 when the MAD is (half the scores are 1 or more).
    s.EqAll = s.K * s.SortedClassical.back() / s.SortedScores.back();
    // The retained values are those of the NR smallest scores; when they all sit on the median
    // their classical scores are 0 as well.
    const double retainedLast = s.NR >= 1 ? s.SortedScores[static_cast<size_t>(s.NR - 1)] : 0;
    // With 1, 2, 3, 4, 100 and K = 3 the value 100 is dropped. The last retained score is 2 and
    // the largest classical distance 1.5 / 1.291 = 1.162, so the equivalent limit is 3 * 1.162 / 2
    // = 1.74 SD.
    s.EqRetained = s.NR >= 2 && retainedLast > 0 ? s.K * s.RetainedClassical.back() / retainedLast : 0;

    GraphScale& b = rs.BottomScale;
    b.XMin = 0;
    // The abscissa is a share of the values, ending at 1; the rest holds the marks of the
    // equivalent limits at 1.05 and 1.08.
    b.XMax = 1.1;
    b.XStart = 0;
    b.XEnd = 1.1;
    b.XRange = 1.1;
    b.XTick = 0.2;
    b.YMin = 0;
    b.YMax = s.SortedScores.back();
    b.YStart = 0;
    // A fifth of headroom above the larger of K and the highest score keeps both the K line and
    // the last point in the frame: K = 3 with a top score of 97 gives 116.4.
    b.YEnd = 1.2 * s.K;
    if (s.K < s.SortedScores.back()) b.YEnd = 1.2 * s.SortedScores.back();
    b.YRange = b.YEnd - b.YStart;
    // Ticks at every whole number, unless they would be too many to draw (a score of millions).
    b.YTick = b.YRange / 1 <= MaxTicks ? 1 : TickInterval(b.YRange);
    return s.NR < 2 ? ScanOutcome::FewRetained : ScanOutcome::Done;
}

// Scores do not depend on K, so a new k can be tried without another scan.
int RetainedCount(const RobustScanState& scan, double k) {
    return static_cast<int>(std::count_if(scan.Scores.begin(), scan.Scores.end(), [k](double u) { return u <= k; }));
}

bool ChooseNewK(SharedState& state, RobustorState& rs) {
    RobustScanState& s = rs.Scan;
    for (;;) {
        const QString answer = state.Ask().InputBox(
            "Old k-value is " + PlainNumberText(s.K) + "\n\n" + "choose new k-value !", "Robustor's k");
        const ParseResult r = ParseNumber(answer, state);
        if (!r) return false; // empty: K stays
        if (r->isEmpty()) {   // unreadable, already warned
            state.InputStatus = QString();
            continue;
        }
        const double k = NumericValue(Cell::FromText(*r));
        if (!(k > 0)) {
            state.MsgBox("k-value must be greater than 0, try again", Exclamation);
            continue;
        }
        s.K = k;
        // Only a warning: the k is kept, and the next scan reports FewRetained.
        if (RetainedCount(s, k) < 2)
            state.MsgBox("Less than 2 data points are retained for k = " + PlainNumberText(k) + "\n" +
                             "mean and standard deviation after elimination cannot be calculated",
                         Exclamation);
        return true;
    }
}

std::vector<ResultRow> RobustResultsHeaderRows(const RobustScanState& scan) {
    return {
        {"abscissa is column", QString::number(scan.Column)},
        {"Robustor's k", KText(scan.K)},
        {},
        {"BEFORE ELIMINATION:", QString()},
        {"number of data points", QString::number(scan.N)},
    };
}

std::vector<ResultRow> RobustResultsRows(const RobustScanState& scan) {
    std::vector<ResultRow> rows = RobustResultsHeaderRows(scan);
    // The header fills rows 0 to 4 and the rest are set by fixed index, so a row added to the
    // header shifts nothing and would be overwritten. Indexes left unset stay as blank lines.
    rows.resize(13);
    rows[5] = {"mean", FormatSignificant(scan.Mean, 5, 10)};
    rows[6] = {"standard deviation", FormatSignificant(scan.SD, 3, 8)};
    const QString times = QString::fromUtf8(" \u00D7 SD");
    if (scan.NR == scan.N) {
        rows[8] = {"NO POINTS ELIMINATED !", QString()};
        rows[11] = {"equivalent classical rule", QString()};
        rows[12] = {"limit of acceptance", FormatSignificant(scan.EqAll, 3, 8) + times};
        return rows;
    }
    // What fewer than 2 retained values cannot give is shown as not calculated.
    const QString notCalculated = QStringLiteral("not calc.");
    rows.resize(18);
    rows[8] = {"AFTER ELIMINATION:", QString()};
    rows[9] = {"number of data points", QString::number(scan.NR)};
    rows[10] = {"mean", scan.NR >= 1 ? FormatSignificant(scan.RetainedMean, 5, 10) : notCalculated};
    rows[11] = {"standard deviation", scan.NR >= 2 ? FormatSignificant(scan.RetainedSD, 3, 8) : notCalculated};
    rows[14] = {"equivalent classical rule", QString()};
    rows[15] = {"limit of acceptance", QString()};
    rows[16] = {"before elimination", FormatSignificant(scan.EqAll, 3, 8) + times};
    rows[17] = {"after elimination", scan.NR >= 2 ? FormatSignificant(scan.EqRetained, 3, 8) + times : notCalculated};
    return rows;
}

std::vector<ValuesRow> RobustValuesRows(const DataTable& table, const RobustScanState& scan) {
    std::vector<ValuesRow> rows;
    rows.reserve(scan.Values.size() + 2);
    rows.push_back({"i ", "Abscissa x(i)", "Residual", "Student's", "", "crtitical", "retained"});
    rows.push_back({"", "", "X(i) - mean", "t-value", "X(i)- median", "Robustor's k", "yes/no"});
    const auto fs = [](double v) { return FormatSignificant(v, 3, 8); };
    for (size_t i = 0; i < scan.Values.size(); ++i) {
        const double x = scan.Values[i];
        const QString value = table.RoundingOn ? FormatSignificant(x, table.RoundingDigits, table.RoundingDigits + 5)
                                               : ParseNumberQuiet(PlainNumberText(x)).value_or(PlainNumberText(x));
        // The length checks here and on Scores let a scan that has not run be listed, with score 0
        // and "yes".
        const bool eliminated = i < scan.Eliminated.size() && scan.Eliminated[i] == 1;
        rows.push_back({QString::number(i + 1), value, fs(x - scan.Mean),
                        fs(scan.SD > 0 ? (x - scan.Mean) / scan.SD : 0), fs(x - scan.Median),
                        fs(i < scan.Scores.size() ? scan.Scores[i] : 0), eliminated ? "no" : "yes"});
    }
    return rows;
}

QString ColumnAxisTitle(const DataTable& table, int column) {
    // Columns count from 1, the header lists from 0; a list too short for the column yields an
    // empty text.
    if (column < 1 || column > table.ColumnCount) return QString();
    return table.Headers.value(column - 1) + "  " + table.Dimensions.value(column - 1);
}

} // namespace qv::robustor
