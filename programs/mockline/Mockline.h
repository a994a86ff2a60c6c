#pragma once
// The calibration simulation program: its parameters, menu table and menu states, its forms and
// the commands that are its own. The line the windows show is the fit of the last simulation.
#include "FittedLine.h"
#include "Program.h"
#include "mockline/Accept.h"
#include "mockline/CalibrationGraph.h"
#include "mockline/Commands.h"

namespace qv {
class frmClipboard;
}

namespace qv::mockline {

ProgramParams MocklineParams();

class MocklineProgram : public ProgramModule, public FittedLine {
public:
    explicit MocklineProgram(Program& program);
    MocklineState ms;
    double LowerSpec = 0, UpperSpec = 0;
    double ResidualFactorValue = 0, ResidualBase = 0;
    // Tests replace the draws; the program draws from the process's one generator.
    UniformSource Uniforms;

    const RegressionState& Line() const override { return ms.Regression; }
    double Lod() const override { return ms.Lod; }
    double Loq() const override { return ms.Loq; }
    double LowerSpecLimit() const override { return LowerSpec; }
    double UpperSpecLimit() const override { return UpperSpec; }
    double ResidualFactor() const override { return ResidualFactorValue; }
    bool DrawLineGraph(Canvas& target, GraphTarget kind) override;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;

    // Start: the title page gives way to the assumptions window.
    void StartCommand();
    void ChangeAssumptions();
    // The assumptions window's Accept: checked and stored together, then the graph.
    void AcceptCommand(const AssumptionTexts& boxes);
    // The display commands: the view set, the window shown anew.
    void Display(const QString& window, const QString& view);
    void NewSimulationCommand(bool fromValues);
    void WeightCommand();
    void LodCalculation();
    void InterpolateXCommand();
    void ProbabilityChanged();
    void FunctionEditorContinue();
    void PrintGraphCommand(const QString& view);
    void PrintValuesCommand(const QString& view);
    void PrintLodExplanationCommand();
    void ClipboardOk(frmClipboard& dialog);
    // Reze menu: the simulated X and Y as two columns of a new file.
    void AddToNewFileCommand();
    void AddToExistingFileCommand();
    void AddToOpenedFileCommand();
    bool CanClose() override;
    // Simulated data were added to a new or an existing file since the title page.
    bool FileAttached = false;
};

// The menu states of every main window and view, as the program applies them.
MenuStateTable MocklineMenuStates(bool fileAttached, bool fileNamed, bool interpolating);

} // namespace qv::mockline
