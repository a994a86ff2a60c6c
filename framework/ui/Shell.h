#pragma once
// Puts a program together: the shell's forms, the main window, the start-up.
#include "Program.h"
#include <functional>

namespace qv {

// Registers the background, title page, data window and print-job setup.
void RegisterShellForms(Program& program);
// Shows the main window maximised and starts with the background window.
void StartShell(Program& program);
// The whole life of a program process.
int RunProgram(int argc, char** argv, const ProgramParams& params, const ModuleFactory& module);

} // namespace qv
