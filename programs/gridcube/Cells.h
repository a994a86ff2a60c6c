#pragma once
// Gridcube's cells: the three chosen columns as points, the abscissa and ordinate windows in the
// program's GraphScale, the square grid of n x n cells over them, and per cell the number of
// points, the mean and the standard deviation of z with the default scales of the bars. Also the
// decisions of the three settings that change the computation (the number of cells, the bar
// scales and the axis scales). Plain functions over plain records; no window.
#include "AxisWindow.h"
#include "SharedState.h"
#include <QString>
#include <optional>
#include <vector>

namespace qv::gridcube {

struct CellPoints {
    int Count = 0;
    // RowCount entries each, of which the first Count hold the points in the file's row order.
    std::vector<double> X, Y, Z;
    int XColumn = 0, YColumn = 0, ZColumn = 0; // 1-based columns of abscissa, ordinate, cell value
};

struct CellStatistic {
    double N = 0, Mean = 0, SD = 0; // SD 0 when N < 2
};

// MeanMin/MeanMax over the cells with a point, SDMin/SDMax over those with two. Without such a
// cell there is nothing to show: HasMeans or HasSDs is false and the pair stays 0.
struct CellExtremes {
    double MeanMin = 0, MeanMax = 0, SDMin = 0, SDMax = 0;
    bool HasMeans = false, HasSDs = false;
};

// A bar fills a cell's height when its value reaches End.
struct BarScale {
    double Start = 0, End = 1, Range = 1;
    bool operator==(const BarScale&) const = default;
};
struct BarScales {
    BarScale Mean, SD;
};

struct CellDisplay {
    bool ShowCounts = true, ShowMeanBars = true, ShowSDBars = true;
    bool GraphLoading = false; // while the graph window sets its check boxes
};

// Cells per axis: the title page sets it to this at every load; more would overflow the 16-bit
// cell count and the cell file's rows.
inline constexpr int StartCellsPerAxis = 10;
inline constexpr int MaxCellsPerAxis = 181;

struct GridcubeState {
    CellPoints Points;
    double ZMin = 0, ZMax = 0;
    int CellsPerAxis = StartCellsPerAxis;
    // n x n cells, cell (ix, iy) at (ix - 1) n + (iy - 1); ix from the left, iy from the bottom.
    std::vector<CellStatistic> Cells;
    CellExtremes Extremes;
    BarScales Bars;
    CellDisplay Display;
    int SelectedX = 0, SelectedY = 0;

    const CellStatistic& Cell(int ix, int iy) const;
};

// The cell of a point: ix = n for x exactly at XEnd, else Int((x - XStart)/XRange n) + 1 with Int
// towards minus infinity; iy the same. A point with an index outside 1..n lies in no cell.
struct CellIndex {
    int ix = 0, iy = 0;
    bool InGrid(int n) const { return ix >= 1 && ix <= n && iy >= 1 && iy <= n; }
};
CellIndex CellIndexOf(const GraphScale& scale, int n, double x, double y);

// What the data window does after the third column was confirmed or a collection refused.
struct CollectionOutcome {
    bool Success = false; // the statistics are computed: show the graph window
    // On refusal: the instruction lblProceed shows now; nullopt keeps the one it shows. The step
    // the choice goes back to is in state.DataWindowStep.
    std::optional<QString> ProceedText;
};

// Collects the rows whose three cells are all filled, the two windows (a fortieth of each span
// as margin) into state.Scale, the extremes of z and the display flags, then the statistics. On
// refusal its warning is shown: fewer than 3 points (the step stays), no spread of the abscissa
// (back to step 1) or of the ordinate (step 2), judged against the values' magnitude, or a span
// beyond the largest number; the spread of z is not tested.
CollectionOutcome CollectCellPoints(SharedState& state, GridcubeState& grid);

// N, mean and SD (n - 1) of z per cell from the points inside the grid (the accurate sums of each
// cell's values), the extremes and the default bar scales: both bars from 0 to the largest cell
// mean. When that mean is not above 0 the bars would have no range: the mean bar then runs from
// the smallest to the largest cell mean (a unit range ending at the mean when they are equal,
// 0 .. 1 without an occupied cell), the SD bar from 0 to the largest SD (0 .. 1 without one).
void ComputeCellStatistics(const GraphScale& scale, GridcubeState& grid);

// "Number of Cells": the answer rounded to a whole number; nullopt and the refusal's text for one
// below 1 or above MaxCellsPerAxis.
struct CellCountAnswer {
    std::optional<int> Cells;
    QString Refusal;
};
CellCountAnswer CheckCellCount(double answer);
QString CellCountPrompt(int n);
// The input loop: asked again after an unreadable entry or a refusal; an empty answer ends it
// leaving n. A new n recomputes the statistics (true then).
bool NumberOfCellsCommand(SharedState& state, GridcubeState& grid);

// The bar dialog's OK: the mean bar's from and to and the SD bar's to, checked all before any is
// taken. The refusal's text, or nullopt when the bars took the entries.
std::optional<QString> ApplyBarEntries(BarScales& bars, double meanFrom, double meanTo, double sdTo);

// The scale dialog's OK: from, to and tick of both axes in the order read (x from, x to, y from,
// y to, x tick, y tick); the windows change together only when all pass. The refusal's text, or
// nullopt when the scale took them (the caller recomputes the statistics).
struct AxisEntries {
    double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0, XTick = 0, YTick = 0;
};
std::optional<QString> ApplyCellScaleEntries(GraphScale& scale, const AxisEntries& entries);

} // namespace qv::gridcube
