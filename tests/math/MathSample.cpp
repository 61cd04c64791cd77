// A sample of the program's mathematical functions (core/Math.h): a checksum of their bits, function
// by function, over the same arguments in every build. Built natively and by Emscripten (for Node.js);
// compare_sample.py holds the two outputs to be the same.
//
//   math_sample [COUNT]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Bits.h"
#include "core/Math.h"

namespace {

// The same numbers everywhere: a generator of bits, not a library's distribution.
std::uint64_t state = 0x9e3779b97f4a7c15u;
std::uint64_t NextBits() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// Uniform over ±range, or any finite double.
double Argument(double range) {
    const std::uint64_t bits = NextBits();
    if (bits % 4 == 0) {
        const std::uint64_t anyBits = NextBits();
        double any;
        std::memcpy(&any, &anyBits, sizeof any);
        if (any == any && any - any == 0) return any;
    }
    return (static_cast<double>(bits >> 11) * 0x1p-53 * 2 - 1) * range;
}

struct Checksum {
    std::uint64_t hash = 1469598103934665603u;
    void add(double v) { hash = (hash ^ vendrimar::bitsOf(v)) * 1099511628211u; }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace vendrimar;
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    struct One {
        const char* name;
        double (*f)(double);
        double range;
    } ones[] = {{"sin", math::sin, 50}, {"cos", math::cos, 50}, {"tan", math::tan, 50}, {"atan", math::atan, 3}};
    for (const One& o : ones) {
        Checksum c;
        for (long i = 0; i < count; ++i) c.add(o.f(Argument(o.range)));
        std::printf("%s %ld %016llx\n", o.name, count, static_cast<unsigned long long>(c.hash));
    }
    struct Two {
        const char* name;
        double (*f)(double, double);
        double range;
    } twos[] = {{"atan2", math::atan2, 3}, {"hypot", math::hypot, 300}, {"pow", math::pow, 3}};
    for (const Two& t : twos) {
        Checksum c;
        for (long i = 0; i < count; ++i) {
            const double x = Argument(t.range), y = Argument(t.range);
            c.add(t.f(x, y));
            c.add(t.f(x, 3));  // the Lagrange model's Q³
        }
        std::printf("%s %ld %016llx\n", t.name, count, static_cast<unsigned long long>(c.hash));
    }
    return 0;
}
