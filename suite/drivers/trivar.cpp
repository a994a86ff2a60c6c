#include "trivar/Trivar.h"
#include "Tables.h"
#include "trivar/frmDefScale.h"

namespace {

using namespace qv;
using namespace qv::suite;

// A design file: the low and high levels of A, B and C in rows 1 and 2, the eight runs' codes
// and results in rows 3 .. 10. The format holds no other length: fewer rows give as many of it
// (a file too short), more give the ten rows with results of their own, so that the longer sound
// series differs from every case.
TableSpec DesignFile(int rows) {
    const int n = std::min(rows, 10);
    const double shift = rows > 10 ? 1.5 : 0;
    std::vector<double> results;
    for (int run = 0; run < 8; ++run) {
        const int a = run & 1, b = (run >> 1) & 1, c = (run >> 2) & 1;
        results.push_back(57 + shift + 4.5 * a + 2 * b + 5 * a * b - 0.6 * c + 0.3 * std::sin(run + 1.0));
    }
    // The reader passes over the results column's two level rows; they hold the first result, so
    // that a results column made constant from its first cell is eight equal results.
    std::vector<std::vector<double>> columns = {{60, 80}, {4, 6}, {10, 20}, {results[0], results[0]}};
    for (int run = 0; run < 8; ++run)
        for (int k = 0; k < 3; ++k) columns[size_t(k)].push_back((run >> k) & 1);
    columns[3].insert(columns[3].end(), results.begin(), results.end());
    for (auto& column : columns) column.resize(size_t(n));
    TableSpec spec = Numbers(columns);
    spec.headers = QStringList{"A: Temperature", "B: pH", "C: Time", "R: Yield"};
    spec.dimensions = QStringList{"[C]", "[-]", "[min]", "[%]"};
    return spec;
}

// The limits dialog's OK with the limits it proposes.
void TakeLimits(ProgramFixture& fx) {
    if (auto* limits = fx.program->Get<trivar::frmDefScale>("frmDefScale")) {
        limits->Ok();
        ProgramFixture::ProcessEvents();
    }
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "trivar";
    d.params = trivar::TrivarParams;
    d.module = MakeModule<trivar::TrivarProgram>();
    d.table = DesignFile;
    d.minimumRows = 10;
    d.clicks = {1, 2, 3, 4};
    d.inputs = {{"What is the typical standard deviation", "0.5"}};
    d.afterChoice = TakeLimits;
    d.skip = {{"Rows32767", "a design file holds exactly two rows of levels and eight runs"}};
    return d;
}());

} // namespace
