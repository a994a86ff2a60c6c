/*
 * Registers the driftchart driver, which after the column clicks fills in the mean dialog so that
 * the reference covers the whole series.
 */
#include "Tables.h"
#include "driftchart/Driftchart.h"
#include "driftchart/frmMean.h"
#include <QLineEdit>

namespace {

using namespace qv;
using namespace qv::suite;

// The reference mean over all the points the series holds.
void MeanOverAllPoints(ProgramFixture& fx) {
    auto* mean = fx.program->Get<driftchart::frmMean>("frmMean");
    if (!mean) return; // refused before the mean
    mean->ChooseEvaluated();
    const auto* number = mean->findChild<QLineEdit*>("txtNumber");
    mean->SetEntry("txtFirst", "1");
    // The last point is copied from the dialog's own count, so the range follows the opened table;
    // 5 is used only if that field is not found.
    mean->SetEntry("txtLast", number ? number->text() : QString("5"));
    mean->Ok();
    ProgramFixture::ProcessEvents();
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "driftchart";
    d.params = driftchart::DriftchartParams;
    d.module = MakeModule<driftchart::DriftchartProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 5;
    d.clicks = {1, 2};
    d.afterChoice = MeanOverAllPoints;
    return d;
}());

} // namespace
