#pragma once
// What the fuzz targets share: a prompter that shows nothing and a check that stops the run.
#include "Prompter.h"
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace qv::fuzz {

// Answers every message box without showing it. Yes/No questions take their answers from the
// bits of `answers`, lowest bit first (1 = Yes); past the last bit every answer is Yes.
class SilentPrompter : public Prompter {
public:
    explicit SilentPrompter(std::uint32_t answers = ~0u, int bits = 32) : answers_(answers), bits_(bits) {}

    int MsgBox(const QString& text, int flags, const QString&) override {
        ++messages;
        lastText = text;
        if ((flags & 7) != YesNo && (flags & 7) != YesNoCancel) return AnswerOk;
        ++questions;
        const bool yes = asked_ >= bits_ || ((answers_ >> asked_) & 1u);
        ++asked_;
        return yes ? AnswerYes : AnswerNo;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }

    int messages = 0;
    int questions = 0;
    QString lastText;

private:
    std::uint32_t answers_;
    int bits_;
    int asked_ = 0;
};

[[noreturn]] inline void Fail(const char* what, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n%s\n", file, line, what, detail.c_str());
    std::abort();
}

inline std::string Show(const QString& s) {
    std::string out = "\"";
    for (QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out += char(c.unicode());
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c.unicode()));
            out += buf;
        }
    }
    return out + "\"";
}

// Any sequence of UTF-16 code units, unpaired surrogates included.
inline QString Utf16Text(FuzzedDataProvider& in, size_t maxUnits) {
    const size_t units = in.ConsumeIntegralInRange<size_t>(0, maxUnits);
    QString s;
    s.reserve(qsizetype(units));
    for (size_t k = 0; k < units && in.remaining_bytes() > 0; ++k) s.append(QChar(in.ConsumeIntegral<char16_t>()));
    return s;
}

} // namespace qv::fuzz

// The detail is only built when the property fails.
#define QV_FUZZ_CHECK(cond, detail)                                                                                    \
    do {                                                                                                               \
        if (!(cond)) ::qv::fuzz::Fail(#cond, __FILE__, __LINE__, (detail));                                            \
    } while (0)
