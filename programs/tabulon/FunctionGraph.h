#pragma once
// The graph of the selected function, one routine for the graph window's picture and the
// printed page: frame, ticks, axis titles, the curve or family of curves and the dashed marker
// at the individual value. Chi, F, T and P are drawn over lg f; their families are built step by
// step over fixed abscissas, each step joining every curve's previous point to its new one.
#include "Canvas.h"
#include "SharedState.h"
#include "tabulon/Functions.h"
#include <vector>

namespace qv::tabulon {

// The target already has the graph's user scale (st.Scale). drawWidth is the width of the frame
// and curves (1 on screen, PrintedLineWidth on paper), thickWidth that of the p = 0.05 curves of
// Chi and T (2 on screen, PrintedThickLineWidth on paper); the marker is always 1 wide. Sets
// the tick lengths of st.Scale and the curve memory.
void DrawFunctionGraph(Canvas& target, SharedState& state, TabulonState& st, int drawWidth, int thickWidth);

// The family steps, each with the family's next abscissa f.
void DrawChiCurvesStep(Canvas& target, TabulonState& st, double f);
void DrawChi05CurvesStep(Canvas& target, TabulonState& st, double f);
void DrawTCurvesStep(Canvas& target, TabulonState& st, double f);
void DrawT05CurveStep(Canvas& target, TabulonState& st, double f);
void DrawPCurvesStep(Canvas& target, TabulonState& st, double f);
// One whole F curve with the other degrees of freedom fixed at v.
void DrawFCurve(Canvas& target, SharedState& state, const TabulonState& st, double v);

// The fixed abscissas of the families.
std::vector<double> ChiAbscissas();
std::vector<double> TAbscissas();
std::vector<double> PAbscissas();
std::vector<double> FAbscissas();

} // namespace qv::tabulon
