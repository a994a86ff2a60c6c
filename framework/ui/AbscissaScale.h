#pragma once
// The OK of the Define Scale dialogs that set only the abscissa (the ordinates are set by the
// program): start, end and tick interval are read and checked, and only a scale that can be
// drawn is taken, into every graph that shares the abscissa.
#include "SharedState.h"
#include <QString>
#include <span>

namespace qv {

// The dialog's three editable boxes.
struct AbscissaScaleEntry {
    QString Start;    // txtXStart
    QString End;      // txtXEnd
    QString Interval; // txtXInterval
};

struct AbscissaScaleOutcome {
    bool Accepted = false; // the dialog and the current main window go, the graph window is shown
    // On refusal the box that gets the focus; ClearField when it was empty or unreadable.
    QString FocusField;
    bool ClearField = false;
};

// Reads txtXStart, txtXEnd and txtXInterval in this order through the number parser (an empty or
// unreadable box: its status cleared, the box to be emptied, no further message). An end not
// above the start and a tick interval outside a twentieth of the range .. the range are warned
// (title "Define Scale"). Only when all pass are XStart, XEnd, XRange and XTick written into every
// scale given; a refusal leaves them all as they were.
AbscissaScaleOutcome TakeAbscissaScale(SharedState& state, const AbscissaScaleEntry& entry,
                                       std::span<GraphScale* const> scales);

} // namespace qv
