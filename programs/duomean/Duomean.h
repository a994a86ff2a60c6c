#pragma once
// The two-means program: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "duomean/MeanTests.h"
#include "duomean/Scan.h"

namespace qv::duomean {

ProgramParams DuomeanParams();

// ExplanationMode: the equations or the references in the explanation window.
inline const QString ExplainEquations = QStringLiteral("Equ");
inline const QString ExplainReferences = QStringLiteral("Ref");

class DuomeanProgram : public ProgramModule {
public:
    explicit DuomeanProgram(Program& program);
    DuomeanState st;
    ScanState scan;
    QString ExplanationMode = ExplainEquations;
    // The main window the manual-entry window's Exit shows again (the title page when none).
    QString EntryReturn;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    QString ValuesWindow() const override { return QStringLiteral("frmValues"); }

    // File menu: the six values typed in; a data file read (a failed read keeps the path and the
    // windows as they were).
    void EnterManually();
    void OpenCommand();
    // Reze menu: new data sets (the manual-entry window empty, the results kept for Exit), the
    // typed values changed, new columns of the file.
    void NewDataSets();
    void ChangeData();
    void ChooseNewVectors();
    // The window of the display commands, shown anew.
    void ShowWindow(const QString& name);
    // Display "Equations" / "References" and their printouts.
    void ShowExplanation(const QString& mode);
    void PrintExplanation(const QString& mode);
    // The data window's second confirmed column: the results, or the refusal with its step.
    void ColumnsLoaded();
    // The file label's text: "manual data entry" for typed data.
    QString FileLabelText() const;
    // Typed means and standard deviations are shown as typed.
    QString MeanText(double v) const;
    QString SdText(double v) const;
};

} // namespace qv::duomean
