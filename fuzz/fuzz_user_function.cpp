// EvaluateUserFunction over any token list of up to 24 tokens and any x: no crash, no read
// outside the list (the build checks every index of the token arrays), and the documented
// outcome: "" with a value or "Error" with 0, boxes only for faults of the bracket structure.
#include "FuzzSupport.h"
#include "NumberText.h"
#include "SharedState.h"
#include "UserFunction.h"
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

using namespace qv;
using namespace qv::fuzz;

namespace {

const char* const Tokens[] = {"x",   "-x", "+", "-", "*", "/",  "(",   ")",   "ln", "log",   "exp",   "exp10",
                              "sqr", "^2", "0", "1", "2", "-1", "0.5", "227", "99", "1E+49", "1E-99", ""};

QString AnyToken(FuzzedDataProvider& in) {
    const int kind = in.ConsumeIntegralInRange<int>(0, 9);
    if (kind < 8) return QString::fromLatin1(Tokens[in.ConsumeIntegralInRange<size_t>(0, std::size(Tokens) - 1)]);
    // A number as the editor takes it, or any text the cell may hold.
    const std::string raw = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, 12));
    const QString text = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    QString canonical;
    if (kind == 8 && ScanNumber(text, canonical) == NumberScan::Number) return canonical;
    return text;
}

std::string Describe(const UserFunction& fn, double x) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "x = %.17g, Count = %d:", x, fn.Count);
    std::string s = buf;
    for (const QString& t : fn.Tokens) s += " " + Show(t);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    double x = 0;
    const auto raw = in.ConsumeBytes<unsigned char>(sizeof x);
    if (!raw.empty()) std::memcpy(&x, raw.data(), raw.size());

    UserFunction fn;
    const int tokens = in.ConsumeIntegralInRange<int>(0, UserFunctionCells);
    for (int i = 0; i < tokens; ++i) fn.Tokens[size_t(i)] = AnyToken(in);
    // Count normally tells the tokens in use; a count that does not fit the cells must not be
    // trusted either.
    const int countKind = in.ConsumeIntegralInRange<int>(0, 7);
    fn.Count = countKind == 0 ? in.ConsumeIntegralInRange<int>(-3, UserFunctionCells + 3) : tokens;

    SilentPrompter prompter;
    SharedState state(prompter);
    state.InputStatus = "stale";
    const double y = EvaluateUserFunction(fn, x, state);
    const std::string what = Describe(fn, x);
    QV_FUZZ_CHECK(state.InputStatus.isEmpty() || state.InputStatus == "Error",
                  what + " status " + Show(state.InputStatus));
    const bool fault = state.InputStatus == "Error";
    QV_FUZZ_CHECK(!fault || y == 0, what);
    QV_FUZZ_CHECK(prompter.messages <= 1 && (prompter.messages == 0 || fault), what + " " + Show(prompter.lastText));
    // Whatever x and the constants are, a result is a real or the fault is reported.
    QV_FUZZ_CHECK(fault || std::isfinite(y), what);
    QV_FUZZ_CHECK(fn.WorkCount >= 0 && fn.WorkCount <= UserFunctionCells, what);

    // The working list is rebuilt from the tokens each time: the same x gives the same outcome.
    SilentPrompter again;
    SharedState state2(again);
    const double y2 = EvaluateUserFunction(fn, x, state2);
    QV_FUZZ_CHECK(state2.InputStatus == state.InputStatus && again.messages == prompter.messages, what);
    QV_FUZZ_CHECK(std::memcmp(&y, &y2, sizeof y) == 0 || (std::isnan(y) && std::isnan(y2)), what);
    return 0;
}
