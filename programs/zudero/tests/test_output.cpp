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
#include "zudero/SmoothTrace.h"
#include <QFile>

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

// Savitzky-Golay 11 cubic on the sample, Close File, a 7-point file: the kept width does not fit
// and its question is cancelled. Nothing of the earlier smoothing is shown or offered: no filter
// rows, no trace, no interpolation or values; the earlier interpolation has ended. A width that
// fits then smooths the new series.
TEST_F(Output, ACancelledWidthLeavesNoResultOfTheEarlierSeries) {
    QFile sample(QUORVANE_SAMPLES "/Zudero.dat");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    Open(sample.readAll(), "Zudero.dat");
    ChooseColumns(1, 2);
    Golay("11", 2);
    ASSERT_EQ(Column(graph()->Results(), 1).mid(4), QStringList({"Savitzky-Golay", "11", "cubic"}));
    Trigger("mnuInterpolateYItem");
    ASSERT_TRUE(state().Interpolation.On());
    Trigger("mnuCloseFileItem");

    Open(UnsortedFile());
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("The filter width does not fit the 7 data points.\nChoose the filter width again")
        .ExpectInput(kGolayWidth, "");
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(fx.prompter.Done());
    EXPECT_FALSE(zu().z.Smoothed());
    EXPECT_EQ(Column(graph()->Results(), 0),
              QStringList({"abscissa is column", "ordinate is column", "number of data points"}));
    EXPECT_FALSE(state().Interpolation.On());
    EXPECT_EQ(interpolation(), nullptr);
    EXPECT_TRUE(graph()->Interpol().isHidden());
    EXPECT_TRUE(graph()->AttachButton()->isHidden());
    for (const char* item :
         {"mnuInterpolateYItem", "mnuInterpolateXItem", "mnuResidualsItem", "mnuDispValuesItem", "mnuPrintValuesItem"})
        EXPECT_FALSE(On(item)) << item;
    for (const char* item : {"mnuFilterItem", "mnuWidthItem", "mnuTypeItem"}) EXPECT_TRUE(On(item)) << item;
    // The raw points alone: seven open circles, no trace.
    RecordingCanvas c;
    c.Scale(0, 0, 1, 1);
    DrawSmoothGraph(c, false, state(), zu().z, zu().extras);
    size_t dots = 0;
    for (const auto& k : c.Circles()) dots += k.fillStyle == FillStyle::Solid;
    EXPECT_EQ(dots, 0u);

    fx.prompter.ExpectInput(kGolayWidth, "5");
    Trigger("mnuWidthItem");
    ASSERT_NE(select(), nullptr);
    select()->SelectOption(2);
    select()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Column(graph()->Results(), 1).mid(4), QStringList({"Savitzky-Golay", "5", "cubic"}));
    EXPECT_TRUE(On("mnuInterpolateYItem"));
}

// A type chosen and its width cancelled: the graph keeps the filter its values were made with.
TEST_F(Output, TheShownFilterIsTheOneTheValuesWereMadeWith) {
    Open(WaveFile(20));
    ChooseColumns(1, 2);
    Filter(1);
    fx.prompter.ExpectInput(kBoxWidth, "");
    Filter(2);
    EXPECT_EQ(zu().z.Filter.FilterType, FilterBoxCar);
    program().ReloadCurrentMainWindow();
    EXPECT_EQ(Column(graph()->Results(), 1).mid(4), QStringList({"none", "1"}));
    EXPECT_EQ(SmoothTraceOf(zu().z).Segments.size(), 19u); // the raw points joined
}

// A moving average as wide as the series has one smoothed point: both interpolations start on
// it, never on a value no filter gave.
TEST_F(Output, InterpolationsStartOnASmoothedValue) {
    Open(WaveFile(9));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kAverageWidth, "9");
    Filter(3);
    const double only = *zu().z.Smoothing.SmoothedY[4];
    Trigger("mnuInterpolateYItem");
    EXPECT_EQ(graph()->Interpol().TextMatrix(1, 1), FormatSignificant(5, 4, 9));
    EXPECT_EQ(graph()->Interpol().TextMatrix(2, 1), FormatSignificant(only, 4, 9));
    Trigger("mnuInterpolateXItem");
    EXPECT_EQ(graph()->Interpol().TextMatrix(1, 1), FormatSignificant(only, 4, 9));
    EXPECT_EQ(graph()->Interpol().TextMatrix(2, 1), FormatSignificant(5, 4, 9));
}

// The same file scaled by 1E-60 and by 1E60: the same refusal of a constant ordinate, the same
// filter questions, the smoothed values scaled.
TEST_F(Output, TheSameFileScaledGivesTheSameDecisionsAndScaledResults) {
    std::vector<double> reference;
    for (const double scale : {1.0, 1E-60, 1E60}) {
        SCOPED_TRACE(scale);
        QByteArray file = "12,3\r\n\"t\",\"[s]\",\"y\",\"[mV]\",\"flat\",\"[mV]\"\r\n";
        for (int i = 1; i <= 12; ++i)
            file += QByteArray::number(i * scale, 'g', 17) + "," +
                    QByteArray::number((10 + std::sin(i / 2.0)) * scale, 'g', 17) + "," +
                    QByteArray::number(3 * scale, 'g', 17) + "\r\n";
        Open(file);
        fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes)
            .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        data()->ChooseColumnOrRow(1);
        data()->ChooseColumnOrRow(3);
        EXPECT_EQ(state().DataWindowStep, 2);
        fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        data()->ChooseColumnOrRow(2);
        ProgramFixture::ProcessEvents();
        if (scale == 1.0) Golay("7", 1);
        ASSERT_TRUE(zu().z.Smoothed());
        for (size_t i = 0; i < 12; ++i) {
            const double v = *zu().z.Smoothing.SmoothedY[i] / scale;
            if (scale == 1.0)
                reference.push_back(v);
            else
                EXPECT_NEAR(v, reference[i], 1E-13) << i;
        }
        Trigger("mnuCloseFileItem");
    }
}
