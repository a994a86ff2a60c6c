// Reading data files of 1,000 and 1,000,000 cells.
#include "RezeFile.h"
#include "SharedState.h"
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Answers every question with Yes and shows nothing.
class SilentPrompter : public qv::Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

// A file of rows x columns cells: typed texts in quotes and computed reals, as the writer
// writes them, with a missing cell now and then.
QString MakeFile(const QTemporaryDir& dir, int rows, int columns)
{
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    qv::DataTable& t = state.Table;
    t.Resize(rows, columns);
    for (int j = 1; j <= columns; ++j) {
        t.Header(j) = QString("Column %1").arg(j);
        t.Dimension(j) = "[mg/l]";
        for (int i = 1; i <= rows; ++i) {
            const double v = (i * 7919 % 100003) * 0.001237 + j;
            if ((i + j) % 97 == 0) continue;
            t.At(j, i) = (i % 2) ? qv::Cell::FromText(QString::number(v, 'g', 6)) : qv::Cell::FromReal(v);
        }
    }
    t.FilePath = dir.filePath(QString("bench_%1x%2.dat").arg(rows).arg(columns));
    if (!qv::WriteDataFile(state)) std::fprintf(stderr, "could not write %s\n", qPrintable(t.FilePath));
    return t.FilePath;
}

const QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_ReadDataFile(benchmark::State& bs)
{
    const int rows = int(bs.range(0)), columns = int(bs.range(1));
    static std::map<std::pair<int, int>, QString> files;
    QString& path = files[{rows, columns}];
    if (path.isEmpty()) path = MakeFile(Folder(), rows, columns);
    const qint64 bytes = QFile(path).size();
    SilentPrompter prompter;
    for (auto _ : bs) {
        qv::SharedState state(prompter);
        state.Table.FilePath = path;
        if (!qv::ReadDataFile(state)) bs.SkipWithError("read failed");
        benchmark::DoNotOptimize(state.Table.Cells.data());
    }
    bs.SetItemsProcessed(bs.iterations() * qint64(rows) * columns);
    bs.SetBytesProcessed(bs.iterations() * bytes);
    bs.counters["cells"] = double(rows) * columns;
}

} // namespace

BENCHMARK(BM_ReadDataFile)->Args({100, 10})->Args({10000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
