#include "noisemaker/Noisemaker.h"
#include "Tables.h"
#include "noisemaker/frmSetFunction.h"
#include <QAction>
#include <QMenu>

namespace {

using namespace qv;
using namespace qv::suite;

// An opened file gets new columns: its rows set the number of simulated points.
const bool registered = Register([] {
    ProgramDriver d;
    d.name = "noisemaker";
    d.params = noisemaker::NoisemakerParams;
    d.module = MakeModule<noisemaker::NoisemakerProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    // The data window refuses fewer than 10 rows.
    d.minimumRows = 10;
    // No column is chosen: the cases make the file's own columns degenerate.
    d.dataColumns = {1, 2};
    d.inputs = {{" N = ", "2"}, {"Define Percentage of Noise", "5"}};
    // A sine wave of two periods with 5 % noise, simulated over the file's rows.
    d.afterChoice = [](ProgramFixture& fx) {
        Program& p = *fx.program;
        // The walk opens the file with the framework's reader; the program's own Open also sizes
        // the simulation to the file's rows: the file is opened again through its menu.
        p.CloseFileCommand();
        if (!TriggerIfOn(p, "mnuOpenItem") || !TriggerIfOn(p, "mnuNewFunctionItem")) return;
        auto* chooser = p.Get<noisemaker::frmSetFunction>("frmSetFunction");
        if (!chooser) return;
        chooser->SelectOption(1);
        chooser->Ok();
        ProgramFixture::ProcessEvents();
    };
    d.views = {"mnuDispGraphItem", "mnuDispDataItem", "mnuDispCommentItem"};
    return d;
}());

} // namespace
