#pragma once
// The loaded data file: counts, headers, dimensions and cells.
#include "AsciiWeight.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qv {

// A cell's text, held inside the cell so that a table of a million cells is one block:
// Latin-1 texts of up to 14 characters as bytes, longer number texts four bits a character
// (up to 28), anything else in a string of its own. The form follows from the text alone.
class CellText {
public:
    static constexpr int PackedMax = 28;
    static constexpr int BytesMax = 14;

    CellText() noexcept : b_{} {}
    explicit CellText(QStringView text);
    explicit CellText(const QString& text) : CellText(QStringView(text)) {}
    // ASCII or Latin-1 bytes.
    static CellText FromLatin1(const char* p, std::size_t n);
    void SetLatin1(const char* p, std::size_t n) {
        // The common short text in place, in fixed-size moves (a reader stores a million).
        if (n <= BytesMax && !IsHeap()) {
            std::memset(b_, 0, sizeof b_);
            if (n >= 8) {
                std::memcpy(b_, p, 8);
                std::memcpy(b_ + n - 8, p + n - 8, 8);
            } else if (n >= 4) {
                std::memcpy(b_, p, 4);
                std::memcpy(b_ + n - 4, p + n - 4, 4);
            } else {
                for (std::size_t k = 0; k < n; ++k) b_[k] = static_cast<unsigned char>(p[k]);
            }
            b_[14] = static_cast<unsigned char>(n);
            return;
        }
        SetLatin1Other(p, n);
    }
    CellText(const CellText& other);
    CellText(CellText&& other) noexcept : CellText() { Swap(other); }
    CellText& operator=(const CellText& other) {
        if (this != &other) {
            CellText copy(other);
            Swap(copy);
        }
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~CellText() {
        // While no text is on the heap, a table's cells are freed without a look at each.
        if (heapTexts_.load(std::memory_order_acquire) != 0 && IsHeap()) FreeHeap();
    }

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    QString toString() const;
    operator QString() const { return toString(); }
    std::string toStdString() const;
    // Copies the text as Latin-1 into out (room for Latin1Max() bytes) and returns the count;
    // -1 when a character is outside Latin-1.
    qsizetype ToLatin1(char* out) const {
        // The common short text in one fixed copy; out has room for PackedMax.
        const unsigned char tag = b_[14];
        if (tag <= BytesMax) {
            std::memcpy(out, b_, BytesMax);
            return tag;
        }
        return ToLatin1Other(out);
    }
    qsizetype Latin1Max() const { return IsHeap() ? Heap()->size() : PackedMax; }
    // The summed weights of the text's characters when it is held in the cell as printable
    // ASCII, -1 otherwise (see AsciiWeight).
    qint64 AsciiWeight(const qint64* weights, qint64 digitWeight) const {
        const unsigned char tag = b_[14];
        if (tag > BytesMax) return AsciiWeightOther(weights, digitWeight);
        if constexpr (std::endian::native != std::endian::little) return -1; // measured as other texts
        // Straight from the cell in two words; a copy through memory would stall the loads.
        std::uint64_t low, high;
        std::memcpy(&low, b_, 8);
        std::memcpy(&high, b_ + 6, 8);
        const qint64 first = AsciiWordWeight(low, tag, weights, digitWeight);
        if (first < 0 || tag <= 8) return first;
        const qint64 second = AsciiWordWeight(high >> 16, tag - 8, weights, digitWeight);
        return second < 0 ? -1 : first + second;
    }

    bool operator==(const CellText& other) const;
    friend bool operator==(const CellText& a, const QString& b) { return a.Equals(b); }
    friend bool operator==(const CellText& a, QLatin1StringView b) { return a.Equals(QString(b)); }
    friend bool operator==(const CellText& a, const char* b) { return a.Equals(QString::fromUtf8(b)); }

private:
    // b_[14]: 0..14 byte length, 0x40 | n packed, 0x80 a heap string whose pointer is in b_[0..7].
    static constexpr unsigned char PackedTag = 0x40, HeapTag = 0x80;
    unsigned char b_[15];

    bool IsHeap() const { return b_[14] == HeapTag; }
    void SetLatin1Other(const char* p, std::size_t n);
    qsizetype ToLatin1Other(char* out) const;
    qint64 AsciiWeightOther(const qint64* weights, qint64 digitWeight) const;
    QString* Heap() const;
    void KeepOnHeap(QString* s);
    void FreeHeap();
    // Texts on the heap, in every table.
    static inline std::atomic<long> heapTexts_{0};
    void Swap(CellText& o) noexcept {
        unsigned char t[15];
        std::memcpy(t, b_, 15);
        std::memcpy(b_, o.b_, 15);
        std::memcpy(o.b_, t, 15);
    }
    bool Equals(const QString& s) const;
};

double LeadingNumberValue(QStringView text);

// A cell is missing, a canonical number text (typed or read), or a real computed by a program.
// A text cell keeps the value its text spells beside it.
struct Cell {
    enum class Kind : unsigned char { Missing, Text, Real };
    Kind kind = Kind::Missing;
    CellText text;
    double value = 0;

    static Cell Missing() { return {}; }
    static Cell FromText(const QString& t) { return Cell{Kind::Text, CellText(t), LeadingNumberValue(t)}; }
    // A number text read as bytes, with the value already parsed.
    static Cell FromNumberText(const char* p, std::size_t n, double v) {
        Cell c;
        c.SetNumberText(p, n, v);
        return c;
    }
    void SetNumberText(const char* p, std::size_t n, double v) {
        kind = Kind::Text;
        text.SetLatin1(p, n);
        value = v;
    }
    static Cell FromReal(double v) { return Cell{Kind::Real, {}, v}; }
    bool IsMissing() const { return kind == Kind::Missing; }
    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 24, "a cell stays three words");

// Largest count the file format holds (16-bit signed).
inline constexpr int MaxTableCount = 32767;

struct DataTable {
    QString FilePath;
    int RowCount = 0;
    int ColumnCount = 0;
    QStringList Headers;     // ColumnCount entries, column j at index j - 1
    QStringList Dimensions;  // with their brackets
    std::vector<Cell> Cells; // column-major, ColumnCount * RowCount
    bool RoundingOn = false;
    int RoundingDigits = 4;
    bool Modified = false;

    // Empties the table and sizes it; every cell missing.
    void Resize(int rows, int columns) {
        RowCount = rows;
        ColumnCount = columns;
        Headers = QStringList();
        Dimensions = QStringList();
        Headers.reserve(columns);
        Dimensions.reserve(columns);
        for (int j = 0; j < columns; ++j) {
            Headers.append(QString());
            Dimensions.append(QString());
        }
        Cells.clear();
        Cells.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    }
    // 1-based column and row, as the documents count them.
    Cell& At(int column, int row) {
        return Cells[static_cast<size_t>(column - 1) * static_cast<size_t>(RowCount) + static_cast<size_t>(row - 1)];
    }
    const Cell& At(int column, int row) const {
        return Cells[static_cast<size_t>(column - 1) * static_cast<size_t>(RowCount) + static_cast<size_t>(row - 1)];
    }
    QString& Header(int column) { return Headers[column - 1]; }
    QString& Dimension(int column) { return Dimensions[column - 1]; }
    bool operator==(const DataTable&) const = default;
};

} // namespace qv
