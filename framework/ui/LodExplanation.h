#pragma once
// The explanation of the detection and quantitation limits (LOD, LOQ) of a calibration line, as
// the regression-based programs draw it in their explanation window and on paper: text at print
// columns in TextFont, the formulas set on three lines with pieces of large brackets from the
// Symbol font.
#include "Canvas.h"
#include <QString>

namespace qv {

// The second line of the text; Mockline's reads "logarithmitic".
QString LodTransformWarning();
QString MocklineLodTransformWarning();
// The assumption line, with its sources; it sets the window's width.
QString LodAssumptionLine();
// The window's title in Straightfit.
QString LodExplanationTitle();

// Draws from the target's current position. p is the error probability as plain text ("0.05").
// On the printer the formulas' numerator and denominator lines are placed with the steps tuned
// for paper.
void DrawLodExplanation(Canvas& target, bool onPrinter, const QString& p, const FontSpec& textFont,
                        const QString& transformWarning = LodTransformWarning());

} // namespace qv
