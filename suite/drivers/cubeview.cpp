/*
 * Registers the cubeview driver, whose main path ends with the three column clicks: no input
 * answers or steps after the choice are needed.
 */
#include "Tables.h"
#include "cubeview/Cubeview.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "cubeview";
    d.params = cubeview::CubeviewParams;
    d.module = MakeModule<cubeview::CubeviewProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 3); };
    d.minimumRows = 3;
    d.clicks = {1, 2, 3}; // abscissa, ordinate, height
    return d;
}());

} // namespace
