#pragma once
// The program that makes data vectors like a measured one: its parameters, menu table and menu
// states, its forms and its commands.
#include "Program.h"
#include "vuvuvor/Zadavar.h"

namespace qv {
class frmSelect;
}

namespace qv::vuvuvor {

ProgramParams VuvuvorParams();

class VuvuvorProgram : public ProgramModule {
public:
    explicit VuvuvorProgram(Program& program);
    ZadavarState z;
    // Where the noise's uniforms come from: the process's one generator (tests give their own).
    UniformSource Uniforms;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;

    void ColumnsChosen() override;
    void TitlePageDefaults() override;
    bool CanClose() override;

    // Options menu.
    void OpenChoice(int kind); // 1 the data, 2 the noise's standard deviation
    void SelectOk(frmSelect& dialog);
    void ChangeFixedSD();
    void ChangeFunction(int kind);
    void EditorContinue();
    void Calculate();
    void NewSimulation();
    void Residuals();

    void Attach();
    void DisplayGraph();
    void DisplayValues();
    void DisplayDataFile();
    void PrintRawData();
    void PrintGraph();
    void PrintValues();

private:
    // The values window again when it was in front, else the graph window.
    void ShowResultWindow();
    void OpenEditor();
};

} // namespace qv::vuvuvor
