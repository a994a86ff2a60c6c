/*
 * Registers the keepdate driver during static initialisation. Its table is a computed stability
 * series, and once the columns are chosen two dialogs are answered in turn, the evaluation mode
 * before the time unit.
 */
#include "keepdate/Keepdate.h"
#include "Tables.h"
#include "frmTime.h"
#include "keepdate/frmEvaluation.h"

namespace {

using namespace qv;
using namespace qv::suite;

// A stability series: times over two years, the main component falling from about 100 % with a
// scatter, an impurity rising beside it.
TableSpec Series(int rows) {
    std::vector<std::vector<double>> c(3);
    for (int i = 0; i < rows; ++i) {
        // Spaces the times evenly from 0 to 24 whatever the row count: 3 rows give 0, 12 and 24. A
        // single row takes 0, because 0 / 0 would make it not a number.
        const double t = rows > 1 ? 24.0 * i / (rows - 1) : 0;
        c[0].push_back(t);
        c[1].push_back(100.2 - 0.35 * t + 0.2 * std::sin(1.7 * i));
        c[2].push_back(0.1 + 0.03 * t + 0.01 * std::cos(0.9 * i));
    }
    TableSpec spec = Numbers(c);
    spec.headers = QStringList{"TIME", "ASSAY", "IMPURITY"};
    spec.dimensions = QStringList{"[months]", "[%]", "[%]"};
    return spec;
}

// The main component, then months.
void Evaluate(ProgramFixture& fx) {
    if (auto* mode = fx.program->Get<keepdate::frmEvaluation>("frmEvaluation")) {
        mode->SelectMode(keepdate::MainComponent);
        mode->Ok();
        ProgramFixture::ProcessEvents();
    }
    // Looked up only after the first dialog's events have run; a dialog that is not there is
    // passed over.
    if (auto* time = fx.program->Get<frmTime>("frmTime")) {
        time->SelectOption(0);
        time->Ok();
        ProgramFixture::ProcessEvents();
    }
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "keepdate";
    d.params = keepdate::KeepdateParams;
    d.module = MakeModule<keepdate::KeepdateProgram>();
    d.table = Series;
    d.minimumRows = 3;
    d.clicks = {1, 2};
    d.afterChoice = Evaluate;
    return d;
}());

} // namespace
