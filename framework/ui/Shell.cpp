#include "Shell.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "QtPrompter.h"
#include "Twips.h"
#include "frmBackground.h"
#include "frmData.h"
#include "frmSetupPrint.h"
#include "frmTitlePage.h"
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace qv {

void RegisterShellForms(Program& program) {
    program.RegisterForm("frmBackground", [](Program& p) { return new frmBackground(p); });
    program.RegisterForm("frmTitlePage", [](Program& p) { return new frmTitlePage(p); });
    program.RegisterForm("frmData", [](Program& p) { return new frmData(p); });
    program.RegisterForm("frmSetupPrint", [](Program& p) { return new frmSetupPrint(p); });
}

namespace {

// The main window on the screen at once, before what it holds is laid out: laying out a menu
// bar measures its captions, which loads the first fonts, and showing the area first wakes the
// accessibility bridge; both follow the window's first appearance instead, and are in place,
// laid out, before anything in the window is painted.
void ShowMainWindow(MainWindow& main) {
    // Without a window manager showMaximized alone leaves the window small.
    if (QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
    QWidget* area = main.centralWidget();
    area->hide();
    main.showMaximized();
    area->show();
}

// The font configuration (some milliseconds of parsing) is loaded beside the main window's first
// appearance; the first text measured, the menu bar's, waits for it. Loaded beside the
// connection to the window system it held that connection up instead.
std::thread& FontConfiguration() {
    static std::thread loading;
    return loading;
}

void FontConfigurationLoaded() {
    if (!FontConfiguration().joinable()) return;
    FontConfiguration().join();
    LeaveOutType1Twins();
}

void ShowMenuBar(MainWindow& main) {
    FontConfigurationLoaded();
    // A menu bar made for a window already shown appears only once the events are run.
    if (QWidget* bar = main.menuWidget(); bar && !bar->actions().isEmpty()) bar->show();
    main.layout()->activate();
}

} // namespace

void StartProgram(Program& program, const ModuleFactory& module) {
    AssembleProgram(program, module, ShowMainWindow);
    ShowMenuBar(program.Main());
    program.Show("frmBackground");
}

int RunProgram(int argc, char** argv, const ProgramParams& params, const ModuleFactory& module) {
    // The menus stay in the main window: asking the desktop for a menu bar of its own holds up
    // the first menu by several milliseconds, and the windows are laid out for menus in place.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    FontConfiguration() = std::thread([] { FcInit(); });
    app.setApplicationName(params.Name);
    QtPrompter prompter;
    SharedState state(prompter);
    state.ScreenWidth = ScreenWidthTwips();
    state.ScreenHeight = ScreenHeightTwips();
    Program program(state, params);
    StartProgram(program, module);
    FontConfigurationLoaded();
    return app.exec();
}

} // namespace qv
