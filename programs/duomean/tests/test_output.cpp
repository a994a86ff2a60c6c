// Duomean's output through the real forms: the explanation window in both modes, the printed
// results, scan and explanations, and the clipboard's three objects.
#include "DuomeanSession.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "MarginCanvas.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "duomean/Explanation.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

using namespace qv;
using namespace qv::duomean;

namespace {

struct Output : DuomeanSession {
    void SetUp() override {
        DuomeanSession::SetUp();
        Enter({"10", "11", "1", "1", "10", "12"});
    }
    // Every word of the last printed page lies between the margins (the page's edge is the
    // printable origin).
    void ExpectWithinMargins(const char* item) {
        const auto words = PdfWords(PrintedPages(fx.printer()).last());
        if (!words) return;
        const PageSetup& page = state().Page;
        const double left = page.OffsetLeft / 20.0, right = (page.OffsetLeft + page.PrintableWidth) / 20.0;
        for (const PdfWord& w : *words) {
            EXPECT_GE(w.XMin, left - 0.5) << item << ": " << w.Text.toStdString();
            EXPECT_LE(w.XMax, right + 0.5) << item << ": " << w.Text.toStdString();
        }
    }
    std::optional<QString> LastPage() {
        const QStringList files = PrintedPages(fx.printer());
        if (files.isEmpty()) return QString();
        auto text = PdfText(files.last());
        if (!text) return std::nullopt;
        return Words(*text).join(" ");
    }
};

} // namespace

// The lines a drawing prints, by the top of their line.
struct LineTops : MarginCanvas {
    std::vector<std::pair<double, QString>> lines;
    explicit LineTops(Canvas& target) : MarginCanvas(target, 0) {}
    void Print(const QString& text, bool endLine) override {
        if (!text.trimmed().isEmpty()) lines.push_back({CurrentY, text});
        MarginCanvas::Print(text, endLine);
    }
};

// The equations window is as wide as character column 95 of "Courier New" 9, and each dotted
// separator keeps clear of the line above it and the line below it, on screen and on paper.
TEST_F(Output, TheEquationsWindowAndItsSeparators) {
    Trigger("mnuEquationsItem");
    auto* w = program().Get<frmComment>("frmComment");
    ASSERT_NE(w, nullptr);
    const QFont courier = ToQFont({"Courier New", 9, false, false});
    const QFontMetricsF fm(courier);
    EXPECT_NEAR(w->WidthTwips(), 94 * PixelsToTwipsX(AverageCharWidth(fm)), 1);

    // In twips of size 9: from a line's top to its baseline, a capital's and a dot's height.
    const double ascent = PixelsToTwipsY(fm.ascent()), cap = PixelsToTwipsY(fm.capHeight());
    const double dot = PixelsToTwipsY(fm.tightBoundingRect(".").height());
    Canvas& c = w->DrawingCanvas();
    for (bool onPrinter : {false, true}) {
        SCOPED_TRACE(onPrinter ? "paper" : "screen");
        c.ScaleTwips();
        c.CurrentX = 0;
        c.CurrentY = 1000;
        LineTops drawn(c);
        DrawEquations(drawn, onPrinter, {"Courier New", 9, false, false});
        std::vector<double> tops;
        for (const auto& [top, text] : drawn.lines) tops.push_back(top);
        std::sort(tops.begin(), tops.end());
        int separators = 0;
        for (const auto& [top, text] : drawn.lines) {
            if (!text.contains("....")) continue;
            ++separators;
            const auto next = std::upper_bound(tops.begin(), tops.end(), top + 1);
            const auto previous = std::lower_bound(tops.begin(), tops.end(), top - 1);
            ASSERT_TRUE(next != tops.end() && previous != tops.begin());
            // The dots stand on their baseline; the line above ends at its baseline, the line
            // below begins with its capitals.
            const double above = (top + ascent - dot) - (*(previous - 1) + ascent);
            const double below = (*next + ascent - cap) - (top + ascent);
            EXPECT_GE(above, 60) << top;
            EXPECT_GE(below, 60) << top;
        }
        EXPECT_EQ(separators, 7);
    }
}

TEST_F(Output, TheExplanationWindowInBothModes) {
    Trigger("mnuEquationsItem");
    auto* w = program().Get<frmComment>("frmComment");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Params().Title, "t-Test: Equations");
    EXPECT_EQ(state().TextFont.Name, "Courier New");
    Trigger("mnuReferencesItem");
    w = program().Get<frmComment>("frmComment");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Params().Title, "t-Test: References");
    EXPECT_EQ(state().TextFont.Name, "Arial");
}

// The Exit button stands at the right, 600 from the edge: beside the title over the
// equations, under the last line below the references.
TEST_F(Output, TheExitButtonStandsAtTheRight) {
    const int pixel = 15; // twips are placed in whole pixels
    for (const char* item : {"mnuEquationsItem", "mnuReferencesItem"}) {
        SCOPED_TRACE(item);
        Trigger(item);
        auto* w = program().Get<frmComment>("frmComment");
        ASSERT_NE(w, nullptr);
        auto* exit = w->findChild<QPushButton*>("cmdExit");
        ASSERT_NE(exit, nullptr);
        EXPECT_NEAR(LeftTwipsOf(exit) + WidthTwipsOf(exit), w->WidthTwips() - 600, pixel);
        const int bottom = TopTwipsOf(exit) + HeightTwipsOf(exit);
        if (QString(item) == "mnuEquationsItem") {
            EXPECT_NEAR(TopTwipsOf(exit), 700, pixel);
            EXPECT_LT(bottom, w->HeightTwips() / 4);
        } else {
            EXPECT_NEAR(w->HeightTwips(), bottom + 200, pixel);
            EXPECT_GT(TopTwipsOf(exit), w->HeightTwips() / 2);
            EXPECT_NEAR(w->WidthTwips(), w->Picture1().TextWidth(FApproximationLine()) + 200, pixel);
        }
        // Centred on the screen, the title centred in it.
        EXPECT_NEAR(w->LeftTwips(), (state().ScreenWidth - w->WidthTwips()) / 2, pixel);
        auto* title = w->findChild<QLabel*>("lblTitle");
        EXPECT_NEAR(LeftTwipsOf(title) + WidthTwipsOf(title) / 2, w->WidthTwips() / 2, pixel);
    }
}

// The explanation stays in front of the program's windows until its Exit, but a dialog asked for
// after it comes in front of it whole; once the dialog is gone the explanation is in front again.
TEST_F(Output, ADialogAskedForLaterIsInFrontOfTheExplanation) {
    Trigger("mnuEquationsItem");
    QMdiArea* area = program().Main().Area();
    const auto front = [&] {
        ProgramFixture::ProcessEvents();
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if ((*it)->isVisible() && (*it)->widget()) return (*it)->widget()->objectName();
        return QString();
    };
    ASSERT_EQ(front(), "frmComment");
    for (const char* item : {"mnuClipboardItem", "mnuSetupPrintItem"}) {
        SCOPED_TRACE(item);
        Trigger(item);
        const QString dialog = front();
        EXPECT_NE(dialog, "frmComment");
        program().Unload(dialog);
        EXPECT_EQ(front(), "frmComment");
    }
}

// The heading of the equations is underlined; nothing else is.
TEST(DuomeanEquations, OnlyTheHeadingIsUnderlined) {
    for (bool onPrinter : {false, true}) {
        RecordingCanvas c(12000, 12000);
        c.ScaleTwips();
        DrawEquations(c, onPrinter, {"Courier New", 9, false, false});
        QStringList underlined;
        for (const auto& call : c.Texts())
            if (call.font.Underline && !call.text.isEmpty()) underlined << call.text;
        EXPECT_EQ(underlined, QStringList({" CONDITIONS", "EQUATIONS to calculate Vd and f", "REFERENCES"}));
    }
}

// Every print command prints one page at the default page setup (A4 portrait, margins of
// 20 mm), its text between the margins.
TEST_F(Output, EveryPrintCommandPrintsAtTheDefaultPage) {
    struct Case {
        const char* item;
        QStringList texts;
    };
    const Case cases[] = {
        {"mnuPrintValuesItem",
         {"t-Test: Results", "manual data entry", "Conf. limits S: upper", "F-TEST", "t-TEST", "[1, 2, 7]", "[3, 4]",
          "[5, 6]", "significant on p = 0.05 level"}},
        {"mnuPrintReferencesItem", {"t-Test: References", "[7]", "critical F(f1,f2,p)-value:"}},
        // Before any scan: the titles and an empty comment.
        {"mnuPrintGraphItem", {"t-Test: Scan", "manual data entry"}},
        {"mnuPrintEquationsItem", {"t-Test: Equations", "CONDITIONS", "REFERENCES", "not permitted according to"}},
    };
    int printed = 0;
    for (const Case& c : cases) {
        if (QString(c.item) == "mnuPrintGraphItem") Trigger("mnuScanItem");
        Trigger(c.item);
        ASSERT_EQ(PrintedPages(fx.printer()).size(), static_cast<size_t>(++printed)) << c.item;
        if (auto pages = PdfPageCount(PrintedPages(fx.printer()).last())) {
            EXPECT_EQ(*pages, 1);
        }
        auto page = LastPage();
        if (!page) GTEST_SKIP() << "the poppler tools are not installed";
        for (const QString& text : c.texts)
            EXPECT_TRUE(page->contains(Words(text).join(" "))) << c.item << ": " << text.toStdString();
        ExpectWithinMargins(c.item);
    }
}

// The interpretation of every verdict is a line as wide as the page in the main font: it
// prints, set as much smaller as it needs.
TEST_F(Output, TheResultsOfEveryVerdictPrintAtTheDefaultPage) {
    const struct {
        QStringList fields;
        const char* verdict;
    } cases[] = {
        {{"10", "11", "3", "1", "10", "10"}, "not significant, presumably delta x = 0"},
        {{"10", "10.92", "1", "1", "10", "12"}, "uncertain, as outcome is model dependent"}, // H1, H1, H0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        Trigger("mnuNewDataItem");
        Type(c.fields);
        ASSERT_TRUE(entry()->Ok());
        ProgramFixture::ProcessEvents();
        ASSERT_TRUE(results()->Interpretation().endsWith(c.verdict));
        const size_t before = PrintedPages(fx.printer()).size();
        Trigger("mnuPrintValuesItem");
        ASSERT_EQ(PrintedPages(fx.printer()).size(), before + 1);
        auto page = LastPage();
        if (!page) GTEST_SKIP() << "the poppler tools are not installed";
        EXPECT_TRUE(page->contains(Words(results()->Interpretation()).join(" "))) << page->toStdString();
        ExpectWithinMargins("mnuPrintValuesItem");
    }
}

TEST_F(Output, ANarrowPageRefusesTheResults) {
    state().Page.PrintableWidth = 3000;
    fx.prompter.ExpectMessage(QString("Printable width to small for printing results on same page") + "\n\n" +
                              "          Adjust font, margins or paper orientation !");
    Trigger("mnuPrintValuesItem");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

// Wide margins leave too little of the page for the equations and for the results.
TEST_F(Output, APageTooNarrowRefusesTheEquationsAndTheResults) {
    state().Page.PrintableWidth = fx.printer().PaperWidth() - 2 * 3000;
    fx.prompter.ExpectMessage(ExplanationTooWideMessage());
    Trigger("mnuPrintEquationsItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    fx.prompter.ExpectMessage(QString("Printable width to small for printing results on same page") + "\n\n" +
                              "          Adjust font, margins or paper orientation !");
    Trigger("mnuPrintValuesItem");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

TEST_F(Output, TheClipboardsThreeObjects) {
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->findChild<QRadioButton*>("optClipboard(3)")->isEnabled()) << "no scan yet";
    const auto tableSize = [](const FlexGrid& g) {
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    d->SelectOption(1);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].size(), tableSize(results()->DataGrid()));
    d->SelectOption(2);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 2u);
    EXPECT_EQ(clipboard[1].size(), tableSize(results()->Variants()));
    EXPECT_TRUE(d->CompleteShown());
    d->Exit();

    Trigger("mnuScanItem");
    scan()->findChild<QRadioButton*>("optMean1")->click();
    Trigger("mnuClipboardItem");
    d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_TRUE(d->findChild<QRadioButton*>("optClipboard(3)")->isEnabled());
    d->SelectOption(3);
    d->Ok();
    ASSERT_EQ(clipboard.size(), 3u);
    ASSERT_NE(scan(), nullptr);
    EXPECT_EQ(clipboard[2], scan()->Picture().Image());

    // Closing the file takes the dialog with its results: nothing is copied from what is gone.
    program().CloseFileCommand();
    EXPECT_FALSE(program().IsLoaded("frmClipboard"));
}
