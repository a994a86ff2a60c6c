/*
 * Builds the values window afresh on each load. The scan runs first on the shared table with the
 * current k, and a refusal ends the load before any layout. The results head is then filled, sized
 * and centred, and the values grid is placed by it, so that order matters. The descriptions of
 * both grids stay in the form for Table to hand out.
 */
#include "robustor/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "TwoHeaderTable.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "robustor/Robustor.h"
#include "robustor/frmGraph.h"

namespace qv::robustor {

TableDescription RobustValuesTable(const DataTable& table, const RobustScanState& scan) {
    const std::vector<ValuesRow> rows = RobustValuesRows(table, scan);
    // The row count includes the two header rows: five values give 7 rows.
    TableDescription t(static_cast<int>(rows.size()), ValuesColumnCount, 2, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsTwoHeaderTable(t);
    return t;
}

frmValues::frmValues(RobustorProgram& robustor) : Form(robustor.program(), "frmValues"), robustor_(robustor) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);

    grdResults = MakeResultsGrid(this, 5);

    grdValues = MakeValuesGrid(*this, 8, ValuesColumnCount, 2);
}

void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    RobustorState& rs = robustor_.rs;
    // Scanned again because k may have changed since the last scan; the tables below read rs.Scan.
    if (RobustScan(s, rs) == ScanOutcome::Refused) {
        s.InputStatus = "Error";
        return;
    }

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Robustor's Outlier-Test: Values");
    SetFileLabel(*this, lblFile);

    results_ = FillRobustResultsHeader(*this, *grdResults, rs.Scan);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    PlaceValuesGrid(*this, g, *grdResults);
    values_ = RobustValuesTable(s.Table, rs.Scan);
    FillGrid(g, values_);
    FitGridColumnsAll(*this, g, 0, ValuesColumnCount - 1);
    ShowValuesGrid(*this, g);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    // The pointer leads into the form itself, and the next Load replaces what it points to.
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::robustor
