#include "ProgramFixture.h"
#include "MainWindow.h"
#include "Shell.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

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
    program->BuildMainWindow(menus(*program));
    RegisterShellForms(*program);
    if (setup) setup(*program);
}

ProgramFixture::~ProgramFixture() {
    program.reset();
    ProcessEvents();
}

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
