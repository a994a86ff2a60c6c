// The launcher's title page: the grid of programs, its layout, the hover and the scroll.
#include "MainWindow.h"
#include "TalvFixture.h"
#include "TextMeasure.h"
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <cmath>

using namespace qv;
using namespace qv::talv;

namespace {

int Right(QWidget* w) { return LeftTwipsOf(w) + WidthTwipsOf(w); }
int Bottom(QWidget* w) { return TopTwipsOf(w) + HeightTwipsOf(w); }

} // namespace

// Row r of the grid shows ProgramList()[r - 1], because row 0 is the fixed header: 27 programs
// plus the header give the 28 rows.
TEST_F(TalvTest, GridHoldsTheProgramsInTheirColours) {
    FlexGrid& g = grid();
    EXPECT_EQ(g.Rows(), 28);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.TextMatrix(0, 0), "File Name");
    EXPECT_EQ(g.TextMatrix(0, 1), "Description");
    struct Row {
        int row;
        const char* name;
        const char* description;
    };
    // Spot rows are spelled out here because the loop over ProgramList() further down would still
    // pass if the list itself were reordered or misspelled. Clicks in other tests also go by row
    // number, such as 23 for Duomean.
    const Row rows[] = {
        {1, "Thermorate", "Determine Thermorate activation-energy"},
        {7, "Reze", "Load, create, manipulate, display, print data files"},
        {12, "Durovodave",
         "Test hyptheses \u00B51<\u00B52, \u00B51>\u00B52 or \u00B51<>\u00B52 and calculate probability of error"},
        {14, "Straightfit", "Calculate linear regression"},
        {23, "Duomean", "Perform the t-Test on two data sets (mean, std. dev., number of measurements)"},
        {27, "Gridcube", "Group 3-dimensional data grouped into x,y grid"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(g.TextMatrix(r.row, 0), r.name) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, 1), r.description) << r.row;
    }
    for (int r = 1; r <= 27; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), ProgramList()[r - 1].FileName);
        EXPECT_EQ(g.CellBackColor(r, 0), kFileNameColor) << r;
        EXPECT_EQ(g.CellBackColor(r, 1), kDescriptionColor) << r;
    }
    // Each column as wide as its widest program text + 100.
    for (int c = 0; c < 2; ++c) {
        // The search starts at row 1, so header texts don't count towards the width. The result is
        // rounded to whole twips: a widest text of 1234.4 gives a column of 1334.
        double widest = 0;
        for (int r = 1; r <= 27; ++r) widest = std::max(widest, page()->Picture1().TextWidth(g.TextMatrix(r, c)));
        EXPECT_EQ(g.ColWidth(c), std::lround(widest + 100)) << c;
    }
    // Row 0 doubles as "nothing lit", which works because the header is never highlighted. The
    // first row that can scroll is 1, so an unscrolled grid has TopRow 1.
    EXPECT_EQ(launcher().HighlightedRow, 0);
    EXPECT_EQ(state().GridScroll.TopRow, 1);
}

// The positions form a chain: the logo's right edge places the grid, the grid places the hint, the
// hint places the quit button, and these edges give the page its size. A change early in the chain
// moves everything after it.
TEST_F(TalvTest, PageIsLaidOutAroundTheGrid) {
    frmTitlePage* p = page();
    FlexGrid& g = grid();
    auto* hint = p->findChild<QLabel*>("Label5");
    auto* quit = p->findChild<QPushButton*>("cmdQuit");
    auto* logo = p->findChild<QLabel*>("lblLogo");
    auto* credits = p->findChild<QLabel*>("lblCredits3");
    // findChild gives null for an unknown object name, so the test stops here before these
    // pointers are used.
    ASSERT_TRUE(hint && quit && logo && credits);
    EXPECT_EQ(hint->text(), "Click on FILE NAME to start, click on DESCRIPTION for details.");
    EXPECT_EQ(quit->text(), "QUIT");
    EXPECT_EQ(p->findChild<QLabel*>("lblName")->text(), "MainMenu");
    EXPECT_EQ(p->findChild<QLabel*>("lblTitle")->text(), "Quorvane ");

    // The whole grid fits a 14400-twip screen: no scroll bars, all 28 rows.
    const int tol = 15; // one pixel
    EXPECT_EQ(g.ScrollBars(), 0);
    // With rows of 240 twips this is 28 * 240 + 10 = 6730, the grid height that the HoverRow cases
    // use.
    EXPECT_NEAR(g.Height(), 28 * g.RowHeight(1) + 10, tol);
    EXPECT_NEAR(g.Width(), g.ColWidth(0) + g.ColWidth(1), tol);
    for (int c = 0; c < 2; ++c) EXPECT_TRUE(g.ColIsVisible(c)) << c;
    EXPECT_EQ(g.LeftCol(), 0);
    EXPECT_EQ(g.Top(), 0);
    EXPECT_NEAR(g.Left(), Right(logo), tol);
    EXPECT_NEAR(TopTwipsOf(hint), g.Top() + g.Height() + 20, tol);
    EXPECT_NEAR(LeftTwipsOf(hint), g.Left(), tol);
    EXPECT_NEAR(WidthTwipsOf(hint), p->Picture1().TextWidth(hint->text()) + 200, tol);
    EXPECT_NEAR(TopTwipsOf(quit), TopTwipsOf(hint), tol);
    EXPECT_NEAR(LeftTwipsOf(quit), Right(hint) + 50, tol);
    EXPECT_NEAR(p->HeightTwips(), Bottom(hint) + 130, tol);
    // Either the grid or the button may reach further right, depending on the font, so the wider
    // of the two sets the page width.
    EXPECT_NEAR(p->WidthTwips(), std::max(g.Left() + g.Width() + 100, Right(quit) + 200), tol);
    // Centring goes by the grid's right edge plus 100, even where the quit button makes the page
    // wider. On a screen of 19200 with the grid ending at 12000, the left edge is (19200 - 12100 -
    // 50) / 2 = 3525.
    EXPECT_NEAR(p->LeftTwips(), (state().ScreenWidth - (g.Left() + g.Width() + 100) - 50) / 2, tol);
    EXPECT_EQ(p->TopTwips(), 0);
    EXPECT_NEAR(Bottom(credits), p->HeightTwips(), tol);
    EXPECT_TRUE(p->isEnabled());
    EXPECT_EQ(program().CurrentMainWindow(), p);

    MainWindow& main = program().Main();
    EXPECT_EQ(main.objectName(), "mdiTALV");
    EXPECT_EQ(main.windowTitle(), "TALV Main Menu");
    EXPECT_TRUE(main.menuBar()->actions().isEmpty());
}

TEST(TalvStart, LeavesTheAnalysisDefaultsAlone) {
    // The false holds back the start, so the values below can be set before Start() runs. Set
    // afterwards, they would prove nothing.
    Talv talv(19200, 14400, false);
    SharedState& s = talv.state();
    s.Page.MarginTop = 2000;
    s.Page.GraphLengthY = 3000;
    s.ProbabilityIndex = 7;
    s.InputStatus = "Error";
    s.Weighted = true;
    talv.Start();
    ASSERT_NE(talv.page(), nullptr);
    // Shows that Start() really loaded its forms, so the unchanged values below aren't just the
    // result of nothing having run.
    EXPECT_TRUE(talv.program().IsLoaded("frmBackground"));
    EXPECT_EQ(s.Page.MarginTop, 2000);
    EXPECT_DOUBLE_EQ(s.Page.GraphLengthY, 3000);
    EXPECT_EQ(s.ProbabilityIndex, 7);
    EXPECT_EQ(s.InputStatus, "Error");
    EXPECT_TRUE(s.Weighted);
}

TEST(TalvFont, SizeFollowsTheScreenWidth) {
    // The widths sit on both sides of each limit: 11000 already gets size 10, 14500 still does,
    // and 14501 is the first to get 11.
    const std::pair<int, int> sizes[] = {{10999, 8}, {11000, 10}, {14500, 10}, {14501, 11}};
    for (auto [width, size] : sizes) EXPECT_EQ(MainFontSize(width, TalvParams()), size) << width;

    // One width from each band, this time through the whole launcher, to see that the size reaches
    // the shared state, the grid, the hint and Picture1.
    const std::pair<int, int> screens[] = {{10000, 8}, {12000, 10}, {16000, 11}};
    for (auto [width, size] : screens) {
        Talv talv(width, 14400);
        const FontSpec expected{"Arial", static_cast<double>(size), false, false};
        EXPECT_EQ(talv.state().MainFont, expected) << width;
        FontSpec gridFont = talv.grid().GridFont();
        EXPECT_EQ(gridFont.Name, "Arial") << width;
        EXPECT_EQ(gridFont.Size, size) << width;
        EXPECT_FALSE(gridFont.Bold) << width;
        EXPECT_EQ(LabelFont(talv.page()->findChild<QLabel*>("Label5")).Size, size) << width;
        // Picture1 measures the texts for the column and hint widths, so a different font here
        // would make those widths wrong.
        EXPECT_EQ(talv.page()->Picture1().Font().Size, size) << width;
        // The page stays on the screen.
        EXPECT_GE(talv.page()->LeftTwips(), 0) << width;
        EXPECT_LE(talv.page()->LeftTwips() + talv.page()->WidthTwips(), width) << width;
    }
}

TEST(HoverRow, FollowsTheRowUnderThePointer) {
    // Row height 240, all 28 rows in a grid 6730 twips high: the last row in view is 27.
    struct Case {
        // Measured from the top of the grid with the header included, so 240 + 120 is the middle
        // of the first row below the header.
        double y;
        int top;
        int height;
        // The row the grid itself reports under the pointer, or -1 for none. Where it differs from
        // what y and the row height suggest, this row is lit.
        int mouseRow;
        // The expected result, with 0 for no row.
        int lit;
    };
    const Case cases[] = {
        {240 + 120, 1, 6730, 1, 1}, // formula and grid agree
        {5 * 240 + 120, 1, 6730, 5, 5},
        {120, 1, 6730, 0, 0}, // the header lights nothing
        {27 * 240 + 120, 1, 6730, 27, 27},
        {28 * 240 + 5, 1, 6730, -1, 0}, // below the last row
        {240 + 120, 10, 4000, 10, 10},  // scrolled: the first visible row is row 10
        {15 * 240 + 120, 10, 4000, 24, 24},
        {16 * 240 + 60, 10, 4000, 25, 0}, // only partly in view
        // Rows taller than the formula assumes: the grid's own row counts.
        {3 * 240 + 200, 1, 6730, 2, 2},
        {100, 1, 6730, 1, 1},
    };
    // A row lights only if it fits completely. In the grid 4000 high, scrolled to row 10, row 24
    // ends at 16 * 240 = 3840 and lights, while row 25 would end at 4080 and doesn't.
    for (const Case& c : cases)
        EXPECT_EQ(HoverRow(c.y, 240, c.top, c.height, 28, c.mouseRow), c.lit) << c.y << " top " << c.top;
}

TEST_F(TalvTest, HoverLightsOneRowAndRestoresIt) {
    FlexGrid& g = grid();
    // Column 0 is entered, yet both cells must light: the highlight belongs to the row, not the
    // cell.
    g.MoveOverCell(5, 0);
    EXPECT_EQ(launcher().HighlightedRow, 5);
    EXPECT_EQ(g.CellBackColor(5, 0), kLitColor);
    EXPECT_EQ(g.CellBackColor(5, 1), kLitColor);
    // The same row again changes nothing; the other cell of the row is the same row.
    g.MoveOverCell(5, 1);
    EXPECT_EQ(launcher().HighlightedRow, 5);
    EXPECT_EQ(g.CellBackColor(5, 0), kLitColor);

    // Moving on must give row 5 its colour back as well as light row 6, or a trail of lit rows
    // would stay behind the pointer.
    g.MoveOverCell(6, 1);
    EXPECT_EQ(launcher().HighlightedRow, 6);
    EXPECT_EQ(g.CellBackColor(5, 0), kFileNameColor);
    EXPECT_EQ(g.CellBackColor(6, 1), kLitColor);

    // Straight from a row onto the header: nothing lit, the row's own colours back.
    g.MoveOverCell(5, 0);
    g.MoveOverCell(0, 1);
    EXPECT_EQ(launcher().HighlightedRow, 0);
    EXPECT_EQ(g.CellBackColor(5, 0), kFileNameColor);
    EXPECT_EQ(g.CellBackColor(5, 1), kDescriptionColor);
    // Looks for leftovers from the whole sequence, including row 6, which was lit in between.
    for (int r = 1; r <= 27; ++r) EXPECT_NE(g.CellBackColor(r, 1), kLitColor) << r;
}

TEST(TalvScroll, RefitKeepsTheLayoutLimitAndTheHoverFollows) {
    // A screen too low for all rows: the grid scrolls.
    Talv talv(19200, 6000);
    FlexGrid& g = talv.grid();
    // Read before any scrolling, so the refitted height is compared with the limit of the first
    // layout.
    const int limit = talv.page()->ProgramGridRoom().HeightLimit;
    EXPECT_EQ(g.ScrollBars(), 2);
    EXPECT_NEAR(g.Height(), limit, 15);
    auto* hint = talv.page()->findChild<QLabel*>("Label5");
    const int hintTop = TopTwipsOf(hint);
    // 130 is the space the page leaves below the hint, so this keeps the bottom of the page on the
    // 6000-twip screen, give or take a pixel.
    EXPECT_LE(Bottom(hint) + 130, 6000 + 15);

    g.SetTopRow(10);
    // The events have to run before the checks, so that any queued reaction to the scroll is
    // finished.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(g.TopRow(), 10);
    EXPECT_EQ(talv.state().GridScroll.TopRow, 10);
    EXPECT_LE(g.Height(), limit + 15);
    // A refit may give up less than one row of height. With a limit of 5000 and rows of 240,
    // anything above 4760 passes.
    EXPECT_GT(g.Height(), limit - g.RowHeight(1));
    // The hint stays put even if the grid above it gets shorter, so the page doesn't jump while
    // scrolling.
    EXPECT_EQ(TopTwipsOf(hint), hintTop);

    g.MoveOverCell(10, 0);
    EXPECT_EQ(talv.launcher().HighlightedRow, 10);
    EXPECT_EQ(g.CellBackColor(10, 0), kLitColor);
    g.MoveOverCell(0, 0);
    EXPECT_EQ(talv.launcher().HighlightedRow, 0);
    EXPECT_EQ(g.CellBackColor(10, 0), kFileNameColor);
    // Scrolling back shows row 1 first again.
    g.SetTopRow(1);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(talv.state().GridScroll.TopRow, 1);
    g.MoveOverCell(1, 1);
    EXPECT_EQ(talv.launcher().HighlightedRow, 1);
}

TEST(TalvQuit, QuitEscapeAndTheMainWindowEndTheLauncher) {
    enum class Way { Button, Escape, MainWindow };
    for (Way way : {Way::Button, Way::Escape, Way::MainWindow}) {
        // A fresh launcher for each way, since the previous one has already been ended and its
        // quitCalled is set.
        Talv talv;
        // A launcher in its own folder: ending must not start it again.
        QString marker = talv.fx.dir.filePath("restarted");
        talv.fx.WriteFile("talv", QString("#!/bin/sh\necho x > '%1'\n").arg(marker).toUtf8());
        // Without the execute permission the script could never run, and the missing marker would
        // prove nothing.
        QFile::setPermissions(talv.fx.dir.filePath("talv"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        switch (way) {
        case Way::Button: talv.page()->findChild<QPushButton*>("cmdQuit")->click(); break;
        case Way::Escape: {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to the grid rather than the page, so Escape has to work from there too.
            // sendEvent returns only after delivery, so the event can live on the stack.
            QApplication::sendEvent(&talv.grid(), &esc);
            break;
        }
        case Way::MainWindow: talv.program().Main().close(); break;
        }
        EXPECT_TRUE(talv.fx.quitCalled) << static_cast<int>(way);
        // A wrongly started script runs as a separate process and needs a moment to write its
        // marker. Checking at once could miss it.
        QThread::msleep(200);
        EXPECT_FALSE(QFile::exists(marker)) << static_cast<int>(way);
        EXPECT_TRUE(talv.fx.prompter.Done());
    }
}
