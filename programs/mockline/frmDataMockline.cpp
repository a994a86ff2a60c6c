/*
 * Walks the user through naming the last two columns of the table. The current step is not stored:
 * it is worked out from the first header or dimension still empty. AfterLoad marks the cell of
 * that step and shows its prompt; Enter writes the text to the table, the assumptions and the
 * draft, then loads the window again for the next step.
 */
#include "mockline/frmDataMockline.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Program.h"
#include "mockline/Mockline.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::mockline {

namespace {

constexpr Color ColorEntryCell = 0x80FFFF;

// No dimension: none at all, or the brackets of an empty entry in the assumptions.
bool DimensionEmpty(const QString& d) { return d.isEmpty() || d == "[]"; }

} // namespace

// The first gap decides. Columns count from 1 but the lists from 0: with 4 columns the new pair is
// columns 3 and 4, at indices 2 and 3. value() gives an empty text past the end of a list, so a
// list that is too short counts as a missing entry.
int HeaderEntryStep(const DataTable& t) {
    const int c = t.ColumnCount;
    if (c < 2) return 5;
    if (t.Headers.value(c - 2).isEmpty()) return 1;
    if (DimensionEmpty(t.Dimensions.value(c - 2))) return 2;
    if (t.Headers.value(c - 1).isEmpty()) return 3;
    if (DimensionEmpty(t.Dimensions.value(c - 1))) return 4;
    return 5;
}

QString HeaderEntryPrompt(int step, int c) {
    const QString x = "New abscissa vector in column " + QString::number(c - 1) + ":";
    const QString y = "New ordinate vector in column " + QString::number(c) + ":";
    switch (step) {
    case 1: return x + "\n" + "Enter HEADER and press ENTER";
    case 2: return x + "\n" + "Enter DIMENSION and press ENTER";
    case 3: return y + "\n" + "Enter HEADER and press ENTER";
    case 4: return y + "\n" + "Enter DIMENSION and press ENTER";
    default:
        return "New data vectors are shown in columns " + QString::number(c - 1) + ", " + QString::number(c) + "\n" +
               "Remember to save changed data file";
    }
}

frmDataMockline::frmDataMockline(MocklineProgram& ml) : frmData(ml.program()), ml_(ml) {
    lblTitle->setText("Simulation of Calibration: Raw Reze");
    PlaceTwips(fraProceed, 0, 0, 4800, 1550);
    PlaceTwips(lblProceed, 100, 250, 4600, 850);
    QFont bold = lblProceed->font();
    bold.setBold(true);
    lblProceed->setFont(bold);
    fraProceed->setTitle("New data vectors");
    fraRound->setTitle("Clipping");
    txtModify = new QLineEdit(fraProceed);
    txtModify->setObjectName("txtModify");
    PlaceTwips(txtModify, 300, 1130, 4200, 320);
    connect(txtModify, &QLineEdit::returnPressed, this, [this] { EntryEntered(); });
}

void frmDataMockline::AfterLoad() {
    const DataTable& t = program().state().Table;
    lblRounding->clear();
    const int step = HeaderEntryStep(t);
    lblProceed->setText(HeaderEntryPrompt(step, t.ColumnCount));
    if (step < 5) {
        // Headers stand in grid row 1, dimensions in row 2. With 6 columns, step 2 marks row 2,
        // column 5 and step 3 marks row 1, column 6.
        const int row = step == 1 || step == 3 ? 1 : 2;
        const int col = step <= 2 ? t.ColumnCount - 1 : t.ColumnCount;
        grdData->SetRow(row);
        grdData->SetCol(col);
        grdData->SetCellBackColor(row, col, ColorEntryCell);
    }
    txtModify->show();
    txtModify->setFocus();
}

void frmDataMockline::EntryEntered() {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    SimulationAssumptions& a = ml_.ms.Assumptions;
    const int step = HeaderEntryStep(t);
    if (step < 5) {
        // The blank makes an empty answer count as given, since " " is not isEmpty(); without it
        // the same step would come up forever. A dimension typed as "[]" still counts as empty and
        // is asked for again.
        const QString text = txtModify->text().isEmpty() ? QString(" ") : txtModify->text();
        const int c = t.ColumnCount;
        const int row = step == 1 || step == 3 ? 1 : 2;
        const int col = step <= 2 ? c - 1 : c;
        // Uses the step found before the text is stored; afterwards HeaderEntryStep already points
        // to the next cell.
        grdData->SetCellBackColor(row, col, grdData->BackColorFixed());
        // Dimensions are stored as typed: "[mg/l]" stays "[mg/l]".
        switch (step) {
        case 1: t.Header(c - 1) = a.ConcHeader = text; break;
        case 2: t.Dimensions[c - 2] = a.ConcDimension = text; break;
        case 3: t.Header(c) = a.SignalHeader = text; break;
        case 4: t.Dimensions[c - 1] = a.SignalDimension = text; break;
        }
        ml_.ms.Draft.ConcHeader = a.ConcHeader;
        ml_.ms.Draft.ConcDimension = a.ConcDimension;
        ml_.ms.Draft.SignalHeader = a.SignalHeader;
        ml_.ms.Draft.SignalDimension = a.SignalDimension;
        t.Modified = true;
    }
    txtModify->clear();
    // Comes after the store, because the next step is read from the table. At step 5 the typed
    // text is just dropped.
    Load();
}

} // namespace qv::mockline
