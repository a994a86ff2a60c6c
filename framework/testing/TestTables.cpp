/*
 * Turns short literal columns into test input: a filled table in memory, or the quoted, CRLF-ended
 * text of a data file. The file builders write the row and column counts first, then a name and
 * dimension line per column, then the rows, so names and columns must agree in number. The table
 * is filled by 1-based column and row, while the source vectors count from 0.
 */
#include "TestTables.h"
#include "NumberText.h"
#include <algorithm>

namespace qv {

DataTable TableOf(std::initializer_list<std::vector<const char*>> columns) {
    DataTable t;
    // The first column sets the row count, so the list needs at least one column and none shorter
    // than the first.
    const int rows = static_cast<int>(columns.begin()->size());
    t.Resize(rows, static_cast<int>(columns.size()));
    int c = 1;
    for (const auto& column : columns) {
        t.Header(c) = QString("c%1").arg(c);
        t.Dimension(c) = QString("[u%1]").arg(c);
        // A text that is not null must parse as a number, since the result is dereferenced at
        // once.
        for (int r = 1; r <= rows; ++r)
            if (column[r - 1]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(column[r - 1]));
        ++c;
    }
    return t;
}

QByteArray TwoColumnFile(const std::vector<double>& x, const std::vector<double>& y) {
    QByteArray f =
        QByteArray::number(static_cast<int>(x.size())) + ",2\r\n\"conc\",\"[mg/l]\"\r\n\"signal\",\"[mAU]\"\r\n";
    for (size_t i = 0; i < x.size(); ++i)
        f += "\"" + QByteArray::number(x[i], 'g', 15) + "\",\"" + QByteArray::number(y[i], 'g', 15) + "\"\r\n";
    return f;
}

QByteArray ShiftedColumnsFile(const std::vector<QByteArray>& names,
                              const std::vector<std::vector<const char*>>& columns, const QByteArray& exponent,
                              int shift) {
    // Takes the point out and puts it back elsewhere, so the text must contain one. "1.25" has dot
    // 1 and digits "125": shift 1 gives "12.5", shift 3 pads to "1250", shift -2 gives "0.0125".
    const auto text = [&](const char* v) {
        const QByteArray t(v);
        const qsizetype dot = t.indexOf('.');
        const QByteArray digits = t.left(dot) + t.mid(dot + 1);
        const qsizetype point = dot + shift;
        QByteArray moved;
        if (point >= digits.size())
            moved = digits + QByteArray(point - digits.size(), '0');
        else if (point <= 0)
            moved = "0." + QByteArray(-point, '0') + digits;
        else
            moved = digits.left(point) + "." + digits.mid(point);
        return moved + exponent;
    };
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    QByteArray out = QByteArray::number(qsizetype(rows)) + "," + QByteArray::number(qsizetype(columns.size())) + "\r\n";
    for (const QByteArray& n : names) out += "\"" + n + "\",\"[mg]\"\r\n";
    for (size_t r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (const auto& c : columns) cells << "\"" + (r < c.size() ? text(c[r]) : QByteArray()) + "\"";
        out += cells.join(',') + "\r\n";
    }
    return out;
}

} // namespace qv
