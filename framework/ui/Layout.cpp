/*
 * Sizes and places a window's labels and grids in twips, by measuring their texts on the form's
 * hidden Picture1. The label functions set Picture1's font themselves; the grid functions measure
 * with whatever font it holds, so that font must be set beforehand. For a grid, columns and rows
 * are fitted first, then the grid's own size, then FitGridToForm cuts it to the window and notes
 * the scroll bars in the shared GridScroll state. FitGridToContents and GridScrolled read that
 * state later to trim the grid to the rows and columns in view.
 */
#include "Layout.h"
#include "AsciiWeight.h"
#include "FlexGrid.h"
#include "Form.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "Twips.h"
#include <QFontMetrics>
#include <QLabel>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <latch>
#include <utility>
#include <vector>

namespace qv {

// Rounds to the nearest twip, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
static int Whole(double twips) { return static_cast<int>(std::lround(twips)); }

// Takes over name, weight and size only; whatever else the target holds stays as it was.
void CopyFont(const FontSpec& source, FontSpec& target) {
    target.Name = source.Name;
    target.Bold = source.Bold;
    target.Size = source.Size;
}

static void CenterLabel(Form& window, QLabel* label, int width, int flag) {
    int left = (window.WidthTwips() - width) / 2;
    // Flag 1 centres the label in the space beside the graph. With a window of 10000, a label of
    // 2000 and a graph of 5000, left is (10000 - 2000 - 5000 - 130) / 2 = 1435 instead of 4000.
    // Without a picGraph the graph counts as 0 wide, but the 130 still goes off.
    if (flag == 1) {
        int graphWidth = 0;
        if (auto* pic = window.findChild<QWidget*>("picGraph")) graphWidth = WidthTwipsOf(pic);
        left = (window.WidthTwips() - width - graphWidth - 130) / 2;
    }
    SetLeftTwips(label, left);
}

void SetTitleLabel(Form& window, QLabel* label, const QString& caption, int flag) {
    FontSpec font;
    CopyFont(window.program().state().MainFont, font);
    font.Bold = true;
    font.Size = 1.3 * window.program().state().MainFont.Size;
    SetLabelFont(label, font);
    // The measuring picture needs the label's own font before the width and height are taken, or
    // the label would be sized for another font. The font stays set there afterwards.
    window.Picture1().SetFont(font);
    int width = Whole(window.Picture1().TextWidth(caption) + 200);
    SetWidthTwips(label, width);
    CenterLabel(window, label, width, flag);
    SetHeightTwips(label, Whole(window.Picture1().TextHeight(caption) + 20));
    label->setText(caption);
}

void SetFileLabel(Form& window, QLabel* label, int flag) {
    PlaceSubtitleLabel(window, label, "File " + window.program().state().Table.FilePath, flag);
}

void SetFileLabel(Form& window, QLabel* label, int flag, const QString& text) {
    PlaceSubtitleLabel(window, label, text, flag);
}

void PlaceSubtitleLabel(Form& window, QLabel* label, const QString& text, int flag) {
    FontSpec font;
    CopyFont(window.program().state().MainFont, font);
    font.Bold = true;
    SetLabelFont(label, font);
    window.Picture1().SetFont(font);
    int width = Whole(window.Picture1().TextWidth(text) + 200);
    SetWidthTwips(label, width);
    CenterLabel(window, label, width, flag);
    SetHeightTwips(label, Whole(window.Picture1().TextHeight(text) + 20));
    label->setText(text);
    // The label goes 100 twips under the title, so the title must have its final top and height by
    // now. In a window without lblTitle the label keeps its top.
    if (auto* title = window.findChild<QLabel*>("lblTitle"))
        SetTopTwips(label, TopTwipsOf(title) + HeightTwipsOf(title) + 100);
}

// A label's text broken into lines of at most room twips each (with the label's 200 twips):
// after the path's separators, within a piece that has none by characters. Sets the label's
// text, width and height; false (nothing changed) when the text fits or holds lines already.
static bool BreakLabelLines(Form& window, QLabel* label, int room) {
    TextMeasure& m = window.Picture1();
    m.SetFont(LabelFont(label));
    const QString text = label->text();
    // Counts the same 200 twips that are added to the label's width at the end, so a line that
    // fits here cannot make the label wider than room.
    const auto fits = [&](const QString& line) { return Whole(m.TextWidth(line) + 200) <= room; };
    if (fits(text) || text.contains('\n')) return false;
    // Pieces that end after a separator; a piece too wide alone is cut by characters.
    QStringList pieces;
    QString piece;
    // The separator stays at the end of its piece: "C:/data/a.txt" gives "C:/", "data/" and
    // "a.txt", and joining the pieces gives the text back unchanged.
    for (const QChar ch : text) {
        piece += ch;
        if (ch == '/' || ch == '\\' || ch == ' ') pieces.push_back(std::exchange(piece, QString()));
    }
    if (!piece.isEmpty()) pieces.push_back(piece);
    // Starts with one empty line, so that lines.back() exists from the first piece on.
    QStringList lines{QString()};
    for (const QString& p : pieces) {
        if (fits(lines.back() + p)) {
            lines.back() += p;
            continue;
        }
        // A piece that does not fit starts on a line of its own, and is then added by characters.
        // An empty line takes its first character even if that is wider than room, so no line
        // stays empty and narrow rooms still come to an end.
        if (!lines.back().isEmpty()) lines.push_back(QString());
        for (const QChar ch : p) {
            if (!lines.back().isEmpty() && !fits(lines.back() + ch)) lines.push_back(QString());
            lines.back() += ch;
        }
    }
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, m.TextWidth(line));
    label->setText(lines.join('\n'));
    SetWidthTwips(label, Whole(widest + 200));
    // Each line as high as the label paints it, in whole pixels: else the last line is cut.
    const QFontMetrics painted(label->font());
    const double line = std::max(m.TextHeight(lines.front()),
                                 PixelsToTwipsY(std::max(painted.lineSpacing(), painted.height())));
    SetHeightTwips(label, Whole(lines.size() * line + 20));
    return true;
}

void FitFileLabelBesideGraph(Form& window, QLabel* label) {
    auto* graph = window.findChild<QWidget*>("picGraph");
    // The room is what lies left of the graph, so the graph must be placed before this is called.
    // The label is centred again only if its text was broken, as only then has its width changed.
    if (!graph || !label) return;
    // The label's width, 50 twips clear on each side.
    if (BreakLabelLines(window, label, LeftTwipsOf(graph) - 100))
        SetLeftTwips(label, (LeftTwipsOf(graph) - WidthTwipsOf(label)) / 2);
}

void FitFileLabelToWindow(Form& window, QLabel* label) {
    if (!label) return;
    if (BreakLabelLines(window, label, window.WidthTwips() - 100))
        SetLeftTwips(label, (window.WidthTwips() - WidthTwipsOf(label)) / 2);
}

static double CellWidth(const TextMeasure& m, QStringView t) { return t.isEmpty() ? 0 : m.CellTextWidth(t) + 200; }

// Sets each column to its widest cell plus 200 twips, but at least to the width of "88888". If all
// 128 character advances are whole 64ths of a pixel, plain texts are summed in integers by
// CellWidestAscii and the remaining rows are measured singly; otherwise the cells are read in
// chunks and summed in floating point.
static void FitColumns(Form& window, FlexGrid& grid, int firstCol, int lastCol, int firstRow) {
    TextMeasure& m = window.Picture1();
    int minimum = Whole(m.TextWidth("88888"));
    int rows = grid.Rows();
    const double* advance = m.CellAdvances();
    // Font advances are commonly whole 64ths of a pixel.
    qint64 advance64[128];
    bool exact = true;
    for (int c = 0; c < 128; ++c) {
        const double scaled = advance[c] * 64;
        // Once one advance fails the test, exact stays false and the entries from there on are 0.
        // The bound keeps the conversion to an integer in range and rules out infinite values.
        exact = exact && scaled == std::floor(scaled) && std::abs(scaled) < 1e9;
        advance64[c] = exact ? qint64(scaled) : 0;
    }
    // Fonts commonly give every digit one advance: a number's width is then its count of digits
    // and the few other characters.
    qint64 digit64 = exact ? advance64[int('0')] : -1;
    for (int c = '1'; c <= '9'; ++c)
        if (advance64[c] != digit64) digit64 = -1;
    constexpr int Chunk = 256;
    // The printable ASCII texts of each column in summed advances, with the rows of every other
    // text. A large table's columns are measured side by side on the machine's cores where its
    // source may be read so: 100,000 rows take a while for each column.
    struct Measured {
        qint64 widest64 = -1;
        std::vector<int> others;
    };
    std::vector<Measured> measured;
    if (exact) {
        measured.resize(size_t(lastCol - firstCol + 1));
        // Writes only to its own column's entry in measured, which is what lets several columns
        // run at once. The buffer holds one chunk, the most rows a single call is asked about.
        const auto measure = [&](int col) {
            Measured& out = measured[size_t(col - firstCol)];
            int buffer[Chunk];
            for (int first = firstRow; first < rows; first += Chunk) {
                int n = 0;
                out.widest64 = std::max(out.widest64, grid.CellWidestAscii(col, first, std::min(Chunk, rows - first),
                                                                           advance64, digit64, buffer, n));
                out.others.insert(out.others.end(), buffer, buffer + n);
            }
        };
        // Counted in 64 bits, since rows times columns can exceed an int. Two columns of 100,000
        // rows just reach the threshold of 200,000; a single column is measured on this thread
        // whatever its length.
        const qint64 cells = qint64(std::max(0, rows - firstRow)) * (lastCol - firstCol + 1);
        bool serial = true;
        if (cells >= 200000 && lastCol > firstCol && grid.SourceReadsConcurrently()) {
            std::latch done(lastCol - firstCol + 1);
            std::atomic<bool> failed = false;
            // Counts down once whether or not the measuring throws; a missed count would leave the
            // wait below hanging. The tasks hold references to locals of this block, so it must
            // not be left before that wait returns.
            const auto task = [&](int col) {
                try {
                    measure(col);
                } catch (...) {
                    failed = true; // measured again below, where a failure can be reported
                }
                done.count_down();
            };
            // When the pool has no free thread, tryStart refuses and the column is measured right
            // here, so nothing waits in a queue.
            for (int col = firstCol; col <= lastCol; ++col)
                if (!QThreadPool::globalInstance()->tryStart([&task, col] { task(col); })) task(col);
            done.wait();
            serial = failed;
        }
        if (serial) {
            // Cleared first, because a failed parallel pass may have left some rows in others,
            // which would then be listed twice. An exception thrown in this pass reaches the
            // caller.
            for (Measured& each : measured) each = Measured();
            for (int col = firstCol; col <= lastCol; ++col) measure(col);
        }
    }
    static thread_local char latinRows[Chunk * GridCellSource::LatinMax];
    qsizetype lengths[Chunk];
    for (int col = firstCol; col <= lastCol; ++col) {
        int width = minimum;
        // A table's cells are measured from their bytes, a chunk of rows at a time; the widest
        // in pixels gives the width, as the twips follow the pixels.
        double widestPx = -1;
        qint64 widest64 = -1;
        if (exact) {
            // Whole 64ths add up exactly, in integers without a chain of float adds.
            const Measured& got = measured[size_t(col - firstCol)];
            widest64 = got.widest64;
            for (const int row : got.others) {
                char latin[GridCellSource::LatinMax];
                const qsizetype n = grid.CellLatin1(row, col, latin);
                // Texts without Latin-1 bytes to measure go through TextView; an empty one counts
                // as 0 and leaves the width alone.
                const int w = Whole(n > 0 ? m.CellTextWidth(latin, n) + 200 : CellWidth(m, grid.TextView(row, col)));
                if (w > width) width = w;
            }
        }
        for (int first = firstRow; !exact && first < rows; first += Chunk) {
            const int count = std::min(Chunk, rows - first);
            grid.CellLatin1Rows(col, first, count, latinRows, lengths);
            for (int k = 0; k < count; ++k) {
                const char* latin = latinRows + size_t(k) * GridCellSource::LatinMax;
                const qsizetype n = lengths[k];
                if (n == 0) continue;
                // Only the sign of the weight is used, to tell whether the quick sum applies. The
                // weights are incomplete when exact is false, so the width is summed from advance
                // instead.
                if (n > 0 && AsciiWeight(reinterpret_cast<const unsigned char*>(latin), n, advance64, -1) >= 0) {
                    double px = 0;
                    for (qsizetype q = 0; q < n; ++q) px += advance[static_cast<unsigned char>(latin[q])];
                    widestPx = std::max(widestPx, px);
                    continue;
                }
                const int w =
                    Whole(n > 0 ? m.CellTextWidth(latin, n) + 200 : CellWidth(m, grid.TextView(first + k, col)));
                if (w > width) width = w;
            }
        }
        // Back from 64ths to pixels: 2240 / 64 is 35 pixels, which at 15 twips a pixel makes a
        // column of 525 + 200 = 725 twips. If no such text was found, both values are still -1 and
        // the width so far stands.
        if (widest64 >= 0) widestPx = std::max(widestPx, double(widest64) / 64);
        if (widestPx >= 0) width = std::max(width, Whole(PixelsToTwipsX(widestPx) + 200));
        grid.SetColWidth(col, width);
    }
}

void FitGridColumnsAll(Form& window, FlexGrid& grid, int firstCol, int lastCol) {
    FitColumns(window, grid, firstCol, lastCol, 0);
}

// Row 0 is left out, so a long text there does not widen the columns.
void FitGridColumns(Form& window, FlexGrid& grid, int firstCol, int lastCol) {
    FitColumns(window, grid, firstCol, lastCol, 1);
}

// Widens the columns under a merged header evenly when its text needs more than they have
// together. Three columns of 600 under a text that needs 2100 are 300 short and get 100 each. Call
// it after the columns are fitted, as FitColumns sets the widths anew.
void FitMergedHeader(Form& window, FlexGrid& grid, int row, int firstCol, int lastCol) {
    int total = 0;
    for (int c = firstCol; c <= lastCol; ++c) total += grid.ColWidth(c);
    int excess = Whole(window.Picture1().TextWidth(grid.TextMatrix(row, firstCol)) + 200) - total;
    if (excess > 0) {
        double share = static_cast<double>(excess) / (lastCol - firstCol + 1);
        for (int c = firstCol; c <= lastCol; ++c) grid.SetColWidth(c, Whole(grid.ColWidth(c) + share));
    }
    grid.SetMergeRow(row, true);
}

void FitGridSize(FlexGrid& grid) {
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
    grid.SetWidth(width);
    // Row 1 stands for the height of all rows; a grid of a single row uses row 0.
    int rowHeight = grid.Rows() > 1 ? grid.RowHeight(1) : grid.RowHeight(0);
    grid.SetHeight(grid.Rows() * rowHeight + 10);
}

// Adds up the columns as converted to pixels one by one, as their sum can differ from the
// converted total, and adds the frame on both sides. It can only widen the grid; the result is
// rounded up so that no part of a pixel is lost.
void FitGridWidthToPixels(FlexGrid& grid) {
    int pixels = 2 * grid.frameWidth();
    for (int c = 0; c < grid.Cols(); ++c) pixels += TwipsToPixelsX(grid.ColWidth(c));
    if (pixels > TwipsToPixelsX(grid.Width())) grid.SetWidth(static_cast<int>(std::ceil(PixelsToTwipsX(pixels))));
}

void FitGridHeightToPixels(FlexGrid& grid) {
    qint64 pixels = 2 * grid.frameWidth();
    for (int r = 0; r < grid.Rows(); ++r) pixels += std::max(0, TwipsToPixelsY(grid.RowHeight(r)));
    if (pixels > TwipsToPixelsY(grid.Height()))
        grid.SetHeight(static_cast<int>(std::ceil(PixelsToTwipsY(static_cast<double>(pixels)))));
}

void FitResultsRowHeights(Form& window, FlexGrid& grid, int sample) {
    FitGridRowHeights(window, grid);
    if (grid.Rows() > sample) {
        // Taking the height to whole pixels and back gives every row the same whole number of
        // pixels, so that the total below matches the rows. Sample is a row index; if the grid has
        // no such row, the heights from FitGridRowHeights stay.
        const int h = static_cast<int>(PixelsToTwipsY(TwipsToPixelsY(grid.RowHeight(sample))));
        for (int r = 0; r < grid.Rows(); ++r) grid.SetRowHeight(r, h);
        grid.SetHeight(grid.Rows() * h + 10);
    }
    // The frame's pixels too: else the last row loses them.
    FitGridHeightToPixels(grid);
}

void FitGridRowHeights(Form& window, FlexGrid& grid) {
    // The text of cell (1, 0) sets the height for all rows, so it must be filled in before this
    // call.
    int h = Whole(window.Picture1().TextHeight(grid.TextMatrix(1, 0)));
    for (int r = 0; r < grid.Rows(); ++r) grid.SetRowHeight(r, h);
    grid.SetHeight(grid.Rows() * h + 10);
}

GridRoom WindowRoom(Form& window, const FlexGrid& grid) {
    return {window.WidthTwips(), window.HeightTwips() - grid.Top() - 380};
}

void FitGridToForm(Form& window, FlexGrid& grid) { FitGridToForm(window, grid, WindowRoom(window, grid)); }

// Expects the grid at its full size. With a window width of 9000, a limit of 3100 and a grid of
// 9500 by 3000, the width is too large, so the height grows by 240 for the bar to 3240. That now
// exceeds the limit, so both bars are set, and the grid ends at 8900 by 3100.
void FitGridToForm(Form& window, FlexGrid& grid, const GridRoom& room) {
    GridScrollState& s = window.program().state().GridScroll;
    s.HScroll = 0;
    if (grid.Width() > room.WindowWidth - 100) {
        grid.SetHeight(grid.Height() + 240);
        s.HScroll = 1;
    }
    int limit = room.HeightLimit;
    s.VScroll = 0;
    if (grid.Height() > limit) {
        grid.SetWidth(grid.Width() + 240);
        s.VScroll = 1;
    }
    // Gives 0 for no bars, 1 for horizontal, 2 for vertical and 3 for both.
    grid.SetScrollBars(s.HScroll + 2 * s.VScroll);
    if (grid.Width() > room.WindowWidth - 100) grid.SetWidth(room.WindowWidth - 100);
    if (grid.Height() > limit) grid.SetHeight(limit);
}

void FitGridToContents(Form& window, FlexGrid& grid) { FitGridToContents(window, grid, WindowRoom(window, grid)); }

// Trims the grid to the columns and rows now in view, plus 240 twips for each bar that
// FitGridToForm noted in HScroll and VScroll, so that function must have run for this grid before.
// The state is shared by the whole program, not kept per grid.
void FitGridToContents(Form& window, FlexGrid& grid, const GridRoom& room) {
    GridScrollState& s = window.program().state().GridScroll;
    // Set before the size and position change, so that a GridScrolled call arising from them does
    // not start another fit.
    s.ScrollGuard = true;
    s.VisibleWidth = 0;
    s.LeftCol = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (!grid.ColIsVisible(c)) continue;
        s.VisibleWidth += grid.ColWidth(c);
        // Keeps the first visible column behind the fixed ones. With one fixed column and columns
        // 0, 4 and 5 in view it goes from 0 to 4 and stays there.
        if (s.LeftCol < grid.FixedCols()) s.LeftCol = c;
    }
    s.VisibleWidth += 10;
    s.VisibleHeight = 0;
    s.TopRow = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        if (!grid.RowIsVisible(r)) continue;
        s.VisibleHeight += grid.RowHeight(r);
        if (s.TopRow < grid.FixedRows()) s.TopRow = r;
    }
    s.VisibleHeight += 10;
    grid.SetWidth(s.VisibleWidth + s.VScroll * 240);
    if (s.VisibleWidth > room.WindowWidth - 100 - s.VScroll * 240) grid.SetWidth(room.WindowWidth - 100);
    // Set after the width, so that the column that was first in view is first again in the resized
    // grid; the top row is handled the same way.
    grid.SetLeftCol(s.LeftCol);
    int limit = room.HeightLimit;
    grid.SetHeight(s.VisibleHeight + s.HScroll * 240);
    if (limit - s.HScroll * 240 < s.VisibleHeight) grid.SetHeight(limit);
    grid.SetTopRow(s.TopRow);
}

void GridScrolled(Form& window, FlexGrid& grid) { GridScrolled(window, grid, WindowRoom(window, grid)); }

void GridScrolled(Form& window, FlexGrid& grid, const GridRoom& room) {
    GridScrollState& s = window.program().state().GridScroll;
    // A call that finds the guard set skips the fit. The guard is cleared in either case,
    // including the one FitGridToContents has just set, so that the next scroll fits the grid
    // again.
    if (!s.ScrollGuard) FitGridToContents(window, grid, room);
    s.ScrollGuard = false;
}

} // namespace qv
