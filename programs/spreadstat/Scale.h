#pragma once
// Spreadstat's own Define Scale: the abscissa of the shown graph only (the ordinate of both
// graphs is fixed). The dialog shows ScaleEntryTextsFor and hands its OK to ApplyScaleEntries.
#include "SharedState.h"
#include "spreadstat/Statistics.h"
#include <QString>

namespace qv::spreadstat {

struct ScaleEntryTexts {
    QString XMin, XMax; // the extreme values: the outermost limits at p = 0.002 of the graph
    QString XStart, XEnd, XInterval;
    bool operator==(const ScaleEntryTexts&) const = default;
};

// The dialog's fields for the graph of viewMode ("Mean", else the standard deviation), each by
// FormatSignificant with 4 digits in 9 places; the extreme values and the scale's start and end
// with more where four would not tell them apart or would cut the scale (FormatRangeEnds), so
// that OK takes the scale as shown.
ScaleEntryTexts ScaleEntryTextsFor(const SpreadstatState& st, const QString& viewMode);

enum class ScaleField { None, XStart, XEnd, XInterval };
struct ScaleEntryOutcome {
    bool Success = false; // unload the dialog and the main window, show the graph window anew
    QString Message;      // a warning with the title "Define Scale"; empty when there is none
    ScaleField Focus = ScaleField::None;
    bool ClearField = false; // empty the focused field first
};

// The OK: start, end and tick of the shown graph read into temporaries (an empty or unreadable
// entry, already warned by the number parser, clears the status and is emptied and focused);
// then the end must lie above the start and the tick within [range/20, range] for the mean graph
// and [range/50, range] for the graph of the standard deviation, for both graphs. Only when all
// pass is the scale stored, with its range; a refusal, and so an Exit after it, leaves both
// scales as they were, so that no value that cannot be drawn comes into force.
ScaleEntryOutcome ApplyScaleEntries(SharedState& state, SpreadstatState& st, const QString& viewMode,
                                    const ScaleEntryTexts& texts);

} // namespace qv::spreadstat
