// Duomean's output through the real forms: the explanation window in both modes, the printed
// results, scan and explanations, and the clipboard's three objects.
#include "DuomeanSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Twips.h"
#include "duomean/Explanation.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include <QRadioButton>

using namespace qv;
using namespace qv::duomean;

namespace {

struct Output : DuomeanSession {
    void SetUp() override {
        DuomeanSession::SetUp();
        Enter({"10", "11", "1", "1", "10", "12"});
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

TEST_F(Output, ThePrintedPages) {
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
        // The equations are as wide as a landscape page.
        if (QString(c.item) == "mnuPrintEquationsItem") {
            fx.prompter.ExpectMessage(ExplanationTooWideMessage());
            Trigger(c.item);
            EXPECT_EQ(PrintedPages(fx.printer()).size(), static_cast<size_t>(printed));
            Printer& p = fx.printer();
            p.SetOrientation(2);
            state().Page.PrintableWidth = p.PaperWidth() - 2 * 1134;
        }
        Trigger(c.item);
        ASSERT_EQ(PrintedPages(fx.printer()).size(), static_cast<size_t>(++printed)) << c.item;
        if (auto pages = PdfPageCount(PrintedPages(fx.printer()).last())) {
            EXPECT_EQ(*pages, 1);
        }
        auto page = LastPage();
        if (!page) GTEST_SKIP() << "the poppler tools are not installed";
        for (const QString& text : c.texts)
            EXPECT_TRUE(page->contains(Words(text).join(" "))) << c.item << ": " << text.toStdString();
    }
}

TEST_F(Output, ANarrowPageRefusesTheResults) {
    state().Page.PrintableWidth = 3000;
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
}
