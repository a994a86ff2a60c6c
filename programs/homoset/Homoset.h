#pragma once
// The program of several data sets: its parameters, menu table and menu states, its forms and
// the display, print and clipboard commands of its tests.
#include "Program.h"
#include "homoset/HomosetState.h"

namespace qv {
class Canvas;
}

namespace qv::homoset {

ProgramParams HomosetParams();

class HomosetProgram : public ProgramModule {
public:
    explicit HomosetProgram(Program& program);
    HomosetState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    void BeforeChooseVectors() override;

    // Tests menu.
    void Bartlett();
    void Anova();
    void RangeTest();
    // The view set, the current main window closed and the view's window shown.
    void Display(const QString& view);
    // The graph window's view rebuilt and printed on one page.
    bool PrintGraph(const QString& view);
    // The values window in the view, its results and table printed.
    bool PrintTable(const QString& view);
    // The three parts of the range test, one print job each.
    void PrintRangeTest();
    // The values window's Continue: the next part, or the grouped graph after the last.
    void Continue();
    // The tests window's Exit.
    void TestsExit();
};

// The window of a view: the graph window for "MeansG" and "Grouped", else the values window.
QString WindowOfView(const QString& view);

} // namespace qv::homoset
