/*
 * Loads the points of two columns and draws them as a scatter graph. LoadPairColumns puts the
 * points into the TandemState and their scale into the SharedState; the drawing functions take
 * both as arguments and collect nothing themselves, so a pair must be loaded before it can be
 * drawn. The screen variant wraps the general drawing and changes only how text is output.
 */
#include "tandem/PairGraph.h"
#include "Canvas.h"
#include "CompletePairs.h"
#include "GraphPrimitives.h"
#include "PainterCanvas.h"
#include <QPainter>
#include <cmath>

namespace qv::tandem {

QString AbscissaRangeMessage() { return "Abscissa range is 0, end of calculations, select other vectors !"; }
QString OrdinateRangeMessage() { return "Ordinate range is 0, end of calculations, select other vectors !"; }

bool LoadPairColumns(SharedState& state, TandemState& st, int x, int y) {
    // The same rows as the pair's statistics: an empty cell is no point at 0.
    CompletePairs pairs = CollectCompletePairs(state.Table, x, y);
    // Cut to the complete pairs before scaling, so that no entry past Count can widen an axis.
    pairs.X.resize(static_cast<size_t>(pairs.Count));
    pairs.Y.resize(static_cast<size_t>(pairs.Count));
    // The scale is worked out on a copy, because a refused pair must leave the graph already
    // loaded with its own scale.
    GraphScale scale = state.Scale;
    const PairScaleFault fault = ScaleForPairs(scale, pairs.X, pairs.Y);
    if (fault != PairScaleFault::None) {
        state.MsgBox(fault == PairScaleFault::Abscissa ? AbscissaRangeMessage() : OrdinateRangeMessage(), Exclamation);
        state.DataWindowStep = 1;
        return false;
    }
    state.Scale = scale;
    st.PairXColumn = x;
    st.PairYColumn = y;
    st.PairX = std::move(pairs.X);
    st.PairY = std::move(pairs.Y);
    pairs.Rows.resize(static_cast<size_t>(pairs.Count));
    st.PairRows = std::move(pairs.Rows);
    return true;
}

namespace {

QString AxisTitle(const DataTable& table, int column) {
    // Columns count from 1 and the lists from 0; value() gives an empty text where a column has no
    // entry.
    return table.Headers.value(column - 1) + "  " + table.Dimensions.value(column - 1);
}

} // namespace

void DrawPairGraph(Canvas& c, GraphScale& g, const DataTable& table, const TandemState& st, const QString& view,
                   int drawWidth) {
    DrawGraphAxes(c, g, AxisTitle(table, st.PairXColumn), AxisTitle(table, st.PairYColumn), drawWidth);
    const bool index = view == ViewIndex;
    std::vector<QPointF> circles;
    for (size_t i = 0; i < st.PairX.size() && i < st.PairY.size(); ++i) {
        const double x = st.PairX[i], y = st.PairY[i];
        // Written as a negation so that a NaN coordinate, for which every comparison is false, is
        // skipped too.
        if (!(x > g.XStart && x < g.XEnd && y > g.YStart && y < g.YEnd)) continue;
        if (!index) {
            circles.emplace_back(x, y);
            continue;
        }
        // The label is the table's row, not the point's position: if row 2 is incomplete, the
        // second point is labelled 3. The position serves only where PairRows is shorter than the
        // points.
        const QString label = " " + QString::number(i < st.PairRows.size() ? st.PairRows[i] : int(i) + 1);
        // Half the text's height towards the top of the page, whichever way the axis runs.
        c.CurrentX = x - std::fabs(c.TextWidth(label)) * AxisSign(c.ScaleWidth()) / 2;
        c.CurrentY = y - std::fabs(c.TextHeight(label)) * AxisSign(c.ScaleHeight()) / 2;
        c.Print(label, false);
    }
    // The circles are collected in the loop and handed over in one call; an XRange of 300 gives a
    // radius of 2.
    if (!circles.empty()) c.Marks(circles, g.XRange / 150, c.ForeColor);
}

void DrawPairGraphOnScreen(PainterCanvas& picture, GraphScale& scale, const DataTable& table, const TandemState& st,
                           const QString& view) {
    QPaintDevice* image = picture.Device();
    if (view != ViewIndex || !image) {
        DrawPairGraph(picture, scale, table, st, view, 1);
        return;
    }
    // Switched on for this one drawing and off again afterwards, so that later text on the picture
    // is not affected.
    picture.SetUnshapedText(true);
    DrawPairGraph(picture, scale, table, st, view, 1);
    picture.SetUnshapedText(false);
}

} // namespace qv::tandem
