#pragma once
// What the golden trajectories compare: a double bit for bit, shown in hexadecimal when it differs
// so that the recorded value can be read off the failure.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vendrimar::validation {

inline std::string Hex(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

inline void ExpectBits(const std::string& what, double actual, double recorded) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(recorded))
        << what << " = " << Hex(actual) << ", recorded " << Hex(recorded);
}

}  // namespace vendrimar::validation
