/*
 * Sets up the scale dialog for the abscissa of whichever graph the current view shows. The texts
 * come from the module's state through ScaleEntryTextsFor, and OK sends the entries to
 * ApplyScaleEntries, whose outcome is turned into the name of the box to return to.
 */
#include "spreadstat/frmDefScale.h"
#include "Program.h"
#include "spreadstat/Scale.h"
#include "spreadstat/Spreadstat.h"

namespace qv::spreadstat {

frmDefAxisScale* NewDefScale(SpreadstatProgram& module) {
    AxisScaleParams p;
    p.Axis = "X";
    p.AxisCaption = "Abscissa";
    p.Extremes = {{"Xmin:", "txtXmin"}, {"Xmax:", "txtXmax"}};
    // The callbacks run after this function has returned, so the module must outlive the dialog.
    SpreadstatProgram* m = &module;
    p.Texts = [m] {
        const ScaleEntryTexts t = ScaleEntryTextsFor(m->st, m->program().state().ViewMode);
        return AxisScaleTexts{{t.XMin, t.XMax}, t.XStart, t.XEnd, t.XInterval};
    };
    p.Take = [m](SharedState& s, const AxisScaleTexts& texts) {
        const ScaleEntryOutcome out = ApplyScaleEntries(
            s, m->st, s.ViewMode, {texts.Extremes.at(0), texts.Extremes.at(1), texts.Start, texts.End, texts.Interval});
        // Each Focus other than XStart and XEnd ends at the interval's box, so a name is also
        // given on success.
        const QString box = out.Focus == ScaleField::XStart ? "txtXStart"
                            : out.Focus == ScaleField::XEnd ? "txtXEnd"
                                                            : "txtXInterval";
        return AxisScaleTaken{out.Success, box, out.ClearField, out.Message};
    };
    p.GraphWindow = [m] { return m->GraphWindow(); };
    return new frmDefAxisScale(module.program(), std::move(p));
}

} // namespace qv::spreadstat
