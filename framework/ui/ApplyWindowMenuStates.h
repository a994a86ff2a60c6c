#pragma once
// The menu states of a window that is not a main window (an entry window in front of the
// program's windows): the program's row for it applied as it loads, since the rows are applied
// by themselves only when a main window comes to the front.
#include <QString>

namespace qv {

class Program;

void ApplyWindowMenuStates(Program& program, const QString& window);

} // namespace qv
