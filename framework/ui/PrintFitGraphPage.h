#pragma once
// "Print Graph" of the programs on the computed-column shell: the graph window in front, its
// title block, the graph at the printed graph lengths and the results grid's rows as
// "name : value" lines under it, on one page.
#include "Canvas.h"
#include <QString>
#include <functional>

namespace qv {

class Program;

// Sets the printer to twips in the print colour, shows the window (the current main window
// unloaded) and prints the page; draw paints the graph in the state's scale on the printer.
// false when the window or its grdResults is not there or the page could not be made.
bool PrintFitGraphPage(Program& program, const QString& windowName, const std::function<void(Canvas&)>& draw);

} // namespace qv
