/*
 * Changes the shape and contents of the data table, turns typed or pasted text into cells, and
 * checks the size asked for a new file. Adding, deleting and transposing save the table to a
 * backup, resize it and copy the cells back to their new places, while a paste builds a larger
 * table beside the old one. At() takes the column first and counts from 1; grid rows run two ahead
 * of table rows. For typed entry, EntryPromptText words the question for a cell, CommitEntryText
 * stores the answer and NextEntryCell gives the cell after it. ParseNumber reports bad input
 * through state.InputStatus, which the callers must check or clear.
 */
#include "reze/TableEdit.h"
#include "NumberText.h"
#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv::reze {

QString TooManyRowsText() { return "A data file holds at most 32767 rows. No row was added."; }
QString TooManyColumnsText() { return "A data file holds at most 32767 columns. No column was added."; }
QString LastRowText() { return "The last row cannot be deleted: a data file needs at least one row."; }
QString LastColumnText() { return "The last column cannot be deleted: a data file needs at least one column."; }

bool AddTableRow(DataTable& table, TableBackup& backup) {
    // Refused before the backup is written, so a refused call leaves both the table and the
    // earlier backup as they were.
    if (table.RowCount >= MaxTableCount) return false;
    SaveTableBackup(backup, table, table.RowCount, table.ColumnCount);
    const QStringList headers = table.Headers, dimensions = table.Dimensions;
    table.Resize(table.RowCount + 1, table.ColumnCount);
    table.Headers = headers;
    table.Dimensions = dimensions;
    // RowCount is already the new count here: a table of 10 rows now has 11, and the old 10 are
    // restored, leaving the new last row for entry.
    RestoreTableBackup(backup, table, table.RowCount - 1, table.ColumnCount);
    return true;
}

bool AddTableColumn(DataTable& table, TableBackup& backup) {
    if (table.ColumnCount >= MaxTableCount) return false;
    SaveTableBackup(backup, table, table.RowCount, table.ColumnCount);
    table.Resize(table.RowCount, table.ColumnCount + 1);
    // The same step for columns: ColumnCount - 1 is the old count, so the new last column is not
    // filled from the backup.
    RestoreTableBackup(backup, table, table.RowCount, table.ColumnCount - 1);
    return true;
}

// Deletes row i, counted from 1. The last remaining row and an index outside the table are refused
// before anything changes.
bool DeleteTableRow(DataTable& table, TableBackup& backup, int i) {
    if (table.RowCount <= 1 || i < 1 || i > table.RowCount) return false;
    SaveTableBackup(backup, table, table.RowCount, table.ColumnCount);
    const QStringList headers = table.Headers, dimensions = table.Dimensions;
    table.Resize(table.RowCount - 1, table.ColumnCount);
    table.Headers = headers;
    table.Dimensions = dimensions;
    // Rows below the deleted one move up. With 5 rows and i = 2, the new rows 1 to 4 come from old
    // rows 1, 3, 4 and 5. The backup is the source, since the table has already been resized.
    for (int j = 1; j <= table.ColumnCount; ++j)
        for (int k = 1; k <= table.RowCount; ++k) table.At(j, k) = backup.At(j, k < i ? k : k + 1);
    table.Modified = true;
    return true;
}

bool DeleteTableColumn(DataTable& table, TableBackup& backup, int j) {
    if (table.ColumnCount <= 1 || j < 1 || j > table.ColumnCount) return false;
    SaveTableBackup(backup, table, table.RowCount, table.ColumnCount);
    table.Resize(table.RowCount, table.ColumnCount - 1);
    for (int k = 1; k <= table.ColumnCount; ++k) {
        // Skips the deleted column: with j = 2, new column 1 comes from 1 and new column 2 from 3.
        // The header lists count from 0, hence from - 1 below.
        const int from = k < j ? k : k + 1;
        table.Header(k) = backup.Headers.value(from - 1);
        table.Dimension(k) = backup.Dimensions.value(from - 1);
        for (int i = 1; i <= table.RowCount; ++i) table.At(k, i) = backup.At(from, i);
    }
    table.Modified = true;
    return true;
}

// Exchanges rows and columns: 5 rows by 3 columns become 3 rows by 5 columns, and the value in
// column 3, row 5 moves to column 5, row 3. The old headers cannot serve as column headers any
// more and remain only in the backup.
void TransposeTable(DataTable& table, TableBackup& backup) {
    SaveTableBackup(backup, table, table.RowCount, table.ColumnCount);
    table.Resize(backup.ColumnCount, backup.RowCount);
    for (int j = 1; j <= table.ColumnCount; ++j) {
        table.Header(j) = "Row " + QString::number(j);
        table.Dimension(j) = "[~]";
        for (int i = 1; i <= table.RowCount; ++i) table.At(j, i) = backup.At(i, j);
    }
    table.Modified = true;
}

// Stores one entry at a grid cell. On false the table is unchanged; after an unreadable number
// InputStatus still says "InputError", so the caller can tell it from a cell outside the table and
// has to clear it.
bool CommitEntryText(SharedState& state, GridCell at, const QString& text) {
    DataTable& t = state.Table;
    if (at.Col < 1 || at.Col > t.ColumnCount || at.Row < 1 || at.Row > t.RowCount + 2) return false;
    if (at.Row == 1) {
        t.Header(at.Col) = text;
    } else if (at.Row == 2) {
        t.Dimension(at.Col) = "[" + text + "]";
    } else {
        const ParseResult r = ParseNumber(text, state);
        if (state.InputStatus == "InputError") return false;
        // Grid row 3 is table row 1, hence - 2. An empty entry is valid and makes the cell a
        // missing value. The number's text is kept here, whereas the import stores a real number.
        t.At(at.Col, at.Row - 2) = r && !r->isEmpty() ? Cell::FromText(*r) : Cell::Missing();
    }
    t.Modified = true;
    return true;
}

// Gives the cell after at, or nothing when the entry is complete. With 2 rows and 3 columns the
// last grid row is 4, so RowByRow goes from row 1, column 3 to row 2, column 1 and ends at row 4,
// column 3. Only Import uses firstColumn and lastColumn.
std::optional<GridCell> NextEntryCell(const QString& mode, GridCell at, int rows, int columns, int firstColumn,
                                      int lastColumn) {
    const int lastRow = rows + 2;
    if (mode == "RowByRow") {
        if (at.Col < columns) return GridCell{at.Row, at.Col + 1};
        if (at.Row < lastRow) return GridCell{at.Row + 1, 1};
        return std::nullopt;
    }
    if (mode == "ColByCol") {
        if (at.Row < lastRow) return GridCell{at.Row + 1, at.Col};
        if (at.Col < columns) return GridCell{1, at.Col + 1};
        return std::nullopt;
    }
    if (mode == "AddRow") {
        if (at.Col < columns) return GridCell{at.Row, at.Col + 1};
        return std::nullopt;
    }
    if (mode == "AddCol") {
        if (at.Row < lastRow) return GridCell{at.Row + 1, at.Col};
        return std::nullopt;
    }
    // After a paste only headers and dimensions are asked for, and only for the pasted columns.
    // For columns 2 to 4, row 1, column 4 leads to row 2, column 2, and row 2, column 4 is the
    // end.
    if (mode == "Import") {
        if (at.Col < lastColumn) return GridCell{at.Row, at.Col + 1};
        if (at.Row == 1) return GridCell{2, firstColumn};
        return std::nullopt;
    }
    return std::nullopt;
}

QString EntryPromptText(GridCell at) {
    const QString column = "Column " + QString::number(at.Col) + ":\n";
    if (at.Row == 1) return column + "Enter HEADER and press ENTER";
    if (at.Row == 2) return column + "Enter DIMENSION and press ENTER\nBrackets [ ] are added automatically";
    return column + "Enter VALUE" + QString::number(at.Row - 2) + " and press ENTER";
}

QList<QStringList> SplitClipboardBlock(const QString& text) {
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text[k];
        if (c == u'\t') {
            fields.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            fields.append(field);
            field.clear();
            lines.append(fields);
            fields.clear();
            // A carriage return with a line feed is one line end; without this skip an empty line
            // would follow every row.
            if (c == u'\r' && k + 1 < n && text[k + 1] == u'\n') ++k;
        } else {
            field.append(c);
        }
    }
    // The last line of a text without a final line end.
    if (!field.isEmpty() || !fields.isEmpty()) {
        // A tab at the very end still opens a field: "1\t" gives "1" and an empty one. Empty text
        // never gets here and gives no lines.
        fields.append(field);
        lines.append(fields);
    }
    return lines;
}

// Pastes a block with its top-left field at firstRow and firstColumn, both table positions from 1.
// A refusal returns its text and leaves the table unchanged; success also gives the last pasted
// column.
ImportOutcome ImportClipboardBlock(SharedState& state, const QString& text, int firstRow, int firstColumn) {
    ImportOutcome out;
    DataTable& t = state.Table;
    const QList<QStringList> lines = SplitClipboardBlock(text);
    if (lines.isEmpty()) {
        out.Refusal = "The clipboard holds no data to import.";
        return out;
    }
    qsizetype widest = 0;
    for (const QStringList& line : lines) widest = std::max(widest, line.size());
    // The table grows but never shrinks: 4 lines at row 9 of a 10-row table need 9 + 4 - 1 = 12
    // rows. The sum is made in 64 bits, so a huge block cannot overflow before the limit is
    // checked.
    const qint64 rows = std::max<qint64>(t.RowCount, qint64(firstRow) + lines.size() - 1);
    const qint64 columns = std::max<qint64>(t.ColumnCount, qint64(firstColumn) + widest - 1);
    if (rows > MaxTableCount || columns > MaxTableCount) {
        out.Refusal = "The pasted block does not fit: a data file holds at most 32767 rows and 32767 columns.";
        return out;
    }

    // Every field is read before the table changes, so that its messages come in field order.
    std::vector<std::vector<Cell>> block;
    block.reserve(size_t(lines.size()));
    for (const QStringList& line : lines) {
        std::vector<Cell>& cells = block.emplace_back();
        for (const QString& field : line) {
            const ParseResult r = ParseNumber(field, state);
            // Cleared after each field, so one unreadable field does not stop the paste or pass
            // its error on to the next.
            state.InputStatus.clear();
            cells.push_back(r && !r->isEmpty() ? Cell::FromReal(LeadingNumberValue(*r)) : Cell::Missing());
        }
    }

    // The old cells are copied to the same positions while t still has its old counts. Then only
    // lists, cells and counts are replaced, so the file name and other settings of the table
    // survive.
    if (rows != t.RowCount || columns != t.ColumnCount) {
        DataTable grown;
        grown.Resize(int(rows), int(columns));
        for (int j = 1; j <= t.ColumnCount; ++j) {
            grown.Header(j) = t.Headers.value(j - 1);
            grown.Dimension(j) = t.Dimensions.value(j - 1);
            for (int i = 1; i <= t.RowCount; ++i) grown.At(j, i) = t.At(j, i);
        }
        t.Headers = std::move(grown.Headers);
        t.Dimensions = std::move(grown.Dimensions);
        t.Cells = std::move(grown.Cells);
        t.RowCount = int(rows);
        t.ColumnCount = int(columns);
    }
    // A line shorter than the widest writes only its own fields; the cells to its right keep what
    // they held.
    for (size_t k = 0; k < block.size(); ++k)
        for (size_t f = 0; f < block[k].size(); ++f) t.At(firstColumn + int(f), firstRow + int(k)) = block[k][f];
    t.Modified = true;
    state.InputStatus.clear();
    out.Done = true;
    out.LastColumn = firstColumn + int(widest) - 1;
    return out;
}

namespace {
// The integer part of a box's number: 0 for an empty box. False when the number was unreadable.
bool BoxCount(SharedState& state, const QString& text, double& count) {
    const ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError") {
        state.InputStatus.clear();
        return false;
    }
    // Fractions are cut downwards: 2.7 counts as 2, and 0.5 becomes 0, which CheckNewFile then
    // refuses like an empty box.
    count = r && !r->isEmpty() ? std::floor(LeadingNumberValue(*r)) : 0;
    return true;
}
} // namespace

// Checks in a fixed order and stops at the first failure. Field names the place to correct: 1
// rows, 2 columns, 3 entry mode. Cleared is set only for an unreadable number. Rows and Columns
// are filled in only when every check has passed.
NewFileCheck CheckNewFile(SharedState& state, const QString& rowsText, const QString& columnsText,
                          const QString& mode) {
    NewFileCheck c;
    double n = 0, m = 0;
    if (!BoxCount(state, rowsText, n)) {
        c.Field = 1;
        c.Cleared = true;
        return c;
    }
    if (!BoxCount(state, columnsText, m)) {
        c.Field = 2;
        c.Cleared = true;
        return c;
    }
    if (n <= 0) {
        state.MsgBox("Improper number of rows", Exclamation);
        c.Field = 1;
        return c;
    }
    if (m <= 0) {
        state.MsgBox("Improper number of columns", Exclamation);
        c.Field = 2;
        return c;
    }
    // The product is taken as a double, so large inputs cannot overflow. 400 by 250 just passes,
    // 401 by 250 does not. The separate limits below are still needed: 40000 by 2 is only 80000
    // fields but has too many rows.
    if (n * m > 100000) {
        state.MsgBox("Number of resulting data fields to high (>100000)", Exclamation);
        c.Field = 2;
        return c;
    }
    // A data file's counts are 16-bit.
    if (n > MaxTableCount) {
        state.MsgBox("Number of rows too high (>32767)", Exclamation);
        c.Field = 1;
        return c;
    }
    if (m > MaxTableCount) {
        state.MsgBox("Number of columns too high (>32767)", Exclamation);
        c.Field = 2;
        return c;
    }
    if (mode.isEmpty()) {
        state.MsgBox("Mode of Reze Entry not defined", Exclamation);
        c.Field = 3;
        return c;
    }
    c.Rows = int(n);
    c.Columns = int(m);
    return c;
}

void MakeNewTable(DataTable& table, int rows, int columns) {
    table.Resize(rows, columns);
    table.FilePath = "unnamed file";
    table.Modified = false;
}

QString GeneralNumberText(double v) {
    if (!std::isfinite(v)) return QString();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(u'e', u'E');
    return s;
}

} // namespace qv::reze
