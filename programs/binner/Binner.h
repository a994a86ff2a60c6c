#pragma once
// The histogram program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "binner/Binning.h"

namespace qv::binner {

ProgramParams BinnerParams();

// The graph window's two views, as ViewMode names them.
inline const QString HistogramView = QStringLiteral("Binner");
inline const QString ProbabilityView = QStringLiteral("NPS");

class BinnerProgram : public ProgramModule {
public:
    explicit BinnerProgram(Program& program);
    BinnerState bs;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    void BeforeChooseVectors() override;

    // Where a step of the computation goes next.
    void Follow(const BinOutcome& outcome);
    // A click on column c of the data window.
    void ChooseColumn(int column);
    // The range dialog's Accept with what its OK read.
    void Accept(const RangeChoice& choice);

    void ShowView(const QString& viewMode);
    void ToggleOverlay();
    void StackCommand();
    void DisplayValues();
};

// The printed graph page of a view: title block, the graph at the printed graph lengths, then
// the results as "name : value" lines (histogram) or the comment (probability scale). false
// when nothing was printed.
bool PrintBinnerGraphPage(BinnerProgram& binner, const QString& viewMode);
// The class table window's tables: the results box and the class table paged under it.
bool PrintBinnerValues(BinnerProgram& binner);

} // namespace qv::binner
