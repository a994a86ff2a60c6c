#include "FlexGrid.h"
#include "Twips.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// 20 columns of 60 px and 50 rows of 20 px (at 15 twips a pixel), one fixed row and column,
// in a control 400 x 200 px: both scroll bars, about six columns and nine rows in view.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetCols(20);
        grid.SetRows(50);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        grid.SetColWidth(-1, 60 * TwipsPerPixelX());
        grid.SetRowHeight(-1, 20 * TwipsPerPixelY());
        grid.SetWidth(400 * TwipsPerPixelX());
        grid.SetHeight(200 * TwipsPerPixelY());
        grid.SetScrollBars(3);
        QObject::connect(&grid, &FlexGrid::Scroll, [this] { ++scrolls; });
        QObject::connect(&grid, &FlexGrid::Click, [this] { ++clicks; });
    }

    void Press(QPoint viewPos, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonPress, viewPos, grid.viewport()->mapToGlobal(viewPos), button, button,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &e);
    }

    FlexGrid grid;
    int scrolls = 0;
    int clicks = 0;
};

} // namespace

TEST(FlexGridBig, HundredThousandRowsFillAndPaintAtOnce) {
    QElapsedTimer timer;
    timer.start();
    FlexGrid grid;
    grid.SetWidth(9000);
    grid.SetHeight(6000);
    grid.SetCols(10);
    grid.SetRows(100001);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, QString::number(r * 10 + c));
    QImage shown = grid.grab().toImage();
    QCoreApplication::processEvents();
    grid.SetTopRow(99990);
    shown = grid.grab().toImage();
    QCoreApplication::processEvents();
    EXPECT_LT(timer.elapsed(), 2000);

    // Only what is in view was painted: the rows of one screen, not 1,000,010 cells.
    const int rowsInView = 6000 / grid.RowHeight(1) + 2;
    EXPECT_GT(grid.PaintedCellCount(), 0);
    EXPECT_LE(grid.PaintedCellCount(), rowsInView * grid.Cols());
    EXPECT_TRUE(grid.RowIsVisible(100000));
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(grid.TopRow() - 1));
    EXPECT_FALSE(grid.RowIsVisible(50000));
    EXPECT_EQ(grid.TextMatrix(100000, 9), "1000009");
    EXPECT_EQ(grid.TextMatrix(12345, 6), "123456");
}

TEST_F(GridTest, LeftColAndTopRowDecideWhatIsVisible) {
    EXPECT_EQ(grid.LeftCol(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_TRUE(grid.ColIsVisible(1));
    EXPECT_FALSE(grid.ColIsVisible(19));

    grid.SetLeftCol(10);
    EXPECT_EQ(grid.LeftCol(), 10);
    EXPECT_TRUE(grid.ColIsVisible(0)); // fixed columns stay in view
    EXPECT_FALSE(grid.ColIsVisible(9));
    EXPECT_TRUE(grid.ColIsVisible(10));
    EXPECT_TRUE(grid.ColIsVisible(14));
    EXPECT_FALSE(grid.ColIsVisible(19));
    EXPECT_EQ(scrolls, 1);
    grid.SetLeftCol(10); // no change, no event
    EXPECT_EQ(scrolls, 1);

    grid.SetTopRow(30);
    EXPECT_EQ(grid.TopRow(), 30);
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(29));
    EXPECT_TRUE(grid.RowIsVisible(30));
    EXPECT_TRUE(grid.RowIsVisible(36));
    EXPECT_FALSE(grid.RowIsVisible(45));
    EXPECT_EQ(scrolls, 2);
    EXPECT_FALSE(grid.RowIsVisible(-1));
    EXPECT_FALSE(grid.ColIsVisible(20));
}

TEST_F(GridTest, ScrollingStopsWithTheLastRowAndColumnInView) {
    grid.SetTopRow(1000);
    grid.SetLeftCol(1000);
    EXPECT_LT(grid.TopRow(), 49);
    EXPECT_TRUE(grid.RowIsVisible(49));
    EXPECT_FALSE(grid.RowIsVisible(grid.TopRow() - 1));
    EXPECT_LT(grid.LeftCol(), 19);
    EXPECT_TRUE(grid.ColIsVisible(19));
    // The scroll bars count the same whole rows and columns.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), grid.TopRow() - grid.FixedRows());
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), grid.LeftCol() - grid.FixedCols());
    grid.SetTopRow(0); // never above the fixed rows
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridTest, TheUsersScrollBarRaisesScroll) {
    QCoreApplication::processEvents();
    grid.verticalScrollBar()->setValue(4);
    EXPECT_EQ(grid.TopRow(), 5);
    EXPECT_EQ(scrolls, 1);
    grid.horizontalScrollBar()->setValue(2);
    EXPECT_EQ(grid.LeftCol(), 3);
    EXPECT_EQ(scrolls, 2);
    // The setters move the bars along without a second event.
    grid.SetTopRow(9);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 8);
    EXPECT_EQ(scrolls, 3);
}

TEST_F(GridTest, ScrollBarsAppearOnlyWhereAllowedAndNeeded) {
    struct Case {
        int bars;
        bool h, v;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        grid.SetScrollBars(c.bars);
        EXPECT_EQ(grid.ScrollBars(), c.bars);
        EXPECT_EQ(grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.h) << c.bars;
        EXPECT_EQ(grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.v) << c.bars;
    }
    // A table that fits needs none.
    grid.SetCols(3);
    grid.SetRows(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Without scroll bars the table can still be scrolled by the program.
    grid.SetRows(50);
    grid.SetScrollBars(0);
    grid.SetTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
}

TEST_F(GridTest, ClickMakesTheCellUnderThePointerCurrent) {
    grid.ClickCell(3, 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(clicks, 1);

    // Columns 0, 1, 2 lie at 0, 60, 120 px and rows 0, 1, 2, 3 at 0, 20, 40, 60 px.
    Press(QPoint(125, 65));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    grid.SetTopRow(10);
    grid.SetLeftCol(5);
    Press(QPoint(125, 65)); // the same place now shows row 12, column 6
    EXPECT_EQ(grid.Row(), 12);
    EXPECT_EQ(grid.Col(), 6);
    // A header cell becomes current too, so a handler can tell and ignore it.
    Press(QPoint(125, 5));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 6);
    EXPECT_EQ(clicks, 4);
}

TEST_F(GridTest, ClickBesideTheCellsChangesNothing) {
    grid.SetCols(2);
    grid.SetRows(3);
    grid.ClickCell(2, 1);
    Press(QPoint(300, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.MouseRow(), -1);
    EXPECT_EQ(grid.MouseCol(), -1);
    grid.ClickCell(7, 0); // no such cell
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, MouseMoveReportsTwipsAndTheCellUnderThePointer) {
    double lastX = -1, lastY = -1;
    int lastButton = -1;
    QObject::connect(&grid, &FlexGrid::MouseMove, [&](int b, double x, double y) {
        lastButton = b;
        lastX = x;
        lastY = y;
    });
    grid.MoveOverCell(5, 3);
    EXPECT_EQ(grid.MouseRow(), 5);
    EXPECT_EQ(grid.MouseCol(), 3);
    EXPECT_EQ(lastButton, 0);
    // Row 5 spans 100..120 px of the cells, column 3 180..240 px; the frame adds a pixel.
    EXPECT_GT(lastY, 100 * TwipsPerPixelY());
    EXPECT_LT(lastY, 122 * TwipsPerPixelY());
    EXPECT_GT(lastX, 180 * TwipsPerPixelX());
    EXPECT_LT(lastX, 242 * TwipsPerPixelX());

    QMouseEvent move(QEvent::MouseMove, QPointF(70, 45), grid.viewport()->mapToGlobal(QPointF(70, 45)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    EXPECT_EQ(grid.MouseRow(), 2);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_NEAR(lastY, 46 * TwipsPerPixelY(), 1e-9);
    EXPECT_NEAR(lastX, 71 * TwipsPerPixelX(), 1e-9);
}

TEST_F(GridTest, MergedRowPaintsEqualNeighboursOnce) {
    for (int c = 0; c < 20; ++c) grid.SetTextMatrix(0, c, c <= 3 ? "residuals" : QString("h%1").arg(c));
    grid.SetTextMatrix(2, 1, "same");
    grid.SetTextMatrix(2, 2, "same");
    grid.grab();
    const int plain = grid.PaintedCellCount();
    grid.SetMergeRow(0, true);
    EXPECT_TRUE(grid.MergeRow(0));
    EXPECT_FALSE(grid.MergeRow(2));
    grid.grab();
    // Column 0 is fixed and stays apart; columns 1 to 3 become one cell.
    EXPECT_EQ(grid.PaintedCellCount(), plain - 2);
    // A run cut by the scroll position, and an empty row, still paint.
    grid.SetLeftCol(3);
    grid.SetMergeRow(5, true);
    grid.grab();
    EXPECT_GT(grid.PaintedCellCount(), 0);
}

TEST_F(GridTest, CellColoursAreWhatIsPainted) {
    EXPECT_EQ(grid.CellBackColor(0, 0), grid.BackColorFixed());
    EXPECT_EQ(grid.CellBackColor(2, 2), grid.BackColor());
    grid.SetCellBackColor(2, 2, RGB(255, 0, 0));
    grid.SetBackColorFixed(RGB(0, 0, 255));
    grid.SetCellFontBold(3, 3, true);
    EXPECT_EQ(grid.CellBackColor(2, 2), RGB(255, 0, 0));
    EXPECT_TRUE(grid.CellFontBold(3, 3));
    EXPECT_FALSE(grid.CellFontBold(3, 4));
    const QImage img = grid.grab().toImage();
    const QPoint origin = grid.viewport()->geometry().topLeft();
    EXPECT_EQ(img.pixel(origin + QPoint(150, 50)), qRgb(255, 0, 0)); // cell (2, 2)
    EXPECT_EQ(img.pixel(origin + QPoint(90, 10)), qRgb(0, 0, 255));  // fixed cell (0, 1)
    EXPECT_EQ(img.pixel(origin + QPoint(210, 50)), qRgb(255, 255, 255));
}

TEST_F(GridTest, WidthsAndHeightsRoundTripInTwips) {
    const std::pair<int, int> widths[] = {{0, 0}, {1, 1234}, {2, 15}, {3, 96000}, {4, 7}};
    for (auto [col, twips] : widths) grid.SetColWidth(col, twips);
    for (auto [col, twips] : widths) EXPECT_EQ(grid.ColWidth(col), twips) << col;
    EXPECT_EQ(grid.ColWidth(5), 60 * TwipsPerPixelX());
    EXPECT_EQ(grid.ColWidth(20), 0); // no such column
    grid.SetRowHeight(1, 1);
    grid.SetRowHeight(2, 1017);
    EXPECT_EQ(grid.RowHeight(1), 1);
    EXPECT_EQ(grid.RowHeight(2), 1017);
    grid.SetColWidth(-1, 500);
    EXPECT_EQ(grid.ColWidth(0), 500);
    EXPECT_EQ(grid.ColWidth(19), 500);
}

TEST(FlexGridFont, RowsWithoutAHeightFollowTheFont) {
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetGridFont(FontSpec{"Arial", 8, false, false});
    const int small = grid.RowHeight(3);
    EXPECT_GT(small, 0);
    grid.SetRowHeight(1, 400);
    grid.SetGridFont(FontSpec{"Arial", 20, true, false});
    EXPECT_GT(grid.RowHeight(3), small);
    EXPECT_EQ(grid.RowHeight(1), 400);
    EXPECT_EQ(grid.GridFont().Size, 20);
    EXPECT_TRUE(grid.GridFont().Bold);
    EXPECT_EQ(grid.ColWidth(1), 960); // the default column
}

// Rows that follow the font are counted, not walked, when the grid finds its last top row: the
// same rows as when each row is given the font's height, at every height of the grid.
TEST(FlexGridFont, RowsOfTheFontsHeightScrollAsRowsGivenIt) {
    for (int rows : {1, 2, 3, 40}) {
        for (int pixels : {0, 5, 17, 100, 2000}) {
            FlexGrid counted, walked;
            for (FlexGrid* g : {&counted, &walked}) {
                g->SetRows(rows);
                g->SetCols(3);
                g->SetScrollBars(3);
                g->SetWidth(200 * TwipsPerPixelX());
                g->SetHeight(pixels * TwipsPerPixelY());
            }
            walked.SetRowHeight(rows - 1, counted.RowHeight(rows - 1)); // one explicit row: walked
            counted.SetTopRow(rows);
            walked.SetTopRow(rows);
            EXPECT_EQ(counted.TopRow(), walked.TopRow()) << rows << " rows, " << pixels << " pixels";
        }
    }
}

TEST(FlexGridTexts, ResizingKeepsTheCellsThatRemain) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    grid.SetCols(5);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,2");
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
    grid.SetCols(2);
    grid.SetRows(2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1,1");
    EXPECT_EQ(grid.TextMatrix(0, 2), ""); // out of range
    grid.SetCols(3);
    grid.SetRows(3);
    EXPECT_EQ(grid.TextMatrix(0, 2), ""); // a dropped cell does not come back
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 1), "0,1");
    grid.SetTextMatrix(5, 5, "ignored");
    EXPECT_EQ(grid.TextMatrix(5, 5), "");
}

TEST(FlexGridTexts, RewritingCellsKeepsEveryText) {
    // Texts that grow and shrink, many times over: the store reuses and compacts its space.
    FlexGrid grid;
    grid.SetCols(10);
    grid.SetRows(3000);
    for (int round = 0; round < 6; ++round)
        for (int r = 0; r < 3000; ++r)
            for (int c = 0; c < 10; ++c)
                grid.SetTextMatrix(r, c, QString(((r + c + round) % 7) * 3, QChar('a' + round)) + QString::number(r));
    for (int r = 0; r < 3000; r += 7)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(grid.TextMatrix(r, c), QString(((r + c + 5) % 7) * 3, QChar('f')) + QString::number(r));
    grid.SetTextMatrix(4, 4, "");
    EXPECT_EQ(grid.TextMatrix(4, 4), "");
}

TEST(FlexGridGeometry, PositionAndSizeInTwips) {
    QWidget parent;
    FlexGrid grid(&parent);
    grid.SetLeft(1500);
    grid.SetTop(300);
    grid.SetWidth(4500);
    grid.SetHeight(3000);
    EXPECT_EQ(grid.Left(), 1500);
    EXPECT_EQ(grid.Top(), 300);
    EXPECT_EQ(grid.Width(), 4500);
    EXPECT_EQ(grid.Height(), 3000);
    EXPECT_EQ(grid.geometry(),
              QRect(TwipsToPixelsX(1500), TwipsToPixelsY(300), TwipsToPixelsX(4500), TwipsToPixelsY(3000)));
}

TEST(FlexGridDefaults, TheClassicDesignValues) {
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ScrollBars(), 3);
    EXPECT_EQ(grid.ColAlignment(1), CellAlign::General);
    grid.SetColAlignment(-1, CellAlign::RightCenter);
    grid.SetFixedAlignment(0, CellAlign::CenterCenter);
    EXPECT_EQ(grid.ColAlignment(0), CellAlign::RightCenter);
    EXPECT_EQ(grid.FixedAlignment(0), CellAlign::CenterCenter);
    EXPECT_EQ(grid.FixedAlignment(1), CellAlign::General);
}

TEST(FlexGridFixed, WithoutFixedColumnsOrRowsTheFirstOnesShow) {
    // From the design values (one fixed row and column) to none, in a control barely wide
    // enough for its columns: column 0 and row 0 must not stay scrolled out of view.
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetColWidth(-1, 60 * TwipsPerPixelX());
    grid.SetRowHeight(-1, 20 * TwipsPerPixelY());
    grid.SetWidth(120 * TwipsPerPixelX());
    grid.SetHeight(60 * TwipsPerPixelY());
    EXPECT_EQ(grid.LeftCol(), 0);
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_TRUE(grid.ColIsVisible(0));
    EXPECT_TRUE(grid.RowIsVisible(0));
    grid.ClickCell(0, 0);
    grid.MoveOverCell(0, 0);
    EXPECT_EQ(grid.MouseCol(), 0);
}

namespace {

// Cell (r, c) reads "r:c"; it counts how often it is asked.
class CountingSource : public GridCellSource {
public:
    QStringView Text(int row, int col, QString& scratch) const override {
        ++asked;
        scratch = QString("%1:%2").arg(row).arg(col);
        return scratch;
    }
    mutable int asked = 0;
};

} // namespace

TEST_F(GridTest, ASourcedBlockIsReadWhenShownAndASetTextWinsOverIt) {
    grid.SetRows(100000);
    grid.SetTextMatrix(0, 3, "head");
    grid.SetTextMatrix(5, 5, "before");
    CountingSource source;
    grid.SetCellSource(1, 1, &source);
    EXPECT_EQ(grid.TextMatrix(0, 3), "head") << "outside the block the grid's own texts stay";
    EXPECT_EQ(grid.TextMatrix(5, 0), "");
    EXPECT_EQ(grid.TextMatrix(5, 5), "5:5");
    EXPECT_EQ(grid.TextView(99999, 19).toString(), "99999:19");
    EXPECT_EQ(grid.TextMatrix(100000, 1), "") << "beyond the rows nothing is asked";
    EXPECT_EQ(grid.CellLatin1(5, 5, nullptr), -1);

    // Only the cells in view are asked for when painting.
    source.asked = 0;
    grid.grab();
    EXPECT_GT(source.asked, 0);
    EXPECT_LE(source.asked, 2 * grid.PaintedCellCount());

    grid.SetTextMatrix(2, 2, "own");
    const char16_t chars[] = u"ab";
    const quint32 ends[] = {1, 2};
    grid.SetColumnTexts(4, 7, chars, ends, 2);
    EXPECT_EQ(grid.TextMatrix(2, 2), "own");
    EXPECT_EQ(grid.TextMatrix(7, 4), "a");
    EXPECT_EQ(grid.TextMatrix(8, 4), "b");
    EXPECT_EQ(grid.TextMatrix(9, 4), "9:4");

    // A new source starts afresh; dropping it shows the grid's own texts again.
    grid.SetCellSource(1, 1, &source);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2:2");
    grid.SetCellSource(0, 0, nullptr);
    EXPECT_EQ(grid.TextMatrix(5, 5), "before");
    EXPECT_EQ(grid.TextMatrix(9, 4), "");
}

// A cell's picture is painted centred in the cell, until it is taken away.
TEST_F(GridTest, ACellPicturePaintsCentredInItsCell) {
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::black);
    grid.SetCellPicture(2, 2, square);
    EXPECT_EQ(grid.CellPicture(2, 2), square);
    EXPECT_TRUE(grid.CellPicture(2, 3).isNull());
    // Cell (2, 2) spans x 120..180 and y 40..60 from the grid's top left.
    const auto centre = [&] { return grid.grab().toImage().pixelColor(150, 50); };
    const auto corner = [&] { return grid.grab().toImage().pixelColor(124, 43); };
    EXPECT_EQ(centre(), QColor(Qt::black));
    EXPECT_NE(corner(), QColor(Qt::black));
    grid.ClearCellPictures();
    EXPECT_TRUE(grid.CellPicture(2, 2).isNull());
    EXPECT_NE(centre(), QColor(Qt::black));
}

// A picture taller and wider than its cell stays inside it: the grid lines around the cell
// (under the row above, the cell's own bottom, left and right) keep their colour.
TEST_F(GridTest, ACellPictureDoesNotPaintOverTheGridLines) {
    const QPoint lines[] = {{150, 40}, {150, 60}, {120, 50}, {180, 50}};
    const QImage before = grid.grab().toImage();
    QImage big(80, 40, QImage::Format_RGB32);
    big.fill(Qt::yellow);
    grid.SetCellPicture(2, 2, big);
    const QImage after = grid.grab().toImage();
    EXPECT_EQ(after.pixelColor(150, 50), QColor(Qt::yellow));
    for (const QPoint& at : lines) EXPECT_EQ(after.pixelColor(at), before.pixelColor(at)) << at.x() << "," << at.y();
}

// Short texts are drawn from the font's glyphs without a layout at each paint: they must come
// out as the painter's own text drawing puts them, in every alignment and in bold.
TEST_F(GridTest, CellTextsPaintAsThePainterDrawsThem) {
    struct Case {
        const char* text;
        CellAlign align;
        bool bold;
    };
    const Case cases[] = {
        {"12.345", CellAlign::General, false},       {"-0.001", CellAlign::RightCenter, false},
        {"1.5E-07", CellAlign::CenterCenter, false}, {"[mg/l]", CellAlign::General, false},
        {"Column 1", CellAlign::LeftCenter, true},   {"i \\ j ", CellAlign::CenterCenter, false},
        {"W", CellAlign::RightBottom, true},         {"{x}~", CellAlign::LeftTop, false},
    };
    for (const FontSpec& font : {FontSpec{}, FontSpec{"Arial", 12, false, true}}) {
        grid.SetGridFont(font);
        grid.SetRowHeight(-1, 24 * TwipsPerPixelY());
        grid.SetHeight(400 * TwipsPerPixelY());
        // Column 2, away from the current cell's focus frame.
        for (int k = 0; k < int(std::size(cases)); ++k) {
            grid.SetTextMatrix(1 + k, 2, cases[k].text);
            grid.SetCellAlignment(1 + k, 2, cases[k].align);
            grid.SetCellFontBold(1 + k, 2, cases[k].bold);
        }
        const QImage shown = grid.grab().toImage();
        const QPoint origin = grid.viewport()->geometry().topLeft();
        for (int k = 0; k < int(std::size(cases)); ++k) {
            // Cell (1 + k, 2): 60 x 24 px, its grid lines left out.
            const QRect cell(origin + QPoint(120, 24 * (1 + k)), QSize(59, 23));
            QImage expected(cell.size(), shown.format());
            expected.fill(Qt::white);
            {
                QPainter p(&expected);
                QFont f = grid.font();
                f.setBold(cases[k].bold);
                p.setFont(f);
                p.setPen(Qt::black);
                const CellAlign a = cases[k].align;
                const Qt::Alignment align = a == CellAlign::General
                                                ? (QString(cases[k].text).front().isDigit() || cases[k].text[0] == '-'
                                                       ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter)
                                            : a == CellAlign::RightCenter  ? Qt::AlignRight | Qt::AlignVCenter
                                            : a == CellAlign::CenterCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                            : a == CellAlign::LeftCenter   ? Qt::AlignLeft | Qt::AlignVCenter
                                            : a == CellAlign::RightBottom  ? Qt::AlignRight | Qt::AlignBottom
                                                                           : Qt::AlignLeft | Qt::AlignTop;
                p.drawText(QRect(2, 0, 56, 24), int(align) | Qt::TextSingleLine, cases[k].text);
            }
            EXPECT_EQ(shown.copy(cell), expected) << cases[k].text << " in " << font.Name.toStdString();
        }
    }
}
