#pragma once
// Spreadstat's printouts: the graph page of a view, and the tables of a view on as many pages as
// they need. The caller has set ViewMode.
namespace qv::spreadstat {

class SpreadstatProgram;

// The graph window shown anew for the view; the title and file labels, the graph at the printed
// graph lengths (lines 5 w - 3 wide), the legend and the main results as "label : value" lines;
// one page. false when nothing was printed.
bool PrintMeanSdGraphPage(SpreadstatProgram& module);
// The table window shown anew for the view; on every page its title and file labels, the main
// results whole and the table of values below them, by column blocks and row pages. A Yes to the
// margin question ends the printout.
void PrintMeanSdValuesPages(SpreadstatProgram& module);

} // namespace qv::spreadstat
