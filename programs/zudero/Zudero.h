#pragma once
// The program that smooths a data column with a digital filter: its parameters, menu table and
// menu states, its forms and its commands.
#include "Program.h"
#include "zudero/Filters.h"
#include "zudero/SmoothGraph.h"

namespace qv {
class frmSelect;
}

namespace qv::zudero {

ProgramParams ZuderoParams();

class ZuderoProgram : public ProgramModule {
public:
    explicit ZuderoProgram(Program& program);
    ZuderoState z;
    SmoothGraphExtras extras; // residual plot and the abscissas of the last X interpolation

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;

    void ColumnsChosen() override;
    void TitlePageDefaults() override;
    bool CanClose() override;

    // Options menu.
    void SelectFilterType();
    void SelectFilterOrder();
    void ChooseWidth();
    // The filter dialog's OK.
    void FilterDialogOk(frmSelect& dialog);
    void Residuals();
    void InterpolateY();
    void InterpolateX();
    // The interpolation window's values: Y at x, and the abscissas where the trace reaches y*.
    void InterpolateAtX(double x);
    bool InterpolateAtY(double yStar);

    void Attach();
    void DisplayGraph();
    void DisplayValues();
    void DisplayDataFile();
    void PrintRawData();
    void PrintGraph();
    void PrintValues();

private:
    // The series smoothed and its graph shown; a width that does not fit is asked again.
    void SmoothAndShow();
    // The graph window's picture and interpolation grid, and the value in the window's box.
    void ShowInterpolated(double value);
    // Both interpolation modes off, an open interpolation page ended, the window gone.
    void EndInterpolation();
};

} // namespace qv::zudero
