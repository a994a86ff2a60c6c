// The graph, the values window, the interpolation, the three printouts into PDF pages, the two
// clipboard objects and the way back to the launcher.
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "ZuderoSession.h"
#include "frmClipboard.h"
#include "frmInterpolation.h"
#include "zudero/SmoothGraph.h"

using namespace qv;
using namespace qv::zudero;

namespace {

struct Output : ZuderoSession {
    std::optional<QStringList> PageWords(const QString& file) {
        auto text = PdfText(file);
        if (!text) return std::nullopt;
        return Words(*text);
    }
    frmInterpolation* interpolation() { return program().Get<frmInterpolation>("frmInterpolation"); }
};

} // namespace

TEST_F(Output, TheValuesTableShowsResidualsOnlyWhereTheFilterGaveAValue) {
    Open(WaveFile(20));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kAverageWidth, "5");
    Filter(3);
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& g = values()->Values();
    ASSERT_EQ(g.Rows(), 24);
    EXPECT_EQ(g.TextMatrix(0, 1), "original");
    EXPECT_EQ(g.TextMatrix(0, 3), "after smoothing");
    EXPECT_EQ(g.TextMatrix(1, 4), "Residuals y(i)-Y(i)");
    EXPECT_EQ(g.TextMatrix(3, 0), "i ");
    EXPECT_EQ(g.TextMatrix(3, 2), "[mV]");
    // h = 2: points 1, 2, 19 and 20 have neither a smoothed value nor a residual.
    for (int i = 1; i <= 20; ++i) {
        const bool has = i >= 3 && i <= 18;
        EXPECT_EQ(!g.TextMatrix(i + 3, 3).isEmpty(), has) << i;
        EXPECT_EQ(!g.TextMatrix(i + 3, 4).isEmpty(), has) << i;
    }
    EXPECT_FALSE(values()->AttachButton()->isHidden());
    EXPECT_FALSE(On("mnuDispValuesItem"));
    EXPECT_FALSE(On("mnuResidualsItem"));
}

TEST_F(Output, TheGraphDrawsTheTracePerFilterAndTheResidualBars) {
    Open(WaveFile(12));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kBoxWidth, "5");
    Filter(2);
    // Box car of 5 on 12 points: two blocks, the step trace ends at x = 10.
    RecordingCanvas c;
    DrawSmoothGraph(c, false, state(), zu().z, zu().extras);
    const auto& s = zu().z.Smoothing;
    const auto lines = c.Lines();
    EXPECT_TRUE(FindLine(lines, 1, s.BlockMeans[0], 5, s.BlockMeans[0]));
    EXPECT_TRUE(FindLine(lines, 5, s.BlockMeans[0], 5, s.BlockMeans[1]));
    EXPECT_TRUE(FindLine(lines, 5, s.BlockMeans[1], 10, s.BlockMeans[1]));
    EXPECT_FALSE(FindLine(lines, 10, s.BlockMeans[1], 12, s.BlockMeans[1]));
    // Residuals at 10, factor 0.5: a base line and one bar per smoothed point (not 11 and 12).
    const GraphScale& g = state().Scale;
    fx.prompter.ExpectMessage("Plot residuals\nclick YES for plotting, NO for removing", AnswerYes)
        .ExpectInput("ordinate range " + PlainNumberText(g.YStart) + " ... " + PlainNumberText(g.YEnd) +
                         "\nplot residuals at what height ?",
                     "10")
        .ExpectInput("multiply residuals by factor ?", "0.5");
    Trigger("mnuResidualsItem");
    const double base = 10;
    RecordingCanvas r;
    DrawSmoothGraph(r, false, state(), zu().z, zu().extras);
    EXPECT_EQ(r.Lines().size(), lines.size() + 1 + 10);
    EXPECT_TRUE(FindLine(r.Lines(), g.XStart, base, g.XEnd, base));

    const double bar1 = base + (zu().z.PointY[0] - *s.SmoothedY[0]) * 0.5;
    EXPECT_TRUE(FindLine(r.Lines(), 1, base, 1, bar1));
    EXPECT_EQ(graph()->Results().TextMatrix(graph()->Results().Rows() - 1, 0), "factor for residuals");
}

TEST_F(Output, InterpolationTypedOnTheTraceAndSentToThePrinter) {
    Open(WaveFile(40));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kAverageWidth, "5");
    Filter(3);
    Trigger("mnuInterpolateYItem");
    ASSERT_NE(interpolation(), nullptr);
    EXPECT_EQ(interpolation()->InputText(), FormatSignificant(20, 4, 9)); // point 20's abscissa
    EXPECT_TRUE(On("mnuClearItem"));
    EXPECT_TRUE(graph()->AttachButton()->isHidden());
    // Beyond the smoothed points 3 .. 38 the value is that of the last one.
    interpolation()->EnterInput("39.5");
    const FlexGrid& g = graph()->Interpol();
    EXPECT_EQ(g.TextMatrix(0, 0), "Interpolation Y=f(x)");
    EXPECT_EQ(g.TextMatrix(1, 1), FormatSignificant(38, 4, 9));
    EXPECT_EQ(g.TextMatrix(2, 1), FormatSignificant(*zu().z.Smoothing.SmoothedY[37], 4, 9));
    interpolation()->Send();
    interpolation()->FormFeed();

    // X from y*: the wave crosses its mean level four times within the smoothed points.
    Trigger("mnuInterpolateXItem");
    interpolation()->EnterInput("10");
    const auto& found = zu().extras.Crossings;
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(graph()->Interpol().Rows(), static_cast<int>(found.size()) + 2);
    EXPECT_EQ(graph()->Interpol().TextMatrix(2, 1), FormatSignificant(found[0], 4, 9));
    interpolation()->Send();
    Trigger("mnuClearItem");
    EXPECT_FALSE(state().Interpolation.On());

    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 2);
    // The page's words (the text tool closes up double blanks).
    const auto first = PageWords(files[0]);
    if (!first) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* text : {"Interpolation from SMOOTHED TRACE", "columns 1 and 2",
                             "Selected filter type = moving average; filter width = 5", "x = 38.00 : y(x) ="})
        EXPECT_TRUE(first->join(" ").contains(text)) << text;
    const QString second = PageWords(files[1])->join(" ");
    EXPECT_TRUE(second.contains("y* = 10")) << second.toStdString();
    QString list = "x(y*) =";
    for (double x : found) list += " " + FormatSignificant(x, 4, 9).trimmed() + ",";
    EXPECT_TRUE(second.contains(list)) << list.toStdString();
}

TEST_F(Output, BoxCarRefusesTheXInterpolation) {
    Open(WaveFile(12));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kBoxWidth, "5");
    Filter(2);
    fx.prompter.ExpectMessage("Interpolation x=f(y*) not possible if filter is box car");
    Trigger("mnuInterpolateXItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Interpolation x = f(y*)");
    EXPECT_FALSE(state().Interpolation.On());
    EXPECT_EQ(interpolation(), nullptr);
    // Y on the step trace: at the end of block 1 the mean of block 2.
    Trigger("mnuInterpolateYItem");
    interpolation()->EnterInput("5");
    EXPECT_EQ(graph()->Interpol().TextMatrix(2, 1), FormatSignificant(zu().z.Smoothing.BlockMeans[1], 4, 9));
}

TEST_F(Output, TheThreePrintoutsGoToPdfPages) {
    Open(UnsortedFile());
    // The raw data from the data window, before the columns are chosen.
    Trigger("mnuPrintDataItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    if (auto words = PageWords(PrintedPages(fx.printer())[0])) {
        for (const char* w : {"Raw", "signal", "[min]", "80"}) EXPECT_TRUE(words->contains(w)) << w;
    }
    ChooseColumns(1, 2);
    Golay("7", 1);
    struct Case {
        const char* item;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"mnuPrintGraphItem", {"Zudero", "Time", "Series", "Savitzky-Golay", "quadratic", "signal", "[mV]"}},
        {"mnuPrintValuesItem", {"original", "after", "smoothing", "Residuals", "Savitzky-Golay"}},
    };
    int printed = 1;
    for (const Case& c : cases) {
        Trigger(c.item);
        const QStringList files = PrintedPages(fx.printer());
        ASSERT_EQ(files.size(), ++printed) << c.item;
        if (auto pages = PdfPageCount(files.last())) {
            EXPECT_EQ(*pages, 1) << c.item;
        }
        const auto words = PageWords(files.last());
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        for (const char* w : c.words) EXPECT_TRUE(words->contains(w)) << c.item << " " << w;
    }
}

TEST_F(Output, TheClipboardTakesTheGraphOrTheTableOfValues) {
    Open(UnsortedFile());
    ChooseColumns(1, 2);
    Filter(1);
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    dialog->SelectOption(1);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].size(), graph()->Picture().Image().size());
    dialog->SelectOption(2);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 2u);
    ASSERT_NE(values(), nullptr);
    // 11 rows of 5 columns: wider than high, but more than a line.
    EXPECT_GT(clipboard[1].width(), 0);
    EXPECT_GT(clipboard[1].height(), clipboard[1].width() / 5);
}

TEST_F(Output, CloseZuderoAsksTheSaveQuestionAndReturnsToTheLauncher) {
    Open(UnsortedFile());
    ChooseColumns(1, 2);
    Filter(1);
    graph()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerCancel);
    Trigger("mnuCloseSmoothItem");
    EXPECT_FALSE(fx.quitCalled);
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseSmoothItem");
    EXPECT_TRUE(fx.quitCalled);
}
