/*
 * Validates the scale dialog's six entries and, once they pass, redraws the graph window with
 * them. SixValueScaleParams packs the check into the dialog's OkHandler; SixValueScaleOk reads the
 * boxes in a fixed order and stops at the first refusal, returning false with the dialog still
 * open.
 */
#include "SixValueScaleOk.h"
#include "NumberText.h"
#include "Program.h"
#include <QLineEdit>

namespace qv {

QString OrdinateToSmallMessage() { return "Entry for ORDINATE TO is to small. Try again"; }

bool SixValueScaleOk(frmDefScale& dialog, GraphScale& scale, const QString& graphWindow,
                     const QString& ordinateMessage) {
    Program& p = dialog.program();
    SharedState& s = p.state();
    const auto read = [&](const char* name, double& value) {
        QLineEdit* box = dialog.Box(name);
        if (!box) return false;
        ParseResult r = ParseNumber(box->text(), s);
        // InputStatus is shared state, so it is cleared here; left set, it could make the next
        // read fail on a good entry.
        if (s.InputStatus == "InputError" || !r || r->isEmpty()) {
            s.InputStatus.clear();
            box->clear();
            box->setFocus();
            return false;
        }
        value = LeadingNumberValue(*r);
        return true;
    };
    const auto refuse = [&](const char* name, const QString& text) {
        s.MsgBox(text, Exclamation, "Define Scale");
        if (QLineEdit* box = dialog.Box(name)) box->setFocus();
        return false;
    };

    // The work goes into a copy: an early return leaves scale with its old values, even after
    // several boxes were read.
    GraphScale g = scale;
    if (!read("txtXStart", g.XStart) || !read("txtXEnd", g.XEnd)) return false;
    // Equal ends are refused as well: 5 to 5 would give a range of 0 for the tick test below.
    if (!(g.XEnd > g.XStart)) return refuse("txtXEnd", "Entry for ABSCISSA TO is to small. Try again");
    g.XRange = g.XEnd - g.XStart;
    if (!read("txtYStart", g.YStart) || !read("txtYEnd", g.YEnd)) return false;
    if (!(g.YEnd > g.YStart)) return refuse("txtYEnd", ordinateMessage);
    g.YRange = g.YEnd - g.YStart;
    if (!read("txtXInterval", g.XTick)) return false;
    if (!TickIntervalFits(g.XTick, g.XRange))
        return refuse("txtXInterval",
                      "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again");
    if (!read("txtYInterval", g.YTick)) return false;
    if (!TickIntervalFits(g.YTick, g.YRange))
        return refuse("txtYInterval",
                      "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again");

    scale = g;
    // The dialog and the handler holding these texts go with the unload.
    const QString window = graphWindow;
    p.Unload(&dialog);
    p.SwitchMainWindow(window);
    return true;
}

DefScaleParams SixValueScaleParams(const QString& graphWindow, const QString& ordinateMessage) {
    DefScaleParams params;
    params.GraphWindow = graphWindow;
    params.CheckGraphLoad = false;
    // Captured by value: the handler runs after this call, when the strings behind the reference
    // parameters may be gone.
    params.OkHandler = [graphWindow, ordinateMessage](frmDefScale& dialog, GraphScale& scale) {
        return SixValueScaleOk(dialog, scale, graphWindow, ordinateMessage);
    };
    return params;
}

} // namespace qv
