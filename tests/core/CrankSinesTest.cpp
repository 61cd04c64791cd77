// The crank angle's remembered sine and cosine: whatever the order of the angles asked, each answer
// is the functions' own for that angle, to the bit.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "core/Bits.h"
#include "core/CrankSines.h"

namespace vendrimar {
namespace {

::testing::AssertionResult TheFunctionsOwn(double angle) {
    const SineCosine got = CrankSineCosine(angle);
    if (bitsOf(got.sine) == bitsOf(math::sin(angle)) && bitsOf(got.cosine) == bitsOf(math::cos(angle)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << angle << " (bits 0x" << std::hex << bitsOf(angle) << ")";
}

TEST(CrankSines, EveryAnswerIsTheFunctionsOwnForItsAngle) {
    // the memo's first angle, the zeros of both signs (equal, with sines of their own signs), an
    // angle asked again, neighbours a bit apart, and what is not finite
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double angles[] = {0.0, -0.0, 0.0, 1.0, 1.0, std::nextafter(1.0, 2.0), 1.0, -0.0, -0.0,
                             1e300, std::numeric_limits<double>::denorm_min(), nan, nan, 2.5,
                             std::numeric_limits<double>::infinity(), 2.5};
    for (double a : angles) EXPECT_TRUE(TheFunctionsOwn(a));

    // a run's pattern: each angle asked twice, then three others between
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<double> angle(-50, 50);
    for (int i = 0; i < 10'000; ++i) {
        const double a = angle(rng);
        ASSERT_TRUE(TheFunctionsOwn(a));
        ASSERT_TRUE(TheFunctionsOwn(a));
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(TheFunctionsOwn(angle(rng)));
    }
}

TEST(CrankSines, ThreadsDoNotShareTheirAngles) {
    // each thread alternates two angles of its own; an answer another thread's angle left would
    // be the wrong pair
    auto askAlternately = [](double a, double b, bool& allOwn) {
        allOwn = true;
        for (int i = 0; i < 200'000 && allOwn; ++i) allOwn = TheFunctionsOwn(i % 4 < 2 ? a : b);
    };
    bool own[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(askAlternately, 0.1 + t, -0.7 - t, std::ref(own[t]));
    for (std::thread& t : threads) t.join();
    for (bool o : own) EXPECT_TRUE(o);
}

}  // namespace
}  // namespace vendrimar
