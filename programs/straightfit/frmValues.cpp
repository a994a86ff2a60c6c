/*
 * Builds the point by point table of the fit and shows it below the main results. ValuesTable
 * turns the shared state and the fitted line into a description without touching a window,
 * FillValues keeps that description and copies it into the grid, and Table hands the kept
 * descriptions out by grid name. The order in Load matters: a grid is filled before its columns
 * are measured, and the results grid is sized before the values grid is placed against it.
 */
#include "straightfit/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "straightfit/Straightfit.h"
#include <cmath>

namespace qv::straightfit {

namespace {

QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

} // namespace

// With rounding on, the length passed is the digits plus five, so 4 digits ask for length 9. With
// rounding off, a value whose plain text does not parse gives an empty string.
QString PairValueText(const SharedState& state, double value) {
    const DataTable& t = state.Table;
    if (t.RoundingOn) return FormatSignificant(value, t.RoundingDigits, t.RoundingDigits + 5);
    const ParseResult canonical = ParseNumberQuiet(PlainNumberText(value));
    return canonical ? *canonical : QString();
}

frmValues::frmValues(StraightfitProgram& sf) : Form(sf.program(), "frmValues"), sf_(sf) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);
    Picture1().SetFont({"Arial", 10.5, false, false});

    grdResults = MakeResultsGrid(this, 5);

    grdValues = MakeValuesGrid(*this, 8, 6, 3);
}

void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);

    SetTitleLabel(*this, lblTitle, s.Weighted ? "Weighted Linear Regression: Values" : "Linear Regression: Values");
    SetFileLabel(*this, lblFile);

    results_ = FillMainResultsHeader(*this, *grdResults, sf_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    // Centring reads the grid's width, so it has to follow FitGridSize.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    PlaceValuesGrid(*this, *grdValues, *grdResults);
    FillValues();

    FlexGrid& g = *grdValues;
    const int lastCol = g.Cols() - 1;
    FitGridColumnsAll(*this, g, 0, 3);
    FitGridColumns(*this, g, 4, 5);
    // Column 6 exists only for a weighted fit, where ValuesTable makes seven columns.
    if (lastCol == 6) FitGridColumnsAll(*this, g, 6, 6);
    FitMergedHeader(*this, g, 0, 4, 5);
    ShowValuesGrid(*this, g);
}

TableDescription ValuesTable(const SharedState& s, const StraightfitState& st) {
    const RegressionState& line = st.Regression;
    const DataTable& t = s.Table;
    const int n = std::min<int>(line.n, static_cast<int>(std::min(st.X.size(), st.Y.size())));
    // Three header rows, n points and two summary rows: five points give ten rows.
    TableDescription g(n + 5, s.Weighted ? 7 : 6, 3, 1);

    // Column numbers start at 1, the header and dimension lists at 0.
    const QString xHeader = t.Headers.value(s.XColumn - 1), xDimension = t.Dimensions.value(s.XColumn - 1);
    const QString yHeader = t.Headers.value(s.YColumn - 1), yDimension = t.Dimensions.value(s.YColumn - 1);
    const QString residuals = "Residuals y(i)-Y(x(i))";
    const QStringList header[3] = {
        {"i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))", residuals, residuals, "Rel. Weight i"},
        {"", xHeader, yHeader, yHeader, "abs.", "rel.", ""},
        {"", xDimension, yDimension, yDimension, yDimension, "[%]", ""},
    };
    // The header texts cover seven columns; stopping at g.Cols drops the weight column of an
    // unweighted fit.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < g.Cols; ++c) g.SetText(r, c, header[r][c]);

    for (int i = 0; i < n; ++i) {
        const int row = i + 3;
        const double calculated = YFromX(line, st.X[i]);
        const double residual = st.Y[i] - calculated;
        g.SetText(row, 0, QString::number(i + 1));
        g.SetText(row, 1, PairValueText(s, st.X[i]));
        g.SetText(row, 2, PairValueText(s, st.Y[i]));
        g.SetText(row, 3, FS(calculated, 5, 10));
        g.SetText(row, 4, FS(residual, 3, 8));
        // The residual is taken relative to the calculated value, so a calculated 0 gets a text
        // instead of a division. For y = 2.1 and a calculated 2.04 the residual is 0.06, about
        // 2.94 percent.
        g.SetText(row, 5, calculated == 0 ? QString("not calc.") : FS(residual / calculated * 100, 3, 8));
        if (s.Weighted) g.SetText(row, 6, FS(st.Weights[i], 3, 8));
    }
    g.SetText(n + 3, 1, FS(line.xm, 5, 10));
    g.SetText(n + 3, 2, FS(line.ym, 5, 10));
    g.SetText(n + 3, 4, "0");
    g.SetText(n + 3, 5, "Means");
    g.SetText(n + 4, 4, FS(std::sqrt(line.s2), 3, 8));
    g.SetText(n + 4, 5, "resid. SD");

    g.AlignAll(CellAlign::CenterCenter);
    // Set after AlignAll, so that the point numbers keep their own alignment.
    g.Align[0] = g.FixedAlign[0] = CellAlign::RightCenter;
    for (int row : {n + 3, n + 4})
        for (int col = 1; col < g.Cols; ++col) g.Colors.push_back({row, col, SummaryRowColor});
    RuleAsValuesTable(g);
    return g;
}

void frmValues::FillValues() {
    values_ = ValuesTable(program().state(), sf_.st);
    FillGrid(*grdValues, values_);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    // The pointers lead to members, so they are valid only while the form exists.
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::straightfit
