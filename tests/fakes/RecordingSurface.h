#pragma once
// Surfaces for headless runs: one that records every operation, one that discards them.

#include <vector>

#include "core/Surface.h"

namespace vendrimar::testing {

struct DrawOp {
    enum Kind { Scale, Line, Circle, PSet, Cls } kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre (x1, y1), radius in x2
    Colour colour = 0;
};

class RecordingSurface : public Surface {
public:
    void Scale(float x1, float y1, float x2, float y2) override {
        ops.push_back({DrawOp::Scale, x1, y1, x2, y2, 0});
    }
    void Line(float x1, float y1, float x2, float y2, Colour c) override {
        ops.push_back({DrawOp::Line, x1, y1, x2, y2, c});
    }
    void Circle(float x, float y, float r, Colour c) override {
        ops.push_back({DrawOp::Circle, x, y, r, 0, c});
    }
    void PSet(float x, float y, Colour c) override { ops.push_back({DrawOp::PSet, x, y, 0, 0, c}); }
    void Cls() override { ops.push_back({DrawOp::Cls}); }

    std::vector<DrawOp> ops;
};

class NullSurface : public Surface {
public:
    void Scale(float, float, float, float) override {}
    void Line(float, float, float, float, Colour) override {}
    void Circle(float, float, float, Colour) override {}
    void PSet(float, float, Colour) override {}
    void Cls() override {}
};

}  // namespace vendrimar::testing
