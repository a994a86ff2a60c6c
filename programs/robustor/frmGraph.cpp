/*
 * Shows the scan as two stacked panels with the results grid to their left. Load runs RobustScan
 * before anything is drawn and stops when it is refused, so panels and grid agree on one K. The
 * description the grid was filled from stays in results_, where Table hands it out.
 */
#include "robustor/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "StackedGraphScale.h"
#include "StackedPanels.h"
#include "TextMeasure.h"
#include "robustor/Robustor.h"

namespace qv::robustor {

namespace {

TableDescription RowsTable(const std::vector<ResultRow>& rows) {
    return TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c == 0 ? rows[static_cast<size_t>(r)].Label : rows[static_cast<size_t>(r)].Value;
    });
}

} // namespace

TableDescription FillRobustResultsHeader(Form& window, FlexGrid& grid, const RobustScanState& scan) {
    PlaceResultsGridBelowFile(window, grid);
    TableDescription table = RowsTable(RobustResultsHeaderRows(scan));
    FillGrid(grid, table);
    return table;
}

// Fills the cells but does not place the grid; its position comes from FillRobustResultsHeader,
// which has to run first.
TableDescription FillRobustResults(Form&, FlexGrid& grid, const RobustScanState& scan) {
    TableDescription table = RowsTable(RobustResultsRows(scan));
    FillGrid(grid, table);
    return table;
}

frmGraph::frmGraph(RobustorProgram& robustor) : Form(robustor.program(), "frmGraph"), robustor_(robustor) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    picGraph2 = MakeGraphPicture(this, "picGraph2");

    grdResults = MakeResultsGrid(this, 5);
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    // Set before the scan, so this window counts as the current one even when the scan is refused.
    s.CurrentMainWindow = this;
    // The shown results always belong to the current K.
    shown_ = RobustScan(s, robustor_.rs) != ScanOutcome::Refused;
    if (!shown_) {
        s.InputStatus = "Error";
        return;
    }

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int left = PlaceStackedPanels(*this, *picGraph, *picGraph2);

    SetTitleLabel(*this, lblTitle, "Robustor's Outlier-Test", 1);
    SetFileLabel(*this, lblFile, 1);
    // A long path wraps in the part left of the graph.
    FitFileLabelBesideGraph(*this, lblFile);

    RobustorState& rs = robustor_.rs;
    DrawStackedPanel(*picGraph, rs.TopScale, [&](Canvas& c) { DrawTopPanel(c, GraphTarget::Screen, s, rs); });
    DrawStackedPanel(*picGraph2, rs.BottomScale, [&](Canvas& c) { DrawBottomPanel(c, GraphTarget::Screen, s, rs); });

    // Comes after the file label has been filled and fitted, because the grid is placed below it.
    // The next call then replaces the 5 header rows with the full 13 or 18.
    FillRobustResultsHeader(*this, *grdResults, rs.Scan);
    results_ = FillRobustResults(*this, *grdResults, rs.Scan);
    // Centred in the part of the window left of the panels, as the labels are.
    ShowResultsGrid(*this, *grdResults, left);
}

// The pointer refers to a member: it is valid as long as the window, and the next Load changes
// what it points to. Other grid names give null.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::robustor
