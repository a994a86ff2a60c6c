#pragma once
#include "Program.h"

namespace qv {

ProgramParams StraightfitParams();
std::vector<MenuSpec> StraightfitMenus(Program& program);
// Hooks and forms of the regression program.
void SetupStraightfit(Program& program);

} // namespace qv
