// Spreadstat through its windows: the title page, the data window's column choice and its
// refusals, the graph and table windows of both views, their menus, the specification limits.
#include "PictureBox.h"
#include "SpreadstatSession.h"
#include <QLabel>
#include <QMenu>

using namespace qv;
using namespace qv::spreadstat;

namespace {

using Session = SpreadstatSession;

} // namespace

TEST_F(Session, TwentyItemsInFiveMenusAndTheTitlePage) {
    EXPECT_TRUE(fx.program->params().MissingTexts().isEmpty());
    int items = 0;
    QStringList menus;
    // The items listed by the module are looked up by name in the running program, so an item that
    // is listed but cannot be found there shows up with its name.
    for (const MenuSpec& m : module().Menus()) {
        menus << m.caption;
        items += static_cast<int>(m.items.size());
        for (const MenuItemSpec& item : m.items)
            EXPECT_NE(program().Item(item.name), nullptr) << item.name.toStdString();
    }
    EXPECT_EQ(menus, QStringList({"File", "Reze", "Options", "Display", "Output"}));
    EXPECT_EQ(items, 20);
    EXPECT_EQ(fx.program->params().FeatureLines.size(), 9);
    EXPECT_EQ(fx.program->params().FeatureTextGap, 500);
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
}

TEST_F(Session, AConfirmedColumnShowsTheGraphOfPopulationAndMean) {
    Open();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(), "Select column (vector) for analysis");
    // No: nothing happens.
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerNo);
    data()->ChooseVector(1);
    // N is still 0, so nothing was computed after the No, and the data window stays in front.
    EXPECT_EQ(st().Stats.N, 0);
    EXPECT_EQ(program().CurrentMainWindow(), data());

    Choose(1);
    // The graph takes the place of the data window: data() is null after this, so a pointer taken
    // from it earlier must not be used.
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(data(), nullptr);
    EXPECT_EQ(state().ViewMode, "Mean");
    EXPECT_EQ(Rows(graph()->Results()),
              QStringList({"data from column|1", "mean| 10.000", "standard deviation| 2.00",
                           "rel. standard deviation| 20.0 %", "std. dev. of mean| 0.632", "number of data points|10"}));
    // The results have no heading row; column 0 is fixed because it holds the labels.
    EXPECT_EQ(graph()->Results().FixedRows(), 0);
    EXPECT_EQ(graph()->Results().FixedCols(), 1);
    const PictureBox& pic = graph()->Picture();
    EXPECT_EQ(pic.width(), pic.height());
    EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Mean and Standard Deviation");
}

TEST_F(Session, ColumnsThatCannotBeComputedAreRefused) {
    struct Case {
        int column;
        QString message;
        QString proceed;
    };
    const Case cases[] = {
        {2, QString("Less than 2 data points") + "\n" + "Choose other vectors", "Select column (vector) for analysis"},
        {3, "Abscissa range is 0, end of calculations, select other abscissa vector !",
         "Select column (vector) for analysis"},
    };
    Open();
    for (const Case& c : cases) {
        // The question comes first, answered Yes, and then the refusal; both are queued before
        // ChooseVector raises them. The file is opened once for both cases, so the second one also
        // checks that a refused column leaves the data window ready for another choice.
        fx.prompter.ExpectMessage(ConfirmColumnQuestion(c.column), AnswerYes).ExpectMessage(c.message);
        data()->ChooseVector(c.column);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(graph(), nullptr) << c.column;
        ASSERT_NE(data(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow(), data());
        EXPECT_EQ(data()->ProceedText(), c.proceed);
        EXPECT_FALSE(program().IsEnabled("mnuDisplay"));
        EXPECT_FALSE(program().IsEnabled("mnuPrintGraphItem"));
    }
}

TEST_F(Session, AFileOfOneRowGoesBackToTheTitlePage) {
    // The script holds the file dialog and one message, with no column question: a table of one
    // row is refused before a column can be chosen.
    fx.prompter.ExpectOpenFile(DataFile("onerow.dat"))
        .ExpectMessage(QString("Less than 2 data rows.") + "\n" + "Choose other file");
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(data(), nullptr);
    ASSERT_NE(program().CurrentMainWindow(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmTitlePage");
}

TEST_F(Session, TheMenusFollowTheWindowAndItsView) {
    Open();
    struct Row {
        const char* item;
        bool data, graphMean, graphStdv, valuesMean, valuesStdv;
    };
    // The five flags are the states in the order in which check() picks them by k. The Display
    // item for what is already on the screen is disabled, for instance mnuDispGraphItem in the
    // Mean graph, while the other three stay enabled. Specification limits are offered in the Mean
    // graph alone, the scale in both graphs.
    const Row rows[] = {
        {"mnuOpenItem", false, false, false, false, false},      {"mnuCloseFileItem", true, true, true, true, true},
        {"mnuRoundItem", true, false, false, false, false},      {"mnuScaleItem", false, true, true, false, false},
        {"mnuSpecLimitsItem", false, true, false, false, false}, {"mnuDisplay", false, true, true, true, true},
        {"mnuDispGraphItem", false, false, true, true, true},    {"mnuDispGraph2Item", false, true, false, true, true},
        {"mnuDispValuesItem", false, true, true, false, true},   {"mnuDispValues2Item", false, true, true, true, false},
        {"mnuPrintDataItem", true, false, false, false, false},  {"mnuPrintGraph2Item", false, true, true, true, true},
        {"mnuClipboardItem", false, true, true, true, true},
    };
    const auto check = [&](int k, const char* where) {
        for (const Row& r : rows) {
            const bool want[] = {r.data, r.graphMean, r.graphStdv, r.valuesMean, r.valuesStdv};
            EXPECT_EQ(program().IsEnabled(r.item), want[k]) << r.item << " in " << where;
        }
    };
    check(0, "data window");
    Choose(1);
    check(1, "graph Mean");
    Trigger("mnuDispGraph2Item");
    EXPECT_EQ(state().ViewMode, "Stdv");
    check(2, "graph Stdv");
    // Triggered from the Stdv graph, this item leads to the table of the Mean view: a Display item
    // sets the view as well as the window.
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    check(3, "values Mean");
    Trigger("mnuDispValues2Item");
    check(4, "values Stdv");
}

TEST_F(Session, TheTablesOfBothViewsAtPZeroPointZeroFive) {
    Open();
    Choose(1);
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& mean = values()->Values();
    EXPECT_EQ(mean.Rows(), 11);
    EXPECT_EQ(mean.Cols(), 7);
    EXPECT_EQ(mean.FixedRows(), 2);
    EXPECT_EQ(mean.TextMatrix(0, 1), "confidence interval (CI) and limits (CL) of population x and mean x");
    EXPECT_EQ(mean.TextMatrix(0, 6), mean.TextMatrix(0, 1)) << "the title merged over the six columns";
    EXPECT_TRUE(mean.MergeRow(0));
    QStringList levels;
    for (int c = 1; c <= 6; ++c) levels << mean.TextMatrix(1, c);
    EXPECT_EQ(levels, QStringList({" .2", " .1", " .05", " .02", " .01", " .002"}));
    // Column 3 is p = .05. mid(2) skips the title and the row of levels, which leaves rows 2 to 10
    // with the empty row 6 between the two blocks. The cells keep the leading blank of the
    // formatted numbers.
    EXPECT_EQ(Column(mean, 3).mid(2),
              QStringList({" 4.53", " 45.3", " 14.526", " 5.4743", "", " 1.43", " 14.3", " 11.431", " 8.5689"}));
    EXPECT_EQ(Rows(values()->Results()).size(), 6);

    Trigger("mnuDispValues2Item");
    // Fetched again after the switch instead of reading on through the first reference, as the
    // grid shown now has 7 rows in place of 11.
    const FlexGrid& stdv = values()->Values();
    EXPECT_EQ(stdv.Rows(), 7);
    EXPECT_EQ(stdv.TextMatrix(0, 1), "confidence interval (CI) and limits (CL) of standard deviation (Stdv)");
    EXPECT_EQ(Column(stdv, 0).mid(2),
              QStringList({"CI(Stdv)", "upper CL(Stdv)", "lower CL(Stdv)", "factor CLU/Stdv", "factor CLL/Stdv"}));
    EXPECT_EQ(Column(stdv, 3).mid(2), QStringList({" 2.27", " 3.65", " 1.38", " 1.82", " 0.688"}));
}

TEST_F(Session, AMeanOfZeroShowsNotCalculatedInItsRelativeCells) {
    Open();
    Choose(4);
    ASSERT_NE(graph(), nullptr);
    // Row 3 of the results is the relative standard deviation. In the table below, rows 3 and 8
    // are the relative intervals of x and of mean x, and row 2 is an absolute one that needs no
    // division by the mean.
    EXPECT_EQ(graph()->Results().TextMatrix(3, 1), "not calc.");
    Trigger("mnuDispValuesItem");
    const FlexGrid& g = values()->Values();
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(g.TextMatrix(3, c), "not calc.");
        EXPECT_EQ(g.TextMatrix(8, c), "not calc.");
        EXPECT_NE(g.TextMatrix(2, c), "not calc.");
    }
}

TEST_F(Session, SpecificationLimitsAreListedInTheMeanViewAndGoWithChooseVectors) {
    Open();
    Choose(1);
    const QString head = QString("Add problem-specific specification limits for comparison") + "\n" +
                         "(enter ZERO for removing)" + "\n\n";
    // The lower limit is asked for first, then the upper one, each under the same heading. Both
    // answers have to be queued before the menu item is triggered.
    fx.prompter.ExpectInput(head + "Set lower limit:", "6").ExpectInput(head + "Set upper limit:", "14.5");
    Trigger("mnuSpecLimitsItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().LowerSpecLimit, 6);
    EXPECT_EQ(st().UpperSpecLimit, 14.5);
    const QStringList rows = Rows(graph()->Results());
    ASSERT_EQ(rows.size(), 8);
    // The limits follow the six rows of statistics, hence the indexes 6 and 7.
    EXPECT_EQ(rows[6], "lower specification limit|6 [%]");
    EXPECT_EQ(rows[7], "upper specification limit|14.5 [%]");
    Trigger("mnuDispGraph2Item");
    EXPECT_EQ(graph()->Results().Rows(), 6) << "listed in the Mean view only";

    Trigger("mnuChooseItem");
    EXPECT_EQ(st().LowerSpecLimit, 0);
    EXPECT_EQ(st().UpperSpecLimit, 0);
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(), "Select column (vector) for analysis");
    Choose(1);
    // Six rows would also fit the Stdv view, so the zeros checked above are the proof that the
    // limits are gone. This line adds that choosing the same column does not bring them back.
    EXPECT_EQ(graph()->Results().Rows(), 6);
}

// Choose Vectors closes the scale dialog of the old choice, whose OK showed the old graph again.
TEST_F(Session, ChooseVectorsClosesTheScaleDialog) {
    Open();
    Choose(1);
    // The dialog does not block: Trigger returns while it is loaded, so another menu command can
    // be given with it still open.
    Trigger("mnuScaleItem");
    ASSERT_TRUE(program().IsLoaded("frmDefScale"));
    Trigger("mnuChooseItem");
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    ASSERT_NE(data(), nullptr);
}

// The title and the results stand whole left of the graph: with a large font and long limits
// the results grid ran under the graph and its first column past the window's left edge.
TEST_F(Session, TheResultsStandWholeLeftOfTheGraph) {
    Open();
    Choose(1);
    // Looks the graph up on each call, because the window is reloaded below and a position taken
    // now would belong to the old layout.
    const auto graphLeft = [&] { return LeftTwipsOf(graph()->findChild<QWidget*>("picGraph")); };
    const int side = graph()->HeightTwips() - 450;
    EXPECT_EQ(WidthTwipsOf(graph()->findChild<QWidget*>("picGraph")), side) << "the documented square";
    // Font and limits are written straight to the state, without the prompts, and are shown once
    // the window is reloaded. The limits have 14 and 15 characters, which together with the larger
    // font makes the grid need far more width than the usual results.
    fx.state.MainFont.Size = 14;
    st().LowerSpecLimit = 999999999.9995;
    st().UpperSpecLimit = 1000000000.0015;
    program().ReloadCurrentMainWindow();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    const FlexGrid* grid = graph()->findChild<FlexGrid*>("grdResults");
    ASSERT_NE(grid, nullptr);
    // Both edges are checked, as a grid that is too wide could pass one test by being pushed past
    // the other edge.
    EXPECT_GE(grid->Left(), 0);
    EXPECT_LE(grid->Left() + grid->Width(), graphLeft());
    const QWidget* title = graph()->findChild<QWidget*>("lblTitle");
    EXPECT_GE(LeftTwipsOf(title), 0);
    EXPECT_LE(LeftTwipsOf(title) + WidthTwipsOf(title), graphLeft());
}
