// A click on a file name starts that program from the launcher's folder and ends the launcher.
#include "TalvFixture.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace qv;
using namespace qv::talv;

namespace {

// A stand-in program: a script that writes the path it was started as into a marker file.
QString WriteFakeProgram(ProgramFixture& fx, const QString& name, const QString& marker, bool executable = true) {
    // The shell puts the path it was started with into $0, so the marker shows which file ran, not
    // just that something did.
    QString path = fx.WriteFile(name, QString("#!/bin/sh\necho \"$0\" > '%1'\n").arg(marker).toUtf8());
    // setPermissions replaces the whole set, so without ExeOwner the file exists but can't be
    // started.
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) perms |= QFile::ExeOwner;
    QFile::setPermissions(path, perms);
    return path;
}

// Returns the trimmed content, or an empty string if the file hasn't appeared after about 5
// seconds, so a failed start ends in a failed check instead of a hang.
QString WaitForFile(const QString& path) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < 5000) QThread::msleep(20);
    // The shell creates the file before echo fills it, so it can exist and still be empty for a
    // moment.
    QThread::msleep(50);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// Goes row by row with the header included, so two snapshots are equal only if each text is in the
// same cell.
QStringList GridTexts(FlexGrid& g) {
    QStringList texts;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) texts.append(g.TextMatrix(r, c));
    return texts;
}

} // namespace

TEST(ExecutableName, IsTheFileNameInLowerCase) {
    EXPECT_EQ(ExecutableName("Duomean"), "duomean");
    ASSERT_EQ(ProgramList().size(), 27u);
    for (const ProgramEntry& e : ProgramList()) {
        EXPECT_EQ(ExecutableName(e.FileName), e.FileName.toLower());
        EXPECT_FALSE(ExecutableName(e.FileName).contains(' '));
    }
}

TEST_F(TalvTest, FileNameClickStartsTheProgramAndEndsTheLauncher) {
    QString marker = fx().dir.filePath("started");
    QString expected = WriteFakeProgram(fx(), "duomean", marker);
    // Pins the row number first, so a reordered list fails here and not as a puzzling start of
    // some other program.
    ASSERT_EQ(grid().TextMatrix(23, 0), "Duomean");
    grid().ClickCell(23, 0);
    EXPECT_EQ(launcher().SelectedProgram, "Duomean");
    EXPECT_TRUE(fx().quitCalled);
    // Both paths are cleaned because they are compared as text, where a doubled slash would count
    // as a difference.
    EXPECT_EQ(QDir::cleanPath(WaitForFile(marker)), QDir::cleanPath(expected));
    EXPECT_TRUE(fx().prompter.Done());
}

TEST_F(TalvTest, AProgramThatCannotStartIsReportedAndTheLauncherStays) {
    const QString path = QDir(fx().dir.path()).filePath("duomean");
    const QString marker = fx().dir.filePath("started");
    // Taken before the first failure, to show that neither failed start changes the grid.
    const QStringList before = GridTexts(grid());
    for (bool present : {false, true}) {
        // Missing, then present but not executable.
        if (present) WriteFakeProgram(fx(), "duomean", marker, false);
        // Only a missing file is reported as not installed.
        fx().prompter.ExpectMessage("The program " + path + " could not be started." +
                                    (present ? QString() : "\nThe program is not installed in this folder."));
        // The expected message is scripted before the click, because the click is what brings it
        // up.
        grid().ClickCell(23, 0);
        EXPECT_TRUE(fx().prompter.Done()) << present;
        EXPECT_FALSE(fx().quitCalled) << present;
        // The selection is kept after a failed start. It records what was clicked, not what is
        // running.
        EXPECT_EQ(launcher().SelectedProgram, "Duomean");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(GridTexts(grid()), before);
        EXPECT_EQ(launcher().CommentMode, "");
    }
    EXPECT_FALSE(QFile::exists(marker));
    // It still answers clicks afterwards.
    QString other = fx().dir.filePath("other");
    WriteFakeProgram(fx(), "zodez", other);
    grid().ClickCell(24, 0);
    EXPECT_TRUE(fx().quitCalled);
    // Any text in the marker is enough here, as it shows that the script ran after the two
    // failures.
    EXPECT_FALSE(WaitForFile(other).isEmpty());
}

TEST_F(TalvTest, HeaderClicksDoNothing) {
    // A startable program is in place, so a header click that wrongly led to it would have
    // something to run.
    WriteFakeProgram(fx(), "duomean", fx().dir.filePath("started"));
    grid().ClickCell(0, 0);
    grid().ClickCell(0, 1);
    EXPECT_FALSE(fx().quitCalled);
    // A description click would ask for details and a file name click for a start. The header must
    // do neither in either column.
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    EXPECT_EQ(launcher().SelectedProgram, "");
    EXPECT_TRUE(fx().prompter.Done());
}
