#pragma once
// "Define Scale" of the programs whose ordinates are set by the program: the extreme values of
// the data, then start, end and tick interval of the abscissa. OK takes the abscissa only when it
// can be drawn (TakeAbscissaScale) and shows the graph window again; a refused entry never
// reaches a drawing.
#include "AbscissaScale.h"
#include "DialogDefaults.h"
#include "frmDefAxisScale.h"
#include <array>
#include <functional>
#include <vector>

namespace qv {

struct AbscissaScaleParams {
    QString GraphWindow = "frmGraph"; // shown again by OK
    QString ScaleFrameCaption;        // fraScale's caption
    QString Note;                     // lblComment below the frames
    // The scales that share the abscissa; the first one's fields are shown.
    std::vector<GraphScale*> Scales;
    // The locked boxes txtXMin, txtXMax, txtLowerSD, txtUpperSD ("" leaves a box empty).
    std::function<std::array<QString, 4>()> Extremes;
    // The texts of txtXStart and txtXEnd for the first scale; empty: FormatRangeEnds holding the
    // scale's XMin .. XMax. The tick interval is shown to fit the range they read back as, so
    // that every default can be accepted as shown.
    std::function<RangeEndTexts(const GraphScale&)> ShownEnds;
};

frmDefAxisScale* NewAbscissaScaleDialog(Program& program, AbscissaScaleParams params);

} // namespace qv
