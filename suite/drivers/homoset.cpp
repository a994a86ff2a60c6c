#include "Tables.h"
#include "homoset/Homoset.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "homoset";
    d.params = homoset::HomosetParams;
    d.module = MakeModule<homoset::HomosetProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 4); };
    d.minimumRows = 2;
    d.clicks = {2, 4};
    d.dataColumns = {2, 3, 4};
    return d;
}());

} // namespace
