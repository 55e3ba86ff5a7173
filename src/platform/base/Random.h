#pragma once

#include <cstdint>

namespace vt {

/// The one source of chance. The same seed gives the same numbers on every system. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t bits();

    /// From 0 up to, but without, 1.
    double fraction();

    /// From `low` up to, but without, `high`.
    double between(double low, double high);

    /// A whole number from 0 to `count` - 1.
    int below(int count);

private:
    std::uint64_t _state;
};

} // namespace vt
