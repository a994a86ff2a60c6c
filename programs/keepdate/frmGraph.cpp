/*
 * Shows the degradation graph beside a grid of the numerical results. Load draws both from the
 * program's KeepdateState and changes nothing in it, so the fit and the search must have run
 * before. FillResultsGrid builds the grid's description, which Load keeps for Table to hand out.
 */
#include "keepdate/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "keepdate/DegradationGraph.h"
#include "keepdate/Keepdate.h"
#include "thermorate/StabilityGraphs.h"

namespace qv::keepdate {

TableDescription FillResultsGrid(Form& window, FlexGrid& grid, const std::vector<ResultRow>& rows) {
    SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    // Places the grid below the file label; in a window without that label its top stays as it
    // was.
    if (auto* file = window.findChild<QLabel*>("lblFile")) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 200);
    TableDescription t(int(rows.size()), 2, 0, 1);
    for (int r = 0; r < t.Rows; ++r) {
        t.SetText(r, 0, rows[size_t(r)].Label);
        t.SetText(r, 1, rows[size_t(r)].Value);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    FillGrid(grid, t);
    return t;
}

frmGraph::frmGraph(KeepdateProgram& keepdate) : Form(keepdate.program(), "frmGraph"), keepdate_(keepdate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBackColor(ColorWhite);
    picGraph->canvas().SetFont({"Arial", 9, false, false});
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdInterpol = new FlexGrid(this);
    grdInterpol->setObjectName("grdInterpol");
    grdInterpol->hide();
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int height = std::max(1000, HeightTwips() - 450);
    // A square at the right edge with a gap of 130 twips: a window 15000 wide and a height of
    // 10000 put its left side at 4870.
    picGraph->Move(WidthTwips() - height - 130, 30, height, height);
    SetTitleLabel(*this, lblTitle, "Determine Shelf Life", 1);
    SetFileLabel(*this, lblFile, 1);

    picGraph->Cls();
    // The scale comes first, since the drawing that follows is in data units.
    thermorate::SetStabilityPictureScale(picGraph->canvas(), keepdate_.ks.Scale);
    DrawDegradationGraph(picGraph->canvas(), GraphTarget::Screen, s.Page, s.Table, keepdate_.ks,
                         {keepdate_.ResidualFactor, keepdate_.ResidualPosition}, picGraph->Image().width());
    picGraph->update();

    results_ = FillResultsGrid(*this, *grdResults, GraphResultRows(keepdate_.ks, keepdate_.ResidualFactor));
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    FitResultsRowHeights(*this, *grdResults);
    // Centres the grid in the space left of the picture, at least 50 twips from the edge, and so
    // needs the width settled by FitGridSize. With the picture at 4870, a grid 4000 wide starts at
    // 435.
    grdResults->SetLeft(std::max(50, (picGraph->Left() - grdResults->Width()) / 2));
    grdResults->show();
}

// The pointer refers to this window's own member, whose content the next Load replaces.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::keepdate
