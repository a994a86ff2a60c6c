// Print Graph and Main Results and Print Table of Detailed Results into PDF files.
#include "PdfFiles.h"
#include "Printer.h"
#include "RegressionSession.h"
#include "frmDefFunction.h"
#include <QLabel>

using namespace qv;
using namespace qv::straightfit;

namespace {

struct PrintResults : RegressionSession {
    QStringList Heading(const QWidget& window) {
        return Words(window.findChild<QLabel*>("lblTitle")->text()) +
               Words(window.findChild<QLabel*>("lblFile")->text());
    }
    // Words joined; the one blank after " : " is too narrow for the PDF reader to see a gap.
    static QString Flat(const QStringList& words) {
        return words.join(" ").replace(QRegularExpression(" ?: ?"), " : ");
    }
    // The rows of a two-column grid as the graph page prints them: name, " : ", value.
    static QStringList NameValueLines(const FlexGrid& g) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r) {
            out << Words(g.TextMatrix(r, 0));
            if (!g.TextMatrix(r, 1).isEmpty()) out << ":" << Words(g.TextMatrix(r, 1));
        }
        return out;
    }
    // The weighting formula typed into the editor and confirmed with OK.
    void TypeFormula(std::initializer_list<const char*> cells) {
        fx.prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerYes);
        sf().WeightedRegression();
        auto* e = program().Get<frmDefFunction>("frmDefFunction");
        ASSERT_NE(e, nullptr);
        for (int i = 1; i <= 24; ++i) e->TypeIntoCell(i, "");
        int i = 1;
        for (const char* cell : cells) e->TypeIntoCell(i++, cell);
        e->Ok();
        ASSERT_TRUE(e->ContinueShown());
    }
    // The only page printed, as words; nullopt (test skipped) without the PDF tools.
    std::optional<QStringList> OnlyPage() {
        const QStringList files = PrintedPages(fx.printer());
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1) return QStringList();
        if (auto pages = PdfPageCount(files[0])) {
            EXPECT_EQ(*pages, 1);
        }
        auto text = PdfText(files[0]);
        if (!text) return std::nullopt;
        return Words(*text);
    }
};

} // namespace

TEST_F(PrintResults, TheGraphPageHoldsHeadingGraphAndTheResultLines) {
    Choose();
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    const QStringList heading = Heading(*graph());
    EXPECT_EQ(words->mid(0, heading.size()), heading);
    // The graph's axis titles and labels lie between heading and results (portrait: text below).
    const int results = words->indexOf("abscissa");
    ASSERT_GT(results, heading.size());
    const QStringList graphWords = words->mid(heading.size(), results - heading.size());
    for (const char* w : {"signal", "[mAU]", "conc", "[mg/l]", "10", "2.5"}) EXPECT_TRUE(graphWords.contains(w)) << w;
    EXPECT_EQ(Flat(words->mid(results)), Flat(NameValueLines(graph()->Results())));
}

TEST_F(PrintResults, AnInterpolationIsListedBelowTheResults) {
    Choose();
    Trigger("mnuInterpolateXItem");
    frmGraph& g = *graph();
    ASSERT_TRUE(InterpolateXFromY(program(), sf(), 6.02, g, g.Picture(), g.InterpolationGrid()));
    Trigger("mnuPrintGraphItem");
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    const int results = words->indexOf("abscissa");
    ASSERT_GE(results, 0);
    // Detection limits were computed for the interpolation: 20 result rows, then its six.
    ASSERT_EQ(g.Results().Rows(), 20);
    EXPECT_EQ(Flat(words->mid(results)), Flat(NameValueLines(g.Results()) + NameValueLines(g.InterpolationGrid())));
    EXPECT_TRUE(words->contains("X=f(y*)"));
}

TEST_F(PrintResults, AWeightingCurveFailingOnPaperDropsThePageBegun) {
    Choose();
    // A weighted fit with a constant standard deviation is on screen.
    TypeFormula({"0.5"});
    fx.prompter.ExpectInput("If a std. dev.*", "0.1");
    sf().FunctionEditorContinue();
    ProgramFixture::ProcessEvents();
    ASSERT_TRUE(state().Weighted);
    ASSERT_NE(graph(), nullptr);
    // A new formula accepted by the editor's OK but not continued: the page draws its curve,
    // which has no value at XStart = 0.8.
    TypeFormula({"ln", "(", "x", "-", "0.9", ")"});
    fx.prompter.ExpectMessage("Plot of weighting curve:\nCalculation error for x = 0.8\n"
                              "Change function or abscissa starting point to a value slightly > 0");
    Trigger("mnuPrintGraphItem");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
    EXPECT_FALSE(fx.printer().PageHasOutput());
    EXPECT_EQ(state().InputStatus, "");

    // The next page starts clean: nothing of the dropped one comes with it.
    fx.prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerNo);
    sf().WeightedRegression();
    ASSERT_FALSE(state().Weighted);
    Trigger("mnuPrintGraphItem");
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_FALSE(words->contains("Weighted"));
    EXPECT_EQ(words->count("File"), 1);
    EXPECT_EQ(words->count("abscissa"), 1);
}

TEST_F(PrintResults, TheDetailedTableHoldsBothGridsInOrder) {
    Choose();
    Trigger("mnuPrintValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), values());
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";

    QStringList expected = Heading(*values());
    const FlexGrid& r = values()->Results();
    for (int row = 0; row < r.Rows(); ++row) expected << Words(r.TextMatrix(row, 0)) << Words(r.TextMatrix(row, 1));
    const FlexGrid& g = values()->Values();
    for (int row = 0; row < g.Rows(); ++row)
        for (int col = 0; col < g.Cols(); ++col)
            if (!(row == 0 && col == 5)) expected << Words(g.TextMatrix(row, col)); // the merged header once
    EXPECT_EQ(*words, expected);
}
