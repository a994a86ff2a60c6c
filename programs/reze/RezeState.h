#pragma once
// The data-file editor's own records besides the shared ones.
#include "DataTable.h"
#include "TableBackup.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::reze {

// A cell of the data window's grid: row 1 header, row 2 dimension, row i + 2 table row i;
// column j table column j.
struct GridCell {
    int Row = 1;
    int Col = 1;
    bool operator==(const GridCell&) const = default;
};

struct RezeState {
    // "" no table, "Open" display, or the mode the grid clicks and the entry box work in.
    QString EditMode;
    GridCell EntryCursor;
    // A click on the grid does something only while this is set.
    bool GridClickArmed = false;
    TableBackup Backup;
    // Transforms: the typed constant (10 to the digit for Clip, the mean for ND), the spread
    // (ND), the source and result columns, 1 while the header and 2 while the dimension is awaited.
    double TransformConstant = 0;
    double TransformSpread = 0;
    int SourceColumn = 0;
    int ResultColumn = 0;
    int TransformStep = 0;
    // Import: the top-left table cell chosen and the last pasted column.
    int ImportFirstRow = 0;
    int ImportFirstColumn = 0;
    int ImportLastColumn = 0;
};

} // namespace qv::reze
