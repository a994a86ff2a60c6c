#pragma once
// Page arithmetic of the print-job setup.
#include "SharedState.h"

namespace qv {

// The title page's print defaults: 20 mm margins, graph lengths, offsets from the printer's
// printable origin, printable area, the margins' orientation.
void SetPageDefaults(PageSetup& page, const PaperInfo& paper, bool setsGraphLengths, double graphLengthY);
// Printable width and height from the paper and the margins.
void ComputePrintableArea(PageSetup& page, const PaperInfo& paper);

} // namespace qv
