/*
 * Lets the user enter a formula token by token and tries it out before it is used. Leaving a cell
 * or pressing Enter runs Interpret, which turns the cell's text into a token of the caller's
 * UserFunction and reprints the formula. OK closes the gaps between tokens, builds the formula
 * string and evaluates it at x = 2; success offers Continue, which runs the caller's callback. The
 * editor works directly on the caller's object, so changes to the tokens take effect there at
 * once.
 */
#include "frmDefFunction.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Program.h"
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv {

namespace {

// One line of help, split where a tab stop is needed, so that the columns align in a proportional
// font.
struct HelpLine {
    std::vector<std::pair<int, QString>> parts; // tab column (0: none) and text
};

// The help text: a tab column before each part but the first.
const std::vector<HelpLine>& HelpText() {
    static const std::vector<HelpLine> lines = {
        {{{0, " Type each element of the empirical formula into a cell."}}},
        {{{0, " At the end click OK to accept, then CONTINUE to"}}},
        {{{0, " quit/continue. The following elements are accepted"}}},
        {{{0, " (observe the remarks):"}}},
        {{{0, ""}}},
        {{{0, " VALUES:"}}},
        {{{0, " numbers "}, {15, "fig. 0 ... 9, decimal point, pos/neg exponent"}}},
        {{{0, " X"}, {15, "pos. abscissa Value"}}},
        {{{0, " -X"}, {15, "neg. abscissa Value"}}},
        {{{0, ""}}},
        {{{0, " OPERATIONS:"}, {35, "     (Remarks)"}}},
        {{{0, " +"}, {10, "addition"}, {35, "|"}}},
        {{{0, " -"}, {10, "subtraction"}, {35, "| with arguments following"}}},
        {{{0, " *"}, {10, "multiplication"}, {35, "| directly or in brackets"}}},
        {{{0, " /"}, {10, "division"}, {35, "|"}}},
        {{{0, ""}}},
        {{{0, " log"}, {10, "logarithm to base 10"}, {35, "|"}}},
        {{{0, " ln"}, {10, "natural logarithm"}, {35, "|"}}},
        {{{0, " exp"}, {10, "exponent of e"}, {35, "| arguments always"}}},
        {{{0, " exp10"}, {10, "exponent of 10"}, {35, "| follow in brackets"}}},
        {{{0, " sqr"}, {10, "square root"}, {35, "|"}}},
        {{{0, " ^2"}, {10, "square"}, {35, "|"}}},
        {{{0, ""}}},
        {{{0, " ("}, {10, "opening bracket"}, {35, "| nested brackets are"}}},
        {{{0, " )"}, {10, "closing bracket"}, {35, "| not allowed"}}},
    };
    return lines;
}

} // namespace

// Looks the text up in the word table first and gives what is not found there to the number
// parser. The match is exact: "LN" and "Ln" both give ln, but "lN" is not listed and is tried as a
// number.
std::optional<QString> TokenOfCellText(const QString& text, SharedState& state) {
    if (text.isEmpty()) return QString();
    static const std::pair<const char*, const char*> words[] = {
        {"x", "x"},     {"X", "x"},       {"-x", "-x"},   {"-X", "-x"},   {"+", "+"},     {"-", "-"},
        {"*", "*"},     {"/", "/"},       {"(", "("},     {")", ")"},     {"ln", "ln"},   {"LN", "ln"},
        {"Ln", "ln"},   {"log", "log"},   {"LOG", "log"}, {"Log", "log"}, {"exp", "exp"}, {"EXP", "exp"},
        {"Exp", "exp"}, {"10^", "exp10"}, {"sqr", "sqr"}, {"SQR", "sqr"}, {"Sqr", "sqr"}, {"^2", "^2"},
    };
    for (auto [typed, token] : words)
        if (text == QLatin1String(typed)) return QString(token);
    ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError") {
        // The status is shared by the whole program, so it is cleared here; left standing, the
        // next reader would take it for its own error.
        state.InputStatus.clear();
        return std::nullopt;
    }
    if (!r) return QString(); // a single blank reads as nothing
    if (r->isEmpty()) return std::nullopt;
    return *r;
}

frmDefFunction::frmDefFunction(Program& program, UserFunction& fn, const QString& caption,
                               std::function<void()> onContinue)
    : Form(program, "frmDefFunction"), fn_(fn), onContinue_(std::move(onContinue)) {
    SetBackColor(ColorLightCyan);
    SetCaption(caption);
    setFont(ToQFont({"Arial", 9, false, false}));
    picText = new PictureBox(this);
    picText->setObjectName("picText");
    picText->SetBackColor(ColorWhite);
    for (int i = 0; i < UserFunctionCells; ++i) {
        lblNr[i] = MakeLabel(this, QString("lblNr(%1)").arg(i + 1), QString::number(i + 1));
        lblNr[i]->setAlignment(Qt::AlignCenter);
        lblNr[i]->setFrameShape(QFrame::Box);
        txtSymbol[i] = new QLineEdit(this);
        txtSymbol[i]->setObjectName(QString("txtSymbol(%1)").arg(i + 1));
        // The filter reports when the cell is left and when Enter is pressed; without it typed
        // text would never become a token by itself.
        txtSymbol[i]->installEventFilter(this);
    }
    lblFunction = MakeLabel(this, "lblFunction", "Function:");
    txtFunction = new QLineEdit(this);
    txtFunction->setObjectName("txtFunction");
    txtFunction->setReadOnly(true);
    lblResult = MakeLabel(this, "lblResult", "Result for x = 2:");
    txtResult = new QLineEdit(this);
    txtResult->setObjectName("txtResult");
    txtResult->setReadOnly(true);
    cmdOk = MakeOkButton(this, "cmdOk");
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdContinue = MakeOkButton(this, "cmdContinue", "Continue");
    cmdContinue->hide();
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { Continue(); });
}

void frmDefFunction::Load() {
    // A provisional size. The final one depends on the help text, which has to be drawn before it
    // can be measured.
    SetSizeTwips(10000, 9000);
    picText->Move(0, 0, 9200, 8000);
    Canvas& c = picText->canvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont({"Arial", 9, false, false});
    c.ForeColor = ColorBlack;
    for (const HelpLine& line : HelpText()) {
        for (size_t k = 0; k < line.parts.size(); ++k) {
            if (line.parts[k].first > 0) c.Tab(line.parts[k].first);
            c.Print(line.parts[k].second, k + 1 == line.parts.size());
        }
    }
    // Column 68 marks the right edge of the picture: after the tab, CurrentX is the width needed,
    // and CurrentY plus 150 twips of margin is the height. A help line reaching beyond this column
    // would be cut off.
    c.Tab(68);
    const int picWidth = static_cast<int>(std::lround(c.CurrentX));
    const int picHeight = static_cast<int>(std::lround(c.CurrentY + 150));
    picText->Move(0, 0, picWidth, picHeight);

    const int cellLeft = picWidth + 50;
    for (int i = 1; i <= UserFunctionCells; ++i) {
        // Rows are 270 twips apart and 255 high, which leaves a gap of 15: cell 1 sits at 120,
        // cell 2 at 390.
        PlaceTwips(lblNr[i - 1], cellLeft, 270 * i - 150, 400, 255);
        PlaceTwips(txtSymbol[i - 1], cellLeft + 400, 270 * i - 150, 1000, 255);
    }
    // The controls below are stacked downwards from the bottom of the picture, so their places
    // follow the height of the help text.
    const int bottom = picHeight;
    PlaceTwips(lblFunction, 0, bottom + 50, 1600, 255);
    PlaceTwips(txtFunction, 0, bottom + 50 + 255 + 10, picWidth, 300);
    const int okTop = bottom + 50 + 255 + 10 + 300 + 10;
    PlaceTwips(cmdOk, 0, okTop, 1200, 400);
    PlaceTwips(cmdExit, 1300, okTop, 1200, 400);
    const int contTop = okTop + 400 + 10;
    PlaceTwips(cmdContinue, 0, contTop, 1200, 400);
    PlaceTwips(txtResult, 2800, contTop, 2400, 300);
    PlaceTwips(lblResult, 2800, contTop - 10 - 255, 2400, 255);
    // The height counts the help text and the controls under it but not the column of cells, so
    // adding cells means checking that the column still fits.
    SetSizeTwips(cellLeft + 400 + 1000 + 200, contTop + 400 + 500);
    MoveTwips(LeftTwips(), 0);

    txtFunction->setText("y = ");
    PrintFormula();
    // A function defined earlier comes back into its cells. Setting the text runs no Interpret, so
    // the stored tokens are not touched.
    for (int i = 1; i <= fn_.Count && i <= UserFunctionCells; ++i) txtSymbol[i - 1]->setText(fn_.Tokens[i - 1]);
    txtSymbol[0]->setFocus();
}

void frmDefFunction::Deactivated() { program().Show(Name()); }

// Stores the token of one cell. A refused text leaves the cell's former token in place, and an
// emptied cell clears its token without lowering Count; Ok recounts the tokens later.
void frmDefFunction::Interpret(int i) {
    if (i < 1 || i > UserFunctionCells || interpreting_) return;
    // The parser may show a warning, which takes the focus from the cell and would start Interpret
    // again through the event filter. The flag blocks that, and the destructor of Done resets it
    // on each of the returns below.
    interpreting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{interpreting_};
    std::optional<QString> token = TokenOfCellText(txtSymbol[i - 1]->text(), program().state());
    if (!token) return;
    fn_.Tokens[i - 1] = *token;
    if (token->isEmpty()) return;
    // Count is the highest filled cell, not the number of tokens: filling cell 5 when Count is 3
    // makes it 5, and an empty cell 4 adds nothing to the formula.
    if (i > fn_.Count) fn_.Count = i;
    PrintFormula();
}

void frmDefFunction::PrintFormula() {
    QString f;
    for (int i = 1; i <= fn_.Count && i <= UserFunctionCells; ++i) f += fn_.Tokens[i - 1];
    txtFunction->setText("y = " + f);
}

// Packs the tokens to the front, rebuilds the formula from them and tests it at x = 2. It works on
// the stored tokens, not on the cell texts, so a cell must have been interpreted before.
void frmDefFunction::Ok() {
    SharedState& s = program().state();
    txtFunction->setText("y = ");
    fn_.Formula.clear();
    fn_.Count = 0;
    // Scans all cells, since gaps may lie anywhere. The write position Count never passes the read
    // position i, so no unread token is overwritten: "x", "", "+", "2" becomes "x", "+", "2" with
    // Count 3.
    for (int i = 1; i <= UserFunctionCells; ++i) {
        QString token = fn_.Tokens[i - 1];
        if (token.isEmpty()) continue;
        ++fn_.Count;
        fn_.Tokens[fn_.Count - 1] = token;
        txtSymbol[fn_.Count - 1]->setText(token);
        fn_.Formula += token;
    }
    txtFunction->setText("y = " + fn_.Formula);
    // The cells behind the last packed token still hold their old contents; without clearing them,
    // moved tokens would appear twice.
    for (int i = fn_.Count + 1; i <= UserFunctionCells; ++i) {
        fn_.Tokens[i - 1].clear();
        txtSymbol[i - 1]->clear();
    }
    double value = EvaluateUserFunction(fn_, 2, s);
    txtResult->setText(QString::number(value, 'g', 15));
    cmdContinue->show();
    continueShown_ = true;
    // A failed evaluation reports through the shared status. The status is cleared, the result
    // emptied and Continue withdrawn, but the tokens stay so that the user can correct them.
    if (s.InputStatus == "Error") {
        s.InputStatus.clear();
        txtResult->clear();
        s.MsgBox("Calculation error for x = 2. Function must be changed", Exclamation, "Define Function");
        HideContinue();
    }
}

// Clears the first Count tokens of the caller's function, including any it already held when the
// editor was opened.
void frmDefFunction::Exit() {
    for (int i = 1; i <= fn_.Count && i <= UserFunctionCells; ++i) fn_.Tokens[i - 1].clear();
    program().Unload(this);
}

// Does not close the editor; that is left to the callback. With no callback the button does
// nothing.
void frmDefFunction::Continue() {
    if (onContinue_) onContinue_();
}

// Keeps the flag in step with the button. ContinueShown reads the flag, because Qt's isVisible
// would be false whenever the form itself is not on screen.
void frmDefFunction::HideContinue() {
    cmdContinue->hide();
    continueShown_ = false;
}

// i must lie in 1 .. UserFunctionCells, as the cell is accessed before Interpret tests the range.
void frmDefFunction::TypeIntoCell(int i, const QString& text) {
    txtSymbol[i - 1]->setText(text);
    Interpret(i);
}

QString frmDefFunction::FunctionText() const { return txtFunction->text(); }
QString frmDefFunction::ResultText() const { return txtResult->text(); }
bool frmDefFunction::ContinueShown() const { return continueShown_; }

bool frmDefFunction::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < UserFunctionCells; ++i) {
        if (watched != txtSymbol[i]) continue;
        if (event->type() == QEvent::FocusOut) {
            // A message box taking the focus is no leaving of the cell.
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !interpreting_)
                Interpret(i + 1);
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Interpret(i + 1);
                // In the last cell Enter stores the token and the focus stays where it is.
                if (i + 1 < UserFunctionCells) txtSymbol[i + 1]->setFocus();
                // The key is used up here and does not reach the line edit.
                return true;
            }
        }
        break;
    }
    // Focus changes and other keys go on to the base class, so the cells keep their normal editing
    // behaviour.
    return Form::eventFilter(watched, event);
}

} // namespace qv
