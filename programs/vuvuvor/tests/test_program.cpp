// A Vuvuvor session through the real forms: a file with a gap, the columns, the two choices,
// new vectors from injected uniforms, the failing formula, attach, prints, clipboard, close.
#include "ComputedColumnSession.h"
#include "FlexGrid.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "TestTexts.h"
#include "frmClipboard.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"
#include "frmSelect.h"
#include "frmSetupPrint.h"
#include "vuvuvor/Vuvuvor.h"
#include "vuvuvor/ZadavarGraph.h"
#include "vuvuvor/frmGraph.h"
#include "vuvuvor/frmValues.h"
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::vuvuvor;

namespace {

const char* const kSdQuestion = "Input value for standard deviation\n(in units of y-value)";
const char* const kSaveQuestion = "The Reze File has been modified. Should the changes be saved?";

// A file that cannot be opened gives an empty array rather than a failure here, so a missing
// gap.dat shows only in the test that loads it.
QByteArray GapFile() {
    QFile f(QUORVANE_TEST_DATA "/gap.dat");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the real program with Vuvuvor's module. The getters look a window up by name at each call
// instead of keeping a pointer, because windows come and go while events are processed; the tests
// compare the result with nullptr to see whether a window is there.
struct Session : ComputedColumnSession<VuvuvorProgram> {
    Session() : ComputedColumnSession(VuvuvorParams()) {}
    // With this single value each point gets the same noise: the normal quantile of 0.975 is
    // 1.956591, so an SD of 0.5 lifts every y by 0.978295.
    std::vector<double> uniforms = {0.975};
    // Runs on over all computations of a test and is not set back, so a second run goes on in the
    // list where the first one stopped.
    size_t drawn = 0;
    VuvuvorProgram& vu() { return program().ModuleAs<VuvuvorProgram>(); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmSelect* select() { return program().Get<frmSelect>("frmSelect"); }
    frmDefFunction* editor() { return program().Get<frmDefFunction>("frmDefFunction"); }

    void SetUp() override {
        ComputedColumnSession::SetUp();
        // The lambda reads the list at the moment of the draw, so a test may assign other uniforms
        // after SetUp. The list must not become empty, since its size is the divisor.
        vu().Uniforms = [this] { return uniforms[drawn++ % uniforms.size()]; };
    }
    void OpenAndChoose() {
        Open(GapFile(), "gap.dat");
        ConfirmColumns(1, 2);
        // A failing ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(graph(), nullptr);
    }
    // The choice dialog of the item, option taken with OK.
    void Choose(const QString& item, int option) {
        Trigger(item);
        ASSERT_NE(select(), nullptr);
        select()->SelectOption(option);
        // A choice can put a further question while Ok runs, so its answer has to be queued in the
        // prompter before Choose is called.
        select()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // Original data with a fixed SD of 0.5.
    void OriginalFixed() {
        fx.prompter.ExpectInput(kSdQuestion, "0.5");
        Choose("mnuSetStdvItem", 1);
        Choose("mnuSetDataItem", 1);
    }
};

} // namespace

// Walks one data set from the opened file to the attached column. RoadState marks the way: Calc
// after the computation, Complete once the header and the dimension of the new column are typed.
TEST_F(Session, OriginalDataWithFixedNoiseAttachedBesideTheirOwnX) {
    EXPECT_EQ(program().Main().windowTitle(), "Vuvuvor");
    fx.prompter.ExpectOpenFile(fx.WriteFile("gap.dat", GapFile()));
    Trigger("mnuOpenItem");
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x");
    // Both confirmations are queued before the first click, because each click on a column asks at
    // once.
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    // Before a computation: the measured points only, no buttons, no values.
    EXPECT_TRUE(graph()->NewButton()->isHidden());
    EXPECT_FALSE(On("mnuDispValuesItem"));
    EXPECT_FALSE(On("mnuCalcItem"));
    // Drawn before there is a new vector, to be compared with the drawing made after the
    // computation.
    RecordingCanvas before;
    DrawZadavarGraph(before, false, state(), vu().z);

    // "set fixed value" and Cancel: Fixed with the old value, the dialog still open.
    fx.prompter.ExpectInput(kSdQuestion, "");
    Choose("mnuSetStdvItem", 1);
    EXPECT_EQ(vu().z.NoiseSDType, "Fixed");
    EXPECT_EQ(vu().z.FixedSD, 0);
    ASSERT_NE(select(), nullptr);
    EXPECT_EQ(select()->windowTitle(), "Select Type of calculation");
    EXPECT_EQ(select()->Frame()->title(), "Select Type of Standard Deviation");
    fx.prompter.ExpectInput(kSdQuestion, "0.5");
    // The option is still selected in the open dialog, so a second Ok asks for the value again,
    // and this time the number is taken.
    select()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(vu().z.FixedSD, 0.5);
    Choose("mnuSetDataItem", 1);
    ASSERT_TRUE(On("mnuCalcItem"));
    Trigger("mnuCalcItem");
    ASSERT_EQ(state().RoadState, "Calc");
    // The first y is 10 and the noise 0.5 * 1.956591 = 0.978295.
    EXPECT_NEAR(vu().z.NewY[0], 10.978295, 1e-6);
    EXPECT_FALSE(graph()->NewButton()->isHidden());
    EXPECT_EQ(graph()->Results().TextMatrix(4, 1), "original");
    EXPECT_EQ(graph()->Results().TextMatrix(5, 1), "0.5");
    RecordingCanvas after;
    DrawZadavarGraph(after, false, state(), vu().z);
    // The residual base line and bars come with the new vector.
    const GraphScale& g = state().Scale;
    const double base = vu().z.ResidualPosition;
    EXPECT_FALSE(FindLine(before.Lines(), g.XStart, base, g.XEnd, base));
    EXPECT_TRUE(FindLine(after.Lines(), g.XStart, base, g.XEnd, base));

    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->Values().TextMatrix(0, 4), "Residuals y(i)-Y(x(i))");
    EXPECT_EQ(values()->Values().Rows(), 4 + 3);
    values()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    // The first text becomes the header of the new column, the second its dimension, which is
    // stored in brackets: mAU gives [mAU].
    data()->EnterText("sim");
    data()->EnterText("mAU");
    DataTable& t = state().Table;
    ASSERT_EQ(t.ColumnCount, 3);
    EXPECT_TRUE(t.At(3, 3).IsMissing()); // row 3 had no y
    // The attached cell holds a rounded number, so the tolerance is wider than for NewY: 10.478295
    // may stand there as 10.478.
    EXPECT_NEAR(*FiniteValue(t.At(3, 4)), 9.5 + 0.978295, 1e-3);
    EXPECT_EQ(t.Header(3), "sim");
    EXPECT_EQ(t.Dimension(3), "[mAU]");
    EXPECT_EQ(state().RoadState, "Complete");
}

// The data window's clicks as Zudero's: none while the new column is described, the column
// question of the step the entry left once it is complete.
TEST_F(Session, ClicksWaitWhileTheHeaderIsTypedAndActAfterIt) {
    OpenAndChoose();
    OriginalFixed();
    Trigger("mnuCalcItem");
    graph()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    // Added is the state between the attach and the completed header; the click below falls into
    // it.
    ASSERT_EQ(state().RoadState, "Added");
    data()->Grid().ClickCell(4, 1); // asks nothing
    EXPECT_EQ(state().DataWindowStep, 1);
    data()->EnterText("sim");
    data()->EnterText("mAU");
    ASSERT_EQ(state().RoadState, "Complete");
    // Only the question for y is queued. The x column keeps its choice, so this one confirmation
    // is enough to bring the graph back.
    fx.prompter.ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes);
    data()->Grid().ClickCell(4, 3);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().YColumn, 3);
    EXPECT_EQ(graph()->Results().TextMatrix(1, 1), "3");
    // The attached vector is the measured series now; a new one is made from it.
    const DataTable& t = state().Table;
    // Compared with the table cell and not with the earlier NewY, because the points are read from
    // the table again and the digits lost by rounding are gone.
    EXPECT_EQ(vu().z.PointY[0], *FiniteValue(t.At(3, 1)));
    Trigger("mnuCalcItem");
    EXPECT_EQ(state().RoadState, "Calc");
}

TEST_F(Session, NewSimulationsDrawNewNumbersAndAFailingFormulaReopensTheEditor) {
    OpenAndChoose();
    OriginalFixed();
    // The first run takes 0.975, 0.025, 0.6 and 0.3, the second starts at 0.8 and then begins the
    // list again, so the two vectors must differ.
    uniforms = {0.975, 0.025, 0.6, 0.3, 0.8}; // five for four points: each run draws others
    Trigger("mnuCalcItem");
    const std::vector<double> first = vu().z.NewY;
    graph()->NewButton()->click();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_NE(vu().z.NewY, first);
    const std::vector<double> second = vu().z.NewY;

    // An SD formula ln(x - 1.5): a value at the editor's x = 2, none at x = 1. The editor comes
    // back on it, the vector stays.
    Choose("mnuSetStdvItem", 2);
    // Option 2 of the standard deviation leads to the formula editor, where option 1 asks for a
    // number.
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->windowTitle(), "Define Function for Standard Deviation");
    int i = 1;
    // The cells count from 1 and take one token each; a function name, a bracket and a number are
    // tokens of their own.
    for (const char* c : {"ln", "(", "x", "-", "1.5", ")"}) editor()->TypeIntoCell(i++, c);
    editor()->Ok();
    // Ok tries the formula at x = 2, where ln(0.5) has a value, so Continue is offered although
    // the formula fails for the first data point.
    ASSERT_TRUE(editor()->ContinueShown());
    editor()->Continue();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(vu().z.SDFormula.Formula, "ln(x-1.5)");
    // The first point has x = 1 and ln(1 - 1.5) has no value, so the run stops there.
    fx.prompter.ExpectMessage("Calculation error for x = 1. Function must be changed");
    Trigger("mnuCalcItem");
    // The message carries the editor's title, which tells the user which of the two formulas has
    // failed.
    EXPECT_EQ(fx.prompter.LastTitle(), "Define Function for Standard Deviation");
    EXPECT_EQ(vu().z.NewY, second);
    ASSERT_NE(editor(), nullptr);
    // The editor comes back with the failing formula loaded, so it can be corrected instead of
    // typed again.
    EXPECT_EQ(editor()->FunctionText(), "y = ln(x-1.5)");
    // Exit keeps the stored formula.
    editor()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(vu().z.SDFormula.Formula, "ln(x-1.5)");
}

TEST_F(Session, PrintsClipboardAndTheWayBack) {
    OpenAndChoose();
    OriginalFixed();
    Trigger("mnuCalcItem");
    Trigger("mnuPrintGraphItem");
    Trigger("mnuPrintValuesItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 2);
    // PdfText may give nothing; then only the number of printed files is checked.
    if (auto text = PdfText(files[0])) {
        const QString words = Words(*text).join(" ");
        EXPECT_TRUE(words.contains("Create Vuvuvor Reze")) << words.toStdString();
        EXPECT_TRUE(words.contains("standard deviation : 0.5")) << words.toStdString();
        EXPECT_TRUE(Words(*PdfText(files[1])).join(" ").contains("Modified Y(x(i))"));
    }
    Trigger("mnuClipboardItem");
    // One dialog serves both copies: it can be used again after Ok and is left with Exit.
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    dialog->SelectOption(1);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 1u);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(clipboard[0].size(), graph()->Picture().Image().size());
    dialog->SelectOption(2);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 2u);
    ASSERT_NE(values(), nullptr); // the table is drawn from the values window
    // Integer division: an image 1000 wide must be more than 100 high, which a strip with little
    // more than a title line would not be.
    EXPECT_GT(clipboard[1].height(), clipboard[1].width() / 10);
    dialog->Exit();
    ProgramFixture::ProcessEvents();
    // No save question is queued here, since nothing was attached to the table. After an attach
    // the same item asks.
    Trigger("mnuCloseZadavarItem");
    EXPECT_TRUE(fx.quitCalled);
}

// Types one bad entry at a time into an otherwise good scale and checks that nothing of it
// arrives, then takes the good scale as a whole.
TEST_F(Session, TheScaleIsTakenWholeOrNotAtAll) {
    OpenAndChoose();
    const GraphScale before = state().Scale;
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // A refusal and Exit leave the scale as it was, also the values read before the failing check.
    const Case cases[] = {
        {"txtXEnd", "-1", "Entry for ABSCISSA TO is to small. Try again"},
        {"txtXInterval", "100",
         "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again"},
        {"txtYInterval", "0.001",
         "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again"},
        {"txtYEnd", "5", "Entry for ORDINATE TO is to small. Try again"},
    };
    const std::pair<const char*, const char*> good[] = {{"txtXStart", "0"}, {"txtXEnd", "6"},  {"txtXInterval", "1"},
                                                        {"txtYStart", "9"}, {"txtYEnd", "11"}, {"txtYInterval", "0.5"}};
    // The good set is typed first and one box then overwritten, so the refusal belongs to that
    // box: -1 lies below the start 0, 100 exceeds the span of 6, 0.001 would ask for 2000 tics in
    // a span of 2, and 5 lies below the start 9.
    for (const Case& c : cases) {
        Trigger("mnuScaleItem");
        auto* d = program().Get<frmDefScale>("frmDefScale");
        ASSERT_NE(d, nullptr);
        for (auto [box, text] : good) d->Box(box)->setText(text);
        d->Box(c.box)->setText(c.text);
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(d->Ok()) << c.box;
        // A refused dialog stays open, so it has to be left before the menu item is used for the
        // next case.
        d->Exit();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(state().Scale.XEnd, before.XEnd) << c.box;
        // In the case of txtYEnd the typed 6 for XEnd and 9 for YStart are good entries, and still
        // they must not reach the state.
        EXPECT_EQ(state().Scale.YStart, before.YStart) << c.box;
    }
    // All six fit: the typed ordinate limits are taken with the rest.
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefScale>("frmDefScale");
    for (auto [box, text] : good) d->Box(box)->setText(text);
    ASSERT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    const GraphScale& g = state().Scale;
    // Compared as one vector, so a failure prints all six numbers together.
    EXPECT_EQ(std::vector<double>({g.XStart, g.XEnd, g.XTick, g.YStart, g.YEnd, g.YTick}),
              std::vector<double>({0, 6, 1, 9, 11, 0.5}));
    ASSERT_NE(graph(), nullptr);
}

// Goes back to the graph once the new vector has become a table column: the buttons and the
// residual base line of the computed state are gone.
TEST_F(Session, AfterTheAttachOnlyTheMeasuredPointsAreDrawn) {
    OpenAndChoose();
    OriginalFixed();
    Trigger("mnuCalcItem");
    graph()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    data()->EnterText("sim");
    data()->EnterText("mAU");
    ASSERT_EQ(state().RoadState, "Complete");
    Trigger("mnuDispGraphItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(graph()->NewButton()->isHidden());
    EXPECT_TRUE(graph()->AttachButton()->isHidden());
    RecordingCanvas c;
    DrawZadavarGraph(c, false, state(), vu().z);
    const GraphScale& g = state().Scale;
    // The same search as after a computation, now expected to find nothing, because RoadState has
    // moved on from Calc to Complete.
    EXPECT_FALSE(FindLine(c.Lines(), g.XStart, vu().z.ResidualPosition, g.XEnd, vu().z.ResidualPosition));
    EXPECT_TRUE(On("mnuDispDataItem"));
    // The attached column has changed the table, so closing asks first; the answer No still ends
    // the program.
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseZadavarItem");
    EXPECT_TRUE(fx.quitCalled);
}

TEST_F(Session, AFileOfOneColumnOrTwoRowsIsRefused) {
    struct Case {
        QByteArray file;
        const char* message;
    };
    // The first line of a file gives rows and columns, the second a name and a dimension for each
    // column, and the data rows follow. So 4,1 is refused for its single column and 2,2 for its
    // two rows.
    const Case cases[] = {
        {"4,1\r\n\"y\",\"[]\"\r\n1\r\n2\r\n3\r\n4\r\n", "Only one data column.\nChoose other file"},
        {"2,2\r\n\"x\",\"[]\",\"y\",\"[]\"\r\n1,2\r\n3,4\r\n", "Less than 3 data rows.\nChoose other file"},
    };
    // Both files are opened in the same session, so the second case also shows that the program
    // can go on after a refusal.
    for (const Case& c : cases) {
        fx.prompter.ExpectOpenFile(fx.WriteFile("short.dat", c.file)).ExpectMessage(c.message);
        Trigger("mnuOpenItem");
        // A refusal leads back to the title page and leaves no data window behind.
        EXPECT_TRUE(program().IsLoaded("frmTitlePage")) << c.message;
        EXPECT_EQ(data(), nullptr) << c.message;
    }
}

TEST_F(Session, ThePrintJobSetupShowsNoScaledRanges) {
    OpenAndChoose();
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    // The boxes are found by their Qt object names, so these strings must match the names used in
    // the form.
    for (const char* box : {"txtXScale", "txtYScale"})
        EXPECT_FALSE(setup->findChild<QLineEdit*>(box)->text().contains("Scaled range")) << box;
}
