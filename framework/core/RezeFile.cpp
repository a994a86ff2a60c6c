#include "RezeFile.h"
#include "NumberText.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <new>
#include <optional>

namespace qv {

namespace {

const char* const NotADataFileText = "This is not a correct data file. Select another one";
const char* const ContinueQuestionText = "Unreadable entry was eliminated. Do you like to continue reading data ?";
const char* const NoFileNameText = "No File name defined. Select menu option SAVE AS";
const char* const SaveDialogFilter = "data-files (*.dat)|*.dat";
const char* const ExitWithoutSavingText = "Do really want to exit without saving the new file";

// ---- Encodings ------------------------------------------------------------------------------
// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves unassigned
// keep their C1 code points, as Windows itself maps them, so they survive a round trip.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

std::optional<char> ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int k = 0; k < 32; ++k)
        if (Cp1252High[k] == c) return char(0x80 + k);
    return std::nullopt;
}

enum class ByteKind { Ascii, Utf8, Other };

// Whether bytes are plain ASCII, valid UTF-8 with non-ASCII characters, or neither.
ByteKind Classify(const unsigned char* p, size_t n) {
    bool nonAscii = false;
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII, most of a file, four words at a time.
        for (; i + 32 <= n; i += 32) {
            std::uint64_t w[4];
            std::memcpy(w, p + i, 32);
            if (((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) != 0) break;
        }
        if (i == n) break;
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        size_t len;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return ByteKind::Other;
        }
        if (n - i < len) return ByteKind::Other;
        for (size_t k = 1; k < len; ++k) {
            const unsigned cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return ByteKind::Other;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return ByteKind::Other;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return ByteKind::Other;
        i += len;
    }
    return nonAscii ? ByteKind::Utf8 : ByteKind::Ascii;
}

// Data files are Windows-1252; a file that is valid UTF-8 (written where a text needed
// characters outside that code page) is read as UTF-8. The separators are ASCII in both, so
// the fields are found in the bytes and only texts are decoded.
QString DecodeField(std::string_view bytes, ByteKind kind) {
    if (kind == ByteKind::Ascii) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    if (kind == ByteKind::Utf8) {
        // A field's own leading U+FEFF is text, not a byte-order mark.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// ---- Fields ---------------------------------------------------------------------------------
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The file as a sequence of fields: separated by commas or line ends (CR LF, LF or CR); a
// field in double quotes may hold commas and line ends and loses its quotes; blanks around an
// unquoted field are ignored. Empty lines between fields hold no field; a comma before a line
// end or the end of the text ends an empty field.
// A canonical number at the start of a text: its length (0: none) and its value, NaN where the
// caller must parse the text. Two words, returned in registers.
struct Canonical {
    size_t length;
    double value;
};
Canonical CanonicalPrefix(std::string_view f);
// A field with WindowBytes readable from its start: CanonicalPrefix's answer, or length
// NoWindow where CanonicalPrefix must give it.
Canonical WindowCanonical(const char* p);
constexpr size_t WindowBytes = 32, NoWindow = ~size_t(0);

class FieldReader {
public:
    FieldReader(const char* begin, const char* end) : p_(begin), end_(end) {}

    // The next field; false at the end of the text.
    bool Next(std::string_view& field) {
        for (;;) {
            while (p_ < end_ && IsBlank(*p_)) ++p_;
            if (afterComma_ || p_ == end_ || !IsLineEnd(*p_)) break;
            ++p_;
        }
        if (p_ == end_) {
            if (!afterComma_) return false;
            afterComma_ = false;
            field = std::string_view();
            return true;
        }
        if (*p_ == '"') {
            const char* start = ++p_;
            const void* quote = std::memchr(p_, '"', size_t(end_ - p_));
            p_ = quote ? static_cast<const char*>(quote) : end_;
            field = std::string_view(start, size_t(p_ - start));
            if (p_ < end_) ++p_;
            // What stands between the closing quote and the separator is not part of a field.
            while (p_ < end_ && *p_ != ',' && !IsLineEnd(*p_)) ++p_;
        } else {
            const char* start = p_;
            while (p_ < end_ && *p_ != ',' && !IsLineEnd(*p_)) ++p_;
            const char* stop = p_;
            while (stop > start && IsBlank(stop[-1])) --stop;
            field = std::string_view(start, size_t(stop - start));
        }
        PassSeparator();
        return true;
    }

    // The next field when it is a canonical number standing right before its separator, with
    // its value parsed on the way (see CanonicalPrefix); otherwise nothing is taken, false, and
    // Next reads the field. The field is the one Next would give.
    bool NextCanonical(std::string_view& field, double& value) {
        const char* p = p_;
        for (;;) {
            while (p < end_ && IsBlank(*p)) ++p;
            if (afterComma_ || p == end_ || !IsLineEnd(*p)) break;
            ++p;
        }
        // A typed number is written in quotes.
        const bool quoted = p < end_ && *p == '"';
        if (quoted) ++p;
        // Longer texts are left to the full scan, as they may overflow a real.
        Canonical c{0, 0.0};
        if (size_t(end_ - p) >= WindowBytes) c = WindowCanonical(p);
        if (size_t(end_ - p) < WindowBytes || c.length == NoWindow)
            c = CanonicalPrefix(std::string_view(p, std::min<size_t>(size_t(end_ - p), 201)));
        const size_t n = c.length;
        const char* after = p + n;
        if (quoted) {
            if (after == end_ || *after != '"') return false;
            ++after;
        }
        if (n == 0 || n > 200 || (after < end_ && *after != ',' && !IsLineEnd(*after))) return false;
        field = std::string_view(p, n);
        value = c.value;
        p_ = after;
        PassSeparator();
        return true;
    }

    // Every field but the last after a comma takes at least one byte.
    qint64 MostFieldsLeft() const { return qint64(end_ - p_) + 1; }

private:
    void PassSeparator() {
        afterComma_ = false;
        if (p_ < end_) {
            if (*p_ == ',') {
                afterComma_ = true;
                ++p_;
            } else if (*p_ == '\r') {
                ++p_;
                if (p_ < end_ && *p_ == '\n') ++p_;
            } else {
                ++p_;
            }
        }
    }

    const char* p_;
    const char* end_;
    bool afterComma_ = false;
};

// A count field: digits with an optional sign, blanks around them; anything else is no count.
std::optional<qint64> CountValue(std::string_view f) {
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
    size_t i = 0;
    bool negative = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
    if (i == f.size()) return std::nullopt;
    qint64 v = 0;
    for (; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
        if (v <= MaxTableCount) v = v * 10 + (f[i] - '0'); // beyond that the size is all that matters
    }
    return negative ? -v : v;
}

// How many of eight bytes (little end first) are digits before the first that is not. A carry
// out of a byte of 0xFA or more only reaches later bytes, after a non-digit already.
int LeadingDigits(std::uint64_t w) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    const std::uint64_t x =
        ((w & 0xF0F0F0F0F0F0F0F0ULL) | (((w + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) ^
        0x3333333333333333ULL;
    return x == 0 ? 8 : std::countr_zero(x) / 8;
}

constexpr std::uint64_t PowersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr auto PowersOfTen19 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// The value of eight digit bytes (little end first).
std::uint64_t EightDigitsValue(std::uint64_t w) {
    w -= 0x3030303030303030ULL;
    w = (w * 10) + (w >> 8);
    return (((w & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((w >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
           32;
}

#if defined(__SIZEOF_INT128__)
// For 10^-k, k = 1..27: 2^s / 10^k rounded down, with s chosen so that it has 128 bits.
struct Reciprocal {
    unsigned __int128 r;
    int s;
};

constexpr int LeadingZeros(unsigned __int128 x) {
    const auto high = std::uint64_t(x >> 64);
    return high ? std::countl_zero(high) : 64 + std::countl_zero(std::uint64_t(x));
}

// Computed while compiling: no guard to pass on every use.
constexpr std::array<Reciprocal, 28> Reciprocals = [] {
    std::array<Reciprocal, 28> t{};
    unsigned __int128 d = 1;
    for (int k = 1; k <= 27; ++k) {
        d *= 10;
        const int s = 127 + (128 - LeadingZeros(d));
        // 2^s / d bit by bit: a one followed by s zeros.
        unsigned __int128 q = 0, r = 0;
        for (int bit = s; bit >= 0; --bit) {
            r = (r << 1) | unsigned(bit == s);
            q <<= 1;
            if (r >= d) {
                r -= d;
                q |= 1;
            }
        }
        t[size_t(k)] = {q, s};
    }
    return t;
}();
#endif

// mantissa 10^exponent correctly rounded, for up to 19 digits and |exponent| <= 27, in integer
// arithmetic. Upward it is exact: mantissa 5^exponent fits 127 bits, and its conversion rounds
// once. Downward the mantissa, its top bit set, times 2^s / 10^k in 128 bits gives the quotient's
// bits with less than two units of error in the last of 128; its rounding to 53 bits is certain
// unless the bits below them lie within that error of halfway. There the answer is NaN and the
// caller parses the text.
__attribute__((noinline)) double LongRealValue(std::uint64_t mantissa, int exponent) {
#if defined(__SIZEOF_INT128__)
    if (mantissa == 0) return 0.0;
    if (exponent >= 0) {
        static constexpr auto Fives = [] {
            std::array<std::uint64_t, 28> p{};
            p[0] = 1;
            for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
            return p;
        }();
        const unsigned __int128 n = static_cast<unsigned __int128>(mantissa) * Fives[size_t(exponent)];
        return static_cast<double>(n) * static_cast<double>(std::uint64_t(1) << exponent);
    }
    const Reciprocal& q = Reciprocals[size_t(-exponent)];
    const int lz = std::countl_zero(mantissa);
    const std::uint64_t m = mantissa << lz;
    const unsigned __int128 low = static_cast<unsigned __int128>(m) * std::uint64_t(q.r);
    const unsigned __int128 high = static_cast<unsigned __int128>(m) * std::uint64_t(q.r >> 64);
    // The top 128 bits of the 192-bit product; its top bit is bit 127 or 126.
    const unsigned __int128 h = high + (low >> 64);
    const int drop = (h >> 127) ? 75 : 74;
    const unsigned __int128 below = h & ((static_cast<unsigned __int128>(1) << drop) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
    if (below + 4 >= half && below <= half + 4) return std::numeric_limits<double>::quiet_NaN();
    std::uint64_t significand = std::uint64_t(h >> drop) + (below > half ? 1 : 0);
    int power = drop + 64 - lz - q.s; // the value is significand 2^power
    if (significand >> 53) {
        significand >>= 1;
        ++power;
    }
    // Between 1E-27 and 1E19: a normal double.
    const std::uint64_t bits = (std::uint64_t(power + 52 + 1023) << 52) | (significand & ((std::uint64_t(1) << 52) - 1));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
#else
    (void)mantissa;
    (void)exponent;
    return std::numeric_limits<double>::quiet_NaN();
#endif
}

// The value of mantissa 10^exponent, the mantissa spelt in digits digits: for up to 15 digits
// and a small power of ten one exact product or quotient, which is the correctly rounded value;
// up to 19 digits LongRealValue's; otherwise NaN and the caller parses the text.
__attribute__((always_inline)) inline double DigitsValue(std::uint64_t mantissa, int digits, int exponent,
                                                         bool negative) {
    static constexpr double Powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double value = std::numeric_limits<double>::quiet_NaN();
    if (digits <= 15 && exponent >= -22 && exponent <= 22) {
        const double m = double(mantissa);
        value = exponent >= 0 ? m * Powers[exponent] : m / Powers[-exponent];
        if (negative) value = -value;
    } else if (digits <= 19 && exponent >= -27 && exponent <= 27) {
        value = LongRealValue(mantissa, exponent);
        if (negative) value = -value;
    }
    return value;
}

// The length of the canonical number at the start of f: [-]digits[.digits][E sign one or two
// digits], 0 when f does not start with one. Most fields of a written file are one; they need
// no scan. The value is DigitsValue's.
Canonical CanonicalPrefix(std::string_view f) {
    size_t i = 0;
    const size_t n = f.size();
    const bool negative = i < n && f[i] == '-';
    if (negative) ++i;
    std::uint64_t mantissa = 0; // wraps beyond 19 digits, when it is not used
    int digits = 0, fraction = 0;
    // A run of digits, up to eight at a time where eight bytes are left to look at.
    const auto digitRun = [&](int& count) {
        while (n - i >= 8) {
            std::uint64_t w;
            std::memcpy(&w, f.data() + i, 8);
            const int run = LeadingDigits(w);
            if (run == 8) {
                mantissa = mantissa * 100000000 + EightDigitsValue(w);
                i += 8;
                count += 8;
                continue;
            }
            if (run > 0) {
                // The run moved to the word's top, zeros ('0') below it.
                const std::uint64_t digitsOnly = (w << (8 * (8 - run))) | (0x3030303030303030ULL >> (8 * run));
                mantissa = mantissa * PowersOfTen[run] + EightDigitsValue(digitsOnly);
                i += size_t(run);
                count += run;
            }
            return;
        }
        for (; i < n && unsigned(f[i] - '0') < 10; ++i, ++count) mantissa = mantissa * 10 + unsigned(f[i] - '0');
    };
    const size_t digitsFrom = i;
    digitRun(digits);
    if (i == digitsFrom) return {0, 0.0};
    if (i < n && f[i] == '.') {
        ++i;
        const int before = digits;
        digitRun(digits);
        fraction = digits - before;
    }
    int exponent = 0;
    if (i + 2 < n && f[i] == 'E' && (f[i + 1] == '+' || f[i + 1] == '-') && unsigned(f[i + 2] - '0') < 10) {
        const bool down = f[i + 1] == '-';
        exponent = f[i + 2] - '0';
        i += 3;
        if (i < n && unsigned(f[i] - '0') < 10) exponent = exponent * 10 + (f[i++] - '0');
        if (down) exponent = -exponent;
    }
    return {i, DigitsValue(mantissa, digits, exponent - fraction, negative)};
}

// The value of the count digits (at most 8) at q, from one word of the bytes from q on.
__attribute__((always_inline)) inline std::uint64_t ShortDigitsValue(const char* q, int count) {
    if (count == 0) return 0;
    std::uint64_t w;
    std::memcpy(&w, q, 8);
    // The digits to the word's top, zeros ('0') below them.
    const int below = 8 * (8 - count);
    const std::uint64_t zeros = below == 0 ? 0 : 0x3030303030303030ULL >> (64 - below);
    return EightDigitsValue(below == 0 ? w : (w << below) | zeros);
}

// The value of the count digits (at most 19) at q, reading nothing beyond them but what the
// first word takes.
__attribute__((always_inline)) inline std::uint64_t RunValue(const char* q, int count) {
    const auto word = [&](int at) {
        std::uint64_t w;
        std::memcpy(&w, q + at, 8);
        return EightDigitsValue(w);
    };
    if (count <= 8) return ShortDigitsValue(q, count);
    if (count <= 16) return ShortDigitsValue(q, count - 8) * 100000000 + word(count - 8);
    return (ShortDigitsValue(q, count - 16) * 100000000 + word(count - 16)) * 100000000 + word(count - 8);
}

// CanonicalPrefix for a field with at least 32 bytes readable from p on, where the number's
// digits and point lie in its first 24 bytes and number at most 19: every position from one
// look at the 32 bytes, every run's value without a loop. Length NoWindow where the field is
// not of that kind (CanonicalPrefix then decides it).
Canonical WindowCanonical(const char* p) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (std::endian::native == std::endian::little) {
        const auto digitMask = [](const char* at) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i digit = _mm_sub_epi8(b, _mm_set1_epi8('0'));
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit)));
        };
        // Bit k set where byte k is no digit; bit 32 stands for what lies beyond.
        const std::uint64_t other =
            (~(std::uint64_t(digitMask(p)) | (std::uint64_t(digitMask(p + 16)) << 16)) & 0xFFFFFFFFULL) |
            (std::uint64_t(1) << 32);
        const bool negative = p[0] == '-';
        const int from = negative ? 1 : 0;
        const int point = std::countr_zero(other & (~std::uint64_t(0) << from));
        if (point == from) return {0, 0.0};
        const int whole = point - from;
        int stop = point, fraction = 0;
        if (p[point] == '.') {
            stop = std::countr_zero(other & (~std::uint64_t(0) << (point + 1)));
            fraction = stop - point - 1;
        }
        const int digits = whole + fraction;
        if (stop > 24 || digits > 19) return {NoWindow, 0.0};
        int exponent = 0;
        size_t length = size_t(stop);
        if (p[stop] == 'E' && (p[stop + 1] == '+' || p[stop + 1] == '-') && unsigned(p[stop + 2] - '0') < 10) {
            exponent = p[stop + 2] - '0';
            length += 3;
            if (unsigned(p[stop + 3] - '0') < 10) {
                exponent = exponent * 10 + (p[stop + 3] - '0');
                ++length;
            }
            if (p[stop + 1] == '-') exponent = -exponent;
        }
        std::uint64_t mantissa = RunValue(p + from, whole);
        if (fraction > 0) mantissa = mantissa * PowersOfTen19[fraction] + RunValue(p + point + 1, fraction);
        return {length, DigitsValue(mantissa, digits, exponent - fraction, negative)};
    }
#endif
    (void)p;
    return {NoWindow, 0.0};
}

bool IsCanonical(std::string_view f, double& value) {
    // A text this long may overflow a real: the full scan decides it.
    if (f.size() > 200 || f.empty()) return false;
    const Canonical c = CanonicalPrefix(f);
    value = c.value;
    return c.length == f.size();
}

// The value of a canonical number text.
double CanonicalValue(const char* p, size_t n) {
    double v = 0;
    const auto r = std::from_chars(p, p + n, v, std::chars_format::general);
    if (r.ec == std::errc() && r.ptr == p + n) return v;
    return LeadingNumberValue(QString::fromLatin1(p, qsizetype(n))); // out of range
}

// What the machine can still give: a file whose cells would not fit is refused rather than
// read until the memory runs out.
qint64 AvailableMemory() {
    qint64 available = std::numeric_limits<qint64>::max();
#ifdef Q_OS_LINUX
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, f)) {
            long long kb = 0;
            if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1) {
                available = qint64(kb) * 1024;
                break;
            }
        }
        std::fclose(f);
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        long long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%lld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        const qint64 used = qint64(pages) * qint64(sysconf(_SC_PAGESIZE));
        available = std::min(available, std::max<qint64>(0, qint64(limit.rlim_cur) - used));
    }
#endif
    return available;
}

bool FailRead(SharedState& state) {
    state.MsgBox(NotADataFileText, Exclamation);
    state.InputStatus = "Error";
    return false;
}

// ---- Writing --------------------------------------------------------------------------------
// The format has no escape for a double quote; two single quotes keep the file readable.
QString QuotedField(const QString& text) {
    QString t = text;
    t.replace(u'"', QLatin1String("''"));
    return '"' + t + '"';
}

// Plain digits for magnitudes that need a three-digit exponent, which the reader refuses;
// written this way the value reads back.
QString PlainDigits(double v, int precision) {
    char buf[64];
    const auto r =
        precision > 0 ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1)
                      : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const char* e = std::find(buf, r.ptr, 'e');
    QByteArray digits;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digits.append(*c);
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponent);
    QByteArray out = v < 0 ? "-" : "";
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        out += digits.left(intDigits);
        if (digits.size() < intDigits) out += QByteArray(intDigits - digits.size(), '0');
        if (digits.size() > intDigits) out += "." + digits.mid(intDigits);
    } else {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    }
    return QString::fromLatin1(out);
}

// A computed value: the general number form, at most 15 significant digits, "E" with a sign
// and at least two exponent digits (1.5E-06).
QString RealField(double v) {
    // Not-a-number and infinities are no value the file can hold: written as a missing cell.
    if (!std::isfinite(v)) return QStringLiteral("\" \"");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    char* e = std::find(buf, r.ptr, 'e');
    if (e == r.ptr) return QString::fromLatin1(buf, r.ptr - buf);
    *e = 'E';
    if (r.ptr - e <= 4) return QString::fromLatin1(buf, r.ptr - buf); // E, sign, two digits
    // Outside 1E-99 .. 1E+99: plain digits, 15 significant ones unless rounding to 15 would
    // overflow on reading (next to the largest double), then as many as the value needs.
    QString plain = PlainDigits(v, 15);
    if (!std::isfinite(LeadingNumberValue(plain))) plain = PlainDigits(v, 0);
    return plain;
}

// Why a table cannot be written in this format; "" when it can.
QString TableProblem(const DataTable& t) {
    if (t.ColumnCount < 1) return "The table has no columns and cannot be saved as a data file.";
    // The reader refuses a row count of 0: such a file could never be opened again.
    if (t.RowCount == 0) return "The table has no rows and cannot be saved as a data file.";
    if (t.RowCount < 0 || t.RowCount > MaxTableCount || t.ColumnCount > MaxTableCount)
        return "A data file holds at most 32767 rows and 32767 columns. The table was not saved.";
    return QString();
}

} // namespace

// A block cell's bytes into the store, which is written once and read much later: past the
// cache, so that writing it does not first read it in.
inline void MoveCellToStore(Cell* to, const Cell* from) {
#if defined(__x86_64__)
    long long w[3];
    std::memcpy(w, static_cast<const void*>(from), sizeof w);
    auto* d = reinterpret_cast<long long*>(static_cast<void*>(to));
    _mm_stream_si64(d, w[0]);
    _mm_stream_si64(d + 1, w[1]);
    _mm_stream_si64(d + 2, w[2]);
#else
    std::memcpy(static_cast<void*>(to), from, sizeof(Cell));
#endif
}

// The store's writes past the cache are seen by every later reader, on any thread.
inline void StoreWritten() {
#if defined(__x86_64__)
    _mm_sfence();
#endif
}

bool ReadDataBytes(const QByteArray& bytes, SharedState& state) {
    try {
        const char* begin = bytes.constData();
        const char* end = begin + bytes.size();
        // A byte-order mark says nothing about the body, which may still be Windows-1252.
        if (end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;
        // Which code the file's texts are in follows from all of its bytes, but only a text with a
        // byte outside ASCII depends on it: the look at the whole file is taken for the first such.
        std::optional<ByteKind> kind;
        const auto decode = [&](std::string_view f) {
            if (Classify(reinterpret_cast<const unsigned char*>(f.data()), f.size()) == ByteKind::Ascii)
                return QString::fromLatin1(f.data(), qsizetype(f.size()));
            if (!kind) kind = Classify(reinterpret_cast<const unsigned char*>(begin), size_t(end - begin));
            return DecodeField(f, *kind);
        };
        FieldReader reader(begin, end);
        std::string_view field;
        std::optional<qint64> rows, columns;
        if (reader.Next(field)) rows = CountValue(field);
        if (rows && reader.Next(field)) columns = CountValue(field);
        if (!rows || !columns || *rows < 1 || *rows > MaxTableCount || *columns < 1 || *columns > MaxTableCount)
            return FailRead(state);
        // Counts the rest of the file cannot hold are refused before anything is sized from them,
        // and so are cells that would not fit in memory.
        const qint64 needed = 2 * *columns + *rows * *columns;
        if (reader.MostFieldsLeft() < needed) return FailRead(state);
        if (*rows * *columns * qint64(sizeof(Cell)) > AvailableMemory()) return FailRead(state);

        const int nr = int(*rows), nc = int(*columns);
        // Read into a table of its own: a failed read leaves the previous table whole.
        DataTable read;
        read.Resize(nr, nc);
        for (int j = 1; j <= nc; ++j) {
            if (!reader.Next(field)) return FailRead(state);
            read.Header(j) = decode(field);
            if (!reader.Next(field)) return FailRead(state);
            read.Dimension(j) = decode(field);
        }
        // A refused entry is asked about only once the file is known to hold every field: a
        // truncated file is refused without a question. Where the first one stood is kept.
        QVarLengthArray<char, 64> canonical;
        std::optional<FieldReader> firstRefused;
        qint64 firstRefusedAt = 0;
        // Rows are read into a small row-major block that is then moved into the column-major
        // store, so that the store is written in runs rather than one cache line per cell.
        Cell* cells = read.Cells.data();
        const int blockRows = std::max(1, 4096 / nc);
        std::vector<Cell> block(size_t(blockRows) * size_t(nc));
        for (int i0 = 0; i0 < nr; i0 += blockRows) {
            const int i1 = std::min(nr, i0 + blockRows);
            Cell* b = block.data();
            for (int i = i0; i < i1; ++i) {
                for (int j = 0; j < nc; ++j, ++b) {
                    const FieldReader before = reader;
                    double value = 0;
                    if (reader.NextCanonical(field, value)) {
                        b->SetNumberText(field.data(), field.size(),
                                         !std::isnan(value) ? value : CanonicalValue(field.data(), field.size()));
                        continue;
                    }
                    if (!reader.Next(field)) return FailRead(state);
                    if (IsCanonical(field, value)) {
                        b->SetNumberText(field.data(), field.size(),
                                         !std::isnan(value) ? value : CanonicalValue(field.data(), field.size()));
                        continue;
                    }
                    qsizetype from = 0;
                    const NumberScan scan = ScanNumberLatin1(field, canonical, from);
                    if (scan == NumberScan::Number) {
                        const char* c = canonical.constData() + from;
                        const size_t n = size_t(canonical.size() - from);
                        b->SetNumberText(c, n, CanonicalValue(c, n));
                    } else if (scan == NumberScan::Refused && !firstRefused) {
                        firstRefused = before;
                        firstRefusedAt = qint64(i) * nc + j;
                    }
                    // Missing and a quoted field of blanks (Blank) stay missing cells: the programs
                    // skip missing cells only, and a cell of blanks holds no value.
                }
            }
            // A cell holds no pointer into itself, so it moves as its bytes; the store's cells
            // are missing ones, which own nothing, and the block is then all missing again.
            for (int j = 0; j < nc; ++j) {
                Cell* to = cells + size_t(j) * size_t(nr) + size_t(i0);
                const Cell* from = block.data() + j;
                for (int i = i0; i < i1; ++i, ++to, from += nc) MoveCellToStore(to, from);
            }
            std::memset(static_cast<void*>(block.data()), 0, size_t(i1 - i0) * size_t(nc) * sizeof(Cell));
        }
        StoreWritten();
        if (firstRefused) {
            // Each refused entry: its warning, then the continue question. No ends the read
            // there, as done, with the cells after it missing.
            const qint64 total = qint64(nr) * nc;
            for (qint64 at = firstRefusedAt; at < total; ++at) {
                firstRefused->Next(field);
                double value = 0;
                if (IsCanonical(field, value)) continue;
                qsizetype from = 0;
                if (ScanNumberLatin1(field, canonical, from) != NumberScan::Refused) continue;
                // Its warning, quoting the entry's start (a field may be millions of bytes).
                ReportUnreadableEntry(decode(field.substr(0, std::min<size_t>(field.size(), 4096))), state);
                state.InputStatus = "";
                if (state.MsgBox(ContinueQuestionText, Question | YesNo) != AnswerYes) {
                    for (qint64 later = at + 1; later < total; ++later)
                        cells[size_t(later % nc) * size_t(nr) + size_t(later / nc)] = Cell{};
                    break;
                }
            }
        }

        DataTable& t = state.Table;
        t.Headers = std::move(read.Headers);
        t.Dimensions = std::move(read.Dimensions);
        t.Cells = std::move(read.Cells);
        t.RowCount = nr;
        t.ColumnCount = nc;
        return true;
    } catch (const std::bad_alloc&) {
        return FailRead(state);
    }
}

bool ReadDataFile(SharedState& state) {
    const QString& path = state.Table.FilePath;
    // Only a regular file: a device or a pipe would never end or never answer.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return FailRead(state);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FailRead(state);
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return FailRead(state);
    }
    if (file.error() != QFileDevice::NoError) return FailRead(state);
    file.close();
    return ReadDataBytes(bytes, state);
}

bool OpenDataFile(SharedState& state, const QString& path) {
    if (path.isEmpty()) return false;
    const QString previous = state.Table.FilePath;
    state.Table.FilePath = path;
    if (!ReadDataFile(state)) {
        state.InputStatus = "";
        state.Table.FilePath = previous;
        return false;
    }
    state.Table.RoundingOn = false;
    state.Table.Modified = false;
    return true;
}

// The file as text, for the rare file that must be UTF-8.
static QString DataFileText(const DataTable& t) {
    const int rows = std::max(t.RowCount, 0);
    const int columns = std::max(t.ColumnCount, 0);
    const auto textAt = [](const QStringList& list, int j) { return j - 1 < list.size() ? list[j - 1] : QString(); };

    QString text;
    text.reserve(16 + qsizetype(columns) * 24 + qsizetype(rows) * columns * 8);
    text += QString::number(rows) + ',' + QString::number(columns) + "\r\n";
    for (int j = 1; j <= columns; ++j)
        text += QuotedField(textAt(t.Headers, j)) + ',' + QuotedField(textAt(t.Dimensions, j)) + "\r\n";
    const size_t cellCount = t.Cells.size();
    static const Cell missing;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const size_t k = size_t(j - 1) * size_t(rows) + size_t(i - 1);
            const Cell& c = k < cellCount ? t.Cells[k] : missing;
            if (j > 1) text += ',';
            switch (c.kind) {
            case Cell::Kind::Missing: text += QLatin1String("\" \""); break;
            case Cell::Kind::Text: text += QuotedField(c.text); break;
            case Cell::Kind::Real: text += RealField(c.value); break;
            }
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

namespace {

// The output bytes, grown by doubling; fields are appended in place.
class ByteOutput {
public:
    explicit ByteOutput(qsizetype reserve) : bytes_(std::max<qsizetype>(reserve, 64), Qt::Uninitialized) {}
    char* Room(qsizetype n) {
        if (used_ + n > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, used_ + n));
        return bytes_.data() + used_;
    }
    void Commit(qsizetype n) { used_ += n; }
    void Put(const char* p, qsizetype n) {
        std::memcpy(Room(n), p, size_t(n));
        used_ += n;
    }
    void Put(char c) { *Room(1) = c, ++used_; }
    QByteArray Take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }
    const char* Data() const { return bytes_.constData(); }
    qsizetype Size() const { return used_; }

private:
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// Appends text in quotes as Windows-1252; false when a character is missing from it.
bool PutQuoted(ByteOutput& out, QStringView text, bool& nonAscii) {
    char* p = out.Room(2 * text.size() + 2);
    char* const start = p;
    *p++ = '"';
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = in[k];
        if (c == u'"') {
            *p++ = '\'';
            *p++ = '\'';
        } else if (c < 0x80) {
            *p++ = char(c);
        } else {
            const auto b = ToCp1252(c);
            if (!b) return false;
            *p++ = *b;
            nonAscii = true;
        }
    }
    *p++ = '"';
    out.Commit(p - start);
    return true;
}

void PutReal(ByteOutput& out, double v) {
    if (std::isfinite(v)) {
        char* p = out.Room(32);
        const auto r = std::to_chars(p, p + 32, v, std::chars_format::general, 15);
        char* e = std::find(p, r.ptr, 'e');
        if (e == r.ptr || r.ptr - e <= 4) {
            if (e != r.ptr) *e = 'E';
            out.Commit(r.ptr - p);
            return;
        }
    }
    const QByteArray field = RealField(v).toLatin1();
    out.Put(field.constData(), field.size());
}

} // namespace

QByteArray DataFileBytes(const DataTable& t) {
    const int rows = std::max(t.RowCount, 0);
    const int columns = std::max(t.ColumnCount, 0);
    const auto textAt = [](const QStringList& list, int j) {
        return j - 1 < list.size() ? QStringView(list[j - 1]) : QStringView();
    };

    ByteOutput out(32 + qsizetype(columns) * 24 + qsizetype(rows) * columns * 12);
    bool nonAscii = false;
    bool fits = true; // every character in Windows-1252
    char head[32];
    const int headLength = std::snprintf(head, sizeof head, "%d,%d\r\n", rows, columns);
    out.Put(head, headLength);
    for (int j = 1; j <= columns && fits; ++j) {
        fits = PutQuoted(out, textAt(t.Headers, j), nonAscii);
        out.Put(',');
        fits = fits && PutQuoted(out, textAt(t.Dimensions, j), nonAscii);
        out.Put("\r\n", 2);
    }
    const size_t cellCount = t.Cells.size();
    static const Cell missing;
    for (int i = 1; i <= rows && fits; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const size_t k = size_t(j - 1) * size_t(rows) + size_t(i - 1);
            const Cell& c = k < cellCount ? t.Cells[k] : missing;
            if (j > 1) out.Put(',');
            switch (c.kind) {
            case Cell::Kind::Missing: out.Put("\" \"", 3); break;
            case Cell::Kind::Text: {
                char* p = out.Room(c.text.Latin1Max() + 2);
                const qsizetype n = c.text.ToLatin1(p + 1);
                if (n >= 0 &&
                    std::find_if(p + 1, p + 1 + n, [](char b) { return b == '"' || (b & 0x80); }) == p + 1 + n) {
                    p[0] = '"';
                    p[n + 1] = '"';
                    out.Commit(n + 2);
                } else {
                    fits = PutQuoted(out, c.text.toString(), nonAscii);
                }
                break;
            }
            case Cell::Kind::Real: PutReal(out, c.value); break;
            }
            if (!fits) break;
        }
        out.Put("\r\n", 2);
    }
    // Windows-1252 bytes that would be taken for UTF-8 on reading make the file UTF-8 as well.
    if (fits && !(nonAscii &&
                  Classify(reinterpret_cast<const unsigned char*>(out.Data()), size_t(out.Size())) == ByteKind::Utf8))
        return out.Take();
    return DataFileText(t).toUtf8();
}

bool WriteDataFile(SharedState& state) {
    DataTable& t = state.Table;
    if (t.FilePath.isEmpty() || t.FilePath == "unnamed file") {
        state.MsgBox(NoFileNameText, Exclamation);
        return false;
    }
    if (const QString problem = TableProblem(t); !problem.isEmpty()) {
        state.MsgBox(problem, Exclamation);
        return false;
    }
    const auto refuse = [&](const QString& reason) {
        state.MsgBox("The file " + t.FilePath + " could not be written." + "\n" + reason + "\n" +
                         "The data were not saved.",
                     Exclamation);
        return false;
    };
    // A pipe or a device in the target's place would be replaced by a regular file.
    if (const QFileInfo target(t.FilePath); target.exists() && !target.isFile())
        return refuse("It is not a regular file.");
    // Written beside the target and renamed over it when complete: a failed write leaves
    // the old file as it was. The explicit flush matters: commit() does not look at the
    // outcome of its own final flush and would rename a file cut short (full disk).
    const QByteArray bytes = DataFileBytes(t);
    QSaveFile file(t.FilePath);
    int failure = 0; // the system's reason for a write cut short
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
#ifdef Q_OS_UNIX
        // Written here rather than through the device, which reports a full disk as an
        // unknown error.
        if (const int fd = file.handle(); fd >= 0) {
            const char* p = bytes.constData();
            qint64 left = bytes.size();
            while (left > 0) {
                const ssize_t n = ::write(fd, p, size_t(left));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    failure = n < 0 ? errno : ENOSPC;
                    break;
                }
                p += n;
                left -= n;
            }
            written = failure == 0;
        } else
#endif
            written = file.write(bytes) == bytes.size();
        written = written && file.flush() && file.commit();
    }
    if (!written) {
        const QString reason = failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString();
        file.cancelWriting();
        return refuse(reason);
    }
    t.Modified = false;
    state.ExitStatus = "Saved";
    return true;
}

bool SaveDataFileAs(SharedState& state) {
    state.Table.FilePath = "";
    for (;;) {
        state.Table.FilePath = state.Ask().SaveFileName(SaveDialogFilter, "dat");
        const QString& path = state.Table.FilePath;
        if (!path.isEmpty() && path != "unnamed file") return WriteDataFile(state);
        // Only an explicit No asks for a name again.
        if (state.MsgBox(ExitWithoutSavingText, Question | YesNo | DefaultButton2) != AnswerNo) {
            state.Table.FilePath = "";
            return false;
        }
    }
}

} // namespace qv
