/*
 * Builds the input form for the simulated calibration and keeps a draft of the assumptions in step
 * with what is typed. Leaving a yellow box, or pressing Enter in it, passes through the event
 * filter to BoxLeft, which parses the number and, for the solution count and the concentration
 * limits, updates the draft and redraws the list. Option clicks set the spacing and noise model in
 * the draft and swap the input boxes shown. Accept hands the raw texts of the boxes to the program
 * object, while Load refills the form from the last accepted assumptions. The leaving_ flag,
 * shared by the filter, BoxLeft and Accept, stops focus changes during processing from starting it
 * again.
 */
#include "mockline/frmAssumptions.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "mockline/Mockline.h"
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qv::mockline {

namespace {

constexpr Color ColorOption = 0xFFFFC0;
constexpr Color ColorListGreen = 0xC0FFC0;
// Height in twips shared by captions, boxes and options, so that those placed at the same top line
// up.
constexpr int BoxHeight = 300;

// The label is shown at once, so captions that depend on an option must be hidden again after they
// are made.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    QLabel* l = MakeLabel(parent, name, text);
    PlaceTwips(l, left, top, width, BoxHeight);
    l->show();
    return l;
}

void Paint(QWidget* w, Color c) {
    w->setAutoFillBackground(true);
    w->setStyleSheet(QString("background-color: %1;").arg(ColorCss(c)));
}

// The box shows a stored dimension without the brackets the Accept puts round it; one typed
// in the data window is stored as typed and shown so when it has none.
QString Trimmed(const QString& dimension) {
    // "[mg/l]" has six characters, so four are kept from the second on: "mg/l". A bare "[]"
    // becomes empty.
    if (dimension.startsWith('[') && dimension.endsWith(']') && dimension.size() >= 2)
        return dimension.mid(1, dimension.size() - 2);
    return dimension;
}

QString CountText(int v) { return QString::number(v); }

} // namespace

// The object names given here matter: BoxLeft, Accept, Load and ShowNoise find or tell apart boxes
// by them, so renaming one means changing those places too.
frmAssumptions::frmAssumptions(MocklineProgram& ml) : Form(ml.program(), "frmAssumptions"), ml_(ml) {
    SetBackColor(ColorLightCyan);
    SetCaption("Basic Assumptions");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraModel = MakeFrame(this, "fraModel", "Simulation Model", ColorLightCyan);
    PlaceTwips(fraModel, 120, 60, 5600, 1000);
    QLabel* lblModel = Caption(fraModel, "lblModel", "Y = a + b\u00B7x + ND(0, SD^2)", 100, 240, 5400);
    lblModel->setFont(ToQFont({"Arial", 12, false, false}));
    lblModel->setAlignment(Qt::AlignCenter);
    QLabel* label1 = Caption(fraModel, "Label1", "Yellow fields require input !!", 1500, 620, 2600);
    label1->setAlignment(Qt::AlignCenter);
    Paint(label1, ColorYellow);

    fraDesign = MakeFrame(this, "fraDesign", "Experimental Design", ColorLightCyan);
    PlaceTwips(fraDesign, 120, 1160, 5600, 1800);
    const char* design[][3] = {{"lblNumberCS", "number of calibration solutions (CS)", "txtNumberCS"},
                               {"lblRepeatCS", "number of repeat detns. per CS", "txtRepeatCS"},
                               {"lblRepeatSample", "number of repeat detns. per sample", "txtRepeatSample"},
                               {"lblLOQ", " LOQ found in previous validation runs ", "txtLOQ"}};
    // Rows are 360 twips apart, at 300, 660, 1020 and 1380. The first three boxes are mandatory;
    // the LOQ box is optional and stays white.
    for (int i = 0; i < 4; ++i) {
        Caption(fraDesign, design[i][0], design[i][1], 120, 300 + 360 * i, 3800);
        MakeBox(fraDesign, design[i][2], 4200, 300 + 360 * i, i < 3);
    }

    fraHeaders = MakeFrame(this, "fraHeaders", "Headers, Dimensions", ColorLightCyan);
    PlaceTwips(fraHeaders, 5860, 60, 5200, 1400);
    Caption(fraHeaders, "lblHeader", "header / label", 1300, 260, 1600);
    Caption(fraHeaders, "lblDim", "[dim]", 3200, 260, 1000);
    Caption(fraHeaders, "lblConc", "conc. x", 120, 600, 1100);
    MakeBox(fraHeaders, "txtConcHeader", 1300, 600, false, 1700);
    MakeBox(fraHeaders, "txtConcDim", 3100, 600, false, 1100);
    Caption(fraHeaders, "lblSignal", "signal Y", 120, 960, 1100);
    MakeBox(fraHeaders, "txtSignalHeader", 1300, 960, false, 1700);
    MakeBox(fraHeaders, "txtSignalDim", 3100, 960, false, 1100);

    fraCharacteristics = MakeFrame(this, "fraCharacteristics", "Instrument Characteristics", ColorLightCyan);
    PlaceTwips(fraCharacteristics, 5860, 1560, 5200, 1400);
    Caption(fraCharacteristics, "lblIntercept", "  intercept a", 120, 280, 2900);
    MakeBox(fraCharacteristics, "txtIntercept", 3800, 280, true);
    Caption(fraCharacteristics, "lblSlope", "  slope b", 120, 640, 2900);
    MakeBox(fraCharacteristics, "txtSlope", 3800, 640, true);
    Caption(fraCharacteristics, "lblClip", "number of decimal places displayed", 120, 1000, 3000);
    MakeBox(fraCharacteristics, "txtClip", 3800, 1000, true);

    fraDistrib = MakeFrame(this, "fraDistrib", "Distribution of Calibration Concentrations", ColorLightCyan);
    PlaceTwips(fraDistrib, 120, 3060, 5600, 2900);
    const char* spacing[] = {"equidistant", "logarithmic", "arbitrary"};
    // The button numbers 1 to 3 are also the spacing values passed to ChooseSpacing, so their
    // order is fixed. Element 0 of the array stays null.
    for (int i = 1; i <= 3; ++i) {
        optDistrib[i] = new QRadioButton(spacing[i - 1], fraDistrib);
        optDistrib[i]->setObjectName(QString("optDistrib(%1)").arg(i));
        // Qt does not let the checked button of an exclusive group be unchecked directly.
        // Switching that off lets ShowSpacing set each button by itself.
        optDistrib[i]->setAutoExclusive(false);
        PlaceTwips(optDistrib[i], 120, 280 + 340 * (i - 1), 1700, BoxHeight);
        Paint(optDistrib[i], ColorOption);
        connect(optDistrib[i], &QRadioButton::clicked, this, [this, i] { SpacingClick(i); });
    }
    lblConcentration = Caption(fraDistrib, "lblConcentration", "concentration:", 2100, 280, 1500);
    lblHighest = Caption(fraDistrib, "lblHighest", "highest", 2100, 620, 1000);
    txtHighest = MakeBox(fraDistrib, "txtHighest", 3200, 620, true);
    lblLowest = Caption(fraDistrib, "lblLowest", "lowest", 2100, 960, 1000);
    txtLowest = MakeBox(fraDistrib, "txtLowest", 3200, 960, true);
    fraConc = MakeFrame(fraDistrib, "fraConc", "simulated concentrations", ColorListGreen);
    PlaceTwips(fraConc, 120, 1360, 5360, 1420);
    lblCS = MakeLabel(fraConc, "lblCS");
    lblCS->setWordWrap(false);
    lblCS->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblCS, 100, 260, 5160, 1100);
    lblCS->show();
    // No spacing is chosen yet, so the concentration inputs stay hidden until SpacingClick or Load
    // shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{lblConcentration, lblHighest, txtHighest, lblLowest, txtLowest})
        w->hide();

    fraNoise = MakeFrame(this, "fraNoise", "Measurement Noise", ColorLightCyan);
    PlaceTwips(fraNoise, 120, 6060, 10940, 1700);
    const char* noise[] = {"constant CV: dispersion of results is proportional to signal",
                           "constant SD: dispersion of results is constant over concentration range  (homoscedacity)",
                           "user defined function for SD"};
    for (int i = 1; i <= 3; ++i) {
        optSpread[i] = new QRadioButton(noise[i - 1], fraNoise);
        optSpread[i]->setObjectName(QString("optSpread(%1)").arg(i));
        optSpread[i]->setAutoExclusive(false);
        PlaceTwips(optSpread[i], 120, 280 + 340 * (i - 1), 8700, BoxHeight);
        Paint(optSpread[i], ColorOption);
        connect(optSpread[i], &QRadioButton::clicked, this, [this, i] { NoiseClick(i); });
    }
    lblInput = Caption(fraNoise, "lblInput", "input value", 8950, 280, 1300);
    txtConstCV = MakeBox(fraNoise, "txtConstCV", 8950, 620, true);
    lblConstCV = Caption(fraNoise, "lblConstCV", "%", 10000, 620, 800);
    // Lies exactly on top of txtConstCV; ShowNoise makes at most one of the two visible.
    txtConstSD = MakeBox(fraNoise, "txtConstSD", 8950, 620, true);
    lblConstSD = Caption(fraNoise, "lblConstSD", "dimension", 10000, 620, 800);
    lblShowFunction = Caption(fraNoise, "lblShowFunction", "Click to change user defined function", 400, 1300, 4000);
    lblShowFunction->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the mouse press is caught in eventFilter.
    lblShowFunction->installEventFilter(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblInput, txtConstCV, lblConstCV, txtConstSD, lblConstSD, lblShowFunction})
        w->hide();

    cmdAccept = MakeOkButton(this, "cmdAccept", "Accept");
    PlaceTwips(cmdAccept, 6800, 3300, 1500, 500);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 8900, 3300, 1500, 500);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// The mandatory flag decides two things: the yellow colour and whether leaving the box is watched.
// White boxes never reach BoxLeft through the filter; their text is read when it is needed.
QLineEdit* frmAssumptions::MakeBox(QWidget* parent, const QString& name, int left, int top, bool mandatory, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, left, top, width, BoxHeight);
    box->setStyleSheet("QLineEdit { background-color: " + ColorCss(mandatory ? ColorYellow : ColorWhite) + "; }");
    if (mandatory) box->installEventFilter(this);
    box->show();
    return box;
}

SimulationAssumptions& frmAssumptions::Draft() { return ml_.ms.Draft; }

// Enter is consumed after the number is taken, while a focus loss is passed on so that the line
// edit can finish its own handling. Focus losses count only while the form is visible, so hiding
// it does not start parsing.
bool frmAssumptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblShowFunction && event->type() == QEvent::MouseButtonPress) {
        program().Show("frmDefFunction");
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && !leaving_) {
        if (event->type() == QEvent::FocusOut && isVisible()) BoxLeft(box);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                BoxLeft(box);
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

// Takes the number of a box into the draft. Empty or unreadable text empties the box and puts the
// focus back in it, leaving the draft as it was.
void frmAssumptions::BoxLeft(QLineEdit* box) {
    SharedState& s = program().state();
    // A message box takes the focus from the box; that is no second leaving.
    leaving_ = true;
    const ParseResult r = ParseNumber(box->text(), s);
    if (!r || r->isEmpty()) {
        s.InputStatus.clear();
        box->clear();
        box->setFocus();
        // The early return must reset the flag as well; left set, it would make the filter ignore
        // the boxes.
        leaving_ = false;
        return;
    }
    const double v = r->toDouble();
    SimulationAssumptions& a = Draft();
    // Reads another box without reporting errors, since the user is not leaving that one;
    // unreadable text counts as empty.
    const auto value = [](QLineEdit* b) {
        return NumericValue(Cell::FromText(ParseNumberQuiet(b->text()).value_or("")));
    };
    // Boxes without a branch below, such as txtSlope or txtClip, are only checked for a readable
    // number here. Their values come from the texts that Accept collects.
    const QString name = box->objectName();
    if (name == "txtNumberCS") {
        if (SetSolutionCount(a, v, value(txtLowest), value(txtHighest), s)) {
            // With a new count, arbitrary entry goes back to the label "sol. 1" and an empty box.
            if (a.Spacing == Arbitrary) SpacingClick(Arbitrary);
            ShowList();
        }
    } else if (name == "txtHighest") {
        // The limit is taken only once the list has a size. The flag tells whether the opposite
        // limit is still blank.
        if (a.ListSized()) TakeHighestConcentration(a, v, txtLowest->text().trimmed().isEmpty(), s);
        ShowList();
    } else if (name == "txtLowest") {
        // In arbitrary spacing this one box takes the concentrations one after another. Each entry
        // empties it and the label moves on to what is wanted next, until the outcome is complete
        // and the box disappears.
        if (a.ListSized() && a.Spacing == Arbitrary) {
            const ArbitraryEntryOutcome o = TakeArbitraryConcentration(a, v);
            if (o.Complete) {
                lblConcentration->setText("input complete");
                lblLowest->hide();
                txtLowest->hide();
            } else {
                lblLowest->setText(o.LowestLabel);
                txtLowest->clear();
            }
        } else if (a.ListSized()) {
            TakeLowestConcentration(a, v, txtHighest->text().trimmed().isEmpty(), s);
        }
        ShowList();
    }
    leaving_ = false;
}

// Word wrap is off in the label, so line breaks depend on the measuring callback. The font set
// here has to match the form's Arial 9, or lines would be judged by the wrong width. A label of
// 5160 twips leaves 4960 for text.
void frmAssumptions::ShowList() {
    TextMeasure& m = Picture1();
    m.SetFont({"Arial", 9, false, false});
    const double room = WidthTwipsOf(lblCS) - 200;
    lblCS->setText(
        ConcentrationListText(Draft(), [&m, room](const QString& line) { return m.TextWidth(line) <= room; }));
}

void frmAssumptions::ShowSpacing(int index) {
    for (int i = 1; i <= 3; ++i) {
        Paint(optDistrib[i], i == index ? ColorYellow : ColorOption);
        optDistrib[i]->setChecked(i == index);
    }
}

// Marks the option first, then asks ChooseSpacing to apply it to the draft; the input boxes change
// only when that succeeds.
void frmAssumptions::SpacingClick(int index) {
    ShowSpacing(index);
    SimulationAssumptions& a = Draft();
    if (!ChooseSpacing(a, index, program().state())) return;
    lblConcentration->show();
    lblLowest->show();
    txtLowest->show();
    if (index == Arbitrary) {
        lblHighest->hide();
        txtHighest->hide();
        // The box for the lowest value is reused for arbitrary entry, so its label has to be
        // switched here and back again in the other branch.
        lblLowest->setText("sol. 1");
        txtLowest->clear();
    } else {
        lblHighest->show();
        txtHighest->show();
        lblLowest->setText("lowest");
        lblConcentration->setText("concentration:");
    }
}

// Index 1 shows the CV box and 2 the SD box; 3 shows neither, as the function is entered in its
// own form.
void frmAssumptions::ShowNoise(int index) {
    for (int i = 1; i <= 3; ++i) {
        Paint(optSpread[i], i == index ? ColorYellow : ColorOption);
        optSpread[i]->setChecked(i == index);
    }
    lblInput->setVisible(index == 1 || index == 2);
    txtConstCV->setVisible(index == 1);
    lblConstCV->setVisible(index == 1);
    txtConstSD->setVisible(index == 2);
    lblConstSD->setVisible(index == 2);
    // Read from the box at this moment: a signal dimension edited later shows up here only at the
    // next call.
    lblConstSD->setText(BracketedDimension(findChild<QLineEdit*>("txtSignalDim")->text()));
}

void frmAssumptions::NoiseClick(int index) {
    ShowNoise(index);
    // Stored before the editor opens, because ShowFunctionCaption shows its link only if the draft
    // already has the function model.
    Draft().NoiseModel = index;
    if (index == FunctionNoise) program().Show("frmDefFunction");
}

void frmAssumptions::ShowFunctionCaption() {
    optSpread[3]->setText("user defined function for SD = " + Draft().SdFunction.Formula);
    lblShowFunction->setVisible(Draft().NoiseModel == FunctionNoise);
}

void frmAssumptions::Load() {
    // The form is sized from its outermost frames: 5860 + 5200 + 220 = 11280 twips wide and 6060 +
    // 1700 + 520 = 8280 high.
    const int width = LeftTwipsOf(fraHeaders) + WidthTwipsOf(fraHeaders) + 220;
    const int height = TopTwipsOf(fraNoise) + HeightTwipsOf(fraNoise) + 520;
    SetGeometryTwips(0, 0, width, height);
    SimulationAssumptions& a = Draft();
    // Set before the early return, so that arbitrary entry starts at the first solution even when
    // nothing has been accepted yet.
    a.ArbitraryEntryIndex = 1;
    if (!ml_.ms.Assumptions.Simulated) return;

    // The accepted assumptions, as Accept stored them.
    const SimulationAssumptions& s = ml_.ms.Assumptions;
    // A full copy: edits in this form go to the draft and leave the accepted values alone.
    a = s;
    // The copy has just overwritten the index set above, so it is set again.
    a.ArbitraryEntryIndex = 1;
    Box("txtConcHeader")->setText(s.ConcHeader);
    Box("txtSignalHeader")->setText(s.SignalHeader);
    Box("txtConcDim")->setText(Trimmed(s.ConcDimension));
    Box("txtSignalDim")->setText(Trimmed(s.SignalDimension));
    Box("txtNumberCS")->setText(CountText(s.SolutionCount));
    Box("txtRepeatCS")->setText(CountText(s.RepeatsPerSolution));
    Box("txtRepeatSample")->setText(CountText(s.RepeatsPerSample));
    // A stored LOQ of 0 or below is shown as an empty box.
    if (s.PreviousLoq > 0) Box("txtLOQ")->setText(PlainNumberText(s.PreviousLoq));
    Box("txtSlope")->setText(PlainNumberText(s.Slope));
    Box("txtIntercept")->setText(PlainNumberText(s.Intercept));
    Box("txtClip")->setText(CountText(s.DecimalPlaces));
    // The limits are not read from fields of their own but from the ends of the 1-based list: C(1)
    // is the lowest and C(SolutionCount) the highest.
    if (s.Spacing == Equidistant || s.Spacing == Logarithmic) {
        txtHighest->setText(PlainNumberText(s.C(s.SolutionCount)));
        txtLowest->setText(PlainNumberText(s.C(1)));
    }
    // ShowSpacing only marks the button. SpacingClick would run ChooseSpacing on the draft that
    // was just copied.
    ShowSpacing(s.Spacing);
    lblConcentration->show();
    // An accepted arbitrary list is complete, so its entry box stays hidden, the same state
    // BoxLeft leaves after the last entry.
    if (s.Spacing == Arbitrary) {
        lblConcentration->setText("input complete");
    } else {
        lblHighest->show();
        txtHighest->show();
        lblLowest->show();
        txtLowest->show();
    }
    ShowList();
    // Must follow the filling of txtSignalDim, which it reads for the SD unit. NoiseClick would
    // not do here, as it opens the function editor for model 3.
    ShowNoise(s.NoiseModel);
    if (s.NoiseModel == ConstantCvNoise) txtConstCV->setText(PlainNumberText(s.ConstantCv));
    if (s.NoiseModel == ConstantSdNoise) txtConstSD->setText(PlainNumberText(s.ConstantSd));
    if (s.NoiseModel == FunctionNoise) ShowFunctionCaption();
}

// Collects the texts unparsed, including those of hidden boxes, so choosing the ones that apply is
// left to AcceptCommand.
void frmAssumptions::Accept() {
    AssumptionTexts t;
    t.ConcHeader = Box("txtConcHeader")->text();
    t.ConcDim = Box("txtConcDim")->text();
    t.SignalHeader = Box("txtSignalHeader")->text();
    t.SignalDim = Box("txtSignalDim")->text();
    t.NumberCS = Box("txtNumberCS")->text();
    t.RepeatCS = Box("txtRepeatCS")->text();
    t.RepeatSample = Box("txtRepeatSample")->text();
    t.Loq = Box("txtLOQ")->text();
    t.Intercept = Box("txtIntercept")->text();
    t.Slope = Box("txtSlope")->text();
    t.Clip = Box("txtClip")->text();
    t.Lowest = txtLowest->text();
    t.Highest = txtHighest->text();
    t.ConstCv = txtConstCV->text();
    t.ConstSd = txtConstSD->text();
    // Focus lost to a message during the command must not send a box through BoxLeft.
    leaving_ = true;
    ml_.AcceptCommand(t);
    leaving_ = false;
}

void frmAssumptions::Exit() {
    // Without an accepted simulation there are no results to go back to, so the title page is
    // shown instead.
    const bool simulated = ml_.ms.Assumptions.Simulated;
    program().Unload(this);
    if (!simulated) program().Show("frmTitlePage");
}

} // namespace qv::mockline
