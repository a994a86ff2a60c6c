// The features window: its texts, its place, and how it closes.
#include "MainWindow.h"
#include "TalvFixture.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "talv/FeatureTexts.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QThread>

using namespace qv;
using namespace qv::talv;

namespace {

// What one click on a description must show: the grid row, the program expected there and the
// number of lines its text prints.
struct Spot {
    int row;
    const char* program;
    int lines;
    const char* line; // one printed line, its pieces joined
};

// The sample lines are compared whole, so spelling, inner spacing and trailing blanks must match
// the feature texts character for character. A change to a text may need the same change here, and
// so may its line count.
const Spot kSpots[] = {
    {1, "Thermorate", 20, "-  Arrange data by storage temperature, see QUELTA2.DAT:"},
    {2, "Countplan", 21, "Determine necessary Number of measurements, given p, "},
    {3, "Tabulon", 24, "Approximate critical F-values as a function of f1 and f2 for p=0.05 resp. 0.025"},
    {4, "Zozoderi", 17, "   (available p: 0.002, 0.01, 0.02, 0.05, 0.1, 0.2 for a two-sided test)"},
    {5, "Tandem", 21, "   if a slight change in temparature, pH etc. shifts the"},
    {6, "Driftchart", 19, "If the DRIFTCHART trace changes slope, the process-mean has shifted."},
    {7, "Reze", 14, "-  Possibiliy to:"},
    {8, "Spanmeter", 18, "-  If necessary, the individual dimensions must be scaled        "},
    {9, "Trivar", 25, "        R = a·A + b·B + c·C + d·A·B + e·A·C + f·B·C + g·A·B·C"},
    {10, "Binner", 17, "   underlying Gaussian distribution (Chi²-test)."},
    {11, "Robustor", 19, "   (1): median ± k • MAD"},
    {12, "Durovodave", 18, "   α is fixed, β is determined (probability asssociated with Type I resp."},
    {13, "Vivuvadov", 11, "-  Choose two sets of data (for format, see Vivuvadov.dat),"},
    {14, "Straightfit", 22, "   of determination r², residual standard deviation."},
    {15, "Spreadstat", 9, "   used as in program TABULON."},
    {16, "Homoset", 15, "   belonging to the same population-"},
    {17, "Keepdate", 17, "   y=90%-of-nominal concentration level is the accepted upper limit"},
    {18, "Mockline", 25, "   concentration X and the simulated signal Y must be posititve. The"},
    {19, "Noisemaker", 20, "-  A example is found in file PLOV1.DAT."},
    {20, "Vuvuvor", 21, "-  Simulate new data sets y'(i) = Y(x(i)) + ND(0, SD²(x)) or"},
    {21, "Zudero", 19, "-  Zudero the data in a vector using one of the following models:             "},
    {22, "Curvematch", 14, "   a choosen data set y(x)."},
    {23, "Duomean", 15, "   and H1 (the means are different)."},
    {24, "Zodez", 24, "       rel. ACCURACY: 100 • (Xbc - Xnom) / Xnom"},
    {25, "Logcheck", 13, "This program functions exactly as does program ZODEZ,   "},
    {26, "Cubeview", 18, "-  The cube can be rotated in the range -90  ...  +90° in order to"},
    {27, "Gridcube", 23, "   (default = 10 × 10 cells, minimum = 1 cell, maximum limited by memory)."},
};

// A press and release on a grid cell as the window system delivers them to the grid.
void PressAndRelease(FlexGrid& g, int row, int col) {
    // The middle of the row in twips from the grid's top: the header, the rows from TopRow up to
    // the one before, then half a row. For row 23 with TopRow 1 that is the header, 22 rows and a
    // half. A row scrolled out above TopRow would wrongly give the first visible row's position,
    // so the row must be in view.
    int y = g.RowHeight(0) + g.RowHeight(1) / 2;
    for (int r = g.TopRow(); r < row; ++r) y += g.RowHeight(r);
    int x = 0;
    for (int c = 0; c < col; ++c) x += g.ColWidth(c);
    x += g.ColWidth(col) / 2;
    QPointF at(TwipsToPixelsX(x), TwipsToPixelsY(y));
    // The events go to the viewport because the title page's event filter sits there; it must see
    // them before the grid does. sendEvent delivers at once, so the press is fully handled before
    // the release is sent.
    QWidget* target = g.viewport();
    QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Writes a shell script that creates the marker file when run. The name must be the program's in
// lower case, as ExecutableName forms it, and the owner's execute right is needed for the script
// to start.
void MakeFakeProgram(ProgramFixture& fx, const QString& name, const QString& marker) {
    QString path = fx.WriteFile(name, QString("#!/bin/sh\necho x > '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(FeatureTexts, OneForEveryProgramInGridOrder) {
    // The size is asserted first, so that the loop cannot index past the end of the texts.
    ASSERT_EQ(FeatureTexts().size(), 27u);
    for (size_t i = 0; i < 27; ++i) EXPECT_EQ(FeatureTexts()[i].program, ProgramList()[i].FileName) << i;
    // An unknown name gives null, and frmComment::Load relies on that to print nothing.
    EXPECT_EQ(FeatureTextOf("Nothing"), nullptr);
}

TEST_F(TalvTest, DescriptionClickOpensTheFeaturesAndTheGridWaits) {
    QString marker = fx().dir.filePath("started");
    // The program can really be started, so a click that slipped through to row 23 would end the
    // launcher and show up as quitCalled.
    MakeFakeProgram(fx(), "duomean", marker);
    frmComment* c = talv.OpenFeatures(23);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), "Features of Program Duomean");
    EXPECT_EQ(launcher().SelectedProgram, "Duomean");
    EXPECT_EQ(launcher().CommentMode, "Comment");
    // While this is false the title page does not push itself in front of the features window.
    EXPECT_FALSE(page()->KeepsInFront());
    auto* exit = c->findChild<QPushButton*>("cmdExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_EQ(exit->text(), "Exit");

    // While it is open the grid ignores clicks and the hover.
    grid().ClickCell(23, 0);
    // Row 12 would open Durovodave's text; GridClick returns before it touches SelectedProgram, so
    // the window below keeps Duomean's caption.
    grid().ClickCell(12, 1);
    grid().MoveOverCell(5, 0);
    EXPECT_FALSE(fx().quitCalled);
    EXPECT_EQ(comment(), c);
    EXPECT_EQ(c->windowTitle(), "Features of Program Duomean");
    EXPECT_EQ(launcher().HighlightedRow, 0);
    EXPECT_EQ(grid().CellBackColor(5, 0), kFileNameColor);

    // Exit closes it; the grid answers again.
    exit->click();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    EXPECT_EQ(launcher().CommentMode, "");
    EXPECT_TRUE(page()->KeepsInFront());
    frmComment* other = talv.OpenFeatures(12);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->windowTitle(), "Features of Program Durovodave");
    talv.CloseFeatures();
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(fx().prompter.Done());
}

TEST_F(TalvTest, AClickElsewhereClosesTheFeaturesWithoutStartingAProgram) {
    QString marker = fx().dir.filePath("started");
    MakeFakeProgram(fx(), "duomean", marker);
    ASSERT_NE(talv.OpenFeatures(23), nullptr);
    // The press on the grid first brings the title page to the front, which closes the
    // features window; then the press itself reaches the grid.
    program().Main().Area()->setActiveSubWindow(page()->SubWindow());
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    EXPECT_EQ(launcher().CommentMode, "");
    // No events are processed before this click, so ClosingPress() still holds. The page's filter
    // swallows the press and remembers it in swallowingPress_, which makes it swallow the release
    // too. A call to ProcessEvents before this line would let the click through and start Duomean.
    PressAndRelease(grid(), 23, 0);
    EXPECT_FALSE(fx().quitCalled);
    // Lets the closing press expire and shows that the swallowed click left nothing queued that
    // would start the program later.
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(fx().quitCalled);

    // The next click is a click again.
    PressAndRelease(grid(), 23, 0);
    EXPECT_TRUE(fx().quitCalled);
    // The started script runs as a process of its own and writes into the fixture's folder; the
    // pause gives it time to finish before the test ends.
    QThread::msleep(100);
    EXPECT_TRUE(fx().prompter.Done());
}

TEST_F(TalvTest, ExitLosingTheFocusClosesTheFeatures) {
    // A widget has the keyboard focus only while its window is the active one. Without these two
    // lines Exit might never gain the focus, and then could not lose it.
    program().Main().activateWindow();
    QApplication::setActiveWindow(&program().Main());
    frmComment* c = talv.OpenFeatures(14);
    ASSERT_NE(c, nullptr);
    auto* exit = c->findChild<QPushButton*>("cmdExit");
    ProgramFixture::ProcessEvents();
    ASSERT_TRUE(exit->hasFocus());
    // The reason matters: the window's event filter ignores a focus loss caused by switching
    // applications or opening a menu, while a mouse reason counts as a click elsewhere.
    grid().setFocus(Qt::MouseFocusReason);
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    EXPECT_EQ(launcher().CommentMode, "");
}

TEST_F(TalvTest, EveryProgramHasItsText) {
    for (const Spot& s : kSpots) {
        frmComment* c = talv.OpenFeatures(s.row);
        ASSERT_NE(c, nullptr) << s.program;
        EXPECT_EQ(c->windowTitle(), QString("Features of Program ") + s.program);
        const QStringList lines = c->PrintedLines();
        EXPECT_EQ(lines.size(), s.lines) << s.program;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(s.line))) << s.program << ": " << s.line;
        // GridClick does nothing while a features window is open, so this one must be gone before
        // the next row is clicked.
        talv.CloseFeatures();
    }
}

TEST_F(TalvTest, DurovodavesTextHasGreekLettersInTheSymbolFont) {
    frmComment* c = talv.OpenFeatures(12);
    ASSERT_NE(c, nullptr);
    QSet<QString> symbols;
    for (const frmComment::PrintedPiece& p : c->Printed()) {
        if (p.font.Name == "Symbol") {
            // PrintSymbol records the Unicode letter as the text but keeps Symbol as the font
            // name, so the pieces can be picked out by font and compared as letters. The set drops
            // repeats.
            symbols.insert(p.text);
            EXPECT_EQ(p.text.size(), 1);
        } else {
            EXPECT_EQ(p.font.Name, "Arial") << p.text.toStdString();
        }
    }
    EXPECT_EQ(symbols, (QSet<QString>{QString::fromUtf8("σ"), QString::fromUtf8("α"), QString::fromUtf8("β")}));
    const QStringList lines = c->PrintedLines();
    // This is the second line, as the list counts from 0. Its µ is ordinary text: only σ, α and β
    // come from the Symbol font.
    EXPECT_EQ(lines.value(1),
              QString::fromUtf8("   ND(µ, σ ²) can be used instead of t-distributions. Alpha(α) is total risk"));
    // The letter sits 30 twips above the text of its line.
    const auto& pieces = c->Printed();
    int raised = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
        // Only a letter that directly follows ordinary text on its own line can be measured this
        // way. Two Symbol pieces in a row are both raised, so their difference would be 0 and not
        // 30.
        if (pieces[i].font.Name == "Symbol" && pieces[i - 1].line == pieces[i].line &&
            pieces[i - 1].font.Name != "Symbol") {
            EXPECT_NEAR(pieces[i].y, pieces[i - 1].y - 30, 1e-9);
            ++raised;
        }
    }
    // Guards against the loop passing without having compared anything; at least six letters must
    // have been checked.
    EXPECT_GT(raised, 5);
}

TEST_F(TalvTest, ThermoratesWarningLinesAreBold) {
    frmComment* c = talv.OpenFeatures(1);
    ASSERT_NE(c, nullptr);
    // Lines count from 0, so these are the last two of the text's 20. The comparison works both
    // ways: the lines before them must not be bold.
    for (const frmComment::PrintedPiece& p : c->Printed()) EXPECT_EQ(p.font.Bold, p.line >= 18) << p.line;
    // The closing "!!!" of both lines stands at the same column.
    std::vector<double> ends;
    // A piece's x is taken before it prints. TabTo sets it to the column's exact position, so it
    // does not depend on the width of the text to its left.
    for (const frmComment::PrintedPiece& p : c->Printed())
        if (p.line >= 18 && p.text == "!!!") ends.push_back(p.x);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_DOUBLE_EQ(ends[0], ends[1]);
}

TEST(FeaturesWindow, SizedToItsTextNearTheBottomOfTheScreen) {
    double widths[2] = {};
    const int screens[2] = {10000, 12000};
    for (int i = 0; i < 2; ++i) {
        Talv talv(screens[i], 14400);
        frmComment* c = talv.OpenFeatures(14);
        ASSERT_NE(c, nullptr);
        // The two screen widths are chosen to give different main font sizes, 8 and 10; the larger
        // one must make the window wider, which the last check compares.
        EXPECT_EQ(c->Printed().front().font.Size, screens[i] == 10000 ? 8 : 10);
        // Straightfit's text has no columns or symbols: its widest line is measured directly.
        double widest = 0;
        // Each line starts at x = 0, so the print position after its last piece is the line's
        // width and can be compared with a direct measurement.
        for (const FeatureLine& line : FeatureTextOf("Straightfit")->lines)
            widest = std::max(widest, c->Picture1().TextWidth(PlainLine(line)));
        EXPECT_NEAR(c->WidestLine(), widest, 15);
        EXPECT_NEAR(c->WidthTwips(), std::lround(c->WidestLine()) + 400, 15);
        widths[i] = c->WidthTwips();

        QWidget* outer = c->SubWindow();
        ASSERT_NE(outer, nullptr);
        // An inch has 1440 twips, so 15 twips are one pixel at 96 dots per inch.
        const int tol = 15;
        // Load places the window by its outer size, frame included, so the subwindow is measured
        // here and not the form. Its bottom edge belongs at 13600.
        EXPECT_NEAR(TopTwipsOf(outer) + HeightTwipsOf(outer), 14400 - 800, tol);
        EXPECT_NEAR(LeftTwipsOf(outer), (screens[i] - WidthTwipsOf(outer) - 50) / 2, tol);
        auto* exit = c->findChild<QPushButton*>("cmdExit");
        EXPECT_NEAR(LeftTwipsOf(exit), (c->WidthTwips() - WidthTwipsOf(exit)) / 2, tol);
        EXPECT_NEAR(TopTwipsOf(exit) + HeightTwipsOf(exit) + 400, c->HeightTwips(), tol);
        // A piece's y counts from the text origin, which lies 200 twips below the window's top,
        // while the button's top counts from the window itself.
        EXPECT_GT(TopTwipsOf(exit), c->Printed().back().y + 200);
        // The window's own colour up to its edge: the drawing surface has no frame of its own.
        const QImage shown = c->grab().toImage();
        // Color values hold blue in the high byte, so the window's 0xC0FFFF is FF, FF, C0 in
        // QColor's order of red, green, blue.
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(0xFF, 0xFF, 0xC0));
    }
    EXPECT_GT(widths[1], widths[0]);
}

TEST_F(TalvTest, AProgramWithoutATextPrintsNothing) {
    // No grid row carries this name, so the test sets by hand what GridClick sets before it shows
    // the window.
    launcher().SelectedProgram = "Nothing";
    launcher().CommentMode = "Comment";
    auto* c = qobject_cast<frmComment*>(program().Show("frmComment"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), "Features of Program Nothing");
    EXPECT_TRUE(c->Printed().empty());
    EXPECT_TRUE(c->findChild<QPushButton*>("cmdExit")->isVisible());
}

TEST_F(TalvTest, TheTitlePageComesBackToTheFront) {
    QMdiArea* area = program().Main().Area();
    QMdiSubWindow* background = program().Find("frmBackground")->SubWindow();
    ASSERT_NE(background, nullptr);
    // The title page's Deactivated shows the page again, so it is back in front without the event
    // loop having to run.
    area->setActiveSubWindow(background);
    EXPECT_EQ(area->activeSubWindow(), page()->SubWindow());

    // With the features open, bringing another window forward closes them and the title page
    // is in front again.
    ASSERT_NE(talv.OpenFeatures(7), nullptr);
    EXPECT_EQ(area->activeSubWindow(), comment()->SubWindow());
    // Here the features window is the one deactivated. Its Close clears CommentMode before it
    // shows the title page, so the page keeps itself in front again.
    area->setActiveSubWindow(background);
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    EXPECT_EQ(launcher().CommentMode, "");
    EXPECT_EQ(area->activeSubWindow(), page()->SubWindow());
}
