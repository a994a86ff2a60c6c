// Zodez through its windows: the menu table, the title page, the column choice, the graph
// window's two views, the table window's two views, the LOD command and the scale dialog.
#include "NumberText.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "ZodezSession.h"
#include "frmDefScale.h"
#include "frmTitlePage.h"
#include "zodez/Searches.h"
#include "zodez/ValidationDrawing.h"
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <cmath>

using namespace qv;
using namespace qv::zodez;

namespace {

// Expected cell texts are formatted by the program's own function, so these tests fix the value
// and the number of digits of a cell and leave the formatting rules to FormatSignificant.
QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

struct Windows : ZodezSession {
    // The name of a whole menu, such as mnuData, is accepted as well as that of an item.
    void ExpectItems(const std::vector<std::pair<const char*, bool>>& items) {
        for (auto [name, on] : items) EXPECT_EQ(program().IsEnabled(name), on) << name;
    }
};

TEST_F(Windows, TheMenuTableHasFiveMenusAndTwentySevenItems) {
    // Names and captions are compared together and in order, so moving an item to another place
    // fails here as much as renaming it. The items of the five menus form one list without a
    // border between menus.
    const std::vector<MenuSpec> menus = z().Menus();
    QStringList tops, items;
    for (const MenuSpec& m : menus) {
        tops << m.name + "|" + m.caption;
        for (const MenuItemSpec& i : m.items) items << i.name + "|" + i.caption;
    }
    EXPECT_EQ(tops, QStringList({"mnuFile|File", "mnuData|Reze", "mnuOptions|Options", "mnuDisplay|Display",
                                 "mnuOutput|Output"}));
    EXPECT_EQ(items, QStringList({"mnuOpenItem|Open File",
                                  "mnuCloseFileItem|Close File",
                                  "mnuCloseValidItem|Close ZODEZ",
                                  "mnuRoundItem|Round, Column Width",
                                  "mnuChooseItem|Choose Vectors",
                                  "mnuFontsItem|Font",
                                  "mnuScaleItem|Scale",
                                  "mnuSpecLimitsItem|Specification Limits",
                                  "mnuDispCommentItem|LOD Explanations",
                                  "mnuLODItem|LOD Calculation",
                                  "mnuResidualsItem|Residuals",
                                  "mnuInterpolateYItem|Interpolate Y=F(x)",
                                  "mnuInterpolateXItem|Interpolate X = F(y*)",
                                  "mnuClearItem|Clear Interpolation",
                                  "mnuDispGraphItem|Display Graph and Results",
                                  "mnuDispValidationItem|Display Validation Graph",
                                  "mnuDispResultsItem|Display Results",
                                  "mnuDispValuesItem|Display Values",
                                  "mnuSetupPrinterItem|Setup Printer",
                                  "mnuSetupPrintItem|Setup Print Job",
                                  "mnuPrintDataItem|Print Table of Raw Reze",
                                  "mnuPrintGraphItem|Print Graph and Results",
                                  "mnuPrintValidationItem|Print Validation Graph",
                                  "mnuPrintResultsItem|Print Results",
                                  "mnuPrintValuesItem|Print Values",
                                  "mnuPrintCommentItem|Print LOD Explanations",
                                  "mnuClipboardItem|Copy to Clipboard"}));
    EXPECT_TRUE(ZodezParams().MissingTexts().isEmpty());
}

// With the title page alone, opening a file is possible and the other menus are off. Once a file
// is open the two file items change places, and the output menu is on for the raw table while the
// items that need a finished validation stay off.
TEST_F(Windows, TitlePageAndDataWindowSwitchTheMenus) {
    auto* title = program().Get<frmTitlePage>("frmTitlePage");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->findChild<QLabel*>("lblName")->text(), "Zodez");
    ExpectItems({{"mnuOpenItem", true},
                 {"mnuCloseFileItem", false},
                 {"mnuData", false},
                 {"mnuOptions", false},
                 {"mnuDisplay", false},
                 {"mnuOutput", false}});
    OpenAndChooseX(WorkedFile());
    ExpectItems({{"mnuOpenItem", false},
                 {"mnuCloseFileItem", true},
                 {"mnuRoundItem", true},
                 {"mnuOptions", true},
                 {"mnuScaleItem", false},
                 {"mnuLODItem", false},
                 {"mnuInterpolateXItem", false},
                 {"mnuDisplay", false},
                 {"mnuOutput", true},
                 {"mnuPrintDataItem", true},
                 {"mnuPrintGraphItem", false},
                 {"mnuPrintValidationItem", false},
                 {"mnuClipboardItem", false}});
    // With x chosen, the data window waits for the second step, the choice of y.
    EXPECT_EQ(program().state().DataWindowStep, 2);
}

// The expected rows are built from the worked figures and not read from the validation state,
// apart from the searched x, so the grid is checked against independent numbers.
TEST_F(Windows, TheWorkedSetShowsTheCalibrationViewWithItsNineteenRows) {
    Choose();
    EXPECT_EQ(state().ViewMode, "Graph");
    EXPECT_EQ(data(), nullptr) << "the data window is unloaded";
    const QStringList rows = GridRows(graph()->Results());
    // The searched x is where the half-width of the confidence interval of Y equals half of Y. At
    // 0.662764 the line gives 0.76296, and 2.77317 * sqrt(0.0308333 * (1/6 + 1.337236^2 / 4)) is
    // 0.38148, its half.
    const std::optional<double> half = HalfSignalSearch(z().v.Regression, state().Scale);
    ASSERT_TRUE(half);
    // The tolerance is a five-hundredth of the x axis, 2.2 / 500 = 0.0044, because the search need
    // not hit the exact crossing.
    EXPECT_NEAR(*half, 0.662764, 2.2 / 500);
    // A row is its cells joined by "|", so "|" alone is an empty row. The 4 under the first root
    // is Sxx, and the standard deviation of the intercept is its confidence half-width divided by
    // t, 0.525970 / 2.7731727 = 0.18966.
    EXPECT_EQ(rows,
              QStringList({"abscissa is column|1", "ordinate is column|2", "number of data points|6",
                           "Student's t|" + FS(2.7731727, 3, 8), "|", "slope|" + FS(0.95, 4, 9),
                           "std. dev. of slope| \u00B1" + FS(std::sqrt(0.0308333 / 4), 3, 8),
                           "CL(slope)|" + FS(0.95 - 0.243477, 4, 8) + " ... " + FS(0.95 + 0.243477, 4, 8),
                           "rel. CL(slope)| \u00B1" + FS(100 * 0.243477 / 0.95, 3, 8) + " %", "|",
                           "intercept|" + FS(0.133333, 5, 10),
                           "std. dev. of interc.| \u00B1" + FS(0.525970 / 2.7731727, 3, 8),
                           "CL(intercept)|" + FS(0.133333 - 0.525970, 4, 9) + " ... " + FS(0.133333 + 0.525970, 4, 9),
                           "rel. CL(intercept)| \u00B1" + FS(100 * 0.525970 / 0.133333, 3, 8) + " %", "|",
                           "residual std. dev.| \u00B1" + FS(std::sqrt(0.0308333), 3, 8),
                           "coeff. of det. r\u00B2|" + FS(0.966964, 5, 9), "CI(Y) is >= half|",
                           "of signal at|" + FS(*half, 4, 9) + " [mg/l]"}));
    EXPECT_TRUE(graph()->Results().isVisible());
    ExpectItems({{"mnuDispGraphItem", false},
                 {"mnuDispValidationItem", true},
                 {"mnuScaleItem", true},
                 {"mnuResidualsItem", true},
                 {"mnuClearItem", false},
                 {"mnuRoundItem", false},
                 {"mnuPrintDataItem", false},
                 {"mnuDispResultsItem", true},
                 {"mnuDispValuesItem", true}});
}

// The level x = 3 has one y, so the confirmation of column 2 is followed at once by the refusal.
// The prompter gets both messages in this order before the column is chosen.
TEST_F(Windows, ARefusedGroupAsksForTheAbscissaAgain) {
    OpenAndChooseX(TwoColumnFile({1, 1, 2, 2, 3}, {1.0, 1.2, 2.1, 1.9, 3.2}));
    fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage(QString("Only one abscissa value in data group3. Validation not possible.") + "\n" +
                           "X-vector needs at least two entries for each value." + "\n" +
                           "Choose other vectors or other file !",
                       AnswerOk);
    data()->ChooseColumn(2);
    ProgramFixture::ProcessEvents();
    // No graph window may open after the refusal; the data window is there instead, back at step
    // 1, and the status is empty so that the next choice is not blocked.
    EXPECT_EQ(graph(), nullptr);
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->findChild<QLabel*>("lblProceed")->text(), "Select column for independent variable x");
    EXPECT_TRUE(state().InputStatus.isEmpty());
}

// Both views share one graph window. The validation view hides the grids and turns off the items
// that act on the calibration graph, while the LOD and specification limit items stay available.
TEST_F(Windows, TheValidationViewDrawsTheGraphAndItsLegendInsteadOfTheGrids) {
    Choose();
    Trigger("mnuDispValidationItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "Validation");
    EXPECT_FALSE(graph()->Results().isVisible());
    EXPECT_FALSE(graph()->InterpolationGrid().isVisible());
    ASSERT_TRUE(graph()->PrecisionLimitX());
    // At this x the relative standard deviation of Y falls to 15 %: the line gives 0.86435 and
    // sqrt(0.0308333 * (1/6 + 1.230505^2 / 4)) is 0.12965. The t factor is not part of it, unlike
    // in the search for half the signal.
    EXPECT_NEAR(*graph()->PrecisionLimitX(), 0.769495, 2.2 / 10000);
    ExpectItems({{"mnuDispGraphItem", true},
                 {"mnuDispValidationItem", false},
                 {"mnuScaleItem", false},
                 {"mnuResidualsItem", false},
                 {"mnuInterpolateYItem", false},
                 {"mnuInterpolateXItem", false},
                 {"mnuLODItem", true},
                 {"mnuSpecLimitsItem", true}});

    // The legend on a recording target: its lines, the 15 % point with the x dimension.
    RecordingCanvas c;
    // The twips scale is set before drawing, as the sample lines are looked for at fixed positions
    // of 3500 to 4000 twips.
    c.ScaleTwips();
    DrawValidationLegend(c, {"Arial", 10.5, true, false}, state(), z().v, graph()->PrecisionLimitX());
    const QStringList printed = c.TextStrings();
    EXPECT_TRUE(printed.contains(" GROUPED CALIBRATION POINTS:"));
    EXPECT_TRUE(printed.contains(" rel. 95 %-confidence limits"));
    EXPECT_TRUE(printed.contains(" REGRESSION LINE:"));
    // No limits have been calculated in this session, so the legend has to leave their line out.
    EXPECT_FALSE(printed.contains(" LOD,LOQ"));
    EXPECT_TRUE(printed.contains(" is <= 15 % at x >= " + FS(*graph()->PrecisionLimitX(), 4, 9) + " [mg/l]"));
    // Each sample line stands beside its text, in its style.
    const std::pair<const char*, DrawStyle> samples[] = {{" rel. 95 %-confidence limits", DrawStyle::Dash},
                                                         {" rel. standard deviation", DrawStyle::Dot},
                                                         {" Sigma(Y) in [%]", DrawStyle::Solid}};
    for (auto [text, style] : samples) {
        const RecordingCanvas::Call* t = c.FindText(text);
        ASSERT_NE(t, nullptr) << text;
        bool found = false;
        // A sample counts if its height lies strictly between the top and the bottom of its text.
        // The loop goes through every recorded line, as other parts of the legend may draw lines
        // too.
        for (const auto& l : c.Lines())
            found |= l.x1 == 3500 && l.x2 == 4000 && l.style == style && l.y1 > t->y1 && l.y1 < t->y2;
        EXPECT_TRUE(found) << text;
    }
}

TEST_F(Windows, LinesThatNeverReachTheirSearchedPointsSayNotReached) {
    // A falling line, and one whose relative SD is above 15 % and its half-width above half
    // the signal where the searches start.
    const std::vector<std::vector<double>> ys = {{3.0, 3.2, 2.1, 1.9, 1.0, 1.2}, {-1, 1, 1, 3, 3, 5}};
    // The first set has level means of 3.1, 2.0 and 1.1, hence a slope of -1. The second gives y =
    // 2x - 2 with s2 = 1.5: at the axis end of 3.1, Y is 4.2 with a standard deviation of 0.839,
    // or 20 %, and a half-width of 2.33 against half the signal of 2.1.
    for (const auto& y : ys) {
        // Each data set gets a program of its own, so no open window, scale or interpolation from
        // the first can influence the second. The steps that Choose does for the fixture's program
        // are therefore written out here.
        ProgramFixture fresh{ZodezParams(), MakeModule<ZodezProgram>()};
        fresh.Start();
        const QString path = fresh.WriteFile("cal.dat", TwoColumnFile({1, 1, 2, 2, 3, 3}, y));
        fresh.prompter.ExpectOpenFile(path)
            .ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        fresh.program->OpenFileCommand();
        auto* d = fresh.program->Get<frmData>("frmData");
        ASSERT_NE(d, nullptr);
        d->ChooseColumn(1);
        d->ChooseColumn(2);
        ProgramFixture::ProcessEvents();
        auto* g = fresh.program->Get<frmGraph>("frmGraph");
        ASSERT_NE(g, nullptr);
        // Row 18 is the last of the 19 result rows, the one that otherwise shows the searched x
        // with its unit.
        EXPECT_EQ(g->Results().TextMatrix(18, 1), "not reached");
        fresh.program->Item("mnuDispValidationItem")->trigger();
        ProgramFixture::ProcessEvents();
        // The pointer is fetched again because the change of view may have replaced the window.
        g = fresh.program->Get<frmGraph>("frmGraph");
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->PrecisionLimitX());
        EXPECT_TRUE(fresh.prompter.Done());
    }
}

// The fixed numbers of rows and columns matter, because the cells below are addressed by position:
// points and groups both start at row 3, under three heading rows.
TEST_F(Windows, TheTableWindowShowsThePointsAndTheGroups) {
    Choose();
    Trigger("mnuDispValuesItem");
    frmValues* w = values();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Validate Calibration: Values");
    EXPECT_EQ(w->Results().Rows(), 4);
    const FlexGrid& g = w->Values();
    // Six points, three heading rows and two summary rows, the latter in rows 9 and 10 directly
    // below the last point.
    ASSERT_EQ(g.Rows(), 6 + 5);
    ASSERT_EQ(g.Cols(), 9);
    // Captions that span several columns are repeated in each of their cells: the residuals fill
    // columns 4 and 5, the back-calculated x columns 6 to 8.
    EXPECT_EQ(GridRow(g, 0), QStringList({"i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))",
                                          "Residuals y(i)-Y(x(i))", "Residuals y(i)-Y(x(i))", "Backcalculated X(y(i))",
                                          "Backcalculated X(y(i))", "Backcalculated X(y(i))"}));
    const double rel[] = {-7.6923, 10.7692, 3.2787, -6.5574, 7.2626, -6.1453};
    const double back[] = {91.2281, 112.2807, 103.5088, 92.9825, 107.6023, 93.5673};
    const double cov[] = {22.3526, 21.5477, 9.9876, 10.0033, 7.6550, 7.1041};
    // Columns 5, 7 and 8 hold the relative figures: the residual in % of the line, the x read back
    // in % of the true x, and its coefficient of variation. Column 6 has the x read back in its
    // own unit.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.TextMatrix(i + 3, 5), FS(rel[i], 3, 8)) << i;
        EXPECT_EQ(g.TextMatrix(i + 3, 7), FS(back[i], 4, 9)) << i;
        EXPECT_EQ(g.TextMatrix(i + 3, 8), FS(cov[i], 3, 8)) << i;
    }
    EXPECT_EQ(g.TextMatrix(3, 6), FS(0.912281, 4, 9));
    EXPECT_EQ(g.TextMatrix(9, 5), "Means");
    EXPECT_EQ(g.TextMatrix(10, 5), "resid. SD");
    EXPECT_EQ(g.CellBackColor(9, 1), SummaryRowColor);
    ExpectItems({{"mnuDispValuesItem", false},
                 {"mnuDispResultsItem", true},
                 {"mnuScaleItem", false},
                 {"mnuLODItem", false},
                 {"mnuInterpolateYItem", true},
                 {"mnuDispGraphItem", true}});

    Trigger("mnuDispResultsItem");
    w = values();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Validate Calibration: Results");
    // The calibration view's 19 rows lose three here: the coefficient of determination and the two
    // rows of the searched point.
    EXPECT_EQ(w->Results().Rows(), 16) << "no r\u00B2 and no search rows";
    const FlexGrid& groups = w->Values();
    ASSERT_EQ(groups.Rows(), 3 + 3);
    ASSERT_EQ(groups.Cols(), 8);
    const double mean[] = {1.1, 2.0, 3.0}, sd[] = {0.141421, 0.141421, 0.282843}, relSd[] = {12.856, 7.0711, 9.4281};
    const double cl[] = {1.79687, 1.79687, 3.59373};
    // The x and the running number of a group are equal in this set, hence the same text twice.
    // The relative limit of the first group is 100 * 1.79687 / 1.1 = 163.35 %.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(GridRow(groups, k + 3),
                  QStringList({QString::number(k + 1), QString::number(k + 1), FS(mean[k], 5, 10), FS(sd[k], 3, 8),
                               FS(relSd[k], 3, 8), FS(cl[k], 3, 8), FS(100 * cl[k] / mean[k], 3, 8), "2"}));
    }
    ExpectItems({{"mnuDispValuesItem", true}, {"mnuDispResultsItem", false}});

    // Interpolate from the table window leads back to the calibration graph.
    Trigger("mnuInterpolateYItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "Graph");
    EXPECT_TRUE(graph()->InterpolationGrid().isVisible());
}

// The rounding setting concerns the values from the file; with it off, the number appears with all
// the digits it was read with.
TEST_F(Windows, RoundingShowsTheDataValuesAtItsDigits) {
    Choose(TwoColumnFile({1.23456, 1.23456, 2.5, 2.5}, {1.0, 1.2, 2.1, 1.9}));
    for (bool rounding : {false, true}) {
        // The setting is changed before the command, since the table takes it up when it is
        // displayed.
        state().Table.RoundingOn = rounding;
        state().Table.RoundingDigits = 3;
        Trigger("mnuDispValuesItem");
        ASSERT_NE(values(), nullptr);
        EXPECT_EQ(values()->Values().TextMatrix(3, 1), rounding ? FS(1.23456, 3, 8) : *ParseNumberQuiet("1.23456"));
        // The item for the value table is disabled while that table is shown, so the test goes
        // back to the graph before it asks for the table a second time.
        Trigger("mnuDispGraphItem");
    }
}

// The limits are added to the results on YES and taken away on NO, so the two commands have to run
// in this order for the removal to have something to remove.
TEST_F(Windows, LodYesListsTheLimitsAndNoRemovesThem) {
    Choose();
    fx.prompter.ExpectMessage(QString("Calculate LOD, LOQ") + "\n" + "click YES for calculation, NO for removing",
                              AnswerYes);
    Trigger("mnuLODItem");
    ASSERT_NE(graph(), nullptr);
    ASSERT_NE(z().v.Lod, LimitNotCalculated);
    const QStringList rows = GridRows(graph()->Results());
    // Three rows are added below the usual 19: an empty one and the two limits.
    ASSERT_EQ(rows.size(), 19 + 3);
    EXPECT_EQ(rows.mid(19), QStringList({"|", "limit of detection|" + FS(z().v.Lod, 4, 9),
                                         "limit of quantitation|" + FS(z().v.Loq, 4, 9)}));

    // The asterisk stands for the rest of the message, which was compared in full above.
    fx.prompter.ExpectMessage("Calculate LOD, LOQ*", AnswerNo);
    Trigger("mnuLODItem");
    // NO resets the stored value as well as the rows, so later output finds no limits either.
    EXPECT_EQ(z().v.Lod, LimitNotCalculated);
    EXPECT_EQ(graph()->Results().Rows(), 19);
}

TEST_F(Windows, TheScaleDialogTakesAllSixValuesOrNone) {
    Choose();
    // A copy and not a reference, as the accepted entry at the end changes the scale in state.
    const GraphScale before = state().Scale;
    struct Case {
        const char* xStart;
        const char* xEnd;
        const char* yStart;
        const char* yEnd;
        const char* xTick;
        const char* yTick;
        const char* message;
    };
    // Each case breaks one rule and keeps the others: an end below its start, an end equal to its
    // start, an interval of 0, and an interval of 5 on an axis of length 4.
    const Case refused[] = {
        {"0", "-1", "0", "4", "0.5", "1", "Entry for ABSCISSA TO is to small. Try again"},
        {"0", "4", "3", "3", "0.5", "1", "Entry for ORDINATE TO is to small. Try again"},
        {"0", "4", "0", "4", "0", "1",
         "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again"},
        {"0", "4", "0", "4", "0.5", "5",
         "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again"},
    };
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    // All six boxes are written each time, so a case does not inherit an entry from the one
    // before.
    const auto type = [&](const Case& c) {
        d->Box("txtXStart")->setText(c.xStart);
        d->Box("txtXEnd")->setText(c.xEnd);
        d->Box("txtYStart")->setText(c.yStart);
        d->Box("txtYEnd")->setText(c.yEnd);
        d->Box("txtXInterval")->setText(c.xTick);
        d->Box("txtYInterval")->setText(c.yTick);
    };
    for (const Case& c : refused) {
        type(c);
        fx.prompter.ExpectMessage(c.message, AnswerOk);
        // A refused entry leaves the dialog open for the next try, and the scale must not take
        // over even the valid ones among the six values.
        EXPECT_FALSE(d->Ok());
        EXPECT_EQ(state().Scale.XStart, before.XStart) << c.message;
        EXPECT_EQ(state().Scale.XEnd, before.XEnd) << c.message;
        EXPECT_EQ(state().Scale.YTick, before.YTick) << c.message;
    }
    // An unreadable box is emptied without a message.
    type({"0", "abc", "0", "4", "0.5", "1", ""});
    fx.prompter.ExpectMessage("*", AnswerOk); // the number reader's own message
    EXPECT_FALSE(d->Ok());
    // The emptied box shows the user which entry failed. The scale stays as it was, although the
    // other five texts are valid numbers.
    EXPECT_TRUE(d->Box("txtXEnd")->text().isEmpty());
    EXPECT_EQ(state().Scale.XEnd, before.XEnd);
    // Exit after a refusal keeps the scale in force.
    d->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(state().Scale.XEnd, before.XEnd);
    EXPECT_EQ(state().Scale.XRange, before.XRange);

    Trigger("mnuScaleItem");
    // The dialog has been closed by Exit, so the old pointer must not be used any more.
    d = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    // Exactly a twentieth of the range and exactly the range are accepted.
    type({"0", "4", "0", "4", "0.2", "4", ""});
    // The limits of the interval belong to the allowed range: 4 / 20 = 0.2 for x and the full 4
    // for y both pass.
    EXPECT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    const GraphScale& g = state().Scale;
    // The two ranges were not typed; they follow from start and end and must be updated along with
    // them.
    EXPECT_EQ(std::vector<double>({g.XStart, g.XEnd, g.XRange, g.YStart, g.YEnd, g.YRange, g.XTick, g.YTick}),
              std::vector<double>({0, 4, 4, 0, 4, 4, 0.2, 4}));
    ASSERT_NE(graph(), nullptr);
    // An accepted scale leads back to the graph window, which becomes the current one.
    EXPECT_EQ(program().CurrentMainWindow(), graph());
}

} // namespace

namespace {

// Both levels have the mean 1.5, so the line is horizontal and valid, but no x belongs to a given
// y.
TEST_F(Windows, AHorizontalLineShowsNotCalcWhereNoXCanBeReadBack) {
    Choose(TwoColumnFile({1, 1, 2, 2}, {1, 2, 2, 1}));
    ASSERT_EQ(z().v.Regression.b, 0);
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& g = values()->Values();
    // Rows 3 to 6 are the four points, and columns 6 to 8 are the ones that divide by the slope.
    for (int row = 3; row <= 6; ++row)
        for (int col : {6, 7, 8}) EXPECT_EQ(g.TextMatrix(row, col), "not calc.") << row << "," << col;
    Trigger("mnuDispValidationItem");
    ASSERT_NE(graph(), nullptr);
    // The message is queued before the two commands, since the refusal comes while they run. The
    // mode for x from y has to stay at 0 afterwards, so that no interpolation is left half
    // switched on.
    fx.prompter.ExpectMessage(ZeroSlopeMessage(), AnswerOk);
    Trigger("mnuDispGraphItem");
    Trigger("mnuInterpolateXItem");
    EXPECT_EQ(state().Interpolation.ModeXofY, 0);
}

} // namespace
