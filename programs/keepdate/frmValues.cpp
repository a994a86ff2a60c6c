/*
 * Fills the values window: the limit results in one grid, the pairs with residuals and two summary
 * rows in the other. Load works from top to bottom, because the second grid is placed by the final
 * height of the first. The texts come from the fitted line in the program's state, so the fit must
 * be done before the window loads. The descriptions the grids were filled from are kept for Table.
 */
#include "keepdate/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "keepdate/Keepdate.h"
#include "keepdate/frmGraph.h"
#include "thermorate/StabilityTables.h"
#include <cmath>

namespace qv::keepdate {

namespace {
constexpr Color ColorSummaryRow = 0xC0FFFF;
}

void RuleAsDegradationValuesTable(TableDescription& t) {
    thermorate::RuleAsStabilityValuesTable(t);
    // Rows - 3 is the row just above the two summary rows: with five pairs the table has 10 rows
    // and the rule goes to row 7, the last pair.
    if (t.Rows >= 5) t.ThickRowRules.push_back(t.Rows - 3);
}

TableDescription DegradationValuesTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsDegradationValuesTable(t);
    return t;
}

TableDescription DegradationValuesTable(const DataTable& table, const KeepdateState& st) {
    const int n = st.Pairs.PairCount();
    TableDescription t =
        thermorate::ValuesAndResidualsTable(table, st.TimeColumn, st.ContentColumn, st.Pairs, st.Line.a, st.Line.b, 2);
    // Rows count from 0 and the pairs start at row 3, so five pairs take rows 3 to 7, the means
    // row 8 and the SD row 9.
    const int means = n + 3, sd = n + 4;
    t.SetText(means, 1, FormatSignificant(st.Line.xm, 5, 10));
    t.SetText(means, 2, FormatSignificant(st.Line.ym, 5, 10));
    // The residuals of a least-squares line with an intercept average to zero, so the text is
    // fixed.
    t.SetText(means, 4, "0");
    t.SetText(means, 5, "Means");
    t.SetText(sd, 4, FormatSignificant(std::sqrt(st.Line.s2), 3, 8));
    t.SetText(sd, 5, "resid. SD");
    for (int r : {means, sd})
        for (int c = 1; c <= 5; ++c) t.Colors.push_back({r, c, ColorSummaryRow});
    RuleAsDegradationValuesTable(t);
    return t;
}

frmValues::frmValues(KeepdateProgram& keepdate) : Form(keepdate.program(), "frmValues"), keepdate_(keepdate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Determine Shelf Life: Values", 0);
    SetFileLabel(*this, lblFile, 0);

    ResultRows rows;
    FillLimitResults(rows, keepdate_.ks);
    results_ = FillResultsGrid(*this, *grdResults, rows);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    values_ = DegradationValuesTable(s.Table, keepdate_.ks);
    FillGrid(g, values_);
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    FitGridColumnsAll(*this, g, 0, 3);
    FitGridColumns(*this, g, 4, 5);
    FitMergedHeader(*this, g, 0, 4, 5);
    FitGridSize(g);
    // Fitted to the window before centring, since SetLeft needs the final width.
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::keepdate
