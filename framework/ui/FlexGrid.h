#pragma once
// The table control of every window: fixed rows and columns, cell texts, widths and heights in
// twips, merged rows, cell colours, the current cell, scrolling. Paints only the cells in view.
#include "Canvas.h"
#include "Prompter.h"
#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <QStringView>
#include <unordered_set>
#include <vector>

namespace qv {

// Texts of a block of cells held elsewhere (a table): asked for only when a cell is painted,
// read or measured, so that the grid copies none of them.
class GridCellSource {
public:
    virtual ~GridCellSource() = default;
    // The cell's text: a view of the source's own characters or of scratch, which it may fill.
    virtual QStringView Text(int row, int col, QString& scratch) const = 0;
    // The text as Latin-1 into out (room for LatinMax bytes) and its length, or -1 when only
    // Text gives it.
    static constexpr int LatinMax = 32;
    virtual qsizetype Latin1(int, int, char*) const { return -1; }
    // Latin1 of count rows of a column from firstRow: texts LatinMax bytes apart in out.
    virtual void Latin1Rows(int col, int firstRow, int count, char* out, qsizetype* lengths) const {
        for (int k = 0; k < count; ++k) lengths[k] = Latin1(firstRow + k, col, out + k * LatinMax);
    }
    // Of count rows of a column from firstRow: the widest summed weight (see AsciiWeight) of the
    // texts it holds as printable ASCII, -1 when there is none; the rows of every other text that
    // is not empty go into others (room for count), their count into otherCount.
    // Whether WidestAscii may run for several columns at once, on other threads.
    virtual bool ReadsConcurrently() const { return false; }
    virtual qint64 WidestAscii(int col, int firstRow, int count, const qint64* weights, qint64 digitWeight, int* others,
                               int& otherCount) const;
};

enum class CellAlign : int {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9,
};

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int n);
    int FixedCols() const;
    void SetFixedCols(int n);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The text without a copy; valid until the grid's texts change (for a sourced cell, until
    // the next TextView).
    QStringView TextView(int row, int col) const;
    // count texts down column col from firstRow: text k is chars[ends[k - 1] .. ends[k]).
    void SetColumnTexts(int col, int firstRow, const char16_t* chars, const quint32* ends, int count);
    // The cells from (firstRow, firstCol) on show the source's texts until a text is set on one
    // of them; nullptr drops the source. The source must outlive its use by the grid.
    void SetCellSource(int firstRow, int firstCol, const GridCellSource* source);
    // A sourced cell's text as Latin-1 (see GridCellSource::Latin1); -1 for any other cell.
    qsizetype CellLatin1(int row, int col, char* out) const;
    // The same for count rows of a column from firstRow, as GridCellSource::Latin1Rows.
    void CellLatin1Rows(int col, int firstRow, int count, char* out, qsizetype* lengths) const;
    // The same as GridCellSource::WidestAscii over the sourced cells; every other row of the
    // range goes into others.
    bool SourceReadsConcurrently() const;
    qint64 CellWidestAscii(int col, int firstRow, int count, const qint64* weights, qint64 digitWeight, int* others,
                           int& otherCount) const;

    // Twips. Column -1 / row -1 sets every column / row. A row whose height was never set
    // follows the font.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);

    // Column -1 sets every column. General: numbers right, other texts left.
    void SetColAlignment(int col, CellAlign a);   // non-fixed cells of the column
    void SetFixedAlignment(int col, CellAlign a); // fixed cells of the column
    void SetCellAlignment(int row, int col, CellAlign a);
    CellAlign ColAlignment(int col) const;
    CellAlign FixedAlignment(int col) const;

    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge); // equal neighbouring texts of the row paint as one cell

    Color CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, Color c);
    Color CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, Color c);
    // A picture painted centred in the cell over its text (a null image removes it).
    void SetCellPicture(int row, int col, const QImage& picture);
    QImage CellPicture(int row, int col) const;
    void ClearCellPictures();
    void SetCellFontBold(int row, int col, bool bold);
    bool CellFontBold(int row, int col) const;
    void SetBackColor(Color c);      // non-fixed cells
    void SetBackColorFixed(Color c); // fixed cells
    void SetBackColorBkg(Color c);   // the area beyond the cells
    void SetForeColor(Color c);
    Color BackColor() const;
    Color BackColorFixed() const;
    Color ForeColor() const;
    void SetGridFont(const FontSpec& font);
    FontSpec GridFont() const;

    // The current cell; a click makes the cell under the pointer current (a fixed one too, so
    // that a handler can tell a click on a header).
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);
    // The cell under the pointer at the last mouse event (-1 outside the cells).
    int MouseRow() const;
    int MouseCol() const;

    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const;
    void SetScrollBars(int bars);
    int LeftCol() const;
    void SetLeftCol(int col); // first scrolling column in view; raises Scroll when it changes
    int TopRow() const;
    void SetTopRow(int row);
    bool ColIsVisible(int col) const; // at least partly in view
    bool RowIsVisible(int row) const;

    // Geometry of the whole control in twips, relative to its parent.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);

    // Test support: act as if the user clicked the cell / moved the pointer over it (at the
    // cell's centre, where it would be with the present scroll position).
    void ClickCell(int row, int col);
    void MoveOverCell(int row, int col);
    // Cells drawn by the last paint (merged runs count once).
    int PaintedCellCount() const;

signals:
    void Click();
    void MouseMove(int button, double xTwips, double yTwips);
    void Scroll();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Impl;
    Impl* d;
};

} // namespace qv
