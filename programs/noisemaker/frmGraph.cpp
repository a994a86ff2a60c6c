#include "noisemaker/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "noisemaker/NoiseGraph.h"
#include "noisemaker/Noisemaker.h"
#include <QPushButton>

namespace qv::noisemaker {

TableDescription NoiseResultsTable(const NoisemakerState& nm) {
    const auto rows = NoiseResultRows(nm);
    TableDescription t(static_cast<int>(rows.size()), 2);
    for (int r = 0; r < t.Rows; ++r) {
        t.SetText(r, 0, rows[r].first);
        t.SetText(r, 1, rows[r].second);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

void FillNoiseResults(Form& window, FlexGrid& grid, const TableDescription& table, const SharedState& state) {
    FontSpec font = grid.GridFont();
    CopyFont(state.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(state.MainFont);
    auto* file = window.findChild<QLabel*>("lblFile");
    if (file) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 200);
    FillGrid(grid, table);
}

frmGraph::frmGraph(NoisemakerProgram& nm) : Form(nm.program(), "frmGraph"), nm_(nm) {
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
    grdResults->SetRows(5);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdNew, 0, 0, 2600, 450);
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { nm_.NewSimulation(); });
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { nm_.Attach(); });
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    SetTitleLabel(*this, lblTitle, "Simulate Noisy Reze", 1);
    SetFileLabel(*this, lblFile, 1);

    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawNoiseGraph(picGraph->canvas(), false, s, nm_.st);
    picGraph->update();

    results_ = NoiseResultsTable(nm_.st);
    FillNoiseResults(*this, *grdResults, results_, s);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    FitResultsRowHeights(*this, *grdResults);
    // Centred in the part of the window left of the graph, as the labels are.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - side - 130) / 2);
    grdResults->show();

    const bool fresh = s.RoadState == "Calc";
    const int left = grdResults->Left() + (grdResults->Width() - 2600) / 2;
    const int top = grdResults->Top() + grdResults->Height() + 100;
    PlaceTwips(cmdNew, left, top, 2600, 450);
    PlaceTwips(cmdAdd, left, top + 450 + 100, 2600, 450);
    cmdNew->setVisible(fresh);
    cmdAdd->setVisible(fresh);
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::noisemaker
