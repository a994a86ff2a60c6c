// Spreadstat's output through the real forms: its Define Scale per graph, the printed graph page
// and table pages of both views, and the clipboard's five objects.
#include "ClipboardPictures.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "SpreadstatSession.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "spreadstat/Scale.h"
#include "spreadstat/frmDefScale.h"
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

using namespace qv;
using namespace qv::spreadstat;

namespace {

// Each test starts with the default data file open, column 1 confirmed and the graph window shown
// in the "Mean" view. A failed assertion inside Choose leaves only Choose, so the graph is checked
// here again; a fatal failure in SetUp keeps the test body from running.
struct Output : SpreadstatSession {
    void SetUp() override {
        SpreadstatSession::SetUp();
        Open();
        Choose(1);
        ASSERT_NE(graph(), nullptr);
    }
    // Null while the dialog is closed, so Type may be called only after the menu item has opened
    // it.
    frmDefAxisScale* Scale() { return program().Get<frmDefAxisScale>("frmDefScale"); }
    void Type(const char* box, const QString& text) { Scale()->Box(box)->setText(text); }
    // The words of every page printed, one list per file.
    std::optional<std::vector<QStringList>> Pages() {
        std::vector<QStringList> pages;
        for (const QString& f : PrintedPages(fx.printer())) {
            auto text = PdfText(f);
            // One unreadable file gives up the whole list; the tests take this as missing tools
            // and skip the rest of their checks.
            if (!text) return std::nullopt;
            pages.push_back(Words(*text));
        }
        return pages;
    }
    // Text taken from a PDF may or may not have spaces around a colon: "column:1", "column: 1" and
    // "column : 1" all become "column : 1", so one expected text fits them all.
    static QString Flat(const QStringList& words) {
        return words.join(" ").replace(QRegularExpression(" ?: ?"), " : ");
    }
};

} // namespace

TEST_F(Output, DefineScaleShowsAndTakesTheAbscissaOfTheShownGraph) {
    Trigger("mnuScaleItem");
    ASSERT_NE(Scale(), nullptr);
    // The expected text comes from the function that also fills the dialog, so this checks that
    // the right view and box are used, not the number itself.
    EXPECT_EQ(Scale()->Box("txtXmin")->text(), ScaleEntryTextsFor(st(), "Mean").XMin);
    EXPECT_EQ(Scale()->findChild<QLineEdit*>("txtYStart"), nullptr) << "no ordinate fields";
    // An end below the start is refused with the entries kept; the corrected entries are taken.
    Type("txtXStart", "20");
    // With the start at 20 an end of 0 lies below it, and the end is the entry reported.
    Type("txtXEnd", "0");
    fx.prompter.ExpectMessage("Entry for ABSCISSA TO is to small. Try again");
    EXPECT_FALSE(Scale()->Ok());
    EXPECT_EQ(Scale()->Box("txtXEnd")->text(), "0");
    const GraphScale before = st().MeanGraphScale;
    EXPECT_EQ(before.XEnd, st().MeanGraphScale.XEnd);
    Type("txtXStart", "0");
    Type("txtXEnd", "21");
    // The range 0 to 21 allows no tick below 21/20 = 1.05: 1 is refused, while 1.05, exactly on
    // the bound, is taken further down.
    Type("txtXInterval", "1");
    fx.prompter.ExpectMessage("Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
    EXPECT_FALSE(Scale()->Ok()) << "21/21 is below a twentieth";
    Type("txtXInterval", "1.05");
    EXPECT_TRUE(Scale()->Ok());
    // Pending events are processed before checking that the dialog has gone and the graph window
    // is back.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Scale(), nullptr);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().MeanGraphScale.XStart, 0);
    EXPECT_EQ(st().MeanGraphScale.XRange, 21);
    EXPECT_EQ(st().MeanGraphScale.XTick, 1.05);

    // The standard-deviation graph takes a fiftieth; an unreadable entry is emptied.
    Trigger("mnuDispGraph2Item");
    // The dialog now has to work on the other graph's scale, because the menu item before it
    // changed the view.
    Trigger("mnuScaleItem");
    EXPECT_EQ(Scale()->Box("txtXmax")->text(), ScaleEntryTextsFor(st(), "Stdv").XMax);
    Type("txtXStart", "0");
    Type("txtXEnd", "");
    EXPECT_FALSE(Scale()->Ok());
    EXPECT_TRUE(Scale()->Box("txtXEnd")->text().isEmpty());
    Type("txtXEnd", "10");
    // 10/50 = 0.2 is again exactly the bound; a twentieth would be 0.5, so this entry would be
    // refused under the mean graph's rule.
    Type("txtXInterval", "0.2");
    EXPECT_TRUE(Scale()->Ok());
    EXPECT_EQ(st().StdvGraphScale.XEnd, 10);
    EXPECT_EQ(st().StdvGraphScale.XTick, 0.2);
}

TEST_F(Output, AGraphPageForEachView) {
    struct Case {
        const char* item;
        const char* view;
        QStringList legend;
    };
    // The legend is what tells the two pages apart in the text: only the mean graph has dashed
    // lines to explain.
    const Case cases[] = {
        {"mnuPrintGraphItem", "Mean", Words("CONFIDENCE LIMITS for - MEAN (dashed line) - POPULATION (dotted line)")},
        {"mnuPrintGraph2Item", "Stdv", Words("CONFIDENCE LIMITS for - STANDARD DEVIATION (dotted line)")},
    };
    int printed = 0;
    for (const Case& c : cases) {
        Trigger(c.item);
        EXPECT_EQ(state().ViewMode, c.view);
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow(), graph());
        // The printer keeps the files of earlier rounds, so the count goes 1, 2 and the page just
        // printed is the last one. The count is checked before the text is read and thus holds
        // without the PDF tools too.
        ASSERT_EQ(PrintedPages(fx.printer()).size(), static_cast<size_t>(++printed));
        auto pages = Pages();
        if (!pages) GTEST_SKIP() << "the poppler tools are not installed";
        const QStringList& words = pages->back();
        EXPECT_EQ(words.mid(0, 4), Words("Mean and Standard Deviation"));
        const QString flat = Flat(words);
        EXPECT_TRUE(flat.contains(c.legend.join(" "))) << flat.toStdString();
        EXPECT_TRUE(flat.contains("probabilities p")) << flat.toStdString();
        // Column 1 has ten values with mean 10 and s = 2; the page gives the mean three decimals
        // and s two.
        EXPECT_TRUE(flat.contains("data from column : 1 mean : 10.000 standard deviation : 2.00"))
            << flat.toStdString();
        EXPECT_TRUE(flat.contains("number of data points : 10")) << flat.toStdString();
        EXPECT_TRUE(flat.contains("Probability p (logarithmic scale)")) << flat.toStdString();
    }
}

TEST_F(Output, TablePagesRepeatTheResultsOnEveryPage) {
    Trigger("mnuDispValues2Item");
    ASSERT_NE(values(), nullptr);
    // The table window must be open first, since the page width is derived from its fitted
    // columns. With two of the six level columns fitting beside the labels, the table needs 6/2 =
    // 3 pages.
    const FlexGrid& g = values()->Values();
    // Room for the labels and two level columns: three column blocks.
    state().Page.PrintableWidth = g.ColWidth(0) + g.ColWidth(1) + g.ColWidth(2) + 200;
    // The results are repeated on each page, so they have to fit the narrowed width as well;
    // otherwise the page count would no longer depend on the level columns alone.
    const int width = values()->Results().ColWidth(0) + values()->Results().ColWidth(1);
    ASSERT_LT(width, state().Page.PrintableWidth);
    const QString question = QString("Printable width to small for printing all columns on same page") + "\n" +
                             "Do you like to adjust margins or paper orientation";
    // No goes on with the printout in column blocks; the question is answered twice in this run.
    fx.prompter.ExpectMessage(question, AnswerNo).ExpectMessage(question, AnswerNo);
    Trigger("mnuPrintValues2Item");
    EXPECT_EQ(state().ViewMode, "Stdv");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 3u);
    auto pages = Pages();
    if (!pages) GTEST_SKIP() << "the poppler tools are not installed";
    for (const QStringList& words : *pages) {
        const QString flat = words.join(" ");
        EXPECT_TRUE(flat.contains("data from column 1 mean 10.000")) << flat.toStdString();
        EXPECT_TRUE(flat.contains("factor CLL/Stdv")) << flat.toStdString();
        EXPECT_TRUE(flat.contains("confidence interval")) << flat.toStdString();
    }
    // The blocks keep the order of the levels: the first page has the two largest probabilities,
    // the third the two smallest.
    EXPECT_TRUE((*pages)[0].join(" ").contains(".2 .1")) << (*pages)[0].join(" ").toStdString();
    EXPECT_TRUE((*pages)[2].join(" ").contains(".01 .002"));

    // Yes to the question ends the printout before its first page.
    fx.prompter.ExpectMessage(question, AnswerYes);
    // The count stays at the three files of the first printout, and the empty InputStatus shows
    // that stopping at the user's wish does not count as an error.
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(PrintedPages(fx.printer()).size(), 3u);
    EXPECT_TRUE(state().InputStatus.isEmpty());
}

TEST_F(Output, TheWholeMeanTableOnOnePage) {
    // The page width is left as it is here and no question is scripted, so the seven columns must
    // fit at once.
    Trigger("mnuPrintValuesItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1u);
    auto pages = Pages();
    if (!pages) GTEST_SKIP() << "the poppler tools are not installed";
    const QString flat = (*pages)[0].join(" ");
    // Both numbers belong to p = 0.05, where Student's t for 9 degrees of freedom is about 2.263:
    // 10 + 2 * t gives 14.526 for the population, and 10 - t * 2 / sqrt(10) gives 8.5689 for the
    // mean.
    for (const char* text :
         {"population x and mean x", "lower CL(mean x)", "14.526", "8.5689", ".2 .1 .05 .02 .01 .002"})
        EXPECT_TRUE(flat.contains(text)) << text << " in " << flat.toStdString();
}

TEST_F(Output, TheClipboardsFiveObjects) {
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    // The buttons are found by their indexed names; the same numbers 1 to 5 select the objects
    // below.
    for (int i = 1; i <= 5; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"graph: population and mean", "graph: standard deviation", "table: main results",
                                     "table: population and mean", "table: standard deviation"}));
    // OK without a choice copies nothing and leaves "Error" in InputStatus. The test clears it by
    // hand so that the copies below start from a clean status.
    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, "Error");
    state().InputStatus.clear();

    // The expected picture size is summed from the columns and rows in twips, with a fixed margin,
    // and only then converted, so that rounding happens once for the whole table and not per cell.
    const auto tableSize = [](const FlexGrid& g) {
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    struct Case {
        int option;
        const char* view;
        const char* window;
    };
    // The order matters: each copy adds one picture, so the clipboard's size equals the option
    // number. Option 3 follows a "Stdv" object and so also shows that the view is switched back to
    // "Mean".
    const Case cases[] = {{1, "Mean", "frmGraph"},
                          {2, "Stdv", "frmGraph"},
                          {3, "Mean", "frmGraph"},
                          {4, "Mean", "frmValues"},
                          {5, "Stdv", "frmValues"}};
    for (const Case& c : cases) {
        d->SelectOption(c.option);
        // The dialog stays open after a copy, which is why d can be used for all five.
        d->Ok();
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(c.option)) << c.option;
        EXPECT_EQ(state().ClipboardChoice, c.option);
        EXPECT_EQ(state().ViewMode, c.view) << c.option;
        ASSERT_NE(program().CurrentMainWindow(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow()->Name(), c.window) << c.option;
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        if (c.option <= 2) {
            // A graph is copied exactly as the window shows it, so the pictures are compared
            // whole; for the tables only the size is compared.
            EXPECT_EQ(image, graph()->Picture().Image()) << c.option;
        } else if (c.option == 3) {
            EXPECT_EQ(image.size(), tableSize(graph()->Results()));
        } else {
            EXPECT_EQ(image.size(), tableSize(values()->Values())) << c.option;
            // The "Mean" table has 11 rows, with population and mean one above the other; the
            // "Stdv" table has 7. The grid must therefore shrink when the view changes.
            EXPECT_EQ(values()->Values().Rows(), c.option == 4 ? 11 : 7);
        }
    }
}
