// Prints the final state of one default sweep of each model (Start, Stop in the pump of the sweep's
// last update) as exact hexadecimal floats, and the read-outs the window shows at its end. Two
// builds of the core give the same text exactly when they give the same result bits.

#include <cstdio>

#include "bench/BenchSim.h"
#include "control/RunSolver.h"
#include "control/Start.h"

namespace {

using namespace vendrimar;

void print(const char* name, double v) { std::printf("  %-6s %a\n", name, v); }

void PrintFinalState(BenchModel model) {
    BenchSim b(model);
    b.win.onPump = [&b](long pump) {
        if (pump == kSweepUpdates) Stop(b.sim);
    };
    Start(b.sim);
    const SimState& s = b.sim.s;

    std::printf("%s: %ld updates, message \"%s\"\n", modelName(model), b.win.pumps,
                b.win.lastMessage.c_str());
    char name[8];
    for (int k = 1; k <= 10; ++k) {
        std::snprintf(name, sizeof name, "Y%d", k);
        print(name, s.Y(k));
        std::snprintf(name, sizeof name, "F%d", k);
        print(name, s.F(k));
    }
#define FIELD(f) print(#f, s.f)
    FIELD(T); FIELD(Tn); FIELD(Tsw); FIELD(E); FIELD(E0);
    FIELD(fi1); FIELD(fi2); FIELD(w1); FIELD(w2); FIELD(X1); FIELD(Y1); FIELD(X2); FIELD(Y2);
    FIELD(X3); FIELD(VX1); FIELD(VY1); FIELD(VX2); FIELD(VY2); FIELD(VX3);
    FIELD(F21X); FIELD(F21Y); FIELD(F23X); FIELD(F23Y);
    FIELD(Fj21X); FIELD(Fj21Y); FIELD(Fj23X); FIELD(Fj23Y);
    FIELD(MJ1); FIELD(MJ2); FIELD(Ms); FIELD(Fg); FIELD(Jpr); FIELD(Jd); FIELD(Q);
    FIELD(x1s); FIELD(y1s); FIELD(x2s); FIELD(y2s); FIELD(x3s); FIELD(y3s);
    FIELD(xF21); FIELD(yF21); FIELD(xF23); FIELD(yF23);
#undef FIELD
    for (int box = 10; box <= 50; ++box) {
        if (box > 10 && box < 30) continue;
        const auto text = b.win.text(static_cast<TextBox>(box));
        std::printf("  Text%d %.*s\n", box, static_cast<int>(text.size()), text.data());
    }
}

}  // namespace

int main() {
    for (BenchModel m : {BenchModel::Elastic, BenchModel::Lagrange, BenchModel::TestRotor})
        PrintFinalState(m);
    return 0;
}
