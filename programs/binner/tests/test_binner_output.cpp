// Printing, the clipboard and the print-job setup of the histogram program.
#include "BinnerSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "frmSetupPrint.h"
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <optional>

using namespace qv;
using namespace qv::binner;

namespace {

// Adds reading of printed files to the session, so that tests can compare plain text.
struct Output : BinnerSession {
    // The text of printed file i, which has `pages` pages; nullopt without the PDF tools.
    std::optional<QString> Printed(int i, int pages = 1) {
        const QStringList files = PrintedPages(fx.printer());
        EXPECT_GT(files.size(), i);
        // A missing file gives an empty text rather than nullopt, so the test fails on its
        // contents instead of being skipped as if the tools were absent.
        if (files.size() <= i) return QString();
        // The page count is compared only where the tools deliver one.
        if (auto n = PdfPageCount(files[i])) {
            EXPECT_EQ(*n, pages);
        }
        auto text = PdfText(files[i]);
        if (!text) return std::nullopt;
        // Single spaces between words make the expected texts independent of the spacing in the
        // PDF.
        return Words(*text).join(" ");
    }
};

} // namespace

TEST_F(Output, TheGraphPagesOfBothViews) {
    Choose();
    // The values window is brought up first, so that the next check proves that printing the graph
    // switches back to the graph window.
    Trigger("mnuDispValuesItem");
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    Trigger("mnuPrintNPSItem");
    EXPECT_EQ(state().ViewMode, "NPS");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_TRUE(graph()->isVisible());
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 2);
    const auto histogram = Printed(0);
    if (!histogram) GTEST_SKIP() << "the poppler tools are not installed";
    // The values 1 to 10 have the mean 5.5, and the limits lie 6.8511 to either side of it. Four
    // bins over the range 1 to 10 are (10 - 1) / 4 = 2.25 wide.
    for (const char* expected : {"Histogram", "bins.dat", "Events per bin", "c1 [mg/l]", "mean x : 5.5000",
                                 "CL(x) : -1.3511 ... 12.351", "bin width : 2.250"})
        EXPECT_TRUE(histogram->contains(expected)) << expected << " in " << histogram->toStdString();
    EXPECT_TRUE(histogram->contains(QRegularExpression("number of bins :\\s*4"))) << histogram->toStdString();
    // The comment belongs to the probability page and the mean to the results of the histogram
    // page, so each text must be absent from the other.
    EXPECT_FALSE(histogram->contains("Comment:"));
    const auto nps = Printed(1);
    for (const char* expected : {"Histogram: Normal Probability Scale", "Cumulative frequency [%]", "z-Value",
                                 "1 sigma", "95", "Comment:", "Mean ± s."})
        EXPECT_TRUE(nps->contains(expected)) << expected << " in " << nps->toStdString();
    EXPECT_FALSE(nps->contains("mean x"));
}

TEST_F(Output, TheClassTableAndTheRawData) {
    Choose();
    // Eleven columns do not fit a portrait page in this font: the second block follows.
    fx.prompter.ExpectMessage(PrintWidthQuestion(), AnswerNo);
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), values());
    // An empty status shows that the values window loaded without its error for a table that is
    // not binned.
    EXPECT_TRUE(state().InputStatus.isEmpty());
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    // Two pages of the class table (its two column blocks), then the raw data.
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 3);
    const auto first = Printed(0);
    if (!first) GTEST_SKIP() << "the poppler tools are not installed";
    const auto second = Printed(1);
    // The pages are joined because the test does not fix which column block holds a given text;
    // the heading is checked separately on the second page.
    const QString both = *first + " " + *second;
    const QString* table = &both;
    EXPECT_TRUE(second->contains("Histogram: Values")) << "every page has its heading";
    // The infinities are the outer ends of the two open regions, and bin 4 in the long line
    // follows from the four classes proposed for ten values.
    for (const char* expected : {"Histogram: Values", "abscissa is column", "Bin boundaries", "z-values", "% of events",
                                 "Contributions from regions to the left of bin 1 and to the right of bin 4", "-inf",
                                 "+inf", "1.2226", "0.1437", "2.5266", "10.000"})
        EXPECT_TRUE(table->contains(expected)) << expected;
    const auto raw = Printed(2);
    EXPECT_TRUE(raw->contains("Raw Reze"));
    EXPECT_TRUE(raw->contains("c1"));
}

TEST_F(Output, EveryClipboardObjectIsAPicture) {
    Choose();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    for (int i = 1; i <= 4; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"graph: histogram", "graph: normal probability scale", "table: main results",
                                     "table: detailed results"}));
    // OK without a selection must give the message and leave the clipboard empty; the loop below
    // relies on that when it counts its entries.
    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());

    const auto tableSize = [](const FlexGrid& g) {
        // Cell sizes are summed in twips and converted once at the end, so rounding errors do not
        // add up over the columns and rows. The margins are 170 twips in width and 190 in height.
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    // Option 3 wants the results grid, which is hidden in the probability view, so the window has
    // to return to the histogram after option 2.
    const QString views[] = {"Binner", "NPS", "Binner"};
    for (int option = 1; option <= 4; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // Each OK adds exactly one picture, so option n is checked against entry n.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_EQ(state().ClipboardChoice, option);
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        if (option <= 3) {
            ASSERT_NE(graph(), nullptr);
            EXPECT_EQ(state().ViewMode, views[option - 1]);
        }
        if (option <= 2) {
            // The graphs must match the window's picture pixel for pixel, while for the two tables
            // only the size is compared.
            EXPECT_EQ(image, graph()->Picture().Image());
        } else if (option == 3) {
            EXPECT_EQ(image.size(), tableSize(graph()->Results()));
        } else {
            ASSERT_NE(values(), nullptr) << "the class table window was brought up for its grid";
            EXPECT_EQ(image.size(), tableSize(values()->Values()));
        }
    }
    // Rules out that both graph options delivered the same picture, which the comparisons in the
    // loop would not notice by themselves.
    EXPECT_NE(clipboard[0], clipboard[1]);
}

TEST_F(Output, ThePrintSetupShowsTheHistogramRanges) {
    Choose();
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    // The abscissa runs over the data from 1 to 10. The classes of width 2.25 hold 3, 2, 2 and 3
    // values, so the ordinate from 0 to 4 has room above the highest count of 3.
    EXPECT_EQ(Words(setup->findChild<QLineEdit*>("txtXScale")->text()).join(" "), "Scaled range: 1.000 - 10.00");
    EXPECT_EQ(Words(setup->findChild<QLineEdit*>("txtYScale")->text()).join(" "), "Scaled range: 0 - 4");
    setup->ExitClick();
}

TEST_F(Output, TheStackedProbabilityPageKeepsItsCommentUnderTheGraph) {
    QFile fixture(QString(QUORVANE_TEST_DATA) + "/assays.dat");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // A single column is binned first, so stacking starts from a session that already shows a
    // graph.
    Choose(fixture.readAll(), 3);
    fx.prompter.ExpectMessage("*", AnswerYes);
    Trigger("mnuStackItem");
    // In stack mode the first click sets the start of the stack and the second its end; the graph
    // is expected only after both.
    Click(1, "Confirm column 1 as first vector");
    Click(2, "Confirm column 2 as last vector");
    ASSERT_NE(graph(), nullptr);
    Trigger("mnuPrintNPSItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    const auto words = PdfWords(PrintedPages(fx.printer())[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    // The last word of that text (the title comes first).
    const auto find = [&](const QString& text) -> const PdfWord* {
        for (auto w = words->rbegin(); w != words->rend(); ++w)
            if (w->Text == text) return &*w;
        return nullptr;
    };
    // The pointers lead into the word list, which therefore has to outlive them.
    const PdfWord* comment = find("Comment:");
    const PdfWord* first = find("first");
    const PdfWord* last = find("last");
    const PdfWord* stacked = find("Stacked");
    // All four words must be found before their positions are read below.
    ASSERT_TRUE(comment && first && last && stacked);
    // Every line of the comment starts at the left edge of its first line, below the graph.
    EXPECT_NEAR(first->XMin, comment->XMin, 6);
    EXPECT_NEAR(stacked->XMin, comment->XMin, 6);
    // Positions grow down the page, so a larger value means a lower line.
    EXPECT_GT(first->YMin, comment->YMin);
    // Its column of values after the labels, on their lines.
    int values = 0;
    // The columns 1 and 2 chosen above should appear as values to the right of the labels. Digits
    // elsewhere on the page, such as axis numbers, are left out by requiring a height within 2 of
    // one of the two label lines.
    for (const PdfWord& w : *words)
        if ((w.Text == "1" || w.Text == "2") && w.XMin > first->XMax &&
            (std::abs(w.YMin - first->YMin) < 2 || std::abs(w.YMin - last->YMin) < 2))
            ++values;
    EXPECT_EQ(values, 2);
}
