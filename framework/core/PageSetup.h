#pragma once
// Page arithmetic of the print-job setup: the units, the margins and the printable area, the
// margins turned with the paper, the printed graph lengths and their limits.
#include "SharedState.h"
#include <array>
#include <optional>

namespace qv {

// One page unit of the set-up dialog and the option button that selects it.
struct PrintUnitEntry {
    const char* UnitName;
    double TwipsPerUnit;
    const char* Option;
};

// "Inch" 1440, "cm" 567, "mm" 56.7 twips per unit, in the order the dialog lists its options.
const std::array<PrintUnitEntry, 3>& PrintUnits();
// nullptr for a name that is no unit.
const PrintUnitEntry* PrintUnit(const QString& unitName);
// UnitName and TwipsPerUnit from the unit table; false (nothing changed) for an unknown name.
bool SelectPrintUnit(PageSetup& page, const QString& unitName);

// The title page's print defaults: 20 mm margins, graph lengths, offsets from the printer's
// printable origin, printable area, the margins' orientation.
void SetPageDefaults(PageSetup& page, const PaperInfo& paper, bool setsGraphLengths, double graphLengthY);
// Printable width and height from the paper and the margins.
void ComputePrintableArea(PageSetup& page, const PaperInfo& paper);

// Half the unprintable border across and down, to the nearest whole twip.
int HalfBorderX(const PaperInfo& paper);
int HalfBorderY(const PaperInfo& paper);
// The margins measured from the printer's printable origin: margin - half the border.
void ComputePageOffsets(PageSetup& page, const PaperInfo& paper);

// Turns the margins a quarter when the printer's orientation is no longer the one they were
// set for, then recomputes the printable area.
void ApplyPrinterOrientation(PageSetup& page, const PaperInfo& paper);

// A margin typed in the page unit as whole twips (nearest, halves to even), kept within the
// 16-bit range the page setup holds.
int MarginTwips(double value, double twipsPerUnit);

// The largest printed graph lengths: the printable size / 1.3. A page that stacks several
// graphs of length Y one above the other (stackedGraphs) shares the height among them.
double GraphLengthLimitX(const PageSetup& page);
double GraphLengthLimitY(const PageSetup& page, int stackedGraphs = 1);
// Cuts both graph lengths to their limits.
void ClipGraphLengths(PageSetup& page, int stackedGraphs = 1);

// The copies the set-up dialog takes when it opens, and their return by Exit.
void SavePageSetup(PageSetup& page);
void RestorePageSetup(PageSetup& page, const PaperInfo& paper);

// The set-up dialog's OK: offsets from the printer's printable origin, the printable area cut to
// the printer's, and the line width (nullopt or a width below 1 keeps the old one).
void AcceptPageSetup(PageSetup& page, const PaperInfo& paper, std::optional<double> lineWidth);

} // namespace qv
