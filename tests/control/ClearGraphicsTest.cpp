#include "control/ClearGraphics.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/FakeWindow.h"
#include "fakes/RecordingSurface.h"

namespace vendrimar {
namespace {

// The clear button: both surfaces cleared first, then the mechanism grid, then the chart grid.
TEST(ClearGraphicsTest, ClearsBothBeforeDrawingEitherGrid) {
    struct Logged : testing::RecordingSurface {
        Logged(std::string& log, char name) : log(log), name(name) {}
        void Cls() override {
            log += {name, 'C'};
            RecordingSurface::Cls();
        }
        void Scale(float a, float b, float c, float d) override {
            log += {name, 'S'};
            RecordingSurface::Scale(a, b, c, d);
        }
        std::string& log;
        char name;
    };
    std::string log;
    Logged p1(log, '1'), p2(log, '2');
    testing::FakeWindow win;
    Sim both(win, p1, p2);

    ClearGraphics(both);

    EXPECT_EQ(log, "1C2C1S2S");
    EXPECT_EQ(p1.ops.size(), 1u + 1u + 244u);
    EXPECT_EQ(p2.ops.size(), 1u + 1u + 19u);
}

}  // namespace
}  // namespace vendrimar
