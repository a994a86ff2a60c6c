// Printed tables on a recording printer: the pages of a data grid and of the detailed results,
// the width question, the cells and the rules. The recording canvas measures a character as
// 10 twips per point of font size and a line as 20 twips per point.
#include "FlexGrid.h"
#include "Form.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "RecordingPrinter.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "TablePrinting.h"
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace qv;

namespace {

using Call = RecordingCanvas::Call;
constexpr int kRow = 240;

// A window with the two labels of a page heading: the title in 12 point (a line of 240), the
// file in 10.5 (210). From a top offset of 300 the table begins at 300 + 240 + 100 + 210 + 400.
struct PrintWindow {
    explicit PrintWindow(const QString& name) {
        widget.setObjectName(name);
        auto* title = MakeLabel(&widget, "lblTitle", "Linear Regression: Raw Reze");
        SetLabelFont(title, {"Arial", 12, true, false});
        auto* file = MakeLabel(&widget, "lblFile", "File table.dat");
        SetLabelFont(file, {"Arial", 10.5, true, false});
    }
    QWidget widget;
};
constexpr int kTableTop = 1250;

// Column 0 1000 wide, data columns 1500, rows of 240, three fixed rows laid out as the data
// window's, font 10 (a character of 100 twips).
std::unique_ptr<FlexGrid> DataGrid(int cols, int rows) {
    auto g = std::make_unique<FlexGrid>();
    g->SetRows(3 + rows);
    g->SetCols(cols + 1);
    g->SetFixedRows(3);
    g->SetFixedCols(1);
    g->SetGridFont({"Arial", 10, false, false});
    g->SetColWidth(-1, 1500);
    g->SetColWidth(0, 1000);
    g->SetRowHeight(-1, kRow);
    g->SetTextMatrix(0, 0, "i\\j");
    for (int j = 1; j <= cols; ++j) {
        g->SetTextMatrix(0, j, QString::number(j));
        g->SetTextMatrix(1, j, "h" + QString::number(j));
        g->SetTextMatrix(2, j, "[u" + QString::number(j) + "]");
    }
    for (int i = 1; i <= rows; ++i) {
        g->SetTextMatrix(i + 2, 0, QString::number(i));
        for (int j = 1; j <= cols; ++j) g->SetTextMatrix(i + 2, j, QString("r%1c%2").arg(i).arg(j));
    }
    return g;
}

struct TablePrinting : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    RecordingPrinter printer;

    void SetUp() override {
        // Four data columns fit the width (7200 of 8000); ten data rows fit the height.
        state.Page.OffsetLeft = 500;
        state.Page.OffsetTop = 300;
        state.Page.PrintableWidth = 8000;
        state.Page.PrintableHeight = kTableTop + 3 * kRow + 10 * kRow;
        printer.canvas().ForeColor = ColorPrintText;
    }
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
    void ExpectWidthQuestions(int count, int answer = AnswerNo) {
        for (int i = 0; i < count; ++i) prompter.ExpectMessage(PrintWidthQuestion(), answer);
    }
};

QStringList PrintedTexts(const RecordingCanvas& page) {
    QStringList out;
    for (const Call& c : page.Texts())
        if (!c.text.isEmpty()) out << c.text;
    return out;
}

// The texts of a data-grid page, in print order: heading, fixed rows, data rows.
QStringList ExpectedPage(const FlexGrid& g, int firstCol, int lastCol, int firstRow, int lastRow) {
    QStringList out{"Linear Regression: Raw Reze", "File table.dat"};
    auto row = [&](int r) {
        if (!g.TextMatrix(r, 0).isEmpty()) out << g.TextMatrix(r, 0);
        for (int c = firstCol; c <= lastCol; ++c) out << g.TextMatrix(r, c);
    };
    for (int r = 0; r < 3; ++r) row(r);
    for (int k = firstRow; k <= lastRow; ++k) row(k + 2);
    return out;
}

const Call* Text(const RecordingCanvas& page, const QString& text) { return page.FindText(text); }

bool Horizontal(const Call& l) { return l.y1 == l.y2; }

} // namespace

TEST_F(TablePrinting, TenColumnsPrintInBlocksOfFourWithAllRowPagesOfEach) {
    PrintWindow window("frmData");
    auto grid = DataGrid(10, 25);
    // Before each page of the first two blocks; the block of columns 9-10 is the last.
    ExpectWidthQuestions(6);
    PrintRawDataTable(state, printer, window.widget, *grid);
    EXPECT_EQ(state.InputStatus, "");
    ASSERT_EQ(printer.Sent.size(), 9u);

    const int blocks[3][2] = {{1, 4}, {5, 8}, {9, 10}};
    const int rowPages[3][2] = {{1, 10}, {11, 20}, {21, 25}};
    for (int b = 0; b < 3; ++b) {
        for (int p = 0; p < 3; ++p) {
            const RecordingCanvas& page = printer.Sent[b * 3 + p];
            const int firstRow = rowPages[p][0], lastRow = rowPages[p][1];
            SCOPED_TRACE("block " + std::to_string(b + 1) + ", row page " + std::to_string(p + 1));
            EXPECT_EQ(PrintedTexts(page), ExpectedPage(*grid, blocks[b][0], blocks[b][1], firstRow, lastRow));
            // Headers at the table's top; each data row directly below them, one row height apart.
            EXPECT_DOUBLE_EQ(Text(page, "i\\j")->y1, kTableTop);
            EXPECT_DOUBLE_EQ(Text(page, "h" + QString::number(blocks[b][0]))->y1, kTableTop + kRow);
            for (int k = firstRow; k <= lastRow; ++k)
                EXPECT_DOUBLE_EQ(Text(page, QString("r%1c%2").arg(k).arg(blocks[b][0]))->y1,
                                 kTableTop + (3 + k - firstRow) * kRow);
        }
    }

    // The last block is centred: 500 + (8000 - 4120) / 2. Row numbers end 40 twips before the
    // header column's edge; cells are centred in their column and gap.
    const RecordingCanvas& last = printer.Sent[6];
    const int left = 2440;
    const Call* rowNumber = Text(last, "3");
    EXPECT_DOUBLE_EQ(rowNumber->x2, left + 1040 - 40);
    const Call* cell = Text(last, "r1c10");
    EXPECT_DOUBLE_EQ((cell->x1 + cell->x2) / 2, left + 1040 + 1540 + 770);
}

TEST_F(TablePrinting, EveryRuleLies20TwipsAboveTheBoundaryItMarks) {
    PrintWindow window("frmData");
    auto grid = DataGrid(10, 25);
    ExpectWidthQuestions(6);
    PrintRawDataTable(state, printer, window.widget, *grid);
    ASSERT_EQ(printer.Sent.size(), 9u);

    for (int index : {0, 4, 8}) {
        const RecordingCanvas& page = printer.Sent[index];
        SCOPED_TRACE("page " + std::to_string(index + 1));
        const std::vector<Call> lines = page.Lines();
        const int rows = index == 8 ? 5 : 10;
        const double bottom = kTableTop + (3 + rows) * kRow - 20;
        double leftmost = 1e9, rightmost = -1e9;
        int thinRows = 0, thickRows = 0;
        for (const Call& l : lines) {
            leftmost = std::min({leftmost, l.x1, l.x2});
            rightmost = std::max({rightmost, l.x1, l.x2});
            if (Horizontal(l)) {
                // On a row boundary less 20 twips: the frame's top is 20 above the first row's top.
                const double rowsDown = (l.y1 + 20 - kTableTop) / kRow;
                EXPECT_DOUBLE_EQ(rowsDown, std::round(rowsDown)) << l.y1;
                EXPECT_GE(l.y1, kTableTop - 20);
                EXPECT_LE(l.y1, bottom);
                if (l.width == kThinRuleWidth) ++thinRows;
                if (l.width == kThickRuleWidth && l.y1 != kTableTop - 20 && l.y1 != bottom) ++thickRows;
            } else {
                EXPECT_GE(std::min(l.y1, l.y2), kTableTop - 20);
                EXPECT_LE(std::max(l.y1, l.y2), bottom);
            }
        }
        EXPECT_EQ(thinRows, rows);                              // under every data row of the page
        EXPECT_EQ(thickRows, 2);                                // under the column numbers and under the dimensions
        EXPECT_EQ(page.Lines().front().width, kThickRuleWidth); // the frame first
        EXPECT_EQ(page.Lines().front().y1, kTableTop - 20);
        EXPECT_EQ(printer.canvas().DrawWidth, kThinRuleWidth);
        // Nothing outside the frame.
        const double width = index == 8 ? 4120 : 7200;
        EXPECT_DOUBLE_EQ(rightmost - leftmost, width);
    }
}

// A row above the frame: the frame and the thick rule after the row numbers start one row lower;
// the texts and every other rule stay where the plain printout has them.
TEST_F(TablePrinting, ARowAboveTheFrameMovesOnlyTheFrameAndTheWholeColumnRules) {
    PrintWindow window("frmData");
    auto grid = DataGrid(3, 5);
    const TableDescription table = DataTableOf(*grid);
    PrintPagedTable(state, printer, window.widget, *grid, table);
    PagedTableHead head;
    head.RowsAboveFrame = 1;
    PrintPagedTable(state, printer, window.widget, *grid, table, head);
    ASSERT_EQ(printer.Sent.size(), 2u);

    const auto texts = [](const RecordingCanvas& page) {
        std::vector<std::tuple<QString, double, double>> out;
        for (const Call& c : page.Texts()) out.emplace_back(c.text, c.x1, c.y1);
        return out;
    };
    EXPECT_EQ(texts(printer.Sent[1]), texts(printer.Sent[0]));

    using Segment = std::tuple<double, double, double, double, int>;
    const auto segments = [](const std::vector<Call>& lines) {
        std::vector<Segment> out;
        for (const Call& l : lines)
            out.emplace_back(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2),
                             l.width);
        std::sort(out.begin(), out.end());
        return out;
    };
    const double top = kTableTop - 20, lowered = kTableTop + kRow - 20;
    std::vector<Segment> expected;
    for (auto [x1, y1, x2, y2, width] : segments(printer.Sent[0].Lines())) {
        if (width == kThickRuleWidth && y1 == top) y1 = lowered;
        if (width == kThickRuleWidth && y2 == top) y2 = lowered;
        expected.emplace_back(x1, y1, x2, y2, width);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(segments(printer.Sent[1].Lines()), expected);
    // The frame's top, its two sides and the rule after the row numbers moved onto the thick
    // rule under row 0.
    int onRowZero = 0;
    for (const auto& [x1, y1, x2, y2, width] : expected) onRowZero += width == kThickRuleWidth && y1 == lowered;
    EXPECT_EQ(onRowZero, 5);
}

TEST_F(TablePrinting, YesToTheWidthQuestionDropsThePageAndEndsPrinting) {
    auto grid = DataGrid(10, 25);
    PrintWindow window("frmData");
    // Yes before the first page, before the third (second row page done), before the fourth.
    for (int yesAt : {1, 3, 4}) {
        printer.Sent.clear();
        printer.Killed = 0;
        ExpectWidthQuestions(yesAt - 1);
        ExpectWidthQuestions(1, AnswerYes);
        PrintRawDataTable(state, printer, window.widget, *grid);
        EXPECT_EQ(printer.Sent.size(), static_cast<size_t>(yesAt - 1)) << yesAt;
        EXPECT_EQ(printer.Killed, 1);
        EXPECT_TRUE(printer.Page().calls.empty()); // the heading already printed went with the page
        EXPECT_EQ(state.InputStatus, "");          // cleared for the setup commands
        EXPECT_EQ(prompter.LastTitle(), "Print");
        EXPECT_EQ(prompter.LastFlags(), YesNo | Question);
    }
}

TEST_F(TablePrinting, ATableWhoseColumnsAllFitAsksNothing) {
    PrintWindow window("frmData");
    auto grid = DataGrid(3, 25);
    PrintRawDataTable(state, printer, window.widget, *grid);
    ASSERT_EQ(printer.Sent.size(), 3u);
    EXPECT_EQ(PrintedTexts(printer.Sent[2]), ExpectedPage(*grid, 1, 3, 21, 25));
    // A second printout starts again at the top, whatever the first left behind.
    printer.Sent.clear();
    PrintRawDataTable(state, printer, window.widget, *grid);
    ASSERT_EQ(printer.Sent.size(), 3u);
    EXPECT_EQ(PrintedTexts(printer.Sent[0]), ExpectedPage(*grid, 1, 3, 1, 10));
}

TEST_F(TablePrinting, APageThatCannotAdvanceEndsWithAMessage) {
    PrintWindow window("frmData");
    auto grid = DataGrid(10, 25);
    // Row headers too wide for any data column beside them: after No, each row page prints the
    // row headers alone; after the one pass over the rows printing ends.
    grid->SetColWidth(0, 7500);
    ExpectWidthQuestions(3);
    prompter.ExpectMessage(NoColumnFitsMessage());
    PrintRawDataTable(state, printer, window.widget, *grid);
    EXPECT_EQ(prompter.LastTitle(), "Print");
    ASSERT_EQ(printer.Sent.size(), 3u);
    EXPECT_EQ(PrintedTexts(printer.Sent[1]), ExpectedPage(*grid, 1, 0, 11, 20));
    EXPECT_EQ(state.InputStatus, "");

    // A page too low for one data row below the headers: nothing is printed.
    grid->SetColWidth(0, 1000);
    printer.Sent.clear();
    state.Page.PrintableHeight = kTableTop + 4 * kRow - 1;
    prompter.ExpectMessage(NoRowFitsMessage());
    PrintRawDataTable(state, printer, window.widget, *grid);
    EXPECT_TRUE(printer.Sent.empty());
    EXPECT_TRUE(printer.Page().calls.empty());
    EXPECT_EQ(state.InputStatus, "");
}

TEST_F(TablePrinting, CellsAndTheTitleBlock) {
    auto grid = DataGrid(2, 1);
    Canvas& c = printer.canvas();
    c.SetFont({"Arial", 10, false, false});
    TableLayout& t = state.Layout;
    t.ColumnGap = 40;
    t.FirstColumnBlock = 0;
    t.LastColumn = 2;
    // A right-aligned text ends 40 twips before the cell's edge, however long it is.
    for (const QString& text : {QString("1"), QString("12345"), QString("a row header far too long")}) {
        t.CursorX = 2000;
        PrintCellRight(c, t, *grid, text, 0);
        EXPECT_EQ(t.CursorX, 3040);
        EXPECT_DOUBLE_EQ(printer.Page().calls.back().x2, 3000) << text.toStdString();
    }
    PrintCellCentered(c, t, *grid, "abcd", 1); // 400 wide in 1540
    EXPECT_DOUBLE_EQ(printer.Page().calls.back().x1, 3040 + 570);
    EXPECT_EQ(t.CursorX, 4580);
    PrintCellLeft(c, t, *grid, "left", 2);
    EXPECT_DOUBLE_EQ(printer.Page().calls.back().x1, 4580);
    EXPECT_EQ(t.CursorX, 6120);

    // The explanation window's heading has no file line.
    for (const char* name : {"frmData", "frmComment"}) {
        PrintWindow window(name);
        printer.Page().Clear();
        PrintTitleBlock(c, state.Page, window.widget);
        const bool comment = QString(name) == "frmComment";
        EXPECT_EQ(PrintedTexts(printer.Page()).size(), comment ? 1 : 2) << name;
        EXPECT_DOUBLE_EQ(c.CurrentY, comment ? 300 + 240 + 400 : kTableTop) << name;
        // Centred between the margins in the label's font.
        const Call* title = Text(printer.Page(), "Linear Regression: Raw Reze");
        EXPECT_DOUBLE_EQ(title->x1, 500 + (8000 - title->text.size() * 120) / 2.0);
        EXPECT_EQ(title->font.Size, 12);
        EXPECT_TRUE(title->font.Bold);
    }
    printer.Page().Clear();
    c.CurrentY = 1000;
    PrintCenteredLine(c, state.Page, FontSpec{"Arial", 8, false, false}, "centred");
    EXPECT_DOUBLE_EQ(c.CurrentY, 1000 + 160 + 100);
    EXPECT_DOUBLE_EQ(printer.Page().calls.back().x1, 500 + (8000 - 560) / 2.0);
    printer.KillDoc();
}

TEST_F(TablePrinting, APageThePrinterCannotTakeEndsThePrintout) {
    // A printer whose folder cannot be made: the failure is said once, not once for every page.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Printer paper(state, dir.filePath("blocker/prints"));
    PrintWindow window("frmData");
    auto grid = DataGrid(10, 25);
    ExpectWidthQuestions(1);
    prompter.ExpectMessage("The page could not be printed.*");
    PrintRawDataTable(state, paper, window.widget, *grid);
    EXPECT_TRUE(paper.WrittenFiles().isEmpty());
    EXPECT_FALSE(paper.PageHasOutput());
}

namespace {

// Straightfit's two grids: the results (five rows of two columns) and the values: i, x, y, Y(x),
// the residuals merged over columns 4 and 5, the weight column 6; n points and two summary rows.
struct DetailedResults {
    explicit DetailedResults(int points, bool weighted) {
        results.SetRows(5);
        results.SetCols(2);
        results.SetGridFont({"Arial", 10, false, false});
        results.SetColWidth(-1, 2000);
        results.SetRowHeight(-1, kRow);
        for (int r = 0; r < 5; ++r) {
            results.SetTextMatrix(r, 0, "name" + QString::number(r));
            results.SetTextMatrix(r, 1, "value" + QString::number(r));
        }
        values.SetRows(3 + points + 2);
        values.SetCols(weighted ? 7 : 6);
        values.SetFixedRows(3);
        values.SetFixedCols(1);
        values.SetGridFont({"Arial", 10, false, false});
        values.SetColWidth(-1, 1500);
        values.SetColWidth(0, 1000);
        values.SetRowHeight(-1, kRow);
        const QStringList row0 = {"i", "Abscissa", "Ordinate", "Calc.", "Residuals", "Residuals", "Weight"};
        for (int c = 0; c < values.Cols(); ++c) {
            values.SetTextMatrix(0, c, row0[c]);
            if (c > 0) values.SetTextMatrix(1, c, "h" + QString::number(c));
            if (c > 0) values.SetTextMatrix(2, c, "[d" + QString::number(c) + "]");
        }
        values.SetMergeRow(0, true);
        for (int i = 1; i <= points + 2; ++i) {
            values.SetTextMatrix(i + 2, 0, i <= points ? QString::number(i) : QString());
            for (int c = 1; c < values.Cols(); ++c) values.SetTextMatrix(i + 2, c, QString("v%1.%2").arg(i).arg(c));
        }
    }
    FlexGrid results;
    FlexGrid values;
};

} // namespace

TEST_F(TablePrinting, DetailedResultsRepeatTheResultsAndCutTheMergedHeader) {
    PrintWindow window("frmValues");
    state.Weighted = true;
    DetailedResults grids(12, true);
    // Results from 1250 to 1250 + 5 * 240; the values 300 below: top 2750. Page height for the
    // values' headers and eight rows: 14 rows on two row pages. Four data columns fit the width
    // (7200 of 8000), so columns 1-4, then 5-6.
    const int valuesTop = kTableTop + 5 * kRow + 300;
    state.Page.PrintableHeight = valuesTop + 3 * kRow + 8 * kRow;
    ExpectWidthQuestions(2);
    PrintDetailedResultsTable(state, printer, window.widget, grids.results, grids.values);
    ASSERT_EQ(printer.Sent.size(), 4u);

    for (size_t p = 0; p < printer.Sent.size(); ++p) {
        const RecordingCanvas& page = printer.Sent[p];
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // The results table at the head of every page, centred: 500 + (8000 - 4080) / 2.
        const Call* name0 = Text(page, "name0");
        ASSERT_NE(name0, nullptr);
        EXPECT_DOUBLE_EQ(name0->y1, kTableTop);
        EXPECT_DOUBLE_EQ(Text(page, "value4")->y1, kTableTop + 4 * kRow);
        EXPECT_DOUBLE_EQ(name0->x1 + name0->x2, 2 * 2460 + 2040);
        // The values' header row right under the gap.
        EXPECT_DOUBLE_EQ(Text(page, "i")->y1, valuesTop);
        // The merged header once per page, centred over the part of columns 4-5 on the page.
        const QStringList texts = PrintedTexts(page);
        EXPECT_EQ(texts.count("Residuals"), 1);
        const Call* merged = Text(page, "Residuals");
        const bool firstBlock = p < 2;
        const double left = firstBlock ? 900 : 500 + (8000 - 4120) / 2.0;
        const double runStart = left + 1040 + (firstBlock ? 3 * 1540 : 0);
        EXPECT_DOUBLE_EQ(merged->x1 + merged->x2, 2 * runStart + 1540);
        // Point rows and summary rows each on one row page.
        const int firstPoint = p % 2 == 0 ? 1 : 9;
        const int lastPoint = p % 2 == 0 ? 8 : 14;
        const int column = firstBlock ? 1 : 5;
        for (int i = 1; i <= 14; ++i) {
            const QString cell = QString("v%1.%2").arg(i).arg(column);
            if (i < firstPoint || i > lastPoint) {
                EXPECT_EQ(Text(page, cell), nullptr) << i;
                continue;
            }
            ASSERT_NE(Text(page, cell), nullptr) << i;
            EXPECT_DOUBLE_EQ(Text(page, cell)->y1, valuesTop + (3 + i - firstPoint) * kRow);
        }
        if (!firstBlock) {
            // The weight header starts where the rule after column 5 runs from the top row down.
            const double rule = runStart + 1540;
            const Call* weight = Text(page, "Weight");
            ASSERT_NE(weight, nullptr);
            EXPECT_DOUBLE_EQ(weight->x1 + weight->x2, 2 * rule + 1540);
            bool ruleFromTop = false;
            for (const Call& l : page.Lines())
                if (!Horizontal(l) && l.x1 == rule && std::min(l.y1, l.y2) == valuesTop - 20) ruleFromTop = true;
            EXPECT_TRUE(ruleFromTop);
        }
        // A thick rule under the last point only on the row page that holds it.
        int thickUnderPoints = 0;
        for (const Call& l : page.Lines())
            if (Horizontal(l) && l.width == kThickRuleWidth && l.y1 == valuesTop + (3 + 12 - 8) * kRow - 20)
                ++thickUnderPoints;
        EXPECT_EQ(thickUnderPoints, p % 2 == 1 ? 1 : 0);
    }
}

TEST_F(TablePrinting, TheResidualsHeaderHasNoRuleBetweenItsColumns) {
    PrintWindow window("frmValues");
    DetailedResults grids(3, false);
    // Unweighted, all six columns on one page: 1040 + 5 * 1540 = 8740.
    state.Page.PrintableWidth = 9000;
    state.Page.PrintableHeight = 10000;
    PrintDetailedResultsTable(state, printer, window.widget, grids.results, grids.values);
    ASSERT_EQ(printer.Sent.size(), 1u);
    const int valuesTop = kTableTop + 5 * kRow + 300;
    const double left = 500 + (9000 - 8740) / 2.0;
    const double afterColumn3 = left + 1040 + 3 * 1540;
    const double afterColumn4 = afterColumn3 + 1540;
    int parts = 0;
    for (const Call& l : printer.Sent[0].Lines()) {
        if (Horizontal(l)) continue;
        if (l.x1 == afterColumn4) {
            ++parts;
            EXPECT_GE(std::min(l.y1, l.y2), valuesTop + kRow - 20); // from row 1 down
        }
        if (l.x1 == afterColumn3 && std::min(l.y1, l.y2) == valuesTop - 20) ++parts; // from the top
    }
    EXPECT_EQ(parts, 3); // column 4's rule through the fixed rows and the points; column 3's from row 0
    // The header text once, centred over both columns.
    const Call* merged = Text(printer.Sent[0], "Residuals");
    EXPECT_DOUBLE_EQ(merged->x1 + merged->x2, 2 * afterColumn3 + 2 * 1540);
    EXPECT_EQ(PrintedTexts(printer.Sent[0]).count("Residuals"), 1);
}

// A merged header wider than its columns on the page is cut at their end instead of running over
// the rules beside them; one that fits is printed whole, centred over them.
TEST_F(TablePrinting, AMergedHeaderWiderThanItsColumnsIsCutToThem) {
    auto g = DataGrid(3, 1);
    TableLayout t;
    t.FirstColumnBlock = 1; // the run 1-3 has columns 2 and 3 on this page: 2 x 1540 twips
    t.LastColumn = 3;
    t.TableLeft = t.CursorX = 1000;
    RecordingCanvas& page = printer.Page();
    // Cut by whole words: a cut number would read as another one. A first word too wide alone is
    // cut by letters; one that holds a digit stands whole. Where the words cut at the end hold a
    // number, those before it give way instead.
    const struct {
        QString text;
        QString printed;
    } cases[] = {
        {QString(20, 'w'), QString(20, 'w')},
        {"probability of error = 0.05 " + QString(30, 'x'), "probability of error = 0.05"},
        {"the probability of an error of the first kind = 0.025", "error of the first kind = 0.025"},
        {QString(40, 'x') + " y", QString()}, // a part of the x's, as many as fit
        {QString(40, '1'), QString(40, '1')},
    };
    for (const auto& c : cases) {
        t.CursorX = 1000;
        const size_t before = page.Texts().size();
        PrintMergedText(page, t, *g, c.text, 0, 1, 3);
        ASSERT_EQ(page.Texts().size(), before + 1);
        const Call printed = page.Texts().back();
        if (c.printed.isEmpty()) {
            EXPECT_FALSE(printed.text.isEmpty());
            EXPECT_TRUE(QString(40, 'x').startsWith(printed.text)) << printed.text.toStdString();
            EXPECT_LT(printed.text.size(), 40);
        } else {
            EXPECT_EQ(printed.text, c.printed);
        }
        if (printed.text != c.text) {
            EXPECT_GE(printed.x1, 1000);
            EXPECT_LE(printed.x2, 1000 + 2 * 1540);
        }
        EXPECT_EQ(t.CursorX, 1000 + 2 * 1540);
    }
}
