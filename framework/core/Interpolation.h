#pragma once
// What the interpolation window needs besides its controls: the switch between its two modes,
// the instruction it shows, and the result lines it sends to the printed page.
#include "Canvas.h"
#include "SharedState.h"
#include "Statistics.h"
#include <QString>

namespace qv {

// What the printed X(y*) line reads off the program's line.
struct InterpolationLine {
    double Slope = 0;
    double Lod = LimitNotCalculated;
    double Loq = LimitNotCalculated;
    double P = 0.05; // the error probability of the fit
};

// Switches one mode on and the other off, with no value interpolated yet (and k = 2 for X from
// y*). While a printed page with results is open the new mode goes on printing on it (mode 2):
// the results already sent stay under the one header, and the form feed stays at hand.
void StartInterpolationMode(InterpolationState& s, bool yOfX);

// The interpolation's values read off the line: Y, CI(Y) and CL(y) at x; X and CI(X) for y*
// with the stored k (false, nothing changed, for a slope of 0).
void ComputeYFromX(InterpolationState& ip, const RegressionState& line, double x);
bool ComputeXFromY(InterpolationState& ip, const RegressionState& line, double yStar);

// "How to proceed: ..." of the window.
QString InterpolationInstruction();

// One result line and an empty line at the printer's position (its font already set). p and k
// are written as their shortest texts.
void PrintYFromXResult(Canvas& printer, const InterpolationState& s, double p);
void PrintXFromYResult(Canvas& printer, const InterpolationState& s, const InterpolationLine& line);

} // namespace qv
