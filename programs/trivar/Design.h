#pragma once
// How a design gets into the program: the shape of a data file, the choice of the factor and
// result columns, the levels and results of a file or typed by hand, and the typical standard
// deviation. Each check shows its refusal through the prompter and returns what the window
// needs to go on; nothing is stored by a refused input.
#include "SharedState.h"
#include "trivar/Effects.h"
#include <QString>
#include <array>
#include <optional>

namespace qv::trivar {

// The columns of A, B, C and the results (1-based; 1, 2, 3, 4 for typed data).
struct DesignColumns {
    int A = 0, B = 0, C = 0, Results = 0;
};

// The levels of the three factors and the eight results in the standard order.
struct DesignInput {
    FactorValues Low{}, High{};
    RunValues Results{};
};

// A file holds the low and high levels in rows 1 and 2 and the eight runs in rows 3 .. 10.
inline constexpr int DesignFileRows = 10;

// The data window's shape check: more than 3 columns and exactly 10 rows. On refusal shows the
// reason, a line feed and "Choose other file", sets InputStatus = "Error" and returns the reason;
// "" when the file fits.
QString CheckDesignShape(SharedState& state, const DataTable& table);

// The first line of the data window's prompt at step 1.
QString FirstColumnPrompt();

// One click on column c of the data window at state.DataWindowStep 1 .. 4.
struct ColumnClickOutcome {
    enum class Kind { Refused, Declined, Confirmed, Complete };
    Kind Result = Kind::Declined;
    QString ProceedText; // the prompt after a confirmed step 1 .. 3
};
// A column already chosen is refused without a question. A confirmed column is stored and the
// step advances; Complete: the result column is stored, close the window and analyse.
ColumnClickOutcome ChooseDesignColumn(SharedState& state, DesignColumns& columns, int c);

struct DesignReadOutcome {
    bool Accepted = false;
    QString Message; // the refusal shown (without "Change data")
    DesignInput Input;
};
// The levels and the eight results of a file. Levels must be given and rise; every run row needs
// a result and codes of 0 or 1, each of the eight combinations exactly once. On refusal shows the
// message, a line feed and "Change data" (exclamation). A table of another shape or a column
// outside it (which the shape check and the column choice never let through) is not accepted.
DesignReadOutcome ReadFileDesign(SharedState& state, const DataTable& table, const DesignColumns& columns);

// The fields of one factor in the levels window.
struct LevelFields {
    QString Header, Dimension, High, Low;
};
struct LevelsOutcome {
    enum class Focus { None, High, Low };
    bool Accepted = false;
    int Factor = -1;                                      // 0 .. 2: the factor refused
    Focus Field = Focus::None;                            // the field to clear and focus (unreadable or empty)
    QString Message;                                      // a refusal of the two levels
    std::array<QString, FactorCount> Headers, Dimensions; // the dimensions with brackets
    FactorValues Low{}, High{};
};
// OK of the levels window: each factor's high, then low level through ParseNumber; equal levels
// and a low level not below the high one are refused. Only a complete set is returned.
LevelsOutcome ReadTypedLevels(SharedState& state, const std::array<LevelFields, FactorCount>& fields);

// A typed result: ParseNumber, then with rounding on the value of its rounded text. nullopt for
// an unreadable or empty entry (ParseNumber has warned about an unreadable one).
std::optional<double> ReadResultEntry(SharedState& state, const QString& text, bool roundingOn, int digits);

// OK of the typed design: every one of the eight results must have been typed; otherwise shows
// "Datafield for experiment j is empty" and "Change data" for the first missing run and returns
// nullopt.
std::optional<RunValues> CheckTypedResults(SharedState& state,
                                           const std::array<std::optional<double>, RunCount>& typed);

// Asks the typical standard deviation of the results until the entry is readable. A readable
// entry sets s and returns true; an empty entry or Cancel changes nothing.
bool AskStandardDeviation(SharedState& state, double& s, const QString& resultsHeader);

} // namespace qv::trivar
