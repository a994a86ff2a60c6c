// Reading and writing data files of 1,000 and 1,000,000 cells, each beside a plain loop over
// the same bytes or values: from_chars for the read, to_chars for the write.
#include "BenchRatios.h"
#include "RezeFile.h"
#include "SharedState.h"
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every question with Yes and shows nothing.
class SilentPrompter : public qv::Prompter {
public:
    // Yes to each message lets reading and writing go on where they ask for consent.
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

// Made on first use and kept until the program ends, when the folder and its files are removed.
// The paths remembered by FileOf and NumbersFileOf therefore stay good for the whole run.
const QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A table of rows x columns cells: typed texts and computed reals, with a missing cell now
// and then.
void FillTable(qv::DataTable& t, int rows, int columns) {
    t.Resize(rows, columns);
    for (int j = 1; j <= columns; ++j) {
        t.Header(j) = QString("Column %1").arg(j);
        t.Dimension(j) = "[mg/l]";
        for (int i = 1; i <= rows; ++i) {
            // A fixed formula gives the same table in every run: row 1 of column 1 is 7919 x
            // 0.001237 + 1 = 10.795803. The product i * 7919 is an int, which holds it up to
            // 271,181 rows.
            const double v = (i * 7919 % 100003) * 0.001237 + j;
            // The skipped cell stays as Resize left it, which makes it the missing one; in column
            // 1 the first is row 96.
            if ((i + j) % 97 == 0) continue;
            // Odd rows become texts of six digits, such as "10.7958" in row 1, and even rows keep
            // the full real, so a file has both kinds of cell in equal measure.
            t.At(j, i) = (i % 2) ? qv::Cell::FromText(QString::number(v, 'g', 6)) : qv::Cell::FromReal(v);
        }
    }
}

// The file of such a table as the writer writes it.
const QString& FileOf(int rows, int columns) {
    // Files are remembered by size, and an empty path means not written yet. The reading and the
    // floor benchmark thus share one file, and only the first to ask pays for it, outside its
    // timed loop. The returned reference stays valid because a map does not move its entries when
    // others are added.
    static std::map<std::pair<int, int>, QString> files;
    QString& path = files[{rows, columns}];
    if (path.isEmpty()) {
        SilentPrompter prompter;
        qv::SharedState state(prompter);
        FillTable(state.Table, rows, columns);
        state.Table.FilePath = Folder().filePath(QString("bench_%1x%2.dat").arg(rows).arg(columns));
        if (!qv::WriteDataFile(state)) std::fprintf(stderr, "could not write %s\n", qPrintable(state.Table.FilePath));
        path = state.Table.FilePath;
    }
    return path;
}

// A file of rows x columns unquoted numbers as other tools write them: every cell a
// full-precision real (17 significant digits, "E" with a sign where an exponent is needed), or
// every cell a short number of a few digits.
enum class Reals { FullPrecision, Short };
// Builds the whole file as one text, with the counts on the first line, then a quoted name and
// unit for each column, then the rows. Like FileOf it writes once for each size and kind.
const QString& NumbersFileOf(int rows, int columns, Reals kind) {
    static std::map<std::tuple<int, int, int>, QString> files;
    QString& path = files[{rows, columns, int(kind)}];
    if (path.isEmpty()) {
        path = Folder().filePath(QString("numbers_%1x%2_%3.dat").arg(rows).arg(columns).arg(int(kind)));
        std::string text = std::to_string(rows) + "," + std::to_string(columns) + "\r\n";
        for (int j = 1; j <= columns; ++j) text += "\"c" + std::to_string(j) + "\",\"[u]\"\r\n";
        char buf[64];
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= columns; ++j) {
                if (j > 1) text += ',';
                // Gives one to three digits before the point and one after it; row 1 of column 1
                // is 38 and 2, so "38.2".
                if (kind == Reals::Short) {
                    text += std::to_string((i * 31 + j * 7) % 1000) + "." + std::to_string((i + j) % 10);
                    continue;
                }
                // Every third column is scaled down by 1E-7 to bring in negative exponents: row 1
                // of column 3 is about 1.28E-06, while column 1 has 1.08E+01.
                const double v = ((i * 7919 % 100003) * 0.0012370000000000001 + j) * (j % 3 == 0 ? 1E-7 : 1.0);
                int n = std::snprintf(buf, sizeof buf, "%.16E", v); // 17 significant digits
                // The file form: an exponent of two digits, none where it is 0.
                std::string t(buf, size_t(n));
                const size_t e = t.find('E');
                const int exponent = std::atoi(t.c_str() + e + 1);
                // A value from 1 up to 10 has exponent 0. Printed with 16 decimals and one digit
                // before the point, it keeps its 17 digits and needs no exponent.
                if (exponent == 0) {
                    n = std::snprintf(buf, sizeof buf, "%.16f", v);
                    t.assign(buf, size_t(n));
                } else {
                    char ex[16];
                    // The exponent is written again from its number, so it has a sign and at least
                    // two digits whatever width the C library printed.
                    std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
                    t = t.substr(0, e) + ex;
                }
                text += t;
            }
            text += "\r\n";
        }
        // Binary mode keeps the "\r\n" line ends as they were built on every platform.
        if (FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
    }
    return path;
}

// The size comes from seeking to the end, which in binary mode is the count of bytes to read. A
// file that cannot be opened or is read short gives an empty vector, on which the loop in FloorOf
// makes no step.
std::vector<char> FileBytes(const QString& path) {
    std::vector<char> bytes;
    if (FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::fclose(f);
    }
    return bytes;
}

void BM_ReadDataFile(benchmark::State& bs) {
    const int rows = int(bs.range(0)), columns = int(bs.range(1));
    const QString& path = FileOf(rows, columns);
    const qint64 bytes = QFile(path).size();
    SilentPrompter prompter;
    for (auto _ : bs) {
        // Each pass reads into a new state, so nothing is left over from the last read. Building
        // and freeing that state are timed too.
        auto state = std::make_unique<qv::SharedState>(prompter);
        state->Table.FilePath = path;
        if (!qv::ReadDataFile(*state)) bs.SkipWithError("read failed");
        benchmark::DoNotOptimize(state->Table.Cells.data());
    }
    // Widening rows first makes the product 64-bit; 10000 x 100 counts as 1,000,000 cells a pass.
    bs.SetItemsProcessed(bs.iterations() * qint64(rows) * columns);
    bs.SetBytesProcessed(bs.iterations() * bytes);
}
// The arguments are rows and columns: 1,000 and 1,000,000 cells. Only the larger size has a floor
// to be compared with in main.
BENCHMARK(BM_ReadDataFile)->Args({100, 10})->Args({10000, 100})->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: the same file read into memory and every field given to from_chars.
void FloorOf(benchmark::State& bs, const QString& path) {
    for (auto _ : bs) {
        const std::vector<char> bytes = FileBytes(path);
        std::vector<double> values;
        // A number as short as "0.1" takes four bytes with its separator, so a quarter of the
        // bytes is room enough for such fields and the vector need not grow while timed.
        values.reserve(bytes.size() / 4);
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (p < end) {
            // Stepping over an opening quote lets a quoted number be parsed like a bare one. A
            // header text fails in from_chars, which then leaves the pointer where it was, and
            // adds no value.
            if (*p == '"') ++p;
            double v = 0;
            const auto r = std::from_chars(p, end, v);
            if (r.ec == std::errc()) values.push_back(v);
            p = r.ptr;
            while (p < end && *p != ',' && *p != '\n') ++p;
            // Moves past the comma or line feed. This also guarantees progress after a field that
            // did not parse, where r.ptr has not moved.
            ++p;
        }
        benchmark::DoNotOptimize(values.data());
    }
}
void BM_ReadFloor(benchmark::State& bs) { FloorOf(bs, FileOf(int(bs.range(0)), int(bs.range(1)))); }
BENCHMARK(BM_ReadFloor)->Args({10000, 100})->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same read and floor on 1,000,000 full-precision reals and on as many short numbers.
void ReadNumbers(benchmark::State& bs, Reals kind) {
    // FloorNumbers asks for the same size and kind, so both read the very same file.
    const QString& path = NumbersFileOf(10000, 100, kind);
    SilentPrompter prompter;
    for (auto _ : bs) {
        auto state = std::make_unique<qv::SharedState>(prompter);
        state->Table.FilePath = path;
        if (!qv::ReadDataFile(*state)) bs.SkipWithError("read failed");
        benchmark::DoNotOptimize(state->Table.Cells.data());
    }
}
void FloorNumbers(benchmark::State& bs, Reals kind) { FloorOf(bs, NumbersFileOf(10000, 100, kind)); }
void BM_ReadFullPrecision(benchmark::State& bs) { ReadNumbers(bs, Reals::FullPrecision); }
void BM_FloorFullPrecision(benchmark::State& bs) { FloorNumbers(bs, Reals::FullPrecision); }
void BM_ReadShortNumbers(benchmark::State& bs) { ReadNumbers(bs, Reals::Short); }
void BM_FloorShortNumbers(benchmark::State& bs) { FloorNumbers(bs, Reals::Short); }
BENCHMARK(BM_ReadFullPrecision)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FloorFullPrecision)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ReadShortNumbers)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FloorShortNumbers)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_WriteDataFile(benchmark::State& bs) {
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    FillTable(state.Table, int(bs.range(0)), int(bs.range(1)));
    // Every pass writes over this one file; the table is filled once, before the loop.
    state.Table.FilePath = Folder().filePath("written.dat");
    for (auto _ : bs)
        if (!qv::WriteDataFile(state)) bs.SkipWithError("write failed");
}
BENCHMARK(BM_WriteDataFile)->Args({10000, 100})->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: every cell's value through to_chars (15 digits) into one buffer, then written.
void BM_WriteFloor(benchmark::State& bs) {
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    FillTable(state.Table, int(bs.range(0)), int(bs.range(1)));
    const qv::DataTable& t = state.Table;
    const std::string path = QFile::encodeName(Folder().filePath("floor.dat")).toStdString();
    for (auto _ : bs) {
        // A real of 15 digits takes at most 22 characters: sign, digits, point and an exponent
        // such as e-308. With separators and the line end, 24 a cell suffices. The extra 64 bytes
        // keep the limit p + 32 inside the buffer at the last cell. The size_t comes first so that
        // the product is not computed in int.
        std::string out(size_t(t.RowCount) * t.ColumnCount * 24 + 64, '\0');
        char* p = out.data();
        for (int i = 1; i <= t.RowCount; ++i) {
            for (int j = 1; j <= t.ColumnCount; ++j) {
                if (j > 1) *p++ = ',';
                // Takes the stored number of a cell whether it was made from a text or a real, and
                // moves p to just behind the digits written.
                p = std::to_chars(p, p + 32, t.At(j, i).value, std::chars_format::general, 15).ptr;
            }
            *p++ = '\r';
            *p++ = '\n';
        }
        FILE* f = std::fopen(path.c_str(), "wb");
        // Only the part filled so far is written; the buffer is longer than the text.
        std::fwrite(out.data(), 1, size_t(p - out.data()), f);
        std::fclose(f);
    }
}
BENCHMARK(BM_WriteFloor)->Args({10000, 100})->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // Each entry sets a benchmark against its floor with the largest ratio wanted, so a read
    // should take no more than 1.3 times its plain loop and a write 1.5 times. The names include
    // the arguments and the repetitions and have to match the registrations above.
    return qv::bench::RunWithFigures(
        argc, argv,
        {{"BM_ReadDataFile/10000/100/repeats:5", "BM_ReadFloor/10000/100/repeats:5", 1.3},
         {"BM_ReadFullPrecision/repeats:5", "BM_FloorFullPrecision/repeats:5", 1.3},
         {"BM_ReadShortNumbers/repeats:5", "BM_FloorShortNumbers/repeats:5", 1.3},
         {"BM_WriteDataFile/10000/100/repeats:5", "BM_WriteFloor/10000/100/repeats:5", 1.5}});
}
