#pragma once
// The equation sheet of the models, one drawing for the equations window and its printed page.
#include "Canvas.h"

namespace qv::noisemaker {

// From the target's current position: the general symbols in Arial, then each model's equation
// in the text font at fixed character columns, fractions and brackets built from lines above
// and below. onPrinter takes the vertical steps tuned for paper. Returns the right end of the
// widest text drawn, in the target's units.
double DrawModelEquations(Canvas& target, bool onPrinter, const FontSpec& textFont);

} // namespace qv::noisemaker
