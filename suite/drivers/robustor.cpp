/*
 * Registers the robustor driver during static initialisation: two rising columns of at least five
 * rows, of which only the second is clicked.
 */
#include "robustor/Robustor.h"
#include "Tables.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "robustor";
    d.params = robustor::RobustorParams;
    d.module = MakeModule<robustor::RobustorProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 5;
    d.clicks = {2};
    return d;
}());

} // namespace
