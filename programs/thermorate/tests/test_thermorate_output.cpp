// Thermorate's interpolation windows, tables, printouts and clipboard pictures.
#include "Printer.h"
#include "ThermorateSession.h"
#include <QPushButton>

namespace qv::thermorate {
namespace {

using Session = ThermorateSession;

TEST_F(Session, ContinueRefusesTooFewOrEqualTimePointsAndLeavesNoError) {
    Study();
    Trigger("mnuInterpolateYItem");
    ASSERT_NE(timePoints(), nullptr);
    // Typing a value takes two steps, filling the box and then calling the handler that takes the
    // value over.
    const auto type = [this](const QString& t) {
        timePoints()->Entry().setText(t);
        timePoints()->TimeEntered();
    };
    type("3");
    type("3");
    // Two points are on record here, so the count is refused first. The third 3 satisfies the
    // count and exposes the next check, that the times must not all be equal; repeats as such are
    // allowed, as the final 3, 3, 3, 6, 9 shows.
    fx.prompter.ExpectMessage("Less than 3 time values defined.\nAdd some other values");
    EXPECT_FALSE(timePoints()->Continue());
    type("3");
    fx.prompter.ExpectMessage("Time points must differ");
    EXPECT_FALSE(timePoints()->Continue());
    // Both refusals are over once reported: a status left behind could stop a later step, and the
    // mode must not change before Continue succeeds.
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(st().InterpolationMode, 0);
    // More points than the study's sets have rows: the grid grows for them; the table's five
    // rows end the entry.
    type("6");
    type("9");
    // One heading row and five points make six rows. The entry box is hidden at that count, so a
    // sixth time cannot be typed.
    EXPECT_EQ(timePoints()->Grid().Rows(), 6);
    EXPECT_EQ(Column(timePoints()->Grid(), 4), (QStringList{"for interpol.", "3", "3", "3", "6", "9"}));
    EXPECT_FALSE(timePoints()->Entry().isVisible());
    EXPECT_TRUE(timePoints()->Continue());
    // The result window is looked up after pending events have run, because the change of windows
    // may still be queued when Continue returns.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(st().InterpolationMode, 1);
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(Enabled("mnuClearItem"));
    EXPECT_TRUE(graph()->InterpolationGrid().isVisible());
}

TEST_F(Session, TypedTemperatureShowsBothLivesAndRefusesNoKelvin) {
    Study();
    TimePoints();
    TypeInterpolationTemperature("25");
    EXPECT_EQ(st().SelectedTemperature, 25);
    EXPECT_LT(st().InterpolatedSlope, 0);
    // The boxes are compared with the formatted state, so the test holds whatever the lives are;
    // the graph window's grid must carry the same text as the result window.
    EXPECT_EQ(result()->Life95Box().text(), FormatStorageLife(st().StorageLife95, st().Unit));
    EXPECT_EQ(result()->Life90Box().text(), FormatStorageLife(st().StorageLife90, st().Unit));
    EXPECT_EQ(graph()->InterpolationGrid().TextMatrix(2, 1), result()->Life95Box().text());
    EXPECT_EQ(st().InterpolationReady, -1);
    fx.prompter.ExpectMessage("Temperature must be above -273.16 °C");
    TypeInterpolationTemperature("-300");
    // A refused temperature empties the box but leaves the last valid one, 25, in the state, so
    // the drawn interpolation and its figures still belong together.
    EXPECT_EQ(result()->TemperatureBox().text(), "");
    EXPECT_EQ(st().SelectedTemperature, 25);
}

// A temperature chosen after another redraws only the interpolation over the kept points: the
// picture is the one a full drawing gives, with nothing left of the temperature before.
TEST_F(Session, AChosenTemperatureShowsWhatAFullDrawingShows) {
    Study();
    TimePoints();
    TypeInterpolationTemperature("40");
    const QImage first = graph()->RightPicture().Image();
    TypeInterpolationTemperature("25");
    const QImage chosen = graph()->RightPicture().Image();
    // Without this check the comparison below could pass on a picture that never changed from the
    // one for 40 °C.
    EXPECT_NE(chosen, first);
    // The reload forces the full drawing. The graph window is looked up anew afterwards, as a
    // pointer from before may no longer be valid.
    program().ReloadCurrentMainWindow();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().SelectedTemperature, 25);
    EXPECT_EQ(graph()->RightPicture().Image(), chosen);
}

TEST_F(Session, NegativeThirdConcentrationAsksForOtherTimePoints) {
    Study();
    // At 60 °C the assay falls by about 1.24 % per month, so from 100 it would stand near -271
    // after 300 months and lower still after 600. One positive concentration is left, short of the
    // three needed.
    TimePoints({"0", "300", "600"});
    fx.prompter.ExpectMessage(
        "Less than 3 resulting concentrations are > 0.\nSelect other time points for interpolation", AnswerYes);
    TypeInterpolationTemperature("60");
    // Answering Yes goes back to the time entry with an empty list: the result window must be gone
    // and none of the refused times kept.
    EXPECT_EQ(result(), nullptr);
    ASSERT_NE(timePoints(), nullptr);
    EXPECT_EQ(timePoints()->EnteredTimeCount(), 0);
    EXPECT_EQ(state().InputStatus, "");
}

TEST_F(Session, SendsGoOnOnePageUntilTheFormFeed) {
    Study();
    TimePoints();
    TypeInterpolationTemperature("25");
    result()->Send();
    // Mode 2 means a report page is open and collecting; mode 1 means interpolation without one.
    // Sends add to the page, and no file appears until the form feed closes it and returns to mode
    // 1.
    EXPECT_EQ(st().InterpolationMode, 2);
    EXPECT_TRUE(result()->FormFeedButton().isVisibleTo(result()));
    TypeInterpolationTemperature("30");
    EXPECT_TRUE(result()->SendButton().isVisibleTo(result()));
    result()->Send();
    EXPECT_TRUE(Prints().isEmpty());
    result()->FormFeed();
    EXPECT_EQ(st().InterpolationMode, 1);
    const QStringList files = Prints();
    ASSERT_EQ(files.size(), 1);
    const QString text = PrintText(files[0]);
    // One heading for two temperatures shows that the second Send continued the page instead of
    // starting another.
    EXPECT_EQ(text.count("Thermorate activation Energy: Interpolations"), 1);
    EXPECT_TRUE(text.contains("Interpolation at temp. = 25 °C"));
    EXPECT_TRUE(text.contains("Interpolation at temp. = 30 °C"));
    // The printed columns are padded with blanks, which simplified() reduces to single ones so
    // that the text can be matched.
    EXPECT_TRUE(text.simplified().contains("9, 12 months")) << text.toStdString();
    EXPECT_TRUE(text.contains("298.16 K"));
    // Clear Interpolation ends a page still open.
    result()->Send();
    Trigger("mnuClearItem");
    EXPECT_EQ(Prints().size(), 2);
    EXPECT_EQ(st().InterpolationMode, 0);
    EXPECT_EQ(result(), nullptr);
    EXPECT_FALSE(graph()->InterpolationGrid().isVisible());
}

// A print command, or Set Temperatures, ends a report page still open first: its lines are
// printed on their own page, not under the next printout's.
TEST_F(Session, APrintoutAfterASendStartsAPageOfItsOwn) {
    // The heading is text that belongs to the item's own printout and must not turn up on the
    // report page. Set Temperatures prints nothing of its own, so it has none and ends its pass
    // early.
    const struct {
        const char* item;
        const char* heading;
    } cases[] = {
        {"mnuPrintGraphItem", "log(-slope)"},
        {"mnuPrintResultsItem", "Main Results"},
        {"mnuPrintValuesItem", "Detailed Results for 25"},
        {"mnuChooseItem", nullptr},
    };
    Study();
    for (const auto& c : cases) {
        if (!result()) TimePoints();
        TypeInterpolationTemperature("25");
        result()->Send();
        // Counted after the Send, whose page is still open and not yet a file. The report must
        // therefore be the first new file, at index before, and the item's printout the one after
        // it.
        const int before = int(Prints().size());
        Trigger(c.item);
        const QStringList files = Prints();
        ASSERT_GT(files.size(), before) << c.item;
        const QString report = PrintText(files[before]);
        EXPECT_TRUE(report.contains("Interpolation at temp. = 25")) << c.item;
        EXPECT_EQ(st().InterpolationMode, 1) << c.item;
        if (!c.heading) continue;
        ASSERT_NE(result(), nullptr) << c.item;
        // With the page closed, the window offers Send again and hides the form feed, in step with
        // mode 1.
        EXPECT_TRUE(result()->SendButton().isVisibleTo(result())) << c.item;
        EXPECT_FALSE(result()->FormFeedButton().isVisibleTo(result())) << c.item;
        ASSERT_GE(files.size(), before + 2) << c.item;
        EXPECT_FALSE(report.contains(c.heading)) << c.item;
        EXPECT_TRUE(PrintText(files[before + 1]).contains(c.heading)) << c.item;
        // The next pass types its temperature from the graph window, whichever window the item has
        // left in front.
        program().SwitchMainWindow("frmGraph");
        ProgramFixture::ProcessEvents();
    }
}

TEST_F(Session, ResultsViewShowsAllTemperaturesSideBySide) {
    Study();
    Trigger("mnuDispResultsItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& g = values()->ValuesGrid();
    // One column of labels and one for each of the three temperatures make four columns.
    EXPECT_EQ(g.Rows(), 22);
    EXPECT_EQ(g.Cols(), 4);
    // The first rows hold a heading, the temperature, the number of points, a blank, the slope and
    // its standard error, which is the square root of the variance Vb.
    EXPECT_EQ(Column(g, 1).mid(0, 6),
              (QStringList{"storage temperature", "25 °C", "5", "", "-0.09333",
                           "± " + FormatSignificant(std::sqrt(st().Results.At(1, ColVb)), 3, 8)}));
    EXPECT_EQ(g.TextMatrix(4, 0), "slope [% per months]");
    EXPECT_TRUE(g.TextMatrix(7, 1).startsWith(" ±"));
    EXPECT_EQ(g.TextMatrix(20, 2), " 12 months");
    EXPECT_EQ(g.TextMatrix(21, 1), ">  60 months");
    // All temperatures are on view at once, so there is nothing to step to and the button stays
    // hidden.
    EXPECT_FALSE(values()->ContinueButton().isVisibleTo(values()));
}

TEST_F(Session, ValuesViewStepsThroughTheTemperatures) {
    Study();
    Trigger("mnuDispValuesItem");
    for (int set = 1; set <= 3; ++set) {
        // Window and grids are fetched again in each pass, so no reference is used across
        // Continue, which may rebuild them.
        ASSERT_NE(values(), nullptr);
        const FlexGrid& r = values()->ResultsGrid();
        // The abscissa column of a set is 2 * set - 1, which gives 1, 3 and 5 for the three sets.
        EXPECT_EQ(r.TextMatrix(0, 1), QString::number(2 * set - 1));
        EXPECT_EQ(r.TextMatrix(2, 1), "5");
        const FlexGrid& g = values()->ValuesGrid();
        // Three heading rows, the last of them with the units, and the five data rows make eight.
        EXPECT_EQ(g.Rows(), 8);
        EXPECT_EQ(g.TextMatrix(0, 4), "Residuals y(i)-Y(x(i))");
        EXPECT_EQ(g.TextMatrix(2, 5), "[%]");
        EXPECT_EQ(values()->ContinueButton().isVisibleTo(values()), set < 3);
        if (set < 3) {
            values()->Continue();
            ProgramFixture::ProcessEvents();
        }
    }
    EXPECT_TRUE(values()->findChild<QLabel*>("lblTitle")->text().endsWith("Detailed Results for 60 °C"));
}

TEST_F(Session, PrintsGoToPdfPages) {
    Study();
    Trigger("mnuPrintGraphItem");
    ASSERT_EQ(Prints().size(), 1);
    const QString graphPage = PrintText(Prints()[0]);
    EXPECT_TRUE(graphPage.contains("Thermorate Activation Energy"));
    EXPECT_TRUE(graphPage.contains("kJ/Mol"));
    EXPECT_TRUE(graphPage.contains("Concentration [%]"));

    Trigger("mnuPrintResultsItem");
    ASSERT_EQ(Prints().size(), 2);
    EXPECT_TRUE(PrintText(Prints()[1]).contains("storage temperature"));

    Trigger("mnuPrintValuesItem");
    const QStringList files = Prints();
    // Two files were there before, so the three temperatures' pages are files 2 to 4, in the order
    // of the sets.
    ASSERT_EQ(files.size(), 5); // one page per temperature
    for (int set = 0; set < 3; ++set) {
        const QString page = PrintText(files[2 + set]);
        EXPECT_TRUE(page.contains("Student's t")) << set;
        EXPECT_TRUE(page.contains("abscissa is column")) << set;
    }
    EXPECT_TRUE(PrintText(files[4]).contains("Detailed Results for 60 °C"));

    // Print Graphs from the values window prints from the graph window.
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(Prints().size(), 6);
    EXPECT_NE(graph(), nullptr);

    // The data are printed from the data window, so Set Temperatures has to bring it up first.
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    ASSERT_EQ(Prints().size(), 7);
    EXPECT_TRUE(PrintText(Prints()[6]).contains("ASSAY (60 C)"));
}

TEST_F(Session, GraphsThatWouldNotFitTogetherAreNotPrinted) {
    Study();
    // Two graphs of half the printable height each would take up all of it and leave no room for
    // the rest of the page. The print is refused as a whole, so no file may appear.
    state().Page.GraphLengthY = state().Page.PrintableHeight / 2.0;
    fx.prompter.ExpectMessage("The two graphs do not fit on the page.*");
    Trigger("mnuPrintGraphItem");
    EXPECT_TRUE(Prints().isEmpty());
}

TEST_F(Session, ClipboardCopiesGraphsTablesAndOneTemperaturePerOk) {
    Study();
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    // No option is chosen yet, so Ok must report it, copy nothing and leave no status that would
    // disturb the next Ok.
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(clipboard.empty());
    for (int option = 1; option <= 3; ++option) {
        dialog->SelectOption(option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        // Options 1 to 3 put exactly one picture each on the clipboard, so the count equals the
        // option just used.
        ASSERT_EQ(clipboard.size(), size_t(option));
        EXPECT_GT(clipboard.back().width(), 100);
    }
    EXPECT_EQ(clipboard[0].size(), graph() ? graph()->RightPicture().Image().size() : clipboard[0].size());
    const QLabel* complete = dialog->findChild<QLabel*>("lblComplete");
    ASSERT_NE(complete, nullptr);
    const QString texts[] = {
        "Transfer for 1. group complete\nPaste first chosen application, then repeat for next temperature by "
        "clicking on OK-button",
        "Transfer for 2. group complete\nPaste first chosen application, then repeat for next temperature by "
        "clicking on OK-button",
        "\nTransfer complete"};
    // Option 4 copies one temperature per Ok and remembers its place in ValuesSetIndex. Three
    // rounds cover the study and, with the three pictures before, make six; the index then returns
    // to 0, so a further Ok starts over with set 1.
    for (const QString& text : texts) {
        dialog->SelectOption(4);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(complete->text(), text);
    }
    EXPECT_EQ(clipboard.size(), 6u);
    EXPECT_EQ(st().ValuesSetIndex, 0);
    dialog->SelectOption(4);
    dialog->Ok();
    EXPECT_EQ(st().ValuesSetIndex, 1);
}

} // namespace
} // namespace qv::thermorate

namespace qv::thermorate {
namespace {

// Named after the fixture itself and not its alias, this test belongs to the suite
// ThermorateSession, so a filter of Session.* does not select it.
TEST_F(ThermorateSession, ChangeTimeStartsAfreshAndExitStopsTheMouse) {
    Study();
    TimePoints();
    ASSERT_NE(result(), nullptr);
    // Changing the time drops the result window and the stored times together; times kept here
    // would mix with the ones entered next.
    result()->ChangeTime();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(result(), nullptr);
    ASSERT_NE(timePoints(), nullptr);
    EXPECT_EQ(timePoints()->EnteredTimeCount(), 0);
    EXPECT_TRUE(st().InterpolationTimes.empty());
    timePoints()->Exit();
    ProgramFixture::ProcessEvents();
    TimePoints({"0", "6", "12"});
    ASSERT_NE(result(), nullptr);
    // InterpolationReady is -1 while the interpolation takes temperatures and 0 after Exit. The
    // mouse handlers go by it, so the move over the left graph below must not alter the selected
    // temperature.
    EXPECT_EQ(st().InterpolationReady, -1);
    result()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(st().InterpolationReady, 0);
    const double before = st().SelectedTemperature;
    // The left end of the 1/K axis lies beyond the hottest set, so a move that was still followed
    // would select a clearly different temperature.
    graph()->LeftGraphMouseMove(1, st().RateTemperatureScale.XStart);
    EXPECT_EQ(st().SelectedTemperature, before);
    // The window's own press brings the time points back only while the program is ready.
    graph()->WindowMouseDown();
    EXPECT_EQ(timePoints(), nullptr);
    // Close File takes the interpolation's windows with it.
    Trigger("mnuInterpolateYItem");
    // The time entry has just been opened again, so closing the file has an interpolation window
    // to take down before the title page returns.
    Trigger("mnuCloseFileItem");
    EXPECT_EQ(timePoints(), nullptr);
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
}

} // namespace
} // namespace qv::thermorate
