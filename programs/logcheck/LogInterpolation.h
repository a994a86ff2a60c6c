#pragma once
// Logcheck's two interpolations on the logarithmic line, with every result also transformed
// back (10 to the power of the logarithm). Back-transformed limits lie asymmetrically around
// the value, so the back-transformed "±" is half the width of the back-transformed interval.
// A power of 10 beyond the reals is shown as "> 1E+99", never computed as an infinity.
#include "Canvas.h"
#include "SharedState.h"
#include "Statistics.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qv::logcheck {

// Y = f(x) at L = log10 x: the fitted logarithm LY with the half-widths CL of the line's and
// PL of a new determination's limits, all in log10 units.
struct LogYInterpolation {
    double L = 0, LY = 0, CL = 0, PL = 0;
};
// X = f(y*) at LY = log10 y* from k determinations: L = log10 X(y*) and the half-width CI of
// its limits; nullopt where the line gives none (a slope of 0).
struct LogXInterpolation {
    double LY = 0;
    std::optional<double> L, CI;
    int K = 2;
};

// Interpolates and stores the result in the shared interpolation state (X = L, Y = LY,
// CIY = CL, CLY = PL; for X from y*: Y = LY, X = L, CIX = CI, k from s.K).
LogYInterpolation InterpolateYLog(const RegressionState& line, InterpolationState& s, double v);
LogXInterpolation InterpolateXLog(const RegressionState& line, InterpolationState& s, double v);

// The interpolation grid's column 0: 11 rows for Y = f(x), 10 for X = f(y*).
QStringList LogYInterpolationLabels();
QStringList LogXInterpolationLabels();
// Its column 1 from row 1 on: 10 values for Y = f(x), 9 for X = f(y*).
QStringList LogYInterpolationValues(const LogYInterpolation& r);
QStringList LogXInterpolationValues(const LogXInterpolation& r);

// The heading above the first interpolation printed on a page.
inline const QString LogInterpolationHeading =
    QStringLiteral("Interpolation from VALIDATION OF CALIBRATION (LOG-SCALE)");

// One printed result line: three parts, the second at character column 30, the third at 65.
struct PrintedLine {
    QString Left, Middle, Right;
    bool operator==(const PrintedLine&) const = default;
};
// The two lines of a result, in log10 units and transformed back.
std::array<PrintedLine, 2> LogYPrintLines(const LogYInterpolation& r);
std::array<PrintedLine, 2> LogXPrintLines(const LogXInterpolation& r);
// Prints the two lines and an empty line from the printer's position, each line starting at
// offsetLeft (the page's left offset); the printer's font is set by the caller.
void PrintLogResult(Canvas& printer, const std::array<PrintedLine, 2>& lines, double offsetLeft);

} // namespace qv::logcheck
