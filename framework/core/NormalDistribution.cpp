#include "NormalDistribution.h"
#include <cmath>

namespace qv {

double NormalCdf(double x) {
    const double t = std::fabs(x);
    // Horner form of 1 + d1 t + ... + d6 t^6.
    const double p =
        1 + t * (0.049867347 +
                 t * (0.0211410061 + t * (0.0032776263 + t * (0.0000380036 + t * (0.0000488906 + t * 0.000005383)))));
    // The sign as an integer, so that 0 gives 0.5 without rounding.
    const int s = (x > 0) - (x < 0);
    if (std::isnan(x)) return x;
    return 0.5 * (1 + s * (1 - std::pow(p, -16)));
}

double NormalDensity(double x) { return 0.39894228 * std::exp(-x * x / 2); }

} // namespace qv
