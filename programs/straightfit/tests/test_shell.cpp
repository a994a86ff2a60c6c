// The program shell through the real forms: title page, Round, Font, Close.
#include "FlexGrid.h"
#include "Form.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "frmData.h"
#include "frmTitlePage.h"
#include "straightfit/Straightfit.h"
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

namespace {

// GoogleTest constructs a new fixture object for each test, so no program or shared state carries
// over between them. Calling Start is left to the test, which can therefore change the state
// before the title page loads.
struct Shell : ::testing::Test {
    ProgramFixture fx{StraightfitParams(), MakeModule<StraightfitProgram>()};
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }

    // The file answer is queued before the command runs, because the command asks the prompter for
    // a path while it is executing.
    void OpenTable(const QByteArray& content) {
        QString path = fx.WriteFile("table.dat", content);
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
    }
};

// The first line gives 3 rows and 2 columns, then comes one name and unit line per column, then
// the rows. The second value of row 2 is a blank, so the table also holds an empty cell.
const QByteArray kThreeByTwo =
    "3,2\r\n\"x\",\"[mg]\"\r\n\"y\",\"[A]\"\r\n\"1\",\"3.14159\"\r\n\"2\",\" \"\r\n\"3\",\"6.5\"\r\n";

} // namespace

TEST(MainFont, SizeFollowsScreenWidth) {
    ProgramParams p = StraightfitParams();
    // The widths sit on both sides of each threshold: 10999 gives 8 and 11000 already 9, while
    // 14500 still gives 9 and 14501 gives 10.
    const std::pair<int, int> cases[] = {{10999, 8}, {11000, 9}, {14500, 9}, {14501, 10}, {19200, 10}};
    for (auto [width, size] : cases) EXPECT_EQ(MainFontSize(width, p), size) << width;
}

TEST_F(Shell, TitlePageSetsTheDefaults) {
    // Everything set here differs from the defaults, so the checks below can only pass if starting
    // the program resets it. 14500 is the largest width that still selects font size 9.
    state().ScreenWidth = 14500;
    state().ProbabilityIndex = 7;
    state().Weighted = true;
    state().InputStatus = "Error";
    fx.Start();
    ASSERT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_EQ(program().CurrentMainWindow(), program().Find("frmTitlePage"));
    EXPECT_EQ(state().MainFont, (FontSpec{"Arial", 9, false, false}));
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(state().ProbabilityIndex, 4);
    EXPECT_FALSE(state().Weighted);
    const PageSetup& pg = state().Page;
    EXPECT_EQ(pg.UnitName, "mm");
    // A twip is 1/1440 inch, which makes about 56.7 of them per millimetre. The margins of 1134
    // are therefore 20 mm and the graph lengths of 5670 are 100 mm.
    EXPECT_DOUBLE_EQ(pg.TwipsPerUnit, 56.7);
    EXPECT_EQ(pg.MarginTop, 1134);
    EXPECT_EQ(pg.MarginLeft, 1134);
    EXPECT_DOUBLE_EQ(pg.GraphLengthX, 5670);
    EXPECT_DOUBLE_EQ(pg.GraphLengthY, 5670);
    EXPECT_EQ(pg.LineWidth, 1);
    const PaperInfo& paper = state().Paper;
    // Half the difference between the paper and its printable width is the strip the printer
    // cannot reach on one side. The left offset counts from the printable area, so this strip
    // comes off the margin.
    int hx = static_cast<int>(std::lround((paper.PaperWidth - paper.ScaleWidth) / 2.0));
    EXPECT_EQ(pg.OffsetLeft, 1134 - hx);
    // 2268 is twice the margin of 1134, one for each side.
    EXPECT_EQ(pg.PrintableWidth, paper.PaperWidth - 2268);
    EXPECT_EQ(pg.PrintableHeight, paper.PaperHeight - 2268);
    EXPECT_EQ(pg.MarginsOrientation, paper.Orientation);

    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuCloseFileItem"));
    for (const char* m : {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(m)) << m;
    EXPECT_TRUE(program().IsEnabled("mnuCloseStraightfitItem"));
}

TEST_F(Shell, TitlePageLayoutFollowsItsText) {
    fx.Start();
    auto* title = program().Get<frmTitlePage>("frmTitlePage");
    ASSERT_NE(title, nullptr);
    auto* features = title->findChild<QLabel*>("lblFeatures");
    auto* lowest = title->findChild<QLabel*>("lblCredits3");
    ASSERT_TRUE(features && lowest);
    // The page is as high as the logo column or the feature text, whichever ends lower.
    const int text = title->FeatureTextBottom() + 200;
    // The tolerance of 15 twips is one pixel at 96 dpi, enough for rounding between the two units.
    EXPECT_NEAR(title->HeightTwips(), std::max(6300, text), 15);
    // Only when the text decides the height does the last credit line end 80 twips above the lower
    // edge. With a higher logo column its position is not checked.
    if (text > 6300) {
        EXPECT_NEAR(TopTwipsOf(lowest) + HeightTwipsOf(lowest), title->HeightTwips() - 80, 30);
    }
    EXPECT_NEAR(WidthTwipsOf(features), title->WidthTwips() - 2820, 30);
    // The feature text gets the width left after 2820 twips, so this keeps more than 400 twips for
    // it.
    EXPECT_GT(title->WidthTwips(), 2820 + 400);
    EXPECT_FALSE(title->isEnabled());
}

TEST(TitlePage, ALargerFontStretchesThePageToTheText) {
    ProgramParams p = StraightfitParams();
    p.FontSizeWide = 14;
    ProgramFixture fx(p, MakeModule<StraightfitProgram>());
    fx.Start();
    auto* title = fx.program->Get<frmTitlePage>("frmTitlePage");
    ASSERT_NE(title, nullptr);
    auto* lowest = title->findChild<QLabel*>("lblCredits3");
    // If the text stayed below the 6300 minimum, the height check would show nothing about
    // stretching, so the test stops here in that case.
    ASSERT_GT(title->FeatureTextBottom() + 200, 6300);
    EXPECT_NEAR(title->HeightTwips(), title->FeatureTextBottom() + 200, 15);
    EXPECT_NEAR(TopTwipsOf(lowest) + HeightTwipsOf(lowest), title->HeightTwips() - 80, 30);
}

TEST_F(Shell, ShowingTheTitlePageAgainRestoresThePrintSetup) {
    fx.Start();
    // The three values are changed after the start, so only a second showing of the title page can
    // bring the defaults back.
    state().Page.MarginTop = 2000;
    state().Page.GraphLengthY = 3000;
    state().ProbabilityIndex = 2;
    program().CloseFileCommand();
    EXPECT_EQ(state().Page.MarginTop, 1134);
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthY, 5670);
    EXPECT_EQ(state().ProbabilityIndex, 4);
}

TEST_F(Shell, RoundAnswers) {
    fx.Start();
    OpenTable(kThreeByTwo);
    ASSERT_TRUE(program().IsLoaded("frmData"));
    const QString prompt = program().RoundPrompt();
    EXPECT_EQ(prompt, QString("Input number of digits (min: 2, max: 14) you want your data to be rounded !\n"
                              "(Width of columns is adjusted correspondingly)\n\nSet 0 for display without rounding"));
    struct Case {
        const char* answer;
        bool on;
        int digits;
    };
    // Answers outside 2 to 14 are moved to the nearer limit: 1 and -3 become 2, and 15 becomes 14.
    // A fraction is rounded, 3.6 to 4. Zero switches rounding off, and its -1 is a filler that is
    // not compared.
    const Case cases[] = {{"7", true, 7},  {"0", false, -1}, {"1", true, 2},
                          {"-3", true, 2}, {"15", true, 14}, {"3.6", true, 4}};
    for (const Case& c : cases) {
        fx.prompter.ExpectInput(prompt, c.answer);
        program().RoundCommand();
        EXPECT_EQ(state().Table.RoundingOn, c.on) << c.answer;
        if (c.on) {
            EXPECT_EQ(state().Table.RoundingDigits, c.digits) << c.answer;
        }
    }
    // Round reloads the data window, which starts the choice again.
    EXPECT_EQ(state().DataWindowStep, 1);

    // An unreadable answer warns and asks again; an empty one changes nothing.
    fx.prompter.ExpectInput(prompt, "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput(prompt, "");
    program().RoundCommand();
    EXPECT_TRUE(state().Table.RoundingOn);
    // The 4 is what the last case, 3.6, left behind, so neither the unreadable nor the empty
    // answer has touched it.
    EXPECT_EQ(state().Table.RoundingDigits, 4);
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(fx.prompter.Done());
}

TEST_F(Shell, FontCommandRebuildsTheCurrentWindow) {
    fx.Start();
    OpenTable(kThreeByTwo);
    FontSpec chosen{"Courier New", 12, true, false};
    // The chosen font differs from the default in name, size and weight, so each of the checks
    // below can tell the two apart.
    fx.prompter.ExpectFont(chosen);
    program().FontCommand();
    EXPECT_EQ(state().MainFont.Name, "Courier New");
    EXPECT_EQ(state().MainFont.Size, 12);
    EXPECT_TRUE(state().MainFont.Bold);
    auto* data = program().Get<frmData>("frmData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Grid().GridFont().Name, "Courier New");
    // A cancelled dialog keeps the font.
    fx.prompter.ExpectFont({"Arial", 30, false, false}, false);
    program().FontCommand();
    // The cancelled dialog offered size 30, so a font taken over by mistake would show up here.
    EXPECT_EQ(state().MainFont.Size, 12);
}

// Puts an executable shell script named "talv" into the folder. All it does is write the marker
// file, whose existence then proves that the script was started.
static QString WriteFakeLauncher(const QString& folder, const QString& marker) {
    QString path = QDir(folder).filePath("talv");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
    // Closing flushes the script to disk before anything can try to run it.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The launcher runs as a process of its own and may still be working when the command returns, so
// the marker is polled every 20 ms for up to 5 seconds. The last look at the file decides the
// result, even if it appeared just as the time ran out.
static bool WaitForFile(const QString& path) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < 5000) QThread::msleep(20);
    return QFile::exists(path);
}

TEST_F(Shell, CloseCommandStartsTheLauncherFromTheProgramsFolder) {
    fx.Start();
    QString marker = fx.dir.filePath("launched");
    WriteFakeLauncher(fx.dir.path(), marker);
    program().Item("mnuCloseStraightfitItem")->trigger();
    EXPECT_TRUE(fx.quitCalled);
    EXPECT_TRUE(WaitForFile(marker));
}

// Takes the way through the window's own close event instead of the menu action, and expects the
// same two effects.
TEST_F(Shell, ClosingTheMainWindowDoesWhatTheCloseCommandDoes) {
    fx.Start();
    QString marker = fx.dir.filePath("launched");
    WriteFakeLauncher(fx.dir.path(), marker);
    program().Main().close();
    EXPECT_TRUE(fx.quitCalled);
    EXPECT_TRUE(WaitForFile(marker));
}

// No launcher is written into the folder here, so the program must quit although there is nothing
// to start.
TEST_F(Shell, CloseEndsEvenWithoutALauncher) {
    fx.Start();
    program().CloseProgramCommand();
    EXPECT_TRUE(fx.quitCalled);
}
