/*
 * Computes sums, means and correlations of doubles as GMP rationals, so that rounding enters only
 * when a result is turned into a long double. Each sum of products starts from the exact means,
 * and the correlation is built from three such sums. CorrectDigits then measures a computed value
 * against such a reference.
 */
#include "ExactArithmetic.h"
#include <cmath>
#include <limits>

namespace qv::testing {

// v must be finite, as a rational has no form for NaN or infinity.
mpq_class Exact(double v) {
    // mpq's own constructor from double is exact; spelled out so that the intent is visible.
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), v);
    return q;
}

mpq_class ExactSum(std::span<const double> v) {
    mpq_class s = 0;
    for (const double x : v) s += Exact(x);
    return s;
}

// Needs at least one value, since an empty span would divide by zero.
mpq_class ExactMean(std::span<const double> v) {
    mpq_class m = ExactSum(v) / static_cast<long>(v.size());
    m.canonicalize();
    return m;
}

mpq_class ExactSumOfSquares(std::span<const double> v) { return ExactSumOfProducts(v, v); }

// Each mean covers its whole span but the loop stops at the shorter one, so x and y should be
// equally long.
mpq_class ExactSumOfProducts(std::span<const double> x, std::span<const double> y) {
    const mpq_class xm = ExactMean(x), ym = ExactMean(y);
    mpq_class s = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) s += (Exact(x[i]) - xm) * (Exact(y[i]) - ym);
    s.canonicalize();
    return s;
}

// Scales numerator and denominator to 64 bits each, divides, and puts the difference of the shifts
// back as a power of two. For 3/1 the shifts are -62 and -63, the quotient is 1.5, and 1.5 * 2^1
// gives 3.
long double ToLongDouble(const mpq_class& q) {
    if (q == 0) return 0;
    const mpz_class num = q.get_num(), den = q.get_den();
    const long bitsN = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2));
    const long bitsD = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    // Bring both to 64-bit integers (the rest of their bits only move the last place).
    const long shiftN = bitsN - 64, shiftD = bitsD - 64;
    const auto top64 = [](const mpz_class& z, long shift) {
        return shift > 0 ? mpz_class(z >> static_cast<mp_bitcnt_t>(shift))
                         : mpz_class(z << static_cast<mp_bitcnt_t>(-shift));
    };
    const bool negative = num < 0;
    // The sign comes off first because >> on a negative number rounds downwards and mpz_get_ui
    // ignores the sign.
    const mpz_class hn = top64(negative ? mpz_class(-num) : num, shiftN), hd = top64(den, shiftD);
    const long double ln = static_cast<long double>(mpz_get_ui(hn.get_mpz_t()));
    const long double ld = static_cast<long double>(mpz_get_ui(hd.get_mpz_t()));
    const long double r = std::ldexp(ln / ld, static_cast<int>(shiftN - shiftD));
    return negative ? -r : r;
}

// Neither x nor y may be constant, or the denominator is 0. Squaring loses the sign, so it is
// taken from sxy.
long double ExactCorrelation(std::span<const double> x, std::span<const double> y) {
    const mpq_class sxy = ExactSumOfProducts(x, y);
    const mpq_class r2 = sxy * sxy / (ExactSumOfSquares(x) * ExactSumOfSquares(y));
    const long double r = std::sqrt(ToLongDouble(r2));
    return sxy < 0 ? -r : r;
}

// The match is tested first to keep log10 away from 0. For an exact value of 0 the absolute error
// is used. 1.001 against 1 gives about 3; an error larger than the exact value gives a negative
// result.
double CorrectDigits(long double value, long double exact) {
    if (value == exact) return 99;
    if (exact == 0) return -static_cast<double>(std::log10(std::fabs(value)));
    return -static_cast<double>(std::log10(std::fabs((value - exact) / exact)));
}

} // namespace qv::testing
