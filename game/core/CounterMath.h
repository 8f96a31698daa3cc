#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic on the record's int countdowns that saturates at the ends of the int range
// instead of overflowing: an absence measured on a wall clock far in the future or the past,
// or a counter the file holds at an integer limit, must not wrap around.
namespace counter_math {

// The whole seconds of `seconds` (rounded down), limited to the int range; NaN counts as 0.
inline int WholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double whole = std::floor(seconds);
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

// a - b, limited to the int range.
inline int Subtract(int a, int b) {
    const int64_t difference = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(difference);
}

}  // namespace counter_math
