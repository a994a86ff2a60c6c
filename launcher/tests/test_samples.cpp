// The sample data files the feature texts name are shipped and read as data files.
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "talv/FeatureTexts.h"
#include "talv/Talv.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::talv;

namespace {

QStringList AllNamedFiles() {
    QStringList files;
    for (const FeatureText& t : FeatureTexts())
        for (const QString& f : NamedDataFiles(t))
            if (!files.contains(f)) files.append(f);
    return files;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SampleFiles, TheTextsNameTheseFiles) {
    const QStringList named = AllNamedFiles();
    EXPECT_EQ(QSet<QString>(named.begin(), named.end()),
              (QSet<QString>{"QUELTA2.DAT", "Ostrel.dat", "Vivuvadov.dat", "PLOV1.DAT"}));
}

TEST(SampleFiles, EveryNamedFileIsNextToTheProgramsAndReads) {
    struct Shape {
        const char* name;
        int rows;
        int columns;
    };
    const Shape shapes[] = {
        {"QUELTA2.DAT", 7, 6},   // TIME and ASSAY for three storage temperatures
        {"Ostrel.dat", 10, 4},   // low and high levels, then the 8 experiments of three factors
        {"Vivuvadov.dat", 8, 4}, // two straight branches of a titration curve
        {"PLOV1.DAT", 60, 3},    // time and two noisy model signals
    };
    for (const QString& name : AllNamedFiles()) {
        const QString shipped = QDir(QUORVANE_SAMPLES_DIR).filePath(name);
        const QString beside = QDir(QUORVANE_BIN_DIR).filePath(name);
        ASSERT_TRUE(QFile::exists(shipped)) << name.toStdString();
        ASSERT_TRUE(QFile::exists(beside)) << name.toStdString();
        EXPECT_EQ(Bytes(beside), Bytes(shipped)) << name.toStdString();

        ScriptedPrompter prompter; // any message would fail the test
        SharedState state(prompter);
        state.Table.FilePath = beside;
        ReadDataFile(state);
        EXPECT_NE(state.InputStatus, "Error") << name.toStdString();
        EXPECT_TRUE(prompter.Transcript().isEmpty()) << name.toStdString();
        const DataTable& t = state.Table;
        bool known = false;
        for (const Shape& s : shapes) {
            if (name != s.name) continue;
            known = true;
            EXPECT_EQ(t.RowCount, s.rows) << s.name;
            EXPECT_EQ(t.ColumnCount, s.columns) << s.name;
        }
        EXPECT_TRUE(known) << name.toStdString();
        ASSERT_EQ(t.Headers.size(), t.ColumnCount);
        for (int j = 1; j <= t.ColumnCount; ++j) {
            EXPECT_FALSE(t.Headers[j - 1].isEmpty()) << name.toStdString() << " column " << j;
            bool holds = false; // Trivar's level rows leave the target empty
            for (int i = 1; i <= t.RowCount && !holds; ++i) holds = !t.At(j, i).IsMissing();
            EXPECT_TRUE(holds) << name.toStdString() << " column " << j;
        }
    }
}

TEST(SampleFiles, TheStabilityFileHoldsTimeAndAssayPairs) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    state.Table.FilePath = QDir(QUORVANE_BIN_DIR).filePath("QUELTA2.DAT");
    ReadDataFile(state);
    const DataTable& t = state.Table;
    ASSERT_EQ(t.ColumnCount % 2, 0);
    for (int j = 1; j < t.ColumnCount; j += 2) {
        EXPECT_TRUE(t.Headers[j - 1].startsWith("TIME")) << j;
        EXPECT_TRUE(t.Headers[j].startsWith("ASSAY")) << j;
        EXPECT_EQ(t.Dimensions[j], "[%]") << j;
        // Assay falls with time, every value as %-of-nominal.
        double previous = 1e9;
        for (int i = 1; i <= t.RowCount; ++i) {
            if (t.At(j + 1, i).IsMissing()) continue;
            double assay = NumericValue(t.At(j + 1, i));
            EXPECT_LT(assay, previous + 0.5) << j << " " << i;
            EXPECT_GT(assay, 80);
            EXPECT_LT(assay, 101);
            previous = assay;
        }
    }
}

TEST(SampleFiles, EverySampleBelongsToAProgramAndReads) {
    struct Shape {
        const char* name;
        int rows;
        int columns;
    };
    const Shape shapes[] = {
        {"QUELTA2.DAT", 7, 6},      // named by Thermorate's text
        {"Ostrel.dat", 10, 4},      // named by Trivar's text: level rows, then 8 experiments
        {"Vivuvadov.dat", 8, 4},    // named by Vivuvadov's text
        {"PLOV1.DAT", 60, 3},       // named by Noisemaker's text
        {"Straightfit.dat", 10, 2}, // a calibration line
        {"Zodez.dat", 15, 2},       // five levels, three repeats each
        {"Logcheck.dat", 15, 2},    // five levels over four decades, three repeats each
        {"Spreadstat.dat", 12, 1},  // one assay series
        {"Robustor.dat", 16, 1},    // one series with two outliers
        {"Binner.dat", 60, 1},      // particle sizes to bin
        {"Homoset.dat", 6, 4},      // four laboratories, the fourth shifted
        {"Tandem.dat", 10, 5},      // an impurity profile over ten batches
        {"Keepdate.dat", 8, 2},     // one stability series
        {"Curvematch.dat", 11, 2},  // a first-order decay
        {"Zudero.dat", 60, 2},      // a noisy peak on a base line
        {"Vuvuvor.dat", 10, 2},     // measured pairs
        {"Driftchart.dat", 30, 2},  // a series whose mean shifts
        {"Cubeview.dat", 15, 3},    // yield over temperature and pH
        {"Gridcube.dat", 300, 3},   // a thickness mapped over a plate
        {"Spanmeter.dat", 6, 10},   // two groups of lots, six impurities
    };
    QSet<QString> expected;
    for (const Shape& s : shapes) expected.insert(s.name);
    const QStringList found =
        QDir(QUORVANE_SAMPLES_DIR).entryList({"*.dat"}, QDir::Files | QDir::CaseSensitive | QDir::NoDotAndDotDot) +
        QDir(QUORVANE_SAMPLES_DIR).entryList({"*.DAT"}, QDir::Files | QDir::CaseSensitive | QDir::NoDotAndDotDot);
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), expected);

    // A sample is either named by a feature text or carries a program's File Name.
    QSet<QString> owners;
    for (const QString& f : AllNamedFiles()) owners.insert(f);
    for (const ProgramEntry& e : ProgramList()) owners.insert(e.FileName + ".dat");

    for (const Shape& s : shapes) {
        const QString name = s.name;
        EXPECT_TRUE(owners.contains(name)) << s.name;
        const QString beside = QDir(QUORVANE_BIN_DIR).filePath(name);
        ASSERT_TRUE(QFile::exists(beside)) << s.name;
        EXPECT_EQ(Bytes(beside), Bytes(QDir(QUORVANE_SAMPLES_DIR).filePath(name))) << s.name;

        ScriptedPrompter prompter; // any message would fail the test
        SharedState state(prompter);
        state.Table.FilePath = beside;
        EXPECT_TRUE(ReadDataFile(state)) << s.name;
        EXPECT_NE(state.InputStatus, "Error") << s.name;
        EXPECT_TRUE(prompter.Transcript().isEmpty()) << s.name;
        const DataTable& t = state.Table;
        EXPECT_EQ(t.RowCount, s.rows) << s.name;
        EXPECT_EQ(t.ColumnCount, s.columns) << s.name;
        ASSERT_EQ(t.Headers.size(), t.ColumnCount) << s.name;
        ASSERT_EQ(t.Dimensions.size(), t.ColumnCount) << s.name;
        for (int j = 1; j <= t.ColumnCount; ++j) {
            EXPECT_FALSE(t.Headers[j - 1].isEmpty()) << s.name << " column " << j;
            EXPECT_FALSE(t.Dimensions[j - 1].isEmpty()) << s.name << " column " << j;
            bool holds = false; // Trivar's level rows leave the target empty
            for (int i = 1; i <= t.RowCount && !holds; ++i) holds = !t.At(j, i).IsMissing();
            EXPECT_TRUE(holds) << s.name << " column " << j;
        }
    }
}
