/*
 * Registers the gridcube driver during static initialisation, so that the suite's walks can run
 * the program on three rising columns, clicked in order.
 */
#include "Tables.h"
#include "gridcube/Gridcube.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "gridcube";
    d.params = gridcube::GridcubeParams;
    d.module = MakeModule<gridcube::GridcubeProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 3); };
    d.minimumRows = 3;
    d.clicks = {1, 2, 3}; // abscissa, ordinate, cell values
    return d;
}());

} // namespace
