// Keepdate through its windows: menus, the column and mode choice, the time unit, the graph and
// values windows, the scale, the second limit, the residuals, the printouts and the clipboard.
#include "KeepdateSession.h"
#include "RecordingCanvas.h"
#include "frmSetupPrintRanges.h"
#include "keepdate/DegradationGraph.h"

namespace qv::keepdate {
namespace {

using Session = KeepdateSession;

// The 18 items are the sum over all five menus, so an item moved from one menu to another still
// passes, while an added or dropped one does not.
TEST_F(Session, MainWindowHasFiveMenusOfEighteenItems) {
    const auto menus = keepdate().Menus();
    ASSERT_EQ(menus.size(), 5u);
    size_t items = 0;
    for (const MenuSpec& m : menus) items += m.items.size();
    EXPECT_EQ(items, 18u);
    EXPECT_EQ(program().Main().windowTitle(), "Shelf-Life");
}

TEST_F(Session, EveryWindowSwitchesItsMenus) {
    struct Expect {
        const char* item;
        bool on;
    };
    const auto check = [this](const char* where, std::initializer_list<Expect> expects) {
        for (const Expect& e : expects) EXPECT_EQ(program().IsEnabled(e.item), e.on) << where << ": " << e.item;
    };
    // With only a file open there is no fitted line yet, so the scale, the second limit, the
    // display menu and the clipboard are off.
    Open();
    check("data", {{"mnuOpenItem", false},
                   {"mnuRoundItem", true},
                   {"mnuScaleItem", false},
                   {"mnuSecondLimitItem", false},
                   {"mnuDisplay", false},
                   {"mnuPrintDataItem", true},
                   {"mnuClipboardItem", false}});
    // Evaluate can't be used here: it opens a file again, and mnuOpenItem is disabled while the
    // data window is shown.
    Confirm(1, "independent variable x");
    Confirm(2, "stochastic variable y");
    evaluation()->SelectMode(MainComponent);
    evaluation()->Ok();
    Unit(0);
    check("graph", {{"mnuRoundItem", false},
                    {"mnuScaleItem", true},
                    {"mnuSecondLimitItem", true},
                    {"mnuResidualsItem", true},
                    {"mnuDispGraphItem", false},
                    {"mnuDispValuesItem", true},
                    {"mnuPrintDataItem", false},
                    {"mnuPrintGraphItem", true},
                    {"mnuClipboardItem", true}});
    // The two display items swap: each window disables the item that leads to itself. The second
    // limit stays available in both windows.
    Trigger("mnuDispValuesItem");
    check("values", {{"mnuScaleItem", false},
                     {"mnuResidualsItem", false},
                     {"mnuDispValuesItem", false},
                     {"mnuDispGraphItem", true},
                     {"mnuSecondLimitItem", true},
                     {"mnuPrintValuesItem", true}});
}

TEST_F(Session, ContentColumnMustDifferFromTheTimeColumn) {
    Open();
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x (time)");
    Confirm(1, "independent variable x");
    fx.prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    // ChooseVector is called directly, because Confirm would queue a confirmation question and the
    // refusal comes in its place. The step stays at 2, so the user can pick another content column
    // at once.
    data()->ChooseVector(1);
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(evaluation(), nullptr);
}

TEST_F(Session, ExampleSeriesGivesBothLivesAndTheResultsGrid) {
    Series();
    EXPECT_EQ(ks().FirstLimitTime, 27);
    EXPECT_EQ(ks().SecondLimitTime, 14);
    const QStringList rows = Rows(graph()->Results());
    // Six rows of choices and lives, an empty row at index 6, then the line's results from the
    // slope at index 7 on.
    ASSERT_EQ(rows.size(), 17);
    EXPECT_EQ(rows.mid(0, 6), (QStringList{"abscissa is column|1", "ordinate is column|2", "number of data points|5",
                                           "Student's t|" + FormatSignificant(2.351915, 3, 8),
                                           "shelf-life 90%| 27 months", "shelf-life 95%| 14 months"}));
    EXPECT_EQ(rows[7], "slope|" + FormatSignificant(-0.343333333, 4, 9));
    // Residuals add their factor's row.
    keepdate().ResidualFactor = 2;
    // The grid takes up the new factor when the window is loaded again. The graph is looked up
    // afresh afterwards rather than kept in a pointer across the reload.
    program().ReloadCurrentMainWindow();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Rows(graph()->Results()).last(), "factor for residuals|2");
}

TEST_F(Session, WrongSlopeForTheModeGoesBackToTheDataWindow) {
    Evaluate(2, Impurity);
    // Choosing the mode accepts any slope; its sign is checked once the time unit is accepted, so
    // the message is queued just before Unit. An impurity has to rise, and this series falls by
    // 0.343 a month.
    fx.prompter.ExpectMessage("Slope is zero or negative. Calculation of shelflive using impurity is not possible.\n"
                              "Select other vectors or use main component");
    Unit(0);
    EXPECT_EQ(graph(), nullptr);
    ASSERT_NE(data(), nullptr);
    // The refusal leaves no status behind, and the column choice starts again from the time
    // column.
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(state().DataWindowStep, 1);
}

TEST_F(Session, TimeDialogNeedsAUnit) {
    Evaluate();
    fx.prompter.ExpectMessage(TimeUnitMissingMessage);
    // No option is selected, so Ok reports it and leaves the dialog open, with no graph shown.
    timeDialog()->Ok();
    EXPECT_NE(timeDialog(), nullptr);
    EXPECT_EQ(graph(), nullptr);
}

TEST_F(Session, SecondLimitAskedAgainUntilAccepted) {
    Series();
    // All five prompts belong to the single trigger below: a refused entry is reported and asked
    // for again until 85 is accepted.
    fx.prompter.ExpectInput("Input second limit [%]", "-1");
    fx.prompter.ExpectMessage("Second limit negative ! Try again");
    fx.prompter.ExpectInput("Input second limit [%]", "101");
    fx.prompter.ExpectMessage("Second limit > 100 % ! Try again");
    fx.prompter.ExpectInput("Input second limit [%]", "85");
    Trigger("mnuSecondLimitItem");
    EXPECT_EQ(ks().SecondLimit, 85);
    // At 85 % the lower bound is about 85.08 % at 41 months and 84.70 % at 42. The first limit
    // keeps its 27 months, since only the second was changed.
    EXPECT_EQ(ks().SecondLimitTime, 41);
    EXPECT_EQ(ks().FirstLimitTime, 27);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(graph()->Results().TextMatrix(5, 0), "shelf-life 85%");
}

TEST_F(Session, ScaleRefusesAnEndBeyondTheTimeLimit) {
    Series();
    Trigger("mnuScaleItem");
    auto* dialog = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(dialog, nullptr);
    const double before = ks().Scale.XEnd;
    // The limit of 5 years is 60 months, and 5 % more is 63, so 63.1 is just refused and 63 itself
    // is still accepted.
    dialog->Box("txtXEnd")->setText("63.1");
    fx.prompter.ExpectMessage("Entry for ABSCISSA TO is to high (higher than time limit of 5 years + 5 %). Try again");
    EXPECT_FALSE(dialog->Ok());
    // A refused entry must leave the scale in force untouched.
    EXPECT_EQ(ks().Scale.XEnd, before);
    dialog->Box("txtXEnd")->setText("63");
    dialog->Box("txtXInterval")->setText("10");
    EXPECT_TRUE(dialog->Ok());
    EXPECT_EQ(ks().Scale.XEnd, 63);
}

TEST_F(Session, ValuesWindowShowsMeansAndResidualSd) {
    Series();
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& g = values()->ValuesGrid();
    // Three heading rows, five pairs and two summary rows. The mean time of 0, 3, 6, 9 and 12 is
    // 6.
    ASSERT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.TextMatrix(8, 5), "Means");
    EXPECT_EQ(g.TextMatrix(8, 1), FormatSignificant(6.0, 5, 10));
    EXPECT_EQ(g.TextMatrix(9, 5), "resid. SD");
    EXPECT_EQ(g.TextMatrix(9, 4), FormatSignificant(0.119722, 3, 8));
}

TEST_F(Session, PrintsAndClipboard) {
    Series();
    Trigger("mnuPrintGraphItem");
    ASSERT_EQ(Prints().size(), 1);
    EXPECT_TRUE(PrintText(Prints()[0]).contains("shelf-life 90%"));
    // The values are printed from the graph window; the values window need not be opened for it.
    Trigger("mnuPrintValuesItem");
    ASSERT_EQ(Prints().size(), 2);
    EXPECT_TRUE(PrintText(Prints()[1]).contains("resid. SD"));

    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    // Ok without an option only reports it. The dialog stays usable, and the loop below goes on
    // with the same one.
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(state().InputStatus, "");
    for (int option = 1; option <= 3; ++option) {
        dialog->SelectOption(option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        // Each option adds exactly one picture, so the count equals the option number.
        ASSERT_EQ(clipboard.size(), size_t(option));
        EXPECT_GT(clipboard.back().width(), 100);
    }
}

// The series' marks are cut at the frame, also those at its edge; the cut is lifted after it.
TEST_F(Session, TheMarksAreCutAtTheFrame) {
    Series();
    const GraphScale& g = ks().Scale;
    RecordingCanvas c;
    // The canvas reaches beyond the frame by 15 % of the range at the left, 5 % at the right, 7.5
    // % above and 12.5 % below. The y values run downwards from the upper edge, so the first is
    // larger than the second.
    c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
            g.YEnd - 1.125 * g.YRange);
    DrawDegradationGraph(c, GraphTarget::Printer, state().Page, state().Table, ks(), {}, 500);
    // Each pair has exactly one circle and nothing else in the graph is drawn as a circle, so the
    // loop checks the marks alone.
    ASSERT_EQ(c.Circles().size(), size_t(ks().Pairs.PairCount()));
    for (const auto& call : c.Circles()) {
        ASSERT_TRUE(call.clip);
        EXPECT_EQ(*call.clip, (std::array<double, 4>{g.XStart, g.YStart, g.XEnd, g.YEnd}));
    }
    const std::vector<RecordingCanvas::Call> clips = c.Of(RecordingCanvas::Kind::Clip);
    ASSERT_FALSE(clips.empty());
    // The last clip call must be the one that lifts the cut, or whatever is drawn later would be
    // cut as well.
    EXPECT_TRUE(clips.back().cleared);
}

// A residual bar per pair from the base line, with its cap, cut at the frame where the factor
// takes it beyond.
TEST_F(Session, ResidualBarsStandOnTheBaseLineWithinTheFrame) {
    Series();
    const GraphScale& g = ks().Scale;
    // Halfway up the frame, so that bars have equal room above and below.
    const double base = (g.YStart + g.YEnd) / 2;
    // The worked example's largest residual is 98.3 - 98.14 = 0.16: a bar of 0.32 at factor 2,
    // which stays within the frame, and of 160 at factor 1000, far beyond it.
    for (const double factor : {2.0, 1000.0}) {
        RecordingCanvas c;
        c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
                g.YEnd - 1.125 * g.YRange);
        DrawDegradationGraph(c, GraphTarget::Screen, state().Page, state().Table, ks(), {factor, base}, 500);
        const auto lines = c.Lines();
        int cut = 0;
        for (int k = 0; k < ks().Pairs.PairCount(); ++k) {
            const double x = ks().Pairs.Time[size_t(k)];
            const double end = base + factor * (ks().Pairs.Assay[size_t(k)] - YFromX(ks().Line, x));
            const double shown = std::clamp(end, g.YStart, g.YEnd);
            // An exact comparison is enough, because clamp returns a value within the range
            // unchanged.
            cut += shown != end;
            EXPECT_TRUE(FindLine(lines, x, base, x, shown, 1e-9 * g.YRange)) << factor << " " << k;
            // A cut bar ends at the frame and its cap would lie outside, so a cap is expected only
            // where the bar is whole.
            if (shown == end) {
                const double cap = g.XRange / 50 / 2; // half the axes' tick length
                EXPECT_TRUE(FindLine(lines, x - cap, end, x + cap, end, 1e-9 * g.YRange)) << factor << " " << k;
            }
        }
        EXPECT_EQ(cut > 0, factor > 100) << factor;
    }
}

TEST_F(Session, ThePrintJobSetupShowsTheGraphsScale) {
    Series();
    const GraphScale& g = ks().Scale;
    ASSERT_GT(g.XEnd, 1);
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrintRanges>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    // The setup shows the ranges of the graph's current scale, in the same number format, rather
    // than ranges of its own.
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtXScale")->text(),
              "Scaled range:  " + FormatSignificant(g.XStart, 4, 9) + " - " + FormatSignificant(g.XEnd, 4, 9));
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtYScale")->text(),
              "Scaled range:  " + FormatSignificant(g.YStart, 4, 9) + " - " + FormatSignificant(g.YEnd, 4, 9));
}

TEST_F(Session, CloseReturnsToTheLauncher) {
    Series();
    Trigger("mnuCloseKeepdateItem");
    // The fixture records the request to quit, so closing can be tested without ending the test
    // process.
    EXPECT_TRUE(fx.quitCalled);
}

} // namespace
} // namespace qv::keepdate

namespace qv::keepdate {
namespace {

// Series the fit cannot use: the data window stays closed after too few pairs and comes back
// after a time column without spread.
TEST_F(KeepdateSession, SeriesTheFitCannotUseAreRefused) {
    struct Case {
        QByteArray file;
        QString message;
        bool dataWindowBack;
    };
    // The first line gives rows and columns, followed by a name and unit for each column and then
    // the rows. The first case has four times but two empty contents, which leaves 2 pairs. The
    // second has three pairs, all at time 3, so the sum of squares Sxx about the mean time is 0.
    const Case cases[] = {
        {"4,2\r\n\"TIME\",\"[months]\"\r\n\"ASSAY\",\"[%]\"\r\n\"0\",\"100\"\r\n\"3\",\"\"\r\n\"6\",\"98\"\r\n\"9\","
         "\"\"\r\n",
         "Less than 3 data points\nChoose other vectors", false},
        {"3,2\r\n\"TIME\",\"[months]\"\r\n\"ASSAY\",\"[%]\"\r\n\"3\",\"100\"\r\n\"3\",\"99\"\r\n\"3\",\"98\"\r\n",
         "Sxx=0, End of calculations", true},
    };
    for (const Case& c : cases) {
        Open(c.file);
        Confirm(1, "independent variable x");
        Confirm(2, "stochastic variable y");
        evaluation()->SelectMode(MainComponent);
        // Queued after the mode is selected, because the fit runs, and refuses the series, when
        // the dialog is accepted.
        fx.prompter.ExpectMessage(c.message);
        evaluation()->Ok();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(timeDialog(), nullptr) << c.message.toStdString();
        EXPECT_EQ(data() != nullptr, c.dataWindowBack) << c.message.toStdString();
        // Each case must leave the program ready for the next Open. With the data window back, the
        // file is closed first, since mnuOpenItem is disabled while that window is shown;
        // otherwise the title page is brought up.
        if (data()) {
            Trigger("mnuCloseFileItem");
        } else {
            program().Show("frmTitlePage");
        }
    }
}

} // namespace
} // namespace qv::keepdate
