/*
 * Runs the dialog in two stages, so that entries can be checked and their class boundaries seen
 * before anything is binned. Load fills the boxes from the bin table and resets the earlier
 * choice. Ok sends the three entered texts to the check and, on success, stores the result in
 * choice_ and reveals the Accept button. Accept closes the dialog and hands the stored choice to
 * the program, while Exit just closes it. The flag chosen_ links the stages: Accept does nothing
 * until an Ok has succeeded.
 */
#include "binner/frmRange.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "Twips.h"
#include "binner/Binner.h"
#include "frmDefScale.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace qv::binner {

namespace {

// Both kinds of box have the same size and differ in whether they can be edited or reached with
// the Tab key.
QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (locked) {
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
    }
    PlaceTwips(box, left, top, 1300, 315);
    return box;
}

void Caption(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = MakeLabel(parent, {}, text);
    PlaceTwips(l, left, top, width, 280);
}

} // namespace

frmRange::frmRange(BinnerProgram& binner) : Form(binner.program(), "frmRange"), binner_(binner) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Range and Number of Bins");
    setFont(ToQFont({"Arial", 9, false, false}));

    QGroupBox* fraExtreme = MakeFrame(this, "fraExtreme", "Extreme Values", ColorCyan);
    PlaceTwips(fraExtreme, 120, 120, 2700, 1150);
    Caption(fraExtreme, "Xmin:", 150, 350, 800);
    txtXmin = MakeBox(fraExtreme, "txtXmin", 1000, 330, true);
    Caption(fraExtreme, "Xmax:", 150, 750, 800);
    txtXmax = MakeBox(fraExtreme, "txtXmax", 1000, 730, true);

    QGroupBox* fraRange = MakeFrame(this, "fraRange", "Range", ColorCyan);
    PlaceTwips(fraRange, 2940, 120, 2700, 1150);
    Caption(fraRange, "from", 150, 350, 800);
    txtRangeStart = MakeBox(fraRange, "txtRangeStart", 1000, 330, false);
    Caption(fraRange, "to", 150, 750, 800);
    txtRangeEnd = MakeBox(fraRange, "txtRangeEnd", 1000, 730, false);

    QGroupBox* fraBins = MakeFrame(this, "fraBins", "Number of Bins", ColorCyan);
    PlaceTwips(fraBins, 120, 1390, 5520, 1150);
    lblNumber = MakeLabel(fraBins, "lblNumber", {});
    PlaceTwips(lblNumber, 150, 350, 1500, 280);
    Caption(fraBins, "proposed:", 1800, 350, 1100);
    txtProposed = MakeBox(fraBins, "txtProposed", 3000, 330, true);
    Caption(fraBins, "selected:", 1800, 750, 1100);
    txtSelected = MakeBox(fraBins, "txtSelected", 3000, 730, false);

    QGroupBox* fraBoundaries = MakeFrame(this, "fraBoundaries", "Class boundaries", ColorCyan);
    PlaceTwips(fraBoundaries, 120, 2660, 5520, 1500);
    txtBoundaries = new QPlainTextEdit(fraBoundaries);
    txtBoundaries->setObjectName("txtBoundaries");
    txtBoundaries->setReadOnly(true);
    PlaceTwips(txtBoundaries, 120, 300, 5280, 1080);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 120, 4250, 1000, 400);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 3440, 4250, 1000, 400);
    cmdAccepted = MakeOkButton(this, "cmdAccepted", "Accept");
    PlaceTwips(cmdAccepted, 4640, 4250, 1000, 400);
    // Hidden until Ok has produced a choice that could be accepted.
    cmdAccepted->hide();
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdAccepted, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmRange::Load() {
    const SharedState& s = program().state();
    const RangeDialogTexts d = LoadRangeDialog(binner_.bs.Table);
    txtXmin->setText(d.Xmin);
    txtXmax->setText(d.Xmax);
    txtRangeStart->setText(d.RangeStart);
    txtRangeEnd->setText(d.RangeEnd);
    txtProposed->setText(d.Proposed);
    txtSelected->setText(d.Selected);
    lblNumber->setText(d.Number);
    // Every value whole, from its first digit: the boxes and the dialog widened where one is wider.
    const std::vector<QLineEdit*> boxes = {txtXmin, txtXmax, txtRangeStart, txtRangeEnd};
    for (QLineEdit* box : boxes) box->setCursorPosition(0);
    const int grown = WidenBoxesToTheirTexts(this, boxes);
    // The right edge of the Accept button, 4640 + 1000, plus 220 gives 5860 twips. The growth
    // comes back in pixels and is converted before it is added.
    const int width = 4640 + 1000 + 220 + static_cast<int>(std::lround(PixelsToTwipsX(grown)));
    // This makes 4680 twips, 30 more than the lower edge of the buttons at 4250 + 400.
    const int height = 2660 + 1500 + 520;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    txtBoundaries->clear();
    cmdAccepted->hide();
    // Boundaries, button and flag are reset together; a leftover of one would show or permit a
    // choice from an earlier use of the dialog.
    chosen_ = false;
    txtRangeStart->setFocus();
}

// Asks for the form again by name as soon as it loses activation, which keeps the dialog in front
// while it is loaded.
void frmRange::Deactivated() { program().Show(Name()); }

bool frmRange::Ok() {
    const RangeOkOutcome out =
        RangeDialogOk(program().state(), {txtRangeStart->text(), txtRangeEnd->text(), txtSelected->text()});
    if (!out.Ok) {
        // The check names the field at fault. That box is emptied and gets the focus for a new
        // entry, while the other entries stay; for any other value no box is touched.
        QLineEdit* box = out.Clear == RangeField::RangeStart ? txtRangeStart
                         : out.Clear == RangeField::RangeEnd ? txtRangeEnd
                         : out.Clear == RangeField::Selected ? txtSelected
                                                             : nullptr;
        if (box) {
            box->clear();
            box->setFocus();
        }
        return false;
    }
    // What is stored is the checked result, not the box texts, so typing after OK does not change
    // what Accept passes on until OK succeeds again.
    choice_ = out.Choice;
    chosen_ = true;
    txtBoundaries->setPlainText(out.Boundaries);
    cmdAccepted->show();
    return true;
}

void frmRange::Accept() {
    // Guards direct calls, which do not depend on the button being visible.
    if (!chosen_) return;
    // The choice is copied before Unload so that it does not depend on the form afterwards. The
    // dialog closes first, since as long as it is loaded a deactivation would bring it back in
    // front of the next window.
    const RangeChoice choice = choice_;
    program().Unload(this);
    binner_.Accept(choice);
}

void frmRange::Exit() { program().Unload(this); }

// isHidden() reports the button's own state, so the answer is right even while the dialog itself
// is not on the screen, where isVisible() would give false.
bool frmRange::AcceptVisible() const { return !cmdAccepted->isHidden(); }

// Gives null for an unknown name. The boundaries are in a different kind of widget and have their
// own getter.
QLineEdit* frmRange::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

QString frmRange::Boundaries() const { return txtBoundaries->toPlainText(); }

} // namespace qv::binner
