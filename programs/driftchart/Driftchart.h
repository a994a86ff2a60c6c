#pragma once
// The cumulative-sum chart program: its parameters, menu table and menu states, its forms and
// its commands.
#include "Program.h"
#include "driftchart/Drift.h"

namespace qv::driftchart {

ProgramParams DriftchartParams();

class DriftchartProgram : public ProgramModule {
public:
    explicit DriftchartProgram(Program& program);
    DriftchartState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;

    void ColumnsChosen() override;
    void TitlePageDefaults() override;

    // frmMean's OK: the mean defined, the chart shown; else the dialog stays.
    void MeanOk();
    void DefineMean();
    void Trace();
    void DisplayGraph();
    void DisplayValues();
    bool PrintRawData();
    bool PrintGraph();
    bool PrintValues();
};

} // namespace qv::driftchart
