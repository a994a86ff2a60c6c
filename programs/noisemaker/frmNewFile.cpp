/*
 * Asks for the row count of a new file and keeps asking until the count is accepted or the user
 * exits. Ok hands the text to CheckNewFileRows and, on success, lets MakeNewNoiseFile reset table
 * and noise state before the function choice opens. The box colour lives in the palette alone,
 * where PaintBox writes it and BoxColor reads it.
 */
#include "noisemaker/frmNewFile.h"
#include "Controls.h"
#include "Program.h"
#include "noisemaker/Noisemaker.h"
#include <QLineEdit>
#include <QPushButton>

namespace qv::noisemaker {

namespace {
void PaintBox(QLineEdit* box, Color c) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    box->setPalette(pal);
}
} // namespace

frmNewFile::frmNewFile(NoisemakerProgram& nm) : Form(nm.program(), "frmNewFile"), nm_(nm) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Create New Reze File");
    lblTitle = MakeLabel(this, "lblTitle", "Define size of new file !");
    StyleLabel(lblTitle, ColorDialogGrey, ColorBlack, {"Arial", 12, true, false});
    PlaceTwips(lblTitle, 0, 120, 4800, 420);
    lblRows = MakeLabel(this, "lblRows", "Input number of data points N");
    StyleLabel(lblRows, ColorDialogGrey, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(lblRows, 300, 750, 2700, 320);
    txtEnterRows = new QLineEdit(this);
    txtEnterRows->setObjectName("txtEnterRows");
    PlaceTwips(txtEnterRows, 3100, 750, 1300, 320);
    PaintBox(txtEnterRows, ColorYellow);
    txtEnterRows->show();
    // Enter in the box does the same as the OK button.
    connect(txtEnterRows, &QLineEdit::returnPressed, this, [this] { Ok(); });
    cmdOK = MakeButton(this, "cmdOK", "OK", ColorGreen);
    PlaceTwips(cmdOK, 700, 1350, 1300, 450);
    cmdOK->show();
    cmdExit = MakeButton(this, "cmdExit", "Exit", ColorRed);
    PlaceTwips(cmdExit, 2800, 1350, 1300, 450);
    cmdExit->show();
    connect(cmdOK, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmNewFile::Load() {
    const SharedState& s = program().state();
    // The form is sized from its controls, so moving the title or Exit changes it too: a title
    // 4800 wide gives a width of 4870.
    const int width = WidthTwipsOf(lblTitle) + 70;
    const int height = TopTwipsOf(cmdExit) + HeightTwipsOf(cmdExit) + 600;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height - 1050) / 2);
    txtEnterRows->setFocus();
}

// Shows itself again when it loses the front, so it has to be unloaded before another form can
// take over.
void frmNewFile::Deactivated() { program().Show(Name()); }

Color frmNewFile::BoxColor() const {
    const QColor c = txtEnterRows->palette().color(QPalette::Base);
    return RGB(c.red(), c.green(), c.blue());
}

void frmNewFile::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    // Takes back the red of an earlier refusal before the new text is judged.
    PaintBox(txtEnterRows, ColorYellow);
    const NewFileSize size = CheckNewFileRows(s, txtEnterRows->text());
    if (size.Rows > 0) {
        // The table must exist before frmSetFunction opens, since a simulation takes its point
        // count from it.
        MakeNewNoiseFile(s, nm_.st, size.Rows);
        // Unloaded first, or Deactivated would bring this form back over the next one; no member
        // is used afterwards.
        p.Unload(this);
        p.Show("frmSetFunction");
        return;
    }
    if (size.Message.isEmpty()) { // unreadable: the parser has warned
        txtEnterRows->clear();
        txtEnterRows->setFocus();
        return;
    }
    // A readable number outside the limits stays in the box for correction, marked red, whereas
    // unreadable text is erased above.
    s.MsgBox(size.Message, Exclamation);
    txtEnterRows->setFocus();
    PaintBox(txtEnterRows, ColorRed);
}

// Leaves the table and the noise state untouched.
void frmNewFile::Exit() {
    Program& p = program();
    p.Unload(this);
    p.Show("frmTitlePage");
}

} // namespace qv::noisemaker
