#pragma once
// "Display Table of Reze File": the current main window gives way to the data window, which
// is built anew from the table.
#include <QString>

namespace qv {

class Program;

void DisplayDataTableCommand(Program& program, const QString& dataWindow = "frmData");

} // namespace qv
