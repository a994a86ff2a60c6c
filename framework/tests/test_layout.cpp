// Grid and label layout in twips.
#include "FlexGrid.h"
#include "Form.h"
#include "Fonts.h"
#include "Layout.h"
#include "LogoColumn.h"
#include <QFontMetrics>
#include "MainWindow.h"
#include "Placement.h"
#include "ProgramFixture.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "ValuesGrid.h"
#include "WindowGeometry.h"
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A window named frmValues with one grid and one title, reached by the tests through its two
// public members. The grid's Scroll signal runs GridScrolled on the window itself, so a test that
// sets the top row goes through the same refit as a user's scroll. The Layout fixture registers
// this class and sets its size; each test then fills the grid and calls the layout functions on
// it.
class GridForm : public Form {
public:
    explicit GridForm(Program& p) : Form(p, "frmValues") {
        grid = new FlexGrid(this);
        grid->setObjectName("grdValues");
        title = MakeLabel(this, "lblTitle", "Title");
        connect(grid, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grid); });
    }
    FlexGrid* grid;
    QLabel* title;
};

// Works on a window of fixed size, so that the tests can write their limits as plain numbers. Only
// the main window and the one registered form are used, and fx.Start() is not called.
struct Layout : ::testing::Test {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    GridForm* form = nullptr;
    void SetUp() override {
        // The factory must be registered before Show asks for the window by name. It also makes
        // the static_cast below valid, as what it returns is a GridForm.
        fx.program->RegisterForm("frmValues", [](Program& p) { return new GridForm(p); });
        fx.program->Main().resize(1400, 1000);
        fx.program->Main().show();
        form = static_cast<GridForm*>(fx.program->Show("frmValues"));
        form->SetSizeTwips(12000, 9000);
        // Picture1 is the text measure from which the tests take their expected widths and
        // heights, so its font has to be set before anything is measured.
        form->Picture1().SetFont(fx.state.MainFont);
    }
    FlexGrid& grid() { return *form->grid; }
    // Gives the grid known sizes: columns of 1000 twips, rows of 240, top at 600. A second Fill in
    // the same test resets the sizes that an earlier fit has changed. It writes no texts, so a
    // test that depends on them sets them itself.
    void Fill(int rows, int cols, int fixedRows = 1, int fixedCols = 1) {
        grid().SetRows(rows);
        grid().SetCols(cols);
        grid().SetFixedRows(fixedRows);
        grid().SetFixedCols(fixedCols);
        for (int c = 0; c < cols; ++c) grid().SetColWidth(c, 1000);
        for (int r = 0; r < rows; ++r) grid().SetRowHeight(r, 240);
        grid().SetTop(600);
    }
};

} // namespace

// The target's fourth field stays true although the source has false there, while the name, size
// and bold are taken over.
TEST(CopyFont, CopiesNameSizeAndBoldOnly) {
    FontSpec target{"Courier New", 8, false, true};
    CopyFont({"Arial", 12, true, false}, target);
    EXPECT_EQ(target, (FontSpec{"Arial", 12, true, true}));
}

// Columns are given by first and last number, both included: 0 to 2 fits three columns, and 1 to 1
// fits a single one.
TEST_F(Layout, ColumnsFitTheirTextsButNotBelowFiveDigits) {
    Fill(3, 3);
    grid().SetTextMatrix(1, 1, "");
    grid().SetTextMatrix(2, 2, "a rather long text in one cell");
    grid().SetTextMatrix(0, 2, "short");
    FitGridColumnsAll(*form, grid(), 0, 2);
    TextMeasure& m = form->Picture1();
    // Column 1 has no text in row 1, so the floor decides its width: the width of five eights,
    // without the 200 twips that a text gets on top.
    EXPECT_NEAR(grid().ColWidth(1), m.TextWidth("88888"), 1);
    // A text wider than the floor gets 200 twips of margin. The tolerance allows for rounding to
    // whole twips.
    EXPECT_NEAR(grid().ColWidth(2), m.TextWidth("a rather long text in one cell") + 200, 2);

    // FitGridColumns leaves the header row out.
    grid().SetTextMatrix(0, 1, "a header far wider than any cell below");
    // The long header now in row 0 would widen column 1 if it were measured. The width stays at
    // five digits because FitGridColumns looks only at the rows below.
    FitGridColumns(*form, grid(), 1, 1);
    EXPECT_NEAR(grid().ColWidth(1), m.TextWidth("88888"), 1);
}

TEST_F(Layout, MergedHeaderSpreadsItsExcessEvenly) {
    Fill(3, 4);
    // The three cells carry the same text, as a merged header needs: cells merge with neighbours
    // of equal content.
    for (int c = 1; c <= 3; ++c) grid().SetTextMatrix(0, c, "Residuals of the fit, absolute and relative");
    FitMergedHeader(*form, grid(), 0, 1, 3);
    // What the merged cell needs is the text's width plus the same 200 twips of margin as a single
    // cell.
    int need = static_cast<int>(std::lround(form->Picture1().TextWidth(grid().TextMatrix(0, 1)) + 200));
    int total = grid().ColWidth(1) + grid().ColWidth(2) + grid().ColWidth(3);
    // The excess over the three columns' 3000 twips is shared out in whole twips, so the sum may
    // miss the need by about one twip a column.
    EXPECT_NEAR(total, need, 3);
    EXPECT_EQ(grid().ColWidth(1), grid().ColWidth(3));
    EXPECT_TRUE(grid().MergeRow(0));

    // A narrower header leaves the widths alone.
    grid().SetTextMatrix(0, 1, "r");
    // Taken after the first fit, so this is the widened column. The second call must neither widen
    // it again nor shrink it back to 1000.
    int before = grid().ColWidth(1);
    FitMergedHeader(*form, grid(), 0, 1, 3);
    EXPECT_EQ(grid().ColWidth(1), before);
}

// The width is the plain sum of the columns, 3 x 1000, while the height gets 10 twips on top of
// the rows: 5 x 240 + 10 = 1210.
TEST_F(Layout, GridSizeAndRowHeights) {
    Fill(5, 3);
    FitGridSize(grid());
    EXPECT_EQ(grid().Width(), 3000);
    EXPECT_EQ(grid().Height(), 5 * 240 + 10);
    grid().SetTextMatrix(1, 0, "1");
    FitGridRowHeights(*form, grid());
    int h = static_cast<int>(std::lround(form->Picture1().TextHeight("1")));
    // Row 4 holds no text of its own here, yet gets the height of a line like the others.
    EXPECT_EQ(grid().RowHeight(4), h);
    // FitGridRowHeights also renews the grid's height; FitGridSize is not called a second time.
    EXPECT_EQ(grid().Height(), 5 * h + 10);
}

TEST_F(Layout, FitToFormAddsTheScrollBarsItNeeds) {
    struct Case {
        int rows, cols, hScroll, vScroll;
    };
    // Window 12000 x 9000, grid top 600: width limit 11900, height limit 8020.
    const Case cases[] = {{5, 5, 0, 0}, {5, 15, 1, 0}, {60, 5, 0, 1}, {60, 15, 1, 1}};
    // With 5 rows and 15 columns the grid is 15000 wide and 1210 high. The width passes 11900, so
    // it is cut to that and a horizontal bar comes in, which makes the height 1210 + 240 = 1450.
    // With 60 rows and 5 columns the height 14410 is cut to 8020 and the width grows to 5000 + 240
    // = 5240.
    for (const Case& c : cases) {
        Fill(c.rows, c.cols);
        FitGridSize(grid());
        // Kept before FitGridToForm changes them, as the expected sizes below start from the
        // unfitted ones.
        int w = grid().Width(), h = grid().Height();
        FitGridToForm(*form, grid());
        const GridScrollState& s = fx.state.GridScroll;
        EXPECT_EQ(s.HScroll, c.hScroll) << c.rows << "x" << c.cols;
        EXPECT_EQ(s.VScroll, c.vScroll) << c.rows << "x" << c.cols;
        // The grid's setting adds up the two flags: 0 for none, 1 for horizontal, 2 for vertical,
        // 3 for both.
        EXPECT_EQ(grid().ScrollBars(), c.hScroll + 2 * c.vScroll);
        EXPECT_EQ(grid().Width(), std::min(w + 240 * c.vScroll, 11900));
        EXPECT_EQ(grid().Height(), std::min(h + 240 * c.hScroll, 8020));
    }
}

// 60 rows and 15 columns pass both limits, so the grid scrolls both ways and the refit has to keep
// the width as well as the height within them.
TEST_F(Layout, ScrollingRefitsToTheCellsInView) {
    Fill(60, 15);
    FitGridSize(grid());
    FitGridToForm(*form, grid());
    grid().SetTopRow(20); // raises Scroll: the handler refits and ignores its own scroll
    // The guard is up only while the handler works. Left up, it would make the handler ignore the
    // next real scroll too.
    EXPECT_FALSE(fx.state.GridScroll.ScrollGuard);
    // The refit must not move the row the user scrolled to.
    EXPECT_EQ(grid().TopRow(), 20);
    EXPECT_LE(grid().Height(), 8020);
    EXPECT_LE(grid().Width(), 11900);
    EXPECT_TRUE(grid().RowIsVisible(20));
    // Row 0 is the fixed header row from Fill, so it stays in view however far the rest is
    // scrolled.
    EXPECT_TRUE(grid().RowIsVisible(0));
    int visibleWidth = 0;
    for (int c = 0; c < grid().Cols(); ++c)
        if (grid().ColIsVisible(c)) visibleWidth += grid().ColWidth(c);
    // VisibleWidth counts just the columns in view, plus 10 twips, and must be up to date after
    // the scroll.
    EXPECT_EQ(fx.state.GridScroll.VisibleWidth, visibleWidth + 10);
}

TEST_F(Layout, TitleAndFileLabelsCentreOnTheWindowOrLeftOfTheGraph) {
    fx.state.Table.FilePath = "calibration.dat";
    auto* file = MakeLabel(form, "lblFile");
    SetTitleLabel(*form, form->title, "Linear Regression: Raw Reze");
    EXPECT_TRUE(LabelFont(form->title).Bold);
    // The title is set in 1.3 times the main font's size, so its width has to be read after
    // SetTitleLabel and not before.
    EXPECT_DOUBLE_EQ(LabelFont(form->title).Size, 1.3 * fx.state.MainFont.Size);
    int w = WidthTwipsOf(form->title);
    // Widgets lie on whole pixels, and at 96 dots an inch one pixel is 15 twips, hence the
    // tolerance.
    EXPECT_NEAR(LeftTwipsOf(form->title), (12000 - w) / 2, 15);
    SetFileLabel(*form, file);
    EXPECT_EQ(file->text(), "File calibration.dat");
    // The file label hangs 100 twips below the title, so the title has to be placed first.
    EXPECT_NEAR(TopTwipsOf(file), TopTwipsOf(form->title) + HeightTwipsOf(form->title) + 100, 15);

    auto* graph = new QWidget(form);
    // SetTitleLabel is not handed this widget; it can reach it only through the form it belongs
    // to.
    graph->setObjectName("picGraph");
    SetWidthTwips(graph, 6000);
    // With 1 as the last argument the title is centred in what the graph leaves free. A title 2000
    // wide would start at (12000 - 2000 - 6000 - 130) / 2 = 1935.
    SetTitleLabel(*form, form->title, "Linear Regression", 1);
    w = WidthTwipsOf(form->title);
    EXPECT_NEAR(LeftTwipsOf(form->title), (12000 - w - 6000 - 130) / 2, 15);
}

// A path wider than the window is broken into lines within it, after its separators, centred on
// the window; one that fits keeps its line.
TEST_F(Layout, AFileLabelWiderThanTheWindowIsBrokenIntoLines) {
    auto* file = MakeLabel(form, "lblFile");
    const QString shortText = "File calibration.dat";
    fx.state.Table.FilePath = "calibration.dat";
    SetFileLabel(*form, file);
    // SetFileLabel writes the text on one line and FitFileLabelToWindow then breaks it where
    // needed, so the two are called in this order.
    FitFileLabelToWindow(*form, file);
    EXPECT_EQ(file->text(), shortText);
    QString path = "/data";
    while (form->Picture1().TextWidth("File " + path) < 2.5 * 12000) path += "/series_" + QString::number(path.size());
    // The path alone is now at least 2.5 window widths, 30000 twips, so two lines within the
    // window cannot hold it. That is why three or more are expected below.
    fx.state.Table.FilePath = path + "/calibration.dat";
    SetFileLabel(*form, file);
    FitFileLabelToWindow(*form, file);
    EXPECT_EQ(WindowFileLabelFault(*form, "File " + fx.state.Table.FilePath), "");
    const QStringList lines = file->text().split('\n');
    EXPECT_GE(lines.size(), 3);
    // The last line is left out: it ends with the file's name and not with a separator.
    for (const QString& line : lines.mid(0, lines.size() - 1)) EXPECT_TRUE(line.endsWith('/')) << line.toStdString();
    EXPECT_NEAR(LeftTwipsOf(file) + WidthTwipsOf(file) / 2.0, 12000 / 2.0, 15);
}

// Grids sized for their rows and columns show the last of them whole inside their frame.
TEST_F(Layout, ResultsAndValuesGridsShowTheirLastRowAndColumnWhole) {
    Fill(7, 2, 0, 1);
    grid().SetScrollBars(0); // as a results grid: its rows must fit
    for (int r = 0; r < 7; ++r) grid().SetTextMatrix(r, 0, "number of data points " + QString::number(r));
    FitGridColumnsAll(*form, grid(), 0, 1);
    FitGridSize(grid());
    FitResultsRowHeights(*form, grid());
    grid().show();
    // Showing and resizing take effect through events, so these must run before pixels are
    // counted.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(RowPixelsCut(grid()), 0);

    // The same grid again, now as a table of values with two header rows. All its cells are
    // rewritten, so nothing is left of the texts above.
    Fill(9, 5, 2, 1);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) grid().SetTextMatrix(r, c, QString::number(1.25 * r * c, 'f', 3));
    FitGridColumnsAll(*form, grid(), 0, 4);
    FitGridRowHeights(*form, grid());
    ShowValuesGrid(*form, grid());
    ProgramFixture::ProcessEvents();
    // Nine rows and five columns fit in the window, so no bar may appear. The grid has to show
    // everything by its size alone.
    EXPECT_EQ(grid().ScrollBars(), 0);
    EXPECT_EQ(RowPixelsCut(grid()), 0);
    EXPECT_EQ(ColumnPixelsCut(grid()), 0);
}

TEST(SmallMainWindow, TheDataWindowIsReachedByScrollingTheArea) {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    fx.Start(); // the main window as large as the screen the windows are laid out for
    // The first line gives rows and columns. One line of name and unit for each column follows,
    // then the 40 rows of values.
    QByteArray file = "40,12\r\n";
    for (int j = 1; j <= 12; ++j) file += "\"c" + QByteArray::number(j) + "\",\"[u]\"\r\n";
    for (int i = 1; i <= 40; ++i) {
        for (int j = 1; j <= 12; ++j) file += (j > 1 ? "," : "") + QByteArray::number(i * j);
        file += "\r\n";
    }
    // The answer to the open dialog is queued before the command that asks for it; Done() at the
    // end confirms that it was used.
    fx.prompter.ExpectOpenFile(fx.WriteFile("wide.dat", file));
    fx.program->OpenFileCommand();
    ProgramFixture::ProcessEvents();
    Form* data = fx.program->Find("frmData");
    ASSERT_NE(data, nullptr);
    auto* grid = data->findChild<FlexGrid*>("grdData");
    ASSERT_NE(grid, nullptr);
    QMdiArea* area = static_cast<MainWindow&>(fx.program->Main()).Area();
    QWidget* view = area->viewport();
    // At full size a window overhangs the area by its frame at most: no scroll bars.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    fx.program->Main().resize(500, 350);
    ProgramFixture::ProcessEvents();
    // The window keeps its full-screen layout and is larger than the area in both directions.
    ASSERT_GT(data->SubWindow()->width(), view->width());
    ASSERT_GT(data->SubWindow()->height(), view->height());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // Scrolled to the far corner, the grid's own far corner (and its scroll bars) is in view.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    ProgramFixture::ProcessEvents();
    // The last pixel is at width - 1 and height - 1; one further would lie outside the grid. mapTo
    // needs the viewport to be an ancestor of the grid, as it is for a window inside the area.
    const QPoint farCorner = grid->mapTo(view, QPoint(grid->width() - 1, grid->height() - 1));
    EXPECT_TRUE(view->rect().contains(farCorner))
        << "grid corner at " << PixelsToTwipsX(farCorner.x()) << ", " << PixelsToTwipsY(farCorner.y())
        << " twips; area " << PixelsToTwipsX(view->width()) << " x " << PixelsToTwipsY(view->height());
    // And back at the start, its top left corner.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(view->rect().contains(grid->mapTo(view, QPoint(0, 0))));
    EXPECT_TRUE(fx.prompter.Done());
}

// Eight columns with quoted numbers from 0.06 to 0.45 are read from a file, and the window is laid
// out at full size.
TEST(DataWindow, TheLastColumnIsNotCutAtTheGridsEdge) {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    fx.Start();
    QByteArray file = "5,8\r\n";
    for (int j = 1; j <= 8; ++j) file += "\"A lot " + QByteArray::number(j) + "\",\"[area %]\"\r\n";
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 8; ++j) file += (j > 1 ? ",\"" : "\"") + QByteArray::number(0.01 * i * j + 0.05) + "\"";
        file += "\r\n";
    }
    fx.prompter.ExpectOpenFile(fx.WriteFile("eight.dat", file));
    fx.program->OpenFileCommand();
    ProgramFixture::ProcessEvents();
    Form* data = fx.program->Find("frmData");
    ASSERT_NE(data, nullptr);
    auto* grid = data->findChild<FlexGrid*>("grdData");
    ASSERT_NE(grid, nullptr);
    // One column more than the eight in the file.
    ASSERT_EQ(grid->Cols(), 9);
    // Each column is painted in whole pixels; all of them must fit inside the frame.
    int cells = 0;
    // Each width is turned into pixels before adding, because rounding the total can give less.
    // Nine columns of 1000 twips at 15 to a pixel round to 67 each, 603 together, while 9000 twips
    // make 600.
    for (int c = 0; c < grid->Cols(); ++c) cells += TwipsToPixelsX(grid->ColWidth(c));
    EXPECT_GE(grid->viewport()->width(), cells);
    EXPECT_EQ(grid->ScrollBars(), 0);
    EXPECT_TRUE(fx.prompter.Done());
}

// A large table's columns are measured side by side; each comes out as wide as when measured
// alone, whatever row holds its widest text and in whatever form the cell keeps it.
TEST(DataWindow, ColumnsMeasuredSideBySideFitAsOneAtATime) {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    fx.Start();
    // The table is filled directly in the shared state, without a file, and must be complete
    // before Show lays the window out.
    DataTable& t = fx.state.Table;
    t.Resize(25000, 10);
    for (int j = 1; j <= 10; ++j) {
        t.Header(j) = QString("c%1").arg(j);
        // Every column starts with short values, at most 9.96 above its number, which repeat every
        // 997 rows. The long entries set below therefore decide the widths of their columns.
        for (int i = 1; i <= t.RowCount; ++i) t.At(j, i) = Cell::FromText(QString::number(i % 997 * 0.01 + j));
    }
    // The wide entries sit far down, one of them in the very last row, so a row skipped anywhere
    // in the measuring would show up as a narrower column.
    t.At(3, 24990) = Cell::FromText("-88888.8888E-88");
    t.At(5, 12345) = Cell::FromText(QString::fromUtf8("\u00B5g 12345678"));
    // This cell holds a number and not a text, so its width depends on how it is written out for
    // display.
    t.At(7, 20000) = Cell::FromReal(-123456.789012);
    t.At(9, 25000) = Cell::FromText("a text longer than twenty-eight characters");
    t.At(10, 1) = Cell::Missing();
    Form* data = fx.program->Show("frmData");
    ASSERT_NE(data, nullptr);
    auto* grid = data->findChild<FlexGrid*>("grdData");
    ASSERT_NE(grid, nullptr);
    // The widths as the window set them when shown, kept before the loop below fits each column
    // again.
    std::vector<int> together;
    for (int c = 0; c < grid->Cols(); ++c) together.push_back(grid->ColWidth(c));
    for (int c = 0; c < grid->Cols(); ++c) {
        FitGridColumnsAll(*data, *grid, c, c);
        EXPECT_EQ(grid->ColWidth(c), together[size_t(c)]) << c;
    }
    // Without this check the test would also pass if both ways of measuring missed the long
    // entries. Column 2 has only short values and serves as the yardstick.
    for (const int wide : {3, 5, 7, 9}) EXPECT_GT(together[size_t(wide)], together[2]) << wide;
}

// The box must keep 10 pixels from whatever is taken. At (120, 300) it overlaps the grid, which
// ends at y 399; with the gap, 410 is the first free row. That is a move of 110, while going right
// past the grid would take 290.
TEST(FreePlace, NearestPlaceClearOfWhatIsTaken) {
    const QRect area(0, 0, 1000, 800);
    const QSize size(300, 200);
    const QRect grid(100, 100, 300, 300); // x 100..399, y 100..399
    const QRect picture(450, 0, 550, 800);
    struct Case {
        const char* what;
        QList<QRect> taken;
        QPoint preferred;
        std::optional<QPoint> want;
    };
    const Case cases[] = {
        {"free already", {grid}, {500, 500}, QPoint(500, 500)},
        {"over the grid: just below it", {grid}, {120, 300}, QPoint(120, 410)},
        {"beside the picture's left edge", {grid, picture}, {120, 300}, QPoint(120, 410)},
        {"pushed into the area", {grid}, {900, 700}, QPoint(700, 600)},
        {"no room left", {grid, picture, QRect(0, 400, 450, 400)}, {120, 300}, std::nullopt},
        {"larger than the area", {}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        // One case needs a box wider than the area and is picked out by its text, so that text
        // must be the same in both places.
        const QSize s = QString(c.what) == "larger than the area" ? QSize(1200, 100) : size;
        const std::optional<QPoint> got = FreePlace(s, area, c.taken, c.preferred, 10);
        // An ASSERT, because the lines below read both optionals and may do so only when each
        // holds a value.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(*got, *c.want) << c.what << ": " << got->x() << ", " << got->y();
        const QRect box(*got, s);
        EXPECT_TRUE(area.contains(box)) << c.what;
        // Growing the taken rectangle by 10 on each side turns the gap into a plain overlap test.
        for (const QRect& r : c.taken) EXPECT_FALSE(r.adjusted(-10, -10, 10, 10).intersects(box)) << c.what;
    }
}

// A program name too wide for the logo column shrinks in steps of 0.75 from its designed size to
// the largest that fits (12 at the least), found without measuring every step.
TEST(LogoColumn, ALongNameShrinksToTheLargestStepThatFits) {
    // Names of very different widths, so that the search is compared with the stepping rule at
    // several sizes.
    for (const QString name : {"STRAIGHTFIT", "MainMenu", "DUROVODAVE", "WWWWWWWWWWWWWWWWWWWWWWW", "ab"}) {
        SCOPED_TRACE(name.toStdString());
        QWidget page;
        const LogoColumn c = BuildLogoColumn(&page, "Quorvane", name);
        const int room = TwipsToPixelsX(LogoColumnWidth - 120);
        // The stepping rule, measured at every step.
        FontSpec expected{"Arial", 27.75, false, false};
        // From 27.75 to 12 there are 21 steps. Multiples of 0.75 are exact in a double, so the
        // loop meets 12 exactly and the sizes can be compared with ==. At 12 it stops even if the
        // name is still too wide.
        while (expected.Size > 12 && QFontMetrics(ToQFont(expected)).horizontalAdvance(name) > room)
            expected.Size -= 0.75;
        EXPECT_EQ(LabelFont(c.lblName).Size, expected.Size);
    }
}
