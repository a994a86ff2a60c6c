#pragma once
// The data window of the programs that take a run of adjacent columns: the file's checks on
// load, then the clicks on the first and the last column; the program decides each click and
// what follows a taken run. Its frames and their labels follow the chosen font.
#include "frmData.h"

namespace qv {

class frmColumnRunData : public frmData {
    Q_OBJECT
public:
    // A click on column c at the current step.
    void ChooseColumn(int c);

protected:
    explicit frmColumnRunData(Program& program);
    void AfterLoad() override;
    void GridClick() override;

    enum class RunClick {
        Unchanged, // refused or not confirmed; the step stays
        Prompt,    // the window shows the proceed text (the next step, or back to the first)
        Taken,     // the run is stored: RunTaken follows
    };
    // "" when the file can be analysed, else the refusal.
    virtual QString FileRefusal(const DataTable& table) const = 0;
    // The program's decision on a click on data column c; with Prompt, proceed is the text.
    virtual RunClick Click(int c, QString& proceed) = 0;
    // The window's step after a taken run (it is usually unloaded here).
    virtual void RunTaken() = 0;

private:
    // The three frames and their labels in the window's font, each frame sized to its texts,
    // the row of frames centred again and the grid under it.
    void FitFramesToFont();
};

} // namespace qv
