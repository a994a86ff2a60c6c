#include "driftchart/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "driftchart/DriftGraph.h"
#include "driftchart/Driftchart.h"

namespace qv::driftchart {

TableDescription DriftResultsTable(const SharedState& state, const DriftchartState& d) {
    const auto rows = DriftResultRows(state, d);
    TableDescription t(static_cast<int>(rows.size()), 2);
    for (int r = 0; r < t.Rows; ++r) {
        t.SetText(r, 0, rows[static_cast<size_t>(r)].first);
        t.SetText(r, 1, rows[static_cast<size_t>(r)].second);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

void FillDriftResults(Form& window, FlexGrid& grid, const TableDescription& table) {
    const SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    FillGrid(grid, table);
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
}

namespace {
FlexGrid* MakeResultsGrid(QWidget* parent) {
    auto* g = new FlexGrid(parent);
    g->setObjectName("grdResults");
    g->SetRows(6);
    g->SetCols(2);
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetScrollBars(0);
    g->hide();
    return g;
}
} // namespace

frmGraph::frmGraph(DriftchartProgram& driftchart) : Form(driftchart.program(), "frmGraph"), driftchart_(driftchart) {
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
    grdResults = MakeResultsGrid(this);
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    SetTitleLabel(*this, lblTitle, "Tallyline Chart", 1);
    SetFileLabel(*this, lblFile, 1);

    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawDriftChart(picGraph->canvas(), false, s, driftchart_.st);
    picGraph->update();

    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    results_ = DriftResultsTable(s, driftchart_.st);
    FillDriftResults(*this, *grdResults, results_);
    FitResultsRowHeights(*this, *grdResults); // whole pixels: the last row is not cut
    // Centred in the part of the window left of the graph, as the labels are.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - side - 130) / 2);
    grdResults->show();
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::driftchart
