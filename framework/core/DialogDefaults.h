#pragma once
// Texts of the values a dialog offers the user to accept as they stand. A dialog that shows
// "from" and "to" with four significant digits shows 1.000E+08 twice for data from 1E8 + 0.001
// to 1E8 + 0.006, and its own OK then refuses them: the texts here carry the digits they need.
#include <QString>
#include <optional>

namespace qv {

struct RangeEndTexts {
    QString Start, End;
    bool operator==(const RangeEndTexts&) const = default;
};

// The two ends of a range with `digits` significant digits (FormatSignificant in digits + 5
// places, a box's usual room), or each with the fewest more up to 15 (in one place more, so that
// a negative number in exponent form keeps them) for which its text reads back within a hundredth
// of end - start of its value, on the outer side of keepFrom .. keepTo (what the range must not
// lose when the texts are accepted: the data, the limits a graph shows; cut to the range itself).
// So the ends are told apart, and accepting them changes the range by no more than a hair.
// Beyond the formatter's magnitudes (1E-99 .. 1E99) the texts are the numbers written out in
// digits, the one form of them the number parser takes. Ends that are equal, not in order or not
// finite are shown with `digits` alone.
RangeEndTexts FormatRangeEnds(double start, double end, double keepFrom, double keepTo, int digits = 4);
// The same holding the whole range start .. end: a range of data from their smallest to their
// largest value keeps every value.
RangeEndTexts FormatRangeEnds(double start, double end, int digits = 4);
// Two values shown side by side (a smallest and a largest value): told apart, each within a
// hundredth of their difference, nothing to hold.
RangeEndTexts FormatApart(double low, double high, int digits = 4);

// A tick interval with `digits` significant digits (in digits + 5 places), or the fewest more up to
// 15, so that it reads back within low .. high: the intervals the dialog's OK takes for the range
// its ends read back as. A tick outside them (the ends shown are a hair apart from the scale's) is
// shown as the nearest one inside. Bounds not finite, not positive or not in order: `digits` alone.
QString FormatTickInterval(double tick, double low, double high, int digits = 4);

// The value a shown number text reads back as, as a dialog's number parser takes it; nullopt for
// a text that is no number.
std::optional<double> ShownValue(const QString& text);

} // namespace qv
