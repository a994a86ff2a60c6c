#pragma once
// Duomean's printouts: the results on one page (data sets, F-test, variants), and the current scan.
#include "TablePrinting.h"

namespace qv::duomean {

class DuomeanProgram;

// The width question of the results' tables.
QString ResultsWidthQuestion();
QString ResultsTooWideMessage();

// The results window shown anew; on one page its title, the data-set table, the F-test lines and
// the variant table, centred on the paper, and the interpretation. A page narrower than the
// frames is refused with a message; a Yes to the width question ends the printout. false when
// nothing was printed.
bool PrintResultsCommand(DuomeanProgram& module);
// The scan window (shown anew unless it is in front): its title, the current scan's graph (none
// before a scan is chosen) and the comment; one page.
bool PrintCurrentScan(DuomeanProgram& module);

} // namespace qv::duomean
