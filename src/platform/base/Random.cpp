#include "platform/base/Random.h"

#include "platform/base/Numbers.h"

namespace vt {

Random::Random(std::uint64_t seed)
    : _state(seed)
{
}

std::uint64_t Random::bits()
{
    // SplitMix64: a counter passed through a mixing function, so any seed is a good one.
    _state += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31U);
}

double Random::fraction()
{
    return static_cast<double>(bits() >> 11U) * 0x1p-53;
}

double Random::between(double low, double high)
{
    return low + fraction() * (high - low);
}

int Random::below(int count)
{
    return truncate(fraction() * count);
}

} // namespace vt
