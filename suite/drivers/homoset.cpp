#include "Program.h"
#include "Tables.h"
#include "homoset/Homoset.h"
#include "homoset/frmTests.h"
#include <QAction>

namespace {

using namespace qv;
using namespace qv::suite;

// A command of the menu as the user reaches it: only while it is on.
bool Run(ProgramFixture& fx, const char* item) {
    QAction* a = fx.program->Item(item);
    if (!a || !fx.program->IsEnabled(item) || !fx.program->IsEnabled("mnuTests")) return false;
    a->trigger();
    ProgramFixture::ProcessEvents();
    return true;
}

// The tests window left by its Exit, which shows the graph with the next test on.
void ExitTests(ProgramFixture& fx) {
    if (auto* tests = fx.program->Get<homoset::frmTests>("frmTests")) tests->Exit();
    ProgramFixture::ProcessEvents();
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "homoset";
    d.params = homoset::HomosetParams;
    d.module = MakeModule<homoset::HomosetProgram>();
    // Three groups whose means lie about 10 apart with like spreads: homogeneous variances and
    // different means, so each test leads to the next.
    d.table = [](int rows) { return RisingColumns(rows, 4); };
    d.minimumRows = 3; // a file of fewer rows is refused
    d.clicks = {2, 4};
    d.dataColumns = {2, 3, 4};
    // Bartlett and the analysis of variance, each window left by its Exit: the views then reach
    // every test window and the range test from the menu.
    d.afterChoice = [](ProgramFixture& fx) {
        if (Run(fx, "mnuBartlettItem")) ExitTests(fx);
        if (Run(fx, "mnuAnovaItem")) ExitTests(fx);
    };
    d.views = {"mnuBartlettItem",       "mnuAnovaItem",          "mnuMultipleItem",
               "mnuDispMeansTableItem", "mnuDispMeansGraphItem", "mnuDispGroupedItem"};
    return d;
}());

} // namespace
