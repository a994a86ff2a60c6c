#include "TestTables.h"
#include "NumberText.h"

namespace qv {

DataTable TableOf(std::initializer_list<std::vector<const char*>> columns) {
    DataTable t;
    const int rows = static_cast<int>(columns.begin()->size());
    t.Resize(rows, static_cast<int>(columns.size()));
    int c = 1;
    for (const auto& column : columns) {
        t.Header(c) = QString("c%1").arg(c);
        t.Dimension(c) = QString("[u%1]").arg(c);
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

} // namespace qv
