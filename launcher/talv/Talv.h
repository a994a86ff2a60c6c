#pragma once
// The launcher: the suite's main menu. Its title page lists the analysis programs; a click
// starts one (and the launcher ends) or shows what it does.
#include "Program.h"
#include <QObject>
#include <QString>
#include <vector>

namespace qv::talv {

struct ProgramEntry {
    QString FileName;
    QString Description;
};
// The 27 programs in the order of the grid's rows 1 to 27.
const std::vector<ProgramEntry>& ProgramList();
// The executable a File Name stands for: the name in lower case, in the launcher's own folder.
QString ExecutableName(const QString& fileName);
// The line the report of a failed start adds when no file of the program is in the folder.
QString NotInstalledText();

// What the launcher keeps while it runs: the launcher's program module.
class Launcher : public QObject, public ProgramModule {
    Q_OBJECT
public:
    explicit Launcher(Program& program);

    // The launcher's forms; the shell's background stays the start window.
    void RegisterForms() override;
    // The launcher's own close ends it; it does not start itself again as the programs do.
    bool CanClose() override;

    QString SelectedProgram; // the file-name cell of the row last clicked
    QString CommentMode;     // "Comment" while the features window is open
    int HighlightedRow = 0;  // the row lit by the hover, 0 = none

    bool CommentOpen() const { return CommentMode == "Comment"; }

    // Starts SelectedProgram from the launcher's folder and ends the launcher. When the start
    // fails it says so and the launcher stays. Returns whether the program was started.
    bool StartSelectedProgram();
    // Ends the launcher at once (QUIT, Escape, a started program, the main window's close).
    void End();

    // The features window was closed by a press elsewhere: that press and its release are not
    // a click on the grid. Holds until the current event has been handled.
    void IgnoreClosingPress();
    bool ClosingPress() const { return closingPress_; }

private:
    bool ending_ = false;
    bool closingPress_ = false;
};

ProgramParams TalvParams();

} // namespace qv::talv
