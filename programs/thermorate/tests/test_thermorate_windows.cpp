// Thermorate through its windows: the menus, the data window's checks and temperature entry,
// the time unit, the graph window and the two-graph scale.
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "ThermorateSession.h"
#include "thermorate/StabilityGraphs.h"
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <cmath>

namespace qv::thermorate {
namespace {

using Session = ThermorateSession;

// The test pins the menu bar as counts and texts. Items are summed over all menus, so one moved to
// another menu keeps the total of 20 while an added or dropped one fails.
TEST_F(Session, MainWindowHasFiveMenusOfTwentyItems) {
    const auto menus = thermorate().Menus();
    ASSERT_EQ(menus.size(), 5u);
    size_t items = 0;
    for (const MenuSpec& m : menus) items += m.items.size();
    EXPECT_EQ(items, 20u);
    EXPECT_EQ(program().Main().windowTitle(), "Determine Thermorate Activation Energy");
    EXPECT_EQ(program().Item("mnuChooseItem")->text(), "Set Temperatures");
    EXPECT_EQ(program().Item("mnuCloseThermorateItem")->text(), "Close THERMORATE");
}

// The menu states each window switches, walked from the title page to the values views.
TEST_F(Session, EveryWindowSwitchesItsMenus) {
    // One menu entry and whether it must be enabled. The lists are not complete: an entry absent
    // from a list is simply not tested for that window.
    struct Expect {
        const char* item;
        bool on;
    };
    // EXPECT rather than ASSERT lets a wrong entry be reported while the rest of the list is still
    // checked, and the text after it names the window and the entry at fault.
    const auto check = [this](const char* where, std::initializer_list<Expect> expects) {
        for (const Expect& e : expects) EXPECT_EQ(Enabled(e.item), e.on) << where << ": " << e.item;
    };
    check("title page", {{"mnuOpenItem", true}, {"mnuCloseFileItem", false}, {"mnuData", false}, {"mnuOutput", false}});
    Open(StudyFile());
    check("data window", {{"mnuOpenItem", false},
                          {"mnuRoundItem", true},
                          {"mnuChooseItem", true},
                          {"mnuTimeItem", true},
                          {"mnuScaleItem", false},
                          {"mnuDisplay", false},
                          {"mnuPrintDataItem", true},
                          {"mnuPrintGraphItem", false},
                          {"mnuClipboardItem", false},
                          {"mnuInterpolateYItem", false}});
    // One temperature for each of the three data sets. The last one completes the entry, and the
    // time dialog opens only then.
    for (const char* t : {"25", "40", "60"}) Type(t);
    ASSERT_NE(timeDialog(), nullptr);
    timeDialog()->SelectOption(0);
    timeDialog()->Ok();
    // Events are processed after OK and before the menus are read, so that whatever the dialog
    // left in the event queue has run.
    ProgramFixture::ProcessEvents();
    check("graph", {{"mnuOpenItem", false},
                    {"mnuRoundItem", false},
                    {"mnuScaleItem", true},
                    {"mnuTimeItem", true},
                    {"mnuInterpolateYItem", true},
                    {"mnuClearItem", false},
                    {"mnuDispGraphItem", false},
                    {"mnuDispResultsItem", true},
                    {"mnuDispValuesItem", true},
                    {"mnuPrintDataItem", false},
                    {"mnuPrintGraphItem", true},
                    {"mnuPrintValuesItem", true},
                    {"mnuClipboardItem", true}});
    Trigger("mnuDispResultsItem");
    check("results", {{"mnuScaleItem", false},
                      {"mnuDispResultsItem", false},
                      {"mnuDispValuesItem", true},
                      {"mnuDispGraphItem", true},
                      {"mnuClearItem", false},
                      {"mnuPrintGraphItem", true}});
    Trigger("mnuDispValuesItem");
    check("values", {{"mnuDispResultsItem", true}, {"mnuDispValuesItem", false}, {"mnuInterpolateYItem", true}});
    // Set Temperatures leads from the values view back to the data window. This time results
    // exist, yet the display menu must still be off there.
    Trigger("mnuChooseItem");
    check("data window with results", {{"mnuTimeItem", true}, {"mnuDisplay", false}});
    Trigger("mnuCloseFileItem");
    check("title page again", {{"mnuOpenItem", true}, {"mnuData", false}, {"mnuOptions", false}});
}

TEST_F(Session, DataWindowRefusesTablesItCannotUse) {
    struct Case {
        QByteArray file;
        QString message;
    };
    // Each inner list is one column, and a data set takes two of them, times and results. The
    // first table has one set, the second has two sets of only two rows, and the third has five
    // columns, so its last time column has no results beside it.
    const Case cases[] = {
        {ColumnsFile({{"0", "1"}, {"100", "99"}}), "Only one data set."},
        {ColumnsFile({{"0", "1"}, {"100", "99"}, {"0", "1"}, {"100", "98"}}), "Less than 3 data rows."},
        {ColumnsFile({{"0", "1", "2"}, {"100", "99", "98"}, {"0", "1", "2"}, {"100", "98", "97"}, {"0", "1", "2"}}),
         "Odd number of data rows."},
    };
    for (const Case& c : cases) {
        // The reason alone is listed in the table; the second line of the message is the same for
        // each case and is added here.
        Open(c.file, c.message + "\nChoose other file");
        EXPECT_EQ(data(), nullptr) << c.message.toStdString();
        EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
        // The status must be empty again after a refusal, because the next pass opens another file
        // in the same session.
        EXPECT_EQ(state().InputStatus, "");
    }
}

TEST_F(Session, TemperatureEntryAsksSetBySetAndRefusesNoKelvin) {
    Open(StudyFile());
    EXPECT_EQ(data()->ProceedText(), "Reze set 1 is in col. 1, 2.\nEnter temperature [°C] and press ENTER");
    // The expected message is announced before the entry that triggers it. The value typed is the
    // limit itself: -273.16 °C is 0 K, which has no inverse for the rate graph, so the bound is
    // exclusive.
    fx.prompter.ExpectMessage("Temperature must be above -273.16 °C");
    Type("-273.16");
    // A refused temperature leaves the index on set 1 and empties the box, so the next value
    // typed, 25, still belongs to set 1.
    EXPECT_EQ(st().TemperatureSetIndex, 1);
    EXPECT_EQ(data()->Entry().text(), "");
    Type("25");
    EXPECT_EQ(data()->ProceedText(), "Temperature for data set 1 is 25 °C.\n"
                                     "Enter temperature for data set in columns 3, 4\n"
                                     "(Restart with menu REZE, SET TEMPERATURES)");
    Type("40");
    Type("60");
    ASSERT_NE(timeDialog(), nullptr);
    // The second row belongs to the second set: 40 °C + 273.16 = 313.16 K, stored as its inverse.
    EXPECT_DOUBLE_EQ(st().Results.At(2, ColInverseKelvin), 1 / 313.16);
    EXPECT_NEAR(st().Results.At(1, ColSlope), -0.093333, 1e-6);
    // The energy comes from the slope over the inverse temperatures, so it depends on all three
    // sets. The tolerance of 0.005 fixes it to two decimals; the rate graph test expects the same
    // study as 60.6.
    EXPECT_NEAR(ActivationEnergy(st().RateSlope), 60.63, 0.005);
}

TEST_F(Session, AllTemperaturesEqualSendEntryBackToSetOne) {
    Open(StudyFile());
    fx.prompter.ExpectMessage("All temperatures are equal, activation energy cannot be calculated");
    // Equal temperatures give equal inverse temperatures, and a line through points with one
    // abscissa has no slope. This shows only after the last set, so the first two entries pass
    // without a message.
    for (const char* t : {"40", "40", "40"}) Type(t);
    EXPECT_EQ(timeDialog(), nullptr);
    // The whole entry starts over, not just the last set: the index is 1 again and the prompt is
    // the one shown for a newly opened file.
    EXPECT_EQ(st().TemperatureSetIndex, 1);
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(data()->ProceedText(), "Reze set 1 is in col. 1, 2.\nEnter temperature [°C] and press ENTER");
}

TEST_F(Session, TimeDialogNeedsAUnitThenFillsTheLivesAndShowsBothGraphs) {
    Temperatures();
    ASSERT_NE(timeDialog(), nullptr);
    // No unit is preselected, so OK without a choice must give the message, keep the dialog open
    // and open no graph.
    EXPECT_EQ(timeDialog()->SelectedOption(), std::nullopt);
    fx.prompter.ExpectMessage(TimeUnitMissingMessage);
    timeDialog()->Ok();
    EXPECT_NE(timeDialog(), nullptr);
    EXPECT_EQ(graph(), nullptr);
    timeDialog()->SelectOption(0);
    timeDialog()->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(timeDialog(), nullptr);
    EXPECT_EQ(st().Unit.TimeUnitName, "months");
    // Expected lives in months, one row per set: first the 95 % life, then the 90 % life. The 0 in
    // the first row is a filler that is not compared, since that life lies beyond the limit and is
    // tested as greater than 60 instead.
    const double lives[3][2] = {{45, 0}, {12, 25}, {3, 7}};
    EXPECT_EQ(st().Results.At(1, ColLife95), lives[0][0]);
    EXPECT_GT(st().Results.At(1, ColLife90), 60);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(st().Results.At(i, ColLife95), lives[i - 1][0]) << i;
        EXPECT_EQ(st().Results.At(i, ColLife90), lives[i - 1][1]) << i;
    }
    // A life beyond the limit is shown as the limit with a sign in front, not as the computed
    // number. The two blanks after the sign belong to the expected text.
    EXPECT_EQ(FormatStorageLife(st().Results.At(1, ColLife90), st().Unit), ">  60 months");
    EXPECT_FALSE(graph()->InterpolationGrid().isVisible());
    // Both pictures hold a drawing.
    EXPECT_NE(graph()->RightPicture().Image(), QImage());
    EXPECT_NE(graph()->LeftPicture().Image(), QImage());
    // The unit dialog opens on the unit chosen.
    Trigger("mnuTimeItem");
    ASSERT_NE(timeDialog(), nullptr);
    EXPECT_EQ(timeDialog()->SelectedOption(), 0);
    timeDialog()->Exit();
}

// "Define Time Dimension" works from the data window: before there are results its OK keeps the
// unit (the computation asks for it again, its limit kept) and the entry goes on; with results
// from an earlier computation it completes them and shows the graphs.
TEST_F(Session, TheTimeUnitIsChosenFromTheDataWindow) {
    Open(StudyFile());
    Trigger("mnuTimeItem");
    ASSERT_NE(timeDialog(), nullptr);
    timeDialog()->SelectOption(1);
    timeDialog()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(timeDialog(), nullptr);
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(st().Unit.TimeUnitName, "weeks");
    // The limit is five years in the chosen unit: 5 x 52 = 260 weeks, just as it is 60 when the
    // unit is months.
    EXPECT_EQ(st().Unit.TimeLimit, 260);
    for (const char* t : {"25", "40", "60"}) Type(t);
    ASSERT_NE(timeDialog(), nullptr);
    // The computation after the last temperature empties the unit's name but leaves its limit at
    // 260, so the dialog has to be answered again.
    EXPECT_EQ(st().Unit.TimeUnitName, "");
    EXPECT_EQ(st().Unit.TimeLimit, 260);
    timeDialog()->Exit();

    Trigger("mnuChooseItem"); // the data window again, the results of the computation kept
    ASSERT_NE(data(), nullptr);
    Trigger("mnuTimeItem");
    ASSERT_NE(timeDialog(), nullptr);
    // Months replace the weeks chosen before. The 95 % life of set 2 must then be 12, the same
    // value as when months are chosen at first.
    timeDialog()->SelectOption(0);
    timeDialog()->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().Unit.TimeUnitName, "months");
    EXPECT_EQ(st().Results.At(2, ColLife95), 12);
}

// Four rows with an empty cell in each set leave the study three times a set: the fourth time
// point typed adds a row, and the window grows with it instead of hiding it behind a scroll bar.
TEST_F(Session, TheTimePointGridGrowsWithItsRows) {
    // The row with 6 lacks a result in the first set and the row with 99 beside 3 lacks a time in
    // the second, so each set loses a different row and keeps three pairs.
    Open(ColumnsFile({{"0", "3", "6", "9"}, {"100", "99", "", "97"}, {"0", "", "6", "9"}, {"100", "98", "96", "94"}}));
    for (const char* t : {"25", "40"}) Type(t);
    ASSERT_NE(timeDialog(), nullptr);
    timeDialog()->SelectOption(0);
    timeDialog()->Ok();
    ProgramFixture::ProcessEvents();
    Trigger("mnuInterpolateYItem");
    ASSERT_NE(timePoints(), nullptr);
    FlexGrid& g = timePoints()->Grid();
    // Row 0 holds the header, so three time points make four rows; after the fourth entry there
    // must be five.
    EXPECT_EQ(g.Rows(), 4); // three complete pairs a set
    for (const char* t : {"0", "3", "6", "9"}) {
        timePoints()->Entry().setText(t);
        timePoints()->TimeEntered();
    }
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(g.Rows(), 5);
    // The last column holds the times typed; mid(1) drops the header cell before the comparison.
    EXPECT_EQ(Column(g, g.Cols() - 1).mid(1), (QStringList{"0", "3", "6", "9"}));
    EXPECT_EQ(g.ScrollBars() & 2, 0) << "a vertical scroll bar";
    // The grid must be tall enough for its rows and the window must reach below the grid's lower
    // edge. Testing only one of them would miss a grid cut off by its window.
    EXPECT_GE(g.Height(), g.Rows() * g.RowHeight(1));
    EXPECT_GE(timePoints()->HeightTwips(), g.Top() + g.Height());
    EXPECT_TRUE(g.RowIsVisible(4));
}

TEST_F(Session, RateGraphShowsTheActivationEnergyAndItsBars) {
    Study();
    RecordingCanvas c;
    // The graphs are drawn on a recording canvas, so their texts can be searched without reading
    // pixels. Each canvas gets the scale of its own graph before the drawing.
    SetStabilityPictureScale(c, st().RateTemperatureScale);
    DrawRateTemperatureGraph(c, GraphTarget::Screen, state().Page, st());
    EXPECT_TRUE(c.FindText(" Thermorate activation energy:") != nullptr);
    EXPECT_TRUE(c.FindText(ActivationEnergyText(st())) != nullptr);
    EXPECT_EQ(ActivationEnergyText(st()).trimmed(), "60.6 kJ/Mol");
    EXPECT_TRUE(c.FindText("1 / (273.16 + temp.)") != nullptr);
    EXPECT_TRUE(c.FindText("log(-slope)") != nullptr);
    RecordingCanvas right;
    SetStabilityPictureScale(right, st().AssayTimeScale);
    DrawAssayTimeGraph(right, GraphTarget::Screen, state().Page, state().Table, st());
    EXPECT_TRUE(right.FindText("Time [months]") != nullptr);
    EXPECT_TRUE(right.FindText("Concentration [%]") != nullptr);
}

// Both graphs share the page: their marks are cut at their own frames, the circle of a
// temperature beyond the rate graph's range included, and the cut is lifted after each graph.
TEST_F(Session, EachGraphsMarksAreCutAtItsFrame) {
    Study();
    // The interpolation is set by hand instead of through the windows, so that a temperature far
    // above the study's 25 to 60 °C can be drawn: 150 °C gives 1 / 423.16, well left of 1 /
    // 333.16.
    st().InterpolationMode = 1;
    st().SelectedTemperature = 150;
    st().InterpolationTimes = {0, 3, 6, 9, 12};
    st().MeanIntercept = 100;
    st().InterpolationEndTime = 12;
    st().InterpolationEndValue = 90;
    for (const bool rate : {true, false}) {
        const GraphScale& g = rate ? st().RateTemperatureScale : st().AssayTimeScale;
        RecordingCanvas c;
        SetStabilityPictureScale(c, g);
        if (rate)
            DrawRateTemperatureGraph(c, GraphTarget::Printer, state().Page, st());
        else
            DrawAssayTimeGraph(c, GraphTarget::Printer, state().Page, state().Table, st());
        const std::vector<RecordingCanvas::Call> circles = c.Circles();
        ASSERT_FALSE(circles.empty());
        for (const auto& call : circles) {
            // ASSERT is needed here because the next line reads the clip, which a circle drawn
            // without a cut does not have. The clip is compared in the units of the graph's scale.
            ASSERT_TRUE(call.clip) << rate;
            EXPECT_EQ(*call.clip, (std::array<double, 4>{g.XStart, g.YStart, g.XEnd, g.YEnd})) << rate;
        }
        if (rate) {
            // The last circle recorded is that of the selected temperature. Hotter means a smaller
            // inverse, so it falls left of the frame and proves that the cut has something to
            // remove.
            EXPECT_LT(circles.back().x1, g.XStart); // the hot temperature's circle lies beyond the frame
        }
        const std::vector<RecordingCanvas::Call> clips = c.Of(RecordingCanvas::Kind::Clip);
        ASSERT_FALSE(clips.empty());
        EXPECT_TRUE(clips.back().cleared) << rate;
        // Texts must be drawn without a cut, since titles and axis labels stand outside the frame
        // and would vanish.
        for (const auto& call : c.Texts()) EXPECT_FALSE(call.clip) << call.text.toStdString();
    }
}

TEST_F(Session, ScaleDialogTestsAllEntriesBeforeEitherScaleChanges) {
    Study();
    Trigger("mnuScaleItem");
    auto* dialog = program().Get<frmDefScaleTwo>("frmDefScale");
    ASSERT_NE(dialog, nullptr);
    // These are copies, not references. The checks below compare the live scales with the values
    // from before the dialog was used.
    const GraphScale right = st().AssayTimeScale, left = st().RateTemperatureScale;
    struct Case {
        const char* box;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {"txtXEnd", "63.1", "Entry for ABSCISSA TO is to high (higher than time limit of 5 years + 5 %). Try again"},
        {"txtYEnd", "0", "Entry for ORDINATE TO in right hand graph is to small. Try again"},
        {"txtXInterval", "0", "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again"},
        {"txtXEnd2", "0", "Entry for ABSCISSA TO in left hand graph is to small. Try again"},
        {"txtYInterval2", "-1", "Entry for TIC INTERVAL ORDINATE in left hand graph is to small or to high. Try again"},
    };
    for (const Case& c : cases) {
        // Loading fills the boxes anew, so each case has just one wrong entry and the message can
        // be traced to it.
        dialog->Load();
        dialog->Box(c.box)->setText(c.text);
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(dialog->Ok()) << c.box;
        EXPECT_EQ(st().AssayTimeScale.XEnd, right.XEnd) << c.box;
        // Both scales are compared whichever side the wrong entry belongs to: an error in the left
        // hand boxes must not let the right hand scale through.
        EXPECT_EQ(st().RateTemperatureScale.XEnd, left.XEnd) << c.box;
    }
    dialog->Load();
    // With months the limit is 60, and 5 % more is 63. That is the largest end accepted, while
    // 63.1 was refused above; a tic every 9 divides it evenly.
    dialog->Box("txtXEnd")->setText("63");
    dialog->Box("txtXInterval")->setText("9");
    EXPECT_TRUE(dialog->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(st().AssayTimeScale.XEnd, 63);
    EXPECT_EQ(st().AssayTimeScale.XTick, 9);
    EXPECT_NE(graph(), nullptr);
}

TEST_F(Session, MouseOverTheRateGraphChoosesWholeDegrees) {
    Study();
    TimePoints();
    ASSERT_NE(result(), nullptr);
    const GraphScale& g = st().RateTemperatureScale;
    // Left of the range counts as its start: the highest temperature of the range.
    graph()->LeftGraphMouseMove(1, g.XStart - g.XRange);
    ProgramFixture::ProcessEvents();
    // The abscissa is an inverse temperature, so it is inverted and the Kelvin offset taken off
    // before the fraction of a degree is cut.
    EXPECT_EQ(st().SelectedTemperature, std::floor(1 / g.XStart - KelvinOffset));
    EXPECT_EQ(st().InterpolationReady, -1);
    EXPECT_EQ(result()->Life95Box().text(), FormatStorageLife(st().StorageLife95, st().Unit));
    EXPECT_EQ(graph()->InterpolationGrid().TextMatrix(1, 1), PlainNumberText(st().SelectedTemperature) + " °C");
    // Without the left button nothing is chosen.
    const double before = st().SelectedTemperature;
    graph()->LeftGraphMouseMove(0, 1 / (30 + KelvinOffset));
    EXPECT_EQ(st().SelectedTemperature, before);
    // Half a degree is added so that rounding in the two inversions cannot push the value below 30
    // and make the floor 29.
    graph()->LeftGraphMouseMove(1, 1 / (30.5 + KelvinOffset));
    EXPECT_EQ(st().SelectedTemperature, 30);
}

TEST_F(Session, CloseReturnsToTheLauncher) {
    Study();
    Trigger("mnuCloseThermorateItem");
    EXPECT_TRUE(fx.quitCalled);
}

// A report page still open when the program closes is printed, not lost.
TEST_F(Session, ClosePrintsAnOpenReportPage) {
    Study();
    TimePoints();
    TypeInterpolationTemperature("25");
    result()->Send();
    // Nothing may be printed before the close, otherwise the single print counted afterwards would
    // not show that closing sent the page.
    ASSERT_TRUE(Prints().isEmpty());
    Trigger("mnuCloseThermorateItem");
    EXPECT_TRUE(fx.quitCalled);
    ASSERT_EQ(Prints().size(), 1);
    EXPECT_TRUE(PrintText(Prints()[0]).contains("Interpolation at temp. = 25"));
}

} // namespace
} // namespace qv::thermorate
