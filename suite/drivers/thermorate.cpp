#include "thermorate/Thermorate.h"
#include "Form.h"
#include "Tables.h"
#include "frmTime.h"
#include "thermorate/frmDataThermo.h"
#include <QAction>
#include <QLineEdit>

namespace {

using namespace qv;
using namespace qv::suite;

// Three storage temperatures, time and assay side by side: times over a year, each assay falling
// from about 100 % the faster the warmer, with a scatter of its own.
TableSpec StabilitySets(int rows) {
    std::vector<std::vector<double>> c(6);
    const double rates[] = {0.09, 0.39, 1.25};
    for (int i = 0; i < rows; ++i) {
        const double t = rows > 1 ? 12.0 * i / (rows - 1) : 0;
        for (int set = 0; set < 3; ++set) {
            c[size_t(2 * set)].push_back(t);
            c[size_t(2 * set + 1)].push_back(100 - rates[set] * t + 0.15 * std::sin(1.3 * i + set));
        }
    }
    TableSpec spec = Numbers(c);
    for (int set = 0; set < 3; ++set) {
        spec.headers[2 * set] = "TIME";
        spec.dimensions[2 * set] = "[months]";
        spec.headers[2 * set + 1] = "ASSAY";
        spec.dimensions[2 * set + 1] = "[%]";
    }
    return spec;
}

void Trigger(Program& program, const QString& item) {
    QAction* a = program.Item(item);
    if (!a || !a->isEnabled()) return;
    a->trigger();
    ProgramFixture::ProcessEvents();
}

// The walk opens the file through the framework's reader; this program's own Open, which also
// sets up the temperature sets, is its menu item: the file is opened again through it. Then the
// temperatures are typed into the data window, Enter each, and months chosen.
void TypeTemperatures(ProgramFixture& fx) {
    Program& p = *fx.program;
    if (p.Find("frmData")) Trigger(p, "mnuCloseFileItem");
    Trigger(p, "mnuOpenItem");
    for (const char* t : {"25", "40", "60"}) {
        auto* data = p.Get<thermorate::frmDataThermo>("frmData");
        if (!data || data->Entry().isHidden()) return; // the file was refused
        data->Entry().setText(t);
        data->TemperatureEntered();
        ProgramFixture::ProcessEvents();
        if (p.Find("frmTime")) break;
    }
    if (auto* time = p.Get<frmTime>("frmTime")) {
        time->SelectOption(0);
        time->Ok();
        ProgramFixture::ProcessEvents();
    }
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "thermorate";
    d.params = thermorate::ThermorateParams;
    d.module = MakeModule<thermorate::ThermorateProgram>();
    d.table = StabilitySets;
    d.minimumRows = 3;
    // The sets are chosen by their temperatures, not by clicks.
    d.dataColumns = {1, 2, 3, 4, 5, 6};
    d.afterChoice = TypeTemperatures;
    return d;
}());

} // namespace
