/*
 * Collects the choice and the texts for the reference mean but neither reads them as numbers nor
 * checks them. An option click shows the frame with its entry boxes; OK or Return goes to the
 * module's MeanOk, which fetches the texts through Entries and either unloads the dialog or has
 * EmptyAndFocus clear a box. The object names given to the boxes link the two sides: a refusal
 * names its box by them.
 */
#include "driftchart/frmMean.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "driftchart/Driftchart.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv::driftchart {

namespace {
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int top) {
    // The caption ends at 2200 twips, short of the entry boxes that start at 2400.
    QLabel* l = MakePlacedCaption(parent, text, 200, top, 2000);
    l->setObjectName(name);
    return l;
}
} // namespace

frmMean::frmMean(DriftchartProgram& driftchart) : Form(driftchart.program(), "frmMean"), driftchart_(driftchart) {
    SetBackColor(ColorLightCyan);
    SetCaption("Define Mean");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraSelections = MakePlacedFrame(this, "fraSelections", "Selections", 120, 120, 4300, 1000);
    optPredefined = new QRadioButton("predefined value", fraSelections);
    optPredefined->setObjectName("optPredefined");
    PlaceTwips(optPredefined, 200, 300, 3900, 280);
    optEvaluated = new QRadioButton("evaluated over defined data range", fraSelections);
    optEvaluated->setObjectName("optEvaluated");
    PlaceTwips(optEvaluated, 200, 620, 3900, 280);
    // The clicked signal comes from the user's click and not from setChecked, so the handlers can
    // check their own option without being called again.
    connect(optPredefined, &QRadioButton::clicked, this, [this] { ChoosePredefined(); });
    connect(optEvaluated, &QRadioButton::clicked, this, [this] { ChooseEvaluated(); });

    // Both frames in one place; the option shows one of them.
    fraDefine = MakePlacedFrame(this, "fraDefine", "Define Mean", 120, 1240, 4300, 1500);
    Caption(fraDefine, "lblValue", "value for mean", 350);
    txtValue = MakeEntryBox(fraDefine, "txtValue", 2400, 320, 1700, 320, false);
    // Both frames start hidden and neither option is checked by the code here, so an OK before the
    // first click yields MeanChoice::None.
    fraDefine->hide();

    fraEvaluate = MakePlacedFrame(this, "fraEvaluate", "Evaluate Mean", 120, 1240, 4300, 1500);
    Caption(fraEvaluate, "lblNumber", "number of values", 350);
    txtNumber = MakeEntryBox(fraEvaluate, "txtNumber", 2400, 320, 1700, 320, true);
    Caption(fraEvaluate, "lblFirst", "first value", 750);
    txtFirst = MakeEntryBox(fraEvaluate, "txtFirst", 2400, 720, 1700, 320, false);
    Caption(fraEvaluate, "lblLast", "last value", 1150);
    txtLast = MakeEntryBox(fraEvaluate, "txtLast", 2400, 1120, 1700, 320, false);
    fraEvaluate->hide();

    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 120, 2900, 1000, 450);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 3420, 2900, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
    // Return acts as OK in the boxes meant for input; txtNumber only shows the point count and is
    // left out.
    for (QLineEdit* box : {txtValue, txtFirst, txtLast})
        connect(box, &QLineEdit::returnPressed, this, [this] { Ok(); });
}

// The window is sized round its outermost controls: 120 + 4300 + 220 = 4640 twips wide and 2900 +
// 450 + 520 = 3870 high. Moving a control in the constructor therefore resizes it.
void frmMean::Load() {
    const SharedState& s = program().state();
    const int width = LeftTwipsOf(fraSelections) + WidthTwipsOf(fraSelections) + 220;
    const int height = TopTwipsOf(cmdOk) + HeightTwipsOf(cmdOk) + 520;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 3);
    // The count is the upper limit for the last value, so it is shown before a range is entered.
    txtNumber->setText(QString::number(driftchart_.st.PointCount));
}

// Brings the dialog back by name when it loses the front, so it has to be left by Exit or an
// accepted OK.
void frmMean::Deactivated() { program().Show(Name()); }

void frmMean::ChoosePredefined() {
    // Needed when the method is called from code rather than by a click, since Entries reads the
    // choice from the option buttons.
    optPredefined->setChecked(true);
    fraEvaluate->hide();
    fraDefine->show();
    txtValue->setFocus();
}

void frmMean::ChooseEvaluated() {
    optEvaluated->setChecked(true);
    fraDefine->hide();
    fraEvaluate->show();
    txtFirst->setFocus();
}

// All three texts are handed over whatever the choice, so text left in a hidden frame comes along;
// the choice tells which of them count.
MeanEntries frmMean::Entries() const {
    const MeanChoice choice = optPredefined->isChecked()  ? MeanChoice::Predefined
                              : optEvaluated->isChecked() ? MeanChoice::Evaluated
                                                          : MeanChoice::None;
    return {choice, txtValue->text(), txtFirst->text(), txtLast->text()};
}

void frmMean::EmptyAndFocus(const QString& entry) {
    // The lookup goes by object name, such as "txtFirst"; a name that fits no box does nothing.
    if (auto* box = findChild<QLineEdit*>(entry)) {
        box->clear();
        box->setFocus();
    }
}

void frmMean::SetEntry(const QString& entry, const QString& text) {
    if (auto* box = findChild<QLineEdit*>(entry)) box->setText(text);
}

void frmMean::Ok() { driftchart_.MeanOk(); }

// Leaves without touching the module's state, so an earlier mean and its chart stay as they were.
void frmMean::Exit() { program().Unload(this); }

} // namespace qv::driftchart
