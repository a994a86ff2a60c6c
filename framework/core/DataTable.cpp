#include "DataTable.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// The characters of a canonical number text, four bits each: a character's code is the low four
// bits of its distance from '0', but for 'E', whose distance has those of '5'.
constexpr char PackedChars[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '?', '+', 'E', '-', '.', '?'};
constexpr int CodeOfE = 12;

constexpr std::array<signed char, 256> MakeNibbles() {
    std::array<signed char, 256> t{};
    for (auto& v : t) v = -1;
    for (int k = 0; k < 16; ++k)
        if (PackedChars[k] != '?') t[static_cast<unsigned char>(PackedChars[k])] = static_cast<signed char>(k);
    return t;
}
static_assert(((0x2E - 0x30) & 0xF) == MakeNibbles()['.'] && ((0x2D - 0x30) & 0xF) == MakeNibbles()['-'] &&
              ((0x2B - 0x30) & 0xF) == MakeNibbles()['+'] && MakeNibbles()['E'] == CodeOfE);
constexpr auto Nibbles = MakeNibbles();

} // namespace

CellText CellText::FromLatin1(const char* p, std::size_t n) {
    CellText t;
    t.SetLatin1(p, n);
    return t;
}

void CellText::SetLatin1Other(const char* p, std::size_t n) {
    if (IsHeap()) FreeHeap();
    std::memset(b_, 0, sizeof b_);
    if (n <= BytesMax) {
        std::memcpy(b_, p, n);
        b_[14] = static_cast<unsigned char>(n);
        return;
    }
    if (n <= PackedMax) {
        // Two words of nibbles, nibble k at bit 4 (k mod 16) of word k / 16; a character outside
        // the set makes bad true.
        bool bad;
        std::uint64_t w[2];
#if defined(__SSE2__)
        // Sixteen characters a step, loaded straight from the text: its first sixteen and its
        // last sixteen (which overlap the first for fewer than 32). Each byte's code from
        // compares, then byte pairs into one.
        const auto classify = [](__m128i b, std::uint64_t& word) {
            const __m128i digit = _mm_sub_epi8(b, _mm_set1_epi8('0'));
            // Unsigned digit <= 9: the minimum of it and 9 is itself.
            const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
            const auto is = [&](char c) { return _mm_cmpeq_epi8(b, _mm_set1_epi8(c)); };
            const __m128i point = is('.'), minus = is('-'), plus = is('+'), e = is('E');
            const __m128i code = _mm_xor_si128(_mm_and_si128(digit, _mm_set1_epi8(0xF)),
                                               _mm_and_si128(e, _mm_set1_epi8(5 ^ CodeOfE)));
            // Each 16-bit lane: its low byte's code | its high byte's code << 4; then the lanes
            // to bytes.
            const __m128i pairs = _mm_or_si128(_mm_and_si128(code, _mm_set1_epi16(0x00FF)),
                                               _mm_slli_epi16(_mm_srli_epi16(code, 8), 4));
            word = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(pairs, pairs)));
            const __m128i known =
                _mm_or_si128(_mm_or_si128(isDigit, point), _mm_or_si128(_mm_or_si128(minus, plus), e));
            return unsigned(_mm_movemask_epi8(known));
        };
        if (n >= 16) {
            std::uint64_t last = 0;
            const unsigned knownFirst = classify(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), w[0]);
            const unsigned knownLast =
                classify(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)), last);
            // Of the last sixteen, those before character 16 are the first's.
            const int skip = 32 - int(n);
            const unsigned ownLast = skip >= 16 ? 0u : (0xFFFFu << skip) & 0xFFFFu;
            w[1] = skip >= 16 ? 0 : last >> (4 * skip);
            bad = (~knownFirst & 0xFFFFu) != 0 || (~knownLast & ownLast) != 0;
        } else {
            // Fifteen: one at a time, without reading past the text.
            bad = false;
            std::uint64_t x = 0;
            for (std::size_t k = 0; k < n; ++k) {
                const int v = Nibbles[static_cast<unsigned char>(p[k])];
                bad = bad || v < 0;
                x |= std::uint64_t(v & 0xF) << (k * 4);
            }
            w[0] = x;
            w[1] = 0;
        }
#else
        // A lookup and a shift a character, each word in a register of its own.
        int badCodes = 0;
        const auto word = [&](std::size_t from, std::size_t to) {
            std::uint64_t x = 0;
            for (std::size_t k = from; k < to; ++k) {
                const int v = Nibbles[static_cast<unsigned char>(p[k])];
                badCodes |= v;
                x |= std::uint64_t(v & 0xF) << ((k - from) * 4);
            }
            return x;
        };
        w[0] = word(0, std::min<std::size_t>(n, 16));
        w[1] = n > 16 ? word(16, n) : 0;
        bad = badCodes < 0;
#endif
        if (!bad) {
            std::memcpy(b_, w, 14);
            b_[14] = static_cast<unsigned char>(PackedTag | n);
            return;
        }
    }
    KeepOnHeap(new QString(QString::fromLatin1(p, qsizetype(n))));
}

CellText::CellText(QStringView text) : b_{} {
    const qsizetype n = text.size();
    if (n <= PackedMax) {
        char bytes[PackedMax];
        bool latin1 = true;
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t c = text.utf16()[k];
            if (c > 0xFF) {
                latin1 = false;
                break;
            }
            bytes[k] = char(c);
        }
        if (latin1) {
            *this = FromLatin1(bytes, std::size_t(n));
            return;
        }
    }
    KeepOnHeap(new QString(text.toString()));
}

CellText::CellText(const CellText& other) : b_{} {
    if (other.IsHeap()) {
        KeepOnHeap(new QString(*other.Heap()));
    } else {
        std::memcpy(b_, other.b_, sizeof b_);
    }
}

QString* CellText::Heap() const {
    QString* s;
    std::memcpy(&s, b_, sizeof s);
    return s;
}

void CellText::KeepOnHeap(QString* s) {
    std::memcpy(b_, &s, sizeof s);
    b_[14] = HeapTag;
    heapTexts_.fetch_add(1, std::memory_order_relaxed);
}

void CellText::FreeHeap() {
    delete Heap();
    heapTexts_.fetch_sub(1, std::memory_order_release);
}

qsizetype CellText::size() const {
    const unsigned char tag = b_[14];
    if (tag == HeapTag) return Heap()->size();
    if (tag & PackedTag) return tag & 0x3F;
    return tag;
}

qsizetype CellText::ToLatin1Other(char* out) const {
    const unsigned char tag = b_[14];
    if (tag == HeapTag) {
        const QString& s = *Heap();
        const auto* u = reinterpret_cast<const char16_t*>(s.utf16());
        for (qsizetype k = 0; k < s.size(); ++k) {
            if (u[k] > 0xFF) return -1;
            out[k] = char(u[k]);
        }
        return s.size();
    }
    if (tag & PackedTag) {
        const int n = tag & 0x3F;
        std::uint64_t w[2] = {0, 0};
        std::memcpy(w, b_, 14);
        for (int k = 0; k < n; ++k) out[k] = PackedChars[(w[k >> 4] >> ((k & 15) * 4)) & 0xF];
        return n;
    }
    std::memcpy(out, b_, BytesMax);
    return tag;
}

qint64 CellText::AsciiWeightOther(const qint64* weights, qint64 digitWeight) const {
    const unsigned char tag = b_[14];
    if (tag == HeapTag || !(tag & PackedTag)) return -1;
    // A packed number: every character is printable; digits are the nibbles below 10.
    const int n = tag & 0x3F;
    std::uint64_t w[2] = {0, 0};
    std::memcpy(w, b_, 14);
    qint64 sum = 0;
    if (digitWeight < 0) {
        for (int k = 0; k < n; ++k)
            sum += weights[static_cast<unsigned char>(PackedChars[(w[k >> 4] >> ((k & 15) * 4)) & 0xF])];
        return sum;
    }
    constexpr std::uint64_t Ones = 0x1111111111111111ULL;
    int others = 0;
    for (int h = 0; h < 2 && 16 * h < n; ++h) {
        const int left = n - 16 * h;
        const std::uint64_t valid = left >= 16 ? Ones : ((std::uint64_t(1) << (4 * left)) - 1) & Ones;
        const std::uint64_t x = w[h];
        for (std::uint64_t non = (x >> 3) & ((x >> 2) | (x >> 1)) & valid; non != 0; non &= non - 1, ++others)
            sum += weights[static_cast<unsigned char>(PackedChars[(x >> std::countr_zero(non)) & 0xF])];
    }
    return sum + qint64(n - others) * digitWeight;
}

QString CellText::toString() const {
    if (IsHeap()) return *Heap();
    char bytes[PackedMax];
    const qsizetype n = ToLatin1(bytes);
    return QString::fromLatin1(bytes, n);
}

std::string CellText::toStdString() const { return toString().toStdString(); }

bool CellText::operator==(const CellText& other) const {
    // The form follows from the text alone, so equal texts have equal bytes.
    if (b_[14] != other.b_[14]) return false;
    if (IsHeap()) return *Heap() == *other.Heap();
    return std::memcmp(b_, other.b_, 14) == 0;
}

bool CellText::Equals(const QString& s) const {
    if (IsHeap()) return *Heap() == s;
    return toString() == s;
}

} // namespace qv
