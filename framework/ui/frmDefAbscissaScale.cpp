/*
 * Sets up the one-axis scale dialog for the abscissa. The factory turns its parameters into
 * captions, sizes and three callbacks: one fills the boxes on load, one judges the entries on OK,
 * one names the graph window to show afterwards. The callbacks copy what they need, but the scales
 * are held by pointer and must outlive the dialog.
 */
#include "frmDefAbscissaScale.h"
#include "NumberText.h"
#include "frmDefScale.h"

namespace qv {

frmDefAxisScale* NewAbscissaScaleDialog(Program& program, AbscissaScaleParams params) {
    AxisScaleParams p;
    p.Axis = "X";
    p.AxisCaption = "Abscissa";
    p.ScaleFrameCaption = params.ScaleFrameCaption;
    p.Extremes = {
        {"Xmin:", "txtXMin"}, {"Xmax:", "txtXMax"}, {"Mean - 3*SD:", "txtLowerSD"}, {"Mean + 3*SD:", "txtUpperSD"}};
    p.ExtremeFrameWidth = 2700;
    p.ExtremeFrameHeight = 1750;
    p.ExtremeCaptionWidth = 1250;
    p.ExtremeBoxLeft = 1450;
    p.ExtremeRowPitch = 340;
    p.ButtonsLeft = 2940;
    p.ButtonsTop = 1900;
    p.Note = params.Note;
    p.Texts = [extremes = params.Extremes, scales = params.Scales, ends = params.ShownEnds] {
        AxisScaleTexts texts;
        const std::array<QString, 4> e = extremes ? extremes() : std::array<QString, 4>{};
        texts.Extremes.assign(e.begin(), e.end());
        // Without a first scale the start, end and interval boxes stay empty.
        if (!scales.empty() && scales.front()) {
            const GraphScale& g = *scales.front();
            const RangeEndTexts shown = ends ? ends(g) : FormatRangeEnds(g.XStart, g.XEnd, g.XMin, g.XMax);
            texts.Start = shown.Start;
            texts.End = shown.End;
            texts.Interval = ShownTickInterval(g.XTick, shown);
        }
        return texts;
    };
    p.Take = [scales = params.Scales](SharedState& state, const AxisScaleTexts& texts) {
        const AbscissaScaleOutcome out = TakeAbscissaScale(state, {texts.Start, texts.End, texts.Interval}, scales);
        // The message stays empty, so after a refusal the dialog just handles the named box and
        // warns of nothing itself.
        return AxisScaleTaken{out.Accepted, out.FocusField, out.ClearField, QString()};
    };
    p.GraphWindow = [graph = params.GraphWindow] { return graph; };
    return new frmDefAxisScale(program, std::move(p));
}

} // namespace qv
