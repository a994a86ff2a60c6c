// Tabulon through its real forms: the Select menu and the menu states, the graph window with its
// typed values, drag and options.
#include "FlexGrid.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TextMeasure.h"
#include "TriggerItem.h"
#include "TypeAndReturn.h"
#include "frmClipboard.h"
#include "tabulon/Output.h"
#include "tabulon/Tabulon.h"
#include "tabulon/frmGraph.h"
#include "tabulon/frmTable.h"
#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tabulon;

namespace {

// Drives the program through its menu items, as a user would, and checks the graph, table and
// clipboard windows that come up. SetUp starts a new program for each test; a Select item then
// sets the function in the shared state t(), and the expected texts and rows are computed from
// that same state, so they must be asked for after the trigger. Expected message boxes are queued
// with the prompter before the action that raises them. Several tests go through many functions in
// one session, so a selection must also work with the former function's windows and values still
// around.
struct Session : ::testing::Test {
    ProgramFixture fx{TabulonParams(), MakeModule<TabulonProgram>()};
    Program& program() { return *fx.program; }
    TabulonState& t() { return fx.module<TabulonProgram>().t; }
    // Looked up anew at each call: an accepted value or an option loads the window again, so a
    // pointer kept across such a step could be stale.
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    void SetUp() override { fx.Start(); }
    void Trigger(const QString& item) { TriggerItem(program(), item); }
    void Type(QLineEdit& box, const QString& text) { TypeAndReturn(box, text); }
    QString Label(const char* name) { return graph()->findChild<QLabel*>(name)->text(); }
};

// Before the first selection the output menu is off; after each one the graph window is the main
// window and the menu fits the function. The row counts matter further down, where the other tests
// read a function's last result row by its number.
TEST_F(Session, EverySelectionShowsItsGraphWindowAndMenuStates) {
    EXPECT_FALSE(program().IsEnabled("mnuOutput"));
    EXPECT_TRUE(program().IsEnabled("mnuSelect"));
    const struct {
        const char* item;
        QString code;
        int rows;
        bool values;
    } cases[] = {{"mnuChiItem", FunctionChi, 14, true}, {"mnuFItem", FunctionF, 12, true},
                 {"mnuTItem", FunctionT, 10, true},     {"mnuPItem", FunctionP, 12, true},
                 {"mnuCPItem", FunctionCP, 21, false},  {"mnuPDItem", FunctionPD, 21, false},
                 {"mnuZItem", FunctionZ, 17, false}};
    for (const auto& c : cases) {
        Trigger(c.item);
        ASSERT_NE(graph(), nullptr) << c.item;
        EXPECT_EQ(program().CurrentMainWindow(), graph());
        EXPECT_EQ(t().SelectedFunction, c.code);
        // The texts come from the state as the trigger left it, so this call has to stay below the
        // trigger.
        const GraphWindowTexts texts = GraphTexts(t());
        EXPECT_EQ(Label("lblTitle"), texts.Title) << c.item;
        EXPECT_EQ(Label("lblComment"), texts.Comment) << c.item;
        EXPECT_EQ(graph()->Value().text(), texts.Value) << c.item;
        EXPECT_EQ(graph()->Results().Rows(), c.rows) << c.item;
        EXPECT_EQ(program().IsEnabled("mnuDispValuesItem"), c.values) << c.item;
        EXPECT_EQ(program().IsEnabled("mnuPrintValuesItem"), c.values) << c.item;
        EXPECT_EQ(program().IsEnabled("mnuPrintAccuracyItem"), c.code != FunctionPD) << c.item;
        // The graph is already on display, so the item that would display it is off.
        EXPECT_FALSE(program().IsEnabled("mnuDispGraphItem"));
        EXPECT_TRUE(program().IsEnabled("mnuSelect"));
    }
}

// The limits 150 and 200 are themselves accepted, while 0 and 201 are refused. "2.5" is stored as
// the whole number 2, and the field then shows "2". The last case expects 2 although the case
// before it stored 200: that value does not outlast the new selection of F and the refusal.
TEST_F(Session, TypedValuesAreStoredOrRefused) {
    const struct {
        const char* item;
        QString text, message;
        int expectedF; // IndividualF (F: IndividualF1) afterwards
    } cases[] = {
        {"mnuChiItem", "0", "f out of range (1 ÷ 150), input new value", 2},
        {"mnuChiItem", "150", "", 150},
        {"mnuTItem", "200", "", 200},
        {"mnuPItem", "2.5", "", 2},
        {"mnuFItem", "200", "", 200},
        {"mnuFItem", "201", "f1 out of range (1 ÷ 200), input new value", 2},
    };
    for (const auto& c : cases) {
        Trigger(c.item);
        // Queued first, because the box comes up while the text is being typed and returned.
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        Type(graph()->Value(), c.text);
        // F keeps its first degree of freedom in a field of its own; the other functions here use
        // IndividualF.
        const int f = t().SelectedFunction == FunctionF ? t().IndividualF1 : t().IndividualF;
        EXPECT_EQ(f, c.expectedF) << c.item << " " << c.text.toStdString();
        // Accepted: the window is loaded again with the stored value; refused: the field keeps the text.
        EXPECT_EQ(graph()->Value().text(), c.message.isEmpty() ? QString::number(c.expectedF) : c.text) << c.item;
    }
    // t of P: 0 and 4 refused.
    Trigger("mnuPItem");
    // Both ends of the range are excluded, and a refusal leaves the stored 2 as it was.
    for (const QString text : {"0", "4"}) {
        fx.prompter.ExpectMessage("z out of range (>0 ÷ <4), input new value");
        Type(graph()->ValueT(), text);
        EXPECT_EQ(t().IndividualT, 2);
    }
    Type(graph()->ValueT(), "3");
    EXPECT_EQ(t().IndividualT, 3);
    // Row 11 is the last of P's 12 rows and shows the value just typed.
    EXPECT_EQ(graph()->Results().TextMatrix(11, 0), "3");
}

TEST_F(Session, DragAndOptionsRefillTheResults) {
    Trigger("mnuChiItem");
    // Positions far outside the graph land on the limits of f: -10 gives 1 and 10 gives 150.
    graph()->DragMove(1, -10);
    EXPECT_EQ(t().IndividualF, 1);
    EXPECT_EQ(graph()->Value().text(), "1");
    graph()->DragMove(1, 10);
    EXPECT_EQ(t().IndividualF, 150);
    graph()->DragMove(2, 0); // not the left button: nothing
    EXPECT_EQ(t().IndividualF, 150);
    EXPECT_EQ(graph()->Results().TextMatrix(1, 1), ResultRows(fx.state, t())[1][1]);

    // Loaded at f = 150 (short numbers), dragged to f = 1: the quantile column is at least as wide
    // as a load at f = 1 makes it ("9.90E-4" is not cut).
    Type(graph()->Value(), "1");
    const int wideAtOne = graph()->Results().ColWidth(1);
    Type(graph()->Value(), "150");
    // Makes the next check mean something: if the column were not narrower at 150, it would pass
    // without the drag having widened anything.
    ASSERT_LT(graph()->Results().ColWidth(1), wideAtOne);
    graph()->DragMove(1, -10);
    EXPECT_GE(graph()->Results().ColWidth(1), wideAtOne);
    // The grid has to grow with its column, or the wider column would be cut at the grid's edge.
    EXPECT_GE(graph()->Results().Width(), graph()->Results().ColWidth(0) + graph()->Results().ColWidth(1));

    // Z dragged to its edges keeps a finite z.
    Trigger("mnuZItem");
    // Row 16, read below, is the last of Z's 17 rows.
    graph()->DragMove(1, 5);
    EXPECT_FALSE(graph()->Value().text().contains("inf"));
    EXPECT_FALSE(graph()->Results().TextMatrix(16, 1).contains("inf"));

    // T with "Mean": the rows show t/sqrt(f + 1).
    Trigger("mnuTItem");
    graph()->Option("optMean").click();
    // Work that the click has queued is run before the state and the rows are read.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(t().TOrdinate, "Mean");
    EXPECT_EQ(graph()->Results().TextMatrix(9, 1), ResultRows(fx.state, t())[9][1]);
    graph()->DragMove(1, 1);
    // Rows after a drag are compared with ResultRows given true as its third argument, rows of a
    // loaded window with its default; the two calls are not interchangeable here.
    EXPECT_EQ(graph()->Results().TextMatrix(9, 1), ResultRows(fx.state, t(), true)[9][1]);

    // F: the two frames under their captions; the 0.025 option reloads the window with the new
    // probability.
    Trigger("mnuFItem");
    for (const auto& [name, caption] :
         {std::pair{"fraProbab", "Select probab. of error"}, std::pair{"fraAbscissa", "Select abscissa"}}) {
        auto* frame = graph()->findChild<QGroupBox*>(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->title(), caption);
        // Measured in the frame's own font, with 10 pixels to spare, so that the caption is not
        // cut.
        EXPECT_GT(frame->width(), frame->fontMetrics().horizontalAdvance(caption) + 10) << name;
    }
    graph()->Option("optP025").click();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(t().FProbability, 0.025);
    // Asked of the window as loaded again, which has to show the chosen option as checked.
    EXPECT_TRUE(graph()->Option("optP025").isChecked());
    EXPECT_EQ(Label("lblComment"), GraphTexts(t()).Comment);
}

} // namespace

namespace {

TEST_F(Session, TableWindowsShowTheirTables) {
    // Values for Chi, F, T, P; accuracy for all but PD, whose item gives the box.
    for (const char* item : {"mnuChiItem", "mnuFItem", "mnuTItem", "mnuPItem"}) {
        Trigger(item);
        Trigger("mnuDispValuesItem");
        auto* values = program().Get<frmTable>("frmValues");
        ASSERT_NE(values, nullptr) << item;
        EXPECT_EQ(program().CurrentMainWindow(), values);
        const TextTable expected = ValuesTable(t());
        // Stops the test on a mismatch, since the loops below use the grid's row numbers as
        // indexes into the expected rows.
        ASSERT_EQ(values->Grid().Rows(), static_cast<int>(expected.Rows.size())) << item;
        // Cells for which RunAt finds a run are passed over; all others must hold the table's
        // text.
        for (int r = 0; r < values->Grid().Rows(); ++r)
            for (int c = 0; c < values->Grid().Cols(); ++c)
                if (!values->Table("grdValues")->RunAt(r, c)) {
                    EXPECT_EQ(values->Grid().TextMatrix(r, c), expected.Rows[r][c]) << item << " " << r << "," << c;
                }
        EXPECT_FALSE(program().IsEnabled("mnuDispValuesItem"));
        Trigger("mnuDispAccuracyItem");
        auto* accuracy = program().Get<frmTable>("frmAccuracy");
        ASSERT_NE(accuracy, nullptr) << item;
        EXPECT_EQ(accuracy->Grid().Rows(), static_cast<int>(AccuracyTable(t().SelectedFunction).Rows.size()));
    }
    // F's row 21 is the blank row between the two blocks.
    Trigger("mnuFItem");
    Trigger("mnuDispValuesItem");
    for (int c = 0; c < program().Get<frmTable>("frmValues")->Grid().Cols(); ++c)
        EXPECT_EQ(program().Get<frmTable>("frmValues")->Grid().TextMatrix(21, c).trimmed(), "");

    Trigger("mnuPDItem");
    fx.prompter.ExpectMessage(PdAccuracyText());
    Trigger("mnuDispAccuracyItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    // An accuracy window still loaded from the loop above is allowed, as long as it is not the
    // current one.
    EXPECT_FALSE(program().IsLoaded("frmAccuracy") && program().CurrentMainWindow() == program().Find("frmAccuracy"));
}

} // namespace

namespace {

// The reference block under the accuracy table: a bordered label in the main font, as wide and as
// high as its text and 100 more, centred on the window 300 below the grid.
TEST_F(Session, AccuracyReferenceStandsCentredUnderTheGrid) {
    // Set before any window is loaded, so that the labels are made and measured in this font.
    fx.state.MainFont = {"Courier New", 12, false, false};
    for (const char* item : {"mnuChiItem", "mnuFItem", "mnuTItem", "mnuPItem", "mnuCPItem", "mnuZItem"}) {
        Trigger(item);
        Trigger("mnuDispAccuracyItem");
        auto* window = program().Get<frmTable>("frmAccuracy");
        ASSERT_NE(window, nullptr) << item;
        auto* ref = window->findChild<QLabel*>("lblRef");
        ASSERT_NE(ref, nullptr) << item;
        EXPECT_TRUE(ref->isVisible()) << item;
        EXPECT_EQ(ref->text(), AccuracyTable(t().SelectedFunction).Reference.join('\n')) << item;
        EXPECT_EQ(ref->frameShape(), QFrame::Box) << item;
        EXPECT_EQ(LabelFont(ref), fx.state.MainFont) << item;
        // The picture box serves as the ruler and must have the label's font, or its widths and
        // heights would be those of another font.
        window->Picture1().SetFont(fx.state.MainFont);
        // Controls stand on whole pixels, and 15 twips are one pixel at 96 dpi (1440 / 15 = 96),
        // hence the tolerance here and below.
        EXPECT_NEAR(WidthTwipsOf(ref), window->Picture1().TextWidth(ref->text()) + 100, 15) << item;
        EXPECT_NEAR(HeightTwipsOf(ref), window->Picture1().TextHeight(ref->text()) + 100, 15) << item;
        // The middles are compared: a label 3000 wide in a window 9000 wide belongs at 3000, since
        // 3000 + 1500 = 4500 = 9000 / 2.
        EXPECT_NEAR(LeftTwipsOf(ref) + WidthTwipsOf(ref) / 2.0, window->WidthTwips() / 2.0, 15) << item;
        // The text as the label sets it keeps clear of its frame on both sides.
        // (A framed label's indent left at its default is half an "x".)
        const QFontMetrics fm(ref->font());
        const int indent = ref->indent() >= 0 ? ref->indent() : fm.horizontalAdvance('x') / 2;
        const int textLeft = ref->frameWidth() + ref->margin() + indent;
        // This overload breaks the text at its newlines and gives the width of the widest line; a
        // plain advance would add all the lines together.
        const int textWidth = fm.boundingRect(QRect(), Qt::AlignLeft, ref->text()).width();
        EXPECT_GE(textLeft, ref->frameWidth() + 1) << item;
        EXPECT_LT(textLeft + textWidth, ref->width() - ref->frameWidth()) << item;
        const FlexGrid& g = window->Grid();
        EXPECT_NEAR(TopTwipsOf(ref), g.Top() + g.Height() + 300, 15) << item;
        // The window has to be high enough for the whole label, not just for the grid.
        EXPECT_LE(TopTwipsOf(ref) + HeightTwipsOf(ref), window->HeightTwips()) << item;
    }
}

// Both table windows' grids stand 200 below their title.
TEST_F(Session, TableGridsStandUnderTheTitle) {
    const struct {
        const char* item;
        const char* display;
        const char* window;
    } cases[] = {
        {"mnuChiItem", "mnuDispValuesItem", "frmValues"},     {"mnuFItem", "mnuDispValuesItem", "frmValues"},
        {"mnuChiItem", "mnuDispAccuracyItem", "frmAccuracy"}, {"mnuFItem", "mnuDispAccuracyItem", "frmAccuracy"},
        {"mnuZItem", "mnuDispAccuracyItem", "frmAccuracy"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.item) + " " + c.window;
        Trigger(c.item);
        Trigger(c.display);
        auto* window = program().Get<frmTable>(c.window);
        ASSERT_NE(window, nullptr) << name;
        const auto* title = window->findChild<QLabel*>("lblTitle");
        ASSERT_NE(title, nullptr) << name;
        // A title at 200 that is 300 high puts the grid at 700, give or take one pixel.
        EXPECT_NEAR(window->Grid().Top(), TopTwipsOf(title) + HeightTwipsOf(title) + 200, 15) << name;
    }
}

} // namespace

namespace {

TEST_F(Session, PrintGraphGivesOnePagePerFunction) {
    const char* items[] = {"mnuChiItem", "mnuFItem", "mnuTItem", "mnuPItem", "mnuCPItem", "mnuPDItem", "mnuZItem"};
    for (const char* item : items) {
        Trigger(item);
        Trigger("mnuPrintGraphItem");
        // Printing must leave the graph window in front.
        EXPECT_EQ(program().CurrentMainWindow(), graph()) << item;
    }
    const QStringList files = PrintedPages(fx.printer());
    // All pages of the session are collected, so seven functions give seven files.
    ASSERT_EQ(files.size(), 7);
    for (const QString& f : files)
        if (auto n = PdfPageCount(f)) {
            EXPECT_EQ(*n, 1) << f.toStdString();
        }
    const auto words = PdfWords(files[0]);
    // The page counts are checked before this point, so they still count when the words cannot be
    // read.
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    QStringList texts;
    for (const PdfWord& w : *words) texts << w.Text;
    EXPECT_TRUE(texts.contains("Approximate")) << texts.join(' ').toStdString();
}

} // namespace

namespace {

TEST_F(Session, EveryClipboardObjectIsAPicture) {
    std::vector<QImage> clipboard;
    // Pictures are caught in the vector instead of going to the system clipboard. The lambda holds
    // the vector by reference, so nothing may be copied once the test body has ended.
    program().PutPictureOnClipboard = [&clipboard](const QImage& image) { clipboard.push_back(image); };
    Trigger("mnuTItem");
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    for (int option = 1; option <= 3; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // Each Ok adds exactly one picture, so after option 2 there are two; the check also guards
        // the call to back() below.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        const QImage& image = clipboard.back();
        if (option == 1) {
            // The first option copies the graph just as the window shows it, pixel for pixel; the
            // others are only checked for a reasonable size.
            EXPECT_EQ(image, graph()->Graph().Image());
        } else {
            EXPECT_GT(image.width(), 100) << option;
            EXPECT_GT(image.height(), 100) << option;
        }
    }
}

} // namespace
