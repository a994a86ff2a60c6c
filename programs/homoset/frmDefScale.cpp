/*
 * Supplies the ordinate's scale dialog: NewDefScale fills the parameters of a general axis dialog
 * with callbacks, and ApplyOrdinateEntries checks the three entries for it. The entries are parsed
 * in order and the first failure ends the check, naming the field to return to. The shared scale
 * is written only after the last check.
 */
#include "homoset/frmDefScale.h"
#include "NumberText.h"
#include "Program.h"
#include "homoset/Homoset.h"
#include <optional>

namespace qv::homoset {

namespace {

QString FS4(double v) { return FormatSignificant(v, 4, 9); }

std::optional<double> Read(SharedState& state, const QString& text) {
    const ParseResult r = ParseNumber(text, state);
    // A parse error, no result and an empty text all count as no entry; the status is cleared so
    // that it does not fail the next read.
    if (state.InputStatus == "InputError" || !r || r->isEmpty()) {
        state.InputStatus.clear();
        return std::nullopt;
    }
    return LeadingNumberValue(*r);
}

} // namespace

OrdinateEntryOutcome ApplyOrdinateEntries(SharedState& state, GraphScale& scale, const QString& from, const QString& to,
                                          const QString& interval) {
    const std::optional<double> start = Read(state, from);
    if (!start) return {false, QString(), OrdinateField::From, true};
    const std::optional<double> end = Read(state, to);
    if (!end) return {false, QString(), OrdinateField::To, true};
    const std::optional<double> tick = Read(state, interval);
    if (!tick) return {false, QString(), OrdinateField::Interval, true};
    if (*end <= *start) return {false, "Entry for ORDINATE TO is to small. Try again", OrdinateField::To, false};
    const double range = *end - *start;
    // The range must hold 1 to 20 intervals: from 2 to 12 the range is 10, so 0.5 and 10 pass
    // while 0.4 and 11 are refused.
    if (*tick < range / 20 || *tick > range)
        return {false, "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again", OrdinateField::Interval,
                false};
    scale.YStart = *start;
    scale.YEnd = *end;
    scale.YRange = range;
    scale.YTick = *tick;
    return {true, QString(), OrdinateField::None, false};
}

frmDefAxisScale* NewDefScale(HomosetProgram& module) {
    AxisScaleParams p;
    p.Axis = "Y";
    p.AxisCaption = "Ordinate";
    p.Extremes = {{"Ymin:", "txtYmin"}, {"Ymax:", "txtYmax"}};
    // The callbacks keep this pointer, so the module must outlive the dialog.
    HomosetProgram* m = &module;
    p.Texts = [m] {
        // Read when the callback runs, so the texts follow the current scale.
        const GraphScale& g = m->program().state().Scale;
        return AxisScaleTexts{{FS4(g.YMin), FS4(g.YMax)}, FS4(g.YStart), FS4(g.YEnd), FS4(g.YTick)};
    };
    p.Take = [](SharedState& s, const AxisScaleTexts& texts) {
        const OrdinateEntryOutcome out = ApplyOrdinateEntries(s, s.Scale, texts.Start, texts.End, texts.Interval);
        const QString box = out.Focus == OrdinateField::From ? "txtYStart"
                            : out.Focus == OrdinateField::To ? "txtYEnd"
                                                             : "txtYInterval";
        return AxisScaleTaken{out.Success, box, out.ClearField, out.Message};
    };
    p.GraphWindow = [m] { return m->GraphWindow(); };
    return new frmDefAxisScale(module.program(), std::move(p));
}

} // namespace qv::homoset
