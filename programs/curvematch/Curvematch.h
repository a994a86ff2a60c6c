#pragma once
// The program that tests a typed formula against a data file: its parameters, menu table and
// menu states, its forms and its commands.
#include "Program.h"
#include "curvematch/Model.h"

namespace qv::curvematch {

ProgramParams CurvematchParams();

class CurvematchProgram : public ProgramModule {
public:
    explicit CurvematchProgram(Program& program);
    CurvematchState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    void ColumnsChosen() override;
    void TitlePageDefaults() override;
    bool CanClose() override;

    // The editor's Continue: the formula evaluated, the graph shown; else the editor stays.
    void FunctionEditorContinue();
    void ChangeFunction();
    void ChangeMethodDeviation();
    void Residuals();
    void Attach();
    void DisplayGraph();
    void DisplayValues();
    void DisplayDataFile();
    void PrintRawData();
    void PrintGraph();
    void PrintValues();
};

} // namespace qv::curvematch
