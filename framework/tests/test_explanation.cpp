// The explanation window: the LOD text with its formulas, the window through the real form and
// its printed page.
#include "Fonts.h"
#include "Layout.h"
#include "MainWindow.h"
#include "LodExplanation.h"
#include "PainterCanvas.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "RecordingCanvas.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace qv;
using Call = RecordingCanvas::Call;

namespace {

const FontSpec kTextFont{"Courier New", 9, false, false};
// The text ends 3 headline lines, 26 text lines and these moves below where it began: 3 * 100 +
// 2 * 250 + 2 * (U + D) - 3 * 20 - 100 + 100 + 100, with U + D = -310 on the window.
constexpr double kWindowMoves = 300 + 500 - 620 - 60 - 100 + 100 + 100;

struct Drawn {
    explicit Drawn(bool onPrinter, const QString& p = "0.05") { DrawLodExplanation(canvas, onPrinter, p, kTextFont); }
    RecordingCanvas canvas{12000, 12000};
    const Call& Text(const QString& t) const {
        const Call* c = canvas.FindText(t);
        EXPECT_NE(c, nullptr) << t.toStdString();
        static const Call none{};
        return c ? *c : none;
    }
    // The Symbol-font characters printed, by code.
    std::vector<int> Symbols() const {
        std::vector<int> codes;
        for (const Call& c : canvas.Texts())
            if (c.font.Name == "Symbol") codes.push_back(c.text.at(0).unicode());
        return codes;
    }
};

} // namespace

TEST(LodExplanation, TheLegendAndInterpretationCarryP) {
    Drawn d(false);
    const QStringList texts = d.canvas.TextStrings();
    EXPECT_TRUE(texts.contains(": Student's t-factor for p = 0.05"));
    EXPECT_TRUE(texts.contains(": 'X \u00B1 CI(X)/2, p = 0.05, M rep. meas.'"));
    EXPECT_TRUE(texts.contains("ASSUMPTIONS, CALCULATIONS, INTERPRETATION"));
    EXPECT_TRUE(texts.contains(LodAssumptionLine()));
    // The legend's name and its text at columns 10 and 16 of one line.
    const Call& tf = d.Text("TF");
    const Call& legend = d.Text(": Student's t-factor for p = 0.05");
    EXPECT_DOUBLE_EQ(tf.y1, legend.y1);
    EXPECT_DOUBLE_EQ(legend.x1 - tf.x1, 6 * 90) << "six columns of Courier 9";
    // Headline in Arial bold, the rest in the text font.
    EXPECT_EQ(d.Text("ASSUMPTIONS, CALCULATIONS, INTERPRETATION").font, (FontSpec{"Arial", 9, true, false}));
    EXPECT_EQ(d.Text("  Calculation:").font.Name, "Courier New");
    EXPECT_TRUE(d.Text("  Calculation:").transparent);

    Drawn other(true, "0.001");
    EXPECT_TRUE(other.canvas.TextStrings().contains(": Student's t-factor for p = 0.001"));
}

// Each formula is set on three lines: the bars with the bracket extensions on the main line, the
// numerators with the top pieces above it and the denominators with the bottom pieces below.
TEST(LodExplanation, FormulasSitOnThreeLinesWithTheirBracketPieces) {
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "window");
        Drawn d(printer);
        const double line = 180; // a line of size 9 on the recording canvas
        const double U = printer ? -300 : -330, D = printer ? 60 : 20;
        const double main = d.Text("Calculate DY = TF \u2022 SQR").y1;
        EXPECT_DOUBLE_EQ(d.Text("1   (x-XMean)\u00B2").y1, main + U + line);
        EXPECT_DOUBLE_EQ(d.Text("N    Sxx").y1, main + U + line + D + line);
        const double loq = d.Text("-> XLOQ = XLOD + TF \u2022 SQR").y1;
        EXPECT_DOUBLE_EQ(d.Text("1   (YL - YMean)\u00B2").y1, loq + U + line);
        EXPECT_DOUBLE_EQ(d.Text("N     B\u00B2 \u2022 Sxx").y1, loq + U + line + D + line);
        EXPECT_LT(d.Text("1   (x-XMean)\u00B2").y1, main);
        EXPECT_GT(d.Text("N    Sxx").y1, main);
    }
    EXPECT_DOUBLE_EQ(Drawn(false).canvas.CurrentY, 29 * 180 + kWindowMoves) << "no item pushed onto an extra line";
    Drawn d(false);
    const std::vector<int> expected = {234, 231, 247, 250, 239, 233, 230, 246, 249, 252, 235, 232, 248, 251, 239, 253,
                                       239, 239, 254, 234, 231, 247, 250, 233, 230, 246, 249, 235, 232, 248, 251};
    EXPECT_EQ(d.Symbols(), expected);
    // After a bracket piece the text font is back.
    EXPECT_EQ(d.Text("Vres").font.Name, "Courier New");
    // The brace at column 53 groups DY to XLOD, with the two cases of x beside its middle.
    const Call& middle = d.Text(" with x =   0  if A >= 0");
    EXPECT_DOUBLE_EQ(middle.x1, 53 * 90);
}

// On a real canvas the face that shows the Symbol font may have wider pieces (the braces of
// DejaVu Serif are wider than a column of Courier); they still take one column each, so no
// item is pushed onto another line.
TEST(LodExplanation, NoItemIsPushedOntoAnExtraLineOnScreen) {
    // The whole text then ends as many lines down as on the recording canvas: no item was
    // pushed onto an extra line.
    QImage tall(1000, 1600, QImage::Format_RGB32);
    PainterCanvas page(&tall);
    page.ScaleTwips();
    DrawLodExplanation(page, false, "0.05", kTextFont);
    page.SetFont(kTextFont);
    const double lineHeight = page.TextHeight("X");
    page.SetFont({"Arial", 9, true, false});
    const double headLine = page.TextHeight("X");
    EXPECT_NEAR(page.CurrentY, 3 * headLine + 26 * lineHeight + kWindowMoves, 1);
}

namespace {

std::vector<MenuSpec> NoMenus(Program&) { return {}; }

struct CommentWindow : ::testing::Test {
    int draws = 0;
    bool fit = false;  // the window's FitPrintToPage
    bool stays = true; // the window's StaysInFront
    int moreLines = 0; // lines drawn after the explanation
    bool givesWay = false; // the window gives way to the clipboard dialog
    ProgramFixture fx{ProgramParams{}, NoMenus, [this](Program& p) {
                          p.RegisterForm("frmComment", [this](Program& prog) {
                              SharedState* s = &prog.state();
                              CommentParams params{LodExplanationTitle(), LodAssumptionLine(),
                                                   [this, s](Canvas& c, bool onPrinter) {
                                                       ++draws;
                                                       DrawLodExplanation(c, onPrinter, "0.05", s->TextFont);
                                                       for (int i = 1; i <= moreLines; ++i)
                                                           c.Print("line " + QString::number(i));
                                                   }};
                              params.FitPrintToPage = fit;
                              params.StaysInFront = stays;
                              if (givesWay) params.GivesWayTo = {"frmClipboard"};
                              return new frmComment(prog, params);
                          });
                          p.RegisterForm("frmClipboard", [](Program& prog) {
                              return new frmClipboard(prog, {"graph"}, [](frmClipboard&) {});
                          });
                      }};
    void SetUp() override { fx.Start(); }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    frmComment* Window() { return fx.program->Get<frmComment>("frmComment"); }
};

} // namespace

TEST_F(CommentWindow, LoadsTitledAndAsWideAsTheAssumptionLine) {
    fx.state.TextFont = {"Arial", 20, true, false};
    fx.program->Show("frmComment");
    frmComment* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Linear Regression: LOD Explanations");
    ASSERT_NE(w->SubWindow(), nullptr);
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Linear Regression: LOD Explanations");
    EXPECT_EQ(fx.state.TextFont, kTextFont) << "the load makes the text font anew";
    w->Picture1().SetFont(kTextFont);
    EXPECT_NEAR(w->WidthTwips(), w->Picture1().TextWidth(LodAssumptionLine()) + 300, 15);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(w->KeepsInFront());
}

// A text taller than the window's first 8000 twips is drawn again on a taller window, its last
// line too, just above the Exit button.
TEST_F(CommentWindow, ATallTextIsDrawnToItsLastLine) {
    moreLines = 30;
    fx.program->Show("frmComment");
    ProgramFixture::ProcessEvents();
    frmComment* w = Window();
    ASSERT_NE(w, nullptr);
    const QImage image = w->grab().toImage();
    const auto* exit = w->findChild<QWidget*>("cmdExit");
    ASSERT_NE(exit, nullptr);
    ASSERT_GT(HeightTwipsOf(w), 8000 + 1000);
    // The last line's band: from one line above the bottom of the text (200 above the button).
    const int bottom = exit->y() - TwipsToPixelsY(200);
    const int top = bottom - TwipsToPixelsY(250);
    const QRgb back = image.pixel(2, bottom - 2);
    int ink = 0;
    for (int y = std::max(0, top); y < bottom; ++y)
        for (int x = 0; x < image.width() / 4; ++x) ink += image.pixel(x, y) != back;
    EXPECT_GT(ink, 20) << "the last line is drawn";
}

TEST_F(CommentWindow, LosingTheFocusRedrawsItInFrontUntilExit) {
    fx.program->Show("frmComment");
    frmComment* first = Window();
    first->Deactivated();
    ProgramFixture::ProcessEvents();
    frmComment* second = Window();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "loaded anew";
    EXPECT_EQ(draws, 2);
    second->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(CommentWindow, AWindowThatDoesNotStayInFrontClosesWhenItLosesTheFocus) {
    stays = false;
    fx.program->Show("frmComment");
    ASSERT_NE(Window(), nullptr);
    Window()->Deactivated();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(draws, 1);
}

// The clipboard dialog asked for over the explanation: in front while it is open where the
// explanation gives way to it, the explanation in front again once it is closed; behind the
// explanation where it does not.
TEST_F(CommentWindow, GivingWayToTheClipboardDialogWhileItIsOpen) {
    const auto front = [&] { return fx.FrontWindow(); };
    for (bool way : {true, false}) {
        SCOPED_TRACE(way);
        givesWay = way;
        fx.program->Show("frmComment");
        ProgramFixture::ProcessEvents();
        fx.program->Show("frmClipboard");
        ProgramFixture::ProcessEvents();
        auto* dialog = fx.program->Get<frmClipboard>("frmClipboard");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->KeepsInFront(), !way);
        EXPECT_EQ(front(), way ? dialog->SubWindow() : Window()->SubWindow());
        dialog->Exit();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(front(), Window()->SubWindow());
        EXPECT_TRUE(Window()->KeepsInFront());
        Window()->Exit();
        ProgramFixture::ProcessEvents();
    }
}

TEST_F(CommentWindow, ThePrintedPageHasTheTitleButNoFileLine) {
    fx.state.Table.FilePath = "calibration.dat";
    fx.state.Page.OffsetTop = 900;
    fx.state.Page.OffsetLeft = 900;
    fx.state.Page.PrintableWidth = 9638;
    fx.state.Page.PrintableHeight = 14570;
    PrintExplanationCommand(*fx.program);
    EXPECT_NE(Window(), nullptr) << "printing leaves the window shown";
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    const QString t = text->simplified();
    EXPECT_TRUE(t.startsWith("Linear Regression: LOD Explanations ASSUMPTIONS, CALCULATIONS, INTERPRETATION"));
    EXPECT_FALSE(t.contains("calibration.dat"));
    EXPECT_TRUE(t.contains("TF : Student's t-factor for p = 0.05"));
    EXPECT_TRUE(t.contains("LOQ < X : 'X \u00B1 CI(X)/2, p = 0.05, M rep. meas.'"));
    EXPECT_EQ(PdfPageCount(PrintedPages(fx.printer())[0]).value_or(1), 1);
}

TEST_F(CommentWindow, EveryPrintedLineStartsAtTheLeftMargin) {
    fx.state.Page.OffsetTop = 900;
    fx.state.Page.OffsetLeft = 1134; // 20 mm from the printable origin
    fx.state.Page.PrintableWidth = 9638;
    fx.state.Page.PrintableHeight = 14570;
    PrintExplanationCommand(*fx.program);
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto words = PdfWords(PrintedPages(fx.printer())[0]);
    if (!words) GTEST_SKIP() << "pdftotext is not installed";
    // The PDF page has no unprintable border: its edge is the printable origin.
    const double margin = 1134 / 20.0; // points
    QFont courier = ToQFont(kTextFont);
    const double column = QFontMetricsF(courier).averageCharWidth() * 72.0 / QFontMetricsF(courier).fontDpi();
    auto x = [&](const QString& text) {
        for (const PdfWord& w : *words)
            if (w.Text == text) return w.XMin;
        ADD_FAILURE() << "no word " << text.toStdString();
        return -1.0;
    };
    double leftmost = 1e9;
    for (const PdfWord& w : *words) leftmost = std::min(leftmost, w.XMin);
    EXPECT_GE(leftmost, margin - 0.5) << "nothing is printed left of the margin";
    // Lines begun with two blanks, lines begun at column 6 or 10 (also after a line ended by
    // the column rule), and the legend's column 16.
    const struct {
        const char* word;
        int col;
    } cases[] = {{"Assumption:", 3}, {"Calculation:", 3}, {"Interpretation:", 3}, {"Calculate", 6},
                 {"Find", 6},        {"->", 10},          {"Student's", 18}};
    for (const auto& c : cases) EXPECT_NEAR(x(c.word), margin + (c.col - 1) * column, 1.0) << c.word;
}

TEST_F(CommentWindow, AnExplanationWiderThanThePageIsNotPrinted) {
    fx.state.Page.PrintableWidth = 5000;
    fx.prompter.ExpectMessage("Printable width to small for printing text on same page\n\n          Adjust font, "
                              "margins or paper orientation !");
    EXPECT_FALSE(PrintExplanationPage(*fx.program));
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
    EXPECT_FALSE(fx.printer().PageHasOutput());
}

// Judged by its printed text, an explanation prints at its size where that fits the page, smaller
// where it does not, all of it alike and between the margins, down to three quarters of its
// size; a page narrower than that is refused.
TEST_F(CommentWindow, AnExplanationFittedToThePagePrintsSmallerWithinTheMargins) {
    fit = true;
    fx.state.Page.OffsetTop = 900;
    fx.state.Page.OffsetLeft = 1134;
    fx.state.Page.PrintableHeight = 14570;
    // The text's words below the title: the right end of the widest and the height of one, in
    // points.
    const auto print = [&](int printableWidth) -> std::optional<std::pair<double, double>> {
        fx.state.Page.PrintableWidth = printableWidth;
        const qsizetype before = fx.printer().WrittenFiles().size();
        EXPECT_TRUE(PrintExplanationPage(*fx.program));
        EXPECT_EQ(fx.printer().WrittenFiles().size(), before + 1);
        const auto words = PdfWords(fx.printer().WrittenFiles().last());
        if (!words) return std::nullopt;
        double top = 0, right = 0, height = 0;
        for (const PdfWord& w : *words)
            if (w.Text == "ASSUMPTIONS,") top = w.YMin;
        for (const PdfWord& w : *words) {
            if (w.YMin < top - 0.5) continue;
            EXPECT_GE(w.XMin, 1134 / 20.0 - 0.5) << w.Text.toStdString();
            right = std::max(right, w.XMax);
            if (w.Text == "Calculation:") height = w.YMax - w.YMin;
        }
        return std::pair{right, height};
    };
    const auto full = print(9638);
    if (!full) GTEST_SKIP() << "pdftotext is not installed";
    const double textWidth = full->first * 20 - 1134; // twips
    // A page 15 % narrower than the text.
    const int narrower = static_cast<int>(0.85 * textWidth);
    const auto fitted = print(narrower);
    ASSERT_TRUE(fitted);
    EXPECT_LE(fitted->first, (1134 + narrower) / 20.0 + 0.5);
    EXPECT_GT(fitted->first, (1134 + narrower) / 20.0 - 10) << "not smaller than it needs";
    EXPECT_NEAR(fitted->second / full->second, 0.85, 0.03);
    // Three quarters of its size would not do.
    fx.state.Page.PrintableWidth = static_cast<int>(0.7 * textWidth);
    fx.prompter.ExpectMessage(ExplanationTooWideMessage());
    EXPECT_FALSE(PrintExplanationPage(*fx.program));
    EXPECT_FALSE(fx.printer().PageHasOutput());
}
