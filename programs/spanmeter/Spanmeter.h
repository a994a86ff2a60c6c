#pragma once
// The group distance program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "spanmeter/Distances.h"

namespace qv::spanmeter {

ProgramParams SpanmeterParams();

// What a complete group choice leaves: the groups and everything computed from them. The
// choice in progress is kept apart, so that the shown results stay those of the last complete
// choice.
struct SpanmeterState {
    GroupSelection Groups;
    GroupResults Results;
    bool Computed = false;
    GroupSelection Choice;
};

class SpanmeterProgram : public ProgramModule {
public:
    explicit SpanmeterProgram(Program& program);
    SpanmeterState ss;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    // The graph window's rows by its view ("RawData" or "Dist"), the table window's by its
    // table ("Means" or "Dist").
    QString MenuView(const QString& window) const override;

    // A click on column c in the data window: one step of the group choice; the last one
    // computes and shows the raw-data graph.
    void ClickGroupColumn(int column);
    // The Display items: the view set, the current main window replaced by the graph or table
    // window.
    void DisplayGraph(const QString& view);
    void DisplayTable(const QString& view);
};

// The printer's scales of the distance page's two graphs: the suite's graph scale with each
// graph at half the printed graph height. false when the scale cannot be made.
bool SetPrinterDistanceScale(Program& program, const GroupResults& results);
bool SetPrinterContributionScale(Program& program, const GroupResults& results);

// The printed pages. Each shows its window in the view it prints first. false when nothing
// was printed.
bool PrintRawDataGraphPage(SpanmeterProgram& spanmeter);
// Both graphs of the distance view, each half the printed graph height, then the legend.
bool PrintDistanceGraphPage(SpanmeterProgram& spanmeter);
// The table on as many pages as it needs, the legend at the head of every page.
bool PrintMeansTables(SpanmeterProgram& spanmeter);
bool PrintDistanceTables(SpanmeterProgram& spanmeter);

} // namespace qv::spanmeter
