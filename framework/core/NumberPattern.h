#pragma once
// Numbers shown with a fixed pattern of places, as "0.0000" or "00.000": the tables that line
// their values up by the decimal point rather than by significant digits.
#include <QString>
#include <QStringView>

namespace qv {

// Formats value with the pattern's places: the zeros before the point are the least number of
// integer digits (zero-padded; more are shown when the value needs them, none when the pattern
// starts with the point and the integer part is 0), the zeros after it the decimals. The value
// is taken at 15 significant digits and rounded half away from zero. A value that rounds to 0
// shows no minus sign. Values that are not finite get FormatSignificant's fixed texts.
QString FormatWithPattern(double value, QStringView pattern);

} // namespace qv
