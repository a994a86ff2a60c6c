// Every row of the launcher's grid, started as the launcher starts it: the program's executable
// from the programs' folder, offscreen. It must show its title page and, through its close
// command, ask to start the launcher from the same folder, then end. A preloaded agent chooses
// the command and stands in for the start, so the launcher itself is never started.
#include "Process.h"
#include "talv/Talv.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::talv;

namespace {

struct Started {
    bool finished = false;
    int exitCode = -1;
    QStringList lines; // the agent's reports, without their prefix
    QString errors;    // everything else the program wrote
};

Started RunAsTheLauncherWould(const QString& folder, const QString& name, const QString& closeCaption) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString preloaded = env.value("LD_PRELOAD");
    env.insert("LD_PRELOAD", QString(QUORVANE_SMOKE_AGENT) + (preloaded.isEmpty() ? QString() : ":" + preloaded));
    env.insert("QUORVANE_SMOKE_CLOSE", closeCaption);
    // A sanitized build wants its runtime first; the agent comes before it here on purpose.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") + "verify_asan_link_order=0");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QDir(folder).filePath(name), {});
    Started s;
    if (!process.waitForStarted(10000)) return s;
    s.finished = process.waitForFinished(20000);
    if (!s.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    s.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split('\n')) {
        if (line.startsWith("smoke: "))
            s.lines << line.mid(7);
        else if (!line.trimmed().isEmpty())
            s.errors += line + "\n";
    }
    return s;
}

class SmokeRow : public ::testing::TestWithParam<int> {};

std::vector<int> Rows() {
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(ProgramList().size()); ++i) rows.push_back(i);
    return rows;
}

} // namespace

TEST_P(SmokeRow, StartsShowsItsTitlePageAndClosesBackToTheLauncher) {
    const ProgramEntry& row = ProgramList()[GetParam()];
    const QString folder = QUORVANE_BIN_DIR;
    const QString name = ExecutableName(row.FileName);
    ASSERT_TRUE(ProgramPresent(folder, name)) << row.FileName.toStdString() << " is not built ("
                                              << QDir(folder).filePath(name).toStdString() << " is missing)";

    const QString caption = "Close " + row.FileName.toUpper();
    const Started s = RunAsTheLauncherWould(folder, name, caption);
    const std::string said = (s.lines.join("\n") + "\n" + s.errors).toStdString();
    ASSERT_TRUE(s.finished) << "did not end after its close command:\n" << said;
    EXPECT_EQ(s.exitCode, 0) << said;

    ASSERT_GE(s.lines.size(), 3) << said;
    EXPECT_TRUE(s.lines[0].startsWith("title page ")) << said;
    EXPECT_TRUE(s.lines[1].startsWith("choosing ")) << said;
    // The launcher from the program's own folder, started there and with nothing else. The
    // program knows its folder with links resolved.
    const QString own = QFileInfo(folder).canonicalFilePath();
    EXPECT_EQ(s.lines[2], "start " + QDir(own).filePath("talv") + " in " + own) << said;
    EXPECT_EQ(s.lines.size(), 3) << said;
}

INSTANTIATE_TEST_SUITE_P(Launcher, SmokeRow, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return ProgramList()[info.param].FileName.toStdString();
                         });
