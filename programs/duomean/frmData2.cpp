/*
 * Lets the user type the six input values and hands them to ReadManualEntry, which decides whether
 * they are accepted. Load fills the fields from the stored input, and ShowEmpty blanks them
 * afterwards without touching that input. Ok either stays open with the cursor in the refused
 * field or replaces the windows behind it with fresh results; Exit goes back to the window the
 * entry was started from.
 */
#include "duomean/frmData2.h"
#include "ApplyWindowMenuStates.h"
#include "Controls.h"
#include "Fonts.h"
#include "Layout.h"
#include "Program.h"
#include "duomean/Duomean.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::duomean {

namespace {
constexpr Color kBack = 0xFFFFC0;

// Builds one data set's frame and returns it, writing its three edit boxes to boxes in the order
// mean, standard deviation, count; the array must have room for three. The suffix completes the
// object names, so "1" gives txtXBar1, txtStdv1 and txtNumber1. Rows are 380 twips apart, which
// puts the boxes at 310, 690 and 1070.
QGroupBox* SetFrame(QWidget* parent, const QString& name, const QString& caption, int top, QLineEdit** boxes,
                    const QString& suffix) {
    QGroupBox* g = MakeFrame(parent, name, caption, kBack);
    PlaceTwips(g, 200, top, 5200, 1500);
    const char* labels[] = {"Mean :", "Standard deviation  s :", "Number of measurements  n :"};
    const QString names[] = {"txtXBar" + suffix, "txtStdv" + suffix, "txtNumber" + suffix};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = MakeLabel(g, {}, labels[i]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(l, 100, 330 + 380 * i, 2900, 300);
        auto* box = new QLineEdit(g);
        box->setObjectName(names[i]);
        PlaceTwips(box, 3150, 310 + 380 * i, 1800, 330);
        boxes[i] = box;
    }
    return g;
}
} // namespace

frmData2::frmData2(DuomeanProgram& module) : Form(module.program(), "frmData2"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Display and Select Reze");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle", "t-Test: Raw Reze");
    StyleLabel(lblTitle, kBack, 0x008000, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    QLineEdit* first[3];
    QLineEdit* second[3];
    fraFirst = SetFrame(this, "fraFirst", "First data set", 700, first, "1");
    fraSecond = SetFrame(this, "fraSecond", "Second data set", 2350, second, "2");
    txtXBar1 = first[0], txtStdv1 = first[1], txtNumber1 = first[2];
    txtXBar2 = second[0], txtStdv2 = second[1], txtNumber2 = second[2];
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 5600, 800, 1100, 450);
    cmdOk = MakeOkButton(this, "cmdOk", "Ok");
    PlaceTwips(cmdOk, 5600, 1450, 1100, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// The search goes through nested children, so it reaches the boxes inside the two frames; an
// unknown name gives null.
QLineEdit* frmData2::Field(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmData2::Load() {
    const SharedState& s = program().state();
    // The window is sized by its lowest frame and its rightmost button: 2350 + 1500 + 500 = 4350
    // high and 5600 + 1100 + 200 = 6900 wide. Moving either control resizes it.
    const int height = TopTwipsOf(fraSecond) + HeightTwipsOf(fraSecond) + 500;
    const int width = LeftTwipsOf(cmdExit) + WidthTwipsOf(cmdExit) + 200;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height - 1050) / 2);
    SetTitleLabel(*this, lblTitle, "t-Test: Raw Reze");
    // Not a main window (Exit shows the one behind again), so its menus are set here.
    ApplyWindowMenuStates(program(), Name());
    // A count of 0 in the first data set is taken as no input yet, and the empty texts are
    // requested, as in ShowEmpty.
    const ManualEntryTexts t = ManualEntryTextsFor(module_.st, module_.st.Input.N1 == 0);
    txtXBar1->setText(t.Mean1);
    txtXBar2->setText(t.Mean2);
    txtStdv1->setText(t.Stdv1);
    txtStdv2->setText(t.Stdv2);
    txtNumber1->setText(t.Number1);
    txtNumber2->setText(t.Number2);
    txtXBar1->setFocus();
}

void frmData2::ShowEmpty() {
    const ManualEntryTexts t = ManualEntryTextsFor(module_.st, true);
    // Spelling out the first pair fixes the element type; the braced entries after it are
    // converted to that type.
    for (auto [box, text] : {std::pair{txtXBar1, t.Mean1},
                             {txtXBar2, t.Mean2},
                             {txtStdv1, t.Stdv1},
                             {txtStdv2, t.Stdv2},
                             {txtNumber1, t.Number1},
                             {txtNumber2, t.Number2}})
        box->setText(text);
    txtXBar1->setFocus();
}

void frmData2::Deactivated() { program().Show(Name()); }

bool frmData2::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    const ManualEntryOutcome outcome = ReadManualEntry(s, module_.st,
                                                       {txtXBar1->text(), txtXBar2->text(), txtStdv1->text(),
                                                        txtStdv2->text(), txtNumber1->text(), txtNumber2->text()});
    if (!outcome.Success) {
        // The position in this array is the numeric value of outcome.Focus, so both must keep the
        // same order: 0 is no field, 3 is txtStdv1.
        QLineEdit* boxes[] = {nullptr, txtXBar1, txtXBar2, txtStdv1, txtStdv2, txtNumber1, txtNumber2};
        QLineEdit* box = boxes[static_cast<int>(outcome.Focus)];
        if (box && outcome.ClearField) box->clear();
        if (!outcome.Message.isEmpty()) s.MsgBox(outcome.Message, Exclamation);
        // Focus is set after the message, so the cursor is in the field once the box has been
        // closed.
        if (box) box->setFocus();
        return false;
    }
    // This window goes first, because while it is loaded Deactivated asks for it to be shown
    // again.
    p.Unload(this);
    p.Unload(p.CurrentMainWindow());
    // Unloaded by name as well, since it need not be the current main window; Show then has to
    // load it anew with the values just taken.
    p.Unload("frmValues");
    p.Show("frmValues");
    return true;
}

void frmData2::Exit() {
    Program& p = program();
    p.Unload(this);
    // The window the entry came from is built anew from the input in force; the stored input was
    // not touched by new data sets or a refused entry.
    p.Unload(p.CurrentMainWindow());
    p.Show(module_.EntryReturn.isEmpty() ? QStringLiteral("frmTitlePage") : module_.EntryReturn);
}

} // namespace qv::duomean
