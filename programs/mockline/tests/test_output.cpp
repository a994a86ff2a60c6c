// Mockline's printed pages, clipboard pictures and the simulated data kept in data files.
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "MocklineSession.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "frmClipboard.h"
#include "mockline/AddData.h"
#include "mockline/CalibrationGraph.h"
#include "mockline/ValueTables.h"
#include "mockline/frmDataMockline.h"
#include <QFile>

namespace qv::mockline {
namespace {

// Drives Mockline's output through its menu commands: printed pages, clipboard pictures, and
// simulated data passed to new, opened or unnamed tables. The tests simulate first, script the
// dialogs a command will raise, trigger it, and then inspect the printer's pages, the clipboard
// list, the windows or the shared table. Pages and pictures accumulate during a test, so results
// are found by comparing counts. PageWords returns an empty list for a page that does not exist
// and nullopt when the page's text cannot be extracted, which lets callers skip the text checks
// alone.
struct MocklineOutput : MocklineSession {
    std::optional<QStringList> PageWords(int page) {
        const QStringList files = PrintedPages(fx.printer());
        if (page >= files.size()) return QStringList();
        auto text = PdfText(files[page]);
        if (!text) return std::nullopt;
        return Words(*text);
    }
};

TEST_F(MocklineOutput, EachPrintCommandPrintsItsView) {
    Simulate();
    struct Case {
        const char* item;
        const char* title;
        const char* word; // a word only that view prints
    };
    const Case cases[] = {
        {"mnuPrintGraphItem", "Simulate Calibration", "simulated"},
        {"mnuPrintGraphCheckItem", "Check Simulated Calibration", "simulated"},
        {"mnuPrintValuesItem", "Simulate Calibration: Values", "Means"},
        {"mnuPrintValuesCheckItem", "Simulate Calibration: Values of Calibration Check", "Calculated"},
    };
    for (const Case& c : cases) {
        // The count before printing is also the index of the first new page, as pages are numbered
        // from 0 here.
        const int before = int(PrintedPages(fx.printer()).size());
        // The check table is wider than a portrait page: it is printed in column blocks.
        if (QString(c.item) == "mnuPrintValuesCheckItem")
            fx.prompter.ExpectMessage("Printable width to small for printing all columns on same page*", AnswerNo);
        Trigger(c.item);
        const int after = int(PrintedPages(fx.printer()).size());
        ASSERT_GT(after, before) << c.item;
        if (QString(c.item).startsWith("mnuPrintGraph")) {
            // A graph takes exactly one page, whereas a table may spread over several.
            EXPECT_EQ(after, before + 1) << c.item;
        }
        auto words = PageWords(before);
        // Without extractable text the page counts above still count as tested.
        if (!words) continue;
        const QString text = words->join(' ');
        // Both sides pass through Words, so differences in spacing do not matter.
        EXPECT_TRUE(text.startsWith(Words(c.title).join(' '))) << c.item << ": " << text.left(80).toStdString();
        QStringList all;
        // The words of the new pages are pooled, because a table split into column blocks can
        // carry the sought heading on a later page.
        for (int p = before; p < after; ++p) all << PageWords(p).value_or(QStringList());
        EXPECT_TRUE(all.contains(c.word)) << c.item;
        // Only the title heads the page: no file label and no subtitle.
        EXPECT_FALSE(words->contains("File")) << c.item;
        EXPECT_FALSE(words->contains("Linear")) << c.item;
        EXPECT_FALSE(text.contains("per simulated conc.")) << c.item;
    }
    // The view printed is the one left in front.
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmValues");
    EXPECT_EQ(state().ViewMode, "check");

    // The LOD explanations under their own title.
    const int before = int(PrintedPages(fx.printer()).size());
    Trigger("mnuPrintCommentItem");
    ASSERT_EQ(int(PrintedPages(fx.printer()).size()), before + 1);
    if (auto words = PageWords(before)) {
        EXPECT_TRUE(words->join(' ').startsWith("Simulate Calibration: LOD Explanations"));
    }
}

TEST_F(MocklineOutput, EveryClipboardOptionPutsAPicture) {
    Simulate();
    for (int option = 1; option <= 5; ++option) {
        Trigger("mnuClipboardItem");
        auto* dialog = program().Get<frmClipboard>("frmClipboard");
        ASSERT_NE(dialog, nullptr);
        dialog->SelectOption(option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        // Options start at 1 and each must add exactly one picture, so the list's size equals the
        // option number.
        ASSERT_EQ(int(clipboard.size()), option) << option;
        EXPECT_GT(clipboard.back().width(), 100) << option;
        EXPECT_GT(clipboard.back().height(), 50) << option;
        EXPECT_TRUE(dialog->CompleteShown());
    }
    // The check table is drawn from its description.
    EXPECT_EQ(state().ViewMode, "check");
    const TableDescription* check = values()->Table("grdValues");
    ASSERT_NE(check, nullptr);
    // Column 4 stands alone between two merged header ranges, one ending at column 3 and the next
    // starting at column 5.
    EXPECT_EQ(check->Text(0, 4), "Simulated");
    ASSERT_EQ(check->Merged.size(), 2u);
    EXPECT_EQ(check->Merged[0].LastCol, 3);
    EXPECT_EQ(check->Merged[1].FirstCol, 5);
}

TEST_F(MocklineOutput, SimulatedDataGoToANewFileThatOtherProgramsRead) {
    Simulate();
    // The file exists but is empty, so whatever the reader finds in it later was written by the
    // command.
    const QString path = fx.WriteFile("sim.dat", "");
    fx.prompter.ExpectSaveFile(path);
    Trigger("mnuNewFileItem");
    auto* data = program().Get<frmDataMockline>("frmData");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(ml().FileAttached);
    EXPECT_TRUE(program().IsEnabled("mnuSaveItem"));
    // Written at once, without headers.
    ScriptedPrompter quiet;
    // A second state with its own prompter reads the file from disk, independent of the table the
    // program holds in memory.
    SharedState reader{quiet};
    reader.Table.FilePath = path;
    ASSERT_TRUE(ReadDataFile(reader));
    EXPECT_EQ(reader.Table.ColumnCount, 2);
    // Five solutions with three repeats each give 15 points, one per row.
    EXPECT_EQ(reader.Table.RowCount, 15);

    // The window asks for the missing headers and dimensions in turn.
    auto* entry = data->findChild<QLineEdit*>("txtModify");
    EXPECT_TRUE(Label(data, "lblProceed").startsWith("New abscissa vector in column 1:\nEnter HEADER"));
    // Entries go column by column, header before dimension. The empty second entry leaves the
    // first column without a unit, which is stored as a single blank.
    for (const char* t : {"conc", "", "signal", "mV"}) {
        entry->setText(t);
        data->EntryEntered();
    }
    EXPECT_EQ(Label(data, "lblProceed"),
              "New data vectors are shown in columns 1, 2\nRemember to save changed data file");
    EXPECT_EQ(state().Table.Dimensions, QStringList({" ", "mV"}));
    EXPECT_TRUE(state().Table.Modified);
    Trigger("mnuSaveItem");
    // Read again after saving, since the first write held no headers.
    ASSERT_TRUE(ReadDataFile(reader));
    EXPECT_EQ(reader.Table.Headers, QStringList({"conc", "signal"}));

    // Added to the opened table twice: four more columns.
    Trigger("mnuDispGraphItem");
    EXPECT_TRUE(program().IsEnabled("mnuAddDataItem"));
    Trigger("mnuAddDataItem");
    // Back to the graph, from where the simulated data can be added once more.
    Trigger("mnuDispGraphItem");
    Trigger("mnuAddDataItem");
    // Two columns from the new file plus two for each of the two additions.
    EXPECT_EQ(state().Table.ColumnCount, 6);
}

TEST_F(MocklineOutput, DimensionsTypedInTheDataWindowAreStoredAsTyped) {
    Simulate();
    fx.prompter.ExpectSaveFile(fx.WriteFile("typed.dat", ""));
    Trigger("mnuNewFileItem");
    auto* data = program().Get<frmDataMockline>("frmData");
    ASSERT_NE(data, nullptr);
    auto* entry = data->findChild<QLineEdit*>("txtModify");
    for (const char* t : {"conc", "[mg/l]", "signal", "mV"}) {
        entry->setText(t);
        data->EntryEntered();
    }
    EXPECT_EQ(state().Table.Dimensions, QStringList({"[mg/l]", "mV"}));
    EXPECT_EQ(data->Grid().TextMatrix(2, 1), "[mg/l]");
    // The unit typed for the table is also taken over into the assumptions, from which the axes
    // and table headers below get it.
    EXPECT_EQ(ms().Assumptions.ConcDimension, "[mg/l]");
    // The axes and the tables as typed, without a second pair of brackets.
    RecordingCanvas c;
    SetScreenGraphScale(c, state().Scale);
    DrawCalibrationGraph(c, GraphTarget::Screen, state(), ms(), {});
    EXPECT_TRUE(c.TextStrings().contains("conc  [mg/l]"));
    EXPECT_TRUE(c.TextStrings().contains("signal  mV"));
    EXPECT_EQ(DetailedHeaderRows(ms())[2].mid(1, 2), QStringList({"[mg/l]", "mV"}));
    // The dimensions stand in header row 3 of the check table but in row 2 of the detailed one.
    EXPECT_EQ(CheckHeaderRows(ms())[3].mid(1, 2), QStringList({"[mg/l]", "mV"}));
    // The assumptions show them without brackets where they have them, as typed where not.
    Trigger("mnuAssumptionsItem");
    ASSERT_NE(assumptions(), nullptr);
    EXPECT_EQ(assumptions()->Box("txtConcDim")->text(), "mg/l");
    EXPECT_EQ(assumptions()->Box("txtSignalDim")->text(), "mV");
}

// The assumptions window puts brackets round a bare unit only: one typed with its brackets is
// stored, drawn and shown again as typed.
TEST_F(MocklineOutput, DimensionsTypedWithBracketsInTheAssumptionsKeepThem) {
    // Brackets are added unless the text has both an opening and a closing one, so "[mg/l" becomes
    // "[[mg/l]". Showing it again strips one outer pair, which gives back "[mg/l"; accepting that
    // restores the stored form. An empty unit makes the same round trip through "[]".
    const struct {
        QString typed, stored, shownAgain;
    } cases[] = {
        {"[mg/l]", "[mg/l]", "mg/l"}, {"mg/l", "[mg/l]", "mg/l"}, {"", "[]", ""},
        {"[mg/l", "[[mg/l]", "[mg/l"}, {"mg/l]", "[mg/l]]", "mg/l]"}, {"[]", "[]", ""},
    };
    Simulate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Trigger("mnuAssumptionsItem");
        ASSERT_NE(assumptions(), nullptr);
        Type("txtConcDim", c.typed, false);
        Type("txtSignalDim", c.typed, false);
        assumptions()->NoiseClick(ConstantSdNoise);
        // The label already carries the bracketed unit before the assumptions are accepted.
        EXPECT_EQ(Label(assumptions(), "lblConstSD"), c.stored);
        // The constant SD model was just chosen, so its value has to be filled in before
        // accepting.
        Type("txtConstSD", "0.05");
        assumptions()->Accept();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(ms().Assumptions.ConcDimension, c.stored);
        EXPECT_EQ(ms().Assumptions.SignalDimension, c.stored);
        RecordingCanvas canvas;
        SetScreenGraphScale(canvas, state().Scale);
        DrawCalibrationGraph(canvas, GraphTarget::Screen, state(), ms(), {});
        EXPECT_TRUE(canvas.TextStrings().contains("conc  " + c.stored)) << canvas.TextStrings().join("|").toStdString();
        EXPECT_EQ(DetailedHeaderRows(ms())[2].mid(1, 2), QStringList({c.stored, c.stored}));
        Trigger("mnuAssumptionsItem");
        ASSERT_NE(assumptions(), nullptr);
        EXPECT_EQ(assumptions()->Box("txtConcDim")->text(), c.shownAgain);
        assumptions()->Accept();
        ProgramFixture::ProcessEvents();
        // Accepting what the window shows must not add another pair of brackets or lose one.
        EXPECT_EQ(ms().Assumptions.ConcDimension, c.stored) << "accepted again unchanged";
    }
}

TEST_F(MocklineOutput, AnUnnamedTableKeepsTheColumnsAddedToIt) {
    Simulate();
    // The name dialog cancelled: the table stays in memory, unnamed.
    fx.prompter.ExpectSaveFile("").ExpectMessage("Do really want to exit without saving the new file", AnswerYes);
    Trigger("mnuNewFileItem");
    EXPECT_TRUE(state().Table.FilePath.isEmpty());
    EXPECT_EQ(state().Table.ColumnCount, 2);
    Trigger("mnuDispGraphItem");
    EXPECT_FALSE(program().IsEnabled("mnuDispDataItem"));
    Trigger("mnuAddDataItem");
    auto* data = program().Get<frmDataMockline>("frmData");
    ASSERT_NE(data, nullptr);
    // The window shows all four columns; its load does not cut the table back to two.
    EXPECT_EQ(state().Table.ColumnCount, 4);
    // The grid has one column more than the table's four.
    EXPECT_EQ(data->Grid().Cols(), 5);
    EXPECT_TRUE(Label(data, "lblProceed").startsWith("New data vectors are shown in columns 3, 4"));
}

TEST_F(MocklineOutput, AddingToAnExistingFileWidensItsRows) {
    Design d;
    // Five solutions with four repeats give 20 simulated rows, between the 10 and 30 rows of the
    // two files.
    d.m = 4; // N = 20
    Simulate(d);
    struct Case {
        int rows;
        int expectRows;
    };
    for (const Case c : {Case{10, 20}, Case{30, 30}}) {
        std::vector<double> x, y;
        for (int i = 1; i <= c.rows; ++i) {
            x.push_back(i);
            y.push_back(2 * i);
        }
        const QString path = fx.WriteFile(QString("rows%1.dat").arg(c.rows), TwoColumnFile(x, y));
        // The previous pass leaves the table modified; clearing the flag keeps the question about
        // saving out of the next opening.
        state().Table.Modified = false;
        fx.prompter.ExpectOpenFile(path);
        Trigger("mnuOpenFileItem");
        const DataTable& t = state().Table;
        // Opening the file adds the simulated columns at once, and the table takes the longer of
        // the two lengths: 20 for the file of 10 rows, 30 for the file of 30.
        EXPECT_EQ(t.RowCount, c.expectRows);
        EXPECT_EQ(t.ColumnCount, 4);
        // Header and dimension lists count from 0, so 2 is the first added column and 3 the
        // second; At() below counts columns and rows from 1.
        EXPECT_EQ(t.Headers.value(2), "conc");
        EXPECT_EQ(t.Dimensions.value(3), "[mV]");
        // In the last row the shorter side is missing: the file's own column when it had 10 rows,
        // the simulated column when the file had 30.
        EXPECT_TRUE(t.At(1, c.expectRows).IsMissing() == (c.rows < c.expectRows));
        EXPECT_TRUE(t.At(3, c.expectRows).IsMissing() == (c.expectRows > 20));
        EXPECT_TRUE(t.Modified);
        Trigger("mnuDispGraphItem");
    }
}

TEST_F(MocklineOutput, AChangedTableIsOfferedForSavingBeforeANewFile) {
    Simulate();
    state().Table = TableOf({{"1", "2"}, {"3", "4"}});
    state().Table.Modified = true;
    fx.prompter.ExpectMessage("The Reze File has been modified. Should the changes be saved?", AnswerCancel);
    Trigger("mnuNewFileItem");
    // Cancel abandons the whole command: the 2 × 2 table is still there instead of the simulated
    // rows, and the graph stays open.
    EXPECT_EQ(state().Table.ColumnCount, 2);
    EXPECT_EQ(state().Table.RowCount, 2);
    EXPECT_NE(graph(), nullptr);
}

} // namespace
} // namespace qv::mockline
