#pragma once
// The mean and standard deviation program: its parameters, menu table and menu states, its
// forms and the commands that are its own.
#include "Program.h"
#include "spreadstat/Statistics.h"

namespace qv::spreadstat {

ProgramParams SpreadstatParams();

class SpreadstatProgram : public ProgramModule {
public:
    explicit SpreadstatProgram(Program& program);
    SpreadstatState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    // The data window's confirmed column: the computation, then the graph window; on a refusal
    // the warning and the data window stays (with its new prompt when there is one).
    void ColumnsChosen() override;
    void BeforeChooseVectors() override;

    // Display commands: the view set, the current main window unloaded, the window shown anew.
    void DisplayGraph(const QString& viewMode);
    void DisplayValues(const QString& viewMode);
    // Specification limits (0 = none), asked and the graph shown anew.
    void SpecificationLimits();
    // Print Graph of ...: the graph of the view on one page.
    void PrintGraph(const QString& viewMode);
    // Print Values of ...: the main results and the view's table on as many pages as it needs.
    void PrintValues(const QString& viewMode);
};

} // namespace qv::spreadstat
