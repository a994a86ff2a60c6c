#pragma once
// The clipboard OK of the programs whose dialog offers "graph" and "table of values".
#include <QString>

namespace qv {

class Program;
class frmClipboard;

// Option 1 the graph window's picture, option 2 the values window's table. No option: the
// message, and nothing is left in error for the next load.
void CopyGraphOrValuesToClipboard(Program& program, frmClipboard& dialog);
// Registers frmClipboard with the graph and the table option (its caption) and this OK.
void RegisterGraphOrValuesClipboard(Program& program, const QString& tableOption = "table of values");

} // namespace qv
