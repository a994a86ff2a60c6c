/*
 * Shows the limits in force beside editable copies of them and takes a new set. LimitsFrame builds
 * both halves, Load fills them from the module's state, and Ok reads the new half through
 * ReadLimitFields. Both arrays of boxes, the name tables and the list of values share one order,
 * lower before upper for A, B, C and then the target, so a field index means the same limit
 * everywhere. Accepted limits go to the module's LimitsAccepted.
 */
#include "trivar/frmDefScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include "trivar/Trivar.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::trivar {

namespace {
constexpr int kFrameWidth = 4300, kFrameHeight = 2250, kRowTop = 550, kRowStep = 400;
// Index 2 * r + i is row r with i = 0 for "from" and 1 for "to": field 5 is row 2, the upper limit
// of C.
const char* const kOldNames[] = {"txtOldAFrom", "txtOldATo", "txtOldBFrom", "txtOldBTo",
                                 "txtOldCFrom", "txtOldCTo", "txtOldXFrom", "txtOldXTo"};
const char* const kNewNames[] = {"txtNewAFrom", "txtNewATo", "txtNewBFrom", "txtNewBTo",
                                 "txtNewCFrom", "txtNewCTo", "txtNewXFrom", "txtNewXto"};

// Builds one frame of four rows. Both calls write into the same labels array, the locked frame
// into the even slots and the other into the odd ones, so neither overwrites the other's labels.
QGroupBox* LimitsFrame(QWidget* parent, const QString& name, const QString& caption, int left,
                       std::array<QLabel*, 8>& labels, std::array<QLineEdit*, 8>& boxes, const char* const* names,
                       bool locked) {
    QGroupBox* g = MakePlacedFrame(parent, name, caption, left, 200, kFrameWidth, kFrameHeight);
    MakePlacedCaption(g, "from", 1900, 250, 1000);
    MakePlacedCaption(g, "to", 3050, 250, 1000);
    for (int r = 0; r < 4; ++r) {
        labels[static_cast<size_t>(2 * r + (locked ? 0 : 1))] =
            MakePlacedCaption(g, {}, 100, kRowTop + kRowStep * r + 30, 1700);
        for (int i = 0; i < 2; ++i) {
            const size_t f = static_cast<size_t>(2 * r + i);
            boxes[f] = MakeEntryBox(g, names[f], 1900 + 1150 * i, kRowTop + kRowStep * r, 1050, 330, locked);
        }
    }
    return g;
}
} // namespace

frmDefScale::frmDefScale(TrivarProgram& module) : Form(module.program(), "frmDefScale"), module_(module) {
    SetBackColor(ColorCyan);
    SetCaption("Define Limits for Optimization");
    setFont(ToQFont({"Arial", 9, false, false}));
    fraOld = LimitsFrame(this, "fraOld", "Current Limits", 200, rowLabels_, old_, kOldNames, true);
    fraNew = LimitsFrame(this, "fraNew", "New Limits", 200 + kFrameWidth + 200, rowLabels_, new_, kNewNames, false);
    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorWhite, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter, true);
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdOk = MakeOkButton(this, "cmdOk");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// The match is exact, upper and lower case included, so the spelling in the name tables counts.
QLineEdit* frmDefScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmDefScale::Load() {
    const TrivarState& st = module_.st;
    const SharedState& s = program().state();
    const OptimizationLimits& l = st.Limits;
    // Must keep the order of kOldNames and kNewNames, as the loop below pairs them by index alone.
    const double values[] = {l.Lower[0], l.Upper[0], l.Lower[1],    l.Upper[1],
                             l.Lower[2], l.Upper[2], l.TargetLower, l.TargetUpper};
    // The new boxes start with the limits in force, so only those to be changed need typing.
    for (size_t f = 0; f < 8; ++f) {
        old_[f]->setText(PlainNumberText(values[f]));
        new_[f]->setText(PlainNumberText(values[f]));
    }
    // Slots 2 * r and 2 * r + 1 are the two labels of one row; row 3 takes the header of the
    // target variable.
    for (size_t r = 0; r < 4; ++r) {
        rowLabels_[2 * r]->setText(st.Headers[r]);
        rowLabels_[2 * r + 1]->setText(st.Headers[r]);
    }
    // The right frame starts at 4700 and is 4300 wide, which gives a width of about 9220. The
    // comment below then runs from 200 to the right edge of that frame.
    const int width = LeftTwipsOf(fraNew) + WidthTwipsOf(fraNew) + 220;
    const int commentTop = TopTwipsOf(fraNew) + kFrameHeight + 150;
    lblComment->setText("To optimize the experiment, the direction of the max. " + st.Headers[3] + " is determined." +
                        " For this purpose reasonable limits for the parameters and the target variable" +
                        " must be set. The search is performed inside the parameter limits and is stopped" +
                        " when the first value is outside the limits of the target variable.");
    PlaceTwips(lblComment, 200, commentTop, width - 420, 900);
    const int buttonTop = commentTop + 900 + 150;
    PlaceTwips(cmdExit, width / 2 - 1300, buttonTop, 1100, 450);
    PlaceTwips(cmdOk, width / 2 + 200, buttonTop, 1100, 450);
    const int height = buttonTop + 450 + 520;
    SetSizeTwips(width, height);
    MoveTwips(std::max(0, (s.ScreenWidth - width) / 2), std::max(0, (s.ScreenHeight - height - 1050) / 3));
    new_[0]->setFocus();
}

void frmDefScale::Deactivated() { program().Show(Name()); }

bool frmDefScale::Ok() {
    LimitFields fields;
    for (size_t f = 0; f < 8; ++f) fields[f] = new_[f]->text();
    const LimitsOutcome outcome = ReadLimitFields(program().state(), fields);
    if (!outcome.Accepted) {
        // A negative FocusField names no box, and then all texts stay. Otherwise only the box
        // named is emptied.
        if (outcome.FocusField >= 0) {
            QLineEdit* box = new_[static_cast<size_t>(outcome.FocusField)];
            box->clear();
            box->setFocus();
        }
        return false;
    }
    return module_.LimitsAccepted(outcome.Limits);
}

void frmDefScale::Exit() {
    Program& p = program();
    p.Unload(this);
    // After a new analysis there is no walk yet: it is done with the limits in force.
    if (module_.st.Ascent.Steps.empty()) {
        // The boxes are not read on this path, so anything typed in them is dropped.
        module_.LimitsAccepted(module_.st.Limits);
        return;
    }
    // With a walk at hand, state and limits stay untouched and the main window comes back to the
    // front; without a main window nothing is shown.
    if (Form* current = p.CurrentMainWindow()) p.Show(current->Name());
}

} // namespace qv::trivar
