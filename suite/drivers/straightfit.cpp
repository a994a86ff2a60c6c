#include "Tables.h"
#include "straightfit/Straightfit.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "straightfit";
    d.params = straightfit::StraightfitParams;
    d.module = MakeModule<straightfit::StraightfitProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 3;
    d.clicks = {1, 2};
    // The results views, with the detection limits computed (LOD Calculation answered Yes) and
    // their explanations.
    d.views = {"mnuDispValuesItem", "mnuDispGraphItem", "mnuLODItem", "mnuDispValuesItem", "mnuDispCommentItem"};
    return d;
}());

} // namespace
