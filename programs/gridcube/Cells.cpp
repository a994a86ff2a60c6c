/*
 * Turns three chosen data columns into a square grid of cells with each cell's count, mean and
 * standard deviation of z. CollectCellPoints gathers the points, fits both axis windows into
 * state.Scale and calls ComputeCellStatistics, which sorts z by cell and sets the default bar
 * scales. The statistics depend on the points, the axis windows and CellsPerAxis together, so a
 * change of one of them needs a new ComputeCellStatistics before the cells are read.
 * NumberOfCellsCommand does this itself, while ApplyCellScaleEntries leaves it to its caller.
 */
#include "gridcube/Cells.h"
#include "AccurateSums.h"
#include "CompletePairs.h"
#include "NumberText.h"
#include "ParseNumberAskContinue.h"
#include "frmDefScale.h" // TickIntervalFits
#include <algorithm>
#include <cmath>
#include <span>

namespace qv::gridcube {

const CellStatistic& GridcubeState::Cell(int ix, int iy) const {
    // The cells lie column by column: with 10 cells per axis, cell (3, 4) is entry 2 * 10 + 3 =
    // 23. Both indices must lie in 1 .. CellsPerAxis, and Cells must have been computed for that
    // same number.
    return Cells[static_cast<size_t>((ix - 1) * CellsPerAxis + (iy - 1))];
}

namespace {

// Int((v - start)/range n) + 1, kept within 0 .. n + 1 so that far points stay outside without
// overflowing the index.
int AxisIndex(double v, double start, double end, double range, int n) {
    // Without this case a point on the upper edge would get index n + 1, since (end - start) /
    // range * n is already n before 1 is added.
    if (v == end) return n;
    const double k = std::floor((v - start) / range * n) + 1;
    // The negated test also sends a NaN to 0, before the cast to int. With start 0, range 50 and n
    // = 10, v = 12 gives floor(2.4) + 1 = 3 and v = -1 gives floor(-0.2) + 1 = 0.
    if (!(k >= 1)) return 0;
    if (k > n) return n + 1;
    return static_cast<int>(k);
}

CollectionOutcome Refuse(SharedState& state, const QString& text, int step, std::optional<QString> proceed) {
    state.MsgBox(text, Exclamation);
    state.MessageAnswer = 0;
    state.DataWindowStep = step;
    return {false, std::move(proceed)};
}

void SetWindow(const AxisWindow& w, double& min, double& max, double& start, double& end, double& range, double& tick) {
    min = w.MinData, max = w.MaxData, start = w.Start, end = w.End, range = w.Range, tick = w.Tick;
}

BarScale Bar(double start, double end) { return {start, end, end - start}; }

// The smallest and largest of the first n values (n >= 1).
std::pair<double, double> Extremes(const std::vector<double>& v, int n) {
    // The search stops after n entries because the vectors keep one entry per table row, and the
    // zeros behind the points would distort the extremes. With n = 0 there would be no element to
    // dereference.
    const auto [lo, hi] = std::minmax_element(v.begin(), v.begin() + n);
    return {*lo, *hi};
}

// The refusal of an axis without a window: the documented one for no spread, ours for a span
// that no number holds.
QString NoWindowText(const char* axis, const char* vector, double lo, double hi) {
    if (!std::isfinite(hi - lo))
        return QString("%1 range is too large, end of calculations, select other %2 vector !").arg(axis, vector);
    return QString("%1 range is 0, end of calculations, select other %2 vector !").arg(axis, vector);
}

} // namespace

CellIndex CellIndexOf(const GraphScale& g, int n, double x, double y) {
    return {AxisIndex(x, g.XStart, g.XEnd, g.XRange, n), AxisIndex(y, g.YStart, g.YEnd, g.YRange, n)};
}

CollectionOutcome CollectCellPoints(SharedState& state, GridcubeState& grid) {
    const DataTable& table = state.Table;
    CellPoints& p = grid.Points;
    const size_t rows = static_cast<size_t>(std::max(table.RowCount, 0));
    p.Count = 0;
    p.X.assign(rows, 0);
    p.Y.assign(rows, 0);
    p.Z.assign(rows, 0);
    p.Count = CollectCompleteTriples(table, p.XColumn, p.YColumn, p.ZColumn, p.X, p.Y, p.Z);
    if (p.Count <= 2)
        return Refuse(state, QString("Less than 3 data points") + "\n" + "Choose other vectors", 3, std::nullopt);

    const auto [xLo, xHi] = Extremes(p.X, p.Count);
    const std::optional<AxisWindow> abscissa = FitScaleFreeAxisWindow(xLo, xHi, 40);
    if (!abscissa)
        return Refuse(state, NoWindowText("Abscissa", "abscissa", xLo, xHi), 1,
                      QString("Select column for abscissa x"));
    const auto [yLo, yHi] = Extremes(p.Y, p.Count);
    const std::optional<AxisWindow> ordinate = FitScaleFreeAxisWindow(yLo, yHi, 40);
    if (!ordinate)
        return Refuse(state, NoWindowText("Ordinate", "ordinate", yLo, yHi), 2,
                      "Column " + QString::number(p.XColumn) + " is abscissa x." + "\n" +
                          "Select column for ordinate y");
    std::tie(grid.ZMin, grid.ZMax) = Extremes(p.Z, p.Count);

    // Both windows are fitted before the scale is written, so a refused column leaves the former
    // scale whole, although the points have been replaced by then.
    GraphScale& g = state.Scale;
    SetWindow(*abscissa, g.XMin, g.XMax, g.XStart, g.XEnd, g.XRange, g.XTick);
    SetWindow(*ordinate, g.YMin, g.YMax, g.YStart, g.YEnd, g.YRange, g.YTick);
    grid.Display = {true, true, true, true};
    ComputeCellStatistics(g, grid);
    return {true, std::nullopt};
}

// Overwrites grid.Bars as well, so bar scales entered by the user fall back to the defaults when
// the number of cells or the axis windows change.
void ComputeCellStatistics(const GraphScale& g, GridcubeState& grid) {
    const int n = grid.CellsPerAxis;
    const size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
    grid.Cells.assign(cells, CellStatistic{});
    const CellPoints& p = grid.Points;
    // The z values sorted by cell (a counting sort), so that each cell's values lie together.
    std::vector<size_t> cellOf(static_cast<size_t>(p.Count), cells);
    // first[k + 1] takes the count of cell k, and the running sum turns it into the start of cell
    // k + 1: counts 2, 0, 3 give first = 0, 2, 2, 5, so cell 2 owns z[2] to z[4].
    std::vector<size_t> first(cells + 1, 0);
    for (size_t i = 0; i < cellOf.size(); ++i) {
        const CellIndex at = CellIndexOf(g, n, p.X[i], p.Y[i]);
        if (!at.InGrid(n)) continue;
        cellOf[i] = static_cast<size_t>((at.ix - 1) * n + (at.iy - 1));
        ++first[cellOf[i] + 1];
    }
    for (size_t k = 0; k < cells; ++k) first[k + 1] += first[k];
    std::vector<double> z(first[cells]);
    std::vector<size_t> next(first.begin(), first.end() - 1);
    for (size_t i = 0; i < cellOf.size(); ++i)
        if (cellOf[i] < cells) z[next[cellOf[i]]++] = p.Z[i];

    CellExtremes& e = grid.Extremes;
    e = CellExtremes{};
    for (size_t k = 0; k < cells; ++k) {
        CellStatistic& c = grid.Cells[k];
        const std::span<const double> values(z.data() + first[k], first[k + 1] - first[k]);
        if (values.empty()) continue;
        const Spread s = AccurateSpread(values);
        c.N = static_cast<double>(values.size());
        c.Mean = s.Mean;
        e.MeanMin = e.HasMeans ? std::min(e.MeanMin, c.Mean) : c.Mean;
        e.MeanMax = e.HasMeans ? std::max(e.MeanMax, c.Mean) : c.Mean;
        e.HasMeans = true;
        if (values.size() < 2) continue;
        c.SD = s.StdDev();
        e.SDMin = e.HasSDs ? std::min(e.SDMin, c.SD) : c.SD;
        e.SDMax = e.HasSDs ? std::max(e.SDMax, c.SD) : c.SD;
        e.HasSDs = true;
    }

    const bool occupied = e.HasMeans;
    // Means of 3 and 8 give both bars 0 .. 8, so their heights can be compared. Means of -5 and -2
    // give the mean bar -5 .. -2, and a single mean of -4 gives -5 .. -4.
    if (e.MeanMax > 0) {
        grid.Bars.Mean = Bar(0, e.MeanMax);
        grid.Bars.SD = Bar(0, e.MeanMax);
    } else {
        // Bars from 0 to a mean that is not above 0 could not be drawn.
        if (!occupied)
            grid.Bars.Mean = Bar(0, 1);
        else if (e.MeanMin < e.MeanMax)
            grid.Bars.Mean = Bar(e.MeanMin, e.MeanMax);
        else // a unit below the mean, or the mean's own size where a unit is lost in it
            grid.Bars.Mean = Bar(e.MeanMax - 1 < e.MeanMax ? e.MeanMax - 1 : 2 * e.MeanMax, e.MeanMax);
        grid.Bars.SD = Bar(0, e.SDMax > 0 ? e.SDMax : 1);
    }
}

CellCountAnswer CheckCellCount(double answer) {
    // In the default rounding mode a half goes to the even neighbour: 0.5 becomes 0 and is
    // refused, 1.5 becomes 2. The negated test below refuses a NaN too.
    const double m = std::nearbyint(answer);
    if (!(m >= 1)) return {std::nullopt, QString("Number of cells is to small (< 1)") + "\n" + "Enter other value"};
    if (m > MaxCellsPerAxis)
        return {std::nullopt, "Number of cells is to large (> " + QString::number(MaxCellsPerAxis) + ")" + "\n" +
                                  "Enter other value"};
    return {static_cast<int>(m), {}};
}

QString CellCountPrompt(int n) {
    return "Current number of cells in one dimension is " + QString::number(n) + "." + "\n\n" + "Enter new number !";
}

bool NumberOfCellsCommand(SharedState& state, GridcubeState& grid) {
    for (;;) {
        const QString text = state.Ask().InputBox(CellCountPrompt(grid.CellsPerAxis), "Number of Cells", QString());
        const ParseResult r = ParseNumberAskContinue(text, state);
        if (state.InputStatus == "InputError") {
            state.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return false;
        const CellCountAnswer answer = CheckCellCount(LeadingNumberValue(*r));
        if (!answer.Cells) {
            state.MsgBox(answer.Refusal, Exclamation);
            state.MessageAnswer = 0;
            continue;
        }
        // Cell() uses CellsPerAxis as its stride, so the new number and the recomputed cells have
        // to come together.
        grid.CellsPerAxis = *answer.Cells;
        ComputeCellStatistics(state.Scale, grid);
        return true;
    }
}

// The SD bar's start has no entry and is kept, so sdTo is checked against it. Equal ends are
// refused too, which keeps both ranges above 0.
std::optional<QString> ApplyBarEntries(BarScales& bars, double meanFrom, double meanTo, double sdTo) {
    if (meanTo <= meanFrom) return QString("Entry for MEANS TO is to small. Try again");
    if (sdTo <= bars.SD.Start) return QString("Entry for STD. DEV. TO is to small. Try again");
    bars.Mean = Bar(meanFrom, meanTo);
    bars.SD = Bar(bars.SD.Start, sdTo);
    return std::nullopt;
}

std::optional<QString> ApplyCellScaleEntries(GraphScale& g, const AxisEntries& e) {
    if (e.XEnd <= e.XStart) return QString("Entry for ABSCISSA TO is to small. Try again");
    if (e.YEnd <= e.YStart) return QString("Entry for ORDINATE TO is to small. Try again");
    // The tick is judged against the entered span, already known to be positive, not against the
    // one still in g.
    if (!TickIntervalFits(e.XTick, e.XEnd - e.XStart))
        return QString("Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
    if (!TickIntervalFits(e.YTick, e.YEnd - e.YStart))
        return QString("Entry for TIC INTERVAL ORDINATE is to small or to high. Try again");
    g.XStart = e.XStart, g.XEnd = e.XEnd, g.XRange = e.XEnd - e.XStart, g.XTick = e.XTick;
    g.YStart = e.YStart, g.YEnd = e.YEnd, g.YRange = e.YEnd - e.YStart, g.YTick = e.YTick;
    return std::nullopt;
}

} // namespace qv::gridcube
