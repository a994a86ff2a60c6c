// The Options and Output commands that use the shared dialogs, through the real windows on the
// regression example x = 1..5, y = 2.1, 3.9, 6.2, 7.8, 10.1 (b = 1.99, a = 0.05).
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "LodExplanation.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "RecordingCanvas.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSetProbab.h"
#include "straightfit/Straightfit.h"
#include "straightfit/frmGraph.h"
#include "straightfit/frmValues.h"
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

namespace {

// Runs the module in a program with scripted prompts and a clipboard that is only a list of
// images. SetUp leaves the example fitted and its graph shown, so the tests begin with a menu
// command. Prompts are queued before the command that raises them, and windows are looked up by
// name after each step, because many commands rebuild or close them.
struct Options : ::testing::Test {
    ProgramFixture fx{StraightfitParams(), MakeModule<StraightfitProgram>()};
    std::vector<QImage> clipboard;
    StraightfitState& st() { return fx.module<StraightfitProgram>().st; }
    SharedState& s() { return fx.state; }
    frmGraph* Graph() { return fx.program->Get<frmGraph>("frmGraph"); }
    void Menu(const char* item) {
        QAction* a = fx.program->Item(item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        // What a command has left in the event queue is handled before the test looks at the
        // result.
        ProgramFixture::ProcessEvents();
    }

    void SetUp() override {
        fx.Start();
        // Pictures are caught here instead of reaching the system clipboard, so tests can count
        // them and compare them pixel by pixel.
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
        Choose({2.1, 3.9, 6.2, 7.8, 10.1});
    }
    // A prompt that was expected but did not come makes the test fail here, even if all its own
    // checks passed.
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    // x = 1..n with the given y, chosen as columns 1 and 2; the graph window shown.
    void Choose(const std::vector<double>& y) {
        DataTable& t = s().Table;
        // Resizing to the number of values lets a test call this a second time with a data set of
        // another length.
        t.Resize(static_cast<int>(y.size()), 2);
        t.FilePath = "example.dat";
        t.Header(1) = "conc";
        t.Header(2) = "signal";
        for (int i = 1; i <= static_cast<int>(y.size()); ++i) {
            t.At(1, i) = Cell::FromText(QString::number(i));
            // Table rows and columns count from 1, the vector from 0.
            t.At(2, i) = Cell::FromText(QString::number(y[i - 1]));
        }
        s().XColumn = 1;
        s().YColumn = 2;
        fx.module<StraightfitProgram>().ColumnsChosen();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(Graph(), nullptr);
    }
    // The row is found by its exact label, since its position shifts with the optional rows. A
    // missing row gives a text of its own, so tests can also check that a row is absent.
    QString Result(const QString& name) {
        const FlexGrid& g = Graph()->Results();
        for (int r = 0; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == name) return g.TextMatrix(r, 1);
        return "(no row)";
    }
    void ComputeLod() {
        fx.prompter.ExpectMessage("Calculate LOD, LOQ\nclick YES for calculation, NO for removing", AnswerYes);
        Menu("mnuLODItem");
    }
};

} // namespace

TEST_F(Options, SelectP001RecomputesTAndTheLimitsButNotTheDetectionLimits) {
    ComputeLod();
    ASSERT_NEAR(st().Lod, 0.31626, 5e-5);
    ASSERT_NEAR(st().Loq, 0.60554, 5e-5);
    // Taken before the change: the variance does not depend on the probability, so the new
    // half-width must follow from this old value and the new factor alone.
    const double vb = st().Regression.Vb;
    Menu("mnuSetPItem");
    auto* d = fx.program->Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(d, nullptr);
    // Option 4 is the 0.05 in force until now; option 6 is 0.01.
    EXPECT_EQ(d->SelectedOption(), 4);
    d->findChild<QRadioButton*>("optP(6)")->click();
    d->Ok();
    ProgramFixture::ProcessEvents();

    EXPECT_EQ(s().ProbabilityIndex, 6);
    const RegressionState& r = st().Regression;
    EXPECT_DOUBLE_EQ(r.p, 0.01);
    // The suite's t polynomial, within half a per cent of the exact two-sided t(3, 0.01) = 5.8409.
    EXPECT_NEAR(r.t, 5.8409, 0.03);
    // The table is asked for 3 degrees of freedom, five points less the two fitted coefficients.
    EXPECT_DOUBLE_EQ(r.t, StudentTTable(3).T(6));
    EXPECT_NEAR(r.CIb, r.t * std::sqrt(vb), 1e-12);
    // The factor grows from about 3.18 to 5.84, a ratio of 1.84, and the half-width grows with it
    // from its former 0.18976.
    EXPECT_GT(r.CIb, 0.18976 * 1.8) << "much wider than at p = 0.05";
    EXPECT_NEAR(r.CIa, r.t * std::sqrt(r.Va), 1e-12);
    // The detection limits are kept as computed, so after a change of probability they differ from
    // the rest of the results until LOD is calculated again.
    EXPECT_NEAR(st().Lod, 0.31626, 5e-5) << "LOD keeps the t of p = 0.05";
    EXPECT_NEAR(st().Loq, 0.60554, 5e-5);
    ASSERT_NE(Graph(), nullptr) << "the graph window rebuilt";
    EXPECT_EQ(Result("Probability of error"), "0.01");
    EXPECT_EQ(Result("limit of detection LOD"), FormatSignificant(st().Lod, 4, 9));
}

TEST_F(Options, DefineScaleRedrawsTheGraphOnTheNewFrame) {
    Menu("mnuScaleItem");
    auto* d = fx.program->Get<frmDefScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Box("txtXmax")->text(), " 5.000");
    const std::pair<const char*, const char*> entries[] = {{"txtXStart", "2"},    {"txtXEnd", "4"},
                                                           {"txtXInterval", "2"}, {"txtYStart", "0"},
                                                           {"txtYEnd", "12"},     {"txtYInterval", "0.6"}};
    for (auto [box, text] : entries) d->Box(box)->setText(text);
    EXPECT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(fx.program->Find("frmDefScale"), nullptr);
    ASSERT_NE(Graph(), nullptr);
    EXPECT_EQ(fx.program->CurrentMainWindow(), Graph());
    // Only the point at x = 3 lies strictly inside 2 < x < 4.
    RecordingCanvas c;
    // The scale is taken from the state, so this checks what the dialog stored there and not just
    // what was typed.
    SetScreenGraphScale(c, s().Scale);
    ASSERT_TRUE(fx.module<StraightfitProgram>().DrawRegressionGraph(c, GraphTarget::Screen));
    int points = 0;
    // The points at x = 2 and x = 4 lie exactly on the frame, so the strict comparison leaves them
    // out whether they are drawn or not.
    for (const auto& circle : c.Circles()) points += circle.x1 > 2 && circle.x1 < 4;
    EXPECT_EQ(points, 1);
    for (const auto& line : c.Lines()) {
        // With an x range of 2 a tick is 2 / 50 = 0.04 long. Four of them are allowed to the left
        // of the frame, down to 1.84.
        EXPECT_GE(std::min(line.x1, line.x2), 2 - 4 * 0.04 - 1e-9) << "nothing left of the frame but ticks and labels";
    }
}

TEST_F(Options, SpecificationLimitsAndResidualsShowInTheResults) {
    const QString spec = "Add problem-specific specification limits for comparison\n(enter ZERO for removing)\n\n";
    // An upper limit equal to the lower one is refused, and only the upper question is put again.
    // Zero passes, since it means no limit.
    fx.prompter.ExpectInput(spec + "Set lower limit:", "5")
        .ExpectInput(spec + "Set upper limit:", "5")
        .ExpectMessage("Value must be ZERO or a number > lower specification limit")
        .ExpectInput(spec + "Set upper limit:", "0");
    Menu("mnuSpecLimitsItem");
    EXPECT_EQ(st().LowerSpecLimit, 5);
    EXPECT_EQ(st().UpperSpecLimit, 0);
    EXPECT_EQ(Result("lower spec. limit"), "5");
    EXPECT_EQ(Result("upper spec. limit"), "(no row)");

    // The prompt quotes the current y range, so its text is built from the scale; with the default
    // scale that is 1.7 to 10.5.
    const QString base = "Ordinate range " + PlainNumberText(s().Scale.YStart) + " ... " +
                         PlainNumberText(s().Scale.YEnd) + "\nplot residuals at what height ?";
    // Each refusal repeats the question it belongs to: 100 lies outside the range and the height
    // is asked again, -2 is negative and the factor is asked again, while the height of 3 is kept.
    fx.prompter.ExpectMessage("Plot residuals\nclick YES for plotting, NO for removing", AnswerYes)
        .ExpectInput(base, "100")
        .ExpectMessage("Ordinate position of residual plot out of range ! Try again")
        .ExpectInput(base, "3")
        .ExpectInput("Multiply residuals by factor ?", "-2")
        .ExpectMessage("Negative multiplication factor ! Try again")
        .ExpectInput("Multiply residuals by factor ?", "10");
    Menu("mnuResidualsItem");
    EXPECT_EQ(st().ResidualBase, 3);
    EXPECT_EQ(st().ResidualFactor, 10);
    EXPECT_EQ(Result("factor for residuals"), "10");

    fx.prompter.ExpectMessage("Plot residuals\nclick YES for plotting, NO for removing", AnswerNo);
    Menu("mnuResidualsItem");
    EXPECT_EQ(Result("factor for residuals"), "(no row)");
}

TEST_F(Options, TheInterpolationWindowHidesNoResults) {
    // With the detection limits the results reach their longest; both modes.
    ComputeLod();
    for (const char* item : {"mnuInterpolateYItem", "mnuInterpolateXItem"}) {
        Menu(item);
        auto* w = fx.program->Get<frmInterpolation>("frmInterpolation");
        ASSERT_NE(w, nullptr);
        frmGraph* g = Graph();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(Result("limit of quantitation LOQ") != "(no row)");
        // The window and the widgets of the graph have different parents. Both are measured in the
        // coordinates of this common ancestor, or their rectangles could not be compared.
        QWidget* view = w->SubWindow()->parentWidget();
        const QRect window = w->SubWindow()->geometry();
        EXPECT_TRUE(view->rect().contains(window)) << item;
        for (const char* name : {"grdResults", "grdInterpol", "picGraph", "lblTitle", "lblFile"}) {
            auto* c = g->findChild<QWidget*>(name);
            ASSERT_NE(c, nullptr) << name;
            // A hidden widget would make the overlap check meaningless, so visibility is required
            // first.
            ASSERT_TRUE(c->isVisible()) << name;
            const QRect r(c->mapTo(view, QPoint(0, 0)), c->size());
            EXPECT_FALSE(window.intersects(r))
                << item << ": covers " << name << " (window at " << PixelsToTwipsX(window.x()) << ", "
                << PixelsToTwipsY(window.y()) << " twips, " << name << " " << PixelsToTwipsX(r.x()) << ", "
                << PixelsToTwipsY(r.y()) << " to " << PixelsToTwipsX(r.right()) << ", " << PixelsToTwipsY(r.bottom())
                << ")";
        }
    }
}

TEST_F(Options, InterpolationOfXIsWiderForOneDeterminationThanForTwo) {
    Menu("mnuInterpolateXItem");
    auto* w = fx.program->Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(s().Interpolation.ModeXofY, 1);
    EXPECT_EQ(w->KText(), "2");
    w->EnterInput("6.02");
    EXPECT_NEAR(s().Interpolation.X, 3, 1e-9);
    // Copied, as the next entry computes the half-width anew.
    const double ci2 = s().Interpolation.CIX;
    w->EnterK("1");
    EXPECT_EQ(s().Interpolation.K, 1);
    const double ci1 = s().Interpolation.CIX;
    // The count enters as 1/k under the root: at the mean of x it is sqrt(1/5 + 1/1) = 1.095 for
    // one measurement against sqrt(1/5 + 1/2) = 0.837 for two. X itself does not depend on it.
    EXPECT_GT(ci1, ci2);
    EXPECT_NEAR(s().Interpolation.X, 3, 1e-9);
    fx.prompter.ExpectMessage("Number of measurements < 1, input again");
    w->EnterK("0");
    EXPECT_EQ(w->KText(), "2");
    EXPECT_EQ(s().Interpolation.K, 2);
    // The refused entry resets the field and the state to 2 but starts no new calculation, so the
    // grid goes on describing the result that was last computed.
    EXPECT_EQ(Graph()->InterpolationGrid().TextMatrix(2, 1), "1") << "the grid still shows the last k used";
}

TEST_F(Options, ThreeResultsOnOnePageUnderTheRegressionHeader) {
    Menu("mnuInterpolateYItem");
    auto* w = fx.program->Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(w, nullptr);
    for (const char* x : {"1", "3", "5"}) {
        w->ShowInput(x);
        w->Send();
    }
    // Results sent one after another collect on a page that is still open, so there is no finished
    // page to find yet.
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
    EXPECT_TRUE(fx.program->IsEnabled("mnuClearItem"));
    Menu("mnuClearItem"); // ends the open page
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    EXPECT_EQ(s().Interpolation.ModeYofX, 0);
    EXPECT_EQ(fx.program->Find("frmInterpolation"), nullptr);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    // The page count and the closed window have been checked by now; only the wording of the page
    // depends on the external tool.
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    const QString t = text->simplified();
    EXPECT_EQ(t.count("Interpolation from LINEAR REGRESSION"), 1);
    EXPECT_EQ(t.count("data from file example.dat"), 1);
    EXPECT_TRUE(t.contains("x = 3.000 : Y(x) = 6.020"));
    // The header comes once for the page, whereas the probability is stated with each of the three
    // results.
    EXPECT_EQ(t.count("for p = 0.05"), 3);
}

TEST_F(Options, TheDragOverTheGraphPictureFollowsTheLine) {
    Menu("mnuInterpolateYItem");
    frmGraph* g = Graph();
    // The position is given in user coordinates. Only x counts: the pointer is at y = 5, yet the
    // result is the value on the line, 5.025.
    emit g->Picture().MouseMove(1, 2.5, 5);
    EXPECT_DOUBLE_EQ(s().Interpolation.X, 2.5);
    EXPECT_NEAR(s().Interpolation.Y, 0.05 + 1.99 * 2.5, 1e-9);
    EXPECT_EQ(g->InterpolationGrid().TextMatrix(1, 1), FormatSignificant(2.5, 4, 9));
    EXPECT_EQ(fx.program->Get<frmInterpolation>("frmInterpolation")->InputText(), " 2.500");
    emit g->Picture().MouseMove(1, s().Scale.XEnd + 1, 5);
    EXPECT_DOUBLE_EQ(s().Interpolation.X, 2.5) << "outside the frame nothing is interpolated";
}

TEST_F(Options, ClipboardCopiesTheGraphAsDrawnAndTheTablesAsPictures) {
    Menu("mnuClipboardItem");
    auto* d = fx.program->Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    // The captions tie the option numbers used below to their contents.
    for (int i = 1; i <= 3; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"graph", "table of main results", "tables of detailed results"}));

    d->SelectOption(1);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    ASSERT_NE(Graph(), nullptr);
    // The very image of the picture box is expected, not a new drawing of the graph.
    EXPECT_EQ(clipboard[0], Graph()->Picture().Image());
    EXPECT_TRUE(d->CompleteShown());

    d->SelectOption(2);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 2u);
    const FlexGrid& results = Graph()->Results();
    int width = 0, height = 0;
    // The picture is sized by the whole grid, including rows that might be scrolled out of view,
    // plus a fixed margin in twips. The sum is converted to pixels once, because rounding each
    // column first could give another size.
    for (int c = 0; c < results.Cols(); ++c) width += results.ColWidth(c);
    for (int r = 0; r < results.Rows(); ++r) height += results.RowHeight(r);
    EXPECT_EQ(clipboard[1].size(), QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190)));

    d->SelectOption(3);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 3u);
    auto* values = fx.program->Get<frmValues>("frmValues");
    // The detailed results have no grid while the graph is in front, so this choice loads the
    // table window.
    ASSERT_NE(values, nullptr) << "the table window was brought up for its grid";
    EXPECT_EQ(fx.state.ClipboardChoice, 3);
}

TEST_F(Options, ADetailedTableTooBigForTheClipboardChangesNothing) {
    std::vector<double> y;
    // The added 0.1, 0.2, 0 pattern keeps the points off a perfect line, so the fit has a residual
    // spread. The 200 points are what makes the detailed table too large.
    for (int i = 1; i <= 200; ++i) y.push_back(2 * i + (i % 3) * 0.1);
    Choose(y);
    Menu("mnuClipboardItem");
    auto* d = fx.program->Get<frmClipboard>("frmClipboard");
    d->SelectOption(3);
    fx.prompter.ExpectMessage("Overflow: Table is to big. Transfer to clipboard not possible");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    // With the transfer refused, the dialog must not report completion either.
    EXPECT_FALSE(d->CompleteShown());
}

TEST_F(Options, LodExplanationsShowAndPrint) {
    Menu("mnuDispCommentItem");
    auto* w = fx.program->Get<frmComment>("frmComment");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Linear Regression: LOD Explanations");
    RecordingCanvas c;
    // The window's own drawing routine is run on a recording canvas, so the texts can be read
    // without a screen.
    w->Params().Draw(c, false);
    EXPECT_TRUE(c.TextStrings().contains(": Student's t-factor for p = 0.05"));
    EXPECT_TRUE(c.TextStrings().contains(": 'X \u00B1 CI(X)/2, p = 0.05, M rep. meas.'"));

    // Another window taking the front: the explanation comes back, drawn anew.
    w->Deactivated();
    ProgramFixture::ProcessEvents();
    // Looked up again, because the window that w pointed to may have been replaced when the
    // explanation came back.
    ASSERT_NE(fx.program->Get<frmComment>("frmComment"), nullptr);

    Menu("mnuPrintCommentItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    const QString t = text->simplified();
    EXPECT_TRUE(t.startsWith("Linear Regression: LOD Explanations ASSUMPTIONS"));
    // The explanation describes the method and not the data, so unlike the interpolation page it
    // carries no file name.
    EXPECT_FALSE(t.contains("example.dat")) << "no file line";
    EXPECT_TRUE(t.contains("TF : Student's t-factor for p = 0.05"));
}
