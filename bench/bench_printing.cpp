// Printing Robustor's table of values of the largest column the format holds (32,767 rows,
// hundreds of pages) through its menu command into PDF files, as a user without a printer does.
#include "BenchRatios.h"
#include "Printer.h"
#include "Program.h"
#include "RezeFile.h"
#include "robustor/Robustor.h"
#include "robustor/frmDataRobust.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace qv;

namespace {

// Answers every question with Yes and the open dialog with the one file.
class SilentPrompter : public Prompter {
public:
    // Empty until the data file has been written; from then on the open command gets this path as
    // if a user had picked it.
    QString file;
    int MsgBox(const QString&, int, const QString&) override { return AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return file; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

// Goes the way a user would: writes a data file, opens it by command, chooses the column and
// triggers the menu item. All of that lies outside the loop, so only the printing is timed. Each
// repetition calls this function again, with a new folder and program.
void BM_PrintRobustorValues32767(benchmark::State& bs) {
    QTemporaryDir dir;
    SilentPrompter prompter;
    SharedState state(prompter);
    state.ScreenWidth = 19200;
    state.ScreenHeight = 14400;
    {
        // A second state writes the file and is gone at the end of the block, so the program gets
        // the table only by reading the file.
        SharedState writer(prompter);
        DataTable& t = writer.Table;
        t.Resize(32767, 1);
        t.Header(1) = "conc";
        t.Dimension(1) = "[mg/l]";
        // 7919 and 100003 have no common factor, so the remainders of all 32,767 rows differ; row
        // 1 gives 7919 x 0.001237 = 9.795803. The largest product, 259,481,873, still fits an int.
        for (int i = 1; i <= 32767; ++i) t.At(1, i) = Cell::FromReal((i * 7919 % 100003) * 0.001237);
        t.FilePath = dir.filePath("large.dat");
        if (!WriteDataFile(writer)) bs.SkipWithError("write failed");
    }
    prompter.file = dir.filePath("large.dat");
    Program program(state, robustor::RobustorParams());
    program.Quit = [] {};
    program.LauncherFolder = dir.path();
    // The prints go into the temporary folder, which is removed with its contents when the
    // function returns.
    program.SetPrinter(std::make_unique<Printer>(state, dir.filePath("prints")));
    AssembleProgram(program, MakeModule<robustor::RobustorProgram>());
    program.OpenFileCommand();
    auto* data = program.Get<robustor::frmDataRobust>("frmData");
    if (!data) {
        bs.SkipWithError("the data window did not open");
        return;
    }
    data->ChooseVector(1);
    // Lets events queued by the choice be handled before the menu item's state is looked at.
    QCoreApplication::processEvents();
    QAction* print = program.Item("mnuPrintValuesItem");
    if (!print || !print->isEnabled()) {
        bs.SkipWithError("Print Values is off");
        return;
    }
    for (auto _ : bs) print->trigger();
    const Printer& printer = program.printer();
    // Dividing by the passes gives files and pages for one print command, and keeps doing so if
    // the pass count below is raised from 1.
    bs.counters["files"] = static_cast<double>(printer.WrittenFiles().size()) / static_cast<double>(bs.iterations());
    bs.counters["pages"] = static_cast<double>(printer.PagesPrinted()) / static_cast<double>(bs.iterations());
}
BENCHMARK(BM_PrintRobustorValues32767)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The name carries both the pass and the repetition count set at the registration, so it must
    // follow any change there.
    return bench::RunWithFigures(argc, argv, {}, {{"BM_PrintRobustorValues32767/iterations:1/repeats:3", 2000}});
}
