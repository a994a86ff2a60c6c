/*
 * Lets the user enter a point factor by factor, has the module compute the model there and prints
 * the result. Key presses in the boxes pass through eventFilter to InputKey, which on Enter hands
 * a whole point to the module. InterpolationMode drives the printing: at 0 Send does nothing, at 1
 * the next Send begins with the header, at 2 lines are added to the page already begun, and
 * FormFeed takes 2 back to 1. InterpolationReady is false while an entry is under way and true
 * again once it has been dealt with.
 */
#include "trivar/frmInterpolation.h"
#include "Controls.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "trivar/Trivar.h"
#include "trivar/frmGraph.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::trivar {

namespace {
constexpr Color kButton = 0x80FFFF;
const char* const kInputNames[] = {"txtInputA", "txtInputB", "txtInputC"};
const char* const kLabelNames[] = {"lblInputA", "lblInputB", "lblInputC"};
int Whole(double v) { return static_cast<int>(std::lround(v)); }

QPushButton* WideButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setStyleSheet("QPushButton { background-color: " + ColorCss(kButton) + "; }");
    return b;
}

// The header's fonts: those of the graph window's labels.
FontSpec GraphLabelFont(Program& program, const QString& label, bool title) {
    if (Form* f = program.Find("frmGraph"))
        if (auto* l = f->findChild<QLabel*>(label)) return LabelFont(l);
    // Without the graph window or the label, the main font serves in bold, for a title 1.3 times
    // as large: 10 becomes 13. The copy comes first so that the bold and the size set after it
    // stand.
    FontSpec font;
    CopyFont(program.state().MainFont, font);
    font.Bold = true;
    if (title) font.Size = 1.3 * program.state().MainFont.Size;
    return font;
}
} // namespace

// Creates the controls without places or factor names; Load sets both, since they depend on the
// measured text and on the module's state.
frmInterpolation::frmInterpolation(TrivarProgram& module)
    : Form(module.program(), "frmInterpolation"), module_(module) {
    SetBackColor(ColorCyan);
    SetCaption("Interpolation");
    const FontSpec font{"Arial", 9, false, false};
    setFont(ToQFont(font));
    lblComment = MakeLabel(
        this, "lblComment",
        QString("How to proceed:") + "\n" + "Move the mouse within the area of one of the three graphs" + "\n" +
            "displaying the parameter ranges and keep the left button" + "\n" +
            "depressed. The selected parameter is changed while the" + "\n" + "other two remain as displayed" + "\n" +
            "or" + "\n" + "type selected values into the green fields");
    StyleLabel(lblComment, ColorCyan, ColorBlack, font, Qt::AlignCenter);
    for (size_t k = 0; k < 3; ++k) {
        lblInput[k] = MakeLabel(this, kLabelNames[k]);
        StyleLabel(lblInput[k], ColorCyan, ColorBlack, font, Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(this);
        box->setObjectName(kInputNames[k]);
        box->setStyleSheet("QLineEdit { background-color: " + ColorCss(ColorGreen) + "; }");
        // The filter sees a key before the box does, which lets Enter be taken out of the box's
        // hands.
        box->installEventFilter(this);
        txtInput[k] = box;
    }
    cmdSend = WideButton(this, "cmdSend", "Click here for sending results to printer");
    cmdPrint = WideButton(this, "cmdPrint", "Click here for form feed");
    cmdPrint->hide();
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdSend, &QPushButton::clicked, this, [this] { Send(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { FormFeed(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmInterpolation::Load() {
    TrivarState& st = module_.st;
    const SharedState& s = program().state();
    Picture1().SetFont({"Arial", 9, false, false});
    // The whole layout hangs on the size of this text, so the measuring font set just above must
    // stay the label's own, Arial 9.
    const int commentWidth = Whole(Picture1().TextWidth(lblComment->text())) + 200;
    const int commentHeight = Whole(Picture1().TextHeight(lblComment->text())) + 100;
    PlaceTwips(lblComment, 100, 100, commentWidth, commentHeight);
    int top = 100 + commentHeight + 50;
    const int boxWidth = 1500, rowHeight = 330;
    for (size_t k = 0; k < 3; ++k) {
        const QString caption = "Select value for " + st.Headers[k] + " ";
        lblInput[k]->setText(caption);
        // Label, gap and box together are as wide as the comment. With a comment of 5000 the label
        // gets 3400 and the box runs from 3600 to 5100, the comment's right edge.
        const int labelWidth = commentWidth - boxWidth - 100;
        PlaceTwips(lblInput[k], 100, top, labelWidth, rowHeight);
        PlaceTwips(txtInput[k], 100 + labelWidth + 100, top, boxWidth, rowHeight);
        txtInput[k]->setText(PlainNumberText(st.Design.Centre[k]));
        top += rowHeight + 50;
    }
    const int buttonWidth = 3300;
    PlaceTwips(cmdSend, 100, top, buttonWidth, 380);
    PlaceTwips(cmdPrint, 100, top + 430, buttonWidth, 380);
    // Centred in the space right of the wide buttons: with a comment of 5000 it starts at 3400 +
    // 600 / 2 = 3700.
    PlaceTwips(cmdExit, 100 + buttonWidth + (commentWidth - buttonWidth - 1100) / 2, top + 190, 1100, 450);
    // A window loaded while a printed page is still open must offer the form feed at once.
    cmdPrint->setVisible(st.InterpolationMode == 2);
    const int width = commentWidth + 200;
    const int height = top + 810 + 500;
    SetSizeTwips(width, height);
    // In the strip left of the graphs, which it would otherwise cover: below the tables there
    // when it fits, else at the strip's foot. Both windows are placed by their frames; the graph
    // window's tables stand below its caption.
    if (const auto* graph = program().Get<frmGraph>("frmGraph")) {
        const int caption = static_cast<int>(PixelsToTwipsY(graph->y()));
        // Centred in the strip: one of 7000 and a window of 5200 give an indent of 900. A window
        // wider than the strip starts at the graph window's left edge.
        const int left = graph->LeftTwips() + std::max(0, (graph->GraphsLeft() - width) / 2);
        const int foot = graph->TopTwips() + graph->HeightTwips() - height;
        // With the graph window's top at 0, its height 9000 and this window's 4000, the foot is
        // 5000; tables that would put it at 5500 therefore give 5000. The maximum below keeps a
        // window taller than the graph window from starting above it.
        const int top = std::min(graph->TopTwips() + caption + graph->TablesBottom() + 200, foot);
        MoveTwips(left, std::max(graph->TopTwips(), top));
    } else {
        MoveTwips(0, std::max(0, s.ScreenHeight - height - 1500));
    }
    // Set last, when the boxes are filled and the window has its place.
    st.InterpolationReady = true;
    txtInput[0]->setFocus();
}

bool frmInterpolation::KeepsInFront() const {
    // Over the graph window only: the table window and the others may come in front of it.
    const Form* current = module_.program().CurrentMainWindow();
    return module_.st.InterpolationMode > 0 && current && current->Name() == "frmGraph";
}

// There is no condition here: each call shows the window again.
void frmInterpolation::Deactivated() { program().Show(Name()); }

bool frmInterpolation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        for (int k = 0; k < 3; ++k)
            if (watched == txtInput[static_cast<size_t>(k)]) {
                // The box has not yet received this key, so its text still lacks a character just
                // typed. That does no harm, as InputKey reads the text on Enter only. Enter stops
                // here; other keys go on to the box and edit it.
                const int key = static_cast<QKeyEvent*>(event)->key();
                InputKey(k, key);
                if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
            }
    return Form::eventFilter(watched, event);
}

void frmInterpolation::InputKey(int factor, int key) {
    TrivarState& st = module_.st;
    SharedState& s = program().state();
    // Cleared for every key, so a value half typed counts as not ready. It stays false after any
    // key but Enter, and after an unreadable entry.
    st.InterpolationReady = false;
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    QLineEdit* box = txtInput[static_cast<size_t>(factor)];
    const InterpolationEntry entry =
        ReadInterpolationValue(s, box->text(), factor, st.Limits, st.Headers[static_cast<size_t>(factor)]);
    // Empty text counts as unreadable too. The early return leaves InterpolationReady false until
    // a later Enter gets through.
    if (entry.Result == InterpolationEntry::Kind::Unreadable) {
        box->clear();
        box->setFocus();
        return;
    }
    if (entry.Result == InterpolationEntry::Kind::Accepted) {
        // Works on a copy, so st.Point is untouched here if the module refuses. The other two
        // factors come from st.Point, not from their boxes: at (70, 5, 15) an 80 for factor 0 asks
        // for (80, 5, 15).
        FactorValues point = st.Point;
        point[static_cast<size_t>(factor)] = entry.Value;
        if (!module_.InterpolateModelAtPoint(point)) {
            // Refused: the box shows the value still in force.
            box->setText(PlainNumberText(st.Point[static_cast<size_t>(factor)]));
            // Selected so that the next typing replaces the value.
            box->selectAll();
            box->setFocus();
        }
    }
    // Also reached after a value out of range or a refused point: the entry is over, though it
    // changed nothing.
    st.InterpolationReady = true;
}

void frmInterpolation::EnterValue(int factor, const QString& text) {
    txtInput[static_cast<size_t>(factor)]->setText(text);
    InputKey(factor, Qt::Key_Return);
}

// Changes the text alone. Setting it sends no key press, so no interpolation starts and
// InterpolationReady keeps its value.
void frmInterpolation::ShowValue(int factor, const QString& text) {
    txtInput[static_cast<size_t>(factor)]->setText(text);
}
QString frmInterpolation::ValueText(int factor) const { return txtInput[static_cast<size_t>(factor)]->text(); }
// Asks for the button's own hidden state, so the answer holds even when the window itself is not
// on screen.
bool frmInterpolation::FormFeedShown() const { return !cmdPrint->isHidden(); }

void frmInterpolation::PrintHeader() {
    Program& p = program();
    SharedState& s = p.state();
    const TrivarState& st = module_.st;
    Canvas& c = p.printer().canvas();
    // The scale comes before any position is set, so that the gap of 300 at the end counts in
    // twips.
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    const FontSpec fileFont = GraphLabelFont(p, "lblFile", false);
    PrintCenteredLine(c, s.Page, GraphLabelFont(p, "lblTitle", true), "Factor Optimization: Interpolation");
    PrintCenteredLine(c, s.Page, fileFont, "data from file " + s.Table.FilePath);
    const DesignColumns& col = st.Columns;
    PrintCenteredLine(c, s.Page, fileFont,
                      st.Headers[0] + ": column " + QString::number(col.A) + ";  " + st.Headers[1] + ": column " +
                          QString::number(col.B) + ",  " + st.Headers[2] + ": column " + QString::number(col.C) +
                          ",  " + st.Headers[3] + ": column " + QString::number(col.Results));
    c.CurrentY += 300;
}

void frmInterpolation::Send() {
    Program& p = program();
    SharedState& s = p.state();
    TrivarState& st = module_.st;
    if (st.InterpolationMode == 0) return;
    Canvas& c = p.printer().canvas();
    // Must precede the line below, because it sets the height at which printing starts. In mode 2
    // the page has its header and CurrentY stands below the last line.
    if (st.InterpolationMode == 1) PrintHeader();
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    c.CurrentX = s.Page.OffsetLeft;
    const auto term = [&](size_t k) { return st.Headers[k] + " " + st.Dimensions[k] + " = " + txtInput[k]->text(); };
    // The levels are printed as the boxes show them, the result from the stored PointR.
    c.Print(term(0) + ";   " + term(1) + ";   " + term(2) + ":   " + "Calculated " + st.Headers[3] + " " +
            st.Dimensions[3] + " = " + FormatSignificant(st.PointR, 4, 9));
    c.CurrentX = s.Page.OffsetLeft;
    // An empty line sets this point apart from the next one sent.
    c.Print("");
    st.InterpolationMode = 2;
    cmdPrint->show();
    txtInput[0]->setFocus();
}

void frmInterpolation::FormFeed() {
    Printer& printer = program().printer();
    printer.canvas().ScaleTwips();
    printer.EndPage();
    cmdPrint->hide();
    // The next Send then starts the new page with a header. Mode 0 is left alone, so ending a page
    // does not switch the interpolation on.
    if (module_.st.InterpolationMode == 2) module_.st.InterpolationMode = 1;
}

// InterpolationMode is not changed here. Unload comes last, so no member is used after the window
// is given up.
void frmInterpolation::Exit() {
    module_.st.InterpolationReady = false;
    program().Unload(this);
}

} // namespace qv::trivar
