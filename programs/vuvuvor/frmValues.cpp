#include "vuvuvor/frmValues.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "vuvuvor/Vuvuvor.h"
#include "vuvuvor/ZadavarGraph.h"
#include "vuvuvor/frmGraph.h"
#include <QPushButton>

namespace qv::vuvuvor {

TableDescription ZadavarValuesTable(const VuvuvorProgram& vu) {
    const auto rows = ZadavarValuesTexts(vu.program().state(), vu.z);
    TableDescription t(static_cast<int>(rows.size()), 5, 3, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 5; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsDataTable(t);
    return t;
}

frmValues::frmValues(VuvuvorProgram& vu) : Form(vu.program(), "frmValues"), vu_(vu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(8);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(4);
    grdValues->SetCols(5);
    grdValues->SetFixedRows(3);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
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

    FontSpec font = grdResults->GridFont();
    CopyFont(s.MainFont, font);
    grdResults->SetGridFont(font);
    grdValues->SetGridFont(font);
    Picture1().SetFont(s.MainFont);

    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    results_ = ZadavarResultsTable(vu_);
    FillGrid(*grdResults, results_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();
    const bool waiting = s.RoadState == "Calc";
    const int left = grdResults->Left() + grdResults->Width() + 100;
    PlaceTwips(cmdNew, left, grdResults->Top(), 2600, 450);
    PlaceTwips(cmdAdd, left, grdResults->Top() + 450 + 100, 2600, 450);
    cmdNew->setVisible(waiting);
    cmdAdd->setVisible(waiting);

    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = ZadavarValuesTable(vu_);
    FillGrid(*grdValues, values_);
    FitGridColumnsAll(*this, *grdValues, 0, 4);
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

} // namespace qv::vuvuvor
