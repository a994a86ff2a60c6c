#pragma once
#include "Program.h"
#include "Regression.h"
#include "RegressionGraph.h"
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
    // Residuals On/Off and Specification Limits on the program's graph options.
    void Residuals();
    void SpecificationLimits();
    // Unloads the current main window and shows the graph window.
    void ShowGraphWindow();
    // Display commands: the graph window or the table window shown anew.
    void DisplayGraph();
    void DisplayValues();
    // Interpolate X = F(y*): the X-from-y* mode on with k = 2, the detection limits computed
    // when they are not, the graph shown with the interpolation window in front. Refused for a
    // line of slope 0.
    void InterpolateXCommand();
    // The interpolations on the graph window now loaded (nothing when it is not).
    void InterpolateYFromX(double x);
    bool InterpolateXFromY(double yStar);
    // Output commands: Print Graph and Main Results, Print Table of Detailed Results.
    void PrintGraphCommand();
    void PrintValuesCommand();

    // The regression graph on a target. On a weighting-curve error (warned, InputStatus =
    // "Error") it returns false; a failure past the curve's start brings the function editor
    // to the front.
    bool DrawRegressionGraph(Canvas& target, GraphTarget kind);

private:
    Program& program_;
};

} // namespace qv
