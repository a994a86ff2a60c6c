#pragma once
// The three-factor design program: its parameters, menu table and menu states, its forms and
// the commands that are its own, over the design, the reduced model and the walk of its core.
#include "Program.h"
#include "trivar/Ascent.h"
#include "trivar/Design.h"
#include "trivar/Effects.h"
#include "trivar/TypedEntry.h"
#include <array>

namespace qv::trivar {

ProgramParams TrivarParams();

// The table window's two views (ViewMode).
inline const QString OptView = QStringLiteral("Opt");
inline const QString EffectsView = QStringLiteral("Effects");

// Everything the program keeps for the run (the title page resets the design).
struct TrivarState {
    QString DesignSource = "File"; // "File" or "New" (typed in by hand)
    QString DesignEntryState = "New";
    DesignColumns Columns;
    // A, B, C and the results: headers and dimensions (with brackets) of their columns.
    std::array<QString, 4> Headers, Dimensions;
    DesignInput Input;
    DesignGeometry Design;
    double S = 0;
    double Threshold = 0;
    ReducedModel Model;
    OptimizationLimits Limits;
    double TargetLowerAsSet = 0, TargetUpperAsSet = 0;
    GraphWindows Windows;
    AscentOutcome Ascent;
    // 0 off, 1 on, 2 on with a printed line on an open page.
    int InterpolationMode = 0;
    bool InterpolationReady = false;
    FactorValues Point{};
    double PointR = 0;
    // The typed results column of the data window.
    TypedEntry Entry;
};

class TrivarProgram : public ProgramModule {
public:
    explicit TrivarProgram(Program& program);
    TrivarState st;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    void BeforeChooseVectors() override;
    // Closing the program prints interpolation lines sent to a page still open.
    bool CanClose() override;

    // The data file's data window is for the column choice until its design was analysed.
    bool ChoosingColumns() const { return st.DesignSource == "File" && st.DesignEntryState == "New"; }

    // File menu.
    void OpenCommand();
    void EnterManuallyCommand();
    // The levels window's OK passed: the typed design's levels in, the results column next.
    void LevelsEntered(const LevelsOutcome& levels);
    // The column choice is complete, or the typed results were accepted: the analysis.
    void RunFactorAnalysis();
    // Options menu.
    void ExperimentalValuesCommand();
    void StandardDeviationCommand();
    void LimitsCommand();
    void InterpolationCommand();
    void ClearInterpolationCommand();
    // The limits dialog's OK passed: the limits in force and the walk done anew. A walk whose
    // values are not all numbers is refused (message, the limits and the dialog stay): false.
    bool LimitsAccepted(const OptimizationLimits& limits);
    // Display menu.
    void ShowGraphWindow();
    void ShowTableWindow(const QString& viewMode);
    // The model at this point, which becomes the interpolation point, and the graph window
    // redrawn. A value that is not a number (a point far beyond the design within wide limits) is
    // refused with a message: the point and its value stay as they were, false.
    bool InterpolateModelAtPoint(const FactorValues& point);
    // Output menu.
    void PrintGraphCommand();
    void PrintTablesCommand(const QString& viewMode);
    void PrintDataCommand();
    // Interpolation lines sent to a page that is still open are printed on their own page first,
    // so that another printout does not land on it.
    void EndInterpolationPage();

    // The walk on the model and the limits in force; false (nothing changed) when its values
    // are not all numbers.
    bool Search();
    // The walk and the graph window; a walk refused as above asks for the limits again.
    void SearchAndShowGraph();
    // Effects and model from the input in force.
    void ComputeModel();
    // The file label's text.
    QString FileLabelText() const;
};

} // namespace qv::trivar
