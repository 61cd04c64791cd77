#pragma once
// The bits of a double, as std::bit_cast gives them; written out with memcpy, as not every standard
// library the program is built with has std::bit_cast (the compilers fold it to a plain move).
#include <cstdint>
#include <cstring>

namespace vendrimar {

inline std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace vendrimar
