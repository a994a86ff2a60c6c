/*
 * Unloads the data window before showing it, so that Show has to build it afresh.
 */
#include "DisplayDataTableCommand.h"
#include "Program.h"

namespace qv {

void DisplayDataTableCommand(Program& program, const QString& dataWindow) {
    program.Unload(program.CurrentMainWindow());
    program.Unload(dataWindow);
    program.Show(dataWindow);
}

} // namespace qv
