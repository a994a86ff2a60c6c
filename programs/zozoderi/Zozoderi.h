#pragma once
// The simulated measurement series program: its parameters, menu table and menu states, its
// forms and its commands. No data files: Start builds the series.
#include "Program.h"
#include "TableDescription.h"
#include "zozoderi/Series.h"

namespace qv::zozoderi {

ProgramParams ZozoderiParams();

class ZozoderiProgram : public ProgramModule {
public:
    explicit ZozoderiProgram(Program& program);
    SeriesState z;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    qv::MenuStateTable MenuStates() const override;
    void TitlePageDefaults() override;

    // The commands of the menus and the graph window's button; each shows the graph window.
    void StartCommand();
    void NewSeriesCommand();
    void ChooseNumberCommand();
    void DigitizeCommand();
    // A probability option's click: the limits anew, the current main window shown again.
    void ProbabilityClicked(int index);
    void PrintGraph();
    void PrintValues();
    void PrintComment();
};

// The values table described once: texts, alignment, the two merged headers and the rules, for
// the grid, the printed pages and the clipboard picture.
TableDescription VareziviValuesTable(const SeriesState& z);

// The menu-state table of the windows as the framework applies it.
qv::MenuStateTable VareziviMenuStates();

} // namespace qv::zozoderi
