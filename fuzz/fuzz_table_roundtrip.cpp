// A table built from the input, written and read back: equal to what was written, after the
// writer's documented substitutions (a double quote becomes two single quotes, a real that is
// not finite becomes a missing cell, a real reads back as its number text).
#include "FuzzSupport.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "SharedState.h"
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

using namespace qv;
using namespace qv::fuzz;

namespace {

// Any Unicode text: no unpaired surrogates, which no encoding of the file can hold.
QString AnyText(FuzzedDataProvider& in) {
    // The characters that matter to the field structure and to the encodings, and some plain ones.
    static constexpr char16_t Special[] = {u'"', u',', u'\r', u'\n', u' ', u'\t', u'\'', u'a', u'Z',   u'0', u'9',
                                           u'.', u'-', u'+',  u'E',  0x80, 0x9F,  0xA0,  0xFF, 0x20AC, 0};
    const size_t n = in.ConsumeIntegralInRange<size_t>(0, 12);
    QString s;
    for (size_t k = 0; k < n; ++k) {
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: s.append(QChar(Special[in.ConsumeIntegralInRange<size_t>(0, std::size(Special) - 1)])); break;
        case 1: s.append(QChar(char16_t(in.ConsumeIntegralInRange<int>(0, 0xFF)))); break;
        case 2: {
            char16_t c = in.ConsumeIntegral<char16_t>();
            if (QChar::isSurrogate(c)) c = u'?';
            s.append(QChar(c));
            break;
        }
        default: s.append(QChar::fromUcs4(char32_t(in.ConsumeIntegralInRange<std::uint32_t>(0x10000, 0x10FFFF))));
        }
    }
    return s;
}

Cell AnyCell(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: return Cell::Missing();
    case 1: {
        // A number text as ParseNumber leaves it: the only texts a cell holds.
        QString canonical;
        if (ScanNumber(AnyText(in), canonical) == NumberScan::Number) return Cell::FromText(canonical);
        return Cell::Missing();
    }
    default: {
        double v = 0;
        const auto raw = in.ConsumeBytes<unsigned char>(sizeof v);
        if (!raw.empty()) std::memcpy(&v, raw.data(), raw.size());
        return Cell::FromReal(v);
    }
    }
}

std::string Where(int column, int row) { return "column " + std::to_string(column) + " row " + std::to_string(row); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    DataTable t;
    const int rows = in.ConsumeIntegralInRange<int>(1, 8);
    const int columns = in.ConsumeIntegralInRange<int>(1, 6);
    t.Resize(rows, columns);
    for (int j = 1; j <= columns; ++j) {
        t.Header(j) = AnyText(in);
        t.Dimension(j) = AnyText(in);
    }
    for (Cell& c : t.Cells) c = AnyCell(in);

    const QByteArray bytes = DataFileBytes(t);
    SilentPrompter prompter;
    SharedState state(prompter);
    QV_FUZZ_CHECK(ReadDataBytes(bytes, state), "the written table is no data file: " + bytes.toStdString());
    QV_FUZZ_CHECK(prompter.messages == 0, "reading asked: " + Show(prompter.lastText));
    const DataTable& r = state.Table;
    QV_FUZZ_CHECK(r.RowCount == rows && r.ColumnCount == columns, "counts");
    for (int j = 1; j <= columns; ++j) {
        QString header = t.Header(j), dimension = t.Dimension(j);
        header.replace(u'"', QLatin1String("''"));
        dimension.replace(u'"', QLatin1String("''"));
        QV_FUZZ_CHECK(r.Headers[j - 1] == header, Show(t.Header(j)) + " read as " + Show(r.Headers[j - 1]));
        QV_FUZZ_CHECK(r.Dimensions[j - 1] == dimension, Show(t.Dimension(j)) + " read as " + Show(r.Dimensions[j - 1]));
    }
    for (int j = 1; j <= columns; ++j) {
        for (int i = 1; i <= rows; ++i) {
            const Cell& w = t.At(j, i);
            const Cell& b = r.At(j, i);
            switch (w.kind) {
            case Cell::Kind::Missing: QV_FUZZ_CHECK(b.IsMissing(), Where(j, i)); break;
            case Cell::Kind::Text:
                QV_FUZZ_CHECK(b == w, Where(j, i) + " " + Show(w.text) + " read as " + Show(b.text));
                break;
            case Cell::Kind::Real:
                if (!std::isfinite(w.value)) {
                    QV_FUZZ_CHECK(b.IsMissing(), Where(j, i));
                } else {
                    QV_FUZZ_CHECK(b.kind == Cell::Kind::Text, Where(j, i));
                    const double v = NumericValue(b);
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.17g", w.value);
                    QV_FUZZ_CHECK(std::fabs(v - w.value) <= 1e-14 * std::fabs(w.value),
                                  Where(j, i) + " " + buf + " read as " + Show(b.text));
                }
                break;
            }
        }
    }
    return 0;
}
