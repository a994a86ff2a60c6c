#pragma once
// The linear regression program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "FittedLine.h"
#include "Program.h"
#include "straightfit/Regression.h"
#include "straightfit/RegressionGraph.h"

namespace qv::straightfit {

ProgramParams StraightfitParams();

// The program's module, and the line its windows show.
class StraightfitProgram : public ProgramModule, public FittedLine {
public:
    explicit StraightfitProgram(Program& program);
    StraightfitState st;

    const RegressionState& Line() const override { return st.Regression; }
    double Lod() const override { return st.Lod; }
    double Loq() const override { return st.Loq; }
    double LowerSpecLimit() const override { return st.LowerSpecLimit; }
    double UpperSpecLimit() const override { return st.UpperSpecLimit; }
    double ResidualFactor() const override { return st.ResidualFactor; }
    bool DrawLineGraph(Canvas& target, GraphTarget kind) override { return DrawRegressionGraph(target, kind); }

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    // The data window's computation hook.
    void ColumnsChosen() override;
    void BeforeChooseVectors() override;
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
    // Output commands: Print Graph and Main Results, Print Table of Detailed Results.
    void PrintGraphCommand();
    void PrintValuesCommand();

    // The regression graph on a target. On a weighting-curve error (warned, InputStatus =
    // "Error") it returns false; a failure past the curve's start brings the function editor
    // to the front.
    bool DrawRegressionGraph(Canvas& target, GraphTarget kind);
};

} // namespace qv::straightfit
