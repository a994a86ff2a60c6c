/*
 * Asks for a row count, a column count and a way to fill the table, then creates the empty table.
 * The radio buttons write the choice straight into the shared EditMode, so OK reads just the two
 * sizes from the boxes and checks them together with that mode. A refused check keeps the dialog
 * open; otherwise the table is made, the dialog unloaded and frmData shown, which goes on from
 * EditMode. Exit clears EditMode and goes back to frmTitlePage.
 */
#include "reze/frmNewFile.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "RezeFile.h"
#include "reze/Reze.h"
#include "reze/TableEdit.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv::reze {

namespace {

// The palette's Base colour is the sole record that a box was refused; BoxColor reads it back from
// there.
void PaintBox(QLineEdit* box, Color c) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    box->setPalette(pal);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Color back, int left, int top) {
    QPushButton* b = qv::MakeButton(parent, name, caption, back);
    PlaceTwips(b, left, top, 1300, 450);
    b->show();
    return b;
}
} // namespace

frmNewFile::frmNewFile(RezeProgram& reze) : Form(reze.program(), "frmNewFile"), reze_(reze) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Create New Reze File");
    lblTitle = MakeLabel(this, "lblTitle", "Define size of new file !");
    StyleLabel(lblTitle, ColorDialogGrey, ColorBlack, {"Arial", 12, true, false});
    PlaceTwips(lblTitle, 0, 120, 4800, 420);

    lblRows = MakeLabel(this, "lblEnterRows", "Input number of rows  N:");
    lblColumns = MakeLabel(this, "lblEnterColumns", "Input number of columns  M:");
    StyleLabel(lblRows, ColorDialogGrey, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
    StyleLabel(lblColumns, ColorDialogGrey, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(lblRows, 300, 700, 2700, 320);
    PlaceTwips(lblColumns, 300, 1150, 2700, 320);
    txtEnterRows = new QLineEdit(this);
    txtEnterRows->setObjectName("txtEnterRows");
    txtEnterColumns = new QLineEdit(this);
    txtEnterColumns->setObjectName("txtEnterColumns");
    PlaceTwips(txtEnterRows, 3100, 700, 1300, 320);
    PlaceTwips(txtEnterColumns, 3100, 1150, 1300, 320);
    for (QLineEdit* box : {txtEnterRows, txtEnterColumns}) {
        PaintBox(box, ColorYellow);
        box->show();
    }
    // Enter just moves between the two boxes, in a circle. It does not submit the dialog.
    connect(txtEnterRows, &QLineEdit::returnPressed, this, [this] { txtEnterColumns->setFocus(); });
    connect(txtEnterColumns, &QLineEdit::returnPressed, this, [this] { txtEnterRows->setFocus(); });

    fraInput = new QGroupBox("Input Reze", this);
    fraInput->setObjectName("fraInput");
    PlaceTwips(fraInput, 300, 1650, 4100, 1400);
    fraInput->show();
    const char* captions[] = {"Row by Row", "Column by Column", "Leave empty"};
    // k counts from 0, but object names and OptionClick count from 1: k = 0 is optInput1 and calls
    // OptionClick(1).
    for (int k = 0; k < 3; ++k) {
        optInput[k] = new QRadioButton(captions[k], fraInput);
        optInput[k]->setObjectName("optInput" + QString::number(k + 1));
        PlaceTwips(optInput[k], 300, 320 + 330 * k, 3500, 300);
        optInput[k]->show();
        connect(optInput[k], &QRadioButton::clicked, this, [this, k] { OptionClick(k + 1); });
    }

    // 3110 twips, 60 below the frame. The 1650 and 1400 repeat the top and height given to
    // fraInput, so they must change together.
    const int buttonTop = 1650 + 1400 + 60;
    cmdOK = MakeButton(this, "cmdOK", "OK", ColorGreen, 700, buttonTop);
    cmdExit = MakeButton(this, "cmdExit", "Exit", ColorRed, 2800, buttonTop);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

Color frmNewFile::BoxColor(const QLineEdit* box) {
    const QColor c = box->palette().color(QPalette::Base);
    return RGB(c.red(), c.green(), c.blue());
}

// The size follows from the controls placed in the constructor: the height is 1650 + 1400 + 560 =
// 3610 twips, which leaves 50 below the buttons (3110 + 450). The 1050 in the vertical centring
// lifts the form by half of that, 525 twips.
void frmNewFile::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    const int width = WidthTwipsOf(lblTitle) + 70;
    const int height = TopTwipsOf(fraInput) + HeightTwipsOf(fraInput) + 560;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height - 1050) / 2);
}

void frmNewFile::Deactivated() { program().Show(Name()); }

void frmNewFile::OptionClick(int index) {
    static const char* modes[] = {"RowByRow", "ColByCol", "Empty"};
    if (index < 1 || index > 3) return;
    // A direct call has not checked the button yet. setChecked does not emit clicked, so this
    // handler is not entered a second time.
    if (!optInput[index - 1]->isChecked()) optInput[index - 1]->setChecked(true);
    reze_.editor().EditMode = modes[index - 1];
}

void frmNewFile::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Exit();
        return;
    }
    Form::keyPressEvent(e);
}

void frmNewFile::Exit() {
    Program& p = program();
    RezeState& ed = reze_.editor();
    ed.EditMode.clear();
    p.state().Table.Modified = false;
    // After Unload just the local p is used, so the last step does not depend on the form still
    // existing.
    p.Unload(this);
    p.Show("frmTitlePage");
}

void frmNewFile::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    RezeState& ed = reze_.editor();
    // Both boxes go back to yellow first, so that red from an earlier attempt does not stay on a
    // box that is now right.
    PaintBox(txtEnterRows, ColorYellow);
    PaintBox(txtEnterColumns, ColorYellow);
    const NewFileCheck c = CheckNewFile(s, txtEnterRows->text(), txtEnterColumns->text(), ed.EditMode);
    if (c.Field == 1 || c.Field == 2) {
        QLineEdit* box = c.Field == 1 ? txtEnterRows : txtEnterColumns;
        // A cleared box stays yellow and empty; otherwise the refused text is kept in red so that
        // it can be corrected.
        if (c.Cleared)
            box->clear();
        else
            PaintBox(box, ColorRed);
        box->setFocus();
        return;
    }
    // A refusal that belongs to neither box also keeps the dialog open, with both boxes left as
    // they are.
    if (c.Field != 0) return;
    MakeNewTable(s.Table, c.Rows, c.Columns);
    // An empty table goes to the save step at once, and the mode becomes "Open" before frmData is
    // shown. The other two modes stay set, so frmData starts with the entry walk.
    if (ed.EditMode == "Empty") {
        SaveDataFileAs(s);
        ed.EditMode = "Open";
    }
    p.Unload(this);
    p.Show("frmData");
}

} // namespace qv::reze
