// The road from a file to a smoothed, attached column: column choice, filter dialog and width,
// the attach into the rows the points came from, and the menus on the way.
#include "MainWindow.h"
#include "NumberText.h"
#include "ZuderoSession.h"
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace qv;
using namespace qv::zudero;

namespace {
struct Road : ZuderoSession {};
} // namespace

TEST_F(Road, TheDataWindowAsksXWithTheRowNumberOffered) {
    EXPECT_EQ(program().Main().windowTitle(), "Zudero");
    Open(UnsortedFile());
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->findChild<QLabel*>("lblTitle")->text(), "Zudero Time Series: Raw Reze");
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x\n(choose col. 0 if x is index 1 ... N)");
    for (const char* item : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput", "mnuPrintDataItem"})
        EXPECT_TRUE(On(item)) << item;
    for (const char* item :
         {"mnuOpenItem", "mnuSaveItem", "mnuScaleItem", "mnuResidualsItem", "mnuFilterItem", "mnuWidthItem",
          "mnuTypeItem", "mnuInterpolateYItem", "mnuPrintGraphItem", "mnuDispDataItem"})
        EXPECT_FALSE(On(item)) << item;
    // Row numbers as x: the seven rows with a signal keep their row numbers as abscissas.
    ChooseColumns(0, 2);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(zu().z.PointX, (std::vector<double>{1, 2, 3, 5, 6, 7, 8}));
    // Before a filter type the graph has the raw points alone and three result rows.
    EXPECT_EQ(graph()->Results().Rows(), 3);
    EXPECT_EQ(Column(graph()->Results(), 0),
              QStringList({"abscissa is column", "ordinate is column", "number of data points"}));
    EXPECT_EQ(graph()->Results().TextMatrix(2, 1), "7");
    EXPECT_TRUE(graph()->AttachButton()->isHidden());
    for (const char* item : {"mnuScaleItem", "mnuFilterItem", "mnuPrintGraphItem"}) EXPECT_TRUE(On(item)) << item;
    for (const char* item : {"mnuResidualsItem", "mnuInterpolateYItem", "mnuDispValuesItem", "mnuWidthItem",
                             "mnuTypeItem", "mnuClearItem", "mnuDispGraphItem"})
        EXPECT_FALSE(On(item)) << item;
}

TEST_F(Road, FewerThanFivePointsKeepTheYStep) {
    Open("6,2\r\n\"x\",\"[]\",\"y\",\"[]\"\r\n1,1\r\n2, \r\n3,3\r\n4, \r\n5,5\r\n6,6\r\n");
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("Less than 5 data points\nChoose other vectors");
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(2);
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(state().DataWindowStep, 2);
}

TEST_F(Road, TheFilterDialogAndTheWidthQuestions) {
    Open(WaveFile(20));
    ChooseColumns(1, 2);
    Trigger("mnuFilterItem");
    ASSERT_NE(select(), nullptr);
    EXPECT_EQ(select()->windowTitle(), "Select Smoothing Procedure");
    EXPECT_EQ(select()->Frame()->title(), "Filter Type");
    EXPECT_EQ(select()->Option(4)->text(), "Savitski-Golay filter");
    EXPECT_EQ(select()->SelectedOption(), 0);
    // Exit without a choice leaves the type as it was.
    select()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(zu().z.Filter.FilterType.isEmpty());

    // Moving average: an even width and one beyond the points are refused, then 5 is taken.
    fx.prompter.ExpectInput(kAverageWidth, "4")
        .ExpectMessage("Value is not odd, try again")
        .ExpectInput(kAverageWidth, "21")
        .ExpectMessage("Value out of range: < 1 or > N, try again")
        .ExpectInput(kAverageWidth, "5");
    Filter(3);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().RoadState, "Calc");
    EXPECT_EQ(Column(graph()->Results(), 1).mid(3), QStringList({"", "moving average", "5"}));
    EXPECT_FALSE(graph()->AttachButton()->isHidden());
    for (const char* item : {"mnuResidualsItem", "mnuInterpolateYItem", "mnuInterpolateXItem", "mnuDispValuesItem",
                             "mnuWidthItem", "mnuPrintValuesItem"})
        EXPECT_TRUE(On(item)) << item;
    EXPECT_FALSE(On("mnuTypeItem"));

    // Savitzky-Golay: 4 and 12 refused, 6 taken as 7, then the order dialog.
    Trigger("mnuFilterItem");
    EXPECT_EQ(select()->SelectedOption(), 3); // the type in force
    fx.prompter.ExpectInput(kGolayWidth, "4")
        .ExpectMessage("Value out of range: < 5 or > 11")
        .ExpectInput(kGolayWidth, "12")
        .ExpectMessage("Value out of range: < 5 or > 11")
        .ExpectInput(kGolayWidth, "6");
    select()->SelectOption(4);
    select()->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(select(), nullptr);
    EXPECT_EQ(select()->windowTitle(), "Select Savitzky-Golay Filter Order");
    EXPECT_EQ(select()->Frame()->title(), "Savitzky-Golay Filter Order");
    EXPECT_TRUE(select()->Option(3)->isHidden());
    EXPECT_EQ(zu().z.Filter.FilterWidth, 7);
    select()->SelectOption(2);
    select()->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Column(graph()->Results(), 1).mid(4), QStringList({"Savitzky-Golay", "7", "cubic"}));
    EXPECT_TRUE(On("mnuTypeItem"));
    // Select Filter Order asks the order alone and smooths again.
    Trigger("mnuTypeItem");
    EXPECT_EQ(select()->SelectedOption(), 2);
    select()->SelectOption(1);
    select()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph()->Results().TextMatrix(6, 1), "quadratic");

    // "none" asks no width; Cancel of a width question changes nothing.
    Filter(1);
    EXPECT_EQ(Column(graph()->Results(), 1).mid(4), QStringList({"none", "1"}));
    EXPECT_FALSE(On("mnuWidthItem"));
    fx.prompter.ExpectInput(kBoxWidth, "");
    Filter(2);
    EXPECT_EQ(zu().z.Filter.FilterType, FilterBoxCar);
    EXPECT_EQ(zu().z.Filter.FilterWidth, 1); // kept until a width is accepted
}

TEST_F(Road, TheAttachedValuesStandInTheRowsTheirPointsCameFrom) {
    Open(UnsortedFile());
    ChooseColumns(1, 2);
    // A moving average of 3 over the sorted points (t, row) (1, 2), (3, 3), (4, 6), (5, 1), (6, 8),
    // (7, 7), (8, 5): the ends and row 4 (no point) stay empty.
    fx.prompter.ExpectInput(kAverageWidth, "3");
    Filter(3);
    Attach();
    EXPECT_EQ(state().RoadState, "Complete");
    DataTable& t = state().Table;
    ASSERT_EQ(t.ColumnCount, 3);
    EXPECT_EQ(t.Header(3), "smooth");
    EXPECT_EQ(t.Dimension(3), "[mV]");
    const std::optional<double> expected[] = {50, std::nullopt, 80.0 / 3, std::nullopt, std::nullopt, 40, 70, 60};
    for (int row = 1; row <= t.RowCount; ++row) {
        const auto smoothed = FiniteValue(t.At(3, row));
        ASSERT_EQ(smoothed.has_value(), expected[row - 1].has_value()) << row;
        if (smoothed) {
            EXPECT_NEAR(*smoothed, *expected[row - 1], 1e-3) << row;
        }
    }
    EXPECT_TRUE(On("mnuSaveItem"));
    EXPECT_TRUE(On("mnuDispGraphItem"));
}

TEST_F(Road, ClicksWaitWhileTheHeaderIsTypedAndActAfterIt) {
    Open(UnsortedFile());
    ChooseColumns(1, 2);
    Filter(1);
    auto* button = graph()->AttachButton();
    button->click();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(state().RoadState, "Added");
    // A column click while the header is typed asks nothing and keeps the entry's step.
    data()->Grid().ClickCell(4, 1);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(state().XColumn, 1);
    data()->EnterText("smooth");
    EXPECT_EQ(data()->Grid().TextMatrix(1, 3), "smooth");
    data()->EnterText("mV");
    ASSERT_EQ(state().RoadState, "Complete");
    // After the entry a click asks the question of the step the entry left (y), and the new
    // series is smoothed with the kept filter.
    fx.prompter.ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes);
    data()->Grid().ClickCell(4, 3);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().RoadState, "Calc");
    EXPECT_EQ(graph()->Results().TextMatrix(4, 1), "none");
}

TEST_F(Road, AWidthKeptFromALongerSeriesIsAskedAgain) {
    Open(WaveFile(20));
    ChooseColumns(1, 2);
    fx.prompter.ExpectInput(kBoxWidth, "15");
    Filter(2);
    EXPECT_EQ(zu().z.Filter.FilterWidth, 15);
    Trigger("mnuCloseFileItem");
    // Seven points: the kept width 15 never reaches the filter; the width is asked at once.
    Open(UnsortedFile());
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("The filter width does not fit the 7 data points.\nChoose the filter width again")
        .ExpectInput(kBoxWidth, "3");
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(zu().z.Filter.FilterWidth, 3);
    EXPECT_EQ(zu().z.Smoothing.BlockCount, 2);
    EXPECT_EQ(state().RoadState, "Calc");
}

TEST_F(Road, ANewFileAfterAnAttachStartsWithTheColumnChoice) {
    Open(UnsortedFile());
    ChooseColumns(1, 2);
    Filter(1);
    graph()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(state().RoadState, "Added");
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseFileItem");
    EXPECT_EQ(state().RoadState, "");
    Open(UnsortedFile());
    EXPECT_EQ(state().RoadState, "Open");
    EXPECT_TRUE(data()->EntryBox()->isHidden());
    // The filter chosen for the last file smooths the new series at once.
    ChooseColumns(1, 2);
    EXPECT_EQ(graph()->Results().TextMatrix(4, 1), "none");
}

TEST_F(Road, ARefusedChoiceAfterAnAttachLeavesNothingOfTheEarlierSeries) {
    Open("6,3\r\n\"t\",\"[s]\",\"y\",\"[mV]\",\"flat\",\"[mV]\"\r\n1,1,4\r\n2,3,4\r\n3,2,4\r\n4,5,4\r\n5,4,4\r\n6,6,"
         "4\r\n");
    ChooseColumns(1, 2);
    Filter(1);
    Attach();
    ASSERT_EQ(state().RoadState, "Complete");
    EXPECT_TRUE(On("mnuDispGraphItem"));
    fx.prompter.ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes)
        .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
    data()->Grid().ClickCell(4, 3);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(zu().z.PointCount(), 0);
    for (const char* item : {"mnuDisplay", "mnuDispGraphItem", "mnuDispValuesItem", "mnuPrintGraphItem",
                             "mnuPrintValuesItem", "mnuClipboardItem", "mnuFilterItem"})
        EXPECT_FALSE(On(item)) << item;
}

// A smoothing beyond the largest double is refused with its box; the graph shows the raw
// points and no filter result. Values this large are read written out in digits.
TEST_F(Road, ASmoothingBeyondTheRealsShowsTheRawPointsOnly) {
    const QByteArray a = QByteArray::number(1.7E308, 'f', 0);
    Open("6,2\r\n\"t\",\"[s]\",\"y\",\"[mV]\"\r\n1," + a + "\r\n2," + a + "\r\n3,0\r\n4,0\r\n5," + a + "\r\n6," + a +
         "\r\n");
    ChooseColumns(1, 2);
    Filter(4, kGolayWidth, "5");
    ASSERT_NE(select(), nullptr);
    fx.prompter.ExpectMessage(SmoothingOutOfRangeMessage());
    select()->SelectOption(1);
    select()->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_FALSE(zu().z.Smoothed());
    EXPECT_EQ(graph()->Results().Rows(), 3);
    for (const char* item : {"mnuInterpolateYItem", "mnuInterpolateXItem"}) EXPECT_FALSE(On(item)) << item;
}
