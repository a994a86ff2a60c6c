#pragma once
// The activation-energy program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "thermorate/ShelfLife.h"
#include "thermorate/Stability.h"

namespace qv {
class frmClipboard;
}

namespace qv::thermorate {

ProgramParams ThermorateParams();

// The request of the time-unit dialog as this program words it.
QString ThermorateTimeComment();

class ThermorateProgram : public ProgramModule {
public:
    explicit ThermorateProgram(Program& program);
    ThermorateState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    // Closing the program prints a report page still open.
    bool CanClose() override;

    // File menu: the stability reader in the framework's open command.
    void OpenFileCommand();
    // "Close File": the interpolation's windows go with the file.
    void CloseFileCommand();
    // "Set Temperatures": the data window anew, the entry at set 1.
    void SetTemperaturesCommand();
    // The last temperature entered and the fit done: the time-unit dialog in front.
    void ShowTimeDialog();
    // OK of the time-unit dialog: with results they are completed and the graphs shown; before
    // any (from the data window) the unit is kept for the entry to go on.
    void TimeDialogOk(std::optional<int> option);
    // "Define Time Dimension": the time-unit dialog, from the data window on.
    void TimeCommand();

    void DisplayGraph();
    // The values window in one of its views ("Results" or "Values", the latter from set 1).
    void DisplayResults();
    void DisplayValues();

    // Interpolation: the time-point window, the end of the interpolation, the form feed.
    void InterpolateCommand();
    void ClearInterpolationCommand();
    // A temperature chosen (mouse or typed) has been interpolated: the windows follow the outcome.
    void InterpolationDone(InterpolationOutcome outcome);
    // Ends the report page still open.
    void EndReportPage();

    // Output.
    void PrintRawDataCommand();
    void PrintGraphsCommand();
    void PrintResultsCommand();
    void PrintValuesCommand();
    void ClipboardOk(frmClipboard& dialog);
};

} // namespace qv::thermorate
