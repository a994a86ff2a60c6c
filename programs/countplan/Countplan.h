#pragma once
// The necessary-number program: its parameters, menu table and menu states, its forms and its
// commands. No data files: "Start" sets the start values and shows the graph window.
#include "Program.h"
#include "countplan/NecessaryN.h"

namespace qv::countplan {

ProgramParams CountplanParams();

class CountplanProgram : public ProgramModule {
public:
    explicit CountplanProgram(Program& program);
    CountplanState t;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    qv::MenuStateTable MenuStates() const override;
    void TitlePageDefaults() override;

    void StartCommand();
    // The input box of the standard deviation; the current main window is built anew.
    void SetStandardDeviationCommand();
    // The graph window in front, its graph, results and selected mean on one page.
    void PrintGraph();
    // The values window in front; on every page its title, the comment and the results table
    // above the table of values. Refused when the comment is wider than the printable width.
    void PrintValues();
};

inline const QString CommentTooWide = QStringLiteral("Printable width to small for printing comment on same page\n\n   "
                                                     "       Adjust font, margins or paper orientation !");

} // namespace qv::countplan
