#pragma once
// Expected drawing operations, written the way the routines' geometry is described, and a
// comparison that names the first operation that differs.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fakes/RecordingSurface.h"

namespace vendrimar::testing {

inline DrawOp scaleOp(float x1, float y1, float x2, float y2) {
    return {DrawOp::Scale, x1, y1, x2, y2, 0};
}
inline DrawOp lineOp(float x1, float y1, float x2, float y2, Colour c) {
    return {DrawOp::Line, x1, y1, x2, y2, c};
}
inline DrawOp circleOp(float x, float y, float r, Colour c) {
    return {DrawOp::Circle, x, y, r, 0, c};
}
inline DrawOp dotOp(float x, float y, Colour c) { return {DrawOp::PSet, x, y, 0, 0, c}; }

inline bool operator==(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
           && a.colour == b.colour;
}

inline std::ostream& operator<<(std::ostream& out, const DrawOp& op) {
    static const char* const kNames[] = {"Scale", "Line", "Circle", "PSet", "Cls"};
    return out << kNames[op.kind] << "(" << op.x1 << ", " << op.y1 << ", " << op.x2 << ", " << op.y2
               << ") colour " << ((op.colour) & 255) << "," << ((op.colour >> 8) & 255) << ","
               << ((op.colour >> 16) & 255);
}

inline void expectOps(const std::vector<DrawOp>& actual, const std::vector<DrawOp>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(actual[k], expected[k]) << "operation " << k;
}

}  // namespace vendrimar::testing
