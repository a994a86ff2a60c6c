#include "duomean/Duomean.h"
#include "Form.h"
#include "Tables.h"
#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "duomean";
    d.params = duomean::DuomeanParams;
    d.module = MakeModule<duomean::DuomeanProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 3;
    d.clicks = {1, 2};
    // A scan of the second mean, so that the scan window shows a graph and its print is on.
    d.afterChoice = [](ProgramFixture& fx) {
        Program& p = *fx.program;
        if (!TriggerIfOn(p, "mnuScanItem")) return;
        if (Form* scan = p.Find("frmGraph"))
            if (auto* o = scan->findChild<QRadioButton*>("optMean2")) o->click();
        ProgramFixture::ProcessEvents();
        TriggerIfOn(p, "mnuDispValuesItem");
    };
    d.views = {"mnuDispValuesItem", "mnuScanItem", "mnuEquationsItem", "mnuReferencesItem"};
    return d;
}());

} // namespace
