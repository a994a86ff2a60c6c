/*
 * Registers the zudero driver during static initialisation. It sets no clicks: the step after the
 * choice opens the file and chooses columns 1 and 2 itself, and smoothing follows only if that
 * succeeds.
 */
#include "OwnOpen.h"
#include "Tables.h"
#include "frmSelect.h"
#include "zudero/Zudero.h"

namespace {

using namespace qv;
using namespace qv::suite;

// Savitzky-Golay of 5 points, cubic: the filter dialog, the width question, the order dialog.
void SmoothWithGolay(ProgramFixture& fx) {
    if (!TriggerIfOn(fx, "mnuFilterItem")) return; // refused before the graph
    // Both dialogs go by the same form name, so the form is fetched afresh on each pass: option 4
    // in the first, option 2 in the second.
    for (int option : {4, 2}) {
        auto* select = fx.program->Get<frmSelect>("frmSelect");
        if (!select) return;
        select->SelectOption(option);
        select->Ok();
        ProgramFixture::ProcessEvents();
    }
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "zudero";
    d.params = zudero::ZuderoParams;
    d.module = MakeModule<zudero::ZuderoProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 5;
    d.dataColumns = {1, 2};
    d.inputs = {{"Input Savitzki-Golay filter width", "5"}};
    d.afterChoice = [](ProgramFixture& fx) {
        if (OpenWithOwnCommandAndChoose(fx, {1, 2})) SmoothWithGolay(fx);
    };
    return d;
}());

} // namespace
