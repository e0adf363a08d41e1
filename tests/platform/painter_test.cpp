/*
 * Paints on a 40 by 40 image through the CDC wrapper and checks the pixels that come out. Pens,
 * brushes, clips, modes, fonts and alignments are scoped objects, in force for as long as they
 * live. The checks rely on a new image being white, since they measure the box of non-white
 * pixels.
 */
#include <gtest/gtest.h>

#include "platform/qt/image.h"

namespace oru::test {
namespace {

constexpr CSize kSize{40, 40};

/// The smallest rectangle round the pixels that are not white.
CRect inkedArea(const qt::Image& image) {
    // Starts inside out, so that the first inked pixel sets all four sides; a blank image returns
    // it as it is, which counts as empty.
    CRect area{kSize.cx, kSize.cy, 0, 0};
    for (int y = 0; y < kSize.cy; ++y) {
        for (int x = 0; x < kSize.cx; ++x) {
            if (image.pixel({x, y}) == kWhite) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                    std::max(area.bottom, y + 1)};
        }
    }
    return area;
}

TEST(Painter, RectanglesExcludeRightAndBottom) {
    const CRect bounds{5, 10, 20, 30};
    qt::Image outlined(kSize);
    outlined.paint([&](CDC& dc) {
        const ScopedPen pen(dc, Pen::solid(0x0000FF));
        const ScopedBrush brush(dc, Brush::solid(0xFF0000));
        dc.Rectangle(bounds);
    });
    EXPECT_EQ(inkedArea(outlined), bounds);
    // The right side 20 and the bottom 30 lie outside, so (19, 29) is the last outlined pixel and
    // (18, 28) is already filling.
    EXPECT_EQ(outlined.pixel({19, 29}), kRed);
    EXPECT_EQ(outlined.pixel({18, 28}), kBlue);

    qt::Image filled(kSize);
    filled.paint([&](CDC& dc) { dc.FillSolidRect(bounds, kGreen); });
    EXPECT_EQ(inkedArea(filled), bounds);
}

TEST(Painter, ClipsUntilTheScopeEnds) {
    qt::Image image(kSize);
    image.paint([](CDC& dc) {
        {
            const ScopedClip clip(dc, CRect{10, 10, 15, 20});
            dc.FillSolidRect({0, 0, 40, 40}, kRed);
        }
        // Drawn after the clip has gone, and its end point counts: row 35 gives the bottom 36.
        dc.Line({12, 30}, {12, 35});
    });
    EXPECT_EQ(inkedArea(image), (CRect{10, 10, 15, 36}));
}

TEST(Painter, InvertingTwiceLeavesNoTrace) {
    qt::Image image(kSize);
    const auto rubberBand = [](CDC& dc) {
        const ScopedDrawMode inverting(dc, DrawMode::Invert);
        dc.Line({3, 3}, {30, 17});
    };
    image.paint(rubberBand);
    EXPECT_FALSE(inkedArea(image).empty());
    image.paint(rubberBand);
    EXPECT_TRUE(inkedArea(image).empty());
}

TEST(Painter, AlignsJapaneseText) {
    qt::Image image(kSize);
    image.paint([](CDC& dc) {
        const ScopedFont font(dc, {.height = 12, .width = 6});
        const ScopedTextAlign align(dc, {TextAlign::Right, TextAlign::Bottom});
        // Two full-width characters of 12 and a half-width digit of 6 make 30.
        EXPECT_EQ(dc.GetTextExtent("安全1").cx, 30);
        dc.TextOut({35, 20}, "安全1");
    });
    const CRect ink = inkedArea(image);
    EXPECT_NEAR(ink.left, 5, 2);
    EXPECT_NEAR(ink.right, 35, 2);
    EXPECT_NEAR(ink.bottom, 20, 2);
}

}  // namespace
}  // namespace oru::test
