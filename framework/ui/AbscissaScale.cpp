/*
 * Turns three text entries into one abscissa scale and stops at the first that fails. Each step
 * either names in the outcome the field to return to or passes its number on. The shared graph
 * scales are written after the last check, so a refusal cannot leave some graphs changed and
 * others not.
 */
#include "AbscissaScale.h"
#include "NumberText.h"
#include "frmDefScale.h"

namespace qv {

AbscissaScaleOutcome TakeAbscissaScale(SharedState& state, const AbscissaScaleEntry& entry,
                                       std::span<GraphScale* const> scales) {
    AbscissaScaleOutcome out;
    const auto read = [&](const QString& text, const char* field, double& value) {
        const ParseResult r = ParseNumber(text, state);
        if (state.InputStatus == "InputError" || !r || r->isEmpty()) {
            // Cleared so that the failed entry leaves no error status behind in the shared state.
            state.InputStatus.clear();
            out.FocusField = QString::fromLatin1(field);
            out.ClearField = true;
            return false;
        }
        value = LeadingNumberValue(*r);
        return true;
    };
    const auto warn = [&](const char* field, const QString& text) {
        state.MsgBox(text, Exclamation, "Define Scale");
        out.FocusField = QString::fromLatin1(field);
    };

    double start = 0, end = 0, tick = 0;
    if (!read(entry.Start, "txtXStart", start) || !read(entry.End, "txtXEnd", end)) return out;
    // The negated comparison refuses equal ends and also a NaN on either side.
    if (!(end > start)) {
        warn("txtXEnd", "Entry for ABSCISSA TO is to small. Try again");
        return out;
    }
    const double range = end - start;
    if (!read(entry.Interval, "txtXInterval", tick)) return out;
    if (!TickIntervalFits(tick, range)) {
        warn("txtXInterval", "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again");
        return out;
    }
    for (GraphScale* g : scales) {
        if (!g) continue;
        g->XStart = start;
        g->XEnd = end;
        g->XRange = range;
        g->XTick = tick;
    }
    out.Accepted = true;
    return out;
}

} // namespace qv
