#include "vuvuvor/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "vuvuvor/Vuvuvor.h"
#include "vuvuvor/ZadavarGraph.h"
#include <QPushButton>

namespace qv::vuvuvor {

TableDescription ZadavarResultsTable(const VuvuvorProgram& vu) {
    const auto rows = ZadavarResultRows(vu.program().state(), vu.z);
    TableDescription t(static_cast<int>(rows.size()), 2);
    for (int r = 0; r < t.Rows; ++r) {
        t.SetText(r, 0, rows[static_cast<size_t>(r)].first);
        t.SetText(r, 1, rows[static_cast<size_t>(r)].second);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

frmGraph::frmGraph(VuvuvorProgram& vu) : Form(vu.program(), "frmGraph"), vu_(vu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBackColor(ColorWhite);
    picGraph->canvas().SetFont({"Arial", 9, false, false});
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(8);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorYellow, {"Arial", 9, true, false});
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { vu_.NewSimulation(); });
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { vu_.Attach(); });
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    SetTitleLabel(*this, lblTitle, "Create Vuvuvor Reze", 1);
    SetFileLabel(*this, lblFile, 1);

    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawZadavarGraph(picGraph->canvas(), false, s, vu_.z);
    picGraph->update();

    FontSpec font = grdResults->GridFont();
    CopyFont(s.MainFont, font);
    grdResults->SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    results_ = ZadavarResultsTable(vu_);
    FillGrid(*grdResults, results_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitResultsRowHeights(*this, *grdResults);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - side - 130) / 2);
    grdResults->show();

    const bool waiting = s.RoadState == "Calc";
    const int left = grdResults->Left() + (grdResults->Width() - 2600) / 2;
    const int top = grdResults->Top() + grdResults->Height() + 100;
    PlaceTwips(cmdNew, left, top, 2600, 450);
    PlaceTwips(cmdAdd, left, top + 450 + 100, 2600, 450);
    cmdNew->setVisible(waiting);
    cmdAdd->setVisible(waiting);
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::vuvuvor
