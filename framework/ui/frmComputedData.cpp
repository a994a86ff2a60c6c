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

namespace {
constexpr Color kEntryCell = 0x80FFFF;
}

frmComputedData::frmComputedData(Program& program, ComputedDataParams params)
    : frmData(program), params_(std::move(params)) {
    // Room in the frame for three prompt lines and the entry box under them.
    PlaceTwips(fraProceed, 0, 0, 4800, 1500);
    PlaceTwips(lblProceed, 100, 250, 4600, 800);
    txtModify = new QLineEdit(fraProceed);
    txtModify->setObjectName("txtModify");
    PlaceTwips(txtModify, 300, 1080, 4200, 320);
    txtModify->hide();
    connect(txtModify, &QLineEdit::returnPressed, this, [this] { EnterText(txtModify->text()); });
}

void frmComputedData::AfterLoad() {
    SharedState& s = program().state();
    if (s.Table.RowCount <= 2) {
        s.MsgBox(QString("Less than 3 data rows.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
        return;
    }
    const DataWindowEntry entry = DataWindowOnLoad(s, params_.XPrompt);
    SetProceed(entry.Proceed);
    if (entry.Step) s.DataWindowStep = entry.Step;
    if (!entry.Entering) {
        txtModify->hide();
        return;
    }
    FlexGrid& g = Grid();
    g.SetRow(1);
    g.SetCol(s.Table.ColumnCount);
    g.SetCellBackColor(1, s.Table.ColumnCount, kEntryCell);
    txtModify->clear();
    txtModify->show();
    txtModify->setFocus();
}

void frmComputedData::GridClick() {
    const QString road = program().state().RoadState;
    if (!params_.ClicksWhileDescribing && (road == "Added" || road == "Complete")) return;
    ChooseColumnOrRow(Grid().Col());
}

void frmComputedData::ChooseColumnOrRow(int c) {
    SharedState& s = program().state();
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
    SharedState& s = program().state();
    if (s.RoadState != "Added") return; // no header entry under way
    const int j = s.Table.ColumnCount;
    const int step = s.DataWindowStep;
    SetProceed(EnterColumnDescription(s, text));
    FlexGrid& g = Grid();
    if (step == 1) {
        g.SetTextMatrix(1, j, s.Table.Header(j));
        g.SetCellBackColor(1, j, g.BackColorFixed());
        g.SetRow(2);
        g.SetCol(j);
        g.SetCellBackColor(2, j, kEntryCell);
        txtModify->clear();
        txtModify->setFocus();
    } else {
        g.SetTextMatrix(2, j, s.Table.Dimension(j));
        g.SetCellBackColor(2, j, g.BackColorFixed());
        txtModify->hide();
    }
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
