/*
 * Turns the numbers of a fitted line and of its last interpolation into name and value texts, then
 * puts them into grids. The row builders only read the state and the line and return plain
 * vectors, so the wording and the choice of rows stay apart from any window. The two Fill
 * functions take such rows through ResultsTable into a table description, fill the grid from it
 * and hand the description back to the caller. Which optional rows appear depends on marker values
 * in the line: 0 for a specification limit or residual factor, LimitNotCalculated for the
 * detection limits.
 */
#include "LineResults.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "Twips.h"
#include <QLabel>
#include <cmath>

namespace qv {

namespace {

QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

QString Interval(double low, double high, int digits, int length) {
    return FS(low, digits, length) + " ... " + FS(high, digits, length);
}

} // namespace

// The sign of the value is dropped, so a falling slope still shows a positive percentage: a
// half-width of 0.5 on a value of -10 gives 5 %.
QString RelativeLimitText(double halfWidth, double value) {
    // A value of 0 has no relative limits; dividing by a stand-in would show some 1E+29 %.
    if (value == 0) return QStringLiteral("not calc.");
    return " \u00B1" + FS(std::fabs(halfWidth / value) * 100, 3, 8) + " %";
}

std::vector<ResultRow> MainResultsHeaderRows(const SharedState& state, const FittedLine& line) {
    const RegressionState& l = line.Line();
    return {
        {"abscissa is column", QString::number(state.XColumn)},
        {"ordinate is column", QString::number(state.YColumn)},
        {"number of data points", QString::number(l.n)},
        {"Probability of error", PlainNumberText(l.p)},
        {"Student's t", FS(l.t, 3, 8)},
    };
}

std::vector<ResultRow> MainResultsRows(const SharedState& state, const FittedLine& fitted) {
    const RegressionState& l = fitted.Line();
    std::vector<ResultRow> rows = MainResultsHeaderRows(state, fitted);
    // Vb, Va and s2 are variances, hence the roots; CIb and CIa are half-widths. A slope of 2 with
    // CIb 0.1 shows limits 1.9 ... 2.1 and a relative limit of 5 %. An empty pair is a separator
    // row.
    const std::vector<ResultRow> line = {
        {},
        {"slope ", FS(l.b, 4, 9)},
        {"std. dev. of slope", FS(std::sqrt(l.Vb), 3, 8)},
        {"CL(slope)", Interval(l.b - l.CIb, l.b + l.CIb, 4, 8)},
        {"rel. CL(slope)", RelativeLimitText(l.CIb, l.b)},
        {},
        {"intercept ", FS(l.a, 5, 10)},
        {"std. dev. of interc.", FS(std::sqrt(l.Va), 3, 8)},
        {"CL(intercept)", Interval(l.a - l.CIa, l.a + l.CIa, 4, 9)},
        {"rel. CL(intercept)", RelativeLimitText(l.CIa, l.a)},
        {"residual std. dev.", " \u00B1" + FS(std::sqrt(l.s2), 3, 8)},
        {"coeff. of det. r\u00B2", FS(l.r2, 5, 9)},
    };
    rows.insert(rows.end(), line.begin(), line.end());
    const double lower = fitted.LowerSpecLimit(), upper = fitted.UpperSpecLimit();
    // Each limit is tested alone, so one may be shown without the other, and the separator comes
    // only when at least one follows. A limit of exactly 0 counts as not set.
    if (lower != 0 || upper != 0) {
        rows.push_back({});
        if (lower != 0) rows.push_back({"lower spec. limit", PlainNumberText(lower)});
        if (upper != 0) rows.push_back({"upper spec. limit", PlainNumberText(upper)});
    }
    // The LOD alone decides for both rows; the LOQ has no test of its own.
    if (fitted.Lod() != LimitNotCalculated) {
        rows.push_back({});
        rows.push_back({"limit of detection LOD", FS(fitted.Lod(), 4, 9)});
        rows.push_back({"limit of quantitation LOQ", FS(fitted.Loq(), 4, 9)});
    }
    if (fitted.ResidualFactor() != 0) {
        rows.push_back({});
        rows.push_back({"factor for residuals", PlainNumberText(fitted.ResidualFactor())});
    }
    return rows;
}

// Y from x wins if both modes are set, and the X from y* labels also serve when neither is. Both
// lists need six entries because InterpolationRows writes by index up to 5.
std::vector<QString> InterpolationLabels(const InterpolationState& ip) {
    if (ip.ModeYofX != 0) return {"Interpolation Y=f(x)", "selected x", "calculated Y(x)", "CI(Y)", "CL(Y)", "CL(y)"};
    return {"Interpolation X=f(y*)", "selected y*", "selected k", "calculated X(y*)", "CI(X)", "CL(X)"};
}

std::vector<ResultRow> InterpolationRows(const InterpolationState& ip, const FittedLine& line) {
    const double lod = line.Lod(), loq = line.Loq();
    const std::vector<QString> labels = InterpolationLabels(ip);
    std::vector<ResultRow> rows;
    for (const QString& label : labels) rows.push_back({label, QString()});
    // The labels stay with blank values, so the grid keeps its six rows when there is no finite
    // result to show.
    if (!std::isfinite(ip.X) || !std::isfinite(ip.Y)) return rows;
    if (ip.ModeYofX != 0) {
        const double Y = ip.Y;
        rows[1].Value = FS(ip.X, 4, 9);
        rows[2].Value = FS(Y, 4, 9);
        rows[3].Value = " \u00B1" + FS(ip.CIY, 3, 8);
        // CI(Y) and CL(Y) come from the half-width CIY, while CL(y) in the last row uses the
        // separate half-width CLY.
        rows[4].Value = Interval(Y - ip.CIY, Y + ip.CIY, 4, 9);
        rows[5].Value = Interval(Y - ip.CLY, Y + ip.CLY, 4, 9);
        return rows;
    }
    const double X = ip.X;
    rows[1].Value = FS(ip.Y, 4, 9);
    rows[2].Value = QString::number(ip.K);
    rows[3].Value = FS(X, 4, 9);
    // With LOD 2 and LOQ 6, X = 7 and CIX = 1 give 6 ... 8, but CIX = 5.5 would reach down to 1.5,
    // so the lower end reads "< LOD". X = 4 keeps its value without limits, and X = 1 is shown as
    // "<" and the LOD. A falling line skips these thresholds for its choice of rows.
    if (line.Line().b < 0 || X >= loq) {
        rows[4] = {"CI(X)", " \u00B1" + FS(ip.CIX, 3, 8)};
        rows[5] = {"CL(X)",
                   lod > X - ip.CIX ? "< LOD ... " + FS(X + ip.CIX, 4, 9) : Interval(X - ip.CIX, X + ip.CIX, 4, 9)};
    } else {
        rows[4] = {"no conf. limits because", QString()};
        if (X < lod) {
            rows[3].Value = "<" + FS(lod, 4, 9);
            rows[5] = {"X < LOD", QString()};
        } else {
            rows[5] = {"LOD < X < LOQ", QString()};
        }
    }
    return rows;
}

void SetResultRows(FlexGrid& grid, const std::vector<ResultRow>& rows) {
    grid.SetRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        grid.SetTextMatrix(r, 0, rows[r].Name);
        grid.SetTextMatrix(r, 1, rows[r].Value);
    }
}

TableDescription ResultsTable(const std::vector<ResultRow>& rows) {
    // The callback refers to the caller's rows without copying them, so it may run only while that
    // vector exists.
    return TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c == 0 ? rows[static_cast<size_t>(r)].Name : rows[static_cast<size_t>(r)].Value;
    });
}

TableDescription FillMainResultsHeader(Form& window, FlexGrid& grid, const FittedLine& line) {
    SharedState& s = window.program().state();
    PlaceResultsGridBelowFile(window, grid);
    TableDescription table = ResultsTable(MainResultsHeaderRows(s, line));
    FillGrid(grid, table);
    return table;
}

// Builds the five header rows again along with the rest, and does not place the grid as
// FillMainResultsHeader does.
TableDescription FillMainResults(Form& window, FlexGrid& grid, const FittedLine& line) {
    TableDescription table = ResultsTable(MainResultsRows(window.program().state(), line));
    FillGrid(grid, table);
    return table;
}

} // namespace qv
