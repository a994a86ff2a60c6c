#pragma once
#include <QtGlobal>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qv {

// The summed weights of the first `left` bytes of w (the lowest first) when all are printable
// ASCII (32 to 127), -1 otherwise. Where every digit weighs the same (digitWeight not -1) digits
// are counted, not looked up: most texts measured are numbers, with a few other characters.
inline qint64 AsciiWordWeight(std::uint64_t w, qsizetype left, const qint64* weights, qint64 digitWeight) {
    constexpr std::uint64_t High = 0x8080808080808080ULL;
    const std::uint64_t mask = High & (left >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * left)) - 1);
    // A byte of 32 or more gets its top bit from the added 96; no byte carries into the next.
    const std::uint64_t raised = (w & ~High) + 0x6060606060606060ULL;
    if (((~raised | w) & mask) != 0) return -1;
    qint64 sum = 0;
    std::uint64_t others = mask;
    if (digitWeight >= 0) {
        // Digits are the bytes within 10 of '0'.
        const std::uint64_t x = w ^ 0x3030303030303030ULL;
        const std::uint64_t digits = ~(((x & ~High) + 0x7676767676767676ULL) | x) & mask;
        sum += qint64(((digits >> 7) * 0x0101010101010101ULL) >> 56) * digitWeight;
        others &= ~digits;
    }
    for (; others != 0; others &= others - 1) sum += weights[(w >> (std::countr_zero(others) & ~7)) & 0x7F];
    return sum;
}

// The same for the first n (at most 32) bytes at p, which must have room for n rounded up to
// whole eights.
inline qint64 AsciiWeight(const unsigned char* p, qsizetype n, const qint64* weights, qint64 digitWeight) {
    qint64 sum = 0;
    for (qsizetype q = 0; q < n; q += 8) {
        std::uint64_t w = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&w, p + q, 8);
        } else {
            for (int k = 0; k < 8; ++k) w |= std::uint64_t(p[q + k]) << (8 * k);
        }
        const qint64 part = AsciiWordWeight(w, n - q, weights, digitWeight);
        if (part < 0) return -1;
        sum += part;
    }
    return sum;
}

} // namespace qv
