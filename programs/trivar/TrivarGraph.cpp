/*
 * Draws one graph of the design in the units of its window: values run along x, and runs, dividing
 * line and walk steps have fixed heights along y. The two public functions differ only in where
 * they take the values from. Each collects window, texts and points in a GraphPoints and passes it
 * to Draw, which knows nothing of factors or target.
 */
#include "trivar/TrivarGraph.h"
#include "NumberText.h"
#include "trivar/Trivar.h"
#include <algorithm>

namespace qv::trivar {

namespace {

// The lower bound wins over the fit. At size 10, a caption twice as wide as its room is set at 5,
// but one three times as wide would need 3.3 and gets 4, so it can still stick out.
constexpr double MinimumCaptionSize = 4;

// A caption wider than its frame (a long header on the printed row of four narrow graphs) is
// set smaller, so that it stays within the frame instead of crossing the lines beside it.
void CentredAt(Canvas& c, const AxisWindow& w, double y, const QString& text) {
    // Kept so that the font can be put back at the end; otherwise one long caption would shrink
    // the texts after it.
    const FontSpec font = c.Font();
    const double room = 0.96 * w.Range, width = c.TextWidth(text);
    if (width > room && font.Size > 0) {
        FontSpec smaller = font;
        smaller.Size = std::max(MinimumCaptionSize, font.Size * room / width);
        c.SetFont(smaller);
    }
    // The width is measured again because the font may have changed since the first measurement.
    c.CurrentX = w.Start + (w.Range - c.TextWidth(text)) / 2;
    c.CurrentY = y;
    c.Print(text);
    c.SetFont(font);
}

struct GraphPoints {
    AxisWindow Window;
    QString Caption, Limits;
    RunValues Runs{};
    std::vector<double> Steps;
    double Interpolated = 0;
};

void Draw(Canvas& c, const GraphPoints& g, bool interpolating, const GraphPen& pen) {
    const AxisWindow& w = g.Window;
    c.DrawWidth = pen.Width;
    c.DrawStyle = DrawStyle::Solid;
    c.ForeColor = pen.Fore;
    c.FillStyle = FillStyle::Transparent;
    c.Box(w.Start, -2, w.End, 19, pen.Fore, false);
    CentredAt(c, w, 0, g.Caption);
    CentredAt(c, w, -1, g.Limits);
    // The marks stay within their own frame: the open circle of a value beyond the window, or a
    // mark at its edge, would stand over the neighbouring graph.
    c.SetClip(w.Start, -2, w.End, 19);
    // Sizes follow the window, so marks look alike whatever the factor's units: a range of 50
    // gives marks of radius 0.5 and an interpolation circle of radius 1.
    const double r = w.Range / 100;
    c.FillStyle = FillStyle::Solid;
    c.FillColor = pen.Fore;
    std::vector<QPointF> runs;
    for (int i = 0; i < RunCount; ++i)
        if (w.Contains(g.Runs[static_cast<size_t>(i)])) runs.emplace_back(g.Runs[static_cast<size_t>(i)], i + 1);
    c.Marks(runs, r, pen.Fore);
    c.Line(w.Start, 8.5, w.End, 8.5, pen.Fore);
    std::vector<QPointF> steps;
    // The first step stands at 9, just above the line at 8.5, and the eleventh would reach the
    // frame's top edge at 19. Higher ones are cut off by the clip.
    for (size_t j = 0; j < g.Steps.size(); ++j) steps.emplace_back(g.Steps[j], 9.0 + static_cast<double>(j));
    c.Marks(steps, r, pen.Fore);
    c.FillStyle = FillStyle::Transparent;
    if (interpolating) c.Circle(g.Interpolated, 8.5, w.Range / 50, pen.Fore);
    // Without this, whatever is drawn next on the same canvas would be cut to this frame.
    c.ClearClip();
}

} // namespace

// The index k must be 0, 1 or 2, since it is used directly on the factor arrays. Runs are stored
// as deviations, so Level turns each into the factor's value before it is plotted.
void DrawFactorGraph(Canvas& target, const TrivarState& st, int k, bool interpolating, const GraphPen& pen) {
    GraphPoints g;
    g.Window = st.Windows.Factor[static_cast<size_t>(k)];
    g.Caption = st.Headers[static_cast<size_t>(k)] + "  " + st.Dimensions[static_cast<size_t>(k)];
    g.Limits = PlainNumberText(st.Limits.Lower[static_cast<size_t>(k)]) + "  ...  " +
               PlainNumberText(st.Limits.Upper[static_cast<size_t>(k)]);
    for (int i = 0; i < RunCount; ++i) {
        const Deviation& d = st.Design.Runs[static_cast<size_t>(i)];
        const double dev = k == 0 ? d.A : (k == 1 ? d.B : d.C);
        g.Runs[static_cast<size_t>(i)] = st.Design.Level(k, dev);
    }
    for (const AscentStep& s : st.Ascent.Steps) g.Steps.push_back(k == 0 ? s.A : (k == 1 ? s.B : s.C));
    g.Interpolated = st.Point[static_cast<size_t>(k)];
    Draw(target, g, interpolating, pen);
}

void DrawTargetGraph(Canvas& target, const TrivarState& st, bool interpolating, const GraphPen& pen) {
    GraphPoints g;
    g.Window = st.Windows.Target;
    g.Caption = st.Headers[3] + "  " + st.Dimensions[3];
    // The upper figure is the limit the walk worked with, not the one in st.Limits, so the two can
    // differ.
    g.Limits = FormatSignificant(st.Limits.TargetLower, 4, 9) + "  ...  " +
               FormatSignificant(st.Ascent.WorkingUpperTarget, 4, 9);
    g.Runs = st.Input.Results;
    for (const AscentStep& s : st.Ascent.Steps) g.Steps.push_back(s.R);
    g.Interpolated = st.PointR;
    Draw(target, g, interpolating, pen);
}

} // namespace qv::trivar
