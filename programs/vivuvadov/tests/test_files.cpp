// The file choice and the four confirmed clicks in one-file and two-file mode, on the shipped
// sample and on small files written for the case.
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "vivuvadov/Files.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::vivuvadov;

namespace {

const QString Sample = VIVUVADOV_SAMPLE;

// The state takes a reference to the prompter, so the prompter must be declared first. The
// temporary directory goes with the session, and its files with it.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    VivuvadovState vs;
    QTemporaryDir dir;

    // A file of the given columns (rows of equal length).
    QString File(const QString& name, const std::vector<std::vector<double>>& columns) {
        // Each number passes through its text form, so a cell holds what parsing that text gives.
        // The first column sets the row count, and table indices count from 1 while the vectors
        // count from 0.
        DataTable t;
        t.Resize(static_cast<int>(columns.front().size()), static_cast<int>(columns.size()));
        for (int j = 1; j <= t.ColumnCount; ++j) {
            t.Header(j) = "c" + QString::number(j);
            t.Dimension(j) = "[u]";
            for (int i = 1; i <= t.RowCount; ++i)
                t.At(j, i) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(columns[size_t(j - 1)][size_t(i - 1)])));
        }
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(DataFileBytes(t));
        // The local QFile closes on return, so the bytes are on disk before the program opens the
        // path.
        return path;
    }
    // A confirmed click: the question is answered Yes.
    ClickOutcome Click(int c, const QString& question) {
        // The answer is queued before the click because the question comes up inside GridClick.
        // This serves steps that ask one question; clicks that bring up more script their prompts
        // and call GridClick directly.
        prompter.ExpectMessage(question, AnswerYes);
        return GridClick(state, vs, c);
    }
};

} // namespace

// Walks one-file mode from the file choice to the graph. The steps count the choices: 1 and 2 for
// x and y of regression 1, 3 and 4 for regression 2. Refused clicks are mixed in, and the click
// after each must still find the same step waiting.
TEST(VivuvadovFiles, OneFileIsReadOnceForBothRegressions) {
    Session s;
    // No prompt is scripted here: without a choice the dialog stays open before any file is asked
    // for.
    EXPECT_EQ(FilesOk(s.state, s.vs, FileChoice::None).Result, FilesOutcome::StayInDialog);
    const QString path = s.dir.filePath("copy.dat");
    // A copy is used because the test deletes the file halfway through.
    ASSERT_TRUE(QFile::copy(Sample, path));
    s.prompter.ExpectOpenFile(path);
    ASSERT_EQ(FilesOk(s.state, s.vs, FileChoice::SameFile).Result, FilesOutcome::ShowDataWindow);
    ASSERT_TRUE(DataWindowLoad(s.state, s.vs));
    EXPECT_EQ(s.state.DataWindowStep, 1);
    EXPECT_EQ(s.vs.ProceedText, "Regression 1:\nSelect column for independent variable x");
    EXPECT_EQ(s.Click(1, "Regression 1:\nConfirm column 1 as independent variable x").Result, ClickOutcome::Confirmed);
    // Taking x as y is refused at once, without the confirming question. The check for equal
    // ordinates further down comes only after a Yes.
    s.prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    EXPECT_EQ(GridClick(s.state, s.vs, 1).Result, ClickOutcome::Nothing);
    // No second read: the file may be gone by now.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(s.Click(2, "Regression 1:\nConfirm column 2 as stochastic variable y").Result, ClickOutcome::Confirmed);
    EXPECT_EQ(
        s.vs.ProceedText,
        "Regression 1:\nColumn 2 is stochastic variable.\nSelect column for independent variable x of regression 2");
    // Confirming y of regression 1 fills the second table from the first, which is why the deleted
    // file is not missed.
    EXPECT_EQ(s.vs.SecondTable.Cells, s.vs.FirstTable.Cells);
    // No to a question changes nothing.
    s.prompter.ExpectMessage("Regression 2:\nConfirm column 3 as independent variable x", AnswerNo);
    EXPECT_EQ(GridClick(s.state, s.vs, 3).Result, ClickOutcome::Nothing);
    EXPECT_EQ(s.state.DataWindowStep, 3);
    EXPECT_EQ(s.Click(3, "Regression 2:\nConfirm column 3 as independent variable x").Result, ClickOutcome::Confirmed);
    s.prompter.ExpectMessage("Regression 2\nConfirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("The stochastic variables can not be the same for both regressions");
    EXPECT_EQ(GridClick(s.state, s.vs, 2).Result, ClickOutcome::Nothing);
    // That column 4 is accepted here shows that the refusal before it left the step at 4.
    const ClickOutcome run = s.Click(4, "Regression 2\nConfirm column 4 as stochastic variable y");
    ASSERT_EQ(run.Result, ClickOutcome::Computed);
    EXPECT_EQ(run.Run.Result, RunOutcome::ShowGraph);
    EXPECT_TRUE(s.prompter.Done());
    // The sample's two branches cross between them, well inside its limits.
    const Ridedizozion& r = s.vs.Crossing;
    EXPECT_GT(r.X, 3.5);
    EXPECT_LT(r.X, 6.5);
    EXPECT_LT(r.LowerLimit, r.X);
    EXPECT_GT(r.UpperLimit, r.X);
    EXPECT_EQ(s.vs.X1.size(), 8u);
}

// The two files hold the worked example's lines, so the crossing must be (9 - 0.08) / (0.97 + 1) =
// 4.527919. The constant column 2 of the second file is there to be picked and refused; its real
// ordinates are in column 3.
TEST(VivuvadovFiles, TwoFilesShowTheSecondForRegressionTwo) {
    Session s;
    const QString one = s.File("one.dat", {{0, 1, 2, 3, 4}, {0.1, 1.0, 2.1, 2.9, 4.0}});
    const QString two = s.File("two.dat", {{3, 4, 5, 6, 7}, {9, 9, 9, 9, 9}, {5.9, 5.1, 4.0, 3.1, 1.9}});
    const QString bad = s.dir.filePath("bad.dat");
    {
        // The inner block closes the file before the program tries to read it.
        QFile f(bad);
        f.open(QIODevice::WriteOnly);
        f.write("no data\r\n");
    }
    s.prompter.ExpectOpenFile(one);
    ASSERT_EQ(FilesOk(s.state, s.vs, FileChoice::SeparateFiles).Result, FilesOutcome::ShowDataWindow);
    ASSERT_TRUE(DataWindowLoad(s.state, s.vs));
    s.Click(1, "Regression 1:\nConfirm column 1 as independent variable x");
    // A refused second file: the window stays at step 2, the status cleared.
    const QString y1 = "Regression 1:\nConfirm column 2 as stochastic variable y";
    // In two-file mode this one click confirms y and then opens the second file, so the prompts
    // must be scripted in that order. A refused file undoes the confirmation as well, and the same
    // click has to be made again.
    s.prompter.ExpectMessage(y1, AnswerYes)
        .ExpectOpenFile(bad)
        .ExpectMessage("This is not a correct data file. Select another one");
    EXPECT_EQ(GridClick(s.state, s.vs, 2).Result, ClickOutcome::Nothing);
    EXPECT_EQ(s.state.DataWindowStep, 2);
    EXPECT_EQ(s.state.InputStatus, "");
    EXPECT_FALSE(s.vs.SecondFileShown);
    s.prompter.ExpectMessage(y1, AnswerYes).ExpectOpenFile(two);
    EXPECT_EQ(GridClick(s.state, s.vs, 2).Result, ClickOutcome::ReloadDataWindow);
    EXPECT_TRUE(s.vs.SecondFileShown);
    // The addresses are compared: the window must show the second table itself, not an equal one.
    EXPECT_EQ(&ShownTable(s.vs), &s.vs.SecondTable);
    EXPECT_EQ(s.state.DataWindowStep, 3);
    EXPECT_EQ(s.vs.ProceedText, "Regression 2:\nSelect column for independent variable x");
    // The abscissas of both regressions may have the same column number; the ordinates may not, as
    // the refusal below shows.
    s.Click(1, "Regression 2:\nConfirm column 1 as independent variable x");
    s.prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    EXPECT_EQ(GridClick(s.state, s.vs, 1).Result, ClickOutcome::Nothing);
    // The same column number as regression 1's ordinate is refused across files too.
    s.prompter.ExpectMessage("Regression 2\nConfirm column 2 as stochastic variable y", AnswerYes)
        .ExpectMessage("The stochastic variables can not be the same for both regressions");
    EXPECT_EQ(GridClick(s.state, s.vs, 2).Result, ClickOutcome::Nothing);
    // Column 3 exists only in the second file.
    const ClickOutcome run = s.Click(3, "Regression 2\nConfirm column 3 as stochastic variable y");
    ASSERT_EQ(run.Result, ClickOutcome::Computed);
    EXPECT_EQ(run.Run.Result, RunOutcome::ShowGraph);
    EXPECT_TRUE(s.prompter.Done());
    EXPECT_NEAR(s.vs.Crossing.X, 4.527919, 5E-7);
    // Choose Vectors then restarts at regression 2 on the second file.
    ASSERT_TRUE(DataWindowLoad(s.state, s.vs));
    EXPECT_EQ(s.state.DataWindowStep, 3);
}

TEST(VivuvadovFiles, TablesTheDataWindowRefuses) {
    Session s;
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {s.File("single.dat", {{1, 2, 3, 4}}), "Only one data column.\nChoose other file"},
        {s.File("short.dat", {{1, 2}, {3, 4}}), "Less than 3 data rows.\nChoose other file"},
    };
    // Both files are readable, so the file choice succeeds and the refusal comes when the data
    // window loads. The first has enough rows and the second enough columns, so each case breaks
    // one rule.
    for (const auto& k : cases) {
        s.prompter.ExpectOpenFile(k.file);
        ASSERT_EQ(FilesOk(s.state, s.vs, FileChoice::SameFile).Result, FilesOutcome::ShowDataWindow);
        s.prompter.ExpectMessage(k.message);
        EXPECT_FALSE(DataWindowLoad(s.state, s.vs));
        EXPECT_EQ(s.state.InputStatus, "Error");
        // Without this the next case would find "Error" left over from this one and pass without
        // setting it.
        s.state.InputStatus.clear();
    }
    s.prompter.ExpectOpenFile("");
    EXPECT_EQ(FilesOk(s.state, s.vs, FileChoice::SeparateFiles).Result, FilesOutcome::Cancelled);
    EXPECT_TRUE(s.prompter.Done());
}
