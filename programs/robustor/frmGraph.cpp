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

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(5);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide();
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    // The shown results always belong to the current K.
    shown_ = RobustScan(s, robustor_.rs) != ScanOutcome::Refused;
    if (!shown_) {
        s.InputStatus = "Error";
        return;
    }

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int height = static_cast<int>((HeightTwips() - 30 - 450) / 2.01);
    const int width = static_cast<int>(2.01 * height);
    const int left = WidthTwips() - width - 130;
    picGraph->Move(left, 30, width, height);
    picGraph2->Move(left, 30 + height + 40, width, height);

    SetTitleLabel(*this, lblTitle, "Robustor's Outlier-Test", 1);
    SetFileLabel(*this, lblFile, 1);

    RobustorState& rs = robustor_.rs;
    picGraph->Cls();
    SetStackedGraphScale(picGraph->canvas(), rs.TopScale);
    DrawTopPanel(picGraph->canvas(), GraphTarget::Screen, s, rs);
    picGraph->show();
    picGraph->update();
    picGraph2->Cls();
    SetStackedGraphScale(picGraph2->canvas(), rs.BottomScale);
    DrawBottomPanel(picGraph2->canvas(), GraphTarget::Screen, s, rs);
    picGraph2->show();
    picGraph2->update();

    FillRobustResultsHeader(*this, *grdResults, rs.Scan);
    results_ = FillRobustResults(*this, *grdResults, rs.Scan);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    FitResultsRowHeights(*this, *grdResults);
    // Centred in the part of the window left of the panels, as the labels are.
    grdResults->SetLeft((left - grdResults->Width()) / 2);
    grdResults->show();
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::robustor
