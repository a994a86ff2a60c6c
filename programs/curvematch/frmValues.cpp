/*
 * Shows the results grid on top and, below it, the table of points, formula values and residuals.
 * The constructor creates both grids and the hidden attach button; Load fills the results grid
 * first, since the button and the values grid take their positions from its size. Both table
 * descriptions stay in members, so that Table can return pointers to them after Load.
 */
#include "curvematch/frmValues.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "curvematch/Curvematch.h"
#include "curvematch/frmGraph.h"
#include "frmBackground.h"
#include <QPushButton>

namespace qv::curvematch {

TableDescription FitValuesTable(const SharedState& state, const CurvematchState& cm) {
    const auto rows = ValuesTableTexts(state, cm);
    TableDescription t = ValuesTableOfRows(rows, 5, 3);
    // The thick row rules are assigned after this call, so that the shorter list is the one that
    // holds.
    RuleAsValuesTable(t);
    // No summary rows under the points: the header's rules only.
    t.ThickRowRules = {0, 2};
    return t;
}

frmValues::frmValues(CurvematchProgram& cm) : Form(cm.program(), "frmValues"), cm_(cm) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);

    // Nine rows, as many as FitResultRows delivers.
    grdResults = MakeResultsGrid(this, 9);

    grdValues = MakeValuesGrid(*this, 4, 5, 3);

    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cm_.Attach(); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Test Fit of Function");
    SetFileLabel(*this, lblFile);

    results_ = FitResultsTable(s, cm_.st);
    FillResultsBelowFile(*this, *grdResults, results_);
    grdValues->SetGridFont(grdResults->GridFont());
    // The width is read after the fill. The button to the right is not counted in the centring: a
    // window of 12000 and a grid of 4000 put the grid at 3950.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();
    PlaceTwips(cmdAdd, grdResults->Left() + grdResults->Width() + 100,
               grdResults->Top() + (grdResults->Height() - 450) / 2, 2600, 450);
    cmdAdd->setVisible(AttachOffered(s.RoadState));

    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = FitValuesTable(s, cm_.st);
    FillGrid(*grdValues, values_);
    // Columns 0 to 4 are all five of the table; they are fitted once the texts are in.
    FitGridColumnsAll(*this, *grdValues, 0, 4);
    ShowValuesGrid(*this, *grdValues);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::curvematch
