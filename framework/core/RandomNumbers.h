#pragma once
// Drawing from the process's one generator (SharedState::Random, seeded once at start).
#include <random>

namespace qv {

// A uniform number of single precision in (0, 1): never 0, which has no normal quantile.
float UniformOpen01(std::mt19937_64& rng);

} // namespace qv
