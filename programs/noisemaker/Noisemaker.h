#pragma once
// The program that makes model signals with normal noise and adds them to data files: its
// parameters, menu table and menu states, its forms and its commands.
#include "Program.h"
#include "noisemaker/Simulation.h"

namespace qv::noisemaker {

ProgramParams NoisemakerParams();

class NoisemakerProgram : public ProgramModule {
public:
    explicit NoisemakerProgram(Program& program);
    NoisemakerState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    bool CanClose() override;

    // frmSetFunction's OK with the option chosen (0 none).
    void FunctionChosen(int model);
    // The editor's Continue: the noise asked and the formula simulated; else the editor stays.
    void FunctionEditorContinue();
    // The noise asked, the model simulated and shown on a scale of its own.
    void AskNoiseAndSimulate();
    void ChangePeriods();
    void ChangeNoise();
    void ChangeUserFunction();
    // The same settings simulated again on the graph's scale.
    void NewSimulation();
    void Attach();
    void DisplayGraph();
    void DisplayDataFile();
    void DisplayEquations();
    void PrintRawData();
    bool PrintGraph();
    bool PrintEquations();

private:
    bool SimulateInto(const QString& window, bool newScale);
};

} // namespace qv::noisemaker
