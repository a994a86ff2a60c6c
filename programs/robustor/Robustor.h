#pragma once
// The outlier scan program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "robustor/RobustPanels.h"
#include "robustor/RobustScan.h"

namespace qv::robustor {

ProgramParams RobustorParams();

class RobustorProgram : public ProgramModule {
public:
    explicit RobustorProgram(Program& program);
    RobustorState rs;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    void BeforeChooseVectors() override;

    // The column confirmed in the data window: the scan and the graph window, or the data
    // window kept with its instruction when the column is refused.
    void ChooseVector(int column);
    // "Choose new k": a new K, and the window in front shown again with the scan for it.
    void ChooseNewKCommand();
    void DisplayGraph();
    void DisplayValues();
    void DisplayComment();
};

// The printed graph page: both panels one below the other (each at the printed graph lengths),
// then the results as "name : value" lines; one page. The graph window is shown anew first, so
// that the page shows the current k. false when nothing was printed.
bool PrintRobustGraphPage(RobustorProgram& robustor);
// The explanation window's page (refused when it is wider than the printable width).
bool PrintRobustCommentPage(RobustorProgram& robustor);
// The values window's tables on as many pages as they need, the results head on every page.
bool PrintRobustValuesPages(RobustorProgram& robustor);

} // namespace qv::robustor
