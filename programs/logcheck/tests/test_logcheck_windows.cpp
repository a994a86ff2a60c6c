// Logcheck through its windows: Zodez's on the logarithms of both axes.
#include "FlexGrid.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "frmClipboard.h"
#include "frmData.h"
#include "frmInterpolation.h"
#include "logcheck/LogValidation.h"
#include "logcheck/Logcheck.h"
#include "zodez/frmGraph.h"
#include "zodez/frmValues.h"
#include <QAction>
#include <QImage>
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::logcheck;
using zodez::frmGraph;
using zodez::frmValues;

namespace {

// Expected cell texts pass through the program's formatter, so a test fixes the number, its digits
// and its field length without spelling out the padding.
QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

// The worked set over two decades.
QByteArray WorkedFile() { return TwoColumnFile({1, 1, 10, 10, 100, 100}, {2, 2.2, 20, 21, 190, 210}); }

// Runs the whole program on a scripted prompter and finds its windows by name. The accessors look
// a window up anew on every call, and give null while it is not there; tests call them again after
// a view change instead of keeping the old pointer.
struct LogWindows : ::testing::Test {
    ProgramFixture fx{LogcheckParams(), MakeModule<LogcheckProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    LogcheckProgram& lc() { return fx.module<LogcheckProgram>(); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void SetUp() override {
        fx.Start();
        // Pictures are collected in a vector in the order they are copied, so a test can count
        // them without touching the system clipboard.
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    // A message that was expected but never appeared fails the test here, even when all its other
    // checks passed.
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    // Opens a file and picks column 1 as x and column 2 as y. The answers are queued first,
    // because the open command and the two choices use them up in this order. The ASSERT inside
    // leaves only this helper, so tests check the resulting window themselves.
    void Choose(const QByteArray& content = WorkedFile()) {
        const QString path = fx.WriteFile("cal.dat", content);
        fx.prompter.ExpectOpenFile(path)
            .ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        program().OpenFileCommand();
        auto* d = program().Get<frmData>("frmData");
        ASSERT_NE(d, nullptr);
        d->ChooseColumn(1);
        d->ChooseColumn(2);
        ProgramFixture::ProcessEvents();
    }
    // Events are processed after the trigger so that window changes waiting in the queue are
    // finished before the test looks at them.
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
};

TEST_F(LogWindows, TheMenusAreZodezsWithoutTheExplanationItems) {
    QStringList items;
    for (const MenuSpec& m : lc().Menus())
        for (const MenuItemSpec& i : m.items) items << i.name;
    // The count covers the items of all menus together, so an item added or lost anywhere shows up
    // beside the named checks below.
    EXPECT_EQ(items.size(), 25);
    EXPECT_FALSE(items.contains("mnuDispCommentItem"));
    EXPECT_FALSE(items.contains("mnuPrintCommentItem"));
    EXPECT_TRUE(items.contains("mnuCloseLogcheckItem"));
    EXPECT_EQ(program().Item("mnuCloseLogcheckItem")->text(), "Close LOGCHECK");
    EXPECT_TRUE(LogcheckParams().MissingTexts().isEmpty());
}

TEST_F(LogWindows, TheGraphViewShowsTheLogLineWithSeventeenRows) {
    Choose();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Validate Calibration (Log Scales)");
    const FlexGrid& r = graph()->Results();
    // Rows count from 0: the slope stands in row 5, the intercept in row 10 and r squared in the
    // last, row 16.
    ASSERT_EQ(r.Rows(), 17);
    EXPECT_EQ(r.TextMatrix(5, 1), FS(0.98938005, 4, 9));
    EXPECT_EQ(r.TextMatrix(10, 1), FS(0.32189909, 5, 10));
    EXPECT_EQ(r.TextMatrix(16, 1), FS(0.99948279, 5, 9));
    EXPECT_TRUE(program().IsEnabled("mnuScaleItem"));

    // LOD only warns.
    fx.prompter.ExpectMessage("LOD not calculated because abscissa (x-axis) is logarithmically transformed");
    Trigger("mnuLODItem");
    // The warning is the whole effect of the command: the stored limit keeps its marker for a
    // value not calculated.
    EXPECT_EQ(lc().v.Lod, LimitNotCalculated);

    Trigger("mnuDispValidationItem");
    // The validation view also lives in the graph window, which is looked up again after the
    // switch.
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(graph()->PrecisionLimitX());
    EXPECT_TRUE(program().IsEnabled("mnuScaleItem")) << "on in the validation view too";
    // The item of the view being shown is disabled.
    EXPECT_FALSE(program().IsEnabled("mnuDispValidationItem"));
}

TEST_F(LogWindows, TheTablesShowTheLogarithms) {
    Choose();
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(), "Validate Calibration (Log Scales): Values");
    const FlexGrid& g = values()->Values();
    EXPECT_EQ(g.TextMatrix(1, 1), "Log(conc)");
    EXPECT_EQ(g.TextMatrix(2, 1), "[logX]");
    // Three heading rows come first, so row 5 is the third point: x = 10 appears as its logarithm
    // 1.
    EXPECT_EQ(g.TextMatrix(5, 1), FS(1, 5, 10));
    EXPECT_EQ(g.TextMatrix(3, 5), FS(-6.483, 3, 8));
    EXPECT_EQ(g.TextMatrix(4, 5), FS(6.376, 3, 8));
    Trigger("mnuDispResultsItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->Results().Rows(), 17) << "never cut";
    // In the results view this grid lists groups instead of points: three heading rows and one row
    // for each of the three decades.
    EXPECT_EQ(values()->Values().Rows(), 3 + 3);
}

TEST_F(LogWindows, TheDataWindowShownAgainHasTheLogDimensions) {
    Choose();
    ASSERT_NE(graph(), nullptr);
    Trigger("mnuChooseItem");
    auto* d = program().Get<frmData>("frmData");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Grid().TextMatrix(2, 1), "[logX]");
    EXPECT_EQ(d->Grid().TextMatrix(2, 2), "[logY]");
    // Row 5 is the third data row below the headings. A logarithm stored in the table would show 1
    // here instead of 10.
    EXPECT_EQ(d->Grid().TextMatrix(5, 1), "10") << "the cells stay the raw values";

    // A new run on the same columns reads the raw values again.
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
    d->ChooseColumn(1);
    d->ChooseColumn(2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    // The unchanged slope proves that the first run left the cells alone. Had it stored
    // logarithms, x = 1 would now read 0 and the second run would refuse it.
    EXPECT_EQ(graph()->Results().TextMatrix(5, 1), FS(0.98938005, 4, 9));
}

TEST_F(LogWindows, InterpolationsShowLogsAndTheirBackTransforms) {
    Choose();
    Trigger("mnuInterpolateYItem");
    auto* ip = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(ip, nullptr);
    // The entry is a log x. The line gives 0.32190 + 0.98938 * 1.5 = 1.80597 in row 3, and row 4
    // holds its power of ten, 63.969.
    ip->EnterInput("1.5");
    FlexGrid& grid = graph()->InterpolationGrid();
    ASSERT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.TextMatrix(1, 1), FS(1.5, 4, 9));
    EXPECT_EQ(grid.TextMatrix(3, 1), FS(1.80596917, 4, 9));
    EXPECT_EQ(grid.TextMatrix(4, 1), FS(63.969, 4, 9));
    // A logarithm whose power of 10 is beyond the reals.
    ip->EnterInput("400");
    EXPECT_EQ(grid.TextMatrix(2, 1), "> 1E+99");
    emit graph()->Picture().MouseMove(1, 1.0, 1.5);
    // The second argument of the mouse signal is the x position in log units, and it becomes the
    // interpolation's X.
    EXPECT_DOUBLE_EQ(state().Interpolation.X, 1.0);
    // Send adds the interpolation to the current page without ending it, so no printed file exists
    // yet.
    ip->Send();
    const QStringList files = PrintedPages(fx.printer());
    EXPECT_TRUE(files.isEmpty()) << "the page stays open";

    // The asterisk matches the rest of the warning, whose full wording is checked in an earlier
    // test.
    fx.prompter.ExpectMessage("LOD not calculated*");
    Trigger("mnuInterpolateXItem");
    ip = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(ip, nullptr);
    ip->EnterInput("1.69897000434"); // log10 of y* = 50
    FlexGrid& xGrid = graph()->InterpolationGrid();
    ASSERT_EQ(xGrid.Rows(), 10);
    // The line is solved for x: (1.69897 - 0.32190) / 0.98938 = 1.39185, whose power of ten is
    // 24.652.
    EXPECT_EQ(xGrid.TextMatrix(4, 1), FS(1.39185231, 4, 9));
    EXPECT_EQ(xGrid.TextMatrix(5, 1), FS(24.652, 4, 9));
    ip->Send();
    // The form feed ends the page, and both interpolations come out together as one file.
    ip->FormFeed();
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    const auto text = PdfText(PrintedPages(fx.printer())[0]);
    // Without the text tools the test counts as skipped, but the grid and page checks above have
    // already run.
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    // Joining the words with single spaces keeps the searches independent of line breaks and
    // spacing on the page.
    const QString flat = Words(*text).join(" ");
    EXPECT_TRUE(flat.contains("Interpolation from VALIDATION OF CALIBRATION (LOG-SCALE)"));
    EXPECT_TRUE(flat.contains("for p=0.05"));
    EXPECT_TRUE(flat.contains("for p = 0.05, M = 2"));
    EXPECT_EQ(flat.count("Interpolation from"), 1) << "one heading for the page";
}

// The zero is the third y value. It is found only after both columns are confirmed, which is why
// the refusal is the last expected message. No graph opens, and the choice of columns starts again
// at step 1.
TEST_F(LogWindows, ANonPositiveValueIsRefusedAndTheUnitsStay) {
    const QString path = fx.WriteFile("cal.dat", TwoColumnFile({1, 1, 10, 10}, {2, 2.2, 0, 21}));
    fx.prompter.ExpectOpenFile(path)
        .ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("Value  0 is <=0! Select other vector for ordinate");
    program().OpenFileCommand();
    auto* d = program().Get<frmData>("frmData");
    ASSERT_NE(d, nullptr);
    d->ChooseColumn(1);
    d->ChooseColumn(2);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph(), nullptr);
    EXPECT_EQ(state().Table.Dimensions, QStringList({"[mg/l]", "[mAU]"}));
    EXPECT_EQ(state().DataWindowStep, 1);
}

TEST_F(LogWindows, EveryPrintCommandAndClipboardObject) {
    Choose();
    for (const char* item :
         {"mnuPrintGraphItem", "mnuPrintValidationItem", "mnuPrintResultsItem", "mnuPrintValuesItem"})
        Trigger(item);
    const QStringList files = PrintedPages(fx.printer());
    // Each command ends its own page, so the files follow the order of the triggers and files[1]
    // is the validation page.
    ASSERT_EQ(files.size(), 4);
    const auto validation = PdfText(files[1]);
    // Missing text tools leave out just these two checks; a skip here would also drop the
    // clipboard part below.
    if (validation) {
        const QString flat = Words(*validation).join(" ");
        EXPECT_TRUE(flat.contains("Sigma(Y)/Y in [%] is not calculated")) << flat.toStdString();
        EXPECT_TRUE(flat.contains("with log scales !!"));
    }
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    // The dialog is fetched once and used for all five objects, so it must stay alive after Ok.
    // Every Ok has to add exactly one picture, and not an empty one.
    for (int option = 1; option <= 5; ++option) {
        dialog->SelectOption(option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_FALSE(clipboard.back().isNull()) << option;
    }
}

} // namespace
