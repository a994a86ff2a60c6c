#include "gridcube/Cells.h"
#include "CompletePairs.h"
#include "ExtremesOfFirst.h"
#include "NumberText.h"
#include "ParseNumberAskContinue.h"
#include "frmDefScale.h" // TickIntervalFits
#include <cmath>

namespace qv::gridcube {

const CellStatistic& GridcubeState::Cell(int ix, int iy) const {
    return Cells[static_cast<size_t>((ix - 1) * CellsPerAxis + (iy - 1))];
}

namespace {

// Int((v - start)/range n) + 1, kept within 0 .. n + 1 so that far points stay outside without
// overflowing the index.
int AxisIndex(double v, double start, double end, double range, int n) {
    if (v == end) return n;
    const double k = std::floor((v - start) / range * n) + 1;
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

    double lo, hi;
    ExtremesOfFirst(p.X, p.Count, lo, hi);
    const std::optional<AxisWindow> abscissa = FitAxisWindow(lo, hi, 40);
    if (!abscissa)
        return Refuse(state, "Abscissa range is 0, end of calculations, select other abscissa vector !", 1,
                      QString("Select column for abscissa x"));
    ExtremesOfFirst(p.Y, p.Count, lo, hi);
    const std::optional<AxisWindow> ordinate = FitAxisWindow(lo, hi, 40);
    if (!ordinate)
        return Refuse(state, "Ordinate range is 0, end of calculations, select other ordinate vector !", 2,
                      "Column " + QString::number(p.XColumn) + " is abscissa x." + "\n" +
                          "Select column for ordinate y");
    ExtremesOfFirst(p.Z, p.Count, grid.ZMin, grid.ZMax);

    GraphScale& g = state.Scale;
    SetWindow(*abscissa, g.XMin, g.XMax, g.XStart, g.XEnd, g.XRange, g.XTick);
    SetWindow(*ordinate, g.YMin, g.YMax, g.YStart, g.YEnd, g.YRange, g.YTick);
    grid.Display = {true, true, true, true};
    ComputeCellStatistics(g, grid);
    return {true, std::nullopt};
}

void ComputeCellStatistics(const GraphScale& g, GridcubeState& grid) {
    const int n = grid.CellsPerAxis;
    grid.Cells.assign(static_cast<size_t>(n) * static_cast<size_t>(n), CellStatistic{});
    const CellPoints& p = grid.Points;
    std::vector<CellIndex> at(static_cast<size_t>(p.Count));
    const auto cell = [&](const CellIndex& c) -> CellStatistic& {
        return grid.Cells[static_cast<size_t>((c.ix - 1) * n + (c.iy - 1))];
    };
    for (size_t i = 0; i < at.size(); ++i) {
        at[i] = CellIndexOf(g, n, p.X[i], p.Y[i]);
        if (!at[i].InGrid(n)) continue;
        cell(at[i]).N += 1;
        cell(at[i]).Mean += p.Z[i];
    }
    CellExtremes& e = grid.Extremes;
    e = CellExtremes{};
    for (CellStatistic& c : grid.Cells) {
        if (c.N == 0) continue;
        c.Mean /= c.N;
        e.MeanMin = std::min(e.MeanMin, c.Mean);
        e.MeanMax = std::max(e.MeanMax, c.Mean);
    }
    for (size_t i = 0; i < at.size(); ++i) {
        if (!at[i].InGrid(n)) continue;
        const double d = p.Z[i] - cell(at[i]).Mean;
        cell(at[i]).SD += d * d;
    }
    for (CellStatistic& c : grid.Cells) {
        if (c.N < 2) {
            c.SD = 0;
            continue;
        }
        c.SD = std::sqrt(c.SD / (c.N - 1));
        e.SDMin = std::min(e.SDMin, c.SD);
        e.SDMax = std::max(e.SDMax, c.SD);
    }

    const bool occupied = e.MeanMax >= e.MeanMin;
    if (e.MeanMax > 0) {
        grid.Bars.Mean = Bar(0, e.MeanMax);
        grid.Bars.SD = Bar(0, e.MeanMax);
    } else {
        // Bars from 0 to a mean that is not above 0 could not be drawn.
        if (!occupied)
            grid.Bars.Mean = Bar(0, 1);
        else if (e.MeanMin < e.MeanMax)
            grid.Bars.Mean = Bar(e.MeanMin, e.MeanMax);
        else
            grid.Bars.Mean = Bar(e.MeanMax - 1, e.MeanMax);
        grid.Bars.SD = Bar(0, e.SDMax > 0 ? e.SDMax : 1);
    }
}

CellCountAnswer CheckCellCount(double answer) {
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
        grid.CellsPerAxis = *answer.Cells;
        ComputeCellStatistics(state.Scale, grid);
        return true;
    }
}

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
    if (!TickIntervalFits(e.XTick, e.XEnd - e.XStart))
        return QString("Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
    if (!TickIntervalFits(e.YTick, e.YEnd - e.YStart))
        return QString("Entry for TIC INTERVAL ORDINATE is to small or to high. Try again");
    g.XStart = e.XStart, g.XEnd = e.XEnd, g.XRange = e.XEnd - e.XStart, g.XTick = e.XTick;
    g.YStart = e.YStart, g.YEnd = e.YEnd, g.YRange = e.YEnd - e.YStart, g.YTick = e.YTick;
    return std::nullopt;
}

} // namespace qv::gridcube
