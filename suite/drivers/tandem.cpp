#include "Tables.h"
#include "tandem/Tandem.h"

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "tandem";
    d.params = tandem::TandemParams;
    d.module = MakeModule<tandem::TandemProgram>();
    // Four columns that rise together, each with a scatter of its own: every pair correlates.
    // The overview and the pair graph's column grid show symbols and headers, no value: the
    // headers name the series' length, so that what a grid shows tells one series from another.
    d.table = [](int rows) {
        TableSpec t = RisingColumns(rows, 4);
        for (QString& h : t.headers) h += QString(" of %1").arg(rows);
        return t;
    };
    d.minimumRows = 3; // a file of fewer rows is refused
    d.clicks = {1, 4};
    d.dataColumns = {1, 2, 3, 4};
    return d;
}());

} // namespace
