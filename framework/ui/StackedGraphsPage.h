#pragma once
// The printed page of a window with two graphs one above the other: the title block, the upper
// graph at the printed graph lengths, the lower one below it at the same lengths, then the rows
// of the results grid as "name : value" lines below (portrait) or beside (landscape) the graphs.
#include "Canvas.h"
#include "SharedState.h"
#include <functional>

class QWidget;

namespace qv {

class FlexGrid;
class Program;

struct StackedGraph {
    GraphScale* Scale = nullptr;
    std::function<void(Canvas& printer)> Draw; // in the graph's user units
};

// One page; false when nothing was printed (a graph whose printer scale cannot be made drops the
// page). The printer is in twips with the print colour already.
bool PrintStackedGraphsPage(Program& program, const QWidget& window, const FlexGrid& grid, const StackedGraph& upper,
                            const StackedGraph& lower);

} // namespace qv
