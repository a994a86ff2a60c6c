/*
 * Lets the user enter the specification limits and the tick interval of the abscissa. The two
 * radio buttons decide what the first two fields mean, and their labels and texts are filled from
 * the stored limits for that mode. Ok hands the raw texts to ApplyLimits, which does the checking
 * and storing; the window reacts to the outcome by emptying a field, staying open, or closing and
 * having the main window reloaded.
 */
#include "countplan/frmLimits.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "countplan/Countplan.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv::countplan {

namespace {

// Both options have the same frame as parent, which makes Qt treat them as mutually exclusive.
QRadioButton* MakeOption(QGroupBox* frame, const char* name, const QString& caption, int top) {
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(name);
    PlaceTwips(o, 200, top, 3600, 300);
    return o;
}

QLineEdit* MakeField(QWidget* parent, const char* name, int left, int top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, left, top, 1400, 315);
    return box;
}

} // namespace

frmLimits::frmLimits(CountplanProgram& module) : Form(module.program(), "frmLimits"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Input of Specification Limits");
    setFont(ToQFont({"Arial", 9, false, false}));
    fraSpecLimits = MakeFrame(this, "fraSpecLimits", "Select Specification Limits", ColorLightCyan);
    PlaceTwips(fraSpecLimits, 120, 120, 4300, 1500);
    lblComment = MakeLabel(fraSpecLimits, "lblComment");
    PlaceTwips(lblComment, 150, 200, 3900, 480);
    optIndivid = MakeOption(fraSpecLimits, "optIndivid", "individual limits", 750);
    optPercent = MakeOption(fraSpecLimits, "optPercent", "deviations from mean", 1100);
    lbl1 = MakeLabel(this, "lbl1");
    PlaceTwips(lbl1, 240, 1830, 2500, 300);
    txt1 = MakeField(this, "txt1", 2900, 1800);
    lbl2 = MakeLabel(this, "lbl2");
    PlaceTwips(lbl2, 240, 2280, 2500, 300);
    txt2 = MakeField(this, "txt2", 2900, 2250);
    fraInterval = MakeFrame(this, "fraInterval", "Tic Interval", ColorLightCyan);
    PlaceTwips(fraInterval, 120, 2750, 2700, 800);
    lblAbscissa2 = MakeLabel(fraInterval, "lblAbscissa2", "Abscissa");
    PlaceTwips(lblAbscissa2, 150, 360, 1000, 300);
    txtXInterval = MakeField(fraInterval, "txtXInterval", 1150, 330);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 3100, 2800, 1300, 400);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 3100, 3250, 1300, 400);

    // The clicked signal answers the user alone: setChecked in FillFields does not emit it, so
    // filling the fields cannot call ChooseMode again.
    connect(optIndivid, &QRadioButton::clicked, this, [this] { ChooseMode(LimitIndivid); });
    connect(optPercent, &QRadioButton::clicked, this, [this] { ChooseMode(LimitPercent); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// The index is that of LimitsOutcome::ClearedField; a value other than 1 or 2 gives the tick
// field, so 0 has to be sorted out before the call.
QLineEdit& frmLimits::Field(int index) { return index == 1 ? *txt1 : index == 2 ? *txt2 : *txtXInterval; }

QRadioButton& frmLimits::Option(const QString& name) { return name == "optPercent" ? *optPercent : *optIndivid; }

void frmLimits::FillFields() {
    const SpecLimits& l = module_.t.Limits;
    const LimitsFields f = LimitsFieldsFor(l, l.LimitMode);
    (l.LimitMode == LimitPercent ? optPercent : optIndivid)->setChecked(true);
    lbl1->setText(f.Label1);
    lbl2->setText(f.Label2);
    txt1->setText(f.Text1);
    txt2->setText(f.Text2);
}

void frmLimits::Load() {
    SharedState& s = program().state();
    lblComment->setText("\nselect specification limits as");
    FillFields();
    txtXInterval->setText(NumberTextOf(module_.t.Scale.XTick));
    // The size follows from the frames: roughly 2750 + 800 + 500 = 4050 twips high and 4300 + 300
    // = 4600 wide.
    const int height = TopTwipsOf(fraInterval) + HeightTwipsOf(fraInterval) + 500;
    const int width = WidthTwipsOf(fraSpecLimits) + 300;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
}

void frmLimits::Deactivated() { program().Show(Name()); }

// The mode is stored at once, without waiting for Ok, and remains after Exit. Texts typed into the
// first two fields are replaced by the stored limits; the tick field keeps its text.
void frmLimits::ChooseMode(const QString& mode) {
    module_.t.Limits.LimitMode = mode;
    FillFields();
}

void frmLimits::Ok() {
    const QString mode = optPercent->isChecked() ? LimitPercent : LimitIndivid;
    const LimitsOutcome o =
        ApplyLimits(program().state(), module_.t, mode, txt1->text(), txt2->text(), txtXInterval->text());
    if (o.ClearedField) {
        QLineEdit& field = Field(o.ClearedField);
        field.clear();
        field.setFocus();
        return;
    }
    if (!o.Accepted) return;
    // The program is fetched before Unload so that the reload does not go through the window just
    // unloaded. The reload is what brings the new limits into the N and the graph.
    Program& p = program();
    p.Unload(this);
    p.ReloadCurrentMainWindow();
}

void frmLimits::Exit() { program().Unload(this); }

} // namespace qv::countplan
