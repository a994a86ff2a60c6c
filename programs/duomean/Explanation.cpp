/*
 * Draws the t-test equations and the list of references on a Canvas and fits the explanation
 * window around them. ExplanationWindow's constructor gets its parameters from ExplanationParams,
 * whose lambdas call DrawEquations or DrawReferences for screen and paper alike; Load then
 * rearranges the button, title and size that the base class has set. The equations are built from
 * overlapping text lines by moving CurrentY by hand, so the order of the Line, Move and Separator
 * calls decides the picture.
 */
#include "duomean/Explanation.h"
#include "MainWindow.h"
#include "Program.h"
#include "TextMeasure.h"
#include "duomean/Duomean.h"
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace qv::duomean {

namespace {

// Columns of the equation, of f and of the reference tag. The fraction parts use literal columns
// (19, 25, 40, 54 to 56) counted to fall on the bars in a fixed-width font, so moving one of these
// constants means moving those too.
constexpr int c1 = 14, c2 = 50, c3 = 80;

using Piece = std::pair<int, const char*>; // character column (0: the line's start) and text

// Prints the pieces on one open line, from left to right, and ends it with the empty Print. The
// texts hold characters such as • and —, hence the conversion from UTF-8.
void Line(Canvas& c, std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces) {
        if (p.first > 0) c.Tab(p.first);
        c.Print(QString::fromUtf8(p.second), false);
    }
    c.Print(QString());
}

// A negative d goes back up, which is how a numerator gets above a bar that is already printed.
void Move(Canvas& c, int d) { c.CurrentY += d; }

// The drop shifts only the dots: it is added before they are printed and taken off again
// afterwards. On screen the moves are 104 up and 66 up, on paper 80 and 90, so both come to 170
// and the next line stands where it would without a drop.
void Separator(Canvas& c, const EquationSteps& d) {
    c.CurrentY -= 120 - d.drop;
    c.Print(" " + QString(88, '.'));
    c.CurrentY -= 50 + d.drop;
}

} // namespace

// The values are positional: d0 to d5, then drop and room. The two negative steps, d2 and d4, lead
// back up to the numerators and the denominators.
EquationSteps EquationStepsFor(bool onPrinter) {
    return onPrinter ? EquationSteps{100, 220, -280, 300, -220, 90, 40, 0}
                     : EquationSteps{50, 150, -320, 230, -240, 50, 16, 60};
}

void DrawEquations(Canvas& c, bool onPrinter, const FontSpec& textFont) {
    const EquationSteps d = EquationStepsFor(onPrinter);
    c.SetFont({"Arial", 9, false, false});
    c.Print(" Symbols:", false);
    c.Tab(13);
    c.Print("V1, V2", false);
    c.Tab(22);
    c.Print(": variance for group 1 resp. 2");
    const std::pair<const char*, const char*> symbols[] = {
        {"N1, N2", ": number of determinations for group 1 resp. 2"},
        {"f1, f2", ": degrees of freedom for group 1 resp. 2 (f1 = N1-1, f2 = N2-1)"},
        {"Vp", ": pooled variance"},
        {"k", ": normalization factor"},
        {"Vd", ": variance of the difference X1-X2"},
        {"f", ": total degrees of freedom"},
    };
    for (const auto& [name, text] : symbols) {
        c.Tab(13);
        c.Print(name, false);
        c.Tab(22);
        c.Print(text);
    }

    // The underline is set on a copy, so that textFont can be restored unchanged for the
    // equations.
    FontSpec heading = textFont;
    heading.Underline = true;
    c.SetFont(heading);
    // The lines are pushed into each other by the negative steps; with an opaque background a
    // later line could cover parts of an earlier one.
    c.FontTransparent = true;
    Move(c, 40 + (onPrinter ? 100 : 0));
    Line(c, {{0, " CONDITIONS"}, {c1, "EQUATIONS to calculate Vd and f"}, {c3, "REFERENCES"}});
    c.SetFont(textFont);
    Move(c, d.d0);

    // Variants 1 and 3: the pooled variance over f; variant 2 between them.
    const auto pooled = [&](const char* numerator, const char* tag) {
        // The bars are printed first. Then d2 goes up for the numerators, d3 down for the dots and
        // d4 up again for the denominators, so the dots are drawn before the block's last text
        // line.
        Line(c, {{0, " V1 = V2;"}, {c1, "Vd = Vp • k"}, {c2, "f = N1 + N2 - 2"}, {c3, tag}});
        Move(c, d.d1);
        Line(c, {{c1, "Vp = ————————————— ;  k = —— + ——"}});
        Move(c, d.d2);
        Line(c, {{0, " N1 <> N2"}, {19, numerator}, {40, "1    1"}});
        Move(c, d.d3);
        Separator(c, d);
        Move(c, d.d4);
        Line(c, {{25, "f"}, {40, "N1   N2"}});
        Move(c, d.d1 + d.room);
    };
    pooled("f1•V1 + f2•V2", "[1, 2, 7]");
    Line(c, {{c1, "Vd = —— + ——"}, {c2, "f = N1 + N2 - 2"}, {c3, "[3, 4]"}});
    Move(c, d.d2);
    Line(c, {{0, " V1 = V2;"}, {19, "V1   V2"}});
    Move(c, d.d3);
    Separator(c, d);
    Move(c, d.d4);
    Line(c, {{0, " N1 <> N2"}, {19, "N1   N2"}});
    // Here d5 replaces d1, 50 instead of 150 on screen, because the pooled block that follows
    // opens with a line that has no numerators above it.
    Move(c, d.d5 + d.room);
    pooled("N1•V1 + N2•V2", "[5, 6]");
    // Variant 4.
    Line(c, {{c1, "Vd = —— + ——"}, {c2, "f = N1 + N2 - 2"}, {c3, "[1, 3, 5]"}});
    Move(c, d.d2);
    Line(c, {{0, " V1 = V2;"}, {19, "V1   V2"}});
    Move(c, d.d3);
    Separator(c, d);
    Move(c, d.d4);
    Line(c, {{0, " N1 = N2"}, {19, "N1   N2"}});
    Move(c, d.d1 + d.room);
    // Unequal variances: not permitted by one source.
    Line(c, {{0, " V1 <> V2;"}, {c1, "Vd = —— + ——"}, {c2, "not permitted according to"}, {c3, "[4]"}});
    Move(c, d.d2);
    Line(c, {{19, "V1   V2"}});
    Move(c, d.d3);
    Separator(c, d);
    Move(c, d.d4);
    Line(c, {{19, "N1   N2"}});
    Move(c, d.d1 + d.room);
    // Variants 6 and 5: the same fraction with f - 1 or N + 1 under the squares.
    for (auto [tag, last] : {std::pair{"[1]", "N1-1            N2-1"}, std::pair{"[2, 6]", "N1+1            N2+1"}}) {
        // Two rows of fractions make up this block. The upper row takes its denominators with a
        // plain d5 step; only the lower row goes round the separator with d3 and d4, as the dots
        // close the block.
        Line(c, {{0, " V1 <> V2;"}, {c1, "Vd = —— + ——"}, {c2, "f = ——— - 2"}, {c3, tag}});
        Move(c, d.d2);
        Line(c, {{19, "V1   V2"}, {54, "Vd²"}});
        Move(c, d.d5);
        Line(c, {{19, "N1   N2"}, {54, "A+B"}});
        Move(c, d.d1);
        Line(c, {{c2, "A = ———————— ;  B = ————————"}});
        Move(c, d.d2);
        Line(c, {{54, "(V1/N1)²        (V2/N2)²"}});
        Move(c, d.d3);
        Separator(c, d);
        Move(c, d.d4);
        Line(c, {{56, last}});
        Move(c, d.d1 + d.room);
    }
    // Variant 7.
    Line(c, {{0, " V1 <> V2;"}, {c1, "Vd = —— + ——"}, {c2, "f = ———"}, {c3, "[7]"}});
    Move(c, d.d2);
    Line(c, {{19, "V1   V2"}, {55, "1"}});
    Move(c, d.d5);
    Line(c, {{19, "N1   N2"}, {54, "A+B"}});
    Move(c, d.d1);
    Line(c, {{c2, "A = ——;  B = —————— ; k = —————————————"}});
    Move(c, d.d2);
    Line(c, {{54, "k²       (1-k)²           N2•V1"}});
    Move(c, d.d5);
    Line(c, {{54, "f1         f2         N2•V1 + N1•V2"}});
    Move(c, d.d0);
    // Prints nothing: the tab serves only to leave CurrentX at a known place, which
    // ExplanationParams reads right after the drawing.
    c.Tab(95);
}

// One source for the printed line and for the width measured in Load; if the two texts differed,
// the window would no longer fit the line.
QString FApproximationLine() {
    return " critical F(f1,f2,p)-value:  rational approximation of the F distribution's percentage points,";
}

void DrawReferences(Canvas& c) {
    constexpr int a = 5, b = 10;
    // The second line is optional; a null pointer means the reference has just one.
    struct Reference {
        const char* first;
        const char* second;
    };
    const Reference refs[] = {
        {"International standard on the statistical interpretation of data, comparison of means,",
         "with and without equal variances"},
        {"Textbook of statistics for analytical chemistry, chapter on significance tests,",
         "approximate degrees of freedom for unequal variances"},
        {"Textbook of biometry and applied statistics, the two-sample t-test", "for independent samples"},
        {"National standard on the statistical evaluation of analytical results", nullptr},
        {"Handbook of chemometrics and qualimetrics, section on the comparison of means,",
         "pooled and unpooled variances"},
        {"Textbook of mathematical statistics for engineers and scientists", nullptr},
        {"Guideline on the validation of analytical methods, comparison of two series of results", nullptr},
    };
    c.Print(QString());
    // The printed number is the position in refs and is what tags such as "[2, 6]" in the
    // equations refer to. Reordering the entries would make those tags point elsewhere, and the
    // bound 7 must match the length of the list.
    for (int n = 1; n <= 7; ++n) {
        const Reference& r = refs[n - 1];
        c.Print(" [" + QString::number(n) + "]", false);
        c.Tab(a);
        c.Print(r.first);
        if (r.second) {
            c.Tab(b);
            c.Print(r.second);
        }
        c.Print(QString());
    }
    c.Print(FApproximationLine());
    c.Tab(b);
    c.Print("fitted to the published tables of the F distribution at p = 0.05");
    c.Print(QString());
    c.Print(" calculation of p=f(t,n):  series expansion of the distribution function of Student's t,", false);
    c.Print(QString());
    c.Tab(b);
    c.Print("as given in handbooks of mathematical functions");
}

// Any mode other than ExplainReferences gives the equations. The lambdas hold a pointer to the
// state and read TextFont when they draw, so a font chosen later is used at the next drawing, and
// the state has to outlive the parameters.
CommentParams ExplanationParams(const QString& mode, SharedState& state) {
    SharedState* s = &state;
    CommentParams params;
    if (mode == ExplainReferences) {
        params = {"t-Test: References",
                  FApproximationLine(),
                  [s](Canvas& target, bool) {
                      target.SetFont(s->TextFont);
                      DrawReferences(target);
                  },
                  {"Arial", 9, false, false}};
    } else {
        // The window is as wide as the position the drawing ends at, character column 95.
        auto end = std::make_shared<double>(0);
        // Both lambdas share the value behind end: the drawing stores its last position there and
        // the width function returns it rounded. Until something has been drawn the width is 0.
        params = {"t-Test: Equations",
                  QString(),
                  [s, end](Canvas& target, bool onPrinter) {
                      DrawEquations(target, onPrinter, s->TextFont);
                      *end = target.CurrentX;
                  },
                  {"Courier New", 9, false, false},
                  [end] { return static_cast<int>(std::lround(*end)); }};
    }
    // The printed page is judged by its text: column 95 is the window's, not the text's.
    params.FitPrintToPage = true;
    params.GivesWayTo = {"frmClipboard", "frmSetupPrint", "frmData2"};
    return params;
}

// mode_ is a copy, so Load does not depend on what the caller's mode string holds by then.
ExplanationWindow::ExplanationWindow(Program& program, const QString& mode)
    : frmComment(program, ExplanationParams(mode, program.state())), mode_(mode) {}

// The base class has to load first, as the positions below are derived from its layout. If the
// button or the title is not found, that layout stays as it is.
void ExplanationWindow::Load() {
    frmComment::Load();
    auto* exit = findChild<QPushButton*>("cmdExit");
    auto* title = findChild<QLabel*>("lblTitle");
    if (!exit || !title) return;
    // The window's own load puts the button 200 below the text.
    const int textBottom = TopTwipsOf(exit) - 200;
    const int buttonWidth = WidthTwipsOf(exit), buttonHeight = HeightTwipsOf(exit);
    int width = WidthTwips(), height = 0;
    if (mode_ == ExplainReferences) {
        // The width is that of the approximation line in the picture's font plus a margin of 200.
        width = static_cast<int>(std::lround(Picture1().TextWidth(FApproximationLine()))) + 200;
        PlaceTwips(exit, width - buttonWidth - 600, textBottom + 200, buttonWidth, buttonHeight);
        height = textBottom + 200 + buttonHeight + 200;
    } else {
        PlaceTwips(exit, width - buttonWidth - 600, 700, buttonWidth, buttonHeight);
        // The window must hold both the text and the button beside the title. With a button 400
        // high, text ending at 5000 gives max(5080, 1300) = 5080, while text ending at 1000 gives
        // 1300.
        height = std::max(textBottom + 80, 700 + buttonHeight + 200);
    }
    SetSizeTwips(width, height);
    // Centred across the screen at its top edge; like the title below, this needs the final width.
    MoveTwips((program().state().ScreenWidth - width) / 2, 0);
    SetLeftTwips(title, (width - WidthTwipsOf(title)) / 2);
}

} // namespace qv::duomean
