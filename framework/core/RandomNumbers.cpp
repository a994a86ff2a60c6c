#include "RandomNumbers.h"

namespace qv {

float UniformOpen01(std::mt19937_64& rng) {
    // The top 24 bits give every float step of [0, 1) exactly; 0 is drawn again.
    for (;;) {
        const float r = static_cast<float>(rng() >> 40) * (1.0f / 16777216.0f);
        if (r > 0) return r;
    }
}

} // namespace qv
