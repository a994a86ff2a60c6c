// Cubeview through its real forms: the data window's three-step choice, the graph window with the
// dial, the scale dialog for three axes, the table window and the menu states of each window.
#include "CubeSession.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "WindowGeometry.h"
#include "cubeview/frmCubeScale.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace qv;
using namespace qv::cubeview;

namespace {

using Windows = CubeSession;

QString Proceed(frmCubeData& d) { return d.findChild<QLabel*>("lblProceed")->text(); }

TEST_F(Windows, AFileWithTooFewColumnsOrRowsIsRefusedBackToTheTitlePage) {
    // The inner lists are columns. The first file has two columns of three rows and the second
    // three columns of two rows, so each falls short in one direction only.
    const struct {
        QByteArray file;
        QString message;
    } cases[] = {
        {CubeFile({{"1", "2", "3"}, {"4", "5", "6"}}), "Less than 3 data columns.\nChoose other file"},
        {CubeFile({{"1", "2"}, {"4", "5"}, {"7", "8"}}), "Less than 3 data rows.\nChoose other file"},
    };
    for (const auto& c : cases) {
        // The file choice and the refusal are both scripted up front because the one command below
        // runs through both.
        fx.prompter.ExpectOpenFile(fx.WriteFile("few.dat", c.file)).ExpectMessage(c.message);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
        // The refusal comes before a data window is left open, so the title page stays the main
        // window.
        EXPECT_EQ(data(), nullptr) << c.message.toStdString();
        EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmTitlePage");
        EXPECT_EQ(state().InputStatus, "") << "the refusal is not carried into the next command";
    }
    Open(FixtureFile());
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->findChild<QLabel*>("lblTitle")->text(), "Display 3-Dimensional Reze: Raw Reze");
    EXPECT_EQ(Proceed(*data()), "Select column for abscissa x");
    EXPECT_EQ(state().DataWindowStep, 1);
}

TEST_F(Windows, TheThreeStepChoiceRefusesRepeatsAndCollectsThePoints) {
    Open(FixtureFile());
    frmCubeData& d = *data();
    // The answer No must leave the step at 1, so that column 2 can be offered again right after.
    fx.prompter.ExpectMessage("Confirm column 2 as abscissa x", AnswerNo);
    d.ClickColumn(2);
    EXPECT_EQ(state().DataWindowStep, 1) << "No changes nothing";
    Confirm(2, "abscissa x");
    EXPECT_EQ(Proceed(d), "Column 2 is abscissa x.\nSelect column for ordinate y");
    fx.prompter.ExpectMessage("The ordinate y can not be the same as the abscissa x");
    d.ClickColumn(2);
    Confirm(1, "ordinate y");
    EXPECT_EQ(Proceed(d), "Column 1 is ordinate y.\nSelect column for height z");
    // Both earlier choices are barred for the height, and neither click may move the step.
    for (int taken : {1, 2}) {
        fx.prompter.ExpectMessage("The height z can not be the same as the abscissa x or the ordinate y");
        d.ClickColumn(taken);
    }
    d.ClickColumn(0); // the row numbers are no column
    EXPECT_EQ(state().DataWindowStep, 3);
    Confirm(3, "height z");

    // The last confirmation replaces the data window with the graph window. The reference d is not
    // to be used from here on.
    EXPECT_EQ(data(), nullptr) << "the data window is unloaded";
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    // The row without a height is left out; the others keep the file's order.
    const CubePoints& p = cube().Points;
    ASSERT_EQ(p.Count, 4);
    EXPECT_EQ(std::vector<double>(p.X.begin(), p.X.begin() + 4), (std::vector<double>{4, 4, 6, 5}));
    EXPECT_EQ(std::vector<double>(p.Z.begin(), p.Z.begin() + 4), (std::vector<double>{57.5, 62.25, 59, 65}));
    // Cells of a row are joined by a bar, so the blank row between the count and the angle reads
    // as a single bar.
    EXPECT_EQ(GridRows(graph()->Results()),
              (QStringList{"abscissa is column|2", "ordinate is column|1", "height is column|3",
                           "number of data points|4", "|", "rotation angle|20 °"}));
    EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Display 3-Dimensional Reze");
}

TEST_F(Windows, AnAxisWithoutSpreadSendsTheChoiceBackToItsStep) {
    // Column 2 holds one value only.
    Open(CubeFile({{"1", "2", "3"}, {"5", "5", "5"}, {"7", "8", "9"}}));
    // The first two steps do not look at the spread. The constant column is accepted as ordinate
    // here and refused only once the height completes the choice.
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    // Two messages come from one click: the confirmation, then the refusal found while collecting.
    // They are scripted in that order.
    fx.prompter.ExpectMessage("Confirm column 3 as height z", AnswerYes)
        .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
    data()->ClickColumn(3);
    ASSERT_NE(data(), nullptr);
    // The choice goes back to the axis at fault. The abscissa is kept and the prompt names its
    // column.
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(Proceed(*data()), "Column 1 is abscissa x.\nSelect column for ordinate y");
    Confirm(3, "ordinate y");
    // Column 2 can be offered as the height because going back to step 2 released it from the
    // ordinate.
    fx.prompter.ExpectMessage("Confirm column 2 as height z", AnswerYes)
        .ExpectMessage("Range for height z is 0, end of calculations, select other vector for height !");
    data()->ClickColumn(2);
    // The height itself is at fault this time, so the step stays at 3 and both earlier choices
    // hold.
    EXPECT_EQ(state().DataWindowStep, 3);
    EXPECT_EQ(Proceed(*data()), "Column 3 is ordinate y.\nSelect column for height z");
    EXPECT_EQ(graph(), nullptr);
}

TEST_F(Windows, TheDialTurnsTheCubeToTheLatestPositionOnly) {
    Choose();
    frmGraph& g = *graph();
    // A copy of the picture, kept for comparison once the dial has redrawn the cube.
    const QImage before = g.Picture().Image();
    EXPECT_EQ(cube().Rotation.DialReady, -1);
    EXPECT_FALSE(g.DialMove(2, 1, 1)) << "only the left button turns the dial";
    EXPECT_EQ(cube().Rotation.Angle, 20);

    // Equal x and y to the right of the centre give 45 degrees.
    ASSERT_TRUE(g.DialMove(1, 1, 1));
    EXPECT_EQ(cube().Rotation.Angle, 45);
    // The angle is held twice, in the grid on screen and in the table used for copying, and both
    // have to follow the dial.
    EXPECT_EQ(g.Results().TextMatrix(5, 1), "45 °");
    EXPECT_EQ(g.Table("grdResults")->Text(5, 1), "45 °") << "the copied table shows the angle shown";
    EXPECT_NE(g.Picture().Image(), before);
    // The dial is ready again after the redraw. If it stayed busy, each later move would be
    // refused.
    EXPECT_EQ(cube().Rotation.DialReady, -1);
    // With a positive angle the left end is corner 3, at U = -sin of the angle. The graph scale
    // has to be worked out again with each turn or the cube would be drawn to old extents.
    EXPECT_DOUBLE_EQ(state().Scale.XStart, -std::sin(DegreesToRadians(45))) << "the extents follow the angle";

    // Moves that come faster than the cube is drawn: the last one is drawn.
    for (auto [x, y] : {std::pair{-1.0, -0.5}, {1.0, 0.5}, {-1.0, 0.5}}) emit g.Dial().MouseMove(1, x, y);
    // The three positions mean -90, 26 and 90 degrees. All are sent before the event queue runs,
    // and the cube must end at the last of them.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(cube().Rotation.Angle, 90);
    EXPECT_EQ(g.Results().TextMatrix(5, 1), "90 °");
    EXPECT_DOUBLE_EQ(cube().Rotation.Radians, 1.570795);
}

// Open and Windows here hide the Open of CubeSession and the alias Windows above, so inside these
// tests they mean the dialog and the three axis windows.
struct ScaleDialog : CubeSession {
    frmCubeScale& Open() {
        Trigger("mnuScaleItem");
        // The form is registered as frmDefScale, which differs from its class name. The lookup
        // needs the registered name.
        auto* d = program().Get<frmCubeScale>("frmDefScale");
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // The nine entries in the order OK reads them.
    void Enter(frmCubeScale& d, const QStringList& texts) {
        // From and to of each axis come first, then the three intervals. Each list of entries in
        // the tests follows this order and must hold nine texts, since they are read by index
        // without a check.
        const char* names[] = {"txtXStart", "txtXEnd",      "txtYStart",    "txtYEnd",     "txtZStart",
                               "txtZEnd",   "txtXInterval", "txtYInterval", "txtZInterval"};
        for (int i = 0; i < 9; ++i) d.Box(names[i])->setText(texts[i]);
    }
    // The windows are returned by value, so a result taken before an entry stays as a snapshot to
    // compare with.
    std::array<AxisWindow, 3> Windows() { return {cube().Abscissa, cube().Ordinate, cube().Height}; }
};

TEST_F(ScaleDialog, ShowsTheExtremesWindowsAndTicksOfTheThreeAxes) {
    Choose();
    frmCubeScale& d = Open();
    // Each window is its data range widened by a twentieth at both ends: 60 .. 80 gives 59 .. 81.
    // The height's 57.5 .. 65 gives 57.125 .. 65.375, shown with four significant digits as 57.13
    // and 65.38.
    const std::pair<const char*, const char*> shown[] = {
        {"txtXmin", " 60.00"},      {"txtXmax", " 80.00"},       {"txtYmin", " 4.000"},      {"txtYmax", " 6.000"},
        {"txtZmin", " 57.50"},      {"txtZmax", " 65.00"},       {"txtXStart", " 59.00"},    {"txtXEnd", " 81.00"},
        {"txtYStart", " 3.900"},    {"txtYEnd", " 6.100"},       {"txtZStart", " 57.13"},    {"txtZEnd", " 65.38"},
        {"txtXInterval", " 5.000"}, {"txtYInterval", " 0.5000"}, {"txtZInterval", " 2.000"},
    };
    for (auto [name, text] : shown) EXPECT_EQ(d.Box(name)->text(), text) << name;
    // The extremes come from the data and are for reading only. The windows and intervals are what
    // can be entered.
    EXPECT_TRUE(d.Box("txtXmin")->isReadOnly());
}

TEST_F(ScaleDialog, ARefusedEntryLeavesAllThreeWindowsAsTheyWere) {
    Choose();
    const auto before = Windows();
    // An end must lie above its start, so equal values are refused too. With a range of 10 an
    // interval may run from 10 / 20 = 0.5 to 10, so 0.4 is too small and 11 and 10.5 are too
    // large.
    const struct {
        QStringList entries;
        QString message;
    } cases[] = {
        {{"0", "0", "0", "10", "0", "10", "1", "1", "1"}, "Entry for ABSCISSA TO is to small. Try again"},
        {{"0", "10", "5", "4", "0", "10", "1", "1", "1"}, "Entry for ORDINATE TO is to small. Try again"},
        {{"0", "10", "0", "10", "3", "3", "1", "1", "1"}, "Entry for HEIGHT is to small. Try again"},
        {{"0", "10", "0", "10", "0", "10", "0.4", "1", "1"},
         "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again"},
        {{"0", "10", "0", "10", "0", "10", "1", "11", "1"},
         "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again"},
        {{"0", "10", "0", "10", "0", "10", "1", "1", "10.5"},
         "Entry for TIC INTERVAL HEIGHT is to small or to high. Try again"},
    };
    frmCubeScale& d = Open();
    for (const auto& c : cases) {
        Enter(d, c.entries);
        fx.prompter.ExpectMessage(c.message);
        // A refusal leaves the dialog open, which is why the same d serves all the cases.
        EXPECT_FALSE(d.Ok());
        EXPECT_EQ(fx.prompter.LastTitle(), "Define Scale");
        // Nothing is stored until all nine entries have passed. In the case of the height 3 .. 3,
        // the valid new abscissa and ordinate must not have been taken over either.
        EXPECT_EQ(Windows(), before) << c.message.toStdString();
    }
    // An unreadable entry is emptied; the windows stay too.
    Enter(d, {"0", "10", "0", "x", "0", "10", "1", "1", "1"});
    fx.prompter.ExpectMessage("Entry 'x' is not a readable number.*");
    EXPECT_FALSE(d.Ok());
    // Only the entry at fault is checked for being cleared, so the user can type it again.
    EXPECT_EQ(d.Box("txtYEnd")->text(), "");
    EXPECT_EQ(Windows(), before);
    EXPECT_EQ(state().InputStatus, "");
    d.Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Windows(), before) << "Exit changes nothing";
}

TEST_F(ScaleDialog, TicksOfATwentiethOrTheWholeRangeAreTakenAndTheCubeRedrawn) {
    Choose();
    const QImage before = graph()->Picture().Image();
    frmCubeScale& d = Open();
    // The intervals sit exactly on their limits: 2 is 40 / 20, 10 is the whole ordinate range, and
    // 0.75 is 15 / 20. Both limits are therefore inclusive.
    Enter(d, {"50", "90", "0", "10", "55", "70", "2", "10", "0.75"});
    EXPECT_TRUE(d.Ok());
    ProgramFixture::ProcessEvents();
    // An accepted entry closes the dialog, so d is not used after this point.
    EXPECT_EQ(program().Get<frmCubeScale>("frmDefScale"), nullptr);
    const auto w = Windows();
    // The values are the data's smallest and largest, start, end, range and tick. The first two
    // stay as collected, since the dialog changes only the window around them.
    EXPECT_EQ(w[0], (AxisWindow{60, 80, 50, 90, 40, 2}));
    EXPECT_EQ(w[1], (AxisWindow{4, 6, 0, 10, 10, 10}));
    EXPECT_EQ(w[2], (AxisWindow{57.5, 65, 55, 70, 15, 0.75}));
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_NE(graph()->Picture().Image(), before);
    EXPECT_EQ(cube().Rotation.Angle, 20) << "the cube is redrawn at the angle it had";
}

TEST_F(Windows, TheTableListsEveryPointWithItsProjectionAtTheCurrentAngle) {
    Choose();
    ASSERT_TRUE(graph()->DialMove(1, 1, 0)); // angle 0: U = a, V = c + 0.2 b
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(), "Display 3-Dimensional Reze: Values");
    EXPECT_EQ(GridRows(values()->Results()).last(), "rotation angle|0 °");
    const QStringList rows = GridRows(values()->Values());
    // Four header rows and one row for each of the four points.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(
        rows.mid(0, 4),
        (QStringList{"|3-dim Coordinates |3-dim Coordinates |3-dim Coordinates |2-dim Coordinates |2-dim Coordinates ",
                     "i |Abscissa x(i)|Ordinate y(i)|Height z(i)|Abscissa X(i)|Ordinate Y(i)",
                     "|Temperature|pH|Yield||", "|[C]|[-]|[%]||"}));
    // (60, 4, 57.5): a = 1/22, b = 0.1/2.2, c = 0.375/8.25.
    const double a = 1.0 / 22, b = 0.1 / 2.2, c = 0.375 / 8.25;
    // The first point is the smallest on all three axes, so a, b and c are each a margin of 1/20
    // over a width of 22/20, which is 1/22. That makes U about 0.04545 and V = 1.2 / 22, about
    // 0.05455.
    EXPECT_EQ(rows[4], "1|60|4|57.5|" + FormatSignificant(a, 4, 9) + "|" + FormatSignificant(c + 0.2 * b, 4, 9));
    EXPECT_EQ(rows[7].section('|', 0, 3), "4|70|5|65");

    // Rounding on: the three values at its digits. A point outside the windows stays listed.
    EXPECT_FALSE(program().IsEnabled("mnuRoundItem")) << "rounding is set in the data window";
    // The rounding is set in the state directly because its menu command is off in this window.
    state().Table.RoundingOn = true;
    state().Table.RoundingDigits = 2;
    // The window 65 .. 75 is narrower than the data, which puts the first point, at 60, outside
    // it.
    cube().Abscissa = {60, 80, 65, 75, 10, 2};
    // Going to the graph and back builds the table again, so that it takes up the rounding and the
    // new window.
    Trigger("mnuDispGraphItem");
    Trigger("mnuDispValuesItem");
    const QStringList rounded = GridRows(values()->Values());
    ASSERT_EQ(rounded.size(), 8);
    // With two digits 62.25 becomes 62, and 4 is filled up to 4.0.
    EXPECT_EQ(rounded[5].section('|', 0, 3), "2| 80| 4.0| 62") << rounded[5].toStdString();
    // Row 4 is the first point below the headers. At angle 0 its U equals a = (60 - 65) / 10 =
    // -0.5.
    EXPECT_LT(values()->Values().TextMatrix(4, 4).toDouble(), 0) << "outside the window: outside 0 .. 1";
}

// A long path beside the cube is broken into lines within the part left of it, the results and
// the dial below it move down, and the printed page heads with the same lines; in the table
// window, where it is wider than the window, likewise within the window. The grids of both
// windows show their last rows and columns whole.
TEST_F(Windows, ALongPathStaysLeftOfTheCubeAndTheGridsShowTheirLastRows) {
    // The file is opened step by step here because the path must be long, while its contents are
    // the usual ones.
    const QString path = fx.WriteFileUnderLongPath("points.dat", FixtureFile());
    fx.prompter.ExpectOpenFile(path);
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    Confirm(3, "height z");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(FileLabelFault(*graph(), "File " + path), "");
    const auto* file = graph()->findChild<QLabel*>("lblFile");
    EXPECT_GT(file->text().count('\n'), 0);
    // The results start below the last line of the label, however many lines the path takes up.
    EXPECT_GT(graph()->Results().geometry().top(), file->geometry().bottom());
    // The page uses the line breaks of the window, so both sides are compared line by line.
    EXPECT_EQ(PrintedHeading(*graph(), state().Page),
              QStringList{graph()->findChild<QLabel*>("lblTitle")->text()} + file->text().split('\n'));
    EXPECT_EQ(RowPixelsCut(graph()->Results()), 0);
    EXPECT_EQ(ColumnPixelsCut(graph()->Results()), 0);

    program().Item("mnuDispValuesItem")->trigger();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(values(), nullptr);
    // The table window has no cube beside the label, so the limit checked here is the width of the
    // window.
    EXPECT_EQ(WindowFileLabelFault(*values(), "File " + path), "");
    const auto* tableFile = values()->findChild<QLabel*>("lblFile");
    EXPECT_GT(tableFile->text().count('\n'), 0);
    EXPECT_GT(values()->findChild<FlexGrid*>("grdResults")->geometry().top(), tableFile->geometry().bottom());
    EXPECT_EQ(PrintedHeading(*values(), state().Page),
              QStringList{values()->findChild<QLabel*>("lblTitle")->text()} + tableFile->text().split('\n'));
    // Both grids are checked to the pixel, since a partly hidden last row or column would be easy
    // to overlook.
    for (const char* name : {"grdResults", "grdValues"}) {
        const FlexGrid* g = values()->findChild<FlexGrid*>(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(RowPixelsCut(*g), 0) << name;
        EXPECT_EQ(ColumnPixelsCut(*g), 0) << name;
    }
}

TEST_F(Windows, EachWindowSwitchesTheMenusItsCommandsNeed) {
    const QStringList all = {"mnuOpenItem",        "mnuCloseFileItem", "mnuData",          "mnuRoundItem",
                             "mnuOptions",         "mnuScaleItem",     "mnuDisplay",       "mnuDispGraphItem",
                             "mnuDispValuesItem",  "mnuOutput",        "mnuPrintDataItem", "mnuPrintGraphItem",
                             "mnuPrintValuesItem", "mnuClipboardItem"};
    // The enabled items are returned in the order of the list above, so the expected lists must
    // keep that order.
    const auto on = [&] {
        QStringList items;
        for (const QString& i : all)
            if (program().IsEnabled(i)) items << i;
        return items;
    };
    // An item can be on while the menu that holds it is off. mnuRoundItem is listed here, yet
    // mnuData is not, so the command cannot be reached.
    EXPECT_EQ(on(), (QStringList{"mnuOpenItem", "mnuRoundItem", "mnuScaleItem", "mnuDispGraphItem", "mnuDispValuesItem",
                                 "mnuPrintDataItem", "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"}))
        << "title page: only the open command of the menus that are on";
    EXPECT_FALSE(program().IsEnabled("mnuData"));
    Open(FixtureFile());
    // With a file open, closing takes the place of opening. The display items are still on, but
    // mnuDisplay is off until points have been chosen.
    EXPECT_EQ(on(), (QStringList{"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuDispGraphItem",
                                 "mnuDispValuesItem", "mnuOutput", "mnuPrintDataItem"}));
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    Confirm(3, "height z");
    // The graph window turns on the scale and the table, and turns off its own display item and
    // the rounding, which belongs to the data window.
    EXPECT_EQ(on(), (QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuScaleItem", "mnuDisplay",
                                 "mnuDispValuesItem", "mnuOutput", "mnuPrintGraphItem", "mnuPrintValuesItem",
                                 "mnuClipboardItem"}));
    Trigger("mnuDispValuesItem");
    // In the table window the two display items change places, and the scale goes off because it
    // is set from the graph.
    EXPECT_EQ(on(), (QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuDispGraphItem",
                                 "mnuOutput", "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"}));
}

TEST_F(Windows, ChooseVectorsStartsANewChoiceAtTheStartAngle) {
    Choose();
    // The cube is turned away from 20 degrees first, so that the return to the start angle can be
    // seen.
    ASSERT_TRUE(graph()->DialMove(1, 1, -1));
    EXPECT_EQ(cube().Rotation.Angle, -46) << "whole degrees towards minus infinity";
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(graph(), nullptr);
    EXPECT_EQ(Proceed(*data()), "Select column for abscissa x");
    // The three columns are given other roles than in the first choice, so a role left over from
    // it would show below.
    Confirm(3, "abscissa x");
    Confirm(1, "ordinate y");
    Confirm(2, "height z");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(cube().Rotation.Angle, 20);
    EXPECT_EQ(cube().Points.XColumn, 3);
    // The results of the new graph window must name the new abscissa column.
    EXPECT_EQ(graph()->Results().TextMatrix(0, 1), "3");
}

} // namespace

namespace {

TEST_F(Windows, TheShellsCommandsServeTheProgramsMenus) {
    // The main window and its caption.
    EXPECT_EQ(program().Main().windowTitle(), "Display 3-Dimensional Reze");
    Open(FixtureFile());
    // Round in the data window rebuilds it with the digits.
    fx.prompter.ExpectInput("Input number of digits (min: 2, max: 14) you want your data to be rounded !*", "3");
    Trigger("mnuRoundItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->findChild<QLabel*>("lblRounding")->text(), "Numbers are rounded to 3 significant digits");
    // The rebuilt window begins the choice at its first step, so the three columns are confirmed
    // only after the rounding is set.
    EXPECT_EQ(Proceed(*data()), "Select column for abscissa x");
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    Confirm(3, "height z");
    // Font rebuilds the graph window at the angle it has.
    ASSERT_TRUE(graph()->DialMove(1, 1, 0.5));
    fx.prompter.ExpectFont({"Arial", 12, true, false});
    Trigger("mnuFontsItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().MainFont.Size, 12);
    // The window was built anew for the font, but the angle lives in the cube's state and is kept.
    EXPECT_EQ(graph()->Results().TextMatrix(5, 1), "26 °");
    Trigger("mnuSetupPrintItem");
    EXPECT_TRUE(program().IsLoaded("frmSetupPrint"));
    // The setup form is unloaded and the events are run before the next command, so that the file
    // is closed with no dialog left open.
    program().Unload("frmSetupPrint");
    ProgramFixture::ProcessEvents();
    // Closing the file from the graph window unloads it and leads back to the title page, where
    // opening is possible again.
    Trigger("mnuCloseFileItem");
    EXPECT_EQ(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmTitlePage");
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
}

} // namespace
