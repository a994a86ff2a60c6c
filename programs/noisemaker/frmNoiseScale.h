#pragma once
// "Define Scale" of the simulation's graph: the framework's dialog and OK, with the abscissa's
// whole point numbers shown as plain numbers.
#include "frmDefScale.h"

namespace qv::noisemaker {

class NoisemakerProgram;

class frmNoiseScale : public frmDefScale {
    Q_OBJECT
public:
    explicit frmNoiseScale(NoisemakerProgram& nm);
    void Load() override;
};

} // namespace qv::noisemaker
