// Preloaded into a program started by the smoke test. It waits for the title page, chooses the
// close command named in QUORVANE_SMOKE_CLOSE and, in place of starting the launcher, reports
// what the program asked to start. Every step is a line on stderr beginning "smoke: ".
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void Report(const QString& line) {
    std::fprintf(stderr, "smoke: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QMainWindow* ShownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

// The menu item with this caption, looked for as the user would: in the menu bar's menus.
QAction* MenuItem(QMainWindow& main, const QString& caption) {
    for (QAction* top : main.menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu) continue;
        for (QAction* item : menu->actions())
            if (item->text() == caption) return item;
    }
    return nullptr;
}

// True once it has done its part.
bool Poll() {
    QMainWindow* main = ShownMainWindow();
    if (!main) return false;
    QWidget* title = main->findChild<QWidget*>("frmTitlePage");
    if (!title || !title->isVisible()) return false;
    Report("title page \"" + main->windowTitle() + "\"");
    const QString caption = qEnvironmentVariable("QUORVANE_SMOKE_CLOSE");
    QAction* close = MenuItem(*main, caption);
    if (!close) {
        Report("no menu item \"" + caption + "\"");
        QCoreApplication::exit(3);
        return true;
    }
    if (!close->isEnabled()) {
        Report("menu item \"" + caption + "\" is disabled on the title page");
        QCoreApplication::exit(3);
        return true;
    }
    Report("choosing " + close->objectName() + " \"" + caption + "\"");
    close->trigger();
    return true;
}

void StartAgent() {
    // Runs once the event loop is going; the program's own start-up comes first.
    QTimer::singleShot(0, qApp, [] {
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, [timer] {
            // One choice of the close command is enough; the program ends by itself.
            if (Poll()) timer->stop();
        });
        timer->start(20);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartAgent)

// Takes the place of Qt's own: the program under test must not really start anything.
bool QProcess::startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                             qint64* pid) {
    Report("start " + program + " in " + workingDirectory + (arguments.isEmpty() ? QString() : " with arguments"));
    if (pid) *pid = 0;
    return true;
}
