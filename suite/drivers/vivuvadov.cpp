#include "Tables.h"
#include "vivuvadov/Vivuvadov.h"
#include "vivuvadov/frmFiles.h"
#include <QAction>

namespace {

using namespace qv;
using namespace qv::suite;

// Two lines on one file that cross within the data: x1, y1 of the first, x2, y2 of the second.
TableSpec CrossingLines(int rows) {
    std::vector<std::vector<double>> c(4);
    const double middle = (rows + 1) / 2.0;
    for (int i = 1; i <= rows; ++i) {
        c[0].push_back(i);
        c[1].push_back(10 + 1.0 * (i - middle) + 0.3 * std::sin(1.7 * i));
        c[2].push_back(i + 0.25);
        c[3].push_back(10 + 0.4 * (i - middle) + 0.2 * std::cos(1.1 * i));
    }
    return Numbers(c);
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "vivuvadov";
    d.params = vivuvadov::VivuvadovParams;
    d.module = MakeModule<vivuvadov::VivuvadovProgram>();
    d.table = CrossingLines;
    // Open Files, both regressions from the same file.
    d.open = [](ProgramFixture& fx) {
        fx.program->Item("mnuOpenItem")->trigger();
        ProgramFixture::ProcessEvents();
        auto* files = fx.program->Get<vivuvadov::frmFiles>("frmFiles");
        if (!files) return;
        files->Choose(vivuvadov::FileChoice::SameFile);
        files->Ok();
    };
    d.minimumRows = 3;
    d.clicks = {1, 2, 3, 4};
    return d;
}());

} // namespace
