// ParseNumber over any text: nothing crashes, the four outcomes agree with what ParseNumber
// reports, and a canonical text reads back to itself and to the finite value it spells.
#include "FuzzSupport.h"
#include "NumberText.h"
#include "SharedState.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace qv;
using namespace qv::fuzz;

namespace {

// An optional "-", digits with at most one ".", at least one digit, and an optional "E" with a
// sign and one or two digits.
bool IsCanonical(const QString& c) {
    qsizetype i = 0;
    const qsizetype n = c.size();
    if (i < n && c[i] == u'-') ++i;
    int digits = 0, points = 0;
    for (; i < n && c[i] != u'E'; ++i) {
        if (c[i] == u'.')
            ++points;
        else if (c[i] >= u'0' && c[i] <= u'9')
            ++digits;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    if (i == n) return true;
    ++i;
    if (i == n || (c[i] != u'+' && c[i] != u'-')) return false;
    ++i;
    const qsizetype expDigits = n - i;
    if (expDigits < 1 || expDigits > 2) return false;
    for (; i < n; ++i)
        if (c[i] < u'0' || c[i] > u'9') return false;
    return true;
}

// The longest numeric beginning of text as plain ASCII for strtod: after blanks and tabs, a
// sign, digits, one point and digits (one digit at least), and "E" or "e" with a sign and digits.
std::string NumericBeginning(const QString& text) {
    const auto digit = [&](qsizetype k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::string out;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) out += char(text[i++].unicode());
    int digits = 0;
    for (; digit(i); ++i, ++digits) out += char(text[i].unicode());
    if (i < text.size() && text[i] == u'.') {
        out += '.';
        for (++i; digit(i); ++i, ++digits) out += char(text[i].unicode());
    }
    if (digits == 0) return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) exponent += char(text[j++].unicode());
        if (digit(j)) {
            for (; digit(j); ++j) exponent += char(text[j].unicode());
            out += exponent;
        }
    }
    return out;
}

void CheckText(const QString& text) {
    QString canonical;
    const NumberScan scan = ScanNumber(text, canonical);

    SilentPrompter prompter;
    SharedState state(prompter);
    const ParseResult parsed = ParseNumber(text, state);
    const ParseResult quiet = ParseNumberQuiet(text);
    switch (scan) {
    case NumberScan::Missing: QV_FUZZ_CHECK(!parsed && !quiet && prompter.messages == 0, Show(text)); break;
    case NumberScan::Blank:
        QV_FUZZ_CHECK(parsed && parsed->isEmpty() && quiet && quiet->isEmpty() && prompter.messages == 0, Show(text));
        QV_FUZZ_CHECK(state.InputStatus.isEmpty(), Show(text));
        break;
    case NumberScan::Refused:
        QV_FUZZ_CHECK(parsed && parsed->isEmpty() && quiet && quiet->isEmpty(), Show(text));
        QV_FUZZ_CHECK(prompter.messages == 1 && state.InputStatus == "InputError", Show(text));
        // A text too long for a message box is quoted by its start.
        QV_FUZZ_CHECK(prompter.lastText.startsWith("Entry '" + (text.size() > 80 ? text.left(77) + "..." : text) + "'"),
                      Show(text));
        break;
    case NumberScan::Number: {
        QV_FUZZ_CHECK(parsed && *parsed == canonical && quiet && *quiet == canonical, Show(text));
        QV_FUZZ_CHECK(prompter.messages == 0 && state.InputStatus.isEmpty(), Show(text));
        QV_FUZZ_CHECK(IsCanonical(canonical), Show(text) + " -> " + Show(canonical));
        // Canonical texts read back as they are.
        QString again;
        QV_FUZZ_CHECK(ScanNumber(canonical, again) == NumberScan::Number && again == canonical,
                      Show(text) + " -> " + Show(canonical) + " -> " + Show(again));
        // Their leading-number value is the whole text's value, rounded as strtod rounds it.
        const double value = LeadingNumberValue(canonical);
        const std::string ascii = canonical.toStdString();
        const double expected = std::strtod(ascii.c_str(), nullptr);
        QV_FUZZ_CHECK(std::memcmp(&value, &expected, sizeof value) == 0 || (value == 0 && expected == 0),
                      Show(canonical) + " value " + std::to_string(value) + " expected " + std::to_string(expected));
        QV_FUZZ_CHECK(LeadingNumberValue(again) == value || std::isnan(value), Show(canonical));
        // A number is a real: a text beyond their range is refused.
        QV_FUZZ_CHECK(std::isfinite(value), Show(canonical));
        break;
    }
    }
    // Any text has a leading-number value, the one strtod gives its numeric beginning.
    const double leading = LeadingNumberValue(text);
    const std::string beginning = NumericBeginning(text);
    const double reference = beginning.empty() ? 0.0 : std::strtod(beginning.c_str(), nullptr);
    QV_FUZZ_CHECK(leading == reference,
                  Show(text) + " value " + std::to_string(leading) + " strtod " + std::to_string(reference));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const auto* chars = reinterpret_cast<const char*>(data);
    // The same bytes as one character each, as UTF-8 and as UTF-16 code units.
    CheckText(QString::fromLatin1(chars, qsizetype(size)));
    CheckText(QString::fromUtf8(chars, qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    CheckText(units);
    return 0;
}
