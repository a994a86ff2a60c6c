// The windows through the real forms: the title page, the data window's refusals and column
// choice, frmMean, the chart and its results, the trace dialog, the values table, Choose Vectors
// and the close command.
#include "DriftchartSession.h"
#include "GraphArithmetic.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "driftchart/DriftGraph.h"
#include "frmDefScale.h"
#include <QLineEdit>

using namespace qv;
using namespace qv::driftchart;

namespace {

struct Windows : DriftchartSession {
    const QString offsetPrompt = "Enter y-offset value for driftchart trace ?";
    const QString factorPrompt = QString("Multiply driftchart trace by factor ?") + "\n" + "(values < 1 for reduction)";
    QString Result(int row) { return graph() ? Cell(graph()->Results(), row, 1) : QString("(no graph)"); }
};

} // namespace

TEST_F(Windows, TheTitlePageOffersOnlyOpen) {
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_TRUE(On("mnuOpenItem"));
    for (const char* item : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(On(item)) << item;
    EXPECT_EQ(program().Main().windowTitle(), "Driftchart");
}

TEST_F(Windows, ShortFilesAndSeriesAreRefused) {
    // Four rows: refused by the data window, the title page back and no error left behind.
    fx.prompter.ExpectOpenFile(fx.WriteFile("four_rows.dat", DataFile("four_rows.dat")))
        .ExpectMessage(QString("Less than 5 data rows.") + "\n" + "Choose other file");
    Trigger("mnuOpenItem");
    EXPECT_FALSE(program().IsLoaded("frmData"));
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_EQ(state().InputStatus, "");

    // Five rows with one empty y: refused after the column choice; y is asked again.
    Open(DataFile("gap.dat"), "gap.dat");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(Proceed(), XPromptText());
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("The stochastic variable cannot be the same as the independent variable")
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage(QString("Less than 5 data points") + "\n" + "Choose other vectors");
    data()->ChooseColumnOrRow(1);
    EXPECT_EQ(Proceed(),
              QString("Column 1 is independent variable.") + "\n" + "Select column for stochastic variable y");
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(2);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_FALSE(program().IsLoaded("frmMean"));
}

TEST_F(Windows, TheRoadFromTheFileToTheChart) {
    Open(ExampleFile());
    // F9: no trace (nor mean, scale, display) before a chart.
    for (const char* item : {"mnuTraceItem", "mnuMeanItem", "mnuScaleItem", "mnuDisplay", "mnuPrintGraphItem"})
        EXPECT_FALSE(On(item)) << item;
    EXPECT_TRUE(On("mnuPrintDataItem"));
    ChooseColumns(1, 2);
    ASSERT_NE(mean(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmData"));
    EXPECT_EQ(mean()->findChild<QLineEdit*>("txtNumber")->text(), "5");
    EXPECT_FALSE(mean()->findChild<QWidget*>("fraDefine")->isVisibleTo(mean()));
    EXPECT_FALSE(mean()->findChild<QWidget*>("fraEvaluate")->isVisibleTo(mean()));

    // F9: OK before either way is chosen: our message, the dialog stays.
    fx.prompter.ExpectMessage(NoMeanChoiceMessage());
    mean()->Ok();
    EXPECT_NE(mean(), nullptr);
    // Exit leaves no window; the mean can be defined from the menu, the trace not yet.
    mean()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmMean"));
    EXPECT_TRUE(On("mnuMeanItem"));
    EXPECT_FALSE(On("mnuTraceItem"));
    Trigger("mnuMeanItem");
    ASSERT_NE(mean(), nullptr);

    // An empty predefined value is emptied and the dialog stays; then a value out of range.
    mean()->ChoosePredefined();
    EXPECT_TRUE(mean()->findChild<QWidget*>("fraDefine")->isVisibleTo(mean()));
    EXPECT_FALSE(mean()->findChild<QWidget*>("fraEvaluate")->isVisibleTo(mean()));
    mean()->Ok();
    EXPECT_NE(mean(), nullptr);
    mean()->SetEntry("txtValue", "6");
    fx.prompter.ExpectMessage("Entry is to high (<Ymax). Try again");
    mean()->Ok();
    ASSERT_NE(mean(), nullptr);
    EXPECT_EQ(fx.prompter.LastTitle(), "Define Scale");
    mean()->SetEntry("txtValue", "2");
    mean()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmMean"));
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(graph()->windowTitle(), "Display Graph and Results");

    const std::vector<std::pair<QString, QString>> rows = {
        {"abscissa is column", "1"},
        {"ordinate is column", "2"},
        {"number of data points", "5"},
        {"mean", " 2.0000"},
        {"factor for driftchart trace", "0.33"},
        {"y offset for driftchart trace", "2"},
    };
    ASSERT_EQ(graph()->Results().Rows(), 6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Cell(graph()->Results(), r, 0), rows[static_cast<size_t>(r)].first);
        EXPECT_EQ(Cell(graph()->Results(), r, 1), rows[static_cast<size_t>(r)].second) << r;
    }
    for (const char* item : {"mnuTraceItem", "mnuMeanItem", "mnuScaleItem", "mnuDispValuesItem", "mnuPrintGraphItem",
                             "mnuPrintValuesItem", "mnuClipboardItem"})
        EXPECT_TRUE(On(item)) << item;
    for (const char* item : {"mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem"}) EXPECT_FALSE(On(item)) << item;

    // The values window: the points and their sums; Define Mean again from here.
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmGraph"));
    FlexGrid& v = values()->Values();
    ASSERT_EQ(v.Rows(), 8);
    ASSERT_EQ(v.Cols(), 4);
    EXPECT_EQ(Cell(v, 0, 3), "Driftchart(i)");
    EXPECT_EQ(Cell(v, 1, 1), "x");
    EXPECT_EQ(Cell(v, 2, 2), "[mg/l]");
    EXPECT_EQ(Cell(v, 7, 0), "5");
    EXPECT_EQ(Cell(v, 7, 3), " 5.0000");
    EXPECT_FALSE(On("mnuScaleItem"));
    Trigger("mnuMeanItem");
    MeanOver("1", "5");
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmValues"));
    EXPECT_EQ(Result(3), " 3.0000");
    EXPECT_EQ(Result(4), "0.66");
    EXPECT_EQ(Result(5), "3");
}

TEST_F(Windows, TheTraceDialogChangesTheTraceUntilTheNextMean) {
    Example();
    fx.prompter.ExpectInput(offsetPrompt, "4").ExpectInput(factorPrompt, "2");
    Trigger("mnuTraceItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Result(4), "2");
    EXPECT_EQ(Result(5), "4");
    // F12: a refused offset given up with an empty answer leaves the trace as it was.
    fx.prompter.ExpectInput(offsetPrompt, "7")
        .ExpectMessage("Ordinate position of residual plot out of range ! Try again")
        .ExpectInput(offsetPrompt, "");
    Trigger("mnuTraceItem");
    EXPECT_EQ(Result(4), "2");
    EXPECT_EQ(Result(5), "4");
    EXPECT_DOUBLE_EQ(dc().st.TraceOffset, 4);
    // The next mean puts the defaults back.
    Trigger("mnuMeanItem");
    MeanOver("1", "5");
    EXPECT_EQ(Result(4), "0.66");
    EXPECT_EQ(Result(5), "3");
}

TEST_F(Windows, TheChartDrawsPointsMeanLineAndTheTraceCutAtTheFrame) {
    Example();
    const GraphScale& g = state().Scale;
    const auto draw = [&] {
        RecordingCanvas c;
        c.Scale(0, 0, 1, 1);
        DrawDriftChart(c, false, state(), dc().st);
        return c;
    };
    RecordingCanvas c = draw();
    const auto circles = c.Circles();
    ASSERT_EQ(circles.size(), 5u);
    for (const auto& k : circles) {
        EXPECT_EQ(k.fillStyle, FillStyle::Transparent);
        EXPECT_DOUBLE_EQ(k.x2, g.XRange / 200);
    }
    // The mean line dashed across the frame; the trace from (1, 3 - 2 * 0.66) to (5, 3).
    std::vector<RecordingCanvas::Call> dashed, trace;
    for (const auto& l : c.Lines()) (l.style == DrawStyle::Dash ? dashed : trace).push_back(l);
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].x1, g.XStart);
    EXPECT_EQ(dashed[0].x2, g.XEnd);
    EXPECT_EQ(dashed[0].y1, 3);
    ASSERT_GE(trace.size(), 4u);
    const auto& last = trace.back();
    EXPECT_DOUBLE_EQ(last.x2, 5);
    EXPECT_NEAR(last.y2, 3, 1e-12);
    EXPECT_NEAR(trace[trace.size() - 4].y1, 3 - 2 * 0.66, 1e-12);

    // A large factor takes the trace below the frame: it is cut at YStart.
    dc().st.TraceFactor = 10;
    c = draw();
    trace.clear();
    for (const auto& l : c.Lines())
        if (l.style != DrawStyle::Dash) trace.push_back(l);
    const auto segments = std::vector<RecordingCanvas::Call>(trace.end() - 4, trace.end());
    bool cut = false;
    for (const auto& l : segments) {
        for (double y : {l.y1, l.y2}) {
            EXPECT_GE(y, g.YStart - 1e-12);
            EXPECT_LE(y, g.YEnd + 1e-12);
            cut = cut || std::fabs(y - g.YStart) < 1e-12;
        }
    }
    EXPECT_TRUE(cut);
}

TEST_F(Windows, TheRowNumberAsAbscissa) {
    Open(DataFile("step.dat"), "step.dat");
    ChooseColumns(0, 2);
    MeanOver("1", "6");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Result(0), "0");
    RecordingCanvas c;
    c.Scale(0, 0, 1, 1);
    DrawDriftChart(c, false, state(), dc().st);
    EXPECT_NE(c.FindText("level  [mg/l]"), nullptr);
    for (const QString& t : c.TextStrings()) EXPECT_FALSE(t.contains("run")) << t.toStdString();
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(Cell(values()->Values(), 1, 1), "Index");
    EXPECT_EQ(Cell(values()->Values(), 2, 1), "");
    // The mean of the first six is 60.1 / 6: the step shows in the last sum, 63.2 - 60.1.
    EXPECT_NEAR(dc().st.CumulativeSums[5], 0, 1e-9);
    EXPECT_NEAR(dc().st.CumulativeSums.back(), 3.1, 1e-9);
}

TEST_F(Windows, ChooseVectorsStartsANewSeries) {
    Example();
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmGraph"));
    // With a chart defined the trace can still be changed from here.
    EXPECT_TRUE(On("mnuTraceItem"));
    EXPECT_FALSE(On("mnuMeanItem"));
    ChooseColumns(2, 1);
    ASSERT_NE(mean(), nullptr);
    EXPECT_FALSE(dc().st.MeanDefined);
    EXPECT_TRUE(dc().st.CumulativeSums.empty());
    EXPECT_FALSE(On("mnuTraceItem"));
    MeanOver("2", "4");
    EXPECT_EQ(Result(0), "2");
    EXPECT_EQ(Result(3), " 3.0000");
}

TEST_F(Windows, ScaleRoundingAndTheCloseCommands) {
    Example();
    Trigger("mnuScaleItem");
    EXPECT_NE(program().Get<frmDefScale>("frmDefScale"), nullptr);
    program().Unload("frmDefScale");
    Trigger("mnuDispValuesItem");
    fx.prompter.ExpectInput(program().RoundPrompt(), "3");
    Trigger("mnuRoundItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(Cell(values()->Values(), 3, 2), FormatSignificant(1.0, 3, 8));
    Trigger("mnuCloseFileItem");
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_FALSE(program().IsLoaded("frmValues"));
    // The next file starts without the chart of the last one.
    Open(ExampleFile(), "next.dat");
    EXPECT_FALSE(On("mnuTraceItem"));
    EXPECT_FALSE(dc().st.MeanDefined);
    Trigger("mnuCloseFileItem");
    Trigger("mnuCloseDriftchartItem");
    EXPECT_TRUE(fx.quitCalled);
}

// A new choice of columns: while it is under way the chart is still the one of its own columns;
// a refused choice ends it, and with it the trace command.
TEST_F(Windows, ARefusedChoiceEndsTheEarlierChart) {
    Open("5,3\r\n\"x\",\"[d]\",\"level\",\"[mg/l]\",\"flat\",\"[mg/"
         "l]\"\r\n1,1,7\r\n2,2,7\r\n3,3,7\r\n4,4,7\r\n5,5,7\r\n");
    ChooseColumns(1, 2);
    MeanOver("1", "5");
    ASSERT_NE(graph(), nullptr);
    Trigger("mnuChooseItem");
    fx.prompter.ExpectMessage("Confirm column 2 as independent variable x", AnswerYes);
    data()->ChooseColumnOrRow(2);
    ASSERT_TRUE(On("mnuTraceItem"));
    fx.prompter.ExpectInput(offsetPrompt, "3").ExpectInput(factorPrompt, "1");
    Trigger("mnuTraceItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Result(0), "1");
    EXPECT_EQ(Result(1), "2");

    Trigger("mnuChooseItem");
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes)
        .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(3);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_FALSE(On("mnuTraceItem"));
    EXPECT_FALSE(dc().st.MeanDefined);
}
