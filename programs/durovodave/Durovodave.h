#pragma once
// The tests on two means: its parameters, menu table and menu states, its forms and the commands
// that are its own.
#include "Program.h"
#include "durovodave/HypothesisGraphs.h"
#include "durovodave/HypothesisResults.h"
#include "durovodave/HypothesisTest.h"

namespace qv {
class FlexGrid;
class PictureBox;
struct TableDescription;
} // namespace qv

namespace qv::durovodave {

ProgramParams DurovodaveParams();

class DurovodaveProgram : public ProgramModule {
public:
    explicit DurovodaveProgram(Program& program);
    DurovodaveState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    // The graph window's menus follow where the parameters come from.
    QString MenuView(const QString& window) const override;

    // "Enter Reze Manually": the parameter dialog for typed-in values.
    void EnterManually();
    // "Read Reze from File": the open command, the data window's column choice next.
    void ReadFromFile();
    // "Change Reze, Test": the parameter dialog with the values in force.
    void ChangeData();
    // The data window's click on column c.
    void ChooseColumn(int c);
    // The dialog's OK took the parameters: the graph window shown (anew).
    void ParametersTaken();
    // The dialog's Exit: the window it was opened over comes back.
    void ParametersLeft();
};

// The results grid as a described table: names and values with thin rules, the rule after the
// names thin as well.
TableDescription HypothesisResultsTable(const std::vector<ResultRow>& rows);
// The results grid drawn into the clipboard picture with those rules. false on overflow.
bool RenderHypothesisResults(SharedState& state, const FlexGrid& grid, PictureBox& picture);

// Both graphs, then the results as "name : value" lines; one page. The graph window is shown
// anew first. false when nothing was printed.
bool PrintHypothesisGraphPage(DurovodaveProgram& program);
// The comment window's page (refused when it is wider than the printable width).
bool PrintHypothesisComment(DurovodaveProgram& program);

} // namespace qv::durovodave
