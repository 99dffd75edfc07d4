#pragma once
// The run's random numbers, from --seed: the same seed gives the same run.

#include <cstdint>

namespace eng {

void seedRandom(std::uint64_t seed);
// Uniform in [0, 1).
double random01();
// Uniform whole number in [lo, hi].
int randomInt(int lo, int hi);

}  // namespace eng
