/*
 * Builds the descriptions of a results table and a values table, fills two grids from them and
 * hands the same descriptions to drawing and printing, so screen and output share one source. Load
 * does the work: the view mode read at its start picks both tables, and the results grid gets its
 * final size first because the values grid is placed from it. The descriptions stay in the window
 * until the next Load, so a picture shows the view loaded last.
 */
#include "zodez/frmValues.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "zodez/Zodez.h"
#include "zodez/frmGraph.h"

namespace qv::zodez {

TableDescription DescribeValueTable(const ValueTable& v) {
    // The first row sets the column count; a shorter row yields empty texts through value(c), and
    // a table without rows gives no columns, which the guards and loops below allow for.
    const int rows = static_cast<int>(v.Rows.size());
    const int cols = rows > 0 ? static_cast<int>(v.Rows[0].size()) : 0;
    TableDescription t(rows, cols, 3, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t.SetText(r, c, v.Rows[r].value(c));
    t.AlignAll(CellAlign::CenterCenter);
    if (cols > 0) t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    for (auto [first, last] : v.MergedTitles) t.Merged.push_back({0, first, last});
    t.ThinRowRulesFrom = 3;
    // True when the border right of column c lies inside a merged title. The last column of a run
    // is excluded: with runs 4-5 and 6-8, columns 4, 6 and 7 get no rule in row 0, while 5 and 8
    // do not count as inside.
    const auto inRun = [&](int c) {
        for (auto [first, last] : v.MergedTitles)
            if (c >= first && c < last) return true;
        return false;
    };
    for (int c = 0; c + 1 < cols; ++c)
        if (!inRun(c)) t.ThinColumnRules.push_back({c, 0, 0});
    for (int c = 0; c + 1 < cols; ++c) t.ThinColumnRules.push_back({c, 1, rows - 1});
    t.ThickRowRules = {0, 2};
    // The rule belongs under the last data row: summary rows 9 and 10 put it under row 8.
    if (!v.SummaryRows.empty()) t.ThickRowRules.push_back(v.SummaryRows.front() - 1);
    t.ThickColumnRules = {0};
    for (int r : v.SummaryRows)
        for (int c = 1; c < cols; ++c) t.Colors.push_back({r, c, SummaryRowColor});
    return t;
}

frmValues::frmValues(ZodezProgram& z) : Form(z.program(), "frmValues"), z_(z) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);

    grdResults = MakeResultsGrid(this, 4);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);

    grdValues = MakeValuesGrid(*this, 8, 9, 3);
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    // Any view other than Results is treated as the point table.
    const bool results = s.ViewMode == ViewResults;

    PaintBackgroundText(*this);
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    SetTitleLabel(*this, lblTitle, z_.WindowTitle() + (results ? ": Results" : ": Values"));
    SetFileLabel(*this, lblFile);

    results_ = results ? FillRegressionResults(*this, *grdResults, z_) : FillResultsHeader(*this, *grdResults, z_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    PlaceValuesGrid(*this, g, *grdResults);
    const TableColumns columns = z_.Columns();
    values_ = DescribeValueTable(results ? GroupTable(z_.v, columns) : PointTable(z_.v, columns));
    FillGrid(g, values_);

    if (results) {
        // These column ranges must match the merged titles of the table chosen above: 3-4 and 5-6
        // for the eight group columns, 4-5 and 6-8 for the nine point columns.
        FitGridColumnsAll(*this, g, 0, 2);
        FitGridColumns(*this, g, 3, 4);
        FitMergedHeader(*this, g, 0, 3, 4);
        FitGridColumns(*this, g, 5, 6);
        FitMergedHeader(*this, g, 0, 5, 6);
        FitGridColumnsAll(*this, g, 7, 7);
    } else {
        FitGridColumnsAll(*this, g, 0, 3);
        FitGridColumns(*this, g, 4, 5);
        FitMergedHeader(*this, g, 0, 4, 5);
        FitGridColumns(*this, g, 6, 8);
        FitMergedHeader(*this, g, 0, 6, 8);
    }
    ShowValuesGrid(*this, g);
}

bool RenderValueTable(Program& program, frmValues& window, PictureBox& picture) {
    const TableDescription* table = window.Table("grdValues");
    return table && DrawTablePicture(program.state(), window.Values(), *table, picture);
}

bool RenderPointTable(Program& program, frmValues& window, PictureBox& picture) {
    return RenderValueTable(program, window, picture);
}

// Takes the same path as the point table; which table is drawn depends on the view the window was
// loaded in.
bool RenderGroupTable(Program& program, frmValues& window, PictureBox& picture) {
    return RenderValueTable(program, window, picture);
}

bool PrintValueTables(Program& program, const QString& windowName) {
    return PrintDetailedResultsTable(program, windowName);
}

// The pointer refers to the window's own member, so it must not outlive the window, and the next
// Load changes what it shows.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::zodez
