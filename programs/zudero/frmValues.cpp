/*
 * Shows the results grid and, below it, the table of original and smoothed values. Both grids are
 * filled from table descriptions rebuilt at each Load and kept in the window, where Table() hands
 * them out by grid name. The layout runs downwards: the results grid must have its size before the
 * button and the values grid can be placed.
 */
#include "zudero/frmValues.h"
#include "ComputedColumn.h"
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
#include "zudero/SmoothGraph.h"
#include "zudero/Zudero.h"
#include "zudero/frmGraph.h"
#include <QPushButton>

namespace qv::zudero {

TableDescription SmoothValuesTable(const ZuderoProgram& zu) {
    const auto rows = SmoothValuesTexts(zu.program().state(), zu.z);
    // Five columns with four header rows. Each Merged entry is a row with its first and last
    // column, so the two headings in row 0 span columns 1 to 2 and 3 to 4.
    TableDescription t = ValuesTableOfRows(rows, 5, 4);
    t.Merged = {{0, 1, 2}, {0, 3, 4}};
    t.ThinRowRulesFrom = 4;
    // The column rules start at row 1, so that none cuts through a merged heading. They end at the
    // last row, 23 in a table of 24.
    for (int c = 1; c < 4; ++c) t.ThinColumnRules.push_back({c, 1, t.Rows - 1});
    t.ThickRowRules = {0, 1, 3};
    t.ThickColumnRules = {0, 2};
    return t;
}

frmValues::frmValues(ZuderoProgram& zu) : Form(zu.program(), "frmValues"), zu_(zu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);

    grdResults = MakeResultsGrid(this, 3);

    grdValues = MakeValuesGrid(*this, 5, 5, 4);

    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { zu_.Attach(); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Zudero Time Series");
    SetFileLabel(*this, lblFile);

    results_ = SmoothResultsTable(zu_);
    FillResultsBelowFile(*this, *grdResults, results_);
    grdValues->SetGridFont(grdResults->GridFont());
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();
    PlaceTwips(cmdAdd, grdResults->Left() + grdResults->Width() + 100,
               grdResults->Top() + (grdResults->Height() - 450) / 2, 2600, 450);
    cmdAdd->setVisible(AttachOffered(s.RoadState));

    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = SmoothValuesTable(zu_);
    FillGrid(*grdValues, values_);
    // Columns are fitted before the merged headings, whose room is the width of the two columns
    // below them. The same column pairs as in SmoothValuesTable must be used here.
    FitGridColumnsAll(*this, *grdValues, 0, 0);
    FitGridColumns(*this, *grdValues, 1, 2);
    FitGridColumns(*this, *grdValues, 3, 4);
    FitMergedHeader(*this, *grdValues, 0, 1, 2);
    FitMergedHeader(*this, *grdValues, 0, 3, 4);
    ShowValuesGrid(*this, *grdValues);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::zudero
