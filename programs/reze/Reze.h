#pragma once
// The data-file editor: its shell parameters, menus, state and commands.
#include "Program.h"
#include "RezeState.h"
#include <QObject>
#include <functional>

namespace qv {

class frmDataReze;

ProgramParams RezeParams();
std::vector<MenuSpec> RezeMenus(Program& program);
// Forms and hooks of the editor (after RegisterShellForms).
void SetupReze(Program& program);

// The editor's records and its menu commands; one per program, a child of it.
class RezeProgram : public QObject {
    Q_OBJECT
public:
    explicit RezeProgram(Program& program);
    // The program's editor, made on first use.
    static RezeProgram& Of(Program& program);

    Program& program() { return program_; }
    RezeState& editor() { return st_; }
    // The text the import pastes (the clipboard's; tests give their own).
    std::function<QString()> ClipboardText;

    // File menu.
    void NewCommand();
    void OpenCommand();
    void SaveCommand();
    void SaveAsCommand();
    void CloseFileCommand();
    // Close REZE and the main window's own close: the save question, then the launcher.
    void CloseRezeCommand();
    // The save question of the close paths; false keeps the program open.
    bool AskToSave();

    // Input Reze and Modify Table: "RowByRow", "ColByCol", "Change", "AddRow", "AddCol",
    // "DelRow", "DelCol".
    void ModeCommand(const QString& mode);
    void InstructionsCommand();
    void ImportCommand();
    // Transform menu.
    void TransformCommand(const QString& mode);
    void TransposeCommand();
    // Options.
    void FontInTableCommand();

    // The six top menus off (while a mode runs).
    void DisableAllMenus();
    // The menu states of the title page, the data window and the new-file dialog.
    void TitlePageMenus();
    void DataWindowMenus();
    void NewFileMenus();

private:
    frmDataReze* DataWindow();
    // The constant of a transform; false when the user gave none (empty or cancelled box).
    bool AskConstant(const QString& prompt);

    Program& program_;
    RezeState st_;
};

} // namespace qv
