#pragma once
#include "Program.h"
#include "Regression.h"
#include <QObject>

namespace qv {

ProgramParams StraightfitParams();
std::vector<MenuSpec> StraightfitMenus(Program& program);
// Hooks and forms of the regression program.
void SetupStraightfit(Program& program);

// The regression program's own state, owned by its Program.
class StraightfitProgram : public QObject {
    Q_OBJECT
public:
    explicit StraightfitProgram(Program& program);
    static StraightfitProgram& Of(Program& program);
    StraightfitState st;

    // The data window's computation hook.
    void ColumnsChosen();
    void WeightedRegression();
    void FunctionEditorContinue();
    void LodCalculation();
    // Unloads the current main window and shows the graph window.
    void ShowGraphWindow();

private:
    Program& program_;
};

} // namespace qv
