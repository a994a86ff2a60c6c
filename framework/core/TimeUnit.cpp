/*
 * Turns the selected dialog option into a unit with its limit, finds the option again by the
 * unit's name, and holds an axis end against that limit.
 */
#include "TimeUnit.h"

namespace qv {

std::optional<int> TimeUnitOptionIndex(const QString& unitName) {
    for (int k = 0; k < int(TimeUnitOptions.size()); ++k)
        if (unitName == QLatin1String(TimeUnitOptions[k].Caption)) return k;
    return std::nullopt;
}

bool ChooseTimeUnit(TimeUnit& unit, std::optional<int> option, SharedState& state) {
    if (!option || *option < 0 || *option >= int(TimeUnitOptions.size())) {
        state.MsgBox(TimeUnitMissingMessage, Exclamation, QStringLiteral("Define Time Dimensions"));
        return false;
    }
    unit.TimeUnitName = QLatin1String(TimeUnitOptions[*option].Caption);
    unit.TimeLimit = TimeUnitOptions[*option].Limit;
    return true;
}

std::optional<QString> TimeAxisEndRefusal(double xEnd, const TimeUnit& unit) {
    // For months the limit is 60, so 62 passes and 64 is refused; before a unit is chosen a
    // positive end is refused.
    if (xEnd > unit.TimeLimit * 1.05)
        return QStringLiteral("Entry for ABSCISSA TO is to high (higher than time limit of 5 years + 5 %). Try again");
    return std::nullopt;
}

} // namespace qv
