// Colours with blue in the high byte, and hue, saturation and value on 0 to 255.

#include "engine/color.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(Colors, BlueIsTheHighByte)
{
    EXPECT_EQ(make_color_rgb(255, 255, 255), 16777215u);
    EXPECT_EQ(make_color_rgb(255, 0, 0), 255u);
    // Red counts once, green 256 times and blue 65536 times, so full blue is 255 * 65536.
    EXPECT_EQ(make_color_rgb(0, 0, 255), 16711680u);
    const Color c = 2039803; // a hero's blood colour
    // 2039803 splits into red 251, green 31 and blue 31.
    EXPECT_EQ(make_color_rgb(color_get_red(c), color_get_green(c), color_get_blue(c)), c);
    EXPECT_EQ(make_color_rgb(300, -2, 10), make_color_rgb(255, 0, 10)) << "channels are clamped";
}

TEST(Colors, HueSaturationValueRoundTrips)
{
    for (Color c : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x1F2033u, 0x7B7BFFu,
                    0xFFFF73u, 0x08CFF0u, 2039803u, 12709887u, 16751612u}) {
        const Color back =
            make_color_hsv(color_get_hue(c), color_get_saturation(c), color_get_value(c));
        // Compares channels and not hue, since greys have no hue of their own to get back. A
        // difference of 1 is allowed because channels are whole numbers and the way through hue
        // rounds.
        for (auto channel : {color_get_red, color_get_green, color_get_blue})
            EXPECT_NEAR(channel(back), channel(c), 1) << "colour " << c;
    }
}

TEST(Colors, HsvOnTheGamesScales)
{
    EXPECT_EQ(make_color_hsv(0, 255, 255), make_color_rgb(255, 0, 0));
    // The hue circle is 255 long, so a third of it, 85, is green and two thirds, 170, is blue.
    EXPECT_EQ(make_color_hsv(85, 255, 255), make_color_rgb(0, 255, 0));
    EXPECT_EQ(make_color_hsv(170, 255, 255), make_color_rgb(0, 0, 255));
    EXPECT_EQ(make_color_hsv(255, 255, 255), make_color_rgb(255, 0, 0)) << "255 comes round";
    EXPECT_EQ(make_color_hsv(40, 0, 200), make_color_rgb(200, 200, 200));
    EXPECT_NEAR(color_get_hue(make_color_rgb(0, 0, 255)), 170, 0.001);
    // Black has no largest channel to divide by, and must still answer 0.
    EXPECT_EQ(color_get_saturation(0), 0);
    EXPECT_EQ(color_get_value(make_color_rgb(10, 200, 30)), 200);
}

TEST(Colors, ATintScalesEachChannel)
{
    EXPECT_EQ(color_multiply(0x123456, c_white), 0x123456u);
    EXPECT_EQ(color_multiply(0x123456, c_black), 0u);
    // Each channel is multiplied and divided by 255: 200 * 128 / 255 is 100.4, stored as 100.
    EXPECT_EQ(color_multiply(make_color_rgb(200, 100, 50), make_color_rgb(128, 255, 0)),
              make_color_rgb(100, 100, 0));
}

TEST(Colors, MergingBlendsEachChannel)
{
    // Halfway to 255 is 127.5, which ends up as 128.
    EXPECT_EQ(merge_color(0, 0xFFFFFF, 0.5), make_color_rgb(128, 128, 128));
    EXPECT_EQ(merge_color(0x0000FF, 0xFF0000, 0), 0x0000FFu);
    EXPECT_EQ(merge_color(0x0000FF, 0xFF0000, 1), 0xFF0000u);
    EXPECT_EQ(merge_color(0x0000FF, 0xFF0000, 7), 0xFF0000u) << "the fraction is clamped";
}

} // namespace
} // namespace qx3
