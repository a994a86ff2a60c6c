#pragma once
// The editor's data window: the shared data window with the entry box, the transform box, the
// two exit buttons and the modes of the editor in place of the column choice.
#include "frmData.h"
#include "reze/RezeState.h"

class QLineEdit;
class QPushButton;

namespace qv::reze {

class RezeProgram;

class frmDataReze : public frmData {
    Q_OBJECT
public:
    explicit frmDataReze(RezeProgram& reze);

    QLineEdit* EntryBox() const { return txtModify; }
    QLineEdit* TransformBox() const { return txtTransform; }
    QString TitleText() const;
    Color ProceedColor() const;

    // Modes started from the menus (EditMode is set by the caller). False when the mode could
    // not start (a table as large as a file holds cannot grow).
    bool StartMode(const QString& mode);
    void StartTransform(const QString& title, const QString& description);
    void StartImport();
    // Quit Reze Entry and Exit File.
    void QuitEntry();
    void ExitFile();
    // The file label after the table got another name.
    void UpdateFileLabel();

protected:
    void BeforeLabels() override;
    void AfterLoad() override;
    void GridClick() override;
    QString CellText(int column, int row) override;

private:
    RezeProgram& reze_;
    RezeState& ed();
    RezeProgram& reze() { return reze_; }
    void BeginMode(const QString& title, const QString& prompt, bool armed);
    void ShowExitButtons(bool entry);
    void SetProceedColor(Color c);
    void CenterTitleLabel();
    void SelectEntryCell(GridCell at);
    void ShowEntryPrompt();
    void ScrollIntoView(GridCell at);
    void RefreshGrid();
    void ShowCell(GridCell at);
    void CompleteEntry(bool enableFile);

    void EntryEntered();
    void TransformEntered();
    void ChangeClick(int row, int col);
    void DeleteRowClick(int row);
    void DeleteColumnClick(int col);
    void ImportClick(int row, int col);
    void TransformClick(int col);

    QLineEdit* txtModify;
    QLineEdit* txtTransform;
    QPushButton* cmdExitEntry;
    QPushButton* cmdExitFile;
};

} // namespace qv::reze
