/*
 * Shows the results of a completed group choice as pictures with a legend grid at their left. The
 * constructor only builds the controls, with pictures and grid hidden; Load reads the computed
 * results and the view mode, places and draws the pictures, then fills the legend and centres it
 * in the remaining width. Each picture is cleared and given its scale before its graph is drawn.
 * The legend filler also serves the value window.
 */
#include "spanmeter/frmGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "StackedGraphScale.h"
#include "TextMeasure.h"
#include "spanmeter/Spanmeter.h"
#include "spanmeter/SpanmeterGraphs.h"

namespace qv::spanmeter {

namespace {

PictureBox* MakePicture(QWidget* parent, const char* name) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->SetBackColor(ColorWhite);
    p->canvas().SetFont({"Arial", 9, false, false});
    p->hide();
    return p;
}

} // namespace

// Positions the grid from lblFile's current place, so the caller has to lay out that label first.
// Without such a label the grid keeps its top.
TableDescription FillGroupLegend(Form& window, FlexGrid& grid, const TableTexts& rows) {
    SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    // Picture1 is what the window measures text with, so it needs the grid's font before the
    // columns are fitted.
    window.Picture1().SetFont(s.MainFont);
    if (auto* file = window.findChild<QLabel*>("lblFile")) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 200);
    TableDescription t(static_cast<int>(rows.size()), 2, 0, 0);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 2; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][c]);
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    FillGrid(grid, t);
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
    FitGridWidthToPixels(grid);
    FitGridHeightToPixels(grid);
    return t;
}

frmGraph::frmGraph(SpanmeterProgram& spanmeter) : Form(spanmeter.program(), "frmGraph"), spanmeter_(spanmeter) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    picGraph = MakePicture(this, "picGraph");
    picGraph2 = MakePicture(this, "picGraph2");

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(6);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide();
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    const SpanmeterState& ss = spanmeter_.ss;
    // Before a complete choice there is nothing to draw; the window is still registered as the
    // current one.
    if (!ss.Computed) return;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    int left = 0;
    if (s.ViewMode != "Dist") {
        picGraph2->hide();
        // The raw data picture is square, as high as the window allows, with 130 twips left free
        // at its right.
        const int height = HeightTwips() - 30 - 450;
        left = WidthTwips() - height - 130;
        picGraph->Move(left, 30, height, height);
        SetTitleLabel(*this, lblTitle, "Spanmeter: Raw data", 1);
        SetFileLabel(*this, lblFile, 1);
        FitFileLabelBesideGraph(*this, lblFile);
        picGraph->Cls();
        SetScreenGraphScale(picGraph->canvas(), ss.Results.RawScale);
        DrawRawDataGraph(picGraph->canvas(), GraphTarget::Screen, s.Page, s.Table, ss.Groups, ss.Results);
    } else {
        // Two equal pictures are stacked 40 twips apart. A window 10050 twips high gives 9600 /
        // 2.01 = 4776 for each height and 9599 for the width, and the lower one ends at 9622.
        const int height = static_cast<int>((HeightTwips() - 450) / 2.01);
        const int width = static_cast<int>(2.01 * height);
        left = WidthTwips() - width - 130;
        picGraph->Move(left, 30, width, height);
        picGraph2->Move(left, 30 + height + 40, width, height);
        SetTitleLabel(*this, lblTitle, "Duravurudozi Distances", 1);
        SetFileLabel(*this, lblFile, 1);
        FitFileLabelBesideGraph(*this, lblFile);
        picGraph->Cls();
        SetStackedGraphScale(picGraph->canvas(), ss.Results.DistanceScale);
        DrawDistanceGraph(picGraph->canvas(), GraphTarget::Screen, s.Page, ss.Groups, ss.Results);
        picGraph2->Cls();
        SetStackedGraphScale(picGraph2->canvas(), ss.Results.ContributionScale);
        DrawContributionGraph(picGraph2->canvas(), GraphTarget::Screen, s.Page, s.Table, ss.Groups, ss.Results);
        picGraph2->show();
        picGraph2->update();
    }
    picGraph->show();
    picGraph->update();

    // This comes after the file label is placed, because the grid's top is derived from that
    // label.
    legend_ = FillGroupLegend(*this, *grdResults, GroupLegendTexts(ss.Groups, s.Table.RowCount, ss.Results));
    FitGridToForm(*this, *grdResults);
    // Centred in the part of the window left of the graphs, as the labels are.
    grdResults->SetLeft(std::max(0, (left - grdResults->Width()) / 2));
    grdResults->show();
}

const TableDescription* frmGraph::Table(const QString& grid) const { return grid == "grdResults" ? &legend_ : nullptr; }

} // namespace qv::spanmeter
