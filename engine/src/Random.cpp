#include "engine/Random.h"

namespace eng {
namespace {
// splitmix64 seeded xorshift: the same numbers on every platform and library.
std::uint64_t state = 0x9E3779B97F4A7C15ull;
std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void seedRandom(std::uint64_t seed) { state = seed * 0x2545F4914F6CDD1Dull + 1; }

double random01() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

int randomInt(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

}  // namespace eng
