/*
 * Reads values off a regression line in both directions and prints them as result lines.
 * ComputeYFromX and ComputeXFromY fill the shared InterpolationState, and the matching print
 * function then formats what it finds there, so a compute call must have succeeded first. The
 * print functions do not recompute anything; they only decide which limits may be shown.
 */
#include "Interpolation.h"
#include "NumberText.h"
#include <algorithm>

namespace qv {

void StartInterpolationMode(InterpolationState& s, bool yOfX) {
    const int mode = s.PageOpen() ? 2 : 1;
    // One direction gets the mode chosen by PageOpen(), the other is set to 0, so the two are not
    // active together.
    s.ModeYofX = yOfX ? mode : 0;
    s.ModeXofY = yOfX ? 0 : mode;
    s.ClearValues();
    if (!yOfX) s.K = 2;
}

QString InterpolationInstruction() {
    return QString("How to proceed:") + "\n" + "Move the mouse within the scaled range" + "\n" +
           "and keep the left button depressed" + "\n" + "or" + "\n" + "type selected value into the green field";
}

void PrintYFromXResult(Canvas& printer, const InterpolationState& s, double p) {
    const double y = s.Y;
    printer.Print("x = " + FormatSignificant(s.X, 4, 9), false);
    printer.Tab(25);
    // The figure after the plus-minus sign comes from the confidence band, while the CL(y) limits
    // below use the wider prediction band's CLY.
    printer.Print(":  Y(x) = " + FormatSignificant(y, 4, 9) + " \u00B1 " + FormatSignificant(s.CIY, 3, 8), false);
    printer.Tab(55);
    printer.Print("CL(y) = " + FormatSignificant(y - s.CLY, 4, 9) + " ... " + FormatSignificant(y + s.CLY, 4, 9) +
                      " for p = " + PlainNumberText(p),
                  true);
    printer.Print("", true);
}

void PrintXFromYResult(Canvas& printer, const InterpolationState& s, const InterpolationLine& line) {
    const double x = s.X;
    const double ci = s.CIX;
    printer.Print("y* = " + FormatSignificant(s.Y, 4, 9), false);
    printer.Tab(27);
    // A falling line skips the LOD and LOQ cases and gets its limits printed for any x.
    if (line.Slope < 0 || x >= line.Loq) {
        printer.Print(":  X(y*) = " + FormatSignificant(x, 4, 9) + " \u00B1" + FormatSignificant(ci, 3, 8), false);
        printer.Tab(60);
        // A lower limit under the LOD is not given as a number: x = 3, ci = 1.5 and LOD = 2 print
        // "< LOD" up to 4.5.
        const QString limits = line.Lod > x - ci ? "CL(X) = < LOD ... " + FormatSignificant(x + ci, 4, 9)
                                                 : "CL(X) = " + FormatSignificant(x - ci, 4, 9) + " ... " +
                                                       FormatSignificant(x + ci, 4, 9);
        printer.Print(limits + " for p = " + PlainNumberText(line.P) + ", M = " + QString::number(s.K), true);
    } else if (x < line.Lod) {
        printer.Print(":  X(y*) = <" + FormatSignificant(line.Lod, 4, 9), false);
        printer.Tab(60);
        printer.Print("no conf. limits because X < LOD", true);
    } else {
        // Reached from the LOD itself up to just below the LOQ: the value is shown, but without an
        // interval.
        printer.Print(":  X(y*) = " + FormatSignificant(x, 4, 9), false);
        printer.Tab(60);
        printer.Print("no conf. limits because LOD < X < LOQ", true);
    }
    printer.Print("", true);
}

void ComputeYFromX(InterpolationState& ip, const RegressionState& line, double x) {
    ip.X = x;
    ip.Y = YFromX(line, x);
    ip.CIY = ConfidenceBandY(line, x);
    ip.CLY = PredictionBandY(line, x);
}

bool ComputeXFromY(InterpolationState& ip, const RegressionState& line, double yStar) {
    const std::optional<double> X = XFromY(line, yStar);
    // K is raised to at least 1 for this call only; the stored K is not changed.
    const std::optional<double> ci = ConfidenceIntervalX(line, yStar, std::max(1, ip.K));
    // Both results are checked before anything is written, so a failure leaves the previous values
    // in ip whole.
    if (!X || !ci) return false;
    ip.Y = yStar;
    ip.X = *X;
    ip.CIX = *ci;
    return true;
}

} // namespace qv
