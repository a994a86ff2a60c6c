#pragma once
// The data-file editor: its shell parameters, menus, state and commands.
#include "Program.h"
#include "reze/RezeState.h"
#include <functional>

namespace qv::reze {

class frmDataReze;

ProgramParams RezeParams();

// The editor's records, menu table and commands: the editor's program module.
class RezeProgram : public ProgramModule {
public:
    explicit RezeProgram(Program& program);

    std::vector<MenuSpec> Menus() override;
    // The editor's data window replaces the shell's.
    void RegisterForms() override;
    void TitlePageDefaults() override;
    void DataWindowMenus() override;
    bool CanClose() override { return AskToSave(); }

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
    void NewFileMenus();

private:
    frmDataReze* DataWindow();
    // The constant of a transform; false when the user gave none (empty or cancelled box).
    bool AskConstant(const QString& prompt);

    RezeState st_;
};

} // namespace qv::reze
