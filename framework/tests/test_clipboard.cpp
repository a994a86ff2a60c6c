// Clipboard pictures: tables drawn as ruled pictures, the dialog and its common OK, the overflow
// of 16-bit twips. The clipboard is the program's replaceable one, so the tests read it.
#include "ClipboardPictures.h"
#include "FakeGraphWindow.h"
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "RecordingCanvas.h"
#include "Twips.h"
#include "frmClipboard.h"
#include <QImage>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

using namespace qv;
using Call = RecordingCanvas::Call;
using qv::testing::GraphWindowLog;

namespace {

// Builds the grid a test draws from: one column per width, the same height for the rows, and a
// text such as "r9c1" in each cell. A cell's text is its own address, so finding that text on the
// canvas also tells which cell was drawn there.
std::unique_ptr<FlexGrid> Grid(const std::vector<int>& widths, int rows, int rowHeight = 240) {
    auto g = std::make_unique<FlexGrid>();
    g->SetCols(static_cast<int>(widths.size()));
    g->SetRows(rows);
    g->SetGridFont({"Arial", 10, false, false});
    for (size_t c = 0; c < widths.size(); ++c) g->SetColWidth(static_cast<int>(c), widths[c]);
    // Row -1 addresses the whole grid, so ten rows of 240 add up to the 2400 twips the size checks
    // rely on.
    g->SetRowHeight(-1, rowHeight);
    for (int r = 0; r < rows; ++r)
        for (size_t c = 0; c < widths.size(); ++c)
            g->SetTextMatrix(r, static_cast<int>(c), QString("r%1c%2").arg(r).arg(c));
    return g;
}

// A table picture on a recording canvas that remembers the size it was given.
struct Recorded {
    // The lambda in picture captures this, so a Recorded must stay where it was built; a copy or a
    // move would still report sizes to the old object.
    RecordingCanvas canvas{20000, 20000};
    // -1 means the picture was never given a size, which the overflow test uses to tell a refusal
    // from a drawn table.
    int width = -1, height = -1;
    TablePicture picture{canvas, [this](int w, int h) { width = w, height = h; }};
};

struct Clipboard : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    // A message that was announced but never shown fails the test here, so the test bodies need
    // not check for it themselves.
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

} // namespace

TEST_F(Clipboard, AResultsGridBecomesAFramedPictureWithItsInsets) {
    auto grid = Grid({1500, 1200}, 10);
    Recorded r;
    ASSERT_TRUE(RenderResultsTable(state, *grid, r.picture));
    // The columns give 1500 + 1200 = 2700 and the insets 170 more; the height is 10 * 240 = 2400
    // and 190 more.
    EXPECT_EQ(r.width, 2870);
    EXPECT_EQ(r.height, 2590);
    const TableLayout& t = state.Layout;
    // The layout left in the shared state describes the table, not the frame: its top is 90, and
    // the rule offset of -20 brings the lines up to 70.
    EXPECT_EQ(t.TableLeft, 70);
    EXPECT_EQ(t.TableRight, 2770);
    EXPECT_EQ(t.TableTop, 90);
    EXPECT_EQ(t.TableBottom, 2490);
    EXPECT_EQ(t.RuleOffset, -20);
    EXPECT_EQ(r.canvas.Font().Size, 10) << "the grid's font";

    const auto lines = r.canvas.Lines();
    // The frame, width 2, at x 70 ... 2770 and y 70 ... 2470.
    EXPECT_TRUE(HasLine(lines, 70, 70, 2770, 70, 2));
    EXPECT_TRUE(HasLine(lines, 2770, 70, 2770, 2470, 2));
    EXPECT_TRUE(HasLine(lines, 2770, 2470, 70, 2470, 2));
    EXPECT_TRUE(HasLine(lines, 70, 2470, 70, 70, 2));
    // Thin rules under every row, 20 short of the right edge; a thick rule after the names.
    for (int row = 1; row <= 10; ++row) EXPECT_TRUE(HasLine(lines, 70, 70 + 240 * row, 2750, 70 + 240 * row, 1)) << row;
    EXPECT_TRUE(HasLine(lines, 1570, 70, 1570, 2470, 2));
    // The exact count catches stray lines. The thin rule under row 10 lies on the frame's bottom
    // at y 2470 but ends at x 2750, so it counts as a line of its own.
    EXPECT_EQ(lines.size(), 4u + 10u + 1u);

    // Every cell centred in its column, each row a row height further down, from the frame's top.
    const Call* name = r.canvas.FindText("r0c0");
    const Call* value = r.canvas.FindText("r9c1");
    ASSERT_TRUE(name && value);
    // The width comes from the same canvas that drew the text, so the expected position follows
    // its font measure rather than a fixed number.
    EXPECT_DOUBLE_EQ(name->x1, 70 + (1500 - r.canvas.TextWidth("r0c0")) / 2);
    EXPECT_DOUBLE_EQ(name->y1, 70);
    EXPECT_DOUBLE_EQ(value->x1, 1570 + (1200 - r.canvas.TextWidth("r9c1")) / 2);
    EXPECT_DOUBLE_EQ(value->y1, 70 + 9 * 240);
}

TEST_F(Clipboard, TheValuesTableMergesTheResidualsHeaderAndRulesItsHeaderRows) {
    // Weighted: columns 0..6; three header rows, n = 4 points, two summary rows.
    auto grid = Grid({600, 1200, 1200, 1200, 1000, 800, 900}, 4 + 5);
    // Columns 4 and 5 carry the same text in row 0; the picture must print it once, centred over
    // both widths, 1000 + 800 = 1800.
    grid->SetTextMatrix(0, 4, "Residuals y(i)-Y(x(i))");
    grid->SetTextMatrix(0, 5, "Residuals y(i)-Y(x(i))");
    Recorded r;
    ASSERT_TRUE(RenderValuesTable(state, *grid, r.picture));
    EXPECT_EQ(r.width, 6900 + 170);
    EXPECT_EQ(r.height, 9 * 240 + 190);

    const RecordingCanvas& c = r.canvas;
    auto texts = c.TextStrings();
    EXPECT_EQ(texts.count("Residuals y(i)-Y(x(i))"), 1) << "the merged header once";
    const Call* header = c.FindText("Residuals y(i)-Y(x(i))");
    ASSERT_NE(header, nullptr);
    const double left4 = 70 + 600 + 3600;
    EXPECT_DOUBLE_EQ(header->x1, left4 + (1800 - c.TextWidth("Residuals y(i)-Y(x(i))")) / 2);
    EXPECT_DOUBLE_EQ(header->y1, 90) << "the header row starts 20 below the frame's top";
    // Text rows here start at 90 and the frame at 70, unlike the results table, whose first text
    // row starts at the frame's top.
    EXPECT_DOUBLE_EQ(c.FindText("r1c0")->y1, 90 + 240);

    const auto lines = c.Lines();
    // In numbers the header row runs from y 70 to 310 and the table ends at 2230.
    const double top = 70, head = 70 + 240, bottom = 70 + 9 * 240;
    // Through the header row: after columns 0..3 and after 5, not between 4 and 5.
    for (double x : {670.0, 1870.0, 3070.0, 4270.0, 6070.0}) EXPECT_TRUE(HasLine(lines, x, top, x, head, 1)) << x;
    // x 5270 is the border between the merged columns, 4270 + 1000. A rule here would cut through
    // the header's text, so it may start only at y 310.
    EXPECT_FALSE(HasLine(lines, 5270, top, 5270, head, 1));
    // Below it every column but the last is ruled.
    for (double x : {670.0, 1870.0, 3070.0, 4270.0, 5270.0, 6070.0})
        EXPECT_TRUE(HasLine(lines, x, head, x, bottom, 1)) << x;
    // Thick rules under rows 0, 2 and the last point (row n + 2 = 6), and after column 0.
    for (int row : {0, 2, 6})
        EXPECT_TRUE(HasLine(lines, 70, top + 240 * (row + 1), 6970, top + 240 * (row + 1), 2)) << row;
    EXPECT_TRUE(HasLine(lines, 670, top, 670, bottom, 2));
    // Thin row rules only from row 3 on.
    EXPECT_FALSE(HasLine(lines, 70, top + 240 * 2, 6950, top + 240 * 2, 1));
    // This rule lies under row 3 at y 1030, while the one denied above would lie under header row
    // 1 at y 550. Both would stop at 6950, 20 short of the frame's right edge.
    EXPECT_TRUE(HasLine(lines, 70, top + 240 * 4, 6950, top + 240 * 4, 1));
}

// Tries sizes on both sides of the limit, in width and in height separately, so that a check
// missing in one direction is noticed.
TEST_F(Clipboard, ATableBeyond16BitTwipsIsRefusedAndNothingDrawn) {
    // The picture is the table + 170 across and + 190 down; 32767 twips still fit.
    struct Size {
        int width, rows, height;
        bool fits;
    };
    // The pairs sit right at the edge: 32597 + 170 = 32767 fits and 32598 + 170 does not; 32577 +
    // 190 = 32767 fits and 32578 + 190 does not. The last case gets too tall by its rows, 200 *
    // 240 + 190 = 48190.
    const Size sizes[] = {
        {32597, 1, 240, true},   {32598, 1, 240, false},  {1000, 1, 32577, true},
        {1000, 1, 32578, false}, {1000, 200, 240, false}, // a long table of detailed results
    };
    for (const Size& z : sizes) {
        SCOPED_TRACE(::testing::Message() << z.width << " x " << z.rows << " rows of " << z.height);
        auto grid = Grid({z.width}, z.rows, z.height);
        // A new recording for each size, so the -1 and the zero counts below cannot be left over
        // from the size before.
        Recorded r;
        if (!z.fits) prompter.ExpectMessage("Overflow: Table is to big. Transfer to clipboard not possible");
        EXPECT_EQ(RenderResultsTable(state, *grid, r.picture), z.fits);
        if (!z.fits) {
            // The picture is not even resized: the size has to be checked before the first call
            // that changes it.
            EXPECT_EQ(r.width, -1);
            EXPECT_EQ(r.canvas.Count(RecordingCanvas::Kind::Line), 0);
            EXPECT_EQ(r.canvas.Count(RecordingCanvas::Kind::Print), 0);
            // The flags are masked because they may hold other bits besides the icon.
            EXPECT_EQ(prompter.LastFlags() & Exclamation, Exclamation);
            EXPECT_EQ(prompter.LastTitle(), "");
        }
    }
}

namespace {

// The detailed-results window stand-in: a grid of values.
class FakeValuesWindow : public Form {
public:
    FakeValuesWindow(Program& program, int points) : Form(program, "frmValues"), points_(points) {
        grdValues = new FlexGrid(this);
        // The copy code is told the grid as the string "grdValues", so this name must match the
        // one given to TableObject in the fixture.
        grdValues->setObjectName("grdValues");
    }
    // The grid is filled on load, with five rows more than there are points. Five points make a
    // picture 10 * 240 + 190 = 2590 twips high; 200 points make 205 * 240 + 190 = 49390, which is
    // beyond the limit.
    void Load() override {
        program().state().CurrentMainWindow = this;
        grdValues->SetCols(6);
        grdValues->SetRows(points_ + 5);
        grdValues->SetColWidth(-1, 1000);
        grdValues->SetRowHeight(-1, 240);
        grdValues->SetTextMatrix(0, 4, "Residuals y(i)-Y(x(i))");
        grdValues->SetTextMatrix(0, 5, "Residuals y(i)-Y(x(i))");
    }
    FlexGrid* grdValues;

private:
    int points_;
};

struct ClipboardDialog : ::testing::Test {
    GraphWindowLog graph;
    // Read when the values window is created, not when it is registered, so a test can still
    // change it before the dialog copies a detailed table.
    int points = 5;
    std::vector<QImage> clipboard;
    ProgramFixture fx{
        ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
        [this](Program& p) {
            qv::testing::RegisterFakeGraphWindow(p, graph);
            p.RegisterForm("frmValues", [this](Program& prog) { return new FakeValuesWindow(prog, points); });
            p.RegisterForm("frmClipboard", [](Program& prog) {
                // The labels here and the objects below must keep the same order: option 1 is the
                // graph, 2 the main results, 3 the detailed results. Index 0 stands for no option.
                return new frmClipboard(
                    prog, {"graph", "table of main results", "tables of detailed results"}, [&prog](frmClipboard& d) {
                        CopyObjectToClipboard(prog, d,
                                              {PictureObject("frmGraph", "picGraph"),
                                               TableObject("frmGraph", "grdResults", ResultsTableOf),
                                               TableObject("frmValues", "grdValues", ValuesTableOf)});
                    });
            });
            // Pictures are appended rather than replaced, so the vector's size tells how many
            // copies were made and an unwanted second one shows up.
            p.PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
        }};
    void SetUp() override {
        fx.Start();
        GraphScale& g = fx.state.Scale;
        g.XStart = 0, g.XEnd = 10, g.XRange = 10, g.YStart = 0, g.YEnd = 5, g.YRange = 5;
        fx.program->Show("frmGraph");
    }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    frmClipboard* Dialog() { return fx.program->Get<frmClipboard>("frmClipboard"); }
    // Opens the dialog the way the menu does. The reference is good until the dialog is exited and
    // the events are processed; after that Dialog() gives null.
    frmClipboard& Open() {
        ClipboardCommand(*fx.program);
        return *Dialog();
    }
};

} // namespace

TEST_F(ClipboardDialog, TheGraphIsCopiedAsDrawnOnScreen) {
    frmClipboard& d = Open();
    EXPECT_EQ(d.windowTitle(), "Copy to Clipboard");
    EXPECT_EQ(d.findChild<QRadioButton*>("optClipboard(2)")->text(), "table of main results");
    EXPECT_EQ(d.SelectedOption(), 0);
    d.SelectOption(1);
    d.Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    // The cast relies on SetUp having registered the fake window under "frmGraph".
    auto* g = static_cast<qv::testing::FakeGraphWindow*>(fx.program->Find("frmGraph"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(clipboard[0], g->picGraph->Image()) << "the very image of the picture box";
    EXPECT_EQ(clipboard[0].size(), g->picGraph->Image().size());
    EXPECT_EQ(fx.state.ClipboardChoice, 1);
    EXPECT_TRUE(d.CompleteShown());
    d.SelectOption(2);
    EXPECT_FALSE(d.CompleteShown()) << "a click on an option hides the label";
}

TEST_F(ClipboardDialog, TheMainResultsArePaintedAtTheirTableSize) {
    frmClipboard& d = Open();
    d.SelectOption(2);
    d.Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    // The stand-in's grid: 2 columns of 1400, 3 rows of 240.
    const QImage& image = clipboard[0];
    EXPECT_EQ(image.width(), TwipsToPixelsX(2800 + 170));
    EXPECT_EQ(image.height(), TwipsToPixelsY(720 + 190));
    EXPECT_EQ(image.size(), d.Picture().Image().size());
    EXPECT_TRUE(d.CompleteShown());
    // The frame's top line is drawn 70 twips from the top.
    const int frameRow = TwipsToPixelsY(70);
    int dark = 0;
    // Counts dark pixels along the frame's top line. The frame covers 2800 of 2970 twips, about 94
    // percent of the row, so asking for more than half leaves room for rounding while cell text
    // alone would hardly reach it.
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, frameRow)) < 128;
    EXPECT_GT(dark, image.width() / 2);
}

TEST_F(ClipboardDialog, ATooBigTableLeavesTheClipboardAsItWas) {
    points = 200;
    frmClipboard& d = Open();
    // Copies the graph first, so the later check finds a clipboard with something in it to lose;
    // starting empty would prove less.
    d.SelectOption(1);
    d.Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    d.SelectOption(3);
    fx.prompter.ExpectMessage("Overflow: Table is to big. Transfer to clipboard not possible");
    d.Ok();
    EXPECT_EQ(clipboard.size(), 1u);
    EXPECT_FALSE(d.CompleteShown());
    EXPECT_NE(Dialog(), nullptr) << "the dialog stays open";
}

TEST_F(ClipboardDialog, OkWithoutAnOptionIsRefusedAndReopeningShowsNone) {
    frmClipboard& d = Open();
    fx.prompter.ExpectMessage("No option selected, try again !");
    d.Ok();
    EXPECT_EQ(fx.prompter.LastTitle(), "");
    EXPECT_EQ(fx.state.InputStatus, "Error");
    EXPECT_TRUE(clipboard.empty());
    // The refused OK leaves "Error" in the shared state, so the test clears it before going on
    // with a valid choice.
    fx.state.InputStatus.clear();

    d.SelectOption(3);
    d.Ok();
    EXPECT_EQ(clipboard.size(), 1u);
    d.Exit();
    // The dialog is looked up after pending events have run, since closing a window may finish
    // there.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Dialog(), nullptr);
    // The choice stored before was 3, yet the menu's way of opening shows none selected. Showing
    // the form directly, as done below with a stored 2, selects the stored option instead.
    EXPECT_EQ(Open().SelectedOption(), 0) << "the menu shows the dialog with no option selected";
    // A program that remembers the choice has it selected by the load.
    Dialog()->Exit();
    ProgramFixture::ProcessEvents();
    fx.state.ClipboardChoice = 2;
    fx.program->Show("frmClipboard");
    EXPECT_EQ(Dialog()->SelectedOption(), 2);
}

// One description is used twice, to fill a grid and to draw the picture, so text, merging and
// alignment have a single source. The grid still supplies the column widths and row heights.
TEST_F(Clipboard, OneDescriptionFillsTheGridAndDrawsThePicture) {
    TableDescription table(3, 3, 1, 1);
    const char* texts[3][3] = {{"", "run", ""}, {"1", "a", "b"}, {"2", "c", "d"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) table.SetText(r, c, texts[r][c]);
    // Row 0, columns 1 to 2. The text of the first cell, "run", counts for the run; the empty text
    // given for column 2 is replaced in the grid.
    table.Merged = {{0, 1, 2}};
    table.AlignAll(CellAlign::CenterCenter);
    // Must come after AlignAll, which would overwrite this column's own setting.
    table.Align[0] = CellAlign::RightCenter;
    table.Colors = {{2, 2, 0xC0FFFF}};
    table.ThinColumnRules = {{1, 1, 2}};
    table.ThickRowRules = {0};

    auto grid = Grid({500, 800, 800}, 3);
    FillGrid(*grid, table);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->TextMatrix(0, 2), "run") << "a merged run's text in each of its cells";
    EXPECT_EQ(grid->TextMatrix(2, 2), "d");
    EXPECT_EQ(grid->ColAlignment(0), CellAlign::RightCenter);
    EXPECT_EQ(grid->CellBackColor(2, 2), 0xC0FFFFu);

    Recorded r;
    ASSERT_TRUE(DrawTablePicture(state, *grid, table, r.picture));
    // Eight texts for nine cells: the merged pair is printed once, the empty corner cell is still
    // printed, and the order goes row by row.
    EXPECT_EQ(r.canvas.TextStrings(), QStringList({"", "run", "1", "a", "b", "2", "c", "d"}));
    const Call* run = r.canvas.FindText("run");
    ASSERT_NE(run, nullptr);
    EXPECT_DOUBLE_EQ(run->x1, 70 + 500 + (1600 - r.canvas.TextWidth("run")) / 2);
    const auto lines = r.canvas.Lines();
    // The rule stands at 70 + 500 + 800 = 1370 and runs from y 310 to 790, leaving out the header
    // row.
    EXPECT_TRUE(HasLine(lines, 70 + 1300, 70 + 240, 70 + 1300, 70 + 720, 1)) << "the rule after column 1, rows 1-2";
    EXPECT_TRUE(HasLine(lines, 70, 70 + 240, 70 + 2100, 70 + 240, 2)) << "thick under the header";
    // The frame's four lines, one thin column rule and one thick row rule: nothing is ruled that
    // the description does not name.
    EXPECT_EQ(lines.size(), 4u + 1u + 1u);
}

// Clicks the real radio buttons instead of calling SelectOption, so the connection from the button
// to the stored choice is tested too. The choice is stored by the click itself, before any OK.
TEST_F(ClipboardDialog, AnOptionClickStoresItsIndexAndHidesTheCompleteLabel) {
    frmClipboard& d = Open();
    d.findChild<QRadioButton*>("optClipboard(1)")->click();
    d.Ok();
    ASSERT_TRUE(d.CompleteShown());
    d.findChild<QRadioButton*>("optClipboard(3)")->click();
    EXPECT_EQ(fx.state.ClipboardChoice, 3);
    EXPECT_FALSE(d.CompleteShown());
}
