/*
 * Runs the data window in which a table is typed in, changed, extended, imported into and
 * transformed. StartMode, StartTransform and StartImport set EditMode in the shared editor state
 * and either open an entry box or arm grid clicks; GridClick then hands a click to the handler of
 * that mode. Typed values go through EntryEntered, which stores the text, redraws the cell and
 * moves EntryCursor on, while TransformEntered labels a computed column. Grid columns match table
 * columns, but grid row 1 holds headers and row 2 dimensions, so table row i is grid row i + 2.
 */
#include "reze/frmDataReze.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "reze/Reze.h"
#include "reze/TableEdit.h"
#include "reze/Transforms.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::reze {

namespace {
// Marks the cell that waits for input. Whoever moves on must give the old cell its plain colour
// back, as ShowCell, BeginMode and ChangeClick do.
constexpr Color kEntryCell = 0x80FFFF;

// The position is provisional: AfterLoad moves the button next to the prompt frame and
// ShowExitButtons decides whether it is seen.
QPushButton* MakeModeButton(QWidget* parent, const QString& name, const QString& caption, Color back) {
    QPushButton* b = qv::MakeButton(parent, name, caption, back, {"Arial", 9, true, false});
    PlaceTwips(b, 0, 0, 1900, 450);
    b->hide();
    return b;
}

// Both entry boxes get the same place in the frame, so one has to be hidden while the other is
// shown.
QLineEdit* MakeEntryBox(QWidget* parent, const QString& name) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    PlaceTwips(t, 300, 1130, 4200, 320);
    t->hide();
    return t;
}

// The grid's own colour of a cell.
Color PlainColor(const FlexGrid& g, int row, int col) {
    return row < g.FixedRows() || col < g.FixedCols() ? g.BackColorFixed() : g.BackColor();
}

// The modes in which EntryEntered asks NextEntryCell for the following cell. Change is missing
// because there the user picks each cell by a click.
bool IsWalk(const QString& mode) {
    return mode == "RowByRow" || mode == "ColByCol" || mode == "AddRow" || mode == "AddCol" || mode == "Import";
}
} // namespace

frmDataReze::frmDataReze(RezeProgram& reze) : frmData(reze.program()), reze_(reze) {
    // Room in the frame for four prompt lines and the entry box under them.
    PlaceTwips(fraProceed, 0, 0, 4800, 1550);
    PlaceTwips(lblProceed, 100, 250, 4600, 850);
    txtModify = MakeEntryBox(fraProceed, "txtModify");
    txtTransform = MakeEntryBox(fraProceed, "txtTransform");
    // Each box has its own handler, since txtModify fills the cell at EntryCursor while
    // txtTransform fills header and dimension of ResultColumn. The boxes and buttons belong to
    // their Qt parents and need no delete.
    connect(txtModify, &QLineEdit::returnPressed, this, [this] { EntryEntered(); });
    connect(txtTransform, &QLineEdit::returnPressed, this, [this] { TransformEntered(); });
    cmdExitEntry = MakeModeButton(this, "cmdExitEntry", "Quit Reze Entry", ColorYellow);
    cmdExitFile = MakeModeButton(this, "cmdExitFile", "Exit File", ColorRed);
    connect(cmdExitEntry, &QPushButton::clicked, this, [this] { QuitEntry(); });
    connect(cmdExitFile, &QPushButton::clicked, this, [this] { ExitFile(); });
}

RezeState& frmDataReze::ed() { return reze().editor(); }

QString frmDataReze::TitleText() const { return lblTitle->text(); }

// Reads back from the palette what SetProceedColor put there.
Color frmDataReze::ProceedColor() const {
    const QColor c = lblProceed->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

QString frmDataReze::CellText(int column, int row) {
    const DataTable& t = program().state().Table;
    const Cell& c = t.At(column, row);
    // With rounding off a real is shown with up to 15 significant digits; other cells, and reals
    // with rounding on, take the common table text.
    if (c.kind == Cell::Kind::Real && !t.RoundingOn) return GeneralNumberText(c.value);
    return DataCellText(t, column, row);
}

void frmDataReze::SetProceedColor(Color c) {
    QPalette pal = lblProceed->palette();
    pal.setColor(QPalette::Window, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    lblProceed->setPalette(pal);
    // Without this a Qt label does not paint its Window colour, and the new palette would have no
    // visible effect.
    lblProceed->setAutoFillBackground(true);
}

// Exactly one of the two buttons is made visible, which is why they can share one place.
void frmDataReze::ShowExitButtons(bool entry) {
    cmdExitEntry->setVisible(entry);
    cmdExitFile->setVisible(!entry);
}

// Sets title, prompt and buttons from EditMode. The two full-entry modes return early and keep
// their mode, as AfterLoad needs it to start the walk; Transpose is kept as well, and whatever
// else is found becomes Open.
void frmDataReze::BeforeLabels() {
    SharedState& s = program().state();
    RezeState& e = ed();
    txtModify->hide();
    txtTransform->hide();
    SetProceedColor(ColorYellow);
    // A click armed by an earlier mode must not act on the freshly loaded grid.
    e.GridClickArmed = false;
    if (e.EditMode == "RowByRow" || e.EditMode == "ColByCol") {
        lblTitle->setText(e.EditMode == "RowByRow" ? "Reze Input Row by Row" : "Reze Input Column by Column");
        SetProceed(EntryPromptText({1, 1}));
        ShowExitButtons(true);
        return;
    }
    if (e.EditMode == "Transpose") {
        // Stays "Transpose", so that the save question asks for a new name.
        lblTitle->setText("Display of Reze");
        SetProceed(QString("Table transposed:") + "\n" + "rows and columns were exchanged");
    } else {
        // A reload in the middle of another mode (Round) ends that mode.
        e.EditMode = "Open";
        lblTitle->setText("Display of Reze");
        SetProceed(QString("Modify table or transform data") + "\n" + "by choosing the appropriate" + "\n" +
                   "menu item");
    }
    ShowExitButtons(false);
    s.InputStatus.clear();
}

void frmDataReze::AfterLoad() {
    // The buttons are 450 high, so starting 450 above the frame's lower edge makes both end level
    // with it.
    const int bottom = TopTwipsOf(fraProceed) + HeightTwipsOf(fraProceed);
    for (QPushButton* b : {cmdExitEntry, cmdExitFile}) PlaceTwips(b, LeftTwipsOf(fraRound), bottom - 450, 1900, 450);
    RezeState& e = ed();
    if (e.EditMode == "RowByRow" || e.EditMode == "ColByCol") {
        // The walk starts at the header of column 1, matching the prompt BeforeLabels has set.
        e.EntryCursor = {1, 1};
        SelectEntryCell(e.EntryCursor);
    }
}

void frmDataReze::UpdateFileLabel() {
    SetFileLabel(*this, lblFile);
    Picture1().SetFont(program().state().MainFont);
}

// Has to follow each change of the title text, since it measures what the label holds. With a form
// 9000 wide and a text of 2000 the label becomes 2200 wide and starts at 3400.
void frmDataReze::CenterTitleLabel() {
    Picture1().SetFont(LabelFont(lblTitle));
    const int width = static_cast<int>(std::lround(Picture1().TextWidth(lblTitle->text())));
    SetWidthTwips(lblTitle, width + 200);
    SetLeftTwips(lblTitle, (WidthTwips() - width - 200) / 2);
    // Picture1 is shared for measuring, so it goes back to the font of the grid texts.
    Picture1().SetFont(program().state().MainFont);
}

// Scrolls only when the cell is out of sight, so the view does not jump at each entry. Fixed rows
// and columns do not scroll and are left out, as are positions outside the grid.
void frmDataReze::ScrollIntoView(GridCell at) {
    FlexGrid& g = *grdData;
    if (at.Col >= g.FixedCols() && at.Col < g.Cols() && !g.ColIsVisible(at.Col)) g.SetLeftCol(at.Col);
    if (at.Row >= g.FixedRows() && at.Row < g.Rows() && !g.RowIsVisible(at.Row)) g.SetTopRow(at.Row);
}

// Highlights the cell and opens an empty entry box for it. It does not set EntryCursor: the caller
// must, because EntryEntered stores at the cursor and not at the grid's selection.
void frmDataReze::SelectEntryCell(GridCell at) {
    FlexGrid& g = *grdData;
    g.SetRow(at.Row);
    g.SetCol(at.Col);
    g.SetCellBackColor(at.Row, at.Col, kEntryCell);
    ScrollIntoView(at);
    txtModify->clear();
    txtModify->show();
    // Form and box are made visible before the focus is set, because a hidden Qt widget cannot
    // take the keyboard yet.
    show();
    txtModify->setFocus();
}

void frmDataReze::ShowEntryPrompt() {
    SelectEntryCell(ed().EntryCursor);
    SetProceed(EntryPromptText(ed().EntryCursor));
}

// Needed after a change in the number of rows or columns. The order matters: the texts decide the
// column widths, these the grid size, the form then limits it, and the final width is what gets
// centred. It must run before a new row or column is selected.
void frmDataReze::RefreshGrid() {
    const DataTable& t = program().state().Table;
    FillGrid();
    lblRows->setText(" " + QString::number(t.RowCount) + " row(s)");
    lblColumns->setText(" " + QString::number(t.ColumnCount) + " column(s)");
    Picture1().SetFont(program().state().MainFont);
    FitGridColumnsAll(*this, *grdData, 0, t.ColumnCount);
    FitGridSize(*grdData);
    FitGridToForm(*this, *grdData);
    grdData->SetLeft((WidthTwips() - grdData->Width() - 100) / 2);
}

// The stored text of an entered cell into the grid, widening its column when needed.
void frmDataReze::ShowCell(GridCell at) {
    const DataTable& t = program().state().Table;
    FlexGrid& g = *grdData;
    QString text;
    if (at.Row == 1)
        text = t.Headers.value(at.Col - 1);
    else if (at.Row == 2)
        text = t.Dimensions.value(at.Col - 1);
    else
        text = CellText(at.Col, at.Row - 2);
    g.SetTextMatrix(at.Row, at.Col, text);
    // Takes away the entry highlight, so a stored cell looks like its neighbours.
    g.SetCellBackColor(at.Row, at.Col, PlainColor(g, at.Row, at.Col));
    Picture1().SetFont(program().state().MainFont);
    const int width = static_cast<int>(std::ceil(Picture1().TextWidth(text))) + 80;
    // The column only grows here; a shorter text leaves the width alone and saves the new layout.
    if (width > g.ColWidth(at.Col)) {
        g.SetColWidth(at.Col, width);
        FitGridSize(g);
        FitGridToForm(*this, g);
        g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    }
}

// Ends a walk but leaves EditMode as it is. enableFile is true just for the two full-entry modes,
// as EntryEntered passes it.
void frmDataReze::CompleteEntry(bool enableFile) {
    SetProceed(QString("Reze input complete.") + "\n" + "Remember to save (as a new) file");
    SetProceedColor(ColorGreen);
    txtModify->hide();
    if (enableFile) reze().SetDataWindowView("complete");
}

// Common start of the modes, except for the import. Callers set EntryCursor afterwards, because
// the old cursor is still needed here to remove its highlight.
void frmDataReze::BeginMode(const QString& title, const QString& prompt, bool armed) {
    RezeState& e = ed();
    FlexGrid& g = *grdData;
    const GridCell old = e.EntryCursor;
    // The cursor may come from a larger table, so it is checked against the present grid before
    // its cell is touched.
    if (old.Row >= 0 && old.Row < g.Rows() && old.Col >= 0 && old.Col < g.Cols())
        g.SetCellBackColor(old.Row, old.Col, PlainColor(g, old.Row, old.Col));
    txtModify->hide();
    txtTransform->hide();
    lblTitle->setText(title);
    SetProceed(prompt);
    SetProceedColor(ColorYellow);
    reze().SetDataWindowView("mode");
    ShowExitButtons(true);
    CenterTitleLabel();
    e.GridClickArmed = armed;
}

// Returns false for an unknown mode and for a row or column that cannot be added. EditMode is set
// after the addition has succeeded, so a refusal leaves the current mode in force.
bool frmDataReze::StartMode(const QString& mode) {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    RezeState& e = ed();
    if (mode == "RowByRow" || mode == "ColByCol") {
        e.EditMode = mode;
        BeginMode(mode == "RowByRow" ? "Reze Input Row by Row" : "Reze Input Column by Column", EntryPromptText({1, 1}),
                  false);
        e.EntryCursor = {1, 1};
        SelectEntryCell(e.EntryCursor);
    } else if (mode == "Change") {
        e.EditMode = mode;
        BeginMode("Change Reze in Table", QString("To change data:") + "\n" + "click on selected cell", true);
        // Headers and dimensions can be clicked too; the next load has three fixed rows again.
        grdData->SetFixedRows(1);
    } else if (mode == "AddRow") {
        if (!AddTableRow(t, e.Backup)) {
            s.MsgBox(TooManyRowsText(), Exclamation);
            return false;
        }
        e.EditMode = mode;
        // The grid must have the new row before BeginMode and SelectEntryCell work on it.
        RefreshGrid();
        BeginMode("Add ROW to existing table",
                  "Column" + QString::number(1) + ":\nEnter VALUE" + QString::number(t.RowCount) +
                      " and press ENTER\nor leave row empty",
                  false);
        // RowCount already includes the new row: a table grown from 9 to 10 rows puts the cursor
        // in grid row 12, column 1.
        e.EntryCursor = {t.RowCount + 2, 1};
        SelectEntryCell(e.EntryCursor);
    } else if (mode == "AddCol") {
        if (!AddTableColumn(t, e.Backup)) {
            s.MsgBox(TooManyColumnsText(), Exclamation);
            return false;
        }
        e.EditMode = mode;
        RefreshGrid();
        BeginMode("Add COLUMN to existing table",
                  "Column " + QString::number(t.ColumnCount) + ":\nEnter HEADER and press ENTER\nor leave column empty",
                  false);
        // A new column is entered from its header in grid row 1 downwards.
        e.EntryCursor = {1, t.ColumnCount};
        SelectEntryCell(e.EntryCursor);
    } else if (mode == "DelRow") {
        e.EditMode = mode;
        BeginMode("Delete ROW from existing table", QString("Click on row") + "\n" + "to be deleted", true);
    } else if (mode == "DelCol") {
        e.EditMode = mode;
        BeginMode("Delete COLUMN from existing table", QString("Click on column") + "\n" + "to be deleted", true);
    } else {
        return false;
    }
    return true;
}

// An unknown mode changes nothing. Otherwise the calculation waits for the click on the source
// column, which reaches TransformClick.
void frmDataReze::StartTransform(const QString& mode, const QString& description) {
    const TransformSpec* spec = FindTransform(mode);
    if (!spec) return;
    ed().EditMode = mode;
    BeginMode(spec->Title, "Click on SOURCE column\n" + description, true);
}

// Only arms the click that ImportClick handles. The entry boxes stay hidden until the block is
// pasted and its columns need headers.
void frmDataReze::StartImport() {
    RezeState& e = ed();
    e.EditMode = "Import";
    e.GridClickArmed = true;
    lblTitle->setText("Import data from Excel");
    CenterTitleLabel();
    SetProceed("Select top left cell for entering data");
    SetProceedColor(ColorYellow);
    txtModify->hide();
    txtTransform->hide();
    ShowExitButtons(true);
}

// Entries made so far stay in the table and Modified is not touched, so nothing is lost by
// quitting. The program reference is fetched before Unload, and the form's own members are not
// used after it.
void frmDataReze::QuitEntry() {
    RezeState& e = ed();
    e.EditMode = "Open";
    e.GridClickArmed = false;
    Program& p = program();
    p.Unload(this);
    p.Show("frmData");
}

void frmDataReze::ExitFile() {
    Program& p = program();
    // A false answer leaves the window and the table as they are.
    if (!reze().AskToSave()) return;
    SharedState& s = p.state();
    p.Unload(this);
    // The save question has been dealt with by now, so the table being left no longer counts as
    // changed.
    s.Table.Modified = false;
    s.ExitStatus.clear();
    p.Show("frmTitlePage");
}

// Handles Enter in txtModify: store the text, redraw the cell, then move on. Storing comes first
// because ShowCell draws from the table and not from the box.
void frmDataReze::EntryEntered() {
    SharedState& s = program().state();
    RezeState& e = ed();
    const QString mode = e.EditMode;
    if (!IsWalk(mode) && mode != "Change") return;
    const GridCell at = e.EntryCursor;
    if (!CommitEntryText(s, at, txtModify->text())) {
        // The same cell is asked again.
        s.InputStatus.clear();
        txtModify->clear();
        txtModify->setFocus();
        return;
    }
    ShowCell(at);
    txtModify->clear();
    // Clicks are still armed in this mode, so the user goes on by clicking another cell.
    if (mode == "Change") {
        SetProceed("Select next cell or quit data entry");
        txtModify->hide();
        return;
    }
    const DataTable& t = s.Table;
    // The two import columns matter in Import mode alone, where the walk is limited to the pasted
    // columns.
    const auto next = NextEntryCell(mode, at, t.RowCount, t.ColumnCount, e.ImportFirstColumn, e.ImportLastColumn);
    if (!next) {
        CompleteEntry(mode == "RowByRow" || mode == "ColByCol");
        return;
    }
    // A new column starts again at the top, so the view returns to grid row 3, the first data row.
    // The next line does the same sideways when a new row begins.
    if (mode == "ColByCol" && next->Col != at.Col) grdData->SetTopRow(3);
    if (mode == "RowByRow" && next->Row != at.Row) grdData->SetLeftCol(1);
    e.EntryCursor = *next;
    ShowEntryPrompt();
}

// Labels the computed column in two steps: TransformStep 1 takes the header, 2 the dimension, and
// 0 means done, when Enter changes no label.
void frmDataReze::TransformEntered() {
    SharedState& s = program().state();
    RezeState& e = ed();
    DataTable& t = s.Table;
    const int k = e.ResultColumn;
    // Guards against a result column that the present table does not have.
    if (k < 1 || k > t.ColumnCount) return;
    t.Modified = true;
    const QString text = txtTransform->text();
    const QString intro = e.EditMode + " of column " + QString::number(e.SourceColumn) + ":\nResults in column " +
                          QString::number(k) + "\n";
    if (e.TransformStep == 1) {
        t.Header(k) = text;
        ShowCell({1, k});
        SetProceed(intro + "Enter DIMENSION and press ENTER\nBrackets [ ] are added automatically");
        txtTransform->clear();
        e.TransformStep = 2;
    } else if (e.TransformStep == 2) {
        // The user types the bare unit: "mg" is stored as "[mg]", and an empty entry as "[]".
        t.Dimension(k) = "[" + text + "]";
        ShowCell({2, k});
        txtTransform->clear();
        txtTransform->hide();
        SetProceed(QString("Transformation complete.") + "\n" + "Remember to save (as a new) file");
        SetProceedColor(ColorGreen);
        e.TransformStep = 0;
    }
}

// The handlers check the position themselves, so clicks on row 0 or column 0 may be passed on as
// they are. Modes that are typed through without clicks are not armed and stop at the first test.
void frmDataReze::GridClick() {
    RezeState& e = ed();
    if (!e.GridClickArmed) return;
    const int row = grdData->Row(), col = grdData->Col();
    const QString& mode = e.EditMode;
    if (mode == "Change")
        ChangeClick(row, col);
    else if (mode == "DelRow")
        DeleteRowClick(row);
    else if (mode == "DelCol")
        DeleteColumnClick(col);
    else if (mode == "Import")
        ImportClick(row, col);
    else if (FindTransform(mode))
        TransformClick(col);
}

void frmDataReze::ChangeClick(int row, int col) {
    const DataTable& t = program().state().Table;
    // Headers and dimensions are allowed as well, hence the lower limit of 1 and the upper one of
    // RowCount + 2.
    if (row < 1 || row > t.RowCount + 2 || col < 1 || col > t.ColumnCount) return;
    RezeState& e = ed();
    FlexGrid& g = *grdData;
    const GridCell old = e.EntryCursor;
    // The previous cell may have been clicked without an entry and would otherwise stay
    // highlighted. Text typed for it but not confirmed is dropped when SelectEntryCell clears the
    // box.
    if (old.Row >= 0 && old.Row < g.Rows() && old.Col >= 0 && old.Col < g.Cols())
        g.SetCellBackColor(old.Row, old.Col, PlainColor(g, old.Row, old.Col));
    e.EntryCursor = {row, col};
    if (row <= 2)
        SetProceed(EntryPromptText(e.EntryCursor));
    else
        SetProceed("Column " + QString::number(col) + ", row " + QString::number(row - 2) +
                   "\nEnter VALUE and press ENTER");
    SelectEntryCell(e.EntryCursor);
}

void frmDataReze::DeleteRowClick(int row) {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    // A click in grid row 7 means table row 5; headers and dimensions give values below 1 and are
    // ignored.
    const int i = row - 2;
    if (i < 1 || i > t.RowCount) return;
    // Tested before the question, so the user is not asked to confirm a deletion that
    // DeleteTableRow would refuse. Its result can then be ignored below.
    if (t.RowCount <= 1) {
        s.MsgBox(LastRowText(), Exclamation);
        return;
    }
    if (s.MsgBox("Confirm DELETION of row " + QString::number(i), YesNo | Question) != AnswerYes) return;
    RezeState& e = ed();
    e.GridClickArmed = false;
    DeleteTableRow(t, e.Backup, i);
    RefreshGrid();
    SetProceed("Row " + QString::number(i) +
               " has been deleted,\nremaining rows were renumbered.\nSelect next row !\nor quit data entry");
    // Armed again so that further rows can be deleted without choosing the menu item anew; the
    // rows below have moved up by one.
    e.GridClickArmed = true;
}

// Works like DeleteRowClick, but needs no offset because grid and table columns have the same
// numbers.
void frmDataReze::DeleteColumnClick(int col) {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    if (col < 1 || col > t.ColumnCount) return;
    if (t.ColumnCount <= 1) {
        s.MsgBox(LastColumnText(), Exclamation);
        return;
    }
    if (s.MsgBox("Confirm DELETION of column " + QString::number(col), YesNo | Question) != AnswerYes) return;
    RezeState& e = ed();
    e.GridClickArmed = false;
    DeleteTableColumn(t, e.Backup, col);
    RefreshGrid();
    SetProceed("Column " + QString::number(col) +
               " has been deleted,\nremaining columns were renumbered.\nSelect next column !\nor quit data entry");
    e.GridClickArmed = true;
}

void frmDataReze::ImportClick(int row, int col) {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    // The block has to start in an existing data cell; from there ImportClipboardBlock lets the
    // table grow as needed.
    if (row < 3 || row > t.RowCount + 2 || col < 1 || col > t.ColumnCount) return;
    RezeState& e = ed();
    FlexGrid& g = *grdData;
    e.ImportFirstRow = row - 2;
    e.ImportFirstColumn = col;
    // Shows the chosen corner while the question is open; plain() undoes it on each way out.
    g.SetCellBackColor(row, col, kEntryCell);
    const auto plain = [&] { g.SetCellBackColor(row, col, g.BackColor()); };
    if (s.MsgBox("Top left cell of data range is in row " + QString::number(e.ImportFirstRow) + ", column " +
                     QString::number(e.ImportFirstColumn) + " !",
                 YesNo | Question) != AnswerYes) {
        plain();
        SetProceed("Select top left cell for entering data");
        return;
    }
    // ClipboardText may be unset; the import is then given an empty text.
    const QString text = reze().ClipboardText ? reze().ClipboardText() : QString();
    const ImportOutcome out = ImportClipboardBlock(s, text, e.ImportFirstRow, e.ImportFirstColumn);
    plain();
    // Clicks stay armed after a refusal, so another corner can be chosen at once.
    if (!out.Done) {
        s.MsgBox(out.Refusal, Exclamation);
        SetProceed("Select top left cell for entering data");
        return;
    }
    e.GridClickArmed = false;
    // Together with ImportFirstColumn this bounds the walk that follows: three columns pasted at
    // column 2 give 2 to 4, whose headers and then dimensions are asked for.
    e.ImportLastColumn = out.LastColumn;
    RefreshGrid();
    lblTitle->setText("Import data from Excel");
    SetProceed("Reze import complete. \nColumn " + QString::number(e.ImportFirstColumn) +
               ":\nEnter HEADER and press ENTER");
    CenterTitleLabel();
    e.EntryCursor = {1, e.ImportFirstColumn};
    SelectEntryCell(e.EntryCursor);
}

void frmDataReze::TransformClick(int col) {
    SharedState& s = program().state();
    DataTable& t = s.Table;
    if (col < 1 || col > t.ColumnCount) return;
    if (s.MsgBox("Confirm TRANSFORMATION of column " + QString::number(col), YesNo | Question) != AnswerYes) return;
    RezeState& e = ed();
    // Checked before a column is added, as a refusal after that would leave an empty column
    // behind. The mean and spread found here are dropped, because TransformColumn works them out
    // again.
    if (e.EditMode == "ND") {
        double mean = 0, spread = 0;
        if (const QString why = NormalizeRefusal(t, col, mean, spread); !why.isEmpty()) {
            s.MsgBox(why, Exclamation);
            return;
        }
    }
    if (!AddTableColumn(t, e.Backup)) {
        s.MsgBox(TooManyColumnsText(), Exclamation);
        return;
    }
    e.GridClickArmed = false;
    e.SourceColumn = col;
    // The new column is the last one, so the number of the source column still holds.
    e.ResultColumn = t.ColumnCount;
    QString why;
    // The result is not tested: a refusal is possible for ND alone, and the check above has
    // already passed for the same values. For ND the call replaces the stored constant and spread
    // with those of the column.
    TransformColumn(t, e.EditMode, col, e.ResultColumn, e.TransformConstant, e.TransformSpread, s.Random, &why);
    RefreshGrid();
    ScrollIntoView({3, e.ResultColumn});
    SetProceed(e.EditMode + " of column " + QString::number(col) + ":\nResults in column " +
               QString::number(e.ResultColumn) + "\nEnter HEADER and press ENTER");
    // Hands over to TransformEntered, which expects the header first. Clicks stay disarmed, so no
    // second source can be picked meanwhile.
    e.TransformStep = 1;
    txtTransform->clear();
    txtTransform->show();
    txtTransform->setFocus();
}

} // namespace qv::reze
