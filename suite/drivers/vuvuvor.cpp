#include "OwnOpen.h"
#include "Tables.h"
#include "frmSelect.h"
#include "vuvuvor/Vuvuvor.h"

namespace {

using namespace qv;
using namespace qv::suite;

// The original data with a fixed noise SD (its value asked by the first choice), then a new vector.
void OriginalDataWithFixedNoise(ProgramFixture& fx) {
    for (const char* item : {"mnuSetStdvItem", "mnuSetDataItem"}) {
        if (!TriggerIfOn(fx, item)) return; // refused before the graph
        auto* select = fx.program->Get<frmSelect>("frmSelect");
        if (!select) return;
        select->SelectOption(1);
        select->Ok();
        ProgramFixture::ProcessEvents();
    }
    TriggerIfOn(fx, "mnuCalcItem");
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "vuvuvor";
    d.params = vuvuvor::VuvuvorParams;
    d.module = MakeModule<vuvuvor::VuvuvorProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 3;
    d.dataColumns = {1, 2};
    d.inputs = {{"Input value for standard deviation", "0.5"}};
    d.afterChoice = [](ProgramFixture& fx) {
        if (OpenWithOwnCommandAndChoose(fx, {1, 2})) OriginalDataWithFixedNoise(fx);
    };
    return d;
}());

} // namespace
