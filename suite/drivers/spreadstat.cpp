/*
 * Registers the spreadstat driver during static initialisation: two rising columns, only the
 * second clicked, with two rows enough for a table.
 */
#include "Tables.h"
#include "spreadstat/Spreadstat.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "spreadstat";
    d.params = spreadstat::SpreadstatParams;
    d.module = MakeModule<spreadstat::SpreadstatProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 2;
    d.clicks = {2};
    return d;
}());

} // namespace
