#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "UserFunction.h"
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string>

using namespace qv;

namespace {

UserFunction Formula(std::initializer_list<const char*> tokens) {
    UserFunction fn;
    for (const char* t : tokens) {
        fn.Tokens[fn.Count] = QString::fromLatin1(t);
        fn.Formula += fn.Tokens[fn.Count];
        ++fn.Count;
    }
    return fn;
}

struct Case {
    std::initializer_list<const char*> tokens;
    double x;
    double value;        // when it evaluates
    bool fault;          // "Error" is reported
    const char* message; // the box shown, nullptr for none
};

const Case Cases[] = {
    // Precedence and the order of the steps.
    {{"2", "*", "x", "+", "1"}, 3, 7, false, nullptr},
    {{"2", "+", "x", "*", "3"}, 3, 11, false, nullptr},
    {{"(", "x", "+", "1", ")", "*", "2"}, 3, 8, false, nullptr},
    {{"2", "*", "(", "x", "-", "1", ")", "+", "(", "x", "/", "4", ")"}, 3, 4.75, false, nullptr},
    {{"10", "-", "x", "-", "2"}, 3, 5, false, nullptr},
    {{"12", "/", "x", "/", "2"}, 3, 2, false, nullptr},
    {{"-x", "*", "1.5E+01"}, 2, -30, false, nullptr},
    {{"x"}, 4, 4, false, nullptr},
    // Functions.
    {{"sqr", "(", "x", ")"}, 4, 2, false, nullptr},
    {{"sqr", "(", "x", ")"}, -1, 0, true, nullptr},
    {{"^2", "(", "-x", ")"}, 3, 9, false, nullptr},
    {{"ln", "(", "x", "*", "x", ")"}, std::exp(1.0), 2, false, nullptr},
    {{"log", "(", "x", ")", "+", "1"}, 100, 3, false, nullptr},
    {{"exp10", "(", "x", "-", "1", ")"}, 3, 100, false, nullptr},
    {{"2", "*", "exp", "(", "0", ")"}, 0, 2, false, nullptr},
    {{"(", "sqr", "(", "x", ")", "+", "1", ")", "*", "2"}, 9, 8, false, nullptr},
    // Silent domain faults.
    {{"ln", "(", "x", "-", "3", ")"}, 2, 0, true, nullptr},
    {{"log", "(", "x", ")"}, 0, 0, true, nullptr},
    {{"exp", "(", "x", ")"}, 228, 0, true, nullptr},
    {{"exp", "(", "x", ")"}, 227, std::exp(227.0), false, nullptr},
    {{"exp10", "(", "x", ")"}, 99.5, 0, true, nullptr},
    {{"^2", "(", "x", ")"}, 2E49, 0, true, nullptr},
    {{"x", "/", "(", "x", "-", "2", ")"}, 2, 0, true, nullptr},
    {{"x", "*", "x", "*", "x", "*", "x"}, 1E99, 0, true, nullptr}, // no infinity as a value
    // The bracket structure.
    {{"ln", "(", "exp", "(", "x", ")", ")"}, 1, 0, true, "Two opening brackets without closing between"},
    {{"ln", "x"}, 1, 0, true, "Function not correctly defined"},
    {{"sqr", "(", "x"}, 1, 0, true, "Function without brackets"},
    {{"(", "(", "x", ")", ")"}, 1, 0, true, "Two opening brakets without closing between"},
    {{"x", ")"}, 1, 0, true, "Closing bracket without opening"},
    {{"(", "x", "+", "1"}, 1, 0, true, "Opening bracket without closing"},
    // A function at the very end has no group.
    {{"x", "+", "ln"}, 1, 0, true, "Function not correctly defined"},
    {{"ln"}, 1, 0, true, "Function not correctly defined"},
    // An operator at the end has no right operand and is not applied.
    {{"x", "+"}, 5, 5, false, nullptr},
    {{"(", "x", "*", ")", "+", "1"}, 5, 6, false, nullptr},
    // Two operands without an operator: the first is kept.
    {{"x", "7"}, 5, 5, false, nullptr},
    {{"(", "x", "7", ")", "*", "2"}, 5, 10, false, nullptr},
    // An operator without a left operand is refused, at the start and first inside a group.
    {{"-", "x"}, 5, 0, true, nullptr},
    {{"*", "x"}, 5, 0, true, nullptr},
    {{"2", "*", "(", "-", "x", ")"}, 5, 0, true, nullptr},
    {{"sqr", "(", "+", "x", ")"}, 5, 0, true, nullptr},
    {{"+"}, 5, 0, true, nullptr},
    // Groups with nothing inside.
    {{"(", ")"}, 5, 0, true, nullptr},
    {{"ln", "(", ")"}, 5, 0, true, nullptr},
    {{"x", "*", "(", ")"}, 5, 0, true, nullptr},
};

TEST(EvaluateUserFunction, EdgeCases) {
    for (const Case& c : Cases) {
        UserFunction fn = Formula(c.tokens);
        SCOPED_TRACE(testing::Message() << "y = " << fn.Formula.toStdString() << " at x = " << c.x);
        ScriptedPrompter p;
        if (c.message) p.ExpectMessage(c.message);
        SharedState s(p);
        s.InputStatus = "InputError"; // cleared at the start
        const double y = EvaluateUserFunction(fn, c.x, s);
        EXPECT_EQ(s.InputStatus.toStdString(), c.fault ? "Error" : "");
        if (c.fault)
            EXPECT_EQ(y, 0);
        else
            EXPECT_NEAR(y, c.value, 1e-12 * std::fabs(c.value));
        EXPECT_TRUE(p.Done());
        if (c.message) {
            EXPECT_EQ(p.LastFlags(), Exclamation);
            EXPECT_EQ(p.LastTitle().toStdString(), "Define Function");
        }
        // The tokens themselves are never reduced.
        EXPECT_EQ(fn.Formula, Formula(c.tokens).Formula);
        for (int i = 0; i < fn.Count; ++i) EXPECT_EQ(fn.Tokens[i], Formula(c.tokens).Tokens[i]);
    }
}

// Every operand and every function value must be a real: an x of NaN or infinity, or a
// constant too long for a real, is the silent fault, never a result.
TEST(EvaluateUserFunction, NonFiniteValuesAreFaults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string huge = "1" + std::string(309, '0');
    const Case cases[] = {
        {{"x"}, inf, 0, true, nullptr},
        {{"x"}, -inf, 0, true, nullptr},
        {{"x"}, nan, 0, true, nullptr},
        {{"-x"}, -inf, 0, true, nullptr},
        {{"(", "x", ")"}, inf, 0, true, nullptr},
        {{"x", "7"}, inf, 0, true, nullptr},
        {{"sqr", "(", "x", ")"}, inf, 0, true, nullptr},
        {{"ln", "(", "x", ")"}, inf, 0, true, nullptr},
        {{"log", "(", "x", ")"}, nan, 0, true, nullptr},
        {{"exp", "(", "x", ")"}, nan, 0, true, nullptr},
        {{"exp", "(", "-x", ")"}, inf, 0, true, nullptr}, // e to the minus infinity is no 0
        {{"^2", "(", "x", ")"}, nan, 0, true, nullptr},
        {{"1", "/", "x"}, inf, 0, true, nullptr},
        {{"x", "*", "0"}, inf, 0, true, nullptr},
        {{huge.c_str()}, 1, 0, true, nullptr},
        {{"2", "*", huge.c_str()}, 1, 0, true, nullptr},
        {{"sqr", "(", huge.c_str(), ")"}, 1, 0, true, nullptr},
        // Near the largest real everything finite still counts.
        {{"x", "*", "1"}, 1.7E308, 1.7E308, false, nullptr},
    };
    for (const Case& c : cases) {
        UserFunction fn = Formula(c.tokens);
        SCOPED_TRACE(testing::Message() << "y = " << fn.Formula.left(20).toStdString() << " at x = " << c.x);
        ScriptedPrompter p;
        SharedState s(p);
        const double y = EvaluateUserFunction(fn, c.x, s);
        EXPECT_EQ(s.InputStatus.toStdString(), c.fault ? "Error" : "");
        EXPECT_EQ(y, c.value);
        EXPECT_TRUE(p.Transcript().isEmpty());
    }
}

TEST(EvaluateUserFunction, EmptyFormulaIsZero) {
    ScriptedPrompter p;
    SharedState s(p);
    UserFunction fn;
    EXPECT_EQ(EvaluateUserFunction(fn, 3, s), 0);
    EXPECT_EQ(s.InputStatus, "");
    // Tokens emptied (the editor's Exit) while the count stays.
    fn = Formula({"x", "+", "1"});
    fn.Tokens = {};
    EXPECT_EQ(EvaluateUserFunction(fn, 3, s), 0);
    EXPECT_EQ(s.InputStatus, "");
    // A count beyond the cells reads only the cells.
    fn = Formula({"x"});
    fn.Count = 99;
    EXPECT_EQ(EvaluateUserFunction(fn, 3, s), 3);
    fn.Count = -1;
    EXPECT_EQ(EvaluateUserFunction(fn, 3, s), 0);
}

TEST(EvaluateUserFunction, FullFormulaOfTwentyFourCells) {
    ScriptedPrompter p;
    SharedState s(p);
    // sqr(x + 1 + ... + 1): ten additions inside a function's group fill every cell.
    UserFunction fn;
    fn.Tokens[0] = "sqr";
    fn.Tokens[1] = "(";
    for (int i = 0; i < 21; ++i) fn.Tokens[2 + i] = i == 0 ? "x" : (i % 2 == 1 ? "+" : "1");
    fn.Tokens[23] = ")";
    fn.Count = UserFunctionCells;
    EXPECT_EQ(EvaluateUserFunction(fn, 6, s), 4);
    // Repeated evaluations start from the tokens again.
    EXPECT_EQ(EvaluateUserFunction(fn, 15, s), 5);
    EXPECT_EQ(s.InputStatus, "");
}

TEST(ReductionSteps, RemoveTokensEmptiesTheFreedCells) {
    UserFunction fn = Formula({"1", "+", "2", "*", "3"});
    ScriptedPrompter p;
    SharedState s(p);
    EvaluateUserFunction(fn, 0, s); // leaves one value in the list
    EXPECT_EQ(fn.WorkCount, 1);
    for (int i = 1; i < UserFunctionCells; ++i) EXPECT_TRUE(fn.WorkTokens[i].IsMissing()) << i;

    for (int i = 0; i < 5; ++i) fn.WorkTokens[i] = Cell::FromText(fn.Tokens[i]);
    fn.WorkCount = 5;
    RemoveTokens(fn, 1, 2);
    EXPECT_EQ(fn.WorkCount, 3);
    EXPECT_EQ(fn.WorkTokens[1].text, "*");
    EXPECT_TRUE(fn.WorkTokens[3].IsMissing());
    RemoveTokens(fn, 2, 10); // never beyond the list
    EXPECT_EQ(fn.WorkCount, 2);
    RemoveTokens(fn, 5, 1);
    EXPECT_EQ(fn.WorkCount, 2);
}

} // namespace
