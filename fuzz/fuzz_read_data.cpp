// Any bytes as a data file, read from disk and from memory. The continue question after an
// unreadable entry is answered from the input's last bytes.
#include "FuzzSupport.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "SharedState.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

using namespace qv;
using namespace qv::fuzz;

namespace {

const QString NotADataFile = "This is not a correct data file. Select another one";

// A previous table that a failed read must leave whole.
DataTable Previous() {
    DataTable t;
    t.FilePath = "previous.dat";
    t.Resize(2, 1);
    t.Header(1) = "old";
    t.At(1, 2) = Cell::FromText("7");
    return t;
}

void CheckRead(bool read, const SharedState& state, const SilentPrompter& prompter, const DataTable& before) {
    const DataTable& t = state.Table;
    if (!read) {
        QV_FUZZ_CHECK(state.InputStatus == "Error" && prompter.lastText == NotADataFile, Show(state.InputStatus));
        QV_FUZZ_CHECK(t == before, "a failed read changed the table");
        return;
    }
    QV_FUZZ_CHECK(state.InputStatus.isEmpty(), Show(state.InputStatus));
    QV_FUZZ_CHECK(t.RowCount >= 1 && t.RowCount <= MaxTableCount, std::to_string(t.RowCount));
    QV_FUZZ_CHECK(t.ColumnCount >= 1 && t.ColumnCount <= MaxTableCount, std::to_string(t.ColumnCount));
    QV_FUZZ_CHECK(t.Headers.size() == t.ColumnCount && t.Dimensions.size() == t.ColumnCount, "header count");
    QV_FUZZ_CHECK(t.Cells.size() == size_t(t.RowCount) * size_t(t.ColumnCount), "cell count");
    QV_FUZZ_CHECK(t.FilePath == before.FilePath, "file path");
    // Every cell is missing or a canonical number text, which reads back as it is.
    for (const Cell& c : t.Cells) {
        QV_FUZZ_CHECK(c.kind != Cell::Kind::Real, "a read cell holds a real");
        if (c.kind == Cell::Kind::Text) {
            const ParseResult again = ParseNumberQuiet(c.text);
            QV_FUZZ_CHECK(again && *again == c.text, Show(c.text));
            // The value kept beside the text is the one the text spells.
            const double v = LeadingNumberValue(c.text.toString());
            QV_FUZZ_CHECK(v == c.value || (std::isnan(v) && std::isnan(c.value)), Show(c.text));
        }
    }
    // A question follows every refused entry; No ends the read.
    QV_FUZZ_CHECK(prompter.messages == 2 * prompter.questions, std::to_string(prompter.messages));
}

// A folder in memory where there is one: a file rewritten on disk a million times is slow.
QTemporaryDir* ScratchFolder() {
    const QFileInfo shm("/dev/shm");
    if (shm.isDir() && shm.isWritable()) return new QTemporaryDir(shm.filePath() + "/quorvane-fuzz-XXXXXX");
    return new QTemporaryDir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const std::unique_ptr<QTemporaryDir> dir(ScratchFolder());
    static const QString path = dir->filePath("fuzz.dat");

    FuzzedDataProvider in(data, size);
    const auto answers = in.ConsumeIntegral<std::uint16_t>();
    const std::vector<char> rest = in.ConsumeRemainingBytes<char>();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    // From memory.
    SilentPrompter p1(answers, 16);
    SharedState s1(p1);
    s1.Table = Previous();
    const bool read1 = ReadDataBytes(bytes, s1);
    CheckRead(read1, s1, p1, Previous());

    // From a file: the same outcome and the same table. A new file each time, since rewriting
    // one in place makes some file systems flush it.
    QFile::remove(path);
    {
        QFile f(path);
        QV_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                      "cannot write the input file");
    }
    SilentPrompter p2(answers, 16);
    SharedState s2(p2);
    s2.Table = Previous();
    s2.Table.FilePath = path;
    DataTable before = s2.Table;
    const bool read2 = ReadDataFile(s2);
    CheckRead(read2, s2, p2, before);
    QV_FUZZ_CHECK(read1 == read2 && p1.messages == p2.messages, "file and memory reads differ");
    s2.Table.FilePath = s1.Table.FilePath;
    QV_FUZZ_CHECK(s1.Table == s2.Table, "file and memory reads give different tables");
    return 0;
}
