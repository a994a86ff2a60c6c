/*
 * Builds the table of one regression's points with their fitted values and residuals, and shows it
 * in a window below the header of the main results. The constructor creates the controls; Load
 * picks the regression from the program's state, then fills, sizes and places the grids. The order
 * in Load matters, because the values grid is placed with reference to the results grid, which
 * must have its final size and position by then. The table descriptions that fill the grids stay
 * in the window, and Table hands out pointers to them by grid name.
 */
#include "vivuvadov/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "Statistics.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "vivuvadov/Vivuvadov.h"
#include "vivuvadov/frmGraph.h"
#include <cmath>

namespace qv::vivuvadov {

namespace {
// The background of the means and SD rows.
constexpr Color SummaryBack = static_cast<Color>(0x00C0FFFF);
} // namespace

TableDescription RegressionValuesTable(const VivuvadovState& vs, int k) {
    const DataTable& table = k == 1 ? vs.FirstTable : vs.SecondTable;
    const int xc = k == 1 ? vs.X1Column : vs.X2Column;
    const int yc = k == 1 ? vs.Y1Column : vs.Y2Column;
    const std::vector<double>& x = k == 1 ? vs.X1 : vs.X2;
    const std::vector<double>& y = k == 1 ? vs.Y1 : vs.Y2;
    const RegressionState& line = k == 1 ? vs.Line1 : vs.Line2;
    const int n = static_cast<int>(x.size());
    // File values follow the rounding chosen for their table; fitted values and residuals below
    // have fixed digits instead.
    const auto value = [&](double v) {
        return table.RoundingOn ? FormatSignificant(v, table.RoundingDigits, table.RoundingDigits + 5)
                                : PlainNumberText(v);
    };
    TableDescription t(n + 5, 6, 3, 1);
    // The last two texts are equal because Load merges row 0 into one heading over the two
    // residual columns.
    const QStringList head = {
        "i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))", "Residuals y(i)-Y(x(i))", "Residuals y(i)-Y(x(i))"};
    for (int c = 0; c < 6; ++c) t.SetText(0, c, head[c]);
    // Column numbers count from 1, the header and dimension lists from 0.
    const QString yHead = table.Headers.value(yc - 1), yDim = table.Dimensions.value(yc - 1);
    t.SetText(1, 1, table.Headers.value(xc - 1));
    t.SetText(1, 2, yHead);
    t.SetText(1, 3, yHead);
    t.SetText(1, 4, "abs.");
    t.SetText(1, 5, "rel.");
    t.SetText(2, 1, table.Dimensions.value(xc - 1));
    t.SetText(2, 2, yDim);
    t.SetText(2, 3, yDim);
    t.SetText(2, 4, yDim);
    t.SetText(2, 5, "[%]");
    for (int i = 1; i <= n; ++i) {
        const double yi = y[size_t(i - 1)];
        const double fit = LineAt(line, x[size_t(i - 1)]);
        const int r = 2 + i;
        t.SetText(r, 0, QString::number(i));
        t.SetText(r, 1, value(x[size_t(i - 1)]));
        t.SetText(r, 2, value(yi));
        t.SetText(r, 3, FormatSignificant(fit, 5, 10));
        t.SetText(r, 4, FormatSignificant(yi - fit, 3, 8));
        // No relative residual for an ordinate or a fitted value of 0, nor one beyond the reals.
        const double relative = (yi - fit) / fit * 100;
        // The residual is taken relative to the fitted value: an ordinate of 2.1 on a fit of 2.02
        // leaves 0.08, or 3.96 %. A fit of 0 has already been divided by above, but that quotient
        // is never shown.
        t.SetText(r, 5,
                  yi == 0 || fit == 0 || !std::isfinite(relative) ? QString("not calc.")
                                                                  : FormatSignificant(relative, 3, 8));
    }
    t.SetText(n + 3, 1, FormatSignificant(line.xm, 5, 10));
    t.SetText(n + 3, 2, FormatSignificant(line.ym, 5, 10));
    // The residuals of a least-squares line with an intercept sum to zero, so their mean is a
    // fixed text; summing them would show rounding noise.
    t.SetText(n + 3, 4, "0");
    t.SetText(n + 3, 5, "Means");
    // The root brings the residual variance back to the ordinate's unit, like the absolute
    // residuals above it.
    t.SetText(n + 4, 4, FormatSignificant(std::sqrt(line.s2), 3, 8));
    t.SetText(n + 4, 5, "resid. SD");
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsValuesTable(t);
    for (int r = n + 3; r <= n + 4; ++r)
        for (int c = 1; c <= 5; ++c) t.Colors.push_back({r, c, SummaryBack});
    return t;
}

frmValues::frmValues(VivuvadovProgram& vivuvadov) : Form(vivuvadov.program(), "frmValues"), vivuvadov_(vivuvadov) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    grdResults = MakeResultsGrid(this, 9);
    grdValues = MakeValuesGrid(*this, 8, 6, 3);
}

void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    VivuvadovState& vs = vivuvadov_.st;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    // Whatever is not "2" shows regression 1.
    const int k = vs.ValuesRegression == "2" ? 2 : 1;
    SetTitleLabel(*this, lblTitle, "Ridedizozion of 2 Regression Lines: Values of Regression " + QString::number(k));
    SetRegressionFileLabel(*this, lblFile, 0, vs);

    results_ = FillRegressionHeader(*this, *grdResults, vs);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    // Centring needs the final width, so it follows the fitting of columns and grid.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    PlaceValuesGrid(*this, g, *grdResults);
    values_ = RegressionValuesTable(vs, k);
    FillGrid(g, values_);
    // The residuals' header over both of its columns.
    g.SetMergeRow(0, true);
    FitGridColumnsAll(*this, g, 0, 3);
    FitGridColumns(*this, g, 4, 5);
    FitMergedHeader(*this, g, 0, 4, 5);
    ShowValuesGrid(*this, g);
}

// The pointers lead to members that the next Load overwrites; an unknown grid name gives null.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::vivuvadov
