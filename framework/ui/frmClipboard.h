#pragma once
// "Copy to Clipboard": the user picks one of the program's graphs or tables; OK runs the
// program's action, which puts it on the clipboard as a picture. Brings itself back to the
// front and stays open after a transfer with "Transfer complete" shown.
#include "Form.h"
#include <QStringList>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class FlexGrid;
class PictureBox;
struct TableDescription;

class frmClipboard : public Form {
    Q_OBJECT
public:
    frmClipboard(Program& program, QStringList options, std::function<void(frmClipboard&)> onOk);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;
    // An explanation window that gave way to the dialog comes back in front.

    void Ok();
    void Exit();
    // 1..count, 0 when none is selected. Selecting is the option's click (it stores the index
    // in ClipboardChoice and hides the "Transfer complete" label).
    int SelectedOption() const;
    void SelectOption(int index);
    void ShowComplete();
    // The same with a text of the program's own (a transfer in several steps); the window
    // widens to it.
    void ShowComplete(const QString& text);
    bool CompleteShown() const;
    // The hidden picture tables are drawn into.
    PictureBox& Picture() { return *picGraph; }
    // A dialog with its own two comments: one above the objects, the procedure below them (the
    // buttons then come under the second).
    void SetComments(const QString& above, const QString& below);
    // One line under the procedure, above the objects (what the program shows now).
    void SetSubtitle(const QString& text);

private:
    void OptionClick();

    QStringList options_;
    std::function<void(frmClipboard&)> onOk_;
    QLabel* lblComment;
    QGroupBox* fraClipboard;
    std::vector<QRadioButton*> optClipboard;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
    QLabel* lblComplete;
    PictureBox* picGraph;
    QString commentAbove_, commentBelow_;
    QLabel* lblComment2 = nullptr;
    QString subtitle_;
};

// What one option of the dialog copies: the window brought to the front first (it loads and
// draws itself), and the renderer that puts its object on the clipboard (false when nothing was
// copied; a table too big has given its message).
struct ClipboardObject {
    QString Window;
    std::function<bool(Program& program, Form& window, frmClipboard& dialog)> Copy;
};

// The renderers every program has: a picture box as drawn on screen, and a grid as a ruled table
// drawn from the window's description of it (or from its texts with the rules of its kind).
ClipboardObject PictureObject(const QString& window, const QString& picture);
ClipboardObject TableObject(const QString& window, const QString& grid, TableDescription (*kind)(const FlexGrid&));

// The OK of the programs whose options each copy one picture or table (Straightfit's: graph,
// table of main results, tables of detailed results): ClipboardChoice from the selection (none:
// "No option selected, try again !" and the input status "Error"); the current main window
// unloaded; the object copied; the dialog in front with "Transfer complete". A table that is too
// big gives the overflow message and leaves the clipboard as it was.
void CopyObjectToClipboard(Program& program, frmClipboard& dialog, const std::vector<ClipboardObject>& objects);

// Output menu "Copy to Clipboard": no option preselected, the dialog in front.
void ClipboardCommand(Program& program);

} // namespace qv
