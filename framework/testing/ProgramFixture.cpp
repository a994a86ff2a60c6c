#include "ProgramFixture.h"
#include "MainWindow.h"
#include "Printer.h"
#include "Shell.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>

namespace qv {

ProgramFixture::ProgramFixture(const ProgramParams& params,
                               const std::function<std::vector<MenuSpec>(Program&)>& menus,
                               const std::function<void(Program&)>& setup, int screenWidth, int screenHeight)
    : state(prompter) {
    state.ScreenWidth = screenWidth;
    state.ScreenHeight = screenHeight;
    program = std::make_unique<Program>(state, params);
    program->Quit = [this] { quitCalled = true; };
    program->LauncherFolder = dir.path();
    auto printer = std::make_unique<Printer>(state, PrintFolder());
    printer->SetupDialog = [](QPrinter&) {
        ADD_FAILURE() << "the printer's set-up dialog was opened";
        return false;
    };
    program->SetPrinter(std::move(printer));
    program->BuildMainWindow(menus(*program));
    RegisterShellForms(*program);
    if (setup) setup(*program);
}

ProgramFixture::~ProgramFixture() {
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

void ProgramFixture::ProcessEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace qv
