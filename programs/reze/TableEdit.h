#pragma once
// What the editor does to its table, without any window: backups, rows and columns added and
// deleted, the transpose, typed entries, the entry walks, the pasted block, the new-file sizes.
#include "SharedState.h"
#include "reze/RezeState.h"
#include <optional>

namespace qv::reze {

// One empty row or column at the end. False, with nothing changed, when the table already has
// as many as a data file holds. Neither marks the table modified: an empty row changes no data.
bool AddTableRow(DataTable& table, TableBackup& backup);
bool AddTableColumn(DataTable& table, TableBackup& backup);
// Deletes table row i / column j and marks the table modified. False, with nothing changed,
// for the last remaining one (a data file needs at least one of each) or an index outside.
bool DeleteTableRow(DataTable& table, TableBackup& backup, int i);
bool DeleteTableColumn(DataTable& table, TableBackup& backup, int j);
// Rows become columns ("Row " j, "[~]"); the old headers and dimensions are gone.
void TransposeTable(DataTable& table, TableBackup& backup);

// Messages of the refusals above.
QString TooManyRowsText();
QString TooManyColumnsText();
QString LastRowText();
QString LastColumnText();

// Stores text typed at grid cell `at`: header, dimension in brackets, or a value through
// ParseNumber. False when ParseNumber refused the value (it has warned and set "InputError");
// nothing is stored then. Every stored entry marks the table modified.
bool CommitEntryText(SharedState& state, GridCell at, const QString& text);

// The cell after `at` in the walk of mode ("RowByRow", "ColByCol", "AddRow", "AddCol",
// "Import"); nullopt after the last. The import walks the headers and then the dimensions of
// columns firstColumn..lastColumn.
std::optional<GridCell> NextEntryCell(const QString& mode, GridCell at, int rows, int columns, int firstColumn = 1,
                                      int lastColumn = 0);

// The prompt for the entry of a grid cell.
QString EntryPromptText(GridCell at);

// A tab-separated block as a spreadsheet copies it: lines end in CR LF, LF or CR; a last line
// without a line end counts as well.
QList<QStringList> SplitClipboardBlock(const QString& text);

struct ImportOutcome {
    bool Done = false;
    QString Refusal;    // why nothing was imported
    int LastColumn = 0; // the rightmost pasted column
};
// Pastes the block with its top-left field at table row firstRow, column firstColumn; the table
// grows as needed. Every field goes through ParseNumber (an unreadable one warns and gives an
// empty cell); the values are stored as reals. Marks the table modified.
ImportOutcome ImportClipboardBlock(SharedState& state, const QString& text, int firstRow, int firstColumn);

// The new-file dialog's check of its two boxes and the chosen mode. Messages are shown as they
// arise; Field says which box is at fault (0 none, 1 rows, 2 columns, 3 the mode).
struct NewFileCheck {
    int Field = 0;
    bool Cleared = false; // the box held an unreadable number and is to be emptied
    int Rows = 0;
    int Columns = 0;
};
NewFileCheck CheckNewFile(SharedState& state, const QString& rowsText, const QString& columnsText, const QString& mode);
// A new table of rows x columns with empty headers, dimensions and cells and no name yet.
void MakeNewTable(DataTable& table, int rows, int columns);

// A real in the general number format: at most 15 significant digits, exponent form as 1.5E-06.
QString GeneralNumberText(double v);

} // namespace qv::reze
