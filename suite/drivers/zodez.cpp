#include "Tables.h"
#include "zodez/Zodez.h"

namespace {

using namespace qv;
using namespace qv::suite;

// Concentrations in pairs of determinations, 1, 1, 2, 2, ...; an odd row joins the last pair
// (three rows leave a level of one).
TableSpec Replicates(int rows) {
    std::vector<double> x, y;
    for (int i = 0; i < rows; ++i) {
        const int level = (rows % 2 == 1 && rows > 3 && i == rows - 1 ? i - 1 : i) / 2 + 1;
        x.push_back(level);
        y.push_back(0.5 + 2.0 * level + 0.1 * std::sin(1.3 * i) + 0.05 * std::cos(0.7 * i * i));
    }
    return Numbers({x, y});
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "zodez";
    d.params = zodez::ZodezParams;
    d.module = MakeModule<zodez::ZodezProgram>();
    d.table = Replicates;
    d.minimumRows = 4;
    d.clicks = {1, 2};
    // Every view, the calibration's with the detection limits computed (LOD Calculation answered
    // Yes), and the explanations.
    d.views = {"mnuDispValidationItem", "mnuDispResultsItem", "mnuDispValuesItem", "mnuDispGraphItem",
               "mnuLODItem",            "mnuDispResultsItem", "mnuDispCommentItem"};
    return d;
}());

} // namespace
