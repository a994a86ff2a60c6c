#pragma once
// "Print Table of Raw Reze" of the programs on the computed-column shell: the data window's grid
// page by page, with the width question these programs ask.
#include <QString>

namespace qv {

class Program;

// Sets the printer to twips in the print colour, shows the window and prints its grid. false
// when the window or the grid is not there.
bool PrintRawDataPages(Program& program, const QString& windowName = "frmData", const QString& gridName = "grdData");

} // namespace qv
