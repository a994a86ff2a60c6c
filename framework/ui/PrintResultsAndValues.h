#pragma once
// "Print Values" of the programs on the computed-column shell: the values window's table of
// values on as many pages as it needs, its results grid whole at the head of every page.
#include <QString>

namespace qv {

class Program;

// Sets the printer to twips in the print colour, shows the window and prints its grdValues under
// its grdResults, both as the window describes them, with the data table's thin rules when asked.
// false when they are not there.
bool PrintResultsAndValues(Program& program, const QString& windowName = "frmValues", bool thinRules = false);

} // namespace qv
