// Tandem through its windows: the menus and their states, the title page, the data window's
// range choice and its refusals, the overview with its symbols, the five tables and the pair
// graph with its column grid.
#include "PictureBox.h"
#include "TandemSession.h"
#include "tandem/PairGraph.h"
#include "tandem/Symbols.h"
#include "tandem/Tables.h"
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

using namespace qv;
using namespace qv::tandem;

namespace {

using Session = TandemSession;

TEST_F(Session, TwentyFiveItemsInFiveMenusAndTheTitlePage) {
    // Every text the program looks up has to be present, or later caption checks would fail for
    // the wrong reason.
    EXPECT_TRUE(fx.program->params().MissingTexts().isEmpty());
    int items = 0;
    QStringList menus, names;
    for (const MenuSpec& m : module().Menus()) {
        menus << m.caption;
        // Menu names are collected along with item names because the state rows may switch a whole
        // menu, such as mnuData, as well as a single item.
        names << m.name;
        for (const MenuItemSpec& item : m.items) {
            ++items;
            names << item.name;
            EXPECT_NE(program().Item(item.name), nullptr) << item.name.toStdString();
        }
    }
    EXPECT_EQ(menus, QStringList({"File", "Reze", "Options", "Display", "Output"}));
    EXPECT_EQ(items, 25);
    EXPECT_EQ(program().Item("mnuCloseTandemItem")->text(), "Close TANDEM");
    EXPECT_EQ(program().Item("mnuPrintDataItem")->text(), "PrintTable of Raw Reze");
    // A misspelt name in the enabling table would switch nothing, so each one is looked up among
    // the names gathered above.
    for (const MenuStateRow& row : module().MenuStates())
        for (const QString& name : row.On + row.Off) EXPECT_TRUE(names.contains(name)) << name.toStdString();

    const ProgramParams& params = fx.program->params();
    EXPECT_EQ(params.FeatureLines.size(), 21);
    EXPECT_EQ(params.ReferenceLine, params.FeatureLines[12]);
    EXPECT_EQ(params.Caption, "Correlations");
    // With no file open, only opening is possible: closing a file and four of the five menus are
    // off.
    EXPECT_TRUE(On("mnuOpenItem"));
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(On(off)) << off;
}

// The enabling table walked through its five kinds of window.
TEST_F(Session, EachWindowSwitchesItsMenuItems) {
    // One row per menu item, one column per kind of window. A -1 means not checked: in the data
    // window the whole Display menu is off, so the state of its single items is left open.
    struct Case {
        const char* item;
        int data, overview, values, graph; // 1 on, 0 off
    };
    const Case cases[] = {
        {"mnuOpenItem", 0, 0, 0, 0},          {"mnuCloseFileItem", 1, 1, 1, 1},
        {"mnuRoundItem", 1, 0, 0, 0},         {"mnuScaleItem", 0, 0, 0, 1},
        {"mnuDisplay", 0, 1, 1, 1},           {"mnuDispOverviewItem", -1, 0, 1, 1},
        {"mnuDispMeanStdvItem", -1, 1, 1, 1}, {"mnuDispTItem", -1, 1, 0, 1},
        {"mnuDispGraphItem", -1, 1, 1, 0},    {"mnuPrintDataItem", 1, 0, 0, 0},
        {"mnuPrintOverviewItem", 0, 1, 1, 1}, {"mnuPrintSquaresItem", 0, 1, 1, 1},
        {"mnuPrintGraphItem", 0, 0, 0, 1},    {"mnuClipboardItem", 0, 1, 1, 1},
    };
    // The pointer to member picks the column to compare, so one loop serves all four windows;
    // &Case::graph, for example, reads the last number of each row.
    const auto check = [&](int Case::*column, const char* window) {
        for (const Case& c : cases)
            if (c.*column >= 0) {
                EXPECT_EQ(On(c.item), c.*column == 1) << window << " " << c.item;
            }
    };
    // The windows are walked in the order in which a user reaches them, since each one needs the
    // step before: a file, then a column range, then a view.
    Open();
    check(&Case::data, "data");
    Choose(1, 5);
    ASSERT_NE(overview(), nullptr);
    check(&Case::overview, "overview");
    Trigger("mnuDispTItem"); // the values window in "T": its own item off
    ASSERT_NE(values(), nullptr);
    check(&Case::values, "values");
    Trigger("mnuDispGraphItem");
    ASSERT_NE(graph(), nullptr);
    check(&Case::graph, "graph");
    // Closing the file from the graph must bring back the state before any file was open.
    Trigger("mnuCloseFileItem");
    EXPECT_TRUE(On("mnuOpenItem"));
    EXPECT_FALSE(On("mnuDisplay"));
}

TEST_F(Session, TheDataWindowRefusesFilesAndRangesItCannotUse) {
    const std::pair<const char*, const char*> files[] = {
        {"twocols.dat", "Less than 3 data columns.\nChoose other file"},
        {"tworows.dat", "Less than 3 data rows.\nChoose other file"},
    };
    for (const auto& [file, message] : files) {
        // The answers are queued before the command, because the dialogs come up while it runs.
        fx.prompter.ExpectOpenFile(DataFile(file));
        fx.prompter.ExpectMessage(message);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(data(), nullptr) << file;
    }
    // The next file starts with an empty InputStatus, whatever the two refusals left there.
    state().InputStatus.clear();

    Open("wide.dat");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(),
              "Over which range of columns is the analysis to be carried out ?\nClick on first column");
    fx.prompter.ExpectMessage("The first vector can not be the last column");
    // Column 21 is the last of this file, so no further column could end a range that starts
    // there.
    data()->ChooseColumn(21);
    fx.prompter.ExpectMessage("Confirm Column 1 as first vector", AnswerYes);
    data()->ChooseColumn(1);
    EXPECT_EQ(data()->ProceedText(), "Column 1 is first vector.\nSelect column for last vector");
    fx.prompter.ExpectMessage("Too many vectors (>20).  Choose again");
    // The range counts both ends: 1 to 21 is 21 vectors, one too many, while 1 to 20 further down
    // is just allowed. In the same way 1 to 2 is one too few.
    data()->ChooseColumn(21);
    fx.prompter.ExpectMessage("The last vector can not be the same as the first one");
    data()->ChooseColumn(1);
    fx.prompter.ExpectMessage("Too few vectors (<3).  Choose again");
    data()->ChooseColumn(2);
    // A No keeps the step.
    fx.prompter.ExpectMessage("Confirm column 20 as last vector", AnswerNo);
    data()->ChooseColumn(20);
    // Step 2 waits for the last column. The first column stays chosen after a No, so only the last
    // one has to be clicked again.
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(overview(), nullptr);
    fx.prompter.ExpectMessage("Confirm column 20 as last vector", AnswerYes);
    data()->ChooseColumn(20);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(overview(), nullptr);
    EXPECT_EQ(st().GroupCount, 20);
    EXPECT_EQ(overview()->Overview().Rows(), 20);

    // A column of one value has no standard deviation: refused, back at the first step.
    Trigger("mnuCloseFileItem");
    Open("onevalue.dat");
    fx.prompter.ExpectMessage("Confirm Column 1 as first vector", AnswerYes);
    data()->ChooseColumn(1);
    // The value counts are looked at only after the range is confirmed, and for the columns
    // between the ends too: here it is column 2 that fails.
    fx.prompter.ExpectMessage("Confirm column 3 as last vector", AnswerYes);
    fx.prompter.ExpectMessage("Column 2 contains less than 2 values. Select other columns");
    data()->ChooseColumn(3);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(),
              "Over which range of columns is the analysis to be carried out ?\nClick on first column");
}

TEST_F(Session, TheOverviewShowsOneSymbolPerCorrelatedPair) {
    Open();
    Choose(1, 5);
    frmOverview* o = overview();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(state().ViewMode, "Overview");
    EXPECT_EQ(o->findChild<QLabel*>("lblTitle")->text(), "Correlations: Overview");
    // All five columns have the same number of values, so a single count is shown; with differing
    // counts it is a span such as 8 ... 10.
    EXPECT_EQ(Rows(o->Results()), QStringList({"first column|1", "last column|5", "number of data points|5"}));
    EXPECT_EQ(o->Legend().title(), "Legend (single-tailed test, p = alpha / 2)");
    EXPECT_EQ(o->findChild<QLabel*>("lblLegend(1)")->text(), "0.00 <= p < 0.01");
    EXPECT_EQ(o->findChild<QLabel*>("lblLegend(6)")->text(), "0.16 <= p < 0.50");
    EXPECT_EQ(o->Comment().text(), " Comment:\n     A filled symbol indicates a positive, an empty symbol a negative "
                                   "correlation (slope).");
    const FlexGrid& g = o->Overview();
    // Grid row r stands for column r and grid column c for column c + 1, so the diagonal cells of
    // the grid hold neighbouring columns and the cells below stay empty.
    EXPECT_EQ(Rows(g), QStringList({"|y|twin|flat|down", "x||||", "y||||", "twin||||", "flat||||"}));
    // x-y class 4, x-twin perfect (class 1), x-down negative (P 0.003, 7), y-down negative
    // (P 0.087, 11); pairs with the constant column have T = 0 and no symbol.
    const int symbols[4][4] = {{4, 1, 0, 7}, {0, 4, 0, 11}, {0, 0, 0, 7}, {0, 0, 0, 0}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            // Picture numbers start at 1 and the array at 0, so 4 is found at index 3. Negative
            // pairs lie six higher than positive ones of the same class: P 0.087 is class 5 and
            // becomes 11.
            const int want = symbols[r - 1][c - 1];
            const QImage got = g.CellPicture(r, c);
            if (want == 0)
                EXPECT_TRUE(got.isNull()) << r << "," << c;
            else
                EXPECT_EQ(got, SymbolPictures()[size_t(want - 1)]) << r << "," << c;
        }
    // The window must reach down to the end of the comment label, or its text would be cut off.
    EXPECT_GE(o->HeightTwips(), TopTwipsOf(&o->Comment()) + HeightTwipsOf(&o->Comment()));
}

// Counts of 10, 9 and 8 values; the empty cell of column 2 leaves its row out of every pair.
TEST_F(Session, EmptyCellsLeaveTheirRowOutOfPairsAndGraph) {
    Open("counts.dat");
    Choose(1, 3);
    ASSERT_NE(overview(), nullptr);
    EXPECT_EQ(overview()->Results().TextMatrix(2, 1), "8 ... 10");
    const PairMatrix& m = st().Matrix;
    // Column 1 is full and column 2 lacks one of the 10 rows, which leaves 9. Columns 2 and 3 lack
    // one and two different rows, which leaves 7.
    EXPECT_EQ(m.Pair(1, 2).PairCount, 9);
    EXPECT_NEAR(m.Pair(1, 2).R, 0.9545976, 1e-7);
    EXPECT_EQ(m.Pair(2, 3).PairCount, 7);
    EXPECT_NEAR(m.Pair(2, 3).R, 0.8272021, 1e-7);
    Trigger("mnuDispMeanStdvItem");
    ASSERT_NE(values(), nullptr);
    // The means use every value a column has, so N is the column's own count of 10 or 9 and not
    // that of a pair.
    EXPECT_EQ(values()->Values().TextMatrix(6, 1), "10");
    EXPECT_EQ(values()->Values().TextMatrix(6, 2), "9");

    Trigger("mnuDispGraphItem");
    ASSERT_NE(graph(), nullptr);
    ASSERT_EQ(st().PairX.size(), 9u);
    // The fourth point, index 3, comes from data row 5. PairRows keeps the original row numbers,
    // so marks by row number stay right after a gap.
    EXPECT_EQ(st().PairRows[3], 5) << "row 4 is no point";
    // An empty cell taken as 0 would show up here as a false point and would pull YMin below 1.
    for (double y : st().PairY) EXPECT_NE(y, 0);
    EXPECT_EQ(state().Scale.YMin, 1);
}

TEST_F(Session, TheFiveTablesOfTheMatrix) {
    Open();
    Choose(1, 5);
    // The numbers of one pair hang together: R = 0.7746 has the square 0.6, and with 5 points T =
    // 0.7746 * sqrt(3) / sqrt(0.4) = 2.12.
    struct Case {
        const char *item, *view, *title;
        int row, col;
        const char* text;
    };
    // Grid row 2 is the pair's first column x, grid column 1 the column y.
    const Case cases[] = {
        {"mnuDispTandemCoeffItem", "TandemCoeff", "Correlations: Correlation Coefficients", 2, 1, "0.7746"},
        {"mnuDispTItem", "T", "Correlations: Student's t-Factors", 2, 1, "2.12"},
        {"mnuDispTItem", "T", "Correlations: Student's t-Factors", 2, 2, "9999.00"},
        {"mnuDispPItem", "P", "Correlations: Probabilities of Error", 2, 1, "0.062"},
        {"mnuDispPItem", "P", "Correlations: Probabilities of Error", 2, 2, "<0.001"},
        {"mnuDispPItem", "P", "Correlations: Probabilities of Error", 2, 3, "0.500"},
        {"mnuDispPItem", "P", "Correlations: Probabilities of Error", 2, 4, "0.003 N"},
        {"mnuDispSquaresItem", "Squares", "Correlations: Sums of Squares", 2, 1, "6.000"},
        {"mnuDispMeanStdvItem", "MeanStdv", "Correlations: Means and Standard Deviations", 3, 0, "mean"},
    };
    for (const Case& c : cases) {
        // Cases that share a view stand next to each other, and the item is triggered only on a
        // change, because the item of the view on show is switched off.
        if (state().ViewMode != c.view) Trigger(c.item);
        // The window is fetched again for each case, as a change of view may have replaced it.
        frmValues* v = values();
        ASSERT_NE(v, nullptr) << c.view;
        EXPECT_EQ(state().ViewMode, c.view);
        EXPECT_EQ(v->findChild<QLabel*>("lblTitle")->text(), c.title);
        // The cells are padded to a fixed width, so the blanks are removed before comparing.
        EXPECT_EQ(v->Values().TextMatrix(c.row, c.col).trimmed(), c.text) << c.view << " " << c.row << "," << c.col;
        // MeanStdv has an empty comment text, and its label is hidden rather than shown blank.
        EXPECT_EQ(v->Comment().isVisible(), QString(c.view) != "MeanStdv");
        if (QString(c.view) != "MeanStdv") {
            EXPECT_EQ(v->Comment().text(), ValuesComment(c.view));
            // Tall enough for its lines as the label spaces them: the last one is not cut.
            EXPECT_GE(v->Comment().height(), v->Comment().sizeHint().height()) << c.view;
        }
    }
    // Three header rows, then mean, standard deviation, relative standard deviation and N.
    EXPECT_EQ(values()->Values().Rows(), 7);
    EXPECT_EQ(values()->Values().TextMatrix(6, 0), "N");
    Trigger("mnuDispOverviewItem");
    EXPECT_NE(overview(), nullptr);
}

TEST_F(Session, ThePairGraphKeepsItsPairWhenANewOneIsRefused) {
    Open();
    Choose(1, 5);
    Trigger("mnuDispGraphItem");
    frmGraph* g = graph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(state().ViewMode, "Circles");
    EXPECT_TRUE(g->Circles().isChecked());
    // The graph starts with the first two columns of the chosen range, drawn as circles.
    EXPECT_EQ(st().PairXColumn, 1);
    EXPECT_EQ(st().PairYColumn, 2);
    const FlexGrid& columns = g->Columns();
    EXPECT_EQ(Rows(columns).first(), "Col. |Abscissa|Ordinate");
    EXPECT_EQ(columns.Rows(), 6);
    // Each row of the column grid is a data column, with one cell for the abscissa and one for the
    // ordinate; the two current choices are marked in different colours.
    EXPECT_EQ(columns.CellBackColor(1, 1), 0x00C0FFFFu);
    EXPECT_EQ(columns.CellBackColor(2, 2), 0x00C0FFC0u);
    EXPECT_EQ(g->findChild<QLabel*>("lblHint")->text(),
              "Select column for abscissa and ordinate by clicking on respective cell");

    // The constant column as ordinate: only the message; pair, scale and window stay.
    const GraphScale before = state().Scale;
    fx.prompter.ExpectMessage("Ordinate range is 0, end of calculations, select other vectors !");
    // Row 4, cell 2 asks for column 4 as ordinate. It is constant, so the axis would have no
    // length.
    g->Columns().ClickCell(4, 2);
    ProgramFixture::ProcessEvents();
    // The same pointer shows that the window was not even rebuilt, and the scale values below that
    // the refused pair never reached the shared state.
    EXPECT_EQ(graph(), g);
    EXPECT_EQ(st().PairYColumn, 2);
    EXPECT_EQ(state().Scale.YStart, before.YStart);
    EXPECT_EQ(state().Scale.YRange, before.YRange);

    // The same column on both axes: a diagonal; then the row numbers as marks.
    g->Columns().ClickCell(1, 2);
    ProgramFixture::ProcessEvents();
    // From here the window is asked for anew instead of using g, since an accepted choice may put
    // another window in its place.
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().PairYColumn, 1);
    EXPECT_EQ(st().PairX, st().PairY);
    EXPECT_EQ(graph()->Columns().CellBackColor(1, 2), 0x00C0FFC0u);
    graph()->Index().click();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(state().ViewMode, "Index");
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(graph()->Index().isChecked());

    // A new choice of columns starts the graph again with the first two, as circles.
    Trigger("mnuChooseItem");
    Choose(2, 5);
    Trigger("mnuDispGraphItem");
    // The starting pair follows the range: with 2 to 5 it is columns 2 and 3, and the earlier
    // choice of pair and marks is dropped.
    EXPECT_EQ(st().PairXColumn, 2);
    EXPECT_EQ(st().PairYColumn, 3);
    EXPECT_EQ(state().ViewMode, "Circles");
}

// A constant first column: no graph, the data window at its first step instead.
TEST_F(Session, AGraphOfAConstantColumnLeadsBackToTheDataWindow) {
    Open("flatfirst.dat");
    Choose(1, 3);
    ASSERT_NE(overview(), nullptr);
    EXPECT_EQ(overview()->Overview().CellPicture(1, 1), QImage()) << "T = 0: no symbol";
    fx.prompter.ExpectMessage("Abscissa range is 0, end of calculations, select other vectors !");
    Trigger("mnuDispGraphItem");
    // Unlike a refusal inside an open graph, there is no earlier pair to keep, so the user is sent
    // back to choose other columns.
    EXPECT_EQ(graph(), nullptr);
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
    // The refusal must leave no status behind that the next command could take for its own.
    EXPECT_TRUE(state().InputStatus.isEmpty());
}

// The shell's commands in Tandem's menus: Round in the data window, Font rebuilding the window in
// front, the print-job setup, and the close command ending the program.
TEST_F(Session, TheShellsCommandsServeTheMenus) {
    Open();
    // The * at the end stands for the rest of the text. The answer 3 lies within the 2 to 14
    // digits asked for.
    fx.prompter.ExpectInput("Input number of digits (min: 2, max: 14) you want your data to be rounded !*", "3");
    Trigger("mnuRoundItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->findChild<QLabel*>("lblRounding")->text(), "Numbers are rounded to 3 significant digits");
    Choose(1, 5);
    fx.prompter.ExpectFont({"Arial", 12, true, false});
    Trigger("mnuFontsItem");
    ASSERT_NE(overview(), nullptr);
    // The size is read from the overview as it stands after the command, which shows that the new
    // font reached the grid too.
    EXPECT_EQ(overview()->Overview().GridFont().Size, 12);
    Trigger("mnuSetupPrintItem");
    EXPECT_TRUE(program().IsLoaded("frmSetupPrint"));
    // The setup window is unloaded first, so that the close command meets only the program's own
    // windows and its one message.
    program().Unload("frmSetupPrint");
    fx.prompter.ExpectMessage("The program *");
    Trigger("mnuCloseTandemItem");
    EXPECT_TRUE(fx.quitCalled);
}

// After a font change the data window's frames and their labels take the chosen font, each
// frame as wide as its texts (the rounding note on one line, the later prompt without a
// wrap), side by side and the grid under them.
TEST_F(Session, TheDataWindowsFramesFollowTheFont) {
    Open();
    // Rounding is switched on first because its note is one of the texts measured below.
    fx.prompter.ExpectInput("Input number of digits*", "3");
    Trigger("mnuRoundItem");
    // A small and a large size, one after the other: frames sized once for the first font would be
    // too narrow for the second.
    for (double size : {9.0, 16.0}) {
        fx.prompter.ExpectFont({"Arial", size, true, false});
        Trigger("mnuFontsItem");
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
        QWidget* previous = nullptr;
        // The names run from left to right, which lets each frame be compared with the one before
        // it.
        for (const char* name : {"fraSize", "fraProceed", "fraRound"}) {
            auto* frame = data()->findChild<QGroupBox*>(name);
            EXPECT_EQ(frame->font().pointSizeF(), size) << name;
            EXPECT_GE(frame->width(), QFontMetrics(frame->font()).horizontalAdvance(frame->title())) << name;
            if (previous) {
                EXPECT_GT(frame->x(), previous->x() + previous->width()) << name << " at " << size;
            }
            previous = frame;
        }
        // The proceed label at its widest: after the first column.
        fx.prompter.ExpectMessage("Confirm Column 1 as first vector", AnswerYes);
        // The prompt now has two lines. The second turn expects the same question again, so after
        // a font change the window has to be back at its first step.
        data()->ChooseColumn(1);
        for (const char* name : {"lblRows", "lblColumns", "lblProceed", "lblRounding"}) {
            auto* label = data()->findChild<QLabel*>(name);
            const QFontMetrics fm(label->font());
            EXPECT_EQ(label->font().pointSizeF(), size) << name;
            // The longest single line sets the width needed; measuring the whole text at once
            // would count the lines end to end.
            int widest = 0;
            for (const QString& line : label->text().split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
            EXPECT_GE(label->width(), widest) << name << " at " << size;
            EXPECT_GE(label->height(), fm.height() * (label->text().count('\n') + 1)) << name << " at " << size;
            // A label large enough for its text could still stick out of its frame, so its
            // position is checked too.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name << " at " << size;
        }
        auto* rounding = data()->findChild<QLabel*>("lblRounding");
        // Less than two line heights means that the note was not wrapped.
        EXPECT_LT(rounding->height(), 2 * QFontMetrics(rounding->font()).height()) << "one line at " << size;
        auto* frame = data()->findChild<QGroupBox*>("fraProceed");
        // Top and height are both taken in twips, the unit of the grid's own Top.
        EXPECT_GT(data()->Grid().Top(), TopTwipsOf(frame) + HeightTwipsOf(frame));
    }
}

} // namespace
