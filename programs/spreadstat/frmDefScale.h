#pragma once
// Spreadstat's "Define Scale": the abscissa of the shown graph only (the ordinate of both graphs
// is fixed). OK takes the entries only when both graphs can be drawn with them and shows the
// graph window again.
#include "frmDefAxisScale.h"

namespace qv::spreadstat {

class SpreadstatProgram;

frmDefAxisScale* NewDefScale(SpreadstatProgram& module);

} // namespace qv::spreadstat
