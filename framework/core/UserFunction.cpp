/*
 * Evaluates a formula by rewriting a working list of cells in place and reading the result from
 * cell 0. EvaluateUserFunction copies the tokens, puts in x and then reduces functions, bracket
 * groups, products and sums in that order. The reductions shorten the list through RemoveTokens,
 * so cells behind a reduced part move left and earlier positions there no longer hold. Faults
 * travel in state.InputStatus, which has to be tested after a reduction before its result is used.
 */
#include "UserFunction.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

const QString ErrorStatus = QStringLiteral("Error");

bool IsToken(const Cell& c, const char* token) { return c.kind == Cell::Kind::Text && c.text == QLatin1String(token); }

// The square is a function like the others and stands before its argument: "^2 ( 3 )" gives 9.
bool IsFunction(const Cell& c) {
    return IsToken(c, "ln") || IsToken(c, "log") || IsToken(c, "exp") || IsToken(c, "exp10") || IsToken(c, "sqr") ||
           IsToken(c, "^2");
}

bool Failed(const SharedState& state) { return state.InputStatus == ErrorStatus; }

void Fail(SharedState& state) { state.InputStatus = ErrorStatus; }

void FailWith(SharedState& state, const QString& message) {
    state.MsgBox(message, Exclamation, QStringLiteral("Define Function"));
    state.InputStatus = ErrorStatus;
}

// One pass of a pair of binary operators over first..last.
int ReduceBinary(UserFunction& fn, int first, int last, const char* op1, const char* op2, SharedState& state) {
    auto& w = fn.WorkTokens;
    int i = first;
    while (i <= last) {
        const bool isOp1 = IsToken(w[i], op1);
        if (!isOp1 && !IsToken(w[i], op2)) {
            ++i;
            continue;
        }
        // Nothing left of it in the range: the cell before is outside the list or the "(".
        if (i == first) {
            Fail(state);
            return last;
        }
        if (i == last) break; // no right operand: not applied
        const double left = NumericValue(w[i - 1]);
        const double right = NumericValue(w[i + 1]);
        if (!std::isfinite(left) || !std::isfinite(right)) {
            Fail(state);
            return last;
        }
        double v;
        // The first operator of the pair tells which pass is running; isOp1 then picks the
        // operation within it.
        if (op1[0] == '*') {
            if (!isOp1 && right == 0) {
                Fail(state);
                return last;
            }
            v = isOp1 ? left * right : left / right;
        } else {
            v = isOp1 ? left + right : left - right;
        }
        if (!std::isfinite(v)) {
            Fail(state);
            return last;
        }
        w[i - 1] = Cell::FromReal(v);
        // The next operator moves into position i, so i is not advanced. In 8 / 4 / 2 the first
        // step leaves 2 / 2 with i = 1 on the remaining "/" and last down from 4 to 2; the second
        // step gives 1.
        RemoveTokens(fn, i, 2);
        last -= 2;
    }
    return last;
}

// Reduces first..last to one value; the cells after the first that the reduction leaves (two
// operands without an operator between them) are dropped. Returns the number of cells removed.
int ReduceInside(UserFunction& fn, int first, int last, SharedState& state) {
    const int before = fn.WorkCount;
    last = ReduceMulDiv(fn, first, last, state);
    if (Failed(state)) return before - fn.WorkCount;
    last = ReduceAddSub(fn, first, last, state);
    if (Failed(state)) return before - fn.WorkCount;
    // "( 2 3 )" keeps only the 2. Callers count on exactly one cell between the brackets when they
    // read the value and remove the group.
    if (last > first) RemoveTokens(fn, first + 1, last - first);
    return before - fn.WorkCount;
}

} // namespace

void RemoveTokens(UserFunction& fn, int position, int count) {
    auto& w = fn.WorkTokens;
    const int n = fn.WorkCount;
    if (position < 0 || count <= 0 || position >= n) return;
    count = std::min(count, n - position);
    // Removing 2 cells at position 1 of 5 moves cells 3 and 4 to 1 and 2; the fill then empties 3
    // and 4, which would otherwise still hold their old tokens.
    std::move(w.begin() + position + count, w.begin() + n, w.begin() + position);
    std::fill(w.begin() + (n - count), w.begin() + n, Cell{});
    fn.WorkCount = n - count;
}

// An x that is not finite is put in unchanged; the step that reads it as an operand raises the
// fault.
void SubstituteX(UserFunction& fn, int first, int last, double x) {
    for (int i = std::max(first, 0); i <= last && i < fn.WorkCount; ++i) {
        if (IsToken(fn.WorkTokens[i], "x"))
            fn.WorkTokens[i] = Cell::FromReal(x);
        else if (IsToken(fn.WorkTokens[i], "-x"))
            fn.WorkTokens[i] = Cell::FromReal(-x);
    }
}

int ReduceMulDiv(UserFunction& fn, int first, int last, SharedState& state) {
    return ReduceBinary(fn, first, std::min(last, fn.WorkCount - 1), "*", "/", state);
}

int ReduceAddSub(UserFunction& fn, int first, int last, SharedState& state) {
    return ReduceBinary(fn, first, std::min(last, fn.WorkCount - 1), "+", "-", state);
}

void ReduceFunctionArgument(UserFunction& fn, int start, SharedState& state) {
    const auto& w = fn.WorkTokens;
    // A function at the end of the formula has no group either.
    if (start >= fn.WorkCount || !IsToken(w[start], "(")) {
        FailWith(state, "Function not correctly defined");
        return;
    }
    // The first ")" ends the argument, so another "(" before it is refused. This also rules out a
    // function inside a function's argument, as in "ln ( exp ( 1 ) )".
    int close = start + 1;
    for (; close < fn.WorkCount; ++close) {
        if (IsToken(w[close], ")")) break;
        if (IsToken(w[close], "(")) {
            FailWith(state, "Two opening brackets without closing between");
            return;
        }
    }
    if (close == fn.WorkCount) {
        FailWith(state, "Function without brackets");
        return;
    }
    if (close == start + 1) { // "(" ")" holds no argument
        Fail(state);
        return;
    }
    ReduceInside(fn, start + 1, close - 1, state);
}

int ReduceFunctions(UserFunction& fn, int first, int last, SharedState& state) {
    auto& w = fn.WorkTokens;
    last = std::min(last, fn.WorkCount - 1);
    for (int i = std::max(first, 0); i <= last; ++i) {
        if (!IsFunction(w[i])) continue;
        const int before = fn.WorkCount;
        ReduceFunctionArgument(fn, i + 1, state);
        if (Failed(state)) return last;
        // For "ln ( 2 * 3 )" the argument's reduction removes 2 cells, so last goes from 5 to 3
        // and the value 6 stands at i + 2, behind the "(". Removing the three group cells below
        // then brings last to 0.
        last -= before - fn.WorkCount;
        const double v = NumericValue(w[i + 2]);
        double y = 0;
        bool fault = false;
        if (!std::isfinite(v)) { // an x of NaN or infinity passes the domain tests below
            fault = true;
        } else if (IsToken(w[i], "ln")) {
            fault = v <= 0;
            if (!fault) y = std::log(v);
        } else if (IsToken(w[i], "log")) {
            fault = v <= 0;
            if (!fault) y = Log10(v);
        } else if (IsToken(w[i], "exp")) {
            // These bounds apply long before a double overflows: exp(227) is about 3.8E98, and the
            // limits of exp10 and "^2" allow 1E99 and 1E98.
            fault = v > 227;
            if (!fault) y = std::exp(v);
        } else if (IsToken(w[i], "exp10")) {
            fault = v > 99;
            if (!fault) y = std::pow(10.0, v);
        } else if (IsToken(w[i], "sqr")) {
            fault = v < 0;
            if (!fault) y = std::sqrt(v);
        } else { // "^2"
            fault = std::fabs(v) > 1E49;
            if (!fault) y = v * v;
        }
        if (fault || !std::isfinite(y)) {
            Fail(state);
            return last;
        }
        w[i] = Cell::FromReal(y);
        RemoveTokens(fn, i + 1, 3);
        last -= 3;
    }
    return last;
}

std::optional<int> ReduceBracketGroup(UserFunction& fn, int start, SharedState& state) {
    auto& w = fn.WorkTokens;
    int open = std::max(start, 0);
    for (; open < fn.WorkCount; ++open) {
        if (IsToken(w[open], "(")) break;
        if (IsToken(w[open], ")")) {
            FailWith(state, "Closing bracket without opening");
            return std::nullopt;
        }
    }
    // Finding no further group is the normal end and no fault. Both return nullopt, so the caller
    // must look at InputStatus to tell them apart.
    if (open >= fn.WorkCount) return std::nullopt;
    int close = open + 1;
    for (; close < fn.WorkCount; ++close) {
        if (IsToken(w[close], ")")) break;
        if (IsToken(w[close], "(")) {
            FailWith(state, "Two opening brakets without closing between");
            return std::nullopt;
        }
    }
    if (close == fn.WorkCount) {
        FailWith(state, "Opening bracket without closing");
        return std::nullopt;
    }
    if (close == open + 1) {
        Fail(state);
        return std::nullopt;
    }
    ReduceInside(fn, open + 1, close - 1, state);
    if (Failed(state)) return std::nullopt;
    // "(", value, ")" becomes the value.
    w[open] = w[open + 1];
    RemoveTokens(fn, open + 1, 2);
    // The value now stands where the "(" was, so the next search can start at this position
    // without missing a group.
    return open;
}

double EvaluateUserFunction(UserFunction& fn, double x, SharedState& state) {
    // A fault left from an earlier evaluation would otherwise make the first Failed test end this
    // one.
    state.InputStatus = QString();
    fn.WorkTokens.fill(Cell{});
    fn.WorkCount = std::clamp(fn.Count, 0, UserFunctionCells);
    for (int i = 0; i < fn.WorkCount; ++i)
        if (!fn.Tokens[i].isEmpty()) fn.WorkTokens[i] = Cell::FromText(fn.Tokens[i]);
    if (fn.WorkCount == 0) return 0;
    SubstituteX(fn, 0, fn.WorkCount - 1, x);

    // Functions go first because their brackets would count as nested in the group search: "( ln (
    // 2 ) + 1 )" becomes "( 0.693 + 1 )", a single level.
    ReduceFunctions(fn, 0, fn.WorkCount - 1, state);
    if (Failed(state)) return 0;

    int s = 0;
    for (;;) {
        const std::optional<int> group = ReduceBracketGroup(fn, s, state);
        if (Failed(state)) return 0;
        // In "2 * ( 3 + 4 )" the group becomes 7 at position 2, the last of three cells, so
        // nothing is left to search.
        if (!group || *group == fn.WorkCount - 1) break;
        s = *group;
    }

    // The shortened range goes on to the sums: 2 + 3 * 4 becomes 2 + 12 with last = 2, and then
    // 14.
    const int last = ReduceMulDiv(fn, 0, fn.WorkCount - 1, state);
    if (Failed(state)) return 0;
    ReduceAddSub(fn, 0, last, state);
    if (Failed(state)) return 0;
    // A lone operand reaches here unchecked: an x or a constant beyond the range of reals.
    const double y = NumericValue(fn.WorkTokens[0]);
    if (!std::isfinite(y)) {
        Fail(state);
        return 0;
    }
    return y;
}

} // namespace qv
