// The data window's load on a table of 100,000 rows by 10 columns, beside reading a file of as
// many cells.
#include "BenchRatios.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MainWindow.h"
#include "Program.h"
#include "RezeFile.h"
#include "Shell.h"
#include "frmData.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace qv;

namespace {

class SilentPrompter : public Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

void FillTable(DataTable& t, int rows, int cols) {
    t.Resize(rows, cols);
    t.FilePath = "bench.dat";
    for (int j = 1; j <= cols; ++j) {
        t.Header(j) = QString("c%1").arg(j);
        t.Dimension(j) = "[u]";
        for (int i = 1; i <= rows; ++i) t.At(j, i) = Cell::FromText(QString::number(i * 0.001 + j, 'g', 8));
    }
}

// A program with its main window shown and a table of 100,000 rows by 10 columns.
struct LargeTableProgram {
    SilentPrompter prompter;
    SharedState state{prompter};
    Program program{state, ProgramParams{}};
    LargeTableProgram() {
        program.BuildMainWindow({});
        RegisterShellForms(program);
        program.Main().resize(1280, 960);
        program.Main().show();
        FillTable(state.Table, 100000, 10);
    }
};

void BM_DataWindowLoad(benchmark::State& bs) {
    LargeTableProgram large;
    Program& program = large.program;
    // The first window of a process also loads the widgets' styles and fonts and starts the
    // worker threads: one is shown before the timing.
    program.Show("frmData");
    QCoreApplication::processEvents();
    for (auto _ : bs) {
        bs.PauseTiming();
        program.Unload("frmData");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bs.ResumeTiming();
        // The load to the window's first paint. What it leaves for after that paint (the
        // background text) runs outside the timing.
        auto* data = qobject_cast<frmData*>(program.Show("frmData"));
        QCoreApplication::processEvents();
        bs.PauseTiming();
        if (!data || data->Grid().PaintedCellCount() == 0) {
            bs.SkipWithError("the window did not paint");
            break;
        }
        QCoreApplication::processEvents();
        bs.ResumeTiming();
    }
}
BENCHMARK(BM_DataWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// Reading as many cells from a file (which holds at most 32767 rows: 10,000 x 100).
void BM_ReadDataFile(benchmark::State& bs) {
    SilentPrompter prompter;
    QTemporaryDir dir;
    {
        SharedState state(prompter);
        FillTable(state.Table, 10000, 100);
        state.Table.FilePath = dir.filePath("window.dat");
        if (!WriteDataFile(state)) bs.SkipWithError("write failed");
    }
    for (auto _ : bs) {
        auto state = std::make_unique<SharedState>(prompter);
        state->Table.FilePath = dir.filePath("window.dat");
        if (!ReadDataFile(*state)) bs.SkipWithError("read failed");
        benchmark::DoNotOptimize(state->Table.Cells.data());
    }
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The column fit alone, over the loaded window's grid.
void BM_FitGridColumnsAll(benchmark::State& bs) {
    LargeTableProgram large;
    Program& program = large.program;
    auto* data = qobject_cast<frmData*>(program.Show("frmData"));
    for (auto _ : bs) FitGridColumnsAll(*data, data->Grid(), 0, 10);
}
BENCHMARK(BM_FitGridColumnsAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithFigures(argc, argv,
                                 {{"BM_DataWindowLoad/iterations:5/repeats:5", "BM_ReadDataFile/repeats:5", 0.5}});
}
