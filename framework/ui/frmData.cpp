/*
 * Shows the shared data table in a grid and turns clicks into the choice of the x and y columns.
 * The constructor builds the widgets; Load then lays them out, fills and fits the grid, and ends
 * with the AfterLoad hook, which either refuses the table or opens step 1. The grid does not hold
 * copies of the data cells: it asks TableCells, which reads the table in SharedState at that
 * moment. A click goes through GridClick to ChooseColumn, whose step and chosen columns also live
 * in SharedState, until the module's ColumnsChosen takes over.
 */
#include "frmData.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include <QGroupBox>
#include <charconv>
#include <vector>

namespace qv {

// The order of the tests matters: a missing cell is empty even with rounding on, and rounding
// comes before the text test, so stored texts are passed to FormatSignificant as well. With 4
// rounding digits the call gets 4 and 9. Without rounding, texts appear as stored and other values
// are formatted with 6 and 12.
QString DataCellText(const DataTable& table, int column, int row) {
    const Cell& cell = table.At(column, row);
    if (cell.IsMissing()) return {};
    if (table.RoundingOn) return FormatSignificant(cell, table.RoundingDigits, table.RoundingDigits + 5);
    if (cell.kind == Cell::Kind::Text) return cell.text;
    return FormatSignificant(cell.value, 6, 12);
}

// Grid rows 0 to 2 are headings, so grid row r shows table row r - 2: grid row 3 is table row 1.
// The methods share that offset and must agree on which cells they answer directly, because the
// bulk ones are shortcuts for the single-cell ones.
class frmData::TableCells : public GridCellSource {
public:
    explicit TableCells(frmData& window) : w_(window) {}

    // Tries the byte form first and falls back to the window's virtual CellText when Latin1
    // returns -1. An override of CellText is therefore not asked for row numbers, missing cells or
    // short Latin-1 texts shown without rounding. The returned view points into scratch and is
    // valid only as long as scratch is unchanged.
    QStringView Text(int row, int col, QString& scratch) const override {
        char bytes[LatinMax];
        const qsizetype n = Latin1(row, col, bytes);
        if (n >= 0) {
            scratch = QString::fromLatin1(bytes, n);
        } else {
            const DataTable& t = w_.program().state().Table;
            const int i = row - 2;
            scratch = i <= t.RowCount && col <= t.ColumnCount ? w_.CellText(col, i) : QString();
        }
        return scratch;
    }

    // Returns the number of bytes written, 0 for an empty cell or one outside the table, and -1
    // when the caller has to take the text from CellText. No terminator is written, so the length
    // is the only end mark.
    qsizetype Latin1(int row, int col, char* out) const override {
        const DataTable& t = w_.program().state().Table;
        const int i = row - 2;
        if (i > t.RowCount || col > t.ColumnCount) return 0;
        if (col == 0) return std::to_chars(out, out + LatinMax, i).ptr - out;
        const Cell& cell = t.At(col, i);
        if (cell.IsMissing()) return 0;
        if (cell.kind != Cell::Kind::Text || t.RoundingOn || cell.text.Latin1Max() > CellText::PackedMax) return -1;
        return cell.text.ToLatin1(out); // -1 for a text beyond Latin-1
    }

    // Fills one slot of LatinMax bytes per requested row, with the same length codes as Latin1.
    // Row numbers and rounded tables have no stored text to copy and go to the general version.
    void Latin1Rows(int col, int firstRow, int count, char* out, qsizetype* lengths) const override {
        const DataTable& t = w_.program().state().Table;
        if (col == 0 || t.RoundingOn || col > t.ColumnCount) {
            GridCellSource::Latin1Rows(col, firstRow, count, out, lengths);
            return;
        }
        // The column's cells lie side by side from row 1; the source starts at grid row 3.
        const int from = std::max(1, firstRow - 2), to = std::min(t.RowCount, firstRow - 2 + count - 1);
        // Slots for missing cells, heading rows and rows past the table keep this 0. Asking for 4
        // rows from grid row 5 in a table of 4 rows gives from = 3 and to = 4: slots 0 and 1 are
        // filled, 2 and 3 stay empty.
        std::fill(lengths, lengths + count, qsizetype(0));
        if (from > to) return;
        const Cell* cell = &t.At(col, from);
        for (int i = from; i <= to; ++i, ++cell) {
            const int k = i - (firstRow - 2);
            if (cell->IsMissing()) continue;
            lengths[k] = cell->kind != Cell::Kind::Text || cell->text.Latin1Max() > CellText::PackedMax
                             ? -1
                             : cell->text.ToLatin1(out + size_t(k) * LatinMax);
        }
    }

    // The table is only read while the columns are measured.
    bool ReadsConcurrently() const override { return true; }

    // Returns the largest weight among the texts that can be weighed, or -1 if there were none.
    // Cells that cannot be weighed, numbers among them, are listed in others for the caller to
    // measure, so others needs room for count entries.
    qint64 WidestAscii(int col, int firstRow, int count, const qint64* weights, qint64 digitWeight, int* others,
                       int& otherCount) const override {
        const DataTable& t = w_.program().state().Table;
        if (col == 0 || t.RoundingOn || col > t.ColumnCount)
            return GridCellSource::WidestAscii(col, firstRow, count, weights, digitWeight, others, otherCount);
        // Straight from the column's cells, which lie side by side from row 1 (grid row 3).
        otherCount = 0;
        qint64 widest = -1;
        const int from = std::max(1, firstRow - 2), to = std::min(t.RowCount, firstRow - 2 + count - 1);
        if (from > to) return widest;
        const Cell* cell = &t.At(col, from);
        for (int i = from; i <= to; ++i, ++cell) {
            if (cell->IsMissing()) continue;
            const qint64 w = cell->kind == Cell::Kind::Text ? cell->text.AsciiWeight(weights, digitWeight) : -1;
            // The list holds grid rows, not table rows: table row 7 is reported as 9.
            if (w < 0)
                others[otherCount++] = i + 2;
            else
                widest = std::max(widest, w);
        }
        return widest;
    }

private:
    frmData& w_;
};

// Defined here because the unique_ptr needs the complete TableCells to delete it, and the header
// only declares that class.
frmData::~frmData() = default;

// The zero positions are placeholders, since Load places the frames; their sizes count, and a
// derived constructor may change them before Load runs.
frmData::frmData(Program& program) : Form(program, "frmData") {
    SetBackColor(ColorLightCyan);
    SetCaption("Display and Select Reze");
    lblTitle = MakeLabel(this, "lblTitle", program.params().DataTitle);
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    fraSize = MakeFrame(this, "fraSize", "Size of array", ColorWhite);
    PlaceTwips(fraSize, 0, 0, 2100, 900);
    lblRows = MakeLabel(fraSize, "lblRows");
    lblColumns = MakeLabel(fraSize, "lblColumns");
    PlaceTwips(lblRows, 100, 280, 1900, 260);
    PlaceTwips(lblColumns, 100, 560, 1900, 260);

    fraProceed = MakeFrame(this, "fraProceed", "How to proceed", ColorYellow);
    PlaceTwips(fraProceed, 0, 0, 4800, 900);
    lblProceed = MakeLabel(fraProceed, "lblProceed");
    StyleLabel(lblProceed, ColorYellow, ColorBlack, {"Arial", 9, true, false}, Qt::AlignCenter, true);
    PlaceTwips(lblProceed, 100, 250, 4600, 600);

    fraRound = MakeFrame(this, "fraRound", "Rounding", ColorWhite);
    PlaceTwips(fraRound, 0, 0, 3600, 900);
    lblRounding = MakeLabel(fraRound, "lblRounding");
    PlaceTwips(lblRounding, 100, 280, 3400, 500);
    lblRounding->setWordWrap(true);

    grdData = new FlexGrid(this);
    grdData->setObjectName("grdData");
    grdData->SetRows(10);
    grdData->SetCols(6);
    grdData->SetFixedRows(3);
    grdData->SetFixedCols(1);
    // The lambda calls the virtual GridClick at click time, so a derived window's override is
    // reached.
    connect(grdData, &FlexGrid::Click, this, [this] { GridClick(); });
    connect(grdData, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdData); });
}

QString frmData::CellText(int column, int row) { return DataCellText(program().state().Table, column, row); }

QString frmData::ProceedText() const { return lblProceed->text(); }
void frmData::SetProceed(const QString& text) { lblProceed->setText(text); }

void frmData::FillGrid() {
    const DataTable& t = program().state().Table;
    FlexGrid& g = *grdData;
    g.SetRows(t.RowCount + 3);
    g.SetCols(t.ColumnCount + 1);
    g.SetFixedRows(3);
    g.SetFixedCols(1);
    g.SetTextMatrix(0, 0, "i \\ j ");
    for (int j = 1; j <= t.ColumnCount; ++j) {
        g.SetTextMatrix(0, j, QString::number(j));
        g.SetTextMatrix(1, j, t.Headers.value(j - 1));
        g.SetTextMatrix(2, j, t.Dimensions.value(j - 1));
    }
    // The cells show the table by view: row numbers, then the typed or read texts as they are
    // stored and the rest (rounding, computed reals) as the window's own CellText gives them.
    if (!tableCells_) tableCells_ = std::make_unique<TableCells>(*this);
    // The window owns the source and the grid gets a plain pointer to it. The source is made on
    // the first fill and reused, which works because it looks the table up on each call.
    g.SetCellSource(3, 0, tableCells_.get());
    for (int j = 0; j <= t.ColumnCount; ++j) {
        g.SetColAlignment(j, CellAlign::RightCenter);
        g.SetFixedAlignment(j, CellAlign::CenterCenter);
    }
}

void frmData::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    program().Module().DataWindowMenus();

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundTextAfterFirstPaint(*this);
    BeforeLabels();

    if (s.InputStatus == "InputError")
        s.MsgBox(QString("The input file contained illegal character(s).") + "\n" +
                     "The respective entry (entries) was (were) eliminated",
                 Exclamation);
    // Cleared before AfterLoad, which may set "Error"; clearing it later would lose that refusal.
    s.InputStatus.clear();

    SetTitleLabel(*this, lblTitle, lblTitle->text());
    SetFileLabel(*this, lblFile);

    const int frameTop = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200;
    // Centres the row of three frames with gaps of 40. On a form 15000 wide with the default
    // sizes, (15000 - 2100 - 4800 - 3600 - 120) / 2 = 2190, so the frames start at 2190, 4330 and
    // 9170.
    const int sizeLeft =
        (WidthTwips() - WidthTwipsOf(fraSize) - WidthTwipsOf(fraProceed) - WidthTwipsOf(fraRound) - 120) / 2;
    SetLeftTwips(fraSize, sizeLeft);
    SetLeftTwips(fraProceed, sizeLeft + WidthTwipsOf(fraSize) + 40);
    SetLeftTwips(fraRound, LeftTwipsOf(fraProceed) + WidthTwipsOf(fraProceed) + 40);
    for (QWidget* f :
         {static_cast<QWidget*>(fraSize), static_cast<QWidget*>(fraProceed), static_cast<QWidget*>(fraRound)})
        SetTopTwips(f, frameTop);
    // Measured from the proceed frame, so a derived window that makes this frame taller pushes the
    // grid down.
    grdData->SetTop(TopTwipsOf(fraProceed) + HeightTwipsOf(fraProceed) + 100);

    const DataTable& t = s.Table;
    lblRounding->setText(t.RoundingOn
                             ? "Numbers are rounded to " + QString::number(t.RoundingDigits) + " significant digits"
                             : QString("Numbers are NOT rounded"));

    // Both fonts are set before the grid is filled and fitted, so that the widths belong to the
    // font shown.
    grdData->SetGridFont(s.MainFont);
    Picture1().SetFont(s.MainFont);

    FillGrid();
    lblRows->setText(" " + QString::number(t.RowCount) + " row(s)");
    lblColumns->setText(" " + QString::number(t.ColumnCount) + " column(s)");

    FitGridColumnsAll(*this, *grdData, 0, t.ColumnCount);
    FitGridSize(*grdData);
    FitGridWidthToPixels(*grdData);
    FitGridToForm(*this, *grdData);
    grdData->SetLeft((WidthTwips() - grdData->Width() - 100) / 2);
    grdData->show();
    AfterLoad();
}

// Refuses a table with fewer than two columns or three rows by setting InputStatus to "Error";
// otherwise step 1 begins, without which ChooseColumn would ignore clicks.
void frmData::AfterLoad() {
    SharedState& s = program().state();
    const DataTable& t = s.Table;
    if (t.ColumnCount <= 1) {
        s.MsgBox(QString("Only one data column.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
    } else if (t.RowCount > 2) {
        SetProceed("Select column for independent variable x");
        s.DataWindowStep = 1;
    } else {
        s.MsgBox(QString("Less than 3 data rows.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
    }
}

void frmData::GridClick() { ChooseColumn(grdData->Col()); }

// Step 1 stores x and step 2 stores y; at other steps a click does nothing. A declined question or
// a repeated x column changes nothing, so the user can simply click another column.
void frmData::ChooseColumn(int c) {
    SharedState& s = program().state();
    if (c < 1 || c > s.Table.ColumnCount) return; // the row-number column is no data column
    if (s.DataWindowStep == 1) {
        if (s.MsgBox("Confirm column " + QString::number(c) + " as independent variable x", YesNo | Question) !=
            AnswerYes)
            return;
        s.XColumn = c;
        s.DataWindowStep = 2;
        SetProceed("Column " + QString::number(c) + " is independent variable x." + "\n" +
                   "Select column for stochastic variable y");
    } else if (s.DataWindowStep == 2) {
        if (c == s.XColumn) {
            s.MsgBox("The stochastic variable can not be the same as the independent variable", Exclamation);
            return;
        }
        if (s.MsgBox("Confirm column " + QString::number(c) + " as stochastic variable y", YesNo | Question) !=
            AnswerYes)
            return;
        s.YColumn = c;
        program().Module().ColumnsChosen();
    }
}

} // namespace qv
