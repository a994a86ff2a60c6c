#pragma once
// The loaded data file: counts, headers, dimensions and cells.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv {

// A cell is missing, a canonical number text (typed or read), or a real computed by a program.
struct Cell {
    enum class Kind : unsigned char { Missing, Text, Real };
    Kind kind = Kind::Missing;
    QString text;
    double value = 0;

    static Cell Missing() { return {}; }
    static Cell FromText(QString t) { return Cell{Kind::Text, std::move(t), 0}; }
    static Cell FromReal(double v) { return Cell{Kind::Real, {}, v}; }
    bool IsMissing() const { return kind == Kind::Missing; }
    bool operator==(const Cell&) const = default;
};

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
        for (int j = 0; j < columns; ++j) {
            Headers.append(QString());
            Dimensions.append(QString());
        }
        Cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), Cell{});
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
