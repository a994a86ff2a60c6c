/*
 * Edits the shared page setup of the print job in place. Lengths are kept in twips; the boxes only
 * show them divided by the twips of the selected unit. An entry is parsed when its box loses the
 * focus and stored in the page setup, after which ShowPageSettings refills the boxes. Load must
 * save the setup before anything changes it, because ExitClick restores that copy. The line width
 * is the exception: typing changes the sample bar only, and OkClick hands the number over. The
 * flag busy_ keeps the entry handlers from starting inside one another.
 */
#include "frmSetupPrint.h"
#include "Controls.h"
#include "DialogDefaults.h"
#include "Fonts.h"
#include "NumberText.h"
#include "PageSetup.h"
#include "Printer.h"
#include "Program.h"
#include "Twips.h"
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace qv {

namespace {
const FontSpec kButtonFont{"Arial", 10.5, true, false};
constexpr int kBoxHeight = 315;

// Turns stored twips into the text of a box: 2160 twips at 1440 twips per inch are shown as 1.5.
QString Shown(double twips, double twipsPerUnit) { return FormatSignificant(twips / twipsPerUnit, 3, 8); }

// Inside this unnamed namespace the name hides the shared helper, hence the qv:: in the call. The
// constructor reaches this version by its seven arguments.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height) {
    QGroupBox* g = qv::MakeFrame(parent, name, caption, ColorCyan);
    PlaceTwips(g, left, top, width, height);
    return g;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Color back, int left, int top) {
    QPushButton* b = qv::MakeButton(parent, name, caption, back, kButtonFont);
    PlaceTwips(b, left, top, 950, 450);
    b->show();
    return b;
}

// The caption doubles as the unit's name: it is what UnitClick receives and what Load compares
// with the page's UnitName, so changing a caption changes behaviour as well as looks.
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    PlaceTwips(o, 200, top, 1200, 300);
    o->show();
    return o;
}
} // namespace

// The base class goes first, so the box has finished its own handling before a LostFocus handler
// rewrites its text or takes the focus back.
void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A message box or another program taking the focus is no LostFocus of the classic box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    emit LostFocus();
}

// Creates and places the controls by fixed positions in twips; the values come later, in Load.
frmSetupPrint::frmSetupPrint(Program& program) : Form(program, "frmSetupPrint") {
    SetBackColor(ColorDialogGrey);
    SetCaption("Setup Print Job");

    fraUnits = MakeFrame(this, "fraUnits", "Units", 120, 120, 1700, 1250);
    optInch = MakeOption(fraUnits, "optInch", "Inch", 300);
    optmm = MakeOption(fraUnits, "optmm", "mm", 620);
    optcm = MakeOption(fraUnits, "optcm", "cm", 940);
    for (QRadioButton* o : {optInch, optmm, optcm})
        connect(o, &QRadioButton::clicked, this, [this, o] { UnitClick(o->text()); });

    fraMargins = MakeFrame(this, "fraMargins", "Margins", 120, 1490, 1700, 1900);
    // The three arrays run in parallel: entry i gives a box's object name, its caption and the
    // member that receives it. Rows are 400 twips apart, so "Left" (i = 2) has its label at 1150
    // and its box at 1130.
    const char* marginNames[] = {"txtTop", "txtBottom", "txtLeft", "txtRight"};
    const char* marginCaptions[] = {"Top", "Bottom", "Left", "Right"};
    TextBox** marginBoxes[] = {&txtTop, &txtBottom, &txtLeft, &txtRight};
    for (int i = 0; i < 4; ++i) {
        MakeCaption(fraMargins, QString("lbl") + marginCaptions[i], marginCaptions[i], 150, 350 + 400 * i, 650);
        TextBox* box = MakeBox(fraMargins, marginNames[i], 820, 330 + 400 * i, 760, false);
        connect(box, &TextBox::LostFocus, this, [this, box] { MarginLostFocus(box); });
        *marginBoxes[i] = box;
    }

    fraGraph = MakeFrame(this, "fraGraph", "Graph Options", 1960, 120, 4300, 3270);
    MakeCaption(fraGraph, "lblAbscissa", "Abscissa", 200, 300, 1900);
    MakeCaption(fraGraph, "lblOrdinate", "Ordinate", 2200, 300, 1900);
    txtXScale = MakeBox(fraGraph, "txtXScale", 200, 600, 1900, true);
    txtYScale = MakeBox(fraGraph, "txtYScale", 2200, 600, 1900, true);
    lblXLength = MakeCaption(fraGraph, "lblXLength", "Length [mm]", 200, 1020, 1900);
    lblYLength = MakeCaption(fraGraph, "lblYLength", "Length [mm]", 2200, 1020, 1900);
    txtXLength = MakeBox(fraGraph, "txtXLength", 200, 1300, 1900, false);
    txtYLength = MakeBox(fraGraph, "txtYLength", 2200, 1300, 1900, false);
    lblXLimit = MakeCaption(fraGraph, "lblXLimit", "Limit [mm]", 200, 1720, 1900);
    lblYLimit = MakeCaption(fraGraph, "lblYLimit", "Limit [mm]", 2200, 1720, 1900);
    txtXLimit = MakeBox(fraGraph, "txtXLimit", 200, 2000, 1900, true);
    txtYLimit = MakeBox(fraGraph, "txtYLimit", 2200, 2000, 1900, true);
    for (TextBox* box : {txtXLength, txtYLength})
        connect(box, &TextBox::LostFocus, this, [this, box] { LengthLostFocus(box); });
    MakeCaption(fraGraph, "lblLineWidth", "Width of Lines", 200, 2620, 1300);
    txtLineWidth = MakeBox(fraGraph, "txtLineWidth", 1550, 2600, 600, false);
    // textChanged also fires when code sets the text, so Load's setText and the handler's own
    // clear both raise it; busy_ stops the second case.
    connect(txtLineWidth, &QLineEdit::textChanged, this, [this] { LineWidthChange(); });
    linSample = new QFrame(fraGraph);
    linSample->setObjectName("linSample");
    PaintBackground(linSample, ColorBlack);
    linSample->show();
    SetSampleWidth(1);

    fraPaper = MakeFrame(this, "fraPaper", "Paper Size", 6400, 120, 2000, 1500);
    MakeCaption(fraPaper, "lblPaperHeight", "Height", 150, 400, 700);
    txtPaperHeight = MakeBox(fraPaper, "txtPaperHeight", 900, 380, 950, true);
    MakeCaption(fraPaper, "lblPaperWidth", "Width", 150, 900, 700);
    txtPaperWidth = MakeBox(fraPaper, "txtPaperWidth", 900, 880, 950, true);

    cmdExit = MakeButton(this, "cmdExit", "Exit", ColorRed, 6400, 2850);
    cmdOk = MakeButton(this, "cmdOk", "OK", ColorGreen, 7450, 2850);
    connect(cmdOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { ExitClick(); });

    // A program that prints no graph (the data-file editor) has no graph options: the paper
    // frame and the buttons move into their place.
    if (!program.params().SetsGraphLengths) {
        fraGraph->hide();
        // The hidden frame keeps its position, which the paper frame and Exit take over. OK keeps
        // its designed distance from Exit: 7450 - 6400 = 1050.
        const int left = LeftTwipsOf(fraGraph);
        SetLeftTwips(fraPaper, left);
        SetLeftTwips(cmdExit, left);
        SetLeftTwips(cmdOk, left + 1050);
    }
}

// A locked box is for display only. Without a focus policy it is skipped by Tab and clicks, and so
// never raises LostFocus.
TextBox* frmSetupPrint::MakeBox(QWidget* parent, const QString& name, int left, int top, int width, bool locked) {
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    if (locked) box->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(box, left, top, width, kBoxHeight);
    box->show();
    return box;
}

QLabel* frmSetupPrint::MakeCaption(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                                   int width) {
    QLabel* l = MakeLabel(parent, name, caption);
    PlaceTwips(l, left, top, width, 280);
    return l;
}

// Keeps the full width in sampleWidth_ but draws at most 40 pixels: a width of 100 is remembered
// as 100 and shown as a 40 pixel bar. The bar is centred on 2757, the middle of the line width box
// (2600 + 315 / 2).
void frmSetupPrint::SetSampleWidth(int width) {
    sampleWidth_ = width;
    // The sample is drawn as a bar as thick as a line of that width on screen.
    const int px = std::clamp(width, 1, 40);
    linSample->setGeometry(TwipsToPixelsX(2300), TwipsToPixelsY(2757) - px / 2, TwipsToPixelsX(1700), px);
}

void frmSetupPrint::Load() {
    SharedState& s = program().state();
    PageSetup& page = s.Page;
    Printer& printer = program().printer();
    s.Paper = printer.Paper();

    const QStringList ranges = ScaledRangeTexts();
    // The boxes appear only for exactly two texts. With a shorter list value() yields an empty
    // string, so an empty list needs no separate branch.
    txtXScale->setVisible(ranges.size() == 2);
    txtYScale->setVisible(ranges.size() == 2);
    txtXScale->setText(ranges.value(0));
    txtYScale->setText(ranges.value(1));
    // isHidden reports the frame's own state, whereas isVisible would also be false as long as the
    // dialog itself is not on screen. The fit has to come before the size below, which is measured
    // from the paper frame's position.
    if (!fraGraph->isHidden()) FitScaledRanges();

    // In the designed layout this gives 6400 + 2000 + 200 = 8600 wide and 2850 + 450 + 500 = 3800
    // high.
    const int width = LeftTwipsOf(fraPaper) + WidthTwipsOf(fraPaper) + 200;
    const int height = TopTwipsOf(cmdOk) + HeightTwipsOf(cmdOk) + 500;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);

    txtLineWidth->setText(QString::number(page.LineWidth));
    // Needed besides the setText above, since textChanged is not raised when the text stays the
    // same.
    SetSampleWidth(page.LineWidth);

    // The copy for Exit is taken here, before the orientation is applied and before
    // ShowPageSettings clips the graph lengths.
    SavePageSetup(page);
    ApplyPrinterOrientation(page, s.Paper);

    for (QRadioButton* o : {optInch, optmm, optcm}) {
        if (o->text() == page.UnitName) {
            o->setChecked(true);
            // setChecked raises no clicked signal, so the unit's handler is called directly.
            UnitClick(o->text());
        }
    }
    // Fills the boxes even when no option matches the stored unit name and UnitClick has not run.
    ShowPageSettings();
}

int frmSetupPrint::BoxWidthFor(const QLineEdit* box, const QString& text) const {
    // What the box needs for the text in its own font, with its frame and a character of air.
    const QFontMetrics fm(box->font());
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QSize inner(fm.horizontalAdvance(text) + fm.averageCharWidth() + 4, fm.height());
    const QSize outer = box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, inner, box);
    // Rounded up, so that the box is not a fraction of a pixel too narrow for its text.
    return static_cast<int>(std::ceil(PixelsToTwipsX(outer.width())));
}

void frmSetupPrint::FitScaledRanges() {
    // Both columns take the width of the wider range text (at least their designed width); the
    // ordinate's column, the frame and what lies right of it move over by what that adds.
    constexpr int kColumn = 1900, kGap = 100, kFirst = 200;
    int column = kColumn;
    for (const QLineEdit* box : {txtXScale, txtYScale}) column = std::max(column, BoxWidthFor(box, box->text()));
    SetWidthTwips(txtXScale, column);
    SetWidthTwips(txtYScale, column);
    // With the designed column of 1900 this gives 2200, a frame of 4300 and a paper frame at 1960
    // + 4300 + 140 = 6400, exactly the constructor's layout. A column of 2500 gives 2800, 5500 and
    // 7600.
    const int second = kFirst + column + kGap;
    // These are the object names set in the constructor; a name that is not found is skipped
    // silently, so both places have to be changed together.
    for (const char* name : {"lblOrdinate", "txtYScale", "lblYLength", "txtYLength", "lblYLimit", "txtYLimit"})
        if (auto* w = fraGraph->findChild<QWidget*>(name)) SetLeftTwips(w, second);
    SetWidthTwips(fraGraph, second + column + kFirst);
    const int right = LeftTwipsOf(fraGraph) + WidthTwipsOf(fraGraph) + 140;
    SetLeftTwips(fraPaper, right);
    SetLeftTwips(cmdExit, right);
    SetLeftTwips(cmdOk, right + 1050);
}

QStringList frmSetupPrint::ScaledRangeTexts() {
    const GraphScale& g = program().state().Scale;
    // Start and end told apart, as the scale dialog shows them.
    const RangeEndTexts x = FormatApart(g.XStart, g.XEnd), y = FormatApart(g.YStart, g.YEnd);
    return {"Scaled range:  " + x.Start + " - " + x.End, "Scaled range:  " + y.Start + " - " + y.End};
}

void frmSetupPrint::Deactivated() { program().Show(Name()); }

void frmSetupPrint::Unloading() {
    // The boxes lose the focus as the dialog goes; that is no entry to check.
    busy_ = true;
}

// The way from the page setup to the boxes, run after each accepted entry or change of unit. The
// line width box is left out because its number does not depend on the unit.
void frmSetupPrint::ShowPageSettings() {
    SharedState& s = program().state();
    PageSetup& page = s.Page;
    ComputePrintableArea(page, s.Paper);
    const double u = page.TwipsPerUnit;
    txtTop->setText(Shown(page.MarginTop, u));
    txtBottom->setText(Shown(page.MarginBottom, u));
    txtLeft->setText(Shown(page.MarginLeft, u));
    txtRight->setText(Shown(page.MarginRight, u));
    txtPaperHeight->setText(Shown(s.Paper.PaperHeight, u));
    txtPaperWidth->setText(Shown(s.Paper.PaperWidth, u));
    const QString length = "Length [" + page.UnitName + "]";
    const QString limit = "Limit [" + page.UnitName + "]";
    lblXLength->setText(length);
    lblYLength->setText(length);
    lblXLimit->setText(limit);
    lblYLimit->setText(limit);
    // Clipping comes before the lengths are written, so the boxes show what is stored, and a
    // length may come back other than typed. The y limit below must use the same count of stacked
    // graphs.
    ClipGraphLengths(page, stackedGraphs_);
    txtXLength->setText(Shown(page.GraphLengthX, u));
    txtYLength->setText(Shown(page.GraphLengthY, u));
    txtXLimit->setText(Shown(GraphLengthLimitX(page), u));
    txtYLimit->setText(Shown(GraphLengthLimitY(page, stackedGraphs_), u));
}

void frmSetupPrint::UnitClick(const QString& unitName) {
    if (!SelectPrintUnit(program().state().Page, unitName)) return;
    ShowPageSettings();
}

// Points into the shared page setup, so writing through the result changes the stored margin at
// once; null for a box that holds no margin.
int* frmSetupPrint::MarginOf(TextBox* box) {
    PageSetup& page = program().state().Page;
    if (box == txtTop) return &page.MarginTop;
    if (box == txtBottom) return &page.MarginBottom;
    if (box == txtLeft) return &page.MarginLeft;
    if (box == txtRight) return &page.MarginRight;
    return nullptr;
}

// The status is cleared so that the old error does not condemn the next entry. Callers must hold
// busy_: taking the focus back may make another box raise LostFocus, which is then ignored. The
// stored value stays as it was, and the emptied box is refused again if it is left empty.
void frmSetupPrint::Refuse(TextBox* box) {
    program().state().InputStatus.clear();
    box->clear();
    box->setFocus(Qt::OtherFocusReason);
}

void frmSetupPrint::MarginLostFocus(TextBox* box) {
    int* margin = MarginOf(box);
    if (!margin || busy_) return;
    // Set before parsing, because a message raised there or the refocus in Refuse could otherwise
    // start a second check.
    busy_ = true;
    SharedState& s = program().state();
    ParseResult r = ParseNumber(box->text(), s);
    // An entry counts only if it parses, is not empty and left no "InputError" in the shared
    // status; the status has to be tested as well as the result.
    if (r && !r->isEmpty() && s.InputStatus != "InputError") {
        *margin = MarginTwips(LeadingNumberValue(*r), s.Page.TwipsPerUnit);
        ShowPageSettings();
    } else {
        Refuse(box);
    }
    busy_ = false;
}

void frmSetupPrint::LengthLostFocus(TextBox* box) {
    if ((box != txtXLength && box != txtYLength) || busy_) return;
    busy_ = true;
    SharedState& s = program().state();
    ParseResult r = ParseNumber(box->text(), s);
    if (r && !r->isEmpty() && s.InputStatus != "InputError") {
        // Back from the unit to twips: 4 inches at 1440 twips each are stored as 5760, before
        // ShowPageSettings clips them.
        const double length = LeadingNumberValue(*r) * s.Page.TwipsPerUnit;
        (box == txtXLength ? s.Page.GraphLengthX : s.Page.GraphLengthY) = length;
        ShowPageSettings();
    } else {
        Refuse(box);
    }
    busy_ = false;
}

// Runs on each change of the text, not on leaving the box, so the sample follows the typing. The
// page's LineWidth is not touched here.
void frmSetupPrint::LineWidthChange() {
    if (busy_) return;
    busy_ = true;
    SharedState& s = program().state();
    ParseResult r = ParseNumber(txtLineWidth->text(), s);
    if (!r || r->isEmpty() || s.InputStatus == "InputError") {
        s.InputStatus.clear();
        txtLineWidth->clear();
        txtLineWidth->setFocus(Qt::OtherFocusReason);
    } else {
        const double v = LeadingNumberValue(*r);
        // Below 1 the sample keeps its last width. The clamp comes before the cast, as converting
        // a double beyond int's range is undefined. Halves normally round to the even number: 2.5
        // gives 2, 3.5 gives 4.
        if (v >= 1) SetSampleWidth(static_cast<int>(std::clamp(std::nearbyint(v), 1.0, 32767.0)));
    }
    busy_ = false;
}

void frmSetupPrint::OkClick() {
    SharedState& s = program().state();
    Printer& printer = program().printer();
    printer.canvas().ScaleTwips();
    s.Paper = printer.Paper();
    // Stays empty when the box holds no usable number or the graph options are hidden;
    // AcceptPageSetup is then given no width.
    std::optional<double> lineWidth;
    if (ParseResult r = ParseNumberQuiet(txtLineWidth->text()); r && !r->isEmpty() && !fraGraph->isHidden())
        lineWidth = LeadingNumberValue(*r);
    AcceptPageSetup(s.Page, s.Paper, lineWidth);
    // Fetched before Unload, so that nothing of this dialog is used once it has been unloaded.
    Program& p = program();
    p.Unload(this);
    if (Form* main = p.CurrentMainWindow()) main->update();
}

void frmSetupPrint::ExitClick() {
    SharedState& s = program().state();
    // Entries went into the shared setup as they were made, so leaving without OK has to undo
    // them.
    RestorePageSetup(s.Page, s.Paper);
    program().Unload(this);
}

} // namespace qv
