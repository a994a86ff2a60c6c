// The Output menu's two set-up commands of the regression program.
#include "MainWindow.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "frmSetupPrint.h"
#include "straightfit/Straightfit.h"
#include <QAction>
#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

// Triggers the two set-up items of a started program's menu: the first has to load a dialog that
// its exit unloads again, the second has to call the printer's set-up hook once and carry the
// orientation chosen there into the shared page settings.
TEST(OutputSetup, MenuItemsOpenTheDialogAndThePrinterSetup) {
    ProgramFixture fx{StraightfitParams(), MakeModule<StraightfitProgram>()};
    fx.Start();
    fx.program->Item("mnuSetupPrintItem")->trigger();
    auto* dialog = fx.program->Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Setup Print Job");
    dialog->ExitClick();
    fx.ProcessEvents();
    EXPECT_FALSE(fx.program->IsLoaded("frmSetupPrint"));

    int shown = 0;
    // Replaces the system's dialog: the hook turns the printer to landscape, which the page
    // settings must report as 2.
    fx.printer().SetupDialog = [&shown](QPrinter& p) {
        ++shown;
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    fx.program->Item("mnuSetupPrinterItem")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fx.state.Page.MarginsOrientation, 2);
}
