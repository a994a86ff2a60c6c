#pragma once
// A program process for tests: scripted prompter, shared state, the program with its main
// window, and a temporary folder for files.
#include "Program.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include <QString>
#include <QTemporaryDir>

class QMdiSubWindow;
#include <functional>
#include <memory>

namespace qv {

class Printer;

class ProgramFixture {
public:
    // A program as it runs: its parameters (a text it forgot fails the test) and its module.
    ProgramFixture(const ProgramParams& params, const ModuleFactory& module, int screenWidth = 19200,
                   int screenHeight = 14400);
    // A bare program for the framework's tests: a plain module with these menus, and the forms
    // and hooks setup registers.
    ProgramFixture(const ProgramParams& params, const std::function<std::vector<MenuSpec>(Program&)>& menus,
                   const std::function<void(Program&)>& setup, int screenWidth = 19200, int screenHeight = 14400);
    ~ProgramFixture();

    // The program's own module as its class.
    template <class M> M& module() { return program->ModuleAs<M>(); }

    ScriptedPrompter prompter;
    SharedState state;
    std::unique_ptr<Program> program;
    QTemporaryDir dir;
    bool quitCalled = false;

    // The program's printer: PDF files in PrintFolder(); its set-up dialog fails the test unless
    // a test replaces it.
    Printer& printer();
    QString PrintFolder() const { return dir.filePath("prints"); }

    // Shows the background and title page as a program start does.
    void Start();
    // Writes a file into the temporary folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& content);
    // The same, several folders deep, so that its path is wider than most windows.
    QString WriteFileUnderLongPath(const QString& name, const QByteArray& content);
    // The window in front of the others in the main window's area; nullptr when there is none.
    QMdiSubWindow* FrontWindow() const;
    // Runs pending deferred deletions so unloaded forms are gone.
    static void ProcessEvents();

private:
    void Prepare(const ProgramParams& params, int screenWidth, int screenHeight);
};

} // namespace qv
