/*
 * Fills the table window, with the results on top and one of three value tables below. Load does
 * all the work: it reads ViewMode, sets the title and file label, places the results grid and then
 * builds, fills and fits the values grid beneath it. The TableDescription members hold what the
 * grids were filled from, and Table gives them out by grid name.
 */
#include "gridcube/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "cubeview/CubeTables.h"
#include "frmBackground.h"
#include "gridcube/CellTables.h"
#include "gridcube/Gridcube.h"

namespace qv::gridcube {

frmValues::frmValues(GridcubeProgram& gc) : Form(gc.program(), "frmValues"), gc_(gc) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

namespace {

// The width of "88888" for each of the columns.
void FitColumnsToSample(Form& window, FlexGrid& grid, int first, int last) {
    // Measured on the form's Picture1, so the width follows the font set there.
    const int w = static_cast<int>(window.Picture1().TextWidth("88888"));
    for (int c = first; c <= last; ++c) grid.SetColWidth(c, w);
}

} // namespace

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    const QString view = s.ViewMode;
    // The same test is repeated for the table below. A view other than these two counts as the
    // cell statistics in both places, so a new view needs a branch in each.
    const QString title = view == "data"       ? "Display 3-Dim.Reze in Cells: Selected Raw Reze"
                          : view == "new file" ? "Display 3-Dim.Reze in Cells: New data File"
                                               : "Display 3-Dim.Reze in Cells: Values";
    SetTitleLabel(*this, lblTitle, title);
    gc_.SetCellFileLabel(*this, lblFile, 0);
    FitFileLabelToWindow(*this, lblFile);

    results_ = CellResultsTable(gc_.grid, false);
    cubeview::FillCubeResultsGrid(*this, *lblFile, *grdResults, results_);
    // Centred after filling, since the width depends on the contents.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    // The values grid is placed by the results grid, which must therefore be filled and positioned
    // first.
    PlaceValuesGrid(*this, g, *grdResults);
    if (view == "data") {
        values_ = SelectedDataTable(s, gc_.grid);
        FillGrid(g, values_);
        FitGridColumnsAll(*this, g, 0, 3);
        FitColumnsToSample(*this, g, 4, 5);
        // The merged heading comes last, once the columns beneath it have their widths.
        FitMergedHeader(*this, g, 0, 4, 5);
    } else if (view == "new file") {
        values_ = CellFileTable(gc_.CellTable);
        FillGrid(g, values_);
        FitGridColumnsAll(*this, g, 0, 7);
    } else {
        values_ = CellValuesTable(s, gc_.grid);
        FillGrid(g, values_);
        // Zero width hides column 0 on screen, while values_ still contains it.
        g.SetColWidth(0, 0);
        FitColumnsToSample(*this, g, 1, 2);
        FitColumnsToSample(*this, g, 3, 4);
        FitGridColumnsAll(*this, g, 3, 7);
        FitMergedHeader(*this, g, 0, 1, 2);
        FitMergedHeader(*this, g, 0, 3, 4);
    }
    ShowValuesGrid(*this, g);
}

// An unknown name gives null. The pointers stay the same over a new Load, but the contents change
// with the view.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::gridcube
