/*
 * Turns the scale of the shown graph into texts for the entry fields and takes edited texts back
 * into the state. Reading back goes start, end, tick interval, because the range needs both ends
 * and the limits for the tick need the range. It works on copies of both scales and stores them
 * after the last check, so a rejected entry leaves the spreadstat state's scales as they were.
 */
#include "spreadstat/Scale.h"
#include "DialogDefaults.h"
#include "NumberText.h"
#include <optional>

namespace qv::spreadstat {

namespace {

QString FS4(double v) { return FormatSignificant(v, 4, 9); }

// An input error, a failed parse and an empty text all come back as nullopt. The error status is
// cleared on that way out, so it does not linger in the shared state.
std::optional<double> Read(SharedState& state, const QString& text) {
    const ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError" || !r || r->isEmpty()) {
        state.InputStatus.clear();
        return std::nullopt;
    }
    return LeadingNumberValue(*r);
}

// Both bounds are allowed. For a range of 10, 20 parts accept ticks from 0.5 to 10 and 50 parts
// from 0.2 to 10. XRange must already match the new ends.
bool TickFits(const GraphScale& g, double parts) { return g.XTick >= g.XRange / parts && g.XTick <= g.XRange; }

} // namespace

ScaleEntryTexts ScaleEntryTextsFor(const SpreadstatState& st, const QString& viewMode) {
    const bool mean = viewMode == ViewMean;
    const GraphScale& g = mean ? st.MeanGraphScale : st.StdvGraphScale;
    const double low = mean ? st.Stats.PopulationLimitLow : st.Stats.StdvLimitLow;
    const double high = mean ? st.Stats.PopulationLimitHigh : st.Stats.StdvLimitHigh;
    // The ends with the digits they need to be told apart, and the scale's to be taken as they
    // stand without losing the outermost limits the graph shows.
    const RangeEndTexts extremes = FormatApart(low, high), scale = FormatRangeEnds(g.XStart, g.XEnd, low, high);
    // The tick one that OK takes for the range the two ends read back as.
    QString tick = FS4(g.XTick);
    // Rounded end texts can give a slightly different range from the stored one, so the tick's
    // bounds come from the texts: 96 and 104 on the mean graph give 0.4 to 8. The divisors 20 and
    // 50 must agree with those in ApplyScaleEntries. Ends that can't be read or don't ascend keep
    // the plain four-digit text.
    if (const std::optional<double> start = ShownValue(scale.Start), end = ShownValue(scale.End);
        start && end && *end > *start)
        tick = FormatTickInterval(g.XTick, (*end - *start) / (mean ? 20 : 50), *end - *start);
    return {extremes.Start, extremes.End, scale.Start, scale.End, tick};
}

ScaleEntryOutcome ApplyScaleEntries(SharedState& state, SpreadstatState& st, const QString& viewMode,
                                    const ScaleEntryTexts& texts) {
    const bool mean = viewMode == ViewMean;
    GraphScale meanScale = st.MeanGraphScale, stdvScale = st.StdvGraphScale;
    GraphScale& shown = mean ? meanScale : stdvScale;

    const std::optional<double> start = Read(state, texts.XStart);
    // The last flag is true, with no message, for an entry that couldn't be read, and false where
    // the message comes from this routine.
    if (!start) return {false, QString(), ScaleField::XStart, true};
    shown.XStart = *start;
    const std::optional<double> end = Read(state, texts.XEnd);
    if (!end) return {false, QString(), ScaleField::XEnd, true};
    shown.XEnd = *end;
    // Equal ends are refused too, as the range would be zero. Both scales are tested, so the one
    // not shown must ascend as well.
    if (meanScale.XEnd <= meanScale.XStart || stdvScale.XEnd <= stdvScale.XStart)
        return {false, "Entry for ABSCISSA TO is to small. Try again", ScaleField::XEnd, false};
    meanScale.XRange = meanScale.XEnd - meanScale.XStart;
    stdvScale.XRange = stdvScale.XEnd - stdvScale.XStart;
    const std::optional<double> tick = Read(state, texts.XInterval);
    if (!tick) return {false, QString(), ScaleField::XInterval, true};
    shown.XTick = *tick;
    if (!TickFits(meanScale, 20) || !TickFits(stdvScale, 50))
        return {false, "Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again", ScaleField::XInterval,
                false};
    st.MeanGraphScale = meanScale;
    st.StdvGraphScale = stdvScale;
    return {true, QString(), ScaleField::None, false};
}

} // namespace qv::spreadstat
