/*
 * Builds a program inside the test process, with its prompts, printer and quit request redirected
 * to the fixture. Both constructors go through Prepare, which creates the program and its printer,
 * and then AssembleProgram adds the module: the caller's own, or a FunctionModule made from two
 * functions. Start shows the main window afterwards, as a separate step. The remaining methods
 * write input files and look at the windows.
 */
#include "ProgramFixture.h"
#include "MainWindow.h"
#include "Printer.h"
#include "Shell.h"
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>

namespace qv {

namespace {

// The framework's tests give their menus and forms as functions.
class FunctionModule : public ProgramModule {
public:
    FunctionModule(Program& program, std::function<std::vector<MenuSpec>(Program&)> menus,
                   std::function<void(Program&)> setup)
        : ProgramModule(program), menus_(std::move(menus)), setup_(std::move(setup)) {}
    // Either function may be empty: no menus function gives an empty menu list, and no setup
    // function registers nothing.
    std::vector<MenuSpec> Menus() override { return menus_ ? menus_(program()) : std::vector<MenuSpec>{}; }
    void RegisterForms() override {
        if (setup_) setup_(program());
    }

private:
    std::function<std::vector<MenuSpec>(Program&)> menus_;
    std::function<void(Program&)> setup_;
};

} // namespace

void ProgramFixture::Prepare(const ProgramParams& params, int screenWidth, int screenHeight) {
    state.ScreenWidth = screenWidth;
    state.ScreenHeight = screenHeight;
    program = std::make_unique<Program>(state, params);
    // The callback holds a pointer to the fixture, so a quit request only sets a flag that the
    // test can read.
    program->Quit = [this] { quitCalled = true; };
    program->LauncherFolder = dir.path();
    auto printer = std::make_unique<Printer>(state, PrintFolder());
    // The set-up dialog would wait for a user, so opening it counts as a failure and is answered
    // with false. A test that expects it must put its own function here.
    printer->SetupDialog = [](QPrinter&) {
        ADD_FAILURE() << "the printer's set-up dialog was opened";
        return false;
    };
    program->SetPrinter(std::move(printer));
}

ProgramFixture::ProgramFixture(const ProgramParams& params, const ModuleFactory& module, int screenWidth,
                               int screenHeight)
    : state(prompter) {
    const QStringList missing = params.MissingTexts();
    // EXPECT does not stop the constructor: the missing texts are reported and the program is
    // still built.
    EXPECT_TRUE(missing.isEmpty()) << "the program gives no " << missing.join(", ").toStdString();
    Prepare(params, screenWidth, screenHeight);
    AssembleProgram(*program, module);
}

ProgramFixture::ProgramFixture(const ProgramParams& params, const std::function<std::vector<MenuSpec>(Program&)>& menus,
                               const std::function<void(Program&)>& setup, int screenWidth, int screenHeight)
    : state(prompter) {
    Prepare(params, screenWidth, screenHeight);
    // The factory captures both functions by value, so it does not depend on the constructor's
    // arguments staying alive.
    AssembleProgram(*program, [menus, setup](Program& p) -> std::unique_ptr<ProgramModule> {
        return std::make_unique<FunctionModule>(p, menus, setup);
    });
}

ProgramFixture::~ProgramFixture() {
    // The program goes first, while the state, the prompter and the temporary folder still exist;
    // the deletions it leaves pending are then run.
    program.reset();
    ProcessEvents();
}

Printer& ProgramFixture::printer() { return program->printer(); }

void ProgramFixture::Start() {
    program->Main().resize(1280, 960);
    program->Main().show();
    program->Show("frmBackground");
}

QString ProgramFixture::WriteFile(const QString& name, const QByteArray& content) {
    QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
}

QMdiSubWindow* ProgramFixture::FrontWindow() const {
    const QList<QMdiSubWindow*> order = program->Main().Area()->subWindowList(QMdiArea::StackingOrder);
    // Stacking order runs from the bottom window to the top one, so the front window is the last.
    return order.isEmpty() ? nullptr : order.last();
}

QString ProgramFixture::WriteFileUnderLongPath(const QString& name, const QByteArray& content) {
    const QString folder = "measurements_of_the_second_quarter/instrument_four_of_the_laboratory/"
                           "calibration_series_with_the_standards_prepared_in_march_by_the_second_operator/"
                           "replicates_of_the_afternoon_shift";
    // QFile creates no folders, so the path must exist before WriteFile opens the file.
    QDir(dir.path()).mkpath(folder);
    return WriteFile(folder + "/" + name, content);
}

void ProgramFixture::ProcessEvents() {
    // Deferred deletions are sent explicitly because processEvents alone can leave them pending
    // outside a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace qv
