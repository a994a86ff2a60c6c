/*
 * Shows the computed results as two grids, the legend above and one table of values below. Load
 * takes the results from the shared module state, chooses the table by the view mode, and lays out
 * from top to bottom, since each grid's place depends on the fitted size of what is above it. The
 * descriptions used to fill the grids are kept as members, so that Table can hand them out by grid
 * name afterwards.
 */
#include "spanmeter/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "TwoHeaderTable.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "spanmeter/Spanmeter.h"
#include "spanmeter/frmGraph.h"
#include <algorithm>
#include <cmath>

namespace qv::spanmeter {

namespace {

// Both tables have five columns, and every row must supply all five cells. The first column, which
// names the dimension or object, is fixed and right-aligned in header and body alike.
TableDescription Described(const TableTexts& rows, int fixedRows) {
    TableDescription t(static_cast<int>(rows.size()), 5, fixedRows, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][c]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    return t;
}

} // namespace

TableDescription MeansTableDescription(const GroupResults& r) {
    TableDescription t = Described(MeansTableTexts(r), 2);
    RuleAsTwoHeaderTable(t);
    return t;
}

TableDescription DistanceTableDescription(const GroupSelection& g, const GroupResults& r) {
    const DistanceTable texts = DistanceTableTexts(g, r);
    TableDescription t = Described(texts.Cells, 3);
    const int last = t.Rows - 1;
    // Each merge is a row with its first and last column: "N-dim space" spans columns 1 and 2 of
    // row 0, "Projection plane" columns 3 and 4. Load widens the same three spans, so both lists
    // must change together.
    t.Merged = {{0, 1, 2}, {0, 3, 4}, {1, 1, 2}};
    // Row 3 is the first object row, below the three header rows.
    t.ThinRowRulesFrom = 3;
    // The distances' columns apart from row 2 on, the plane's from its second header row on.
    t.ThinColumnRules = {{1, 2, last}, {3, 1, last}};
    t.ThickColumnRules = {0, 2};
    // Thick rules follow the top row, the whole header and the last object of group A.
    t.ThickRowRules = {0, 2, texts.LastRowOfGroupA};
    return t;
}

void FitGridColumnsBelowHeaders(Form& window, FlexGrid& grid, int firstCol, int lastCol) {
    const TextMeasure& m = window.Picture1();
    for (int c = firstCol; c <= lastCol; ++c) {
        // The minimum keeps a column of short or empty texts readable.
        double widest = m.TextWidth("88888");
        // Starting at row 2 leaves out the long merged headers, which would otherwise widen a
        // single column to hold text that spans two.
        for (int r = 2; r < grid.Rows(); ++r) widest = std::max(widest, m.TextWidth(grid.TextMatrix(r, c)));
        grid.SetColWidth(c, static_cast<int>(std::lround(widest + 200)));
    }
}

frmValues::frmValues(SpanmeterProgram& spanmeter) : Form(spanmeter.program(), "frmValues"), spanmeter_(spanmeter) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 12, false, false}, Qt::AlignCenter, false, true);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(6);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(4);
    grdValues->SetCols(5);
    grdValues->SetFixedRows(2);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    const SpanmeterState& ss = spanmeter_.ss;
    if (!ss.Computed) return;
    // Any view mode other than "Means" shows the distances.
    const bool means = s.ViewMode == "Means";

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle,
                  means ? "Duravurudozi Distance: Means" : "Duravurudozi Distance: Distances, Coordinates");
    SetFileLabel(*this, lblFile);
    FitFileLabelToWindow(*this, lblFile);

    legend_ = FillGroupLegend(*this, *grdResults, GroupLegendTexts(ss.Groups, s.Table.RowCount, ss.Results));
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    // The legend must be filled first, as its fitted height decides where this grid starts.
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = means ? MeansTableDescription(ss.Results) : DistanceTableDescription(ss.Groups, ss.Results);
    FillGrid(g, values_);
    if (means) {
        FitGridColumnsAll(*this, g, 0, 4);
    } else {
        // Column 0 has no merged header and is fitted to all its rows. The others are fitted to
        // their own texts first, and the merged headers then adjust the finished pairs.
        FitGridColumnsAll(*this, g, 0, 0);
        FitGridColumnsBelowHeaders(*this, g, 1, 2);
        FitGridColumnsBelowHeaders(*this, g, 3, 4);
        FitMergedHeader(*this, g, 0, 1, 2);
        FitMergedHeader(*this, g, 0, 3, 4);
        FitMergedHeader(*this, g, 1, 1, 2);
    }
    ShowValuesGrid(*this, g);
}

// The pointers refer to members that the next Load overwrites; an unknown grid name gives null.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &legend_;
    return nullptr;
}

} // namespace qv::spanmeter
