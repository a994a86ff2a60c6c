#pragma once
// The unit of storage time of the shelf-life programs and its five-year limit, with what the
// time-unit dialog decides. The dialog's OK is each program's own; choosing the unit is shared.
#include "SharedState.h"
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace qv {

struct TimeUnit {
    QString TimeUnitName;       // "" until a unit is chosen
    std::int32_t TimeLimit = 0; // five years in that unit; 0 until a unit is chosen
};

struct TimeUnitOption {
    const char* ObjectName; // the option button
    const char* Caption;    // also the unit's name
    std::int32_t Limit;
};

// The dialog's options from top to bottom.
inline constexpr std::array<TimeUnitOption, 5> TimeUnitOptions{{
    {"optMonth", "months", 60},
    {"optWeek", "weeks", 260},
    {"optDay", "days", 1825},
    {"optHour", "hours", 43800},
    {"optMin", "minutes", 2628000},
}};

// The option the dialog selects when it opens: the one named like the unit; none for "".
std::optional<int> TimeUnitOptionIndex(const QString& unitName);

inline const QString TimeUnitMissingMessage = QStringLiteral("Select a time unit");

// The unit of the selected option (an index into TimeUnitOptions). With no option selected
// there is no limit to search to (a limit of 0 ends the time axis before it starts): shows
// TimeUnitMissingMessage (exclamation), keeps the unit and returns false.
bool ChooseTimeUnit(TimeUnit& unit, std::optional<int> option, SharedState& state);

// The scale dialogs' test of the time axis's right end, ahead of their other tests: beyond the
// limit + 5 % it is refused with this message (title "Define Scale"); nullopt when it passes.
std::optional<QString> TimeAxisEndRefusal(double xEnd, const TimeUnit& unit);

} // namespace qv
