/*
 * Displays the parameters and the result already held in duro_.st. The constructor makes the
 * labels, pictures and grid, and Load places and fills them. The order in Load counts: the panels
 * come first because their left edge is needed to show the grid, and the subtitle is placed before
 * the grid that is positioned from it.
 */
#include "durovodave/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceSubtitleBelowFile.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "StackedGraphScale.h"
#include "StackedPanels.h"
#include "TextMeasure.h"
#include "durovodave/Durovodave.h"

namespace qv::durovodave {

namespace {} // namespace

frmGraph::frmGraph(DurovodaveProgram& program) : Form(program.program(), "frmGraph"), duro_(program) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    lblSubtitle = MakeLabel(this, "lblSubtitle");
    StyleLabel(lblSubtitle, ColorLightCyan, ColorBlack, {"Arial", 10, true, false}, Qt::AlignCenter, false, true);
    picGraph = MakeGraphPicture(this, "picGraph");
    picGraph2 = MakeGraphPicture(this, "picGraph2");
    grdResults = MakeResultsGrid(this, 10);
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    DurovodaveState& st = duro_.st;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int left = PlaceStackedPanels(*this, *picGraph, *picGraph2);

    SetTitleLabel(*this, lblTitle, "Test Durovodave", 1);
    SetFileLabel(*this, lblFile, 1);
    PlaceSubtitleBelowFile(*this, lblSubtitle, HypothesisSubtitle(st.Input.Test), 1);

    DrawStackedPanel(*picGraph, st.DensityScale, [&](Canvas& c) { DrawDensityGraph(c, GraphTarget::Screen, s, st); });
    DrawStackedPanel(*picGraph2, st.CumulativeScale,
                     [&](Canvas& c) { DrawCumulativeGraph(c, GraphTarget::Screen, s, st); });

    PlaceResultsGrid(*this, *grdResults, lblSubtitle);
    // Kept in a member because Table hands out a pointer to it after Load has returned.
    results_ = HypothesisResultsTable(HypothesisResultRows(st));
    FillGrid(*grdResults, results_);
    ShowResultsGrid(*this, *grdResults, left);
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    // Any other grid name gives null, so callers have to check the pointer.
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::durovodave
