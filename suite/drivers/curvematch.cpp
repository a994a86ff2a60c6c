/*
 * Registers the curvematch driver, which clicks nothing in Choose and does its column choice and
 * formula entry in afterChoice instead.
 */
#include "OwnOpen.h"
#include "Tables.h"
#include "curvematch/Curvematch.h"
#include "frmDefFunction.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "curvematch";
    d.params = curvematch::CurvematchParams;
    d.module = MakeModule<curvematch::CurvematchProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 3;
    // Named here because clicks is empty; without them the degenerate cases would find no columns
    // to change.
    d.dataColumns = {1, 2};
    d.inputs = {{"Input standard deviation of method", "0.5"}};
    // The formula typed into the editor, tested at x = 2 by OK, then Continue.
    d.afterChoice = [](ProgramFixture& fx) {
        if (!OpenWithOwnCommandAndChoose(fx, {1, 2})) return;
        auto* editor = fx.program->Get<frmDefFunction>("frmDefFunction");
        if (!editor) return; // refused before the editor
        int cell = 1;
        // One token goes into each cell from 1 to 5, giving 20 + 0.5 * x, which is 21 at x = 2.
        for (const char* token : {"20", "+", "0.5", "*", "x"}) editor->TypeIntoCell(cell++, token);
        editor->Ok();
        if (editor->ContinueShown()) editor->Continue();
        ProgramFixture::ProcessEvents();
    };
    return d;
}());

} // namespace
