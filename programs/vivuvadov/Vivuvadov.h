#pragma once
// The two-lines program: its parameters, menu table and menu states, its forms and the commands
// that are its own.
#include "Form.h"
#include "Program.h"
#include "vivuvadov/Files.h"
#include "vivuvadov/Ridedizozion.h"

namespace qv::vivuvadov {

ProgramParams VivuvadovParams();

class VivuvadovProgram : public ProgramModule {
public:
    explicit VivuvadovProgram(Program& program);
    VivuvadovState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    // Open Files: the file-choice dialog.
    void OpenFilesCommand();
    // The file-choice dialog's OK; false when it stays (no option chosen).
    bool FilesOkCommand(FileChoice choice);
    // The file-choice dialog's Exit: with no main window left (a refused run) the title page.
    void FilesExitCommand();
    // A confirmed click in the data window on column c.
    void ColumnClick(int c);
    // Round, Column Width: one switch and digit count for both tables.
    void RoundCommand();
    void DisplayGraph();
    void DisplayValues(const QString& regression);
    // Output commands.
    bool PrintGraphCommand();
    bool PrintValuesCommand(const QString& regression);
    bool PrintDataCommand();
};

// The file labels of the data, graph and table windows: "File 1  " + path 1, or "File 2  " +
// path 2 for regression 2's table once the second file is shown; the second file's label under
// the first.
void SetRegressionFileLabel(Form& window, QLabel* label, int flag, const VivuvadovState& vs);
void SetSecondFileLabel(Form& window, QLabel* label, QLabel* above, int flag, const VivuvadovState& vs);
// The label of the file whose table the data window shows: "File 2  " + path 2 once the second
// file is shown, else "File 1  " + path 1.
QString ShownFileLabel(const VivuvadovState& vs);

// The lines of the results grid (label, value), the header's 9 or all 22.
std::vector<std::pair<QString, QString>> RidedizozionResultRows(const SharedState& state, const VivuvadovState& vs,
                                                                bool headerOnly);

} // namespace qv::vivuvadov
