#include "binner/Binner.h"
#include "Program.h"
#include "Tables.h"
#include "binner/frmRange.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "binner";
    d.params = binner::BinnerParams;
    d.module = MakeModule<binner::BinnerProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 5;
    d.clicks = {2};
    // The column choice opens the range dialog: its defaults taken, the classes accepted.
    d.afterChoice = [](ProgramFixture& fx) {
        auto* range = fx.program->Get<binner::frmRange>("frmRange");
        if (range && range->Ok()) range->Accept();
    };
    // The values window's class table names its open classes' far ends "-inf" and "+inf", as the
    // program's documents have them, which the walk reads as values never computed: the graphs'
    // views only.
    d.views = {"mnuDispBinnerItem", "mnuDispNPSItem"};
    return d;
}());

} // namespace
