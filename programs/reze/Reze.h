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
    // A new data window starts with its own menu states.
    void DataWindowMenus() override { dataView_.clear(); }
    MenuStateTable MenuStates() const override;
    // The data window's view: "" as loaded, "mode" while a mode runs, "complete" after an entry.
    QString MenuView(const QString& window) const override;
    void SetDataWindowView(const QString& view);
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

private:
    frmDataReze* DataWindow();
    // The constant of a transform; false when the user gave none (empty or cancelled box).
    bool AskConstant(const QString& prompt);

    RezeState st_;
    QString dataView_;
};

} // namespace qv::reze
