/*
 * Shows the result rows and the values table for the current cube state. Loading builds both
 * descriptions anew, fills the grids from them and then fits the columns; the same descriptions
 * are handed out by grid name, so they match what was loaded into the grids.
 */
#include "cubeview/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "cubeview/CubeTables.h"
#include "cubeview/Cubeview.h"
#include "frmBackground.h"

namespace qv::cubeview {

frmValues::frmValues(CubeviewProgram& cv) : Form(cv.program(), "frmValues"), cv_(cv) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);

    grdResults = MakeResultsGrid(this, 6);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);

    grdValues = MakeValuesGrid(*this, 8, 6, 4);
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Display 3-Dimensional Reze: Values");
    SetFileLabel(*this, lblFile);
    FitFileLabelToWindow(*this, lblFile);

    results_ = CubeResultsTable(cv_.cube);
    FillCubeResultsGrid(*this, *lblFile, *grdResults, results_);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    // Takes the results grid as its reference, so that grid is filled and positioned beforehand.
    PlaceValuesGrid(*this, g, *grdResults);
    values_ = CubeValuesTable(s, cv_.cube);
    FillGrid(g, values_);
    FitGridColumnsAll(*this, g, 0, 0);
    FitGridColumns(*this, g, 1, 3);
    FitGridColumns(*this, g, 4, 5);
    // The headers over columns 1 to 3 and 4 to 5 are fitted after the columns they span.
    FitMergedHeader(*this, g, 0, 1, 3);
    FitMergedHeader(*this, g, 0, 4, 5);
    ShowValuesGrid(*this, g);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::cubeview
