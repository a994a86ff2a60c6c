/*
 * Lets the user pick the x and y columns of an opened file by clicking the grid, or type the
 * header and dimension of an added column into a box in the proceed frame. The base class's Load
 * fills the grid and then calls AfterLoad, which refuses a table that is too small or sets the
 * prompt and step that later clicks rely on. Progress is kept in SharedState (RoadState,
 * DataWindowStep, XColumn), and the module's ColumnsChosen takes over once y is confirmed.
 */
#include "frmComputedData.h"
#include "ComputedColumn.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Placement.h"
#include "Program.h"
#include <QGroupBox>
#include <QLineEdit>

namespace qv {

frmComputedData::frmComputedData(Program& program, ComputedDataParams params)
    : frmData(program), params_(std::move(params)) {
    // Room in the frame for three prompt lines and the entry box under them.
    PlaceTwips(fraProceed, 0, 0, 4800, 1500);
    PlaceTwips(lblProceed, 100, 250, 4600, 800);
    txtModify = new QLineEdit(fraProceed);
    txtModify->setObjectName("txtModify");
    // The label ends at 250 + 800 = 1050 twips, so the box from 1080 to 1400 lies below it and
    // inside the 1500 high frame.
    PlaceTwips(txtModify, 300, 1080, 4200, 320);
    txtModify->hide();
    connect(txtModify, &QLineEdit::returnPressed, this, [this] { EnterText(txtModify->text()); });
}

void frmComputedData::AfterLoad() {
    SharedState& s = program().state();
    if (params_.NeedsTwoColumns && s.Table.ColumnCount <= 1) {
        s.MsgBox(QString("Only one data column.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
        return;
    }
    if (s.Table.RowCount < params_.MinRows) {
        s.MsgBox("Less than " + QString::number(params_.MinRows) + " data rows." + "\n" + "Choose other file",
                 Exclamation);
        s.InputStatus = "Error";
        return;
    }
    DataWindowEntry entry = DataWindowOnLoad(s, params_.XPrompt, params_.ColonBeforeReminder);
    // With OpenProceed the whole entry is replaced, so no step is set and the box stays hidden;
    // the next branch swaps the text alone and keeps the step.
    if (s.RoadState == "Open" && !params_.OpenProceed.isEmpty())
        entry = {params_.OpenProceed, false, 0};
    else if (s.RoadState == "Open" && !params_.OffersRowNumber)
        entry.Proceed = params_.XPrompt;
    SetProceed(entry.Proceed);
    // Step 0 means that the current step is left as it is.
    if (entry.Step) s.DataWindowStep = entry.Step;
    if (!entry.Entering) {
        txtModify->hide();
        return;
    }
    BeginHeaderEntry(Grid(), *txtModify, s.Table.ColumnCount);
}

void frmComputedData::GridClick() {
    const QString road = program().state().RoadState;
    if (road == "Added" || (!params_.ClicksWhileDescribing && road == "Complete")) return;
    if (!params_.OpenProceed.isEmpty()) return; // no column choice
    ChooseColumnOrRow(Grid().Col());
}

void frmComputedData::ChooseColumnOrRow(int c) {
    SharedState& s = program().state();
    // Column 0 passes here, unlike in frmData::ChooseColumn: with 5 data columns, 0 to 5 are
    // accepted.
    if (c < 0 || c > s.Table.ColumnCount) return;
    const QString column = QString::number(c);
    if (s.DataWindowStep == 1) {
        if (s.MsgBox("Confirm column " + column + " as independent variable x", YesNo | Question) != AnswerYes) return;
        s.XColumn = c;
        s.DataWindowStep = 2;
        SetProceed("Column " + column + " is independent variable x." + "\n" +
                   "Select column for stochastic variable y");
    } else if (s.DataWindowStep == 2) {
        if (c == s.XColumn) {
            s.MsgBox("The stochastic variable can not be the same as the independent variable", Exclamation);
            return;
        }
        if (s.MsgBox("Confirm column " + column + " as stochastic variable y", YesNo | Question) != AnswerYes) return;
        s.YColumn = c;
        program().Module().ColumnsChosen();
    }
}

void frmComputedData::EnterText(const QString& text) {
    const QString proceed = EnterHeaderOrDimension(program().state(), Grid(), *txtModify, text, params_.Reset);
    if (proceed.isEmpty()) return; // no header entry under way
    SetProceed(proceed);
    // The text just entered can be wider than its column, so the columns are measured again and
    // the grid is centred anew.
    Refit();
}

void frmComputedData::ShowFileSaved() {
    SetFileLabel(*this, lblFile);
    SetProceed(QString("File saved under filename") + "\n" + program().state().Table.FilePath);
}

void frmComputedData::Refit() {
    FlexGrid& g = Grid();
    FitGridColumnsAll(*this, g, 0, program().state().Table.ColumnCount);
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
}

} // namespace qv
