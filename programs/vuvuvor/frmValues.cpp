/*
 * Shows the results grid with the two buttons at its right and, below it, the table of points, new
 * values and residuals. Load rebuilds both table descriptions from the program's current state and
 * lays the window out from top to bottom, each part placed from the measured size of the one
 * before. The descriptions stay in the form so that Table can hand them out by grid name.
 */
#include "vuvuvor/frmValues.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "vuvuvor/Vuvuvor.h"
#include "vuvuvor/ZadavarGraph.h"
#include "vuvuvor/frmGraph.h"
#include <QPushButton>

namespace qv::vuvuvor {

// The 5 and 3 are the columns and header rows that ZadavarValuesTexts delivers; the constructor
// gives its grid the same numbers, so they must change together.
TableDescription ZadavarValuesTable(const VuvuvorProgram& vu) {
    const auto rows = ZadavarValuesTexts(vu.program().state(), vu.z);
    TableDescription t = ValuesTableOfRows(rows, 5, 3);
    RuleAsDataTable(t);
    return t;
}

frmValues::frmValues(VuvuvorProgram& vu) : Form(vu.program(), "frmValues"), vu_(vu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    grdResults = MakeResultsGrid(this, 8);
    grdValues = MakeValuesGrid(*this, 4, 5, 3);
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorYellow, {"Arial", 9, true, false});
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { vu_.NewSimulation(); });
    cmdAdd = MakeButton(this, "cmdAdd", "Add data set to file", ColorYellow, {"Arial", 9, true, false});
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { vu_.Attach(); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Create Vuvuvor Reze: Values");
    SetFileLabel(*this, lblFile);

    results_ = ZadavarResultsTable(vu_);
    FillResultsBelowFile(*this, *grdResults, results_);
    // The table takes over the font of the results grid, and does so before its columns are fitted
    // to their texts.
    grdValues->SetGridFont(grdResults->GridFont());
    // The grid is centred with a gap of 100 taken off: a window 12000 wide and a grid of 4000 give
    // 3950. The buttons are placed from this left edge, so it is set first.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();
    const bool waiting = s.RoadState == "Calc";
    const int left = grdResults->Left() + grdResults->Width() + 100;
    PlaceTwips(cmdNew, left, grdResults->Top(), 2600, 450);
    PlaceTwips(cmdAdd, left, grdResults->Top() + 450 + 100, 2600, 450);
    cmdNew->setVisible(waiting);
    cmdAdd->setVisible(waiting);

    // Needs the final height of the results grid, which is known once that grid has been filled.
    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = ZadavarValuesTable(vu_);
    FillGrid(*grdValues, values_);
    // Fits columns 0 to 4, all five, and so has to follow the filling.
    FitGridColumnsAll(*this, *grdValues, 0, 4);
    ShowValuesGrid(*this, *grdValues);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::vuvuvor
