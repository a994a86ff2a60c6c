#pragma once
// The correlation program: its parameters, menu table and menu states, its forms and the
// display, print and clipboard commands.
#include "Program.h"
#include "tandem/TandemState.h"

namespace qv::tandem {

ProgramParams TandemParams();

class TandemProgram : public ProgramModule {
public:
    explicit TandemProgram(Program& program);
    TandemState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    // The matrix of the chosen range computed anew.
    void ComputeMatrix();
    // The view set, the current main window closed and the view's window shown.
    void Display(const QString& view);
    // "Display Correlation Graph Pairwise": the first two chosen columns as circles; a refused
    // pair leads back to the data window at its first step.
    void DisplayGraph();
    // A pair chosen in the graph window's column grid: the graph shown anew with it, or, when the
    // pair is refused, left as it was.
    void ChoosePair(int x, int y);
    // The graph window's option: a new view shows the graph anew.
    void SetGraphView(const QString& view);

    bool PrintOverview();
    bool PrintTable(const QString& view);
    bool PrintGraph();
    bool PrintRawData();
};

// The window of a view: the overview, the values window or the graph window.
QString WindowOfView(const QString& view);

} // namespace qv::tandem
