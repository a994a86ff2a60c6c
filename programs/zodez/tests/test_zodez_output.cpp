// Zodez's output: the five print commands as PDF pages, the five clipboard objects, the
// interpolation both ways and the explanation window.
#include "MainWindow.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Twips.h"
#include "ZodezSession.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmInterpolation.h"
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRegularExpression>

using namespace qv;
using namespace qv::zodez;

namespace {

// The helpers read the text back from the PDF files that the printer has written, which needs
// external tools; a test without them skips its text checks.
struct Output : ZodezSession {
    // Every word of every page written so far; nullopt without the PDF tools.
    std::optional<QStringList> AllWords(int& pages) {
        QStringList words;
        pages = 0;
        for (const QString& file : PrintedPages(fx.printer())) {
            const auto count = PdfPageCount(file);
            const auto text = PdfText(file);
            // One unreadable file makes the whole result nullopt, so a caller does not mistake
            // part of the words for the full output.
            if (!count || !text) return std::nullopt;
            pages += *count;
            words += Words(*text);
        }
        return words;
    }
    // A colon may come out of the PDF attached to a word or standing alone. "x: 2.500", "x :2.500"
    // and "x : 2.500" all become "x : 2.500", so one phrase fits each form.
    static QString Flat(const QStringList& words) {
        return words.join(" ").replace(QRegularExpression(" ?: ?"), " : ");
    }
};

// The commands run one after the other in one session, so each has to switch the view and window
// itself, from whatever the command before it left open.
TEST_F(Output, EveryPrintCommandPrintsItsPages) {
    Choose();
    struct Case {
        const char* item;
        const char* view;
        const char* window;
        QStringList expected; // phrases on the page
    };
    const Case cases[] = {
        {"mnuPrintGraphItem", "Graph", "frmGraph", {"Validate Calibration", "slope :", "of signal at :", "[mg/l]"}},
        {"mnuPrintValidationItem",
         "Validation",
         "frmGraph",
         {"GROUPED CALIBRATION POINTS:", "rel. standard deviation",
          "REGRESSION LINE:", "is <= 15 % at x >=", "relative deviation [%]"}},
        {"mnuPrintResultsItem",
         "Results",
         "frmValues",
         {"Validate Calibration: Results", "abscissa is column", "rel. CL(intercept)", "Groups", "number of values"}},
        {"mnuPrintValuesItem",
         "Values",
         "frmValues",
         {"Validate Calibration: Values", "Student's t", "Backcalculated X(y(i))", "c.o.v.", "resid. SD"}},
        {"mnuPrintCommentItem", nullptr, nullptr, {"LOD", "p = 0.05"}},
    };
    // The printer's list of files grows through the loop. Comparing it with the count before the
    // command shows that each command adds exactly one.
    int before = 0;
    for (const Case& c : cases) {
        Trigger(c.item);
        // The entry for the explanation has no view or window, so for that command the printed
        // text alone is checked.
        if (c.view) {
            EXPECT_EQ(state().ViewMode, c.view) << c.item;
            ASSERT_NE(program().CurrentMainWindow(), nullptr);
            EXPECT_EQ(program().CurrentMainWindow()->objectName(), c.window) << c.item;
        }
        const QStringList files = PrintedPages(fx.printer());
        ASSERT_EQ(files.size(), before + 1) << c.item << ": one page";
        before = files.size();
        const auto text = PdfText(files.last());
        // Without the tools the test ends here at the first command, after its view, window and
        // page count have been checked.
        if (!text) GTEST_SKIP() << "the poppler tools are not installed";
        const QString flat = Words(*text).join(" ");
        for (const QString& phrase : c.expected)
            EXPECT_TRUE(flat.contains(phrase)) << c.item << ": " << phrase.toStdString();
    }
    EXPECT_EQ(state().InputStatus, "");
}

// Each of the 40 levels has two values, such as 14.8 and 15.3 at level 10, so the grouping accepts
// the data and the table has 80 rows. The phrases are looked for in every file, since the summary
// and the column heads must be repeated on the later pages.
TEST_F(Output, TheResultsTableHeadsEveryPageOfALongValueTable) {
    std::vector<double> x, y;
    for (int level = 1; level <= 40; ++level)
        for (double d : {-0.02, 0.03}) {
            x.push_back(level);
            y.push_back(level * 1.5 + d * level);
        }
    Choose(TwoColumnFile(x, y));
    Trigger("mnuPrintValuesItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_GE(files.size(), 2) << "80 pairs do not fit one page";
    for (const QString& file : files) {
        const auto text = PdfText(file);
        if (!text) GTEST_SKIP() << "the poppler tools are not installed";
        const QString flat = Words(*text).join(" ");
        EXPECT_TRUE(flat.contains("number of data points 80")) << file.toStdString();
        EXPECT_TRUE(flat.contains("Backcalculated")) << file.toStdString();
    }
}

TEST_F(Output, TheGraphPageListsTheInterpolationAfterTheResults) {
    Choose();
    Trigger("mnuInterpolateYItem");
    auto* ip = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(ip, nullptr);
    ip->EnterInput("2.5");
    ASSERT_NE(graph(), nullptr);
    // The line gives 0.133333 + 0.95 * 2.5 = 2.508333, shown with four significant digits. The
    // value is checked in the window first, and the print command then has to carry the
    // interpolation over to the page.
    EXPECT_EQ(graph()->InterpolationGrid().TextMatrix(2, 1), FormatSignificant(0.133333333333 + 0.95 * 2.5, 4, 9));
    Trigger("mnuPrintGraphItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    const auto text = PdfText(PrintedPages(fx.printer())[0]);
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    const QString flat = Flat(Words(*text));
    EXPECT_TRUE(flat.contains("of signal at : "));
    EXPECT_TRUE(flat.contains("Interpolation Y=f(x) selected x : 2.500"));
}

// The session keeps one interpolation that the typed input and the mouse both change. When y is
// sought, the pointer's x counts; when x is sought, its y counts.
TEST_F(Output, InterpolationByTypingAndDraggingBothWays) {
    Choose();
    const RegressionState& line = z().v.Regression;
    Trigger("mnuInterpolateYItem");
    auto* ip = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(ip, nullptr);
    ip->EnterInput("1.5");
    EXPECT_DOUBLE_EQ(state().Interpolation.Y, YFromX(line, 1.5));
    // The pointer's height of 2 is not on the line at x = 2.5, where Y is 2.5083, and has no
    // effect: the new x is taken over and written back into the input box.
    emit graph()->Picture().MouseMove(1, 2.5, 2);
    EXPECT_DOUBLE_EQ(state().Interpolation.X, 2.5);
    EXPECT_EQ(ip->InputText(), FormatSignificant(2.5, 4, 9));
    EXPECT_TRUE(program().IsEnabled("mnuClearItem"));

    Trigger("mnuInterpolateXItem");
    // The window is looked up again after the command, because the earlier pointer need not belong
    // to the window that is open now.
    ip = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(ip, nullptr);
    ip->EnterInput("2.0");
    EXPECT_NEAR(state().Interpolation.X, (2.0 - line.a) / line.b, 1e-12);
    EXPECT_EQ(graph()->InterpolationGrid().TextMatrix(0, 0), "Interpolation X=f(y*)");
    // The pointer's own x is 2.0, but the expected result is (2.5 - 0.133333) / 0.95 = 2.49123,
    // taken from its height.
    emit graph()->Picture().MouseMove(1, 2.0, 2.5);
    EXPECT_NEAR(state().Interpolation.X, (2.5 - line.a) / line.b, 1e-12);

    // The validation view leaves the interpolation window; the calibration view brings it back.
    Trigger("mnuDispValidationItem");
    // Leaving the view closes the window and sets Ready to 0, but the interpolation itself stays
    // on. That is why Clear is still enabled and why the calibration view can restore it with
    // Ready at -1.
    EXPECT_FALSE(program().IsLoaded("frmInterpolation"));
    EXPECT_EQ(state().Interpolation.Ready, 0);
    EXPECT_TRUE(program().IsEnabled("mnuClearItem"));
    Trigger("mnuDispGraphItem");
    EXPECT_TRUE(program().IsLoaded("frmInterpolation"));
    EXPECT_EQ(state().Interpolation.Ready, -1);
    EXPECT_TRUE(graph()->InterpolationGrid().isVisible());

    Trigger("mnuClearItem");
    EXPECT_FALSE(state().Interpolation.On());
    EXPECT_FALSE(graph()->InterpolationGrid().isVisible());
}

TEST_F(Output, TheExplanationWindowIsZodezs) {
    Choose();
    Trigger("mnuDispCommentItem");
    auto* c = program().Get<frmComment>("frmComment");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->findChild<QLabel*>("lblTitle")->text(), "Validate Calibration: LOD Explanations");
}

// Copy to Clipboard while the explanation is open (as after Print LOD Explanations): the dialog
// is seen whole in front of it, and the explanation comes back in front once it is closed.
TEST_F(Output, TheClipboardDialogComesInFrontOfTheExplanation) {
    Choose();
    Trigger("mnuPrintCommentItem");
    ASSERT_NE(program().Find("frmComment"), nullptr);
    // The front window is asked for anew at each check, since the copy and the closing of the
    // dialog both change the order of the windows.
    const auto front = [&] { return fx.FrontWindow(); };
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(front(), d->SubWindow());
    // Option 2 is the validation graph, so the copy has to switch the view behind the dialog; the
    // dialog must still be in front afterwards.
    d->SelectOption(2);
    d->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(front(), d->SubWindow());
    d->Exit();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(program().Find("frmComment"), nullptr);
    EXPECT_EQ(front(), program().Find("frmComment")->SubWindow());
}

TEST_F(Output, TheClipboardCopiesEachOfItsFiveObjects) {
    Choose();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    for (int i = 1; i <= 5; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"graph: regression", "graph: validation", "table: results of regression",
                                     "table: results of validation", "table: values"}));

    // Ok without a choice must ask again and copy nothing. The status is emptied afterwards so
    // that it does not carry over into the copies below.
    fx.prompter.ExpectMessage("No option selected, try again !", AnswerOk);
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    state().InputStatus.clear();

    // A copied table is as large as its whole grid, with 170 twips added to the width and 190 to
    // the height before the conversion to pixels, and not just the part that is visible in the
    // window.
    const auto tableSize = [](const FlexGrid& g) {
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    struct Case {
        int option;
        const char* view;
    };
    for (const Case c :
         {Case{1, "Graph"}, Case{2, "Validation"}, Case{3, "Graph"}, Case{4, "Results"}, Case{5, "Values"}}) {
        d->SelectOption(c.option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // The options run from 1 to 5 and each adds one image, so the number of images equals the
        // option just copied.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(c.option));
        EXPECT_EQ(state().ViewMode, c.view);
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        EXPECT_FALSE(image.isNull());
        switch (c.option) {
        case 1:
        case 2:
            // The graph is looked up after the copy, as the change of view may have replaced the
            // window. Option 3 comes after the validation view and so has to lead back to the
            // calibration view for its grid.
            ASSERT_NE(graph(), nullptr);
            EXPECT_EQ(image, graph()->Picture().Image()) << c.option;
            break;
        case 3:
            ASSERT_NE(graph(), nullptr);
            EXPECT_EQ(graph()->Results().Rows(), 19);
            EXPECT_EQ(image.size(), tableSize(graph()->Results()));
            break;
        default:
            ASSERT_NE(values(), nullptr);
            EXPECT_EQ(values()->Values().Cols(), c.option == 4 ? 8 : 9) << "the group table, then the point table";
            EXPECT_EQ(image.size(), tableSize(values()->Values()));
        }
    }
    // The two pictures come from the same window, so equal images would mean that the view was not
    // redrawn between the copies.
    EXPECT_NE(clipboard[0], clipboard[1]) << "the regression and the validation graph";
}

} // namespace
