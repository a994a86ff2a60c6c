/*
 * Shows the stored parameters as texts and hands the edited texts back as one entry. Load sizes
 * and centres the window, takes the texts from LoadParameterTexts, keeps a copy in st.Shown and
 * fills the boxes from it. Ok gathers the option and the boxes and leaves the checking to
 * ValidateHypothesisInput, then either keeps the dialog open or passes control on through
 * ParametersTaken. Exit goes to ParametersLeft without reading a box.
 */
#include "durovodave/frmData2.h"
#include "Controls.h"
#include "Fonts.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "Program.h"
#include "durovodave/Durovodave.h"
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv::durovodave {

namespace {
// Positions in twips. The controls and the captions printed on the canvas both use them, so a row
// that is moved keeps its text beside its box.
constexpr int kCaptionLeft = 300;
constexpr int kChoiceLeft = 2300;
constexpr int kBoxLeft = 5000;
constexpr int kOptionTops[] = {900, 1250, 1600};
constexpr int kProbabTop = 2150;
constexpr int kMean1Top = 2750, kStdv1Top = 3150, kMean2Top = 3750, kStdv2Top = 4150;
constexpr int kButtonTop = 4800;

// The object name matters here: Box finds a field by it, and a refused entry names the field to
// clear in the same way.
QLineEdit* MakeBox(QWidget* parent, const char* name, int top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, kBoxLeft, top, 1300, 315);
    return box;
}
} // namespace

frmData2::frmData2(DurovodaveProgram& program) : Form(program.program(), "frmData2"), duro_(program) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display and Select Reze");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optTest[i] = new QRadioButton(this);
        optTest[i]->setObjectName(QString("optTest(%1)").arg(i + 1));
        // The button starts at 2300 - 300 = 2000 and is 260 wide, so it ends 40 twips before its
        // caption, which PrintCaptions prints at 2300.
        PlaceTwips(optTest[i], kChoiceLeft - 300, kOptionTops[i], 260, 260);
        group->addButton(optTest[i]);
    }
    txtProbab = MakeBox(this, "txtProbab", kProbabTop);
    txtMean1 = MakeBox(this, "txtMean1", kMean1Top);
    txtStdv1 = MakeBox(this, "txtStdv1", kStdv1Top);
    txtMean2 = MakeBox(this, "txtMean2", kMean2Top);
    txtStdv2 = MakeBox(this, "txtStdv2", kStdv2Top);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, kChoiceLeft, kButtonTop, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk", "Ok");
    PlaceTwips(cmdOk, kBoxLeft, kButtonTop, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

QLineEdit* frmData2::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmData2::SelectTest(int test) {
    // A group with one option checked cannot be cleared by unchecking it.
    auto* group = optTest[0]->group();
    group->setExclusive(false);
    // Options count from 0 and tests from 1: test 2 checks optTest[1], and test 0 matches none,
    // which leaves all three unchecked.
    for (int i = 0; i < 3; ++i) optTest[i]->setChecked(i + 1 == test);
    group->setExclusive(true);
}

void frmData2::Load() {
    Program& p = program();
    SharedState& s = p.state();
    const bool typed = s.Table.FilePath == TypedInPath;
    p.Enable("mnuStartItem", !typed);
    p.Enable("mnuOpenItem", typed);

    const int height = kButtonTop + 450 + 500;
    const int width = kBoxLeft + 1000 + 500 + 300;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height - 1050) / 2);
    SetTitleLabel(*this, lblTitle, "Test hypothesis: Raw Reze", 0);

    const ParameterTexts texts = LoadParameterTexts(s, duro_.st.Input);
    // ValidateHypothesisInput needs exactly the texts put into the boxes below to recognise a file
    // value that was accepted as it stood.
    duro_.st.Shown = texts;
    SelectTest(texts.Test);
    txtProbab->setText(texts.Probab);
    txtMean1->setText(texts.RefMean);
    txtStdv1->setText(texts.RefStdDev);
    txtMean2->setText(texts.TestMean);
    txtStdv2->setText(texts.TestStdDev);
    PrintCaptions();
    txtProbab->setFocus();
}

void frmData2::PrintCaptions() {
    Canvas& c = DrawingCanvas();
    // Load can run more than once on the same canvas, so the old captions are wiped before they
    // are printed again.
    c.Cls();
    c.ScaleTwips();
    c.ForeColor = ColorBlack;
    const FontSpec font = {"Arial", 9, false, false};
    c.SetFont(font);
    // With end false the print position stays behind the text, so a symbol and the rest of the
    // caption can follow on the same line.
    const auto at = [&c](int left, int top, const QString& text, bool end = true) {
        c.CurrentX = left;
        c.CurrentY = top;
        c.Print(text, !end ? false : true);
    };
    at(kCaptionLeft, kOptionTops[1], "Choose Test :");
    at(kCaptionLeft, kProbabTop + 50, "Probability (", false);
    PrintSymbolTo(97, c, font);
    c.Print(") assigned to hypothesis H1:");
    // Halfway between the two rows it belongs to: (2750 + 3150) / 2 + 50 = 3000.
    at(kCaptionLeft, (kMean1Top + kStdv1Top) / 2 + 50, "REFERENCE data :");
    at(kCaptionLeft, (kMean2Top + kStdv2Top) / 2 + 50, "TEST data :");
    const char* tests[] = {"1: {\u00B5Test > \u00B5Ref}", "2: {\u00B5Test < \u00B5Ref}",
                           "3: {\u00B5Test <> \u00B5Ref}"};
    for (int i = 0; i < 3; ++i) at(kChoiceLeft, kOptionTops[i], QString::fromUtf8(tests[i]));
    at(kChoiceLeft, kMean1Top + 50, QString::fromUtf8("Mean (\u00B5Ref)"));
    at(kChoiceLeft, kStdv1Top + 50, "Standard deviation (", false);
    PrintSymbolTo(115, c, font);
    c.Print("Ref)");
    at(kChoiceLeft, kMean2Top + 50, QString::fromUtf8("Mean (\u00B5Test)"));
    at(kChoiceLeft, kStdv2Top + 50, "Standard deviation (", false);
    PrintSymbolTo(115, c, font);
    c.Print("Test)");
}

void frmData2::Deactivated() { program().Show(Name()); }

bool frmData2::Ok() {
    HypothesisEntry entry;
    // With no option checked entry.Test stays NoTest, and the refusal is left to
    // ValidateHypothesisInput.
    for (int i = 0; i < 3; ++i)
        if (optTest[i]->isChecked()) entry.Test = i + 1;
    entry.Probab = txtProbab->text();
    entry.Mean1 = txtMean1->text();
    entry.Mean2 = txtMean2->text();
    entry.Stdv1 = txtStdv1->text();
    entry.Stdv2 = txtStdv2->text();
    const HypothesisEntryOutcome out = ValidateHypothesisInput(program().state(), duro_.st, entry);
    if (!out.Accepted) {
        if (QLineEdit* box = Box(out.FieldToClear)) {
            box->clear();
            box->setFocus();
        }
        return false;
    }
    // Comes last because the dialog is gone afterwards.
    duro_.ParametersTaken();
    return true;
}

void frmData2::Exit() { duro_.ParametersLeft(); }

} // namespace qv::durovodave
