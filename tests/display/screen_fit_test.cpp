// The logical screen keeps one side of the view port and takes the display's shape.

#include "engine/display.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(ScreenFit, KeepsOneSideAndTakesTheDisplaysShape)
{
    struct Case {
        ScreenSize port, display, screen;
    };
    for (auto [port, display, screen] : {
             Case{{1280, 720}, {2400, 1080}, {1600, 720}}, // wider: the height stays
             Case{{1280, 720}, {1024, 768}, {1280, 960}},  // narrower: the width stays
             Case{{1280, 720}, {1920, 1080}, {1280, 720}}, // the same shape: both stay
             Case{{1280, 720}, {1280, 720}, {1280, 720}},
             Case{{1280, 720}, {720, 1280}, {1280, 2276}}, // a phone held upright
             Case{{960, 540}, {2340, 1080}, {1170, 540}},
         }) {
        EXPECT_EQ(fit_screen(port, display), screen)
            << port.width << "x" << port.height << " on " << display.width << "x" << display.height;
    }
}

TEST(ScreenFit, AHalfGoesToTheEvenNeighbour)
{
    // 10 x 3 / 2 = 15 exactly; 11 x 3 / 2 = 16.5, which goes to 16.
    EXPECT_EQ(fit_screen({10, 10}, {30, 20}), (ScreenSize{15, 10}));
    EXPECT_EQ(fit_screen({11, 11}, {30, 20}), (ScreenSize{16, 11}));
}

TEST(ScreenFit, AnEmptyDisplayKeepsThePort)
{
    EXPECT_EQ(fit_screen({1280, 720}, {0, 0}), (ScreenSize{1280, 720}));
}

} // namespace
} // namespace qx3
