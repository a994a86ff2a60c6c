#pragma once
// The shelf-life program of one stability series: its parameters, menu table and menu states,
// its forms and the commands that are its own.
#include "Program.h"
#include "keepdate/ShelfLifeSearch.h"

namespace qv {
class frmClipboard;
}

namespace qv::keepdate {

ProgramParams KeepdateParams();

// The request of the time-unit dialog as this program words it.
QString KeepdateTimeComment();

class KeepdateProgram : public ProgramModule {
public:
    explicit KeepdateProgram(Program& program);
    KeepdateState ks;
    double ResidualFactor = 0, ResidualPosition = 0; // 0: no residual plot

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;

    // A column confirmed in the data window; the content column opens the evaluation window.
    void ColumnClicked(int column);
    // OK of the evaluation window with the mode chosen (nullopt: none).
    void EvaluationOk(std::optional<int> mode);
    void EvaluationExit();
    // OK of the time-unit dialog.
    void TimeDialogOk(std::optional<int> option);
    void TimeCommand();
    void SecondLimitCommand();
    void ResidualsCommand();
    void DisplayGraph();
    void DisplayValues();
    bool PrintGraphCommand();
    bool PrintValuesCommand();
    void ClipboardOk(frmClipboard& dialog);
};

} // namespace qv::keepdate
