/*
 * Finds the program's menu row for the window's view and applies it, On before Off, so an item in
 * both ends disabled; without a row nothing changes.
 */
#include "ApplyWindowMenuStates.h"
#include "Program.h"

namespace qv {

void ApplyWindowMenuStates(Program& program, const QString& window) {
    const ProgramModule& module = program.Module();
    const MenuStateTable states = module.MenuStates(); // the row found points into it
    if (const MenuStateRow* row = FindMenuStates(states, module.MenuView(window))) {
        for (const QString& item : row->On) program.Enable(item, true);
        for (const QString& item : row->Off) program.Enable(item, false);
    }
}

} // namespace qv
