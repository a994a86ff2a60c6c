#pragma once
// A user-defined formula y = f(x), typed token by token in the function editor, and its
// interpreter: functions with their bracketed arguments first, then bracket groups, then
// multiplication and division, then addition and subtraction. Brackets do not nest.
#include "DataTable.h"
#include "SharedState.h"
#include <QString>
#include <array>
#include <optional>

namespace qv {

inline constexpr int UserFunctionCells = 24;

struct UserFunction {
    // Cell i of the editor at index i - 1; each empty or one token: a canonical number, "x",
    // "-x", "+", "-", "*", "/", "(", ")", "ln", "log", "exp", "exp10", "sqr", "^2".
    std::array<QString, UserFunctionCells> Tokens;
    // The working copy one evaluation reduces: token texts, and reals in place of "x", "-x" and
    // every reduced part. WorkCount is its current length.
    std::array<Cell, UserFunctionCells> WorkTokens;
    int WorkCount = 0;
    int Count = 0;   // tokens in use
    QString Formula; // the tokens joined, as shown after "y = "
};

// The formula's value at x. Sets state.InputStatus to "" at its start and to "Error" on any
// fault; the result is then 0 and must not be used. Faults of the bracket structure are shown in
// boxes titled "Define Function"; domain faults (ln or log of v <= 0, exp of v > 227, exp10 of
// v > 99, sqr of v < 0, square of |v| > 1E49, division by 0, a result too large for a real, an
// operand, x included, or a function value that is not finite) and an operator without a left
// operand or a bracket group without anything inside are silent.
// A formula without tokens gives 0 without a fault.
double EvaluateUserFunction(UserFunction& fn, double x, SharedState& state);

// The reduction steps over the working list. Positions are 0-based and inclusive; a step that
// shortens the list returns the range's new last position. A fault sets state.InputStatus =
// "Error" and ends the step.

// Removes count cells at position; the rest moves left and the freed cells at the end empty.
void RemoveTokens(UserFunction& fn, int position, int count);
// Every "x" becomes x, every "-x" becomes -x.
void SubstituteX(UserFunction& fn, int first, int last, double x);
// From left to right each "*" or "/" (or "+" or "-") replaces its left neighbour by the result
// and removes itself and its right neighbour. An operator at the end of the range has no right
// operand and is not applied; one at its start has no left operand and is a fault.
int ReduceMulDiv(UserFunction& fn, int first, int last, SharedState& state);
int ReduceAddSub(UserFunction& fn, int first, int last, SharedState& state);
// The group that must stand at start (the cell after a function) is reduced to "(", value, ")".
void ReduceFunctionArgument(UserFunction& fn, int start, SharedState& state);
// Every function with its group becomes one value. A function in the last cell has no group:
// "Function not correctly defined".
int ReduceFunctions(UserFunction& fn, int first, int last, SharedState& state);
// The first bracket group at or after start becomes one value; returns the value's position,
// nullopt when there is no group (or on a fault).
std::optional<int> ReduceBracketGroup(UserFunction& fn, int start, SharedState& state);

} // namespace qv
