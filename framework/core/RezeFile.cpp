#include "RezeFile.h"
#include "NumberText.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>

namespace qv {

namespace {

const char* const NotADataFileText = "This is not a correct data file. Select another one";
const char* const ContinueQuestionText = "Unreadable entry was eliminated. Do you like to continue reading data ?";
const char* const NoFileNameText = "No File name defined. Select menu option SAVE AS";
const char* const SaveDialogFilter = "data-files (*.dat)|*.dat";
const char* const ExitWithoutSavingText = "Do really want to exit without saving the new file";

// ---- Encodings ------------------------------------------------------------------------------
// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves unassigned
// keep their C1 code points, as Windows itself maps them, so they survive a round trip.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

std::optional<char> ToCp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int k = 0; k < 32; ++k)
        if (Cp1252High[k] == c) return char(0x80 + k);
    return std::nullopt;
}

enum class ByteKind { Ascii, Utf8, Other };

// Whether bytes are plain ASCII, valid UTF-8 with non-ASCII characters, or neither.
ByteKind Classify(const unsigned char* p, size_t n)
{
    bool nonAscii = false;
    size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        size_t len;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return ByteKind::Other;
        }
        if (n - i < len) return ByteKind::Other;
        for (size_t k = 1; k < len; ++k) {
            const unsigned cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return ByteKind::Other;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return ByteKind::Other;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return ByteKind::Other;
        i += len;
    }
    return nonAscii ? ByteKind::Utf8 : ByteKind::Ascii;
}

// Data files are Windows-1252; a file that is valid UTF-8 (written where a text needed
// characters outside that code page) is read as UTF-8.
QString DecodeFileText(const QByteArray& bytes)
{
    auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
    size_t n = size_t(bytes.size());
    const bool bom = n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
    const ByteKind kind = Classify(p + (bom ? 3 : 0), n - (bom ? 3 : 0));
    if (kind == ByteKind::Ascii) return QString::fromLatin1(bytes.constData() + (bom ? 3 : 0), qsizetype(n - (bom ? 3 : 0)));
    if (kind == ByteKind::Utf8) return QString::fromUtf8(bytes.constData() + (bom ? 3 : 0), qsizetype(n - (bom ? 3 : 0)));
    QString text(qsizetype(n), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char b = p[i];
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// Windows-1252, unless a character is missing from it or the bytes would be taken for
// UTF-8 on reading; then the whole file is UTF-8.
QByteArray EncodeFileText(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    bool nonAscii = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const auto b = ToCp1252(c);
        if (!b) return text.toUtf8();
        out[i] = *b;
        nonAscii = true;
    }
    if (nonAscii && Classify(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size())) ==
                        ByteKind::Utf8)
        return text.toUtf8();
    return bytes;
}

// ---- Fields ---------------------------------------------------------------------------------
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// The file as a sequence of fields: separated by commas or line ends (CR LF, LF or CR); a
// field in double quotes may hold commas and line ends and loses its quotes; blanks around an
// unquoted field are ignored. Empty lines between fields hold no field; a comma before a line
// end or the end of the text ends an empty field.
class FieldReader {
public:
    explicit FieldReader(QStringView text) : p_(text.utf16()), end_(text.utf16() + text.size()) {}

    // The next field; false at the end of the text.
    bool Next(QStringView& field)
    {
        for (;;) {
            while (p_ < end_ && IsBlank(*p_)) ++p_;
            if (afterComma_ || p_ == end_ || !IsLineEnd(*p_)) break;
            ++p_;
        }
        if (p_ == end_) {
            if (!afterComma_) return false;
            afterComma_ = false;
            field = QStringView();
            return true;
        }
        if (*p_ == u'"') {
            const char16_t* start = ++p_;
            while (p_ < end_ && *p_ != u'"') ++p_;
            field = QStringView(start, p_ - start);
            if (p_ < end_) ++p_;
            // What stands between the closing quote and the separator is not part of a field.
            while (p_ < end_ && *p_ != u',' && !IsLineEnd(*p_)) ++p_;
        } else {
            const char16_t* start = p_;
            while (p_ < end_ && *p_ != u',' && !IsLineEnd(*p_)) ++p_;
            const char16_t* stop = p_;
            while (stop > start && IsBlank(stop[-1])) --stop;
            field = QStringView(start, stop - start);
        }
        afterComma_ = false;
        if (p_ < end_) {
            if (*p_ == u',') {
                afterComma_ = true;
                ++p_;
            } else if (*p_ == u'\r') {
                ++p_;
                if (p_ < end_ && *p_ == u'\n') ++p_;
            } else {
                ++p_;
            }
        }
        return true;
    }

    // How many fields follow, counting no further than limit.
    qint64 CountAhead(qint64 limit) const
    {
        FieldReader copy = *this;
        QStringView f;
        qint64 n = 0;
        while (n < limit && copy.Next(f)) ++n;
        return n;
    }

private:
    const char16_t* p_;
    const char16_t* end_;
    bool afterComma_ = false;
};

// A count field: digits with an optional sign; anything else is no count.
std::optional<qint64> CountValue(QStringView f)
{
    f = f.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < f.size() && (f[i] == u'+' || f[i] == u'-')) negative = f[i++] == u'-';
    if (i == f.size()) return std::nullopt;
    qint64 v = 0;
    for (; i < f.size(); ++i) {
        if (f[i].unicode() < u'0' || f[i].unicode() > u'9') return std::nullopt;
        if (v <= MaxTableCount) v = v * 10 + (f[i].unicode() - u'0'); // beyond that the size is all that matters
    }
    return negative ? -v : v;
}

bool FailRead(SharedState& state)
{
    state.MsgBox(NotADataFileText, Exclamation);
    state.InputStatus = "Error";
    return false;
}

// ---- Writing --------------------------------------------------------------------------------
// The format has no escape for a double quote; two single quotes keep the file readable.
QString QuotedField(const QString& text)
{
    QString t = text;
    t.replace(u'"', QLatin1String("''"));
    return '"' + t + '"';
}

// Plain digits for magnitudes that need a three-digit exponent, which the reader refuses;
// written this way the value reads back.
QString PlainDigits(double v, int precision)
{
    char buf[64];
    const auto r = precision > 0 ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1)
                                 : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const char* e = std::find(buf, r.ptr, 'e');
    QByteArray digits;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digits.append(*c);
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponent);
    QByteArray out = v < 0 ? "-" : "";
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        out += digits.left(intDigits);
        if (digits.size() < intDigits) out += QByteArray(intDigits - digits.size(), '0');
        if (digits.size() > intDigits) out += "." + digits.mid(intDigits);
    } else {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    }
    return QString::fromLatin1(out);
}

// A computed value: the general number form, at most 15 significant digits, "E" with a sign
// and at least two exponent digits (1.5E-06).
QString RealField(double v)
{
    // Not-a-number and infinities are no value the file can hold: written as a missing cell.
    if (!std::isfinite(v)) return QStringLiteral("\" \"");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    char* e = std::find(buf, r.ptr, 'e');
    if (e == r.ptr) return QString::fromLatin1(buf, r.ptr - buf);
    *e = 'E';
    if (r.ptr - e <= 4) return QString::fromLatin1(buf, r.ptr - buf); // E, sign, two digits
    // Outside 1E-99 .. 1E+99: plain digits, 15 significant ones unless rounding to 15 would
    // overflow on reading (next to the largest double), then as many as the value needs.
    QString plain = PlainDigits(v, 15);
    if (!std::isfinite(LeadingNumberValue(plain))) plain = PlainDigits(v, 0);
    return plain;
}

// Why a table cannot be written in this format; "" when it can.
QString TableProblem(const DataTable& t)
{
    if (t.ColumnCount < 1) return "The table has no columns and cannot be saved as a data file.";
    // The reader refuses a row count of 0: such a file could never be opened again.
    if (t.RowCount == 0) return "The table has no rows and cannot be saved as a data file.";
    if (t.RowCount < 0 || t.RowCount > MaxTableCount || t.ColumnCount > MaxTableCount)
        return "A data file holds at most 32767 rows and 32767 columns. The table was not saved.";
    return QString();
}

} // namespace

bool ReadDataBytes(const QByteArray& bytes, SharedState& state)
{
    try {
        const QString text = DecodeFileText(bytes);
        FieldReader reader(text);
        QStringView field;
        std::optional<qint64> rows, columns;
        if (reader.Next(field)) rows = CountValue(field);
        if (rows && reader.Next(field)) columns = CountValue(field);
        if (!rows || !columns || *rows < 1 || *rows > MaxTableCount || *columns < 1 || *columns > MaxTableCount)
            return FailRead(state);
        // The file must hold every announced field before anything is sized from the counts.
        const qint64 needed = 2 * *columns + *rows * *columns;
        if (reader.CountAhead(needed) < needed) return FailRead(state);

        const int nr = int(*rows), nc = int(*columns);
        // Read into a table of its own: a failed read leaves the previous table whole.
        DataTable read;
        read.Resize(nr, nc);
        for (int j = 1; j <= nc; ++j) {
            reader.Next(field);
            read.Header(j) = field.toString();
            reader.Next(field);
            read.Dimension(j) = field.toString();
        }
        QString canonical;
        bool reading = true;
        for (int i = 1; i <= nr && reading; ++i) {
            for (int j = 1; j <= nc; ++j) {
                reader.Next(field);
                const NumberScan scan = ScanNumber(field, canonical);
                if (scan == NumberScan::Number) {
                    read.At(j, i) = Cell::FromText(std::move(canonical));
                } else if (scan == NumberScan::Refused) {
                    ParseNumber(field.toString(), state); // its warning and "InputError"
                    state.InputStatus = "";
                    if (state.MsgBox(ContinueQuestionText, Question | YesNo) != AnswerYes) {
                        reading = false;
                        break;
                    }
                }
                // Missing and a quoted field of blanks (Blank) stay missing cells: the programs
                // skip missing cells only, and a cell of blanks holds no value.
            }
        }

        DataTable& t = state.Table;
        t.Headers = std::move(read.Headers);
        t.Dimensions = std::move(read.Dimensions);
        t.Cells = std::move(read.Cells);
        t.RowCount = nr;
        t.ColumnCount = nc;
        return true;
    } catch (const std::bad_alloc&) {
        return FailRead(state);
    }
}

bool ReadDataFile(SharedState& state)
{
    const QString& path = state.Table.FilePath;
    // Only a regular file: a device or a pipe would never end or never answer.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return FailRead(state);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FailRead(state);
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return FailRead(state);
    }
    if (file.error() != QFileDevice::NoError) return FailRead(state);
    file.close();
    return ReadDataBytes(bytes, state);
}

bool OpenDataFile(SharedState& state, const QString& path)
{
    if (path.isEmpty()) return false;
    const QString previous = state.Table.FilePath;
    state.Table.FilePath = path;
    if (!ReadDataFile(state)) {
        state.InputStatus = "";
        state.Table.FilePath = previous;
        return false;
    }
    state.Table.RoundingOn = false;
    state.Table.Modified = false;
    return true;
}

QByteArray DataFileBytes(const DataTable& t)
{
    const int rows = std::max(t.RowCount, 0);
    const int columns = std::max(t.ColumnCount, 0);
    const auto textAt = [](const QStringList& list, int j) { return j - 1 < list.size() ? list[j - 1] : QString(); };

    QString text;
    text.reserve(16 + qsizetype(columns) * 24 + qsizetype(rows) * columns * 8);
    text += QString::number(rows) + ',' + QString::number(columns) + "\r\n";
    for (int j = 1; j <= columns; ++j)
        text += QuotedField(textAt(t.Headers, j)) + ',' + QuotedField(textAt(t.Dimensions, j)) + "\r\n";
    const size_t cellCount = t.Cells.size();
    static const Cell missing;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const size_t k = size_t(j - 1) * size_t(rows) + size_t(i - 1);
            const Cell& c = k < cellCount ? t.Cells[k] : missing;
            if (j > 1) text += ',';
            switch (c.kind) {
            case Cell::Kind::Missing: text += QLatin1String("\" \""); break;
            case Cell::Kind::Text: text += QuotedField(c.text); break;
            case Cell::Kind::Real: text += RealField(c.value); break;
            }
        }
        text += QLatin1String("\r\n");
    }
    return EncodeFileText(text);
}

bool WriteDataFile(SharedState& state)
{
    DataTable& t = state.Table;
    if (t.FilePath.isEmpty() || t.FilePath == "unnamed file") {
        state.MsgBox(NoFileNameText, Exclamation);
        return false;
    }
    if (const QString problem = TableProblem(t); !problem.isEmpty()) {
        state.MsgBox(problem, Exclamation);
        return false;
    }
    // Written beside the target and renamed over it when complete: a failed write leaves
    // the old file as it was. The explicit flush matters: commit() does not look at the
    // outcome of its own final flush and would rename a file cut short (full disk).
    const QByteArray bytes = DataFileBytes(t);
    QSaveFile file(t.FilePath);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                         file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        state.MsgBox("The file " + t.FilePath + " could not be written." + "\n" + reason + "\n" +
                         "The data were not saved.",
                     Exclamation);
        return false;
    }
    t.Modified = false;
    state.ExitStatus = "Saved";
    return true;
}

bool SaveDataFileAs(SharedState& state)
{
    state.Table.FilePath = "";
    for (;;) {
        state.Table.FilePath = state.Ask().SaveFileName(SaveDialogFilter, "dat");
        const QString& path = state.Table.FilePath;
        if (!path.isEmpty() && path != "unnamed file") return WriteDataFile(state);
        // Only an explicit No asks for a name again.
        if (state.MsgBox(ExitWithoutSavingText, Question | YesNo | DefaultButton2) != AnswerNo) {
            state.Table.FilePath = "";
            return false;
        }
    }
}

} // namespace qv
