#pragma once
// Puts a program together: the shell's forms, the main window, the start-up.
#include "Program.h"
#include <functional>

namespace qv {

// Registers the background, title page, data window and print-job setup.
void RegisterShellForms(Program& program);
// Puts the program together (see AssembleProgram) with its main window shown maximised before
// the menus are built, then starts with the background window; nothing is painted before the
// menus are in place.
void StartProgram(Program& program, const ModuleFactory& module);
// The whole life of a program process.
int RunProgram(int argc, char** argv, const ProgramParams& params, const ModuleFactory& module);

} // namespace qv
