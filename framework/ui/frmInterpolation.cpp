/*
 * Turns a typed value, or a point dragged over the graph, into a call of the program's
 * interpolation hooks, and prints results on a page held open between sends. Ready in the shared
 * state gates the mouse: -1 while the window waits for a value, 0 while an entry is being typed or
 * worked on, when drags are ignored. A nonzero ModeYofX or ModeXofY chooses the hook, and 2
 * instead of 1 marks that a result was printed since the last form feed. The mode must be set
 * before the window is shown, because Load lays the window out by it.
 */
#include "frmInterpolation.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Placement.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "frmDefFunction.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv {

namespace {
constexpr Color kButton = 0x80FFFF;
const char* const kName = "frmInterpolation";

QPushButton* MakeWideButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setStyleSheet("QPushButton { background-color: " + ColorCss(kButton) + "; }");
    return b;
}

QLineEdit* MakeGreenBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setStyleSheet("QLineEdit { background-color: " + ColorCss(ColorGreen) + "; }");
    return box;
}

// Qt reports the main keyboard's key as Key_Return and the keypad's as Key_Enter; both confirm an
// entry.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The header's fonts: those of the graph window's labels, or what their layout would give them.
FontSpec HeaderFont(Program& program, const QString& window, const QString& label, bool title) {
    if (Form* f = program.Find(window))
        if (auto* l = f->findChild<QLabel*>(label)) return LabelFont(l);
    FontSpec font;
    CopyFont(program.state().MainFont, font);
    font.Bold = true;
    // A main font of 10 points gives a title of 13.
    if (title) font.Size = 1.3 * program.state().MainFont.Size;
    return font;
}

} // namespace

frmInterpolation::frmInterpolation(Program& program, InterpolationHooks hooks)
    : Form(program, kName), hooks_(std::move(hooks)) {
    SetBackColor(ColorWhite);
    SetCaption("Interpolation");
    setFont(ToQFont({"Arial", 9, false, false}));
    const FontSpec font{"Arial", 9, false, false};

    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorCyan, ColorBlack, font, Qt::AlignCenter);
    lblComment->setFrameShape(QFrame::Box);
    PlaceTwips(lblComment, 120, 100, 3900, 1250);
    lblInput = MakeLabel(this, "lblInput");
    StyleLabel(lblInput, ColorCyan, ColorBlack, font, Qt::AlignRight | Qt::AlignVCenter);
    lblInput->setFrameShape(QFrame::Box);
    PlaceTwips(lblInput, 120, 1450, 2000, 315);
    txtInput = MakeGreenBox(this, "txtInput");
    PlaceTwips(txtInput, 2220, 1450, 1800, 315);
    lblM = MakeLabel(this, "lblM", "select k ");
    StyleLabel(lblM, ColorCyan, ColorBlack, font, Qt::AlignRight | Qt::AlignVCenter);
    lblM->setFrameShape(QFrame::Box);
    PlaceTwips(lblM, 120, 1850, 2000, 315);
    txtM = MakeGreenBox(this, "txtM");
    PlaceTwips(txtM, 2220, 1850, 1800, 315);
    cmdSend = MakeWideButton(this, "cmdSend", "Click here for sending results to printer");
    PlaceTwips(cmdSend, 120, 2250, 3900, 380);
    cmdPrint = MakeWideButton(this, "cmdPrint", "Click here for form feed");
    PlaceTwips(cmdPrint, 120, 2700, 2850, 380);
    // Stays hidden until there is a page to end: Send shows it after printing, Load when a page is
    // still open.
    cmdPrint->hide();
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 3070, 2700, 950, 380);

    // The window sees the keys of both boxes before the boxes do, so that eventFilter can act on
    // them.
    txtInput->installEventFilter(this);
    txtM->installEventFilter(this);
    connect(cmdSend, &QPushButton::clicked, this, [this] { Send(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { FormFeed(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

InterpolationState& frmInterpolation::S() { return program().state().Interpolation; }

// The hook's scale is held by pointer and read at each drag, so it must outlive the window, and a
// changed scale counts at once.
const GraphScale& frmInterpolation::Scale() { return hooks_.Scale ? *hooks_.Scale : program().state().Scale; }

void frmInterpolation::Load() {
    InterpolationState& s = S();
    lblComment->setText(hooks_.Instruction.isEmpty() ? InterpolationInstruction() : hooks_.Instruction);
    // Both 1 and 2 mean that the mode is on, so the window opens the same way whether or not
    // results have been printed.
    const bool yOfX = s.ModeYofX != 0;
    lblInput->setText(yOfX ? "select x " : "select y* ");
    lblM->setVisible(!yOfX && hooks_.AsksK);
    txtM->setVisible(!yOfX && hooks_.AsksK);
    // The k box starts with the k in force, so that a result can be sent before k is typed.
    txtM->setText(QString::number(s.K));
    // Results sent earlier still wait on the open page for their form feed.
    cmdPrint->setVisible(s.PageOpen());
    SetSizeTwips(4280, 3360);
    // Near the left of the graph window, where it hides neither the results nor, when there is
    // room, the graph.
    const int left = 200, top = program().state().ScreenHeight / 3;
    Form* graph = program().Find(hooks_.GraphWindow);
    // The default position is used when the graph window is not found or PlaceClearOf reports that
    // it found no place.
    if (!graph || !PlaceClearOf(*this, *graph, left, top)) MoveTwips(left, top);
    // From here on a drag over the graph is accepted without any key having been pressed.
    s.Ready = -1;
    txtInput->setFocus();
}

// Setting the text sends no key event, so a hook can show its value here without starting another
// interpolation.
void frmInterpolation::ShowInput(const QString& text) { txtInput->setText(text); }
void frmInterpolation::ShowK(const QString& text) { txtM->setText(text); }
QString frmInterpolation::InputText() const { return txtInput->text(); }
QString frmInterpolation::KText() const { return txtM->text(); }
// isHidden tells whether the button itself was hidden, so the answer holds even while the whole
// window is off the screen.
bool frmInterpolation::FormFeedShown() const { return !cmdPrint->isHidden(); }

void frmInterpolation::EnterInput(const QString& text) {
    txtInput->setText(text);
    InputKey(Qt::Key_Return);
}

void frmInterpolation::EnterK(const QString& text) {
    txtM->setText(text);
    KKey(Qt::Key_Return);
}

bool frmInterpolation::ReadBox(QLineEdit* box, double& value) {
    SharedState& s = program().state();
    ParseResult r = ParseNumber(box->text(), s);
    // The parser reports unreadable text through the shared InputStatus; it is cleared here so
    // that this refusal is not taken for one of a later entry.
    if (s.InputStatus == "InputError") {
        s.InputStatus.clear();
        box->clear();
        box->setFocus();
        return false;
    }
    // A missing and an empty result both count as 0, which is a valid x or y* but which ReadK
    // refuses as a k.
    value = r && !r->isEmpty() ? LeadingNumberValue(*r) : 0;
    return true;
}

bool frmInterpolation::ReadK() {
    InterpolationState& s = S();
    double v = 0;
    if (!ReadBox(txtM, v)) return false;
    // The clamp keeps the value within the range of a 16-bit integer, so the cast below cannot
    // overflow: 1000000 becomes 32767. Halves go to the even neighbour in the default rounding
    // mode, so 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is refused.
    const double k = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    if (k < 1) {
        program().state().MsgBox("Number of measurements < 1, input again", Exclamation);
        // Box and state are set back together so that the k shown is the k in force.
        txtM->setText("2");
        s.K = 2;
        return false;
    }
    s.K = static_cast<int>(k);
    return true;
}

void frmInterpolation::InputKey(int key) {
    InterpolationState& s = S();
    // The first key already stops the mouse, so a drag cannot overwrite a half-typed entry; only
    // Enter with a readable value lets it in again.
    s.Ready = 0;
    if (!IsEnter(key)) return;
    double v = 0;
    if (!ReadBox(txtInput, v)) return; // Ready stays 0 until a readable value comes
    if (s.ModeYofX) {
        if (hooks_.InterpolateYFromX) hooks_.InterpolateYFromX(v);
    } else if (s.ModeXofY) {
        if (hooks_.InterpolateXFromY) hooks_.InterpolateXFromY(v);
    }
    // Reached also when X from y* found no x: the result of that hook matters only to Send.
    s.Ready = -1;
}

void frmInterpolation::KKey(int key) {
    InterpolationState& s = S();
    s.Ready = 0;
    if (!IsEnter(key)) return;
    // A new k gives the y* interpolated last new limits; before the first y* there is none.
    if (ReadK() && hooks_.InterpolateXFromY && !std::isnan(s.Y)) hooks_.InterpolateXFromY(s.Y);
    // Unlike an unreadable value in the input box, a refused k does not keep the mouse out,
    // because K still holds its earlier value or was put back to 2.
    s.Ready = -1;
}

void frmInterpolation::GraphMouseMove(int button, double x, double y) {
    InterpolationState& s = S();
    // Bit 1 is the left button. A plain move without it, or a drag while an entry is unfinished,
    // does nothing.
    if (!(button & 1) || s.Ready != -1) return;
    // Held at 0 while the hook runs, so a move delivered in the meantime, for instance while a
    // hook's message is open, is dropped instead of nesting.
    s.Ready = 0;
    const GraphScale& g = Scale();
    // Both ends are excluded: on a scale from 0 to 10, x = 9.9 is interpolated and x = 10 is not.
    if (s.ModeYofX && x > g.XStart && x < g.XEnd && hooks_.InterpolateYFromX) hooks_.InterpolateYFromX(x);
    if (s.ModeXofY && y > g.YStart && y < g.YEnd && hooks_.InterpolateXFromY) hooks_.InterpolateXFromY(y);
    program().Show(Name());
    s.Ready = -1;
}

void frmInterpolation::PrintHeader() {
    Program& p = program();
    SharedState& s = p.state();
    Canvas& c = p.printer().canvas();
    // Every header starts at the top margin, wherever the previous printing left the canvas.
    c.CurrentY = s.Page.OffsetTop;
    const FontSpec fileFont = HeaderFont(p, hooks_.GraphWindow, "lblFile", false);
    PrintCenteredLine(c, s.Page, HeaderFont(p, hooks_.GraphWindow, "lblTitle", true), hooks_.FirstPrintedLine);
    PrintCenteredLine(c, s.Page, fileFont, "data from file " + s.Table.FilePath);
    PrintCenteredLine(c, s.Page, fileFont,
                      "columns " + QString::number(s.XColumn) + " and  " + QString::number(s.YColumn));
    if (hooks_.MoreHeaderLines)
        for (const QString& line : hooks_.MoreHeaderLines()) PrintCenteredLine(c, s.Page, fileFont, line);
    // Leaves a gap and the position at which Send prints the first result.
    c.CurrentY += 300;
}

void frmInterpolation::Send() {
    Program& p = program();
    SharedState& state = p.state();
    InterpolationState& s = S();
    if (!s.On()) return;
    const bool yOfX = s.ModeYofX != 0;
    // Every entry is read and interpolated before anything is printed: a refused entry leaves
    // the page as it was, and the header is never printed twice on one page.
    if (!yOfX && hooks_.AsksK && !ReadK()) return;
    double v = 0;
    if (!ReadBox(txtInput, v)) return;

    // The Y hook returns nothing, so printing follows in any case; for X a missing hook or a false
    // answer ends the command before the page is touched.
    if (yOfX) {
        if (hooks_.InterpolateYFromX) hooks_.InterpolateYFromX(v);
    } else if (!hooks_.InterpolateXFromY || !hooks_.InterpolateXFromY(v)) {
        return;
    }
    Canvas& c = p.printer().canvas();
    if (!s.PageOpen()) PrintHeader();
    // Starting from the canvas's own font keeps whatever CopyFont does not set.
    FontSpec font = c.Font();
    CopyFont(state.MainFont, font);
    c.SetFont(font);
    // Only the left edge is set for each result; the height carries on from the header or the
    // result before it.
    c.CurrentX = state.Page.OffsetLeft;
    const InterpolationLine line = hooks_.Line ? hooks_.Line() : InterpolationLine{};
    if (hooks_.PrintResult)
        hooks_.PrintResult(c, s);
    else if (yOfX)
        PrintYFromXResult(c, s, line.P);
    else
        PrintXFromYResult(c, s, line);
    // Changed only after the PageOpen test above, which must still see the state from before this
    // result. FormFeed takes the 2 back to 1.
    if (yOfX)
        s.ModeYofX = 2;
    else
        s.ModeXofY = 2;
    cmdPrint->show();
    txtInput->setFocus();
}

void frmInterpolation::FormFeed() {
    Printer& printer = program().printer();
    InterpolationState& s = S();
    printer.canvas().ScaleTwips();
    printer.EndPage();
    cmdPrint->hide();
    // The mode goes back to 1, not 0, so interpolation continues and the next result sent starts a
    // new page with its own header.
    if (s.ModeYofX == 2) s.ModeYofX = 1;
    if (s.ModeXofY == 2) s.ModeXofY = 1;
}

void frmInterpolation::Exit() {
    // With Ready at 0 a press on the graph no longer calls the window up, but a click on one of
    // the clickable controls still does while a mode is on.
    S().Ready = 0;
    program().Unload(this); // the mode stays on, so the marks stay in the graph
}

bool frmInterpolation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtInput || watched == txtM)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == txtInput)
            InputKey(key);
        else
            KKey(key);
        // Enter ends here; any other key goes on to the box, which still has to insert it.
        if (IsEnter(key)) return true;
    }
    return Form::eventFilter(watched, event);
}

void InterpolateYCommand(Program& program, const QString& graphWindow) {
    StartInterpolation(program, true, graphWindow);
}

void StartInterpolation(Program& program, bool yOfX, const QString& graphWindow) {
    StartInterpolationMode(program.state().Interpolation, yOfX);
    // A window of the other mode is built anew for this one.
    program.Unload(kName);
    program.SwitchMainWindow(graphWindow);
    // Shown last, since Load looks for the graph window in order to place itself clear of it.
    program.Show(kName);
}

void ClearInterpolationCommand(Program& program, const QString& graphWindow) {
    InterpolationState& s = program.state().Interpolation;
    // Asked before the modes are zeroed, because the 2 that marks printed results is lost with
    // them.
    if (s.PageOpen()) {
        Printer& printer = program.printer();
        printer.canvas().ScaleTwips();
        printer.EndPage();
    }
    s.ModeYofX = 0;
    s.ModeXofY = 0;
    s.Ready = 0;
    program.Unload(kName);
    program.SwitchMainWindow(graphWindow);
}

void ResidualsCommand(Program& program, double& factor, double& base, const ResidualPrompts& prompts,
                      const QString& graphWindow) {
    if (AskResiduals(program.state(), program.state().Scale, factor, base, prompts))
        program.SwitchMainWindow(graphWindow);
}

void SpecificationLimitsCommand(Program& program, double& lower, double& upper, const QString& graphWindow) {
    if (AskSpecificationLimits(program.state(), lower, upper)) program.SwitchMainWindow(graphWindow);
}

namespace {

// Brings the interpolation window to the front on the graph window's presses and clicks.
class InterpolationClicks : public QObject {
public:
    // Owned by the graph window, so the filter is deleted along with the window it watches.
    InterpolationClicks(Program& program, Form& window, QList<QWidget*> clickable)
        : QObject(&window), program_(program), clickable_(std::move(clickable)) {}

    // Static, so that a grid's Click signal can use it without the filter object.
    static void Front(Program& program) {
        if (program.state().Interpolation.On()) program.Show(kName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const InterpolationState& s = program_.state().Interpolation;
            auto* w = qobject_cast<QWidget*>(watched);
            // A clickable control calls the window up whenever a mode is on, anything else only
            // while the window waits for a value.
            if (w && clickable_.contains(w))
                Front(program_);
            else if (s.Ready == -1)
                Front(program_);
        }
        // The press is passed on, so the control still reacts to it in its own way.
        return QObject::eventFilter(watched, event);
    }

private:
    Program& program_;
    QList<QWidget*> clickable_;
};

} // namespace

// Each call adds a new filter and new connections, so it should run once for each graph window
// built.
void ConnectInterpolationEvents(Program& program, Form& graphWindow, PictureBox& picture,
                                const QList<QWidget*>& clickable) {
    Program* p = &program;
    QObject::connect(&picture, &PictureBox::MouseMove, &graphWindow, [p](int button, double x, double y) {
        // Looked up at every move, because the interpolation window can be unloaded and built anew
        // while the graph window stays.
        if (auto* w = p->Get<frmInterpolation>(kName)) w->GraphMouseMove(button, x, y);
    });
    auto* clicks = new InterpolationClicks(program, graphWindow, clickable);
    graphWindow.installEventFilter(clicks);
    // A filter on the window does not see what Qt delivers to a child first, so the drawing
    // surface gets the filter too.
    if (auto* surface = graphWindow.findChild<PictureBox*>(graphWindow.objectName() + "_surface"))
        surface->installEventFilter(clicks);
    for (QWidget* w : clickable) {
        if (auto* grid = qobject_cast<FlexGrid*>(w))
            QObject::connect(grid, &FlexGrid::Click, &graphWindow, [p] { InterpolationClicks::Front(*p); });
        else
            w->installEventFilter(clicks);
    }
}

} // namespace qv
