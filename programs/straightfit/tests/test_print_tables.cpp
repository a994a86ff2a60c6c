// The Output menu's table printouts, printed into PDF files through the real windows.
#include "FlexGrid.h"
#include "Form.h"
#include "Paging.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TablePrinting.h"
#include "TestTexts.h"
#include "frmData.h"
#include "straightfit/Straightfit.h"
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

namespace {

// Prints the data table and the detailed results through the program's own commands and compares
// the words of the PDF pages with the texts expected from the grids. Open loads a generated table
// through the scripted file prompt; the raw data tests then set the page size in the shared state
// from the grid's own measures, so that the page breaks are known beforehand. Answers to prompts
// must be queued before the command that asks. Without the PDF text reader a test is skipped at
// its text comparison.
QByteArray ThreeColumns(int rows) {
    QByteArray f = QByteArray::number(rows) + ",3\r\n\"x\",\"[mg]\"\r\n\"y\",\"[mV]\"\r\n\"z\",\"[s]\"\r\n";
    // The values tell row and column apart on paper: row 2 is "1","-2.5","1002" and row 100 is
    // "50","-125","1100".
    for (int i = 1; i <= rows; ++i)
        f += QString("\"%1\",\"%2\",\"%3\"\r\n").arg(i * 0.5).arg(-i * 1.25).arg(1000 + i).toUtf8();
    return f;
}

struct PrintTables : ::testing::Test {
    ProgramFixture fx{StraightfitParams(), MakeModule<StraightfitProgram>()};
    // Looked up at each call, because printing shows the data window anew and a pointer kept from
    // before may no longer be valid.
    frmData* data() { return fx.program->Get<frmData>("frmData"); }

    void SetUp() override { fx.Start(); }
    void Open(const QByteArray& content) {
        const QString path = fx.WriteFile("table.dat", content);
        fx.prompter.ExpectOpenFile(path);
        fx.program->OpenFileCommand();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
    }
    // Where the table starts below the page heading of the window.
    int TableTop(QWidget& window) {
        Printer& p = fx.printer();
        // The heading is drawn for real, and the position it leaves behind is where the table
        // begins.
        PrintTitleBlock(p.canvas(), fx.state.Page, window);
        const int top = WholeTwips(p.canvas().CurrentY);
        // Drops the trial heading, which would otherwise get into the output the tests examine.
        p.KillDoc();
        return top;
    }
};

// The grid's texts of one page in reading order: heading, fixed rows, the page's data rows.
QStringList PageWords(const frmData& window, const FlexGrid& g, int firstCol, int lastCol, int firstRow, int lastRow) {
    QStringList out =
        Words(window.findChild<QLabel*>("lblTitle")->text()) + Words(window.findChild<QLabel*>("lblFile")->text());
    // A cell is one word on paper: the blanks of the corner cell are narrower than the gaps between cells.
    auto cell = [&](int r, int c) {
        const QString t = Words(g.TextMatrix(r, c)).join("");
        // An empty cell leaves no word on paper, so it must not add one here either.
        if (!t.isEmpty()) out << t;
    };
    auto row = [&](int r) {
        cell(r, 0);
        // With firstCol above lastCol this adds nothing and the row has its number column alone.
        for (int c = firstCol; c <= lastCol; ++c) cell(r, c);
    };
    for (int r = 0; r < g.FixedRows(); ++r) row(r);
    // Data rows count from 1 below the fixed rows: with three of them, data row 1 is grid row 3
    // and data row 100 is grid row 102.
    for (int k = firstRow; k <= lastRow; ++k) row(k + g.FixedRows() - 1);
    return out;
}

} // namespace

TEST_F(PrintTables, RawReze_PrintsBlocksAndRowPagesAsPdfFiles) {
    Open(ThreeColumns(100));
    // Page so narrow that columns 1 and 2 fit and column 3 goes to a second block, and so low
    // that 40 rows fit below the headers: rows 1-40, 41-80, 81-100 of each block.
    const FlexGrid& g = data()->Grid();
    PageSetup& page = fx.state.Page;
    page.OffsetLeft = 4000; // the heading, wider than the table, stays on the paper
    // Columns 0 to 2 with 40 extra for each; column 3 would need its own width on top.
    page.PrintableWidth = g.ColWidth(0) + g.ColWidth(1) + g.ColWidth(2) + 3 * 40;
    const int rowHeight = g.RowHeight(1);
    // Three header rows and 40 data rows; the spare half row absorbs rounding but is too low for
    // row 41.
    page.PrintableHeight = TableTop(*data()) + (3 + 40) * rowHeight + rowHeight / 2;
    // Answering No lets the printing go on; Done() below fails if fewer than three questions come.
    for (int i = 0; i < 3; ++i) fx.prompter.ExpectMessage(PrintWidthQuestion(), AnswerNo);

    fx.program->Item("mnuPrintDataItem")->trigger();
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(fx.prompter.Done());
    EXPECT_EQ(fx.state.InputStatus, "");

    // The data window is shown again, filled as before.
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(fx.program->CurrentMainWindow(), data());
    const FlexGrid& shown = data()->Grid();
    EXPECT_EQ(shown.TextMatrix(102, 3), "1100");

    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 6);
    const int blocks[2][2] = {{1, 2}, {3, 3}};
    const int rowPages[3][2] = {{1, 40}, {41, 80}, {81, 100}};
    for (int b = 0; b < 2; ++b) {
        for (int p = 0; p < 3; ++p) {
            // All row pages of one block come before the next block: file 4 (b = 1, p = 1) holds
            // column 3 of rows 41 to 80.
            const QString& file = files[b * 3 + p];
            SCOPED_TRACE(file.toStdString());
            auto pages = PdfPageCount(file);
            if (pages) {
                EXPECT_EQ(*pages, 1);
            }
            auto text = PdfText(file);
            if (!text) GTEST_SKIP() << "pdftotext is not installed";
            EXPECT_EQ(Words(*text).join(" "),
                      PageWords(*data(), shown, blocks[b][0], blocks[b][1], rowPages[p][0], rowPages[p][1]).join(" "));
        }
    }
}

TEST_F(PrintTables, RawReze_YesToTheWidthQuestionPrintsNothing) {
    Open(ThreeColumns(5));
    const FlexGrid& g = data()->Grid();
    // Room for the row numbers and column 1 only, so columns 2 and 3 raise the width question.
    fx.state.Page.PrintableWidth = g.ColWidth(0) + g.ColWidth(1) + 2 * 40;
    fx.prompter.ExpectMessage(PrintWidthQuestion(), AnswerYes);
    fx.program->Item("mnuPrintDataItem")->trigger();
    EXPECT_TRUE(fx.prompter.Done());
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
    // No page may be left begun either, as it would come out with the next print.
    EXPECT_FALSE(fx.printer().PageHasOutput());
    EXPECT_EQ(fx.state.InputStatus, "");
}

TEST_F(PrintTables, RawReze_NoColumnBesideTheRowNumbersEndsWithAMessage) {
    Open(ThreeColumns(5));
    fx.state.Page.OffsetLeft = 4000;
    fx.state.Page.PrintableWidth = data()->Grid().ColWidth(0) + 40;
    fx.prompter.ExpectMessage(PrintWidthQuestion(), AnswerNo).ExpectMessage(NoColumnFitsMessage());
    fx.program->Item("mnuPrintDataItem")->trigger();
    EXPECT_TRUE(fx.prompter.Done());
    // One pass over the rows with the row numbers alone.
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    // The column range 1 to 0 is empty on purpose: the page is expected to hold the heading and
    // column 0.
    EXPECT_EQ(Words(*text).join(" "), PageWords(*data(), data()->Grid(), 1, 0, 1, 5).join(" "));
}

namespace {

// A stand-in for the table window: the heading labels and the two grids, filled on load.
class ValuesWindow : public Form {
public:
    explicit ValuesWindow(Program& program) : Form(program, "frmValues") {
        auto* title = MakeLabel(this, "lblTitle", "Linear Regression: Values");
        SetLabelFont(title, {"Arial", 12, true, false});
        auto* file = MakeLabel(this, "lblFile", "File table.dat");
        SetLabelFont(file, {"Arial", 12, false, false});
        results = new FlexGrid(this);
        results->setObjectName("grdResults");
        values = new FlexGrid(this);
        values->setObjectName("grdValues");
    }
    void Load() override {
        program().state().CurrentMainWindow = this;
        ++loads;
        results->SetRows(2);
        results->SetCols(2);
        results->SetColWidth(-1, 2500);
        results->SetTextMatrix(0, 0, "N");
        results->SetTextMatrix(0, 1, "3");
        results->SetTextMatrix(1, 0, "slope");
        results->SetTextMatrix(1, 1, "1.99");
        values->SetRows(8);
        values->SetCols(6);
        values->SetFixedRows(3);
        values->SetFixedCols(1);
        values->SetColWidth(-1, 1400);
        // "Residuals" stands in two neighbouring cells as a merged header, which is printed once.
        const QStringList row0 = {"i", "Abscissa", "Ordinate", "Calc.", "Residuals", "Residuals"};
        for (int c = 0; c < 6; ++c) values->SetTextMatrix(0, c, row0[c]);
        // Rows 1 and 2 stay blank, and so does column 0 of rows 6 and 7; the other cells name
        // their own place, such as "4/2".
        for (int r = 3; r < 8; ++r)
            for (int c = 0; c < 6; ++c)
                values->SetTextMatrix(r, c, c == 0 && r > 5 ? "" : QString("%1/%2").arg(r).arg(c));
    }
    // Static, because the program creates the window itself and the test has no instance to ask;
    // the test must reset it first.
    static inline int loads = 0;
    FlexGrid* results;
    FlexGrid* values;
};

} // namespace

TEST_F(PrintTables, DetailedResults_PrintTheTableWindowShownAnew) {
    Open(ThreeColumns(5));
    // From here on the program builds this small window under the name of the real one, so the
    // texts to be printed are fixed.
    fx.program->RegisterForm("frmValues", [](Program& p) { return new ValuesWindow(p); });
    ValuesWindow::loads = 0;
    fx.program->PrintValuesCommand();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(fx.program->IsLoaded("frmData")); // the current main window gave way
    EXPECT_EQ(ValuesWindow::loads, 1);
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    // The order on paper is heading, results grid, then values grid.
    QStringList expected = {"Linear", "Regression:", "Values", "File",     "table.dat", "N",     "3",
                            "slope",  "1.99",        "i",      "Abscissa", "Ordinate",  "Calc.", "Residuals"};
    for (int r = 3; r < 8; ++r)
        for (int c = 0; c < 6; ++c)
            if (!(c == 0 && r > 5)) expected << QString("%1/%2").arg(r).arg(c);
    EXPECT_EQ(Words(*text).join(" "), expected.join(" "));
}
