/*
 * Turns two clicks on grid columns into the choice of the two data sets. DataWindowStep in the
 * shared state says which click is awaited, and ColumnsLoaded takes over once both columns are
 * stored.
 */
#include "duomean/frmDataTwoSets.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "duomean/Duomean.h"

namespace qv::duomean {

frmDataTwoSets::frmDataTwoSets(DuomeanProgram& module) : frmData(module.program()), module_(module) {}

void frmDataTwoSets::AfterLoad() {
    frmData::AfterLoad();
    SharedState& s = program().state();
    PlaceSubtitleLabel(*this, lblFile, module_.FileLabelText(), 0);
    if (s.InputStatus == "Error") return;
    SetProceed(FirstSetPrompt());
    s.DataWindowStep = 1;
}

void frmDataTwoSets::GridClick() { ChooseSet(grdData->Col()); }

void frmDataTwoSets::ChooseSet(int c) {
    SharedState& s = program().state();
    if (c < 1 || c > s.Table.ColumnCount) return; // the row-number column is no data column
    // A step other than 2 counts as the first choice. Answering No changes neither the column nor
    // the step, so the user can click again.
    if (s.DataWindowStep != 2) {
        if (s.MsgBox("Confirm column " + QString::number(c) + " as first data set", YesNo | Question) != AnswerYes)
            return;
        module_.st.FirstColumn = c;
        s.DataWindowStep = 2;
        SetProceed(SecondSetPrompt(c));
        return;
    }
    // Tested before the question; the step stays 2.
    if (c == module_.st.FirstColumn) {
        s.MsgBox("The second data set can not be the same as the first one", Exclamation);
        return;
    }
    if (s.MsgBox("Confirm column " + QString::number(c) + " as second data set", YesNo | Question) != AnswerYes) return;
    module_.st.SecondColumn = c;
    module_.ColumnsLoaded();
}

} // namespace qv::duomean
