// The new file, the opened file, the attach with its header and dimension, and the file
// commands of the shared shell.
#include "NoisemakerSession.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "noisemaker/NoiseGraph.h"

using namespace qv;
using namespace qv::noisemaker;

namespace {
struct Files : NoisemakerSession {};

// The data window's prompt after a file is opened and before a simulation has been made.
const QString kOpenProceed =
    "Define function and other parameters by choosing the corresponding option (existing data can not be changed)";
} // namespace

// Each size goes through the real dialog. A refused one leaves the dialog open with a red box; an
// accepted one closes it, sizes the table without columns and brings up the function chooser.
TEST_F(Files, NewFileSizesInTheDialog) {
    struct Case {
        const char* text;
        int rows; // 0: refused
        const char* message;
    };
    // The limits are 10 and 1000, both allowed. A fraction is dropped, so 12.7 makes 12 rows, and
    // an empty box is refused with the same message as 0.
    const Case cases[] = {
        {"1000", 1000, ""},
        {"1001", 0, "Number of rows to high (>1000)"},
        {"0", 0, "Improper number of rows"},
        {"", 0, "Improper number of rows"},
        {"12.7", 12, ""},
        {"9", 0, "Number of rows to small (<10)"},
    };
    for (const Case& c : cases) {
        Trigger("mnuNewItem");
        ASSERT_NE(newFile(), nullptr);
        EXPECT_EQ(newFile()->windowTitle(), "Create New Reze File");
        EXPECT_EQ(newFile()->BoxColor(), ColorYellow);
        newFile()->RowsBox()->setText(c.text);
        // Queued before Ok, because the message comes up inside that call.
        if (c.rows == 0) fx.prompter.ExpectMessage(c.message);
        newFile()->Ok();
        ProgramFixture::ProcessEvents();
        if (c.rows == 0) {
            ASSERT_NE(newFile(), nullptr) << c.text;
            EXPECT_EQ(newFile()->BoxColor(), ColorRed) << c.text;
            // The refused dialog is still loaded and must go before the next case opens a new one.
            newFile()->Exit();
        } else {
            EXPECT_EQ(newFile(), nullptr) << c.text;
            EXPECT_EQ(state().Table.RowCount, c.rows) << c.text;
            EXPECT_EQ(st().PointCount, c.rows) << c.text;
            EXPECT_EQ(state().Table.ColumnCount, 0);
            ASSERT_NE(chooser(), nullptr) << c.text;
            // Leaves the chooser without a model, so that the next case starts from File New
            // again.
            chooser()->Exit();
        }
        ProgramFixture::ProcessEvents();
        EXPECT_TRUE(fx.prompter.Done()) << c.text;
    }
}

// Three ways to a column in one file: the first simulation, another function, and the same
// function with new noise. Each attach must add a column and leave the earlier ones alone.
TEST_F(Files, ThreeSimulationsAttachedWithTheirHeaders) {
    New("200");
    Choose(GcPeaks, "1");
    Attach("peak", "mV");
    EXPECT_EQ(state().RoadState, "Complete");
    EXPECT_EQ(st().AttachedColumn, 1);
    EXPECT_EQ(Proceed(), "New data vector in column 1:\nRemember to save the file");
    // The data window's menus: the model's items, and the graph of the simulation.
    for (const char* item : {"mnuDispGraphItem", "mnuClipboardItem", "mnuNoiseItem", "mnuCalcItem", "mnuSaveItem",
                             "mnuPrintDataItem", "mnuRoundItem"})
        EXPECT_TRUE(On(item)) << item;
    for (const char* item :
         {"mnuNewItem", "mnuOpenItem", "mnuScaleItem", "mnuDispDataItem", "mnuPrintGraphItem", "mnuPrintCommentItem"})
        EXPECT_FALSE(On(item)) << item;

    Trigger("mnuNewFunctionItem");
    Choose(SineWave, "2", 3);
    Attach("sine", "mV");
    // The noise item asks for the percentage alone and keeps the sine with its 3 waves, so the
    // answer is queued here instead of through Choose.
    fx.prompter.ExpectInput(kNoisePrompt, "0");
    Trigger("mnuNoiseItem");
    Attach("clean sine", "mV");
    const DataTable& t = state().Table;
    ASSERT_EQ(t.ColumnCount, 3);
    EXPECT_EQ(st().AttachedColumn, 3);
    EXPECT_EQ(t.Headers, (QStringList{"peak", "sine", "clean sine"}));
    EXPECT_EQ(t.Dimensions, (QStringList{"[mV]", "[mV]", "[mV]"}));
    EXPECT_EQ(t.RowCount, 200);
    EXPECT_EQ(data()->Grid().TextMatrix(1, 3), "clean sine");
    // Shown again: the same prompt as after the entry; after a save only the column.
    Trigger("mnuDispGraphItem");
    Trigger("mnuDispDataItem");
    EXPECT_EQ(Proceed(), "New data vector in column 3:\nRemember to save the file");
    // The graph's ordinate title follows the last attached column.
    Trigger("mnuDispGraphItem");
    RecordingCanvas c;
    DrawNoiseGraph(c, false, state(), st());
    EXPECT_NE(c.FindText("clean sine  [mV]"), nullptr);
    EXPECT_NE(c.FindText("Reze point"), nullptr);
    // Result row 0 holds the data column, here the third.
    EXPECT_EQ(Result(0), "3");
}

// Follows one new file through a save without a name, a declined Save As, a completed one and the
// close.
TEST_F(Files, SaveBeforeSaveAsAndTheSaveQuestion) {
    New("20");
    Choose(BaseLine, "10");
    Attach("noise", "mV");
    fx.prompter.ExpectMessage("No File name defined. Select menu option SAVE AS");
    Trigger("mnuSaveItem");
    // Nothing was written, so the table still counts as changed.
    EXPECT_TRUE(state().Table.Modified);
    // A declined save dialog reports nothing.
    fx.prompter.ExpectSaveFile("").ExpectMessage("Do really want to exit without saving the new file", AnswerYes);
    Trigger("mnuSaveAsItem");
    // The prompt from the attach is still there, so the declined dialog was not taken for a save.
    EXPECT_EQ(Proceed(), "New data vector in column 1:\nRemember to save the file");
    const QString path = fx.dir.filePath("new.dat");
    fx.prompter.ExpectSaveFile(path);
    Trigger("mnuSaveAsItem");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(Proceed(), "File saved under filename\n" + path);
    EXPECT_FALSE(state().Table.Modified);
    // No save question is queued: after the save the table is unchanged and closing asks nothing.
    Trigger("mnuCloseFileItem");
    EXPECT_EQ(state().RoadState, "");
    EXPECT_EQ(st().ModelIndex, 0); // the title page's defaults
}

TEST_F(Files, OpenedFilesNeedTenRows) {
    fx.prompter.ExpectOpenFile(fx.WriteFile("nine.dat", DataFile("nine.dat")))
        .ExpectMessage(QString("Less than 10 data rows.") + "\n" + "Choose other file");
    // The refusal must leave no half-open file behind: no data window, an empty input status and
    // the title page still loaded.
    Trigger("mnuOpenItem");
    EXPECT_EQ(data(), nullptr);
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));

    // Ten rows is the smallest file that is accepted.
    Open(RowsFile(10), "ten.dat");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(Proceed(), kOpenProceed);
    EXPECT_EQ(st().PointCount, 10);
    EXPECT_EQ(state().RoadState, "Open");
    // No simulation yet: neither the graph nor its copy.
    EXPECT_FALSE(On("mnuDispGraphItem"));
    EXPECT_FALSE(On("mnuClipboardItem"));
    EXPECT_FALSE(On("mnuNoiseItem"));
    EXPECT_TRUE(On("mnuNumberItem"));
    EXPECT_TRUE(On("mnuNewFunctionItem"));
    // A click in the grid chooses no column.
    data()->Grid().SetCol(1);
    data()->ChooseColumnOrRow(1);
}

// A first file with one attached column is closed before the sample is opened, so any column
// number or point count left over from it would show in the results.
TEST_F(Files, ASampleFileGetsAColumnAdded) {
    New("20");
    Choose(BaseLine, "1");
    Attach("first", "mV");
    // The attached column was not saved, so closing asks; No drops it.
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseFileItem");
    Open(DataFile("../../../../samples/PLOV1.DAT"), "PLOV1.DAT");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().Table.RowCount, 60);
    EXPECT_EQ(state().Table.ColumnCount, 3);
    Trigger("mnuNewFunctionItem");
    Choose(SawTooth, "1", 4);
    // Row 2 is the number of data points: the sample's 60, not the 20 of the file before.
    EXPECT_EQ(Result(2), "60");
    // Before the attach: the column it will make, titled by nothing of another file.
    EXPECT_EQ(Result(0), "4");
    Attach("teeth", "mV");
    EXPECT_EQ(state().Table.ColumnCount, 4);
    EXPECT_EQ(st().AttachedColumn, 4);
    EXPECT_EQ(state().Table.Header(1), "Time");
    // At takes column and row counted from 1, SimulatedY counts from 0, so row 15 belongs to
    // element 14. The cell holds the formatted text of the value, not its full precision.
    EXPECT_EQ(state().Table.At(4, 15), Cell::FromText(FormatSignificant(st().SimulatedY[14], 5, 10)));
}

// A read stopped at an unreadable entry: the point count is the table's, and the simulation fits it.
TEST_F(Files, AReadStoppedKeepsTheCountOfTheTable) {
    // Leaves a simulation of 300 points behind, which the next file must not inherit. It was never
    // attached, so closing asks no save question.
    New("300");
    Choose(BaseLine, "1");
    Trigger("mnuCloseFileItem");
    fx.prompter.ExpectOpenFile(fx.WriteFile("unreadable.dat", DataFile("unreadable.dat")))
        .ExpectMessage("*")
        .ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerNo);
    Trigger("mnuOpenItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(st().PointCount, state().Table.RowCount);
    // The vector has to match the table's rows, or a later attach would pair values with the wrong
    // number of rows.
    EXPECT_EQ(st().SimulatedY.size(), static_cast<size_t>(state().Table.RowCount));
    EXPECT_EQ(state().RoadState, "Open");
    // A vector of the right size is not yet a simulation of this file, so its graph stays
    // unavailable.
    EXPECT_FALSE(On("mnuDispGraphItem"));
}
