#include "durovodave/Durovodave.h"
#include "Tables.h"
#include "durovodave/frmData2.h"
#include <QLineEdit>

namespace {

using namespace qv;
using namespace qv::suite;

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "durovodave";
    d.params = durovodave::DurovodaveParams;
    d.module = MakeModule<durovodave::DurovodaveProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 3;
    d.clicks = {1, 2};
    // The parameter dialog shows the columns' means and deviations: a test and alpha chosen,
    // the values accepted as shown.
    d.afterChoice = [](ProgramFixture& fx) {
        auto* dialog = fx.program->Get<durovodave::frmData2>("frmData2");
        if (!dialog) return;
        dialog->SelectTest(3);
        dialog->Box("txtProbab")->setText("0.05");
        dialog->Ok();
        ProgramFixture::ProcessEvents();
    };
    return d;
}());

} // namespace
