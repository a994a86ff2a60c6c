#pragma once
// Zodez's two graphs and the validation legend, each one routine for the window's picture, the
// printed page and the clipboard picture; and the printed page of the graph window.
#include "Canvas.h"
#include "FittedLine.h"
#include "LineGraphDrawing.h"
#include "SharedState.h"
#include "zodez/Searches.h"
#include "zodez/Validation.h"
#include <optional>

namespace qv {
class Form;
class FlexGrid;
class LineGraphWindow;
class Program;
} // namespace qv

namespace qv::zodez {

// The calibration graph: the regression family's graph of the validation's line and pairs.
void DrawCalibrationGraph(Canvas& target, GraphTarget kind, SharedState& state, const FittedLine& line,
                          const ValidationState& v, const QString& xTitle, const QString& yTitle,
                          const LineGraphParts& parts = {});

// What the validation graph and its legend show: Logcheck's line on logarithms has no 15 %
// search and no detection limits, and draws its specification limits dotted.
struct ValidationGraphParts {
    bool PrecisionSearch = true;
    bool DetectionLimits = true;
    DrawStyle SpecificationLimits = DrawStyle::Dash;
};

// The validation graph on ValidationScale(state.Scale): relative residuals, the dashed t·COV
// and dotted COV chains of the groups, the relative standard deviation of the line up to its
// 15 % point, the specification limits and the LOD/LOQ marks. Returns the 15 % search.
PrecisionSearchOutcome DrawValidationGraph(Canvas& target, GraphTarget kind, SharedState& state,
                                           const ValidationState& v, const QString& xTitle,
                                           const ValidationGraphParts& parts = {});

// The legend, one line after the other from the target's CurrentY (twips, left at 0): headings
// in headingFont, the rest in the state's MainFont, sample lines at 3500 .. 4000 twips.
// Without the precision search its lines say that it is not calculated.
void DrawValidationLegend(Canvas& target, const FontSpec& headingFont, const SharedState& state,
                          const ValidationState& v, const std::optional<double>& precisionLimit,
                          const ValidationGraphParts& parts = {});

// One printed page of the graph window in the current view: title block, graph, and below or
// beside it the legend ("Validation") or the results and interpolation rows ("Graph"). false
// when nothing was printed.
bool PrintGraphWindowPage(Program& program, FittedLine& line, const ValidationState& v, LineGraphWindow& window,
                          const QString& xTitle, const ValidationGraphParts& parts = {});

} // namespace qv::zodez
