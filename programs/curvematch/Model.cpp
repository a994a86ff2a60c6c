/*
 * Holds the calculation behind the curve test, from the chosen columns to the result texts.
 * CollectPairs fills the point vectors and sets the scale, EvaluateModel computes one value and
 * residual per point, and the remaining functions turn the stored results into rows, a verdict and
 * values for the table. The vectors in CurvematchState run in parallel, so index i means the same
 * point in each.
 */
#include "curvematch/Model.h"
#include "AccurateSums.h"
#include "CompletePairs.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "ScalePairs.h"
#include <algorithm>
#include <cmath>

namespace qv::curvematch {

QString XPromptText() { return "Select column for independent (or dummy) variable x"; }

// Resets the formula and the points before anything is checked, so a refused choice has already
// replaced the earlier ones. ComputedY is filled with zeros to match the points in length until a
// formula is evaluated.
PairsOutcome CollectPairs(SharedState& state, CurvematchState& cm) {
    const DataTable& t = state.Table;
    cm.Function = UserFunction{}; // the editor starts without symbols
    const CompletePairs pairs = CollectCompletePairs(t, state.XColumn, state.YColumn, true);
    cm.PointCount = pairs.Count;
    cm.PointX.assign(pairs.X.begin(), pairs.X.begin() + pairs.Count);
    cm.PointY.assign(pairs.Y.begin(), pairs.Y.begin() + pairs.Count);
    cm.PointRow.assign(pairs.Rows.begin(), pairs.Rows.begin() + pairs.Count);
    cm.ComputedY.assign(static_cast<size_t>(pairs.Count), 0.0);
    if (cm.PointCount <= 2) {
        state.MsgBox(QString("Less than 3 data points") + "\n" + "Choose other vectors", Exclamation);
        return {};
    }
    const ScaleOutcome scale = ScalePairs(state, cm.PointX, cm.PointY, XPromptText());
    if (!scale.Success) return {false, scale.Proceed, scale.Step};
    const GraphScale& g = state.Scale;
    // The residuals' base line starts halfway up the y axis: a scale from 0 to 10 puts it at 5. It
    // is read after ScalePairs has succeeded, so that it fits the new scale.
    cm.ResidualPosition = (g.YStart + g.YEnd) / 2;
    cm.ResidualFactor = 1;
    return {true, {}, 2};
}

// Asks again after unreadable or negative input. An empty answer leaves MethodStdDev as it was,
// and zero is accepted.
void AskMethodDeviation(SharedState& state, CurvematchState& cm) {
    const QString prompt =
        "Input standard deviation of method (in units of " + state.Table.Dimensions.value(state.YColumn - 1) + ")";
    for (;;) {
        const ParseResult r = ParseNumber(state.Ask().InputBox(prompt), state);
        if (state.InputStatus == "InputError") {
            state.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return;
        const double v = LeadingNumberValue(*r);
        if (v < 0) {
            state.MsgBox("Standard deviation is to small (<0), Try Again", Exclamation);
            continue;
        }
        cm.MethodStdDev = v;
        return;
    }
}

// On failure the earlier results and RoadState stay untouched, and InputStatus is left at "Error"
// for the caller to clear.
bool EvaluateModel(SharedState& state, CurvematchState& cm) {
    const auto n = static_cast<size_t>(std::max(cm.PointCount, 0));
    // Committed only when every point has its value: a failing formula leaves no mixture of
    // two formulas' values behind.
    std::vector<double> computed(n), residuals(n);
    for (size_t i = 0; i < n; ++i) {
        computed[i] = EvaluateUserFunction(cm.Function, cm.PointX[i], state);
        if (state.InputStatus != "Error") {
            residuals[i] = cm.PointY[i] - computed[i];
            // Also stops at an infinite or NaN value that the evaluation did not report, and at a
            // difference that overflows.
            if (!std::isfinite(residuals[i])) state.InputStatus = "Error";
        }
        if (state.InputStatus == "Error") {
            state.MsgBox("Calculation error for x = " + PlainNumberText(cm.PointX[i]) + ". Function must be changed",
                         Exclamation, "Define Function");
            return false;
        }
    }
    // One less than the number of points, so 3 points divide by 2. With no points it is negative,
    // and MeanSquareOver returns its empty result.
    const double divisor = static_cast<double>(cm.PointCount - 1);
    cm.ComputedY = std::move(computed);
    const MeanSquare ms = MeanSquareOver(residuals, divisor);
    cm.ResidualVariance = ms.Value;
    cm.ResidualSD = ms.Root;
    state.RoadState = "Calc";
    return true;
}

// Scales the residuals before squaring, since squaring 1e200 directly would overflow. Residuals 3
// and 4 with divisor 2 and a scale of 4, say, give squares 0.5625 and 1, q = 0.78125 and a mean
// square of 16 * 0.78125 = 12.5. The root is taken from q, so it can stay finite where the mean
// square itself overflows.
MeanSquare MeanSquareOver(std::span<const double> residuals, double divisor) {
    double largest = 0;
    for (const double r : residuals) largest = std::max(largest, std::fabs(r));
    // Empty or all-zero residuals and a divisor of zero or less end here, before any division.
    if (!(largest > 0) || !(divisor > 0)) return {};
    const double scale = PowerOfTwoScale(largest);
    CompensatedSum squares;
    for (const double r : residuals) {
        const double u = r / scale;
        squares.Add(u * u);
    }
    const double q = squares.Value() / divisor;
    return {scale * scale * q, scale * std::sqrt(q)};
}

double ResidualStdDev(const CurvematchState& cm) { return cm.ResidualSD; }

std::vector<std::pair<QString, QString>> FitResultRows(const SharedState& state, const CurvematchState& cm) {
    return {
        {"abscissa is column", QString::number(state.XColumn)},
        {"ordinate is column", QString::number(state.YColumn)},
        {"number of data points", QString::number(cm.PointCount)},
        {"", ""},
        {"new data set", cm.Function.Formula},
        {"residual std. dev.", " \u00B1" + FormatSignificant(ResidualStdDev(cm), 3, 8)},
        {"Std. dev. of method", PlainNumberText(cm.MethodStdDev)},
        {"", ""},
        {"Factor for residuals", PlainNumberText(cm.ResidualFactor)},
    };
}

FitComment CommentFor(const CurvematchState& cm) {
    if (cm.MethodStdDev < ResidualStdDev(cm))
        return {QString(" Comment:") + "\n" + "  Residual std. dev. is higher than" + "\n" + "  std. dev. of method." +
                    "\n" + "  Try to improve the fit !",
                0xC0FFC0};
    return {QString(" Comment:") + "\n" + "  Residual std. dev. is smaller than" + "\n" + "  std. dev. of method." +
                "\n" + "  Further improvement of fit is" + "\n" + "  statistically not significant !",
            0xC0FFFF};
}

std::vector<ComputedValue> ComputedValuesOf(const CurvematchState& cm) {
    std::vector<ComputedValue> values;
    for (int i = 0; i < cm.PointCount; ++i) values.push_back({cm.PointRow[i], cm.ComputedY[i]});
    return values;
}

// Three heading rows come first, so point i is in row i + 3. Columns count from 1, and a column
// below 1 gets empty headings.
std::vector<std::vector<QString>> ValuesTableTexts(const SharedState& state, const CurvematchState& cm) {
    const DataTable& t = state.Table;
    const auto header = [&](int c) { return c >= 1 ? t.Headers.value(c - 1) : QString(); };
    const auto dimension = [&](int c) { return c >= 1 ? t.Dimensions.value(c - 1) : QString(); };
    // With rounding on, 4 digits are passed on as 4 and 9. Otherwise the plain text is parsed back
    // quietly, and used as it is if that fails.
    const auto shown = [&](double v) {
        if (t.RoundingOn) return FormatSignificant(v, t.RoundingDigits, t.RoundingDigits + 5);
        const ParseResult r = ParseNumberQuiet(PlainNumberText(v));
        return r ? *r : PlainNumberText(v);
    };
    std::vector<std::vector<QString>> rows = {
        {"i ", "Abscissa x(i)", "Original y(i)", "Estim. Y(x(i))", "Residuals y(i)-Y(x(i))"},
        {"", header(state.XColumn), header(state.YColumn), header(state.YColumn), "abs."},
        {"", dimension(state.XColumn), dimension(state.YColumn), dimension(state.YColumn), dimension(state.YColumn)},
    };
    for (int i = 0; i < cm.PointCount; ++i)
        rows.push_back({QString::number(i + 1), shown(cm.PointX[i]), shown(cm.PointY[i]),
                        FormatSignificant(cm.ComputedY[i], 5, 10),
                        FormatSignificant(cm.PointY[i] - cm.ComputedY[i], 3, 8)});
    return rows;
}

} // namespace qv::curvematch
