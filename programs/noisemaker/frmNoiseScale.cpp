/*
 * Lets the base dialog fill its boxes, then writes the five abscissa boxes again from the same
 * GraphScale as plain number text. The ordinate boxes keep what the base class put there.
 */
#include "noisemaker/frmNoiseScale.h"
#include "Program.h"
#include "noisemaker/Noisemaker.h"
#include <QLineEdit>

namespace qv::noisemaker {

namespace {
DefScaleParams NoiseScaleParams() {
    DefScaleParams params;
    params.CommitTogether = true;
    return params;
}
} // namespace

frmNoiseScale::frmNoiseScale(NoisemakerProgram& nm)
    : frmDefScale(nm.program(), nm.program().state().Scale, NoiseScaleParams()) {}

void frmNoiseScale::Load() {
    // Has to come first: run after the loop, it could put its own number format back into the
    // abscissa boxes.
    frmDefScale::Load();
    const GraphScale& g = program().state().Scale;
    const std::pair<const char*, double> plain[] = {{"txtXmin", g.XMin},
                                                    {"txtXmax", g.XMax},
                                                    {"txtXStart", g.XStart},
                                                    {"txtXEnd", g.XEnd},
                                                    {"txtXInterval", g.XTick}};
    // A name for which Box finds nothing is skipped.
    for (auto [name, value] : plain)
        if (QLineEdit* box = Box(name)) box->setText(PlainNumberText(value));
}

} // namespace qv::noisemaker
