/*
 * Computes the two interpolations on the logarithmic line and turns each result into text for the
 * grid and for print. The InterpolateYLog and InterpolateXLog functions take a value that is
 * already a logarithm, return a result and copy it into the shared InterpolationState. The text
 * functions work from the result alone, so it can be rebuilt from that state and shown again.
 * Overflow and missing values become words on the way to text, and no step takes the difference of
 * two infinities.
 */
#include "logcheck/LogInterpolation.h"
#include "NumberText.h"
#include "zodez/Results.h"
#include <cmath>

namespace qv::logcheck {

namespace {

QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

// What FormatSignificant shows for any value above 1E99.
const QString BeyondRange = QStringLiteral("> 1E+99");
// Ends without a blank: FormatSignificant puts one before a positive number itself, as in " ±
// 4.40".
const QString PlusMinus = QStringLiteral(" \u00B1");

// 10^L, nullopt where it leaves the reals (underflow gives 0, which is a value).
std::optional<double> Power10(double L) {
    // An L of 400 overflows to infinity and gives nullopt, while -400 underflows to 0 and is
    // returned as a value.
    const double v = std::pow(10.0, L);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

QString BackText(double L, int digits, int length) {
    // NaN has to be caught before Power10, which answers nullopt for it as well; a missing value
    // would then be shown as "> 1E+99".
    if (std::isnan(L)) return zodez::NotCalculated;
    const std::optional<double> v = Power10(L);
    return v ? FS(*v, digits, length) : BeyondRange;
}

// Half the width of the back-transformed interval 10^(c - h) .. 10^(c + h).
QString BackHalfWidthText(double c, double h) {
    if (std::isnan(c) || std::isnan(h)) return zodez::NotCalculated;
    const std::optional<double> upper = Power10(c + h), lower = Power10(c - h);
    // Checked before the subtraction: with both ends overflowed it would be infinity minus
    // infinity, which is NaN.
    if (!upper || !lower) return BeyondRange;
    // For c = 1 and h = 0.3 the ends are 19.95 and 5.01, so the text shows 7.47.
    return FS((*upper - *lower) / 2, 3, 8);
}

QString Range(const QString& low, const QString& high) { return low + " ... " + high; }

QString LogText(double v, int digits, int length) {
    return std::isnan(v) ? zodez::NotCalculated : FS(v, digits, length);
}

// A NaN, so sums and differences with it stay NaN and reach the text functions as missing.
constexpr double NoValue = InterpolationState::None;

} // namespace

LogYInterpolation InterpolateYLog(const RegressionState& line, InterpolationState& s, double v) {
    LogYInterpolation r;
    r.L = v;
    r.LY = YFromX(line, v);
    r.CL = ConfidenceBandY(line, v);
    r.PL = PredictionBandY(line, v);
    // CIX and K are left alone here; they belong to the other direction.
    s.X = r.L;
    s.Y = r.LY;
    s.CIY = r.CL;
    s.CLY = r.PL;
    return r;
}

LogXInterpolation InterpolateXLog(const RegressionState& line, InterpolationState& s, double v) {
    LogXInterpolation r;
    r.LY = v;
    // The number of determinations comes from the shared state, so it has to be set there before
    // the call.
    r.K = s.K;
    r.L = XFromY(line, v);
    r.CI = ConfidenceIntervalX(line, v, s.K);
    s.Y = r.LY;
    // A missing X overwrites the previous one as NaN, so no older result stays behind in the
    // state.
    s.X = r.L.value_or(NoValue);
    s.CIX = r.CI.value_or(NoValue);
    return r;
}

QStringList LogYInterpolationLabels() {
    return {"Interpolation Y=f(x)",
            "selected log(x)",
            "selected x",
            "calculated log(Y(x))",
            "calculated Y(x)",
            "CI(log(Y))",
            "CI(Y)",
            "CL(log(Y))",
            "CL(Y)",
            "CL(log(y))",
            "CL(y)"};
}

QStringList LogXInterpolationLabels() {
    return {"Interpolation X=f(y*)", "selected log(y*)", "selected y*", "selected k", "calculated log(X(y*))",
            "calculated X(y*)",      "log(CI(X))",       "CI(X)",       "log(CL(X))", "CL(X)"};
}

// The order follows LogYInterpolationLabels without its heading: value i belongs to label i + 1.
QStringList LogYInterpolationValues(const LogYInterpolation& r) {
    const double lo = r.LY - r.CL, hi = r.LY + r.CL;
    return {
        FS(r.L, 4, 9),
        BackText(r.L, 4, 9),
        FS(r.LY, 4, 9),
        BackText(r.LY, 4, 9),
        PlusMinus + FS(r.CL, 3, 8),
        PlusMinus + BackHalfWidthText(r.LY, r.CL),
        Range(FS(lo, 4, 9), FS(hi, 4, 9)),
        Range(BackText(lo, 4, 9), BackText(hi, 4, 9)),
        Range(FS(r.LY - r.PL, 4, 9), FS(r.LY + r.PL, 4, 9)),
        Range(BackText(r.LY - r.PL, 4, 9), BackText(r.LY + r.PL, 4, 9)),
    };
}

QStringList LogXInterpolationValues(const LogXInterpolation& r) {
    // Not a number where the line gives no X: shown as "not calc." through every formula.
    const double L = r.L.value_or(NoValue), ci = r.CI.value_or(NoValue);
    // Without L both limits become NaN; with L but no CI, L is still shown and only the widths and
    // limits read "not calc.".
    const double lo = L - ci, hi = L + ci;
    return {
        FS(r.LY, 4, 9),
        BackText(r.LY, 4, 9),
        QString::number(r.K),
        LogText(L, 4, 9),
        BackText(L, 4, 9),
        PlusMinus + LogText(ci, 3, 8),
        PlusMinus + BackHalfWidthText(L, ci),
        Range(LogText(lo, 4, 9), LogText(hi, 4, 9)),
        Range(BackText(lo, 4, 9), BackText(hi, 4, 9)),
    };
}

std::array<PrintedLine, 2> LogYPrintLines(const LogYInterpolation& r) {
    const QString p = " for p=0.05";
    return {{
        {"log(x) = " + FS(r.L, 4, 9), ":  log(Y(x)) = " + FS(r.LY, 4, 9) + " \u00B1 " + FS(r.CL, 3, 8),
         "CL(log(y)) = " + Range(FS(r.LY - r.PL, 4, 9), FS(r.LY + r.PL, 4, 9)) + p},
        {"x = " + BackText(r.L, 4, 9), ":  Y(x) = " + BackText(r.LY, 4, 9) + " \u00B1 " + BackHalfWidthText(r.LY, r.CL),
         "CL(y) = " + Range(BackText(r.LY - r.PL, 4, 9), BackText(r.LY + r.PL, 4, 9)) + p},
    }};
}

std::array<PrintedLine, 2> LogXPrintLines(const LogXInterpolation& r) {
    const QString p = " for p = 0.05, M = " + QString::number(r.K);
    // The printed lines pick the grid's texts by position, so a change of order in
    // LogXInterpolationValues changes the print too. Position 2, the k, is left out because p
    // already carries it as M.
    const QStringList v = LogXInterpolationValues(r);
    return {{
        {"log(y*) = " + v[0], ":  log(X(y*)) = " + v[3] + v[5], "CL(log(X)) = " + v[7] + p},
        {"y* = " + v[1], ":  X(y*) = " + v[4] + v[6], "CL(X) = " + v[8] + p},
    }};
}

void PrintLogResult(Canvas& printer, const std::array<PrintedLine, 2>& lines, double offsetLeft) {
    for (const PrintedLine& line : lines) {
        // Set anew for each line, so that the second starts at the left offset as well.
        printer.CurrentX = offsetLeft;
        printer.Print(line.Left, false);
        printer.Tab(30);
        printer.Print(line.Middle, false);
        printer.Tab(65);
        printer.Print(line.Right, true);
    }
    printer.Print("", true);
}

} // namespace qv::logcheck
