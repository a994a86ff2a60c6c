#pragma once
// The statistical functions program: its parameters, menu table and menu states, its forms and
// its commands. No data files: the Select menu chooses the function shown.
#include "PrintTarget.h"
#include "Program.h"
#include "tabulon/Functions.h"

namespace qv::tabulon {

ProgramParams TabulonParams();

class TabulonProgram : public ProgramModule {
public:
    explicit TabulonProgram(Program& program);
    TabulonState t;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    qv::MenuStateTable MenuStates() const override;
    void TitlePageDefaults() override;

    // A Select menu item: the function with its scale and defaults, shown in the graph window.
    void SelectCommand(const QString& code);
    // A table window (frmValues, frmAccuracy) shown with the current function's table.
    void ShowTable(const QString& window);
    // PD has no accuracy window but a box.
    void DisplayAccuracyCommand();
    void PrintGraph();
    // The table window's table on printed pages (the program's printer, or another target).
    void PrintTable(const QString& window);
    void PrintTable(const QString& window, PrintTarget& printer);
};

// The menu-state table of the windows as the framework applies it; the graph window's row
// depends on the selected function.
qv::MenuStateTable TabulonMenuStates(const QString& function);

} // namespace qv::tabulon
