// The raster on its own: what a front end without Qt reads from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/Raster.h"

namespace vendrimar {
namespace {

constexpr std::uint32_t kWhite = 0xffffffff;

TEST(Raster, ResizeKeepsTheUpperLeftAndFillsTheRest) {
    Raster r(kWhite);
    r.resize(4, 3);
    r.PSet(0, 0, RGB(1, 2, 3));
    r.PSet(3, 2, RGB(4, 5, 6));
    r.resize(6, 2);
    EXPECT_EQ(r.pixel(0, 0), 0xff010203u);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(r.pixel(x, 1), kWhite) << x;  // row 2 with its dot is cut off
    r.resize(6, 3);
    EXPECT_EQ(r.pixel(3, 2), kWhite);
    EXPECT_EQ(r.pixel(0, 0), 0xff010203u);
}

TEST(Raster, NotesTheChangedPixelsUntilTaken) {
    Raster r(kWhite);
    r.resize(50, 40);
    EXPECT_TRUE(r.hasChanged());  // a new size is all new
    PixelRect all = r.takeChanged();
    EXPECT_EQ(all.left, 0);
    EXPECT_EQ(all.right, 49);
    EXPECT_EQ(all.bottom, 39);
    EXPECT_FALSE(r.hasChanged());
    r.Line(5, 6, 9, 20, RGB(0, 0, 255));
    r.PSet(30, 2, RGB(0, 0, 255));
    r.PSet(200, 2, RGB(0, 0, 255));  // outside: changes nothing
    const PixelRect c = r.takeChanged();
    EXPECT_EQ(c.left, 5);
    EXPECT_EQ(c.top, 2);
    EXPECT_EQ(c.right, 30);
    EXPECT_EQ(c.bottom, 20);
}

TEST(Raster, CopiesPixelsAsCanvasBytes) {
    Raster r(0xff0a0b0c);
    r.resize(5, 4);
    r.PSet(2, 1, RGB(200, 100, 50));
    std::vector<std::uint8_t> bytes(3 * 2 * 4);
    r.copyRgba(PixelRect{1, 1, 3, 2}, bytes.data());
    const std::vector<std::uint8_t> expected = {10, 11, 12, 255, 200, 100, 50, 255, 10, 11, 12, 255,
                                                10, 11, 12, 255, 10,  11,  12, 255, 10, 11, 12, 255};
    EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace vendrimar
