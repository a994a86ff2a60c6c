#include "Tables.h"
#include "spanmeter/Spanmeter.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "spanmeter";
    d.params = spanmeter::SpanmeterParams;
    d.module = MakeModule<spanmeter::SpanmeterProgram>();
    // Every column an object, every row a dimension: group A columns 1-2, group B columns 3-4.
    d.table = [](int rows) { return RisingColumns(rows, 4); };
    d.minimumRows = 3;
    d.clicks = {1, 2, 3, 4};
    return d;
}());

} // namespace
