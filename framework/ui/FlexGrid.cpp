/*
 * Shows a scrollable grid of text cells with fixed leading rows and columns on top of Qt's scroll
 * area. The public methods work on Impl, which holds texts, styles, sizes and the scroll position.
 * A cell's text comes from the GridCellSource where one covers it, unless the cell was given a
 * text of its own, and otherwise from the text store. Changes of size mark the layout as stale;
 * Compute renews it on demand, and Apply hands it to the scroll bars, at once or at the next turn
 * of the event loop. Sizes are stored in twips and turned into pixels for layout and painting.
 */
#include "FlexGrid.h"
#include "AsciiWeight.h"
#include "Controls.h"
#include "Fonts.h"
#include "Twips.h"
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace qv {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

constexpr int kDefaultColWidth = 960; // twips
constexpr int kPadding = 2;           // pixels between a cell's edge and its text

// All cell texts in one UTF-16 arena with an offset and a length per cell: a table of a million
// cells costs about eight bytes a cell beyond its characters, and filling it allocates rarely.
// A text that grows is appended; the arena is compacted when more than half of it is stale.
// The offsets and lengths reach only as far as the last cell written (cells are row by row):
// a grid whose body shows a table's cells by view allocates nothing for them.
class TextStore {
public:
    // Keeps the texts of the cells that survive a change of size. A cell's index is row * cols +
    // col, so a new column count moves the entries: going from 3 to 4 columns, cell (1, 2) moves
    // from index 5 to 6. The characters themselves stay where they are in the arena.
    void Reshape(int oldRows, int oldCols, int rows, int cols) {
        const size_t n = size_t(rows) * size_t(cols);
        if (cols == oldCols) {
            // With the same column count the indices hold, and only the tail is cut off; its
            // characters are counted as stale before their lengths are lost.
            for (size_t i = n; i < length_.size(); ++i) stale_ += length_[i];
            if (n < offset_.size()) {
                offset_.resize(n);
                length_.resize(n);
            }
            return;
        }
        // The number of rows that have entries, rounded up: 7 entries in 3 columns reach into 3
        // rows. The test for zero columns keeps the division defined.
        const int usedRows =
            oldCols ? int(std::min<size_t>(size_t(oldRows), (offset_.size() + oldCols - 1) / oldCols)) : 0;
        // Entries are made just for rows that had some, so enlarging an almost empty grid stays
        // cheap.
        const size_t keep = std::min(n, size_t(std::min(usedRows, rows)) * size_t(cols));
        std::vector<quint32> off(keep, 0), len(keep, 0);
        for (int r = 0; r < usedRows; ++r)
            for (int c = 0; c < oldCols; ++c) {
                const size_t from = size_t(r) * oldCols + c;
                // The last used row may be only partly covered by entries.
                if (from >= offset_.size()) break;
                if (r < rows && c < cols) {
                    off[size_t(r) * cols + c] = offset_[from];
                    len[size_t(r) * cols + c] = length_[from];
                } else {
                    stale_ += length_[from];
                }
            }
        offset_.swap(off);
        length_.swap(len);
        MaybeCompact();
    }

    // Returns a copy that stays good when the arena later grows or is compacted, unlike the result
    // of View.
    QString Get(size_t i) const {
        if (i >= length_.size() || !length_[i]) return QString();
        return QString(reinterpret_cast<const QChar*>(arena_.data() + offset_[i]), qsizetype(length_[i]));
    }

    bool Empty(size_t i) const { return i >= length_.size() || length_[i] == 0; }
    // The view points into the arena, so it holds only until the next text is written or the arena
    // is compacted.
    QStringView View(size_t i) const {
        if (i >= length_.size()) return QStringView();
        return QStringView(arena_.data() + offset_[i], qsizetype(length_[i]));
    }
    // count texts at the cells index(0), index(1), ...: one block appended to the arena, the
    // cells' old texts going stale.
    template <class Index> void AppendBlock(Index index, int count, const char16_t* chars, const quint32* ends) {
        // The ends are running totals, not lengths. For "ab" and "c" they are 2 and 3; appended at
        // 10, the texts get offsets 10 and 12 and lengths 2 and 1.
        const auto base = quint32(arena_.size());
        // Reaching the last cell makes room for the others as well, provided that index(k) rises
        // with k.
        if (count) Reach(index(count - 1));
        arena_.insert(arena_.end(), chars, chars + (count ? ends[count - 1] : 0));
        quint32 from = 0;
        for (int k = 0; k < count; ++k) {
            const size_t i = index(k);
            stale_ += length_[i];
            offset_[i] = base + from;
            length_[i] = ends[k] - from;
            from = ends[k];
        }
    }
    void Compact() { MaybeCompact(); }

    bool Equal(size_t i, size_t j) const {
        if (Empty(i) || Empty(j)) return Empty(i) && Empty(j);
        return length_[i] == length_[j] &&
               std::memcmp(arena_.data() + offset_[i], arena_.data() + offset_[j], length_[i] * sizeof(char16_t)) == 0;
    }

    void Set(size_t i, const QString& s) {
        const auto n = quint32(s.size());
        // Clearing a cell beyond the last one written needs no entry, because such cells read as
        // empty anyway.
        if (!n && i >= length_.size()) return;
        Reach(i);
        // A text no longer than the old one is written over it: 3 characters over 5 leave 2 stale.
        // A longer one goes to the end of the arena and all of the old one turns stale.
        if (n <= length_[i]) {
            stale_ += length_[i] - n;
        } else {
            stale_ += length_[i];
            offset_[i] = quint32(arena_.size());
            arena_.resize(arena_.size() + n);
        }
        if (n) std::memcpy(arena_.data() + offset_[i], s.utf16(), n * sizeof(char16_t));
        length_[i] = n;
        MaybeCompact();
    }

private:
    // Makes sure that cell i has an entry. New entries have length 0 and therefore read as empty.
    void Reach(size_t i) {
        if (i < offset_.size()) return;
        // Doubling, so that filling row by row stays linear.
        const size_t n = std::max(i + 1, offset_.size() * 2);
        offset_.resize(n, 0);
        length_.resize(n, 0);
    }

    void MaybeCompact() {
        // Besides the share of stale characters there is a floor of 65,536, so that small arenas
        // are not copied again and again. With 100,000 stale, an arena of 150,000 is compacted and
        // one of 300,000 is left alone.
        if (stale_ < (1u << 16) || stale_ * 2 < arena_.size()) return;
        std::vector<char16_t> next;
        // The arena consists of live and stale characters, so the difference is exactly what will
        // be copied. This depends on stale_ being kept up wherever a length shrinks or is dropped.
        next.reserve(arena_.size() - stale_);
        for (size_t i = 0; i < length_.size(); ++i) {
            if (!length_[i]) continue;
            const auto at = quint32(next.size());
            next.insert(next.end(), arena_.begin() + offset_[i], arena_.begin() + offset_[i] + length_[i]);
            // The old offset has been used by now; later cells still read theirs from the old
            // arena, which is swapped out after the loop.
            offset_[i] = at;
        }
        arena_.swap(next);
        stale_ = 0;
    }

    std::vector<char16_t> arena_;
    std::vector<quint32> offset_, length_;
    size_t stale_ = 0;
};

// What was set for a single cell over the grid's defaults. The flags are needed because a colour
// of 0 is a valid black and cannot mean "not set".
struct CellStyle {
    bool hasBack = false, hasFore = false, bold = false, hasAlign = false;
    Color back = 0, fore = 0;
    CellAlign align = CellAlign::General;
};

// Packs a cell into one map key, row in the upper and column in the lower 32 bits: (2, 3) becomes
// 0x200000003. Code that walks the maps takes the key apart the same way.
quint64 Key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

struct Span {
    int index; // row or column
    int pos;   // pixels from the view's top or left
    int size;  // pixels
};

Qt::Alignment ToQtAlignment(CellAlign a, QStringView text) {
    switch (a) {
    case CellAlign::LeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case CellAlign::LeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::LeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case CellAlign::CenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case CellAlign::CenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlign::CenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case CellAlign::RightTop: return Qt::AlignRight | Qt::AlignTop;
    case CellAlign::RightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::RightBottom: return Qt::AlignRight | Qt::AlignBottom;
    case CellAlign::General: break;
    }
    // A General cell is aligned by its content: "12.5" goes to the right, "Total" to the left.
    // Just the success flag of the conversion is used.
    bool number = false;
    static_cast<void>(text.trimmed().toDouble(&number));
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

// The grid's state and its layout and painting code. FlexGrid creates it in its constructor and
// deletes it in its destructor.
struct FlexGrid::Impl {
    KeptGeometry kept;
    explicit Impl(FlexGrid* grid) : q(grid) {}

    FlexGrid* q;
    int rows = 0, cols = 0, fixedRows = 0, fixedCols = 0;
    TextStore texts;
    // Not owned: the grid does not delete it, so it must stay alive for as long as it is set here.
    const GridCellSource* source = nullptr;
    int sourceRow = 0, sourceCol = 0;
    std::unordered_set<quint64> setOverSource; // sourced cells given a text of their own
    // Backs the views returned by TextView; a source may write a text into it, so the next
    // TextView call can overwrite what an earlier view shows.
    mutable QString viewScratch;
    std::vector<int> colWidth;  // twips, -1: the default
    std::vector<int> rowHeight; // twips, -1: follows the font
    std::vector<CellAlign> colAlign, fixedAlign;
    std::vector<unsigned char> mergeRow;
    std::unordered_map<quint64, CellStyle> styles;
    std::unordered_map<quint64, QImage> pictures;

    Color backColor = ColorWhite;
    Color backColorFixed = RGB(212, 208, 200);
    Color backColorBkg = RGB(128, 128, 128);
    Color foreColor = ColorBlack;
    Color foreColorFixed = ColorBlack;
    Color gridColor = RGB(192, 192, 192);
    Color gridColorFixed = RGB(128, 128, 128);

    FontSpec font;
    QFont qfont, qfontBold;
    int defaultRowTwips = 240;

    // The current cell, and the cell last under the mouse, where -1 stands for none.
    int row = 0, col = 0, mouseRow = -1, mouseCol = -1;
    // Bit 1 permits the horizontal bar and bit 2 the vertical one; a permitted bar appears only
    // when the cells do not fit.
    int scrollBars = 3;
    // The first scrolling column and row in view. Compute keeps them between the fixed count and
    // maxLeft or maxTop.
    int leftCol = 0, topRow = 0;

    // Sum of the rows' pixel heights without walking 100,000 rows: the rows that follow the
    // font are counted, the others summed.
    long long explicitRowPixels = 0;
    // Must equal the number of -1 entries in rowHeight; SetRowTwips and Resize keep it so.
    int defaultRowCount = 0;

    // Layout of the view, computed from the widget's geometry (valid while hidden, too).
    bool dirty = true;
    QSize laidOutFor;
    bool needH = false, needV = false;
    int viewW = 0, viewH = 0;
    int maxLeft = 0, maxTop = 0;
    // True while Apply writes to the scroll bars, so that scrollContentsBy does not take those
    // changes for the user's scrolling.
    bool syncing = false;
    bool applyQueued = false;
    int paintedCells = 0;

    size_t Index(int r, int c) const { return size_t(r) * size_t(cols) + size_t(c); }
    bool Valid(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    bool IsFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }
    // The test for an empty set spares a hash lookup per cell in the usual case of a source
    // without overrides.
    bool Sourced(int r, int c) const {
        return source && r >= sourceRow && c >= sourceCol && (setOverSource.empty() || !setOverSource.count(Key(r, c)));
    }
    // The returned view may point into scratch, so scratch must live, and stay unchanged, for as
    // long as the view is used.
    QStringView CellView(int r, int c, QString& scratch) const {
        return Sourced(r, c) ? source->Text(r, c, scratch) : texts.View(Index(r, c));
    }
    // Marks the cell whatever its new text is, so that an empty text set over a sourced cell
    // really shows as empty.
    void SetOverSource(int r, int c) {
        if (source && r >= sourceRow && c >= sourceCol) setOverSource.insert(Key(r, c));
    }

    int ColTwips(int c) const { return colWidth[c] < 0 ? kDefaultColWidth : colWidth[c]; }
    int RowTwips(int r) const { return rowHeight[r] < 0 ? defaultRowTwips : rowHeight[r]; }
    int ColPx(int c) const { return std::max(0, TwipsToPixelsX(ColTwips(c))); }
    int RowPx(int r) const { return std::max(0, TwipsToPixelsY(RowTwips(r))); }
    int DefaultRowPx() const { return std::max(0, TwipsToPixelsY(defaultRowTwips)); }

    // With 100,000 rows at 17 pixels this is 1,700,000, found by one multiplication; the wide type
    // leaves room for far larger grids.
    long long TotalRowPixels() const { return explicitRowPixels + (long long)defaultRowCount * DefaultRowPx(); }
    long long TotalColPixels() const {
        long long s = 0;
        for (int c = 0; c < cols; ++c) s += ColPx(c);
        return s;
    }
    int FixedColPixels() const {
        int s = 0;
        for (int c = 0; c < fixedCols; ++c) s += ColPx(c);
        return s;
    }
    int FixedRowPixels() const {
        int s = 0;
        for (int r = 0; r < fixedRows; ++r) s += RowPx(r);
        return s;
    }

    // The way to change a row's height without spoiling the totals: the old height leaves its
    // total before the entry changes, and the new one joins afterwards. Writing to rowHeight
    // directly would make TotalRowPixels wrong.
    void SetRowTwips(int r, int twips) {
        if (rowHeight[r] < 0)
            --defaultRowCount;
        else
            explicitRowPixels -= RowPx(r);
        rowHeight[r] = twips;
        if (twips < 0)
            ++defaultRowCount;
        else
            explicitRowPixels += RowPx(r);
    }

    void SetFont(const FontSpec& f) {
        font = f;
        qfont = ToQFont(f);
        qfontBold = qfont;
        qfontBold.setBold(true);
        // The cached glyphs belong to the old font, plain and bold, and are looked up again at the
        // next paint.
        asciiGlyphs[0] = asciiGlyphs[1] = AsciiGlyphs();
        const QFontMetricsF fm(qfont);
        // The font's height is rounded up to whole pixels and gets 2 more: 14.2 gives 15 + 2 = 17
        // pixels. Rows with a height of their own keep it.
        defaultRowTwips = int(PixelsToTwipsY(std::ceil(fm.height()) + 2));
        Invalidate();
    }

    // The first index from which the rest fits into `avail` pixels.
    template <class SizeOf> static int LastFirst(int count, int fixed, int avail, SizeOf size) {
        if (count <= fixed) return fixed;
        long long sum = 0;
        int first = count;
        // Adds sizes from the end until the space runs out. With 10 items of 50, 1 of them fixed,
        // and 120 pixels free, items 9 and 8 fit and the result is 8. If not even the last fits,
        // the clamp still gives the last.
        for (int i = count - 1; i >= fixed; --i) {
            sum += size(i);
            if (sum > avail) break;
            first = i;
        }
        return std::clamp(first, fixed, count - 1);
    }

    // LastFirst over items all `size` pixels high, counted instead of walked.
    static int LastFirstOfEqual(int count, int fixed, int avail, int size) {
        if (count <= fixed) return fixed;
        long long fit = 0; // how many of the last items fit
        if (size > 0)
            fit = avail >= 0 ? avail / size : 0;
        else
            fit = avail >= 0 ? count : 0;
        return int(std::clamp<long long>(count - std::min<long long>(fit, count), fixed, count - 1));
    }

    // For changes that affect the layout. Changes of text or colour just repaint, since no size
    // here depends on them.
    void Invalidate() {
        dirty = true;
        q->viewport()->update();
        QueueApply();
    }

    // The scroll bars follow at the next turn of the event loop, so that filling 100,000 rows
    // one by one does not lay out the control 100,000 times.
    void QueueApply() {
        if (!applyQueued) {
            applyQueued = true;
            // The call is bound to the widget, so Qt drops it if the grid is destroyed before its
            // turn comes.
            QMetaObject::invokeMethod(
                q,
                [this] {
                    // Cleared before Apply runs, so that a change made during it can queue another
                    // turn.
                    applyQueued = false;
                    Apply();
                },
                Qt::QueuedConnection);
        }
    }

    // Decides which scroll bars are needed, how much view is left and how far the grid can scroll.
    // The result is kept until something marks it stale or the widget changes size, so callers may
    // call this freely before they read the layout.
    void Compute() {
        if (!dirty && laidOutFor == q->size()) return;
        const QRect cr = q->contentsRect();
        const int w = cr.width(), h = cr.height();
        const int vExt = q->verticalScrollBar()->sizeHint().width();
        const int hExt = q->horizontalScrollBar()->sizeHint().height();
        const long long totalW = TotalColPixels(), totalH = TotalRowPixels();
        // One bar takes space from the other direction, so the width is tested twice. In 300 x 200
        // pixels with bars of 16, cells of 290 x 250 fit in width at first; the vertical bar they
        // need leaves 284, and then the horizontal bar is needed too.
        needH = (scrollBars & 1) && totalW > w;
        needV = (scrollBars & 2) && totalH > h - (needH ? hExt : 0);
        if (needV && !needH) needH = (scrollBars & 1) && totalW > w - vExt;
        viewW = std::max(0, w - (needV ? vExt : 0));
        viewH = std::max(0, h - (needH ? hExt : 0));
        maxLeft = LastFirst(cols, fixedCols, viewW - FixedColPixels(), [this](int c) { return ColPx(c); });
        // A grid sized to all its rows (as when fitting 100,000 of them) needs no walk over them.
        const int fixedH = FixedRowPixels();
        // When everything fits there is nothing to scroll. Otherwise equal rows are counted, and
        // rows are walked only when some have a height of their own.
        maxTop = totalH - fixedH <= viewH - fixedH ? fixedRows
                 : defaultRowCount == rows
                     ? LastFirstOfEqual(rows, fixedRows, viewH - fixedH, DefaultRowPx())
                     : LastFirst(rows, fixedRows, viewH - fixedH, [this](int r) { return RowPx(r); });
        // Brings the scroll position back into range after columns or rows were removed or the
        // view has grown.
        leftCol = std::clamp(leftCol, fixedCols, maxLeft);
        topRow = std::clamp(topRow, fixedRows, maxTop);
        laidOutFor = q->size();
        dirty = false;
    }

    // Whole scrolling columns / rows in view from the first one.
    int FullScrollCols() const {
        int x = FixedColPixels(), n = 0;
        for (int c = leftCol; c < cols && x + ColPx(c) <= viewW; ++c, ++n) x += ColPx(c);
        return n;
    }
    int FullScrollRows() const {
        int y = FixedRowPixels(), n = 0;
        // Rows all of the font's height: counted, not walked (a grid sized to 100,000 of them).
        if (defaultRowCount == rows && rows > topRow) {
            // The fixed rows alone are taller than the view, so no scrolling row is wholly
            // visible.
            if (y > viewH) return 0;
            const int px = DefaultRowPx();
            return px > 0 ? int(std::min<long long>(rows - topRow, (viewH - y) / px)) : rows - topRow;
        }
        for (int r = topRow; r < rows && y + RowPx(r) <= viewH; ++r, ++n) y += RowPx(r);
        return n;
    }

    // Hands the layout to Qt's scroll bars; their values count whole columns and rows.
    void Apply() {
        Compute();
        // Setting ranges and values makes Qt call scrollContentsBy; without the flag a
        // half-updated bar would overwrite leftCol and topRow.
        syncing = true;
        const auto hPolicy = needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        const auto vPolicy = needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (q->horizontalScrollBarPolicy() != hPolicy) q->setHorizontalScrollBarPolicy(hPolicy);
        if (q->verticalScrollBarPolicy() != vPolicy) q->setVerticalScrollBarPolicy(vPolicy);
        QScrollBar* hb = q->horizontalScrollBar();
        // The bars count from the first scrolling column: with 1 fixed column, leftCol 4 is the
        // value 3. scrollContentsBy adds the fixed count back.
        hb->setRange(0, std::max(0, maxLeft - fixedCols));
        hb->setPageStep(std::max(1, FullScrollCols()));
        hb->setSingleStep(1);
        hb->setValue(leftCol - fixedCols);
        QScrollBar* vb = q->verticalScrollBar();
        vb->setRange(0, std::max(0, maxTop - fixedRows));
        vb->setPageStep(std::max(1, FullScrollRows()));
        vb->setSingleStep(1);
        vb->setValue(topRow - fixedRows);
        syncing = false;
    }

    // Lists the columns to paint from left to right: the fixed ones, then those from leftCol on.
    // The last may be cut off by the view's edge, and columns of width 0 are listed too.
    void ColSpans(std::vector<Span>& out) const {
        out.clear();
        int x = 0;
        for (int c = 0; c < fixedCols && c < cols && x < viewW; ++c) {
            out.push_back({c, x, ColPx(c)});
            x += ColPx(c);
        }
        for (int c = leftCol; c < cols && x < viewW; ++c) {
            out.push_back({c, x, ColPx(c)});
            x += ColPx(c);
        }
    }
    void RowSpans(std::vector<Span>& out) const {
        out.clear();
        int y = 0;
        for (int r = 0; r < fixedRows && r < rows && y < viewH; ++r) {
            out.push_back({r, y, RowPx(r)});
            y += RowPx(r);
        }
        for (int r = topRow; r < rows && y < viewH; ++r) {
            out.push_back({r, y, RowPx(r)});
            y += RowPx(r);
        }
    }

    // Position of a column's left edge in the view as the present scroll puts it, in or out of view.
    int ColPos(int c) const {
        // Counted from the edge of the fixed part. With columns of 50 pixels, 1 fixed and leftCol
        // 4, column 5 lies at 100 and column 2 at -50, which is left of the view.
        int x = 0;
        for (int i = 0; i < std::min(c, fixedCols); ++i) x += ColPx(i);
        if (c < fixedCols) return x;
        if (c >= leftCol) {
            for (int i = leftCol; i < c; ++i) x += ColPx(i);
        } else {
            for (int i = c; i < leftCol; ++i) x -= ColPx(i);
        }
        return x;
    }
    int RowPos(int r) const {
        int y = 0;
        for (int i = 0; i < std::min(r, fixedRows); ++i) y += RowPx(i);
        if (r < fixedRows) return y;
        if (r >= topRow) {
            // The walk stops halfway to the integer limit. So far out of view the exact position
            // does not matter, while an overflow would turn it round.
            for (int i = topRow; i < r && y < INT_MAX / 2; ++i) y += RowPx(i);
        } else {
            for (int i = r; i < topRow && y > INT_MIN / 2; ++i) y -= RowPx(i);
        }
        return y;
    }

    // A column is in view when part of it is: fixed ones always lead, scrolling ones follow LeftCol.
    bool ColVisible(int c) const {
        if (c < 0 || c >= cols) return false;
        // A scrolling column before leftCol is hidden under the fixed part.
        if (c >= fixedCols && c < leftCol) return false;
        int x = 0;
        for (int i = 0; i < std::min(c, fixedCols); ++i) x += ColPx(i);
        if (c >= fixedCols)
            for (int i = leftCol; i < c && x < viewW; ++i) x += ColPx(i);
        // One visible pixel is enough; the column need not fit completely. The walk above stops at
        // the view's edge for the same reason.
        return x < viewW;
    }
    bool RowVisible(int r) const {
        if (r < 0 || r >= rows) return false;
        if (r >= fixedRows && r < topRow) return false;
        int y = 0;
        for (int i = 0; i < std::min(r, fixedRows); ++i) y += RowPx(i);
        if (r >= fixedRows)
            for (int i = topRow; i < r && y < viewH; ++i) y += RowPx(i);
        return y < viewH;
    }

    // The cell under a point of the view, or -1.
    void HitTest(const QPoint& p, int& r, int& c) const {
        // The point must hit both a column and a row. Beside or below the cells both results are
        // -1, and cells of size 0 cannot be hit.
        r = c = -1;
        std::vector<Span> spans;
        ColSpans(spans);
        for (const Span& s : spans)
            if (p.x() >= s.pos && p.x() < s.pos + s.size) c = s.index;
        RowSpans(spans);
        for (const Span& s : spans)
            if (p.y() >= s.pos && p.y() < s.pos + s.size) r = s.index;
        if (r < 0 || c < 0) r = c = -1;
    }

    // Null means that nothing was set for the cell and the grid's defaults apply.
    const CellStyle* StyleOf(int r, int c) const {
        auto it = styles.find(Key(r, c));
        return it == styles.end() ? nullptr : &it->second;
    }

    // Styles of removed cells must go, or they would reappear on new cells when the grid grows
    // again.
    void DropStylesOutside() {
        for (auto it = styles.begin(); it != styles.end();) {
            const int r = int(it->first >> 32), c = int(it->first & 0xFFFFFFFFu);
            if (r >= rows || c >= cols)
                it = styles.erase(it);
            else
                ++it;
        }
    }

    // The path by which rows and columns are added or removed. It keeps the per-row and per-column
    // lists, the row totals, the fixed counts and the current cell in step with the new size;
    // negative sizes count as 0.
    void Resize(int newRows, int newCols) {
        newRows = std::max(0, newRows);
        newCols = std::max(0, newCols);
        // This needs the old sizes to find the present cells, so it comes before rows and cols
        // change.
        texts.Reshape(rows, cols, newRows, newCols);
        // Removed rows are first set back to the default height, which takes their own heights out
        // of the pixel sum. After that they all count as default rows and can be subtracted from
        // that count together.
        for (int r = newRows; r < rows; ++r) SetRowTwips(r, -1);
        defaultRowCount -= std::max(0, rows - newRows);
        rowHeight.resize(newRows, -1);
        defaultRowCount += std::max(0, newRows - rows);
        mergeRow.resize(newRows, 0);
        colWidth.resize(newCols, -1);
        colAlign.resize(newCols, CellAlign::General);
        fixedAlign.resize(newCols, CellAlign::General);
        const bool shrunk = newRows < rows || newCols < cols;
        rows = newRows;
        cols = newCols;
        fixedRows = std::min(fixedRows, rows);
        fixedCols = std::min(fixedCols, cols);
        if (shrunk) {
            DropStylesOutside();
            std::erase_if(setOverSource,
                          [this](quint64 k) { return int(k >> 32) >= rows || int(k & 0xFFFFFFFFu) >= cols; });
        }
        // In a grid without rows the current row is 0, which is then not a valid cell; Valid
        // guards its use.
        row = std::clamp(row, 0, std::max(0, rows - 1));
        col = std::clamp(col, 0, std::max(0, cols - 1));
        Invalidate();
    }

    QPoint ViewOrigin() const { return q->contentsRect().topLeft(); }

    // Turns a point of the view into one of the whole control, which starts outside the frame, and
    // reports it in twips.
    void EmitMouseMove(int button, const QPoint& viewPos) {
        const QPoint p = viewPos + ViewOrigin();
        emit q->MouseMove(button, PixelsToTwipsX(p.x()), PixelsToTwipsY(p.y()));
    }

    void Paint(QPainter& p);
    void PaintCell(QPainter& p, int r, int c, const QRect& rect, bool merged);
    // The cells' grid lines of one paint, drawn together after the cells: no cell covers
    // another's lines.
    std::vector<QLine> gridLines, fixedGridLines;
    // A font's glyphs and advances for the printable ASCII characters, so that a cell's short
    // text is drawn without being laid out again at every paint.
    struct AsciiGlyphs {
        // ready tells that the look-up was tried, usable that it succeeded.
        bool ready = false, usable = false;
        QRawFont raw;
        quint32 index[128] = {};
        qreal advance[128] = {};
        qreal ascent = 0, height = 0;
    };
    AsciiGlyphs asciiGlyphs[2];
    const AsciiGlyphs& GlyphsFor(QPainter& p, int font);
    bool DrawAsciiText(QPainter& p, int font, const QRect& r, Qt::Alignment align, QStringView text);
    // What the painter was last given in this paint: set again only when it changes.
    int paintFont = -1;
    QRgb paintPen = 0;
    bool paintPenSet = false;
    void PaintPen(QPainter& p, Color c) {
        // Compares the colour with the last one set through here, because changing a painter's pen
        // for each cell is costly. Paint clears the memory at its start.
        const QColor q = ToQColor(c);
        if (paintPenSet && q.rgba() == paintPen) return;
        p.setPen(q);
        paintPen = q.rgba();
        paintPenSet = true;
    }
};

const FlexGrid::Impl::AsciiGlyphs& FlexGrid::Impl::GlyphsFor(QPainter& p, int font) {
    // Index 0 is the plain font and 1 the bold one. The glyphs are taken from the painter's
    // present font, so the caller must have set the matching font first.
    AsciiGlyphs& g = asciiGlyphs[font];
    if (g.ready) return g;
    // Set before the look-up can fail, so that an unsuitable font is tried once and not at every
    // cell.
    g.ready = true;
    g.raw = QRawFont::fromFont(p.font());
    if (!g.raw.isValid()) return g;
    QChar chars[96];
    for (int c = 32; c < 128; ++c) chars[c - 32] = QChar(c);
    const QList<quint32> indexes = g.raw.glyphIndexesForString(QString(chars, 96));
    if (indexes.size() != 96) return g;
    const QList<QPointF> advances = g.raw.advancesForGlyphIndexes(indexes);
    if (advances.size() != 96) return g;
    for (int c = 32; c < 128; ++c) {
        // A character the font lacks is drawn by a fallback font: laid out as usual.
        if (indexes[c - 32] == 0) return g;
        g.index[c] = indexes[c - 32];
        g.advance[c] = advances[c - 32].x();
    }
    g.ascent = g.raw.ascent();
    g.height = std::ceil(g.raw.ascent() + g.raw.descent());
    g.usable = true;
    return g;
}

// A single line of printable ASCII placed as the painter's own text layout places it; false
// when the text is anything else or does not fit its rectangle, for the painter to draw.
bool FlexGrid::Impl::DrawAsciiText(QPainter& p, int font, const QRect& r, Qt::Alignment align, QStringView text) {
    // Bounds the arrays below, which stand on the stack; longer texts are left to the painter.
    constexpr int Most = 64;
    if (text.size() > Most) return false;
    const AsciiGlyphs& g = GlyphsFor(p, font);
    if (!g.usable) return false;
    quint32 index[Most];
    QPointF at[Most];
    qreal x = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t u = text[k].unicode();
        if (u < 32 || u > 126) return false;
        index[k] = g.index[u];
        at[k] = QPointF(x, 0);
        x += g.advance[u];
    }
    const qreal width = x;
    // A text too large for its cell is left to the painter.
    if (width > r.width() || g.height > r.height()) return false;
    qreal xoff = 0, yoff = 0;
    if (align & Qt::AlignRight)
        xoff = r.width() - width;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;
    if (align & Qt::AlignBottom)
        yoff = r.height() - g.height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - g.height) / 2;
    QGlyphRun run;
    // The run refers to these arrays without copying them, so they must still exist when it is
    // drawn just below.
    run.setRawFont(g.raw);
    run.setRawData(index, at, int(text.size()));
    // Glyphs are placed by their baseline, hence the ascent added to the top. In a cell 20 high a
    // text 14 high starts 3 below the top when centred.
    p.drawGlyphRun(QPointF(r.x() + xoff, r.y() + yoff + g.ascent), run);
    return true;
}

// Fills the cell, writes its text, lays its picture over that and notes its grid lines for later.
// Where the cell has no setting of its own, the colours for fixed or ordinary cells apply.
void FlexGrid::Impl::PaintCell(QPainter& p, int r, int c, const QRect& rect, bool merged) {
    const bool fixed = IsFixed(r, c);
    const CellStyle* st = StyleOf(r, c);
    p.fillRect(rect, ToQColor(st && st->hasBack ? st->back : fixed ? backColorFixed : backColor));
    QString scratch;
    const QStringView view = CellView(r, c, scratch);
    if (!view.isEmpty()) {
        // The cell's own alignment wins over the column's, and the column keeps one for fixed
        // cells and one for the rest. A merged run ignores them and is centred.
        const CellAlign a = st && st->hasAlign ? st->align : fixed ? fixedAlign[c] : colAlign[c];
        const Qt::Alignment align = merged ? Qt::AlignHCenter | Qt::AlignVCenter : ToQtAlignment(a, view);
        const int font = st && st->bold ? 1 : 0;
        if (font != paintFont) {
            p.setFont(font ? qfontBold : qfont);
            paintFont = font;
        }
        PaintPen(p, st && st->hasFore ? st->fore : fixed ? foreColorFixed : foreColor);
        const QRect inner = rect.adjusted(kPadding, 0, -kPadding, 0);
        if (!DrawAsciiText(p, font, inner, align, view))
            p.drawText(inner, int(align) | Qt::TextSingleLine, view.toString());
    }
    if (!pictures.empty()) {
        const auto it = pictures.find(Key(r, c));
        if (it != pictures.end()) {
            const QSize size = it->second.size() / it->second.devicePixelRatio();
            // Inside the cell only: a picture taller than its row leaves the grid lines alone.
            p.save();
            // The last pixel on the right and at the bottom is where the grid lines go.
            p.setClipRect(QRect(rect.topLeft(), rect.size() - QSize(1, 1)), Qt::IntersectClip);
            p.drawImage(QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size), it->second);
            p.restore();
        }
    }
    // A cell contributes its right and bottom edges; the left and top ones belong to its
    // neighbours.
    std::vector<QLine>& lines = fixed ? fixedGridLines : gridLines;
    lines.emplace_back(rect.right(), rect.top(), rect.right(), rect.bottom());
    lines.emplace_back(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    ++paintedCells;
}

void FlexGrid::Impl::Paint(QPainter& p) {
    paintedCells = 0;
    // A new painter knows nothing of the font and pen of the last paint, so the remembered ones
    // are dropped.
    paintFont = -1;
    paintPenSet = false;
    gridLines.clear();
    fixedGridLines.clear();
    p.fillRect(QRect(0, 0, std::max(viewW, q->viewport()->width()), std::max(viewH, q->viewport()->height())),
               ToQColor(backColorBkg));
    std::vector<Span> colSpans, rowSpans;
    ColSpans(colSpans);
    RowSpans(rowSpans);
    // Two buffers, because a run compares two views at a time and a source may write each text
    // into the buffer it is given.
    QString left, right;
    for (const Span& rs : rowSpans) {
        const int r = rs.index;
        const bool merge = mergeRow[r] != 0;
        for (size_t i = 0; i < colSpans.size();) {
            size_t j = i;
            const int c = colSpans[i].index;
            if (merge && !CellView(r, c, left).isEmpty()) {
                // A run of equal texts paints as one cell; fixed and scrolling parts never merge.
                const QStringView first = CellView(r, c, left);
                // Neighbours on screen must also be neighbours by index, as scrolling can put
                // column 5 right beside fixed column 0. The second test is still needed when
                // nothing is scrolled. Empty cells do not start a run.
                while (j + 1 < colSpans.size() && colSpans[j + 1].index == colSpans[j].index + 1 &&
                       (colSpans[j + 1].index < fixedCols) == (c < fixedCols) &&
                       CellView(r, colSpans[j + 1].index, right) == first)
                    ++j;
            }
            const QRect rect(colSpans[i].pos, rs.pos, colSpans[j].pos + colSpans[j].size - colSpans[i].pos, rs.size);
            // Rows and columns of size 0 are skipped, and do not count as painted.
            if (rect.width() > 0 && rect.height() > 0) PaintCell(p, r, c, rect, j > i);
            i = j + 1;
        }
    }
    // The lines of the fixed cells come last and so lie on top where both kinds meet.
    for (const auto& [lines, color] : {std::pair{&gridLines, gridColor}, std::pair{&fixedGridLines, gridColorFixed}}) {
        if (lines->empty()) continue;
        PaintPen(p, color);
        p.drawLines(lines->data(), int(lines->size()));
    }
    // The current cell carries a focus frame, as in the classic grid.
    if (Valid(row, col) && !IsFixed(row, col) && ColVisible(col) && RowVisible(row)) {
        const QRect rect(ColPos(col), RowPos(row), ColPx(col), RowPx(row));
        QPen pen(ToQColor(ColorBlack), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its rectangle's width and height, so 2 are taken
        // off to stay inside the grid lines.
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

// ---- construction -----------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent), d(new Impl(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports mouse moves only while a button is held.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sets the default row height that the rows made below will follow.
    d->SetFont(FontSpec{});
    setFont(d->qfont);
    // The classic grid's design values: 2 x 2 cells, one fixed row and column.
    d->Resize(2, 2);
    // This has to follow Resize, which cuts the fixed counts down to the size of the grid.
    d->fixedRows = d->fixedCols = 1;
    d->row = d->col = 1;
    d->leftCol = d->topRow = 1;
}

FlexGrid::~FlexGrid() { delete d; }

// ---- size -------------------------------------------------------------------------------------

int FlexGrid::Rows() const { return d->rows; }
void FlexGrid::SetRows(int rows) {
    if (rows != d->rows) d->Resize(rows, d->cols);
}
int FlexGrid::Cols() const { return d->cols; }
void FlexGrid::SetCols(int cols) {
    if (cols != d->cols) d->Resize(d->rows, cols);
}
int FlexGrid::FixedRows() const { return d->fixedRows; }
void FlexGrid::SetFixedRows(int n) {
    d->fixedRows = std::clamp(n, 0, d->rows);
    // Moves the current cell out of the fixed rows, unless every row is fixed and there is no
    // other place for it.
    if (d->row < d->fixedRows && d->fixedRows < d->rows) d->row = d->fixedRows;
    // The view starts again at the first scrolling row (fewer fixed rows must not hide one).
    d->topRow = d->fixedRows;
    d->Invalidate();
}
int FlexGrid::FixedCols() const { return d->fixedCols; }
void FlexGrid::SetFixedCols(int n) {
    d->fixedCols = std::clamp(n, 0, d->cols);
    if (d->col < d->fixedCols && d->fixedCols < d->cols) d->col = d->fixedCols;
    // The view starts again at the first scrolling column (fewer fixed columns must not hide one).
    d->leftCol = d->fixedCols;
    d->Invalidate();
}

// ---- texts ------------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const {
    // A cell outside the grid reads as empty.
    if (!d->Valid(row, col)) return QString();
    if (!d->Sourced(row, col)) return d->texts.Get(d->Index(row, col));
    QString scratch;
    const QStringView v = d->source->Text(row, col, scratch);
    return v.isEmpty() ? QString() : v.toString();
}

// Spares the copy that TextMatrix makes. Use the view at once: another TextView call or a change
// of text can invalidate it.
QStringView FlexGrid::TextView(int row, int col) const {
    return d->Valid(row, col) ? d->CellView(row, col, d->viewScratch) : QStringView();
}

void FlexGrid::SetCellSource(int firstRow, int firstCol, const GridCellSource* source) {
    d->source = source;
    d->sourceRow = std::max(0, firstRow);
    d->sourceCol = std::max(0, firstCol);
    // Texts set earlier no longer cover the new source, so a caller that wants its own texts over
    // it must set them after this call. A null source lets the stored texts show again.
    d->setOverSource.clear();
    viewport()->update();
}

qsizetype FlexGrid::CellLatin1(int row, int col, char* out) const {
    // -1 tells the caller that the source does not supply this cell and its text has to be read
    // another way.
    return d->Valid(row, col) && d->Sourced(row, col) ? d->source->Latin1(row, col, out) : -1;
}

void FlexGrid::CellLatin1Rows(int col, int firstRow, int count, char* out, qsizetype* lengths) const {
    // The caller's rows start as "not available"; those the source covers are filled in below.
    std::fill(lengths, lengths + std::max(0, count), qsizetype(-1));
    if (!d->source || col < d->sourceCol || col >= d->cols || firstRow < 0) return;
    const int from = std::max(firstRow, d->sourceRow), to = std::min(firstRow + count, d->rows);
    if (from >= to) return;
    // Row k of the request has its slot at k * LatinMax. If the request starts at row 0 and the
    // source at row 2, writing starts in slot 2, so the places stay tied to the rows asked for.
    d->source->Latin1Rows(col, from, to - from, out + size_t(from - firstRow) * GridCellSource::LatinMax,
                          lengths + (from - firstRow));
    // The source has filled these rows too, but the cell shows its own text, so the result is
    // withdrawn.
    for (const quint64 k : d->setOverSource) {
        const int r = int(k >> 32);
        if (int(k & 0xFFFFFFFFu) == col && r >= from && r < to) lengths[r - firstRow] = -1;
    }
}

qint64 GridCellSource::WidestAscii(int col, int firstRow, int count, const qint64* weights, qint64 digitWeight,
                                   int* others, int& otherCount) const {
    // Returns the largest weight, or -1 if none could be measured. Rows that cannot be weighed
    // here go to others, which must have room for count entries. Empty cells count for neither.
    otherCount = 0;
    qint64 widest = -1;
    char latin[LatinMax];
    for (int k = 0; k < count; ++k) {
        const qsizetype n = Latin1(firstRow + k, col, latin);
        if (n == 0) continue;
        const qint64 w =
            n > 0 ? AsciiWeight(reinterpret_cast<const unsigned char*>(latin), n, weights, digitWeight) : -1;
        if (w < 0)
            others[otherCount++] = firstRow + k;
        else
            widest = std::max(widest, w);
    }
    return widest;
}

bool FlexGrid::SourceReadsConcurrently() const { return d->source && d->source->ReadsConcurrently(); }

qint64 FlexGrid::CellWidestAscii(int col, int firstRow, int count, const qint64* weights, qint64 digitWeight,
                                 int* others, int& otherCount) const {
    otherCount = 0;
    // Splits the request into rows before the source, rows it covers, and rows after it. For rows
    // 0 to 9 with a source from row 2 in a grid of 8 rows, the source measures 2 to 7, and 0, 1, 8
    // and 9 go to others.
    const int end = firstRow + std::max(0, count);
    int from = firstRow, to = firstRow;
    if (d->source && col >= d->sourceCol && col < d->cols) {
        from = std::clamp(d->sourceRow, firstRow, end);
        to = std::clamp(d->rows, from, end);
    }
    for (int r = firstRow; r < from; ++r) others[otherCount++] = r;
    // Without cells of their own, the covered rows are measured in one call.
    if (from < to && d->setOverSource.empty()) {
        int n = 0;
        const qint64 widest =
            d->source->WidestAscii(col, from, to - from, weights, digitWeight, others + otherCount, n);
        otherCount += n;
        for (int r = to; r < end; ++r) others[otherCount++] = r;
        return widest;
    }
    // Cells given a text of their own are measured by it; the source measures the runs between.
    std::vector<int> own;
    for (const quint64 k : d->setOverSource) {
        const int r = int(k >> 32);
        if (int(k & 0xFFFFFFFFu) == col && r >= from && r < to) own.push_back(r);
    }
    // The set has no order, but the runs between the cells are found by going upwards.
    std::sort(own.begin(), own.end());
    // An end mark that closes the last run. For rows 2 to 7 with an own text in row 4, the runs
    // are 2 to 3 and 5 to 7.
    own.push_back(to);
    qint64 widest = -1;
    int run = from;
    for (const int stop : own) {
        // Without a source from equals to, so no run arises here and the null source is not
        // touched.
        if (stop > run) {
            int n = 0;
            widest = std::max(
                widest, d->source->WidestAscii(col, run, stop - run, weights, digitWeight, others + otherCount, n));
            otherCount += n;
        }
        // The end mark itself is no cell to report.
        if (stop < to) others[otherCount++] = stop;
        run = stop + 1;
    }
    for (int r = std::max(to, from); r < end; ++r) others[otherCount++] = r;
    return widest;
}

void FlexGrid::SetColumnTexts(int col, int firstRow, const char16_t* chars, const quint32* ends, int count) {
    // Fills part of a column in one go; ends holds running totals, as AppendBlock expects. Texts
    // that would fall below the last row are ignored.
    if (col < 0 || col >= d->cols || firstRow < 0) return;
    count = std::min(count, d->rows - firstRow);
    if (count <= 0) return;
    for (int k = 0; k < count; ++k) d->SetOverSource(firstRow + k, col);
    // The indices rise with k, which AppendBlock relies on.
    d->texts.AppendBlock([&](int k) { return d->Index(firstRow + k, col); }, count, chars, ends);
    d->texts.Compact();
    viewport()->update();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (!d->Valid(row, col)) return;
    d->SetOverSource(row, col);
    d->texts.Set(d->Index(row, col), text);
    viewport()->update();
}

// ---- widths and heights -----------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const { return col >= 0 && col < d->cols ? d->ColTwips(col) : 0; }

void FlexGrid::SetColWidth(int col, int twips) {
    // Negative widths become 0, so a column once set cannot go back to the default. Column -1
    // stands for all present columns; those added later start with the default.
    twips = std::max(0, twips);
    if (col == -1)
        std::fill(d->colWidth.begin(), d->colWidth.end(), twips);
    else if (col >= 0 && col < d->cols)
        d->colWidth[col] = twips;
    else
        return;
    d->Invalidate();
}

int FlexGrid::RowHeight(int row) const { return row >= 0 && row < d->rows ? d->RowTwips(row) : 0; }

void FlexGrid::SetRowHeight(int row, int twips) {
    // Rows set here no longer follow the font. The rows go through SetRowTwips one by one because
    // the totals have to change with them.
    twips = std::max(0, twips);
    if (row == -1)
        for (int r = 0; r < d->rows; ++r) d->SetRowTwips(r, twips);
    else if (row >= 0 && row < d->rows)
        d->SetRowTwips(row, twips);
    else
        return;
    d->Invalidate();
}

// ---- alignment, merging, colours, font ----------------------------------------------------------

void FlexGrid::SetColAlignment(int col, CellAlign a) {
    if (col == -1)
        std::fill(d->colAlign.begin(), d->colAlign.end(), a);
    else if (col >= 0 && col < d->cols)
        d->colAlign[col] = a;
    viewport()->update();
}

void FlexGrid::SetFixedAlignment(int col, CellAlign a) {
    if (col == -1)
        std::fill(d->fixedAlign.begin(), d->fixedAlign.end(), a);
    else if (col >= 0 && col < d->cols)
        d->fixedAlign[col] = a;
    viewport()->update();
}

void FlexGrid::SetCellAlignment(int row, int col, CellAlign a) {
    // Stored per cell, this takes precedence over the column's alignment, in fixed cells as well.
    if (!d->Valid(row, col)) return;
    CellStyle& s = d->styles[Key(row, col)];
    s.hasAlign = true;
    s.align = a;
    viewport()->update();
}

CellAlign FlexGrid::ColAlignment(int col) const {
    return col >= 0 && col < d->cols ? d->colAlign[col] : CellAlign::General;
}

CellAlign FlexGrid::FixedAlignment(int col) const {
    return col >= 0 && col < d->cols ? d->fixedAlign[col] : CellAlign::General;
}

bool FlexGrid::MergeRow(int row) const { return row >= 0 && row < d->rows && d->mergeRow[row]; }

void FlexGrid::SetMergeRow(int row, bool merge) {
    if (row < 0 || row >= d->rows) return;
    d->mergeRow[row] = merge ? 1 : 0;
    viewport()->update();
}

Color FlexGrid::CellBackColor(int row, int col) const {
    // Gives the colour that is really painted: the cell's own, or else the default for its part of
    // the grid.
    const CellStyle* s = d->StyleOf(row, col);
    if (s && s->hasBack) return s->back;
    return d->IsFixed(row, col) ? d->backColorFixed : d->backColor;
}

void FlexGrid::SetCellBackColor(int row, int col, Color c) {
    if (!d->Valid(row, col)) return;
    CellStyle& s = d->styles[Key(row, col)];
    s.hasBack = true;
    s.back = c;
    viewport()->update();
}

Color FlexGrid::CellForeColor(int row, int col) const {
    const CellStyle* s = d->StyleOf(row, col);
    if (s && s->hasFore) return s->fore;
    return d->IsFixed(row, col) ? d->foreColorFixed : d->foreColor;
}

void FlexGrid::SetCellForeColor(int row, int col, Color c) {
    if (!d->Valid(row, col)) return;
    CellStyle& s = d->styles[Key(row, col)];
    s.hasFore = true;
    s.fore = c;
    viewport()->update();
}

void FlexGrid::SetCellFontBold(int row, int col, bool bold) {
    if (!d->Valid(row, col)) return;
    d->styles[Key(row, col)].bold = bold;
    viewport()->update();
}

bool FlexGrid::CellFontBold(int row, int col) const {
    const CellStyle* s = d->StyleOf(row, col);
    return s && s->bold;
}

void FlexGrid::SetBackColor(Color c) {
    d->backColor = c;
    viewport()->update();
}
void FlexGrid::SetBackColorFixed(Color c) {
    d->backColorFixed = c;
    viewport()->update();
}
void FlexGrid::SetBackColorBkg(Color c) {
    d->backColorBkg = c;
    viewport()->update();
}
void FlexGrid::SetForeColor(Color c) {
    d->foreColor = c;
    viewport()->update();
}
Color FlexGrid::BackColor() const { return d->backColor; }
Color FlexGrid::BackColorFixed() const { return d->backColorFixed; }
Color FlexGrid::ForeColor() const { return d->foreColor; }

void FlexGrid::SetGridFont(const FontSpec& font) {
    // The rows that follow the font change their height with it (counted in defaultRowCount).
    d->SetFont(font);
    setFont(d->qfont);
}

FontSpec FlexGrid::GridFont() const { return d->font; }

// ---- current cell -----------------------------------------------------------------------------

int FlexGrid::Row() const { return d->row; }
int FlexGrid::Col() const { return d->col; }
void FlexGrid::SetRow(int row) {
    // An invalid row is ignored and the current one kept. The view does not scroll to the new row,
    // and no Click is sent.
    if (row < 0 || row >= d->rows) return;
    d->row = row;
    viewport()->update();
}
void FlexGrid::SetCol(int col) {
    if (col < 0 || col >= d->cols) return;
    d->col = col;
    viewport()->update();
}
int FlexGrid::MouseRow() const { return d->mouseRow; }
int FlexGrid::MouseCol() const { return d->mouseCol; }

// ---- scrolling --------------------------------------------------------------------------------

int FlexGrid::ScrollBars() const { return d->scrollBars; }
void FlexGrid::SetScrollBars(int bars) {
    d->scrollBars = std::clamp(bars, 0, 3);
    d->Invalidate();
    // The bars change at once here instead of at the next turn of the event loop.
    d->Apply();
}

int FlexGrid::LeftCol() const {
    // Pending changes may still move the scroll position, so the layout is brought up to date
    // before it is read.
    d->Compute();
    return d->leftCol;
}

void FlexGrid::SetLeftCol(int col) {
    d->Compute();
    const int c = std::clamp(col, d->fixedCols, d->maxLeft);
    // A request beyond the end is cut to maxLeft; when that changes nothing, no Scroll is sent.
    if (c == d->leftCol) return;
    d->leftCol = c;
    // The bar follows with syncing set, so the signal below is the only one for this change.
    d->Apply();
    viewport()->update();
    emit Scroll();
}

int FlexGrid::TopRow() const {
    d->Compute();
    return d->topRow;
}

void FlexGrid::SetTopRow(int row) {
    d->Compute();
    const int r = std::clamp(row, d->fixedRows, d->maxTop);
    if (r == d->topRow) return;
    d->topRow = r;
    d->Apply();
    viewport()->update();
    emit Scroll();
}

bool FlexGrid::ColIsVisible(int col) const {
    d->Compute();
    return d->ColVisible(col);
}

bool FlexGrid::RowIsVisible(int row) const {
    d->Compute();
    return d->RowVisible(row);
}

void FlexGrid::scrollContentsBy(int, int) {
    // Reached by the user's scrolling. The deltas are ignored, since the bars count columns and
    // rows and not pixels; the view is painted anew instead of being shifted.
    if (d->syncing) return;
    const int left = horizontalScrollBar()->value() + d->fixedCols;
    const int top = verticalScrollBar()->value() + d->fixedRows;
    if (left == d->leftCol && top == d->topRow) return;
    d->leftCol = left;
    d->topRow = top;
    viewport()->update();
    emit Scroll();
}

// ---- geometry in twips --------------------------------------------------------------------------

int FlexGrid::Left() const { return d->kept.Left(*this); }
int FlexGrid::Top() const { return d->kept.Top(*this); }
int FlexGrid::Width() const { return d->kept.Width(*this); }
int FlexGrid::Height() const { return d->kept.Height(*this); }
void FlexGrid::SetLeft(int twips) {
    // The twips asked for are kept next to the position in whole pixels, which may round them.
    d->kept.left = twips;
    move(TwipsToPixelsX(twips), y());
}
void FlexGrid::SetTop(int twips) {
    d->kept.top = twips;
    move(x(), TwipsToPixelsY(twips));
}

void FlexGrid::SetWidth(int twips) {
    d->kept.width = std::max(0, twips);
    resize(std::max(0, TwipsToPixelsX(twips)), height());
    // Qt delays the resize event of a hidden widget, so the layout is applied here without waiting
    // for it.
    d->Apply();
}

void FlexGrid::SetHeight(int twips) {
    d->kept.height = std::max(0, twips);
    resize(width(), std::max(0, TwipsToPixelsY(twips)));
    d->Apply();
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    d->Apply();
}

// ---- events -----------------------------------------------------------------------------------

void FlexGrid::paintEvent(QPaintEvent*) {
    // Read before Compute, which clears the signs of a stale layout. The scroll bars are then
    // adjusted later, because changing them during a paint would alter the view being painted.
    const bool stale = d->dirty || d->laidOutFor != size();
    d->Compute();
    if (stale) d->QueueApply();
    QPainter p(viewport());
    d->Paint(p);
}

int FlexGrid::PaintedCellCount() const { return d->paintedCells; }

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    d->Compute();
    int r, c;
    d->HitTest(e->position().toPoint(), r, c);
    // Recorded for every button, also as -1 outside the cells, while only the left button goes on
    // to select a cell.
    d->mouseRow = r;
    d->mouseCol = c;
    setFocus(Qt::MouseFocusReason);
    // Outside the cells there is nothing to click.
    if (r >= 0 && e->button() == Qt::LeftButton) ClickCell(r, c);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
    d->Compute();
    const QPoint p = e->position().toPoint();
    d->HitTest(p, d->mouseRow, d->mouseCol);
    // The move is reported beside the cells too, with MouseRow and MouseCol then at -1.
    d->EmitMouseMove(MouseButtonCode(e->buttons()), p);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    d->Compute();
    int r = d->row, c = d->col;
    const int page = std::max(1, d->FullScrollRows());
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home: c = d->fixedCols; break;
    case Qt::Key_End: c = d->cols - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    // Without a scrolling cell there is nowhere to go, and the clamps below would get a lower
    // bound above their upper one.
    if (d->rows <= d->fixedRows || d->cols <= d->fixedCols) return;
    r = std::clamp(r, d->fixedRows, d->rows - 1);
    c = std::clamp(c, d->fixedCols, d->cols - 1);
    d->row = r;
    d->col = c;
    // Keep the current cell in view.
    if (r < d->topRow) {
        SetTopRow(r);
    } else if (d->RowPos(r) + d->RowPx(r) > d->viewH) {
        // Finds the topmost first row with which row r still fits whole. With rows of 20, 1 fixed
        // and a view of 100, row 9 leads to top row 6: the fixed row and rows 6 to 9 fill the
        // view.
        int top = r, y = d->FixedRowPixels() + d->RowPx(r);
        while (top - 1 >= d->fixedRows && y + d->RowPx(top - 1) <= d->viewH) y += d->RowPx(--top);
        SetTopRow(top);
    }
    if (c < d->leftCol) {
        SetLeftCol(c);
    } else if (d->ColPos(c) + d->ColPx(c) > d->viewW) {
        // The same search for columns, going left from c while the widths still fit.
        int left = c, x = d->FixedColPixels() + d->ColPx(c);
        while (left - 1 >= d->fixedCols && x + d->ColPx(left - 1) <= d->viewW) x += d->ColPx(--left);
        SetLeftCol(left);
    }
    viewport()->update();
}

void FlexGrid::SetCellPicture(int row, int col, const QImage& picture) {
    // A null image removes the cell's picture.
    if (picture.isNull())
        d->pictures.erase(Key(row, col));
    else
        d->pictures[Key(row, col)] = picture;
    viewport()->update();
}

QImage FlexGrid::CellPicture(int row, int col) const {
    const auto it = d->pictures.find(Key(row, col));
    return it == d->pictures.end() ? QImage() : it->second;
}

void FlexGrid::ClearCellPictures() {
    d->pictures.clear();
    viewport()->update();
}

void FlexGrid::ClickCell(int row, int col) {
    if (!d->Valid(row, col)) return;
    // Both cells are set before Click is sent, so that a handler can read either. Mouse presses
    // come through here as well, which gives calls from code the same effect.
    d->mouseRow = row;
    d->mouseCol = col;
    d->row = row;
    d->col = col;
    viewport()->update();
    emit Click();
}

void FlexGrid::MoveOverCell(int row, int col) {
    if (!d->Valid(row, col)) return;
    // The centre depends on the scroll position, so the layout must be current.
    d->Compute();
    d->mouseRow = row;
    d->mouseCol = col;
    const QPoint centre(d->ColPos(col) + d->ColPx(col) / 2, d->RowPos(row) + d->RowPx(row) / 2);
    // Reports a move with no button held; the current cell stays where it is.
    d->EmitMouseMove(0, centre);
}

} // namespace qv
