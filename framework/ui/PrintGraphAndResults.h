#pragma once
// One printed page of a graph window: the page head, the graph at the printed graph lengths and
// under it the results grid's rows as "name : value" lines; one print job.
#include "Canvas.h"
#include "SharedState.h"
#include <functional>

namespace qv {

class FlexGrid;
class Program;

struct GraphAndResultsPage {
    std::function<void(Canvas& printer)> Head; // from the top offset down (the title block)
    const GraphScale* Scale = nullptr;
    std::function<void(Canvas& printer)> Draw; // in the graph's scale on the printer
};

// false (the job killed) when the graph's scale cannot be made.
bool PrintGraphAndResults(Program& program, const FlexGrid& grid, const GraphAndResultsPage& page);

} // namespace qv
