/*
 * Turns the numbers of a regression and its validation into the texts shown in the result list and
 * the value tables. The states are only read. ZodezResultRows puts the list together from the
 * header rows, the regression rows and, in the graph view, the optional rows. PointTable and
 * GroupTable both take their headings and the rounding of data values from one TableColumns, which
 * ZodezTableColumns fills from the shared state. Where a number may be lacking it comes as an
 * empty optional and is shown as a fixed text instead.
 */
#include "zodez/Results.h"
#include "NumberText.h"
#include "zodez/Searches.h"
#include <cmath>

namespace qv::zodez {

namespace {

QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

const QString PlusMinus = QStringLiteral(" \u00B1");

// 100 |ci / value|; a value of exactly 0 is taken as 1E-30, without the factor 100, as the
// results have always shown it.
double RelativeLimit(double ci, double value) {
    // A ci of 2 gives 4 for a value of 50 and also for -50; for a value of 0 it gives 2E30.
    return value == 0 ? std::fabs(ci) / 1E-30 : 100 * std::fabs(ci / value);
}

// Columns count from 1. Column 0, or one beyond the end of the list, gives an empty text instead
// of reading outside it.
QString Dimension(const DataTable& table, int column) {
    return column >= 1 && column <= table.Dimensions.size() ? table.Dimensions[column - 1] : QString();
}

QString Header(const DataTable& table, int column) {
    return column >= 1 && column <= table.Headers.size() ? table.Headers[column - 1] : QString();
}

QString OrNotCalculated(const std::optional<double>& v, int digits, int length) {
    return v ? FS(*v, digits, length) : NotCalculated;
}

} // namespace

std::vector<ResultRow> ResultsHeaderRows(int xColumn, int yColumn, const RegressionState& line) {
    return {
        {"abscissa is column", QString::number(xColumn)},
        {"ordinate is column", QString::number(yColumn)},
        {"number of data points", QString::number(line.n)},
        {"Student's t", FS(line.t, 3, 8)},
    };
}

// rowCount counts the whole list including the four rows of ResultsHeaderRows, so a caller gives
// the size of the finished list and not of this part.
std::vector<ResultRow> RegressionResultRows(const RegressionState& l, int rowCount, const QString& halfSignalValue) {
    // The empty rows are the gaps between the blocks and count as rows, so adding or moving one
    // shifts where a shorter list is cut off.
    std::vector<ResultRow> rows{
        {},
        {"slope", FS(l.b, 4, 9)},
        {"std. dev. of slope", PlusMinus + FS(std::sqrt(l.Vb), 3, 8)},
        {"CL(slope)", FS(l.b - l.CIb, 4, 8) + " ... " + FS(l.b + l.CIb, 4, 8)},
        {"rel. CL(slope)", PlusMinus + FS(RelativeLimit(l.CIb, l.b), 3, 8) + " %"},
        {},
        {"intercept", FS(l.a, 5, 10)},
        {"std. dev. of interc.", PlusMinus + FS(std::sqrt(l.Va), 3, 8)},
        {"CL(intercept)", FS(l.a - l.CIa, 4, 9) + " ... " + FS(l.a + l.CIa, 4, 9)},
        {"rel. CL(intercept)", PlusMinus + FS(RelativeLimit(l.CIa, l.a), 3, 8) + " %"},
        {},
        {"residual std. dev.", PlusMinus + FS(std::sqrt(l.s2), 3, 8)},
        {QString("coeff. of det. r") + QChar(0x00B2), FS(l.r2, 5, 9)},
        {"CI(Y) is >= half", QString()},
        {"of signal at", halfSignalValue},
    };
    const int first = 4;
    // A rowCount of 10 keeps six rows, up to the gap after the slope; anything below 4 keeps none.
    // The upper bound holds the list to GraphResultRows.
    rows.resize(static_cast<size_t>(std::clamp(rowCount - first, 0, GraphResultRows - first)));
    return rows;
}

QString HalfSignalText(const std::optional<double>& x, const QString& xDimension) {
    return x ? FS(*x, 4, 9) + " " + xDimension : NotReached;
}

// A 0 means not set for the two spec. limits and the residual factor. The quantitation limit has
// no test of its own: it is shown or left out together with the detection limit.
std::vector<ResultRow> OptionalResultRows(const ValidationState& v, bool withDetectionLimits) {
    const bool limits = withDetectionLimits && v.Lod != LimitNotCalculated;
    std::vector<ResultRow> rows;
    // Returns before the gap row is added, so a list without optional values does not end in an
    // empty line.
    if (v.LowerSpecLimit == 0 && v.UpperSpecLimit == 0 && !limits && v.ResidualFactor == 0) return rows;
    rows.push_back({});
    if (v.LowerSpecLimit != 0) rows.push_back({"lower spec. limit", PlainNumberText(v.LowerSpecLimit)});
    if (v.UpperSpecLimit != 0) rows.push_back({"upper spec. limit", PlainNumberText(v.UpperSpecLimit)});
    if (limits) {
        rows.push_back({"limit of detection", FS(v.Lod, 4, 9)});
        rows.push_back({"limit of quantitation", FS(v.Loq, 4, 9)});
    }
    if (v.ResidualFactor != 0) rows.push_back({"factor for residuals", PlainNumberText(v.ResidualFactor)});
    return rows;
}

std::vector<ResultRow> ZodezResultRows(const SharedState& state, const ValidationState& v) {
    std::vector<ResultRow> rows = ResultsHeaderRows(state.XColumn, state.YColumn, v.Regression);
    const bool graph = state.ViewMode == "Graph";
    // The search for the half signal is made only for the graph view, since it needs the scale;
    // the other view takes the shorter list of CutResultRows.
    std::vector<ResultRow> more = graph
                                      ? RegressionResultRows(v.Regression, GraphResultRows,
                                                             HalfSignalText(HalfSignalSearch(v.Regression, state.Scale),
                                                                            Dimension(state.Table, state.XColumn)))
                                      : RegressionResultRows(v.Regression, CutResultRows);
    rows.insert(rows.end(), more.begin(), more.end());
    if (graph) {
        more = OptionalResultRows(v, true);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

// Without a limit the text for "not reached" stands in place of both number and dimension.
QString PrecisionLegendLine(const std::optional<double>& limit, const QString& xDimension) {
    return " is <= 15 % at x >= " + (limit ? FS(*limit, 4, 9) + " " + xDimension : NotReached);
}

// The spread in percent of the group's mean. With a mean of 10, an SD of 0.5 and a t of 4.303 it
// is 5 without t and 21.515 with it. An index outside the groups or a mean of 0 gives no value.
std::optional<double> RelativeGroupLimit(const ReplicateGroups& groups, int g, bool withT) {
    if (g < 0 || g >= groups.GroupCount) return std::nullopt;
    const double mean = groups.GroupMean[g];
    if (mean == 0) return std::nullopt;
    const double spread = withT ? groups.GroupT[g] * groups.GroupSD[g] : groups.GroupSD[g];
    const double relative = 100 * spread / mean;
    // A mean so near 0 that the quotient leaves the reals has no relative value either.
    if (!std::isfinite(relative)) return std::nullopt;
    return relative;
}

TableColumns ZodezTableColumns(const SharedState& state) {
    const DataTable& t = state.Table;
    TableColumns c;
    c.XHeader = Header(t, state.XColumn);
    c.YHeader = Header(t, state.YColumn);
    c.XDimension = Dimension(t, state.XColumn);
    c.YDimension = Dimension(t, state.YColumn);
    DataTable rounding; // only the rounding switch and digits, not a copy of the cells
    rounding.RoundingOn = t.RoundingOn;
    rounding.RoundingDigits = t.RoundingDigits;
    // The rounding settings are captured by value, so the function stays valid after the state is
    // gone, but a later change of the rounding does not reach it.
    c.DataValue = [rounding](double value) { return DataValueText(rounding, value); };
    return c;
}

// Builds three title rows, one row for each point and two summary rows. Both the fitted y and the
// x calculated back from the measured y come from the same line.
ValueTable PointTable(const ValidationState& v, const TableColumns& c) {
    const ValidationPoints& p = v.Points;
    const RegressionState& line = v.Regression;
    ValueTable t;
    const QString residuals = "Residuals y(i)-Y(x(i))";
    const QString back = "Backcalculated X(y(i))";
    t.Rows.push_back({"i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))", residuals, residuals, back, back, back});
    t.Rows.push_back({"", c.XHeader, c.YHeader, c.YHeader, "abs", "rel", "abs", "rel", QString("\u00B1 c.o.v.")});
    t.Rows.push_back({"", c.XDimension, c.YDimension, c.YDimension, c.YDimension, "[%]", c.XDimension, "[%]", "[%]"});
    // Column ranges counted from 0, over which the first title row repeats the same text: 4 to 5
    // for the residuals, 6 to 8 for the values calculated back.
    t.MergedTitles = {{4, 5}, {6, 8}};

    // The validation vectors may be shorter than the list of points; an index past their end
    // counts as not calculated.
    const auto at = [](const auto& vec, int i) { return i < static_cast<int>(vec.size()) ? vec[i] : std::nullopt; };
    for (int i = 0; i < p.N; ++i) {
        const double x = p.X[i], y = p.Y[i];
        const double fitted = YFromX(line, x);
        const std::optional<double> backX = XFromY(line, y);
        const std::optional<double> rel = at(p.RelativeBackCalc, i);
        QString relText = NotCalculated;
        // Exactly 1000 and -1000 are read as marks for a percentage at or beyond the limit, so
        // they are shown as bounds and not as numbers.
        if (rel) relText = *rel == 1000 ? ">= 1000" : *rel == -1000 ? "<= -1000" : FS(*rel, 4, 9);
        t.Rows.push_back({QString::number(i + 1), c.DataValue(x), c.DataValue(y), FS(fitted, 5, 10),
                          FS(y - fitted, 3, 8), OrNotCalculated(at(p.RelativeResidual, i), 3, 8),
                          OrNotCalculated(backX, 4, 9), relText, OrNotCalculated(at(p.BackCalcCov, i), 3, 8)});
    }
    t.Rows.push_back({"", FS(line.xm, 5, 10), FS(line.ym, 5, 10), "", "0", "Means", "", "", ""});
    t.Rows.push_back({"", "", "", "", FS(std::sqrt(line.s2), 3, 8), "resid. SD", "", "", ""});
    // Rows count from 0 and the three titles come first: five points fill rows 3 to 7, which puts
    // the summary at 8 and 9. Another title row would shift both numbers.
    t.SummaryRows = {p.N + 3, p.N + 4};
    return t;
}

// One row for each group of replicates. The confidence limit is t times the SD, and the percent
// columns relate the SD and this limit to the group's mean.
ValueTable GroupTable(const ValidationState& v, const TableColumns& c) {
    const ReplicateGroups& g = v.Groups;
    ValueTable t;
    t.Rows.push_back(
        {"Groups", "Abscissa x(i)", "Mean y(i)", "std. dev.(y)", "std. dev.(y)", "CL(y)", "CL(y)", "number of values"});
    t.Rows.push_back({"", c.XHeader, c.YHeader, "abs", "rel", "abs", "rel", ""});
    t.Rows.push_back({"", c.XDimension, c.YDimension, c.YDimension, "[%]", c.YDimension, "[%]", ""});
    t.MergedTitles = {{3, 4}, {5, 6}};
    for (int k = 0; k < g.GroupCount; ++k) {
        // x is a value from the data table and follows its rounding; the mean is calculated and
        // has five digits of its own.
        t.Rows.push_back({QString::number(k + 1), c.DataValue(g.GroupX[k]), FS(g.GroupMean[k], 5, 10),
                          FS(g.GroupSD[k], 3, 8), OrNotCalculated(RelativeGroupLimit(g, k, false), 3, 8),
                          FS(g.GroupT[k] * g.GroupSD[k], 3, 8), OrNotCalculated(RelativeGroupLimit(g, k, true), 3, 8),
                          QString::number(g.GroupN[k])});
    }
    return t;
}

} // namespace qv::zodez
