#include "zudero/frmValues.h"
#include "ComputedColumn.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "zudero/SmoothGraph.h"
#include "zudero/Zudero.h"
#include "zudero/frmGraph.h"
#include <QPushButton>

namespace qv::zudero {

TableDescription SmoothValuesTable(const ZuderoProgram& zu) {
    const auto rows = SmoothValuesTexts(zu.program().state(), zu.z);
    TableDescription t(static_cast<int>(rows.size()), 5, 4, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 5; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    t.Merged = {{0, 1, 2}, {0, 3, 4}};
    t.ThinRowRulesFrom = 4;
    for (int c = 1; c < 4; ++c) t.ThinColumnRules.push_back({c, 1, t.Rows - 1});
    t.ThickRowRules = {0, 1, 3};
    t.ThickColumnRules = {0, 2};
    return t;
}

frmValues::frmValues(ZuderoProgram& zu) : Form(zu.program(), "frmValues"), zu_(zu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(3);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(5);
    grdValues->SetCols(5);
    grdValues->SetFixedRows(4);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });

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

    FontSpec font = grdResults->GridFont();
    CopyFont(s.MainFont, font);
    grdResults->SetGridFont(font);
    grdValues->SetGridFont(font);
    Picture1().SetFont(s.MainFont);

    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    results_ = SmoothResultsTable(zu_);
    FillGrid(*grdResults, results_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();
    PlaceTwips(cmdAdd, grdResults->Left() + grdResults->Width() + 100,
               grdResults->Top() + (grdResults->Height() - 450) / 2, 2600, 450);
    cmdAdd->setVisible(AttachOffered(s.RoadState));

    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = SmoothValuesTable(zu_);
    FillGrid(*grdValues, values_);
    FitGridColumnsAll(*this, *grdValues, 0, 0);
    FitGridColumns(*this, *grdValues, 1, 2);
    FitGridColumns(*this, *grdValues, 3, 4);
    FitMergedHeader(*this, *grdValues, 0, 1, 2);
    FitMergedHeader(*this, *grdValues, 0, 3, 4);
    FitGridSize(*grdValues);
    FitGridToForm(*this, *grdValues);
    grdValues->SetLeft((WidthTwips() - grdValues->Width() - 100) / 2);
    grdValues->show();
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::zudero
