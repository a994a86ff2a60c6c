// Printing, the clipboard, the explanation window and the print-job setup of the outlier scan.
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RobustorSession.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmSetupPrint.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

using namespace qv;
using namespace qv::robustor;

namespace {

// Reads the printed output back from its PDF files, so the tests check the words and their places
// on the paper. OnlyPage hands over the words with their boxes, Texts keeps their text alone, and
// Find returns a pointer into the list it is given, which has to outlive that pointer.
struct Output : RobustorSession {
    // The words of the only file printed, one page; nullopt (skipped) without the PDF tools.
    std::optional<QList<PdfWord>> OnlyPage(int pages = 1) {
        // The argument is the number of files expected, while the words come from the first file.
        // With nothing printed the count check has already failed, and the empty list lets the
        // caller go on without an index beyond the end.
        const QStringList files = PrintedPages(fx.printer());
        EXPECT_EQ(files.size(), pages);
        if (files.isEmpty()) return QList<PdfWord>();
        if (auto n = PdfPageCount(files[0])) {
            EXPECT_EQ(*n, 1);
        }
        return PdfWords(files[0]);
    }
    static QStringList Texts(const QList<PdfWord>& words) {
        QStringList out;
        for (const PdfWord& w : words) out << w.Text;
        return out;
    }
    // The last word of that text (the results are printed last).
    static const PdfWord* Find(const QList<PdfWord>& words, const QString& text) {
        // Searched from the end because a short text such as 1 can stand in several places on the
        // page.
        for (auto w = words.rbegin(); w != words.rend(); ++w)
            if (w->Text == text) return &*w;
        return nullptr;
    }
};

} // namespace

TEST_F(Output, TheGraphPageHoldsBothPanelsAndThenTheResults) {
    Choose();
    // A new k reaches the page: it is printed from the graph window shown anew.
    fx.prompter.ExpectInput("*", "3");
    Trigger("mnuChooseKItem");
    // The values window is put in front first, so the print command has to bring the graph window
    // back, as the check of the main window shows.
    Trigger("mnuDispValuesItem");
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    // The PDF yields single words; joined by blanks they can be searched for phrases.
    const QString text = Texts(*words).join(" ");
    for (const char* expected : {"Robustor's Outlier-Test", "scan.dat", "Robustor limits for k = 3", "points retained",
                                 "critical Robustor's k", "abscissa is column", "AFTER ELIMINATION"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The results as name and value lines: each value on the line of its name.
    const auto sameLine = [&](const QString& name, const QString& value) {
        // A word not found gives false before its box is read. On one line means tops less than 2
        // units apart, and the value has to begin right of the end of its name.
        const PdfWord* n = Find(*words, name);
        const PdfWord* v = Find(*words, value);
        return n && v && std::abs(n->YMin - v->YMin) < 2 && v->XMin > n->XMax;
    };
    EXPECT_TRUE(sameLine("abscissa", "1"));
    // The limits follow k: 0.0645 and 2.03 at k = 3.5 become 0.0645 x 3 / 3.5 = 0.0553 and 2.03 x
    // 3 / 3.5 = 1.74, the same four points being retained.
    EXPECT_TRUE(sameLine("before", "0.0553"));
    EXPECT_TRUE(sameLine("after", "1.74"));
    // Upper panel, lower panel, results: one below the other.
    const PdfWord* limits = Find(*words, "limits");
    const PdfWord* retained = Find(*words, "retained");
    const PdfWord* abscissa = Find(*words, "abscissa");
    ASSERT_TRUE(limits && retained && abscissa);
    // Y grows down the page, so a word lies above the next when its lower edge has the smaller
    // value.
    EXPECT_LT(limits->YMax, retained->YMin);
    EXPECT_LT(retained->YMax, abscissa->YMin);
}

TEST_F(Output, TheCommentShowsAndPrintsOnOnePage) {
    Choose();
    Trigger("mnuDispCommentItem");
    auto* comment = program().Get<frmComment>("frmComment");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->findChild<QLabel*>("lblTitle")->text(), "Robustor's Outlier-test: Comment");
    EXPECT_EQ(state().TextFont.Name, "Arial");
    // Closed before the print command, so printing has to work without an open explanation.
    comment->Exit();
    ProgramFixture::ProcessEvents();

    Trigger("mnuPrintCommentItem");
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    const QString text = Texts(*words).join(" ");
    for (const char* expected :
         {"Comment", "top panel :", "bottom panel :", "Robustor's limit for k = 3.5", "are 0.0645 + resp. 2.03"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("scan.dat"));
}

TEST_F(Output, ACommentWiderThanThePaperIsRefused) {
    Choose();
    Trigger("mnuDispCommentItem");
    // 300 twips less than the window is wide, so the explanation can not fit. The window has to be
    // open here, as its width is read from it.
    state().Page.PrintableWidth = program().Find("frmComment")->WidthTwips() - 300;
    fx.prompter.ExpectMessage(ExplanationTooWideMessage());
    Trigger("mnuPrintCommentItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

TEST_F(Output, TheValuesPagesAndTheRawData) {
    Choose();
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), values());
    const auto words = OnlyPage();
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    // Kept as a list, so that contains and count compare whole words: the yes/no of the heading
    // does not count among the four yes of 1, 2, 3 and 4.
    const QStringList texts = Texts(*words);
    for (const char* expected : {"Values", "BEFORE", "crtitical", "yes/no", "97.0", "no"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    EXPECT_EQ(texts.count("yes"), 4);

    // The raw data are printed from the data window, hence the return to the column choice. Their
    // file is the second one, after the values page.
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 2);
    if (auto raw = PdfText(PrintedPages(fx.printer())[1])) {
        EXPECT_TRUE(raw->contains("Raw Reze"));
    }
}

TEST_F(Output, EveryClipboardObjectIsAPicture) {
    Choose();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    for (int i = 1; i <= 4; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions,
              QStringList({"top graph", "bottom graph", "table of main results", "tables of detailed results"}));

    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());

    // Each object's picture at the size of what it shows.
    const auto tableSize = [](const FlexGrid& g) {
        // Added up in twips and converted once at the end, so that the rounding to pixels does not
        // grow with the number of columns and rows.
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    for (int option = 1; option <= 4; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // The dialog stays open and each OK adds one picture. The assertion also keeps back() off
        // an empty list.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_EQ(state().ClipboardChoice, option);
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        if (option == 1) {
            EXPECT_EQ(image, graph()->TopPicture().Image());
        } else if (option == 2) {
            EXPECT_EQ(image, graph()->BottomPicture().Image());
        } else if (option == 3) {
            EXPECT_EQ(image.size(), tableSize(graph()->Results()));
        } else {
            ASSERT_NE(values(), nullptr) << "the values window was brought up for its grid";
            EXPECT_EQ(image.size(), tableSize(values()->Values()));
        }
    }
    // Two panels with the same drawing would pass the comparisons above.
    EXPECT_NE(clipboard[0], clipboard[1]);
}

TEST_F(Output, ThePrintSetupHasNoScaledRanges) {
    Choose();
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    // isHidden tells whether the box itself was hidden, whether or not the dialog is on the
    // screen.
    EXPECT_TRUE(setup->findChild<QLineEdit*>("txtXScale")->isHidden());
    EXPECT_TRUE(setup->findChild<QLineEdit*>("txtYScale")->isHidden());
    EXPECT_EQ(setup->findChild<QGroupBox*>("fraGraph")->title(), "Graph Options for both panels");
    // The default graph height of 2835 twips is 2835 / 1440 x 25.4 = 50.0 mm.
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtYLength")->text().trimmed(), "50.0");
    setup->ExitClick();
}
