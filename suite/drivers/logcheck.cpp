#include "Tables.h"
#include "logcheck/Logcheck.h"

namespace {

using namespace qv;
using namespace qv::suite;

// Concentrations in pairs of determinations rising by a constant factor, 1, 1, 2, 2, 4, 4, ...
// (to about 20,000 at most, however many levels); an odd row joins the last pair. All values
// positive.
TableSpec LogReplicates(int rows) {
    std::vector<double> x, y;
    for (int i = 0; i < rows; ++i) {
        const int level = (rows % 2 == 1 && rows > 3 && i == rows - 1 ? i - 1 : i) / 2 + 1;
        const double c = std::pow(1.0 + 10.0 / std::max(rows / 2, 10), level - 1);
        x.push_back(c);
        y.push_back(3 * std::pow(c, 0.9) * (1 + 0.02 * std::sin(1.3 * i)));
    }
    return Numbers({x, y});
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "logcheck";
    d.params = logcheck::LogcheckParams;
    d.module = MakeModule<logcheck::LogcheckProgram>();
    d.table = LogReplicates;
    d.minimumRows = 4;
    d.clicks = {1, 2};
    return d;
}());

} // namespace
