// SDL's keys become the standard virtual key codes the game names.

#include "engine/input.h"
#include "engine/key_map.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <tuple>

namespace qx3 {
namespace {

// Tests the table from SDL keys to virtual key codes and what Input makes of its answers.
// virtual_keys gives a list, since a left or right modifier has both its own code and one shared
// by the two sides. A key without a code gives an empty list, as F1 does, and send then passes
// nothing on.
TEST(KeyMap, GivesTheStandardCodes)
{
    struct Case {
        int sdl;
        std::vector<int> codes;
    };
    for (const auto& [sdl, codes] : {
             Case{SDLK_BACKSPACE, {8}},
             Case{SDLK_RETURN, {13}},
             Case{SDLK_KP_ENTER, {13}},
             Case{SDLK_LSHIFT, {160, 16}},
             Case{SDLK_RSHIFT, {161, 16}},
             Case{SDLK_LCTRL, {162, 17}},
             Case{SDLK_RCTRL, {163, 17}},
             Case{SDLK_ESCAPE, {27}},
             Case{SDLK_SPACE, {32}},
             Case{SDLK_LEFT, {37}},
             Case{SDLK_UP, {38}},
             Case{SDLK_RIGHT, {39}},
             Case{SDLK_DOWN, {40}},
             Case{SDLK_a, {65}},
             Case{SDLK_z, {90}},
             Case{SDLK_0, {48}},
             Case{SDLK_9, {57}},
             Case{SDLK_F1, {}},
         })
        EXPECT_EQ(virtual_keys(sdl), codes) << "SDL key " << sdl;
}

// Keys reach the game as the window sends them: each SDL key's codes in order.
void send(Input& input, int sdl, bool down)
{
    for (int code : virtual_keys(sdl))
        down ? input.key_down(code) : input.key_up(code);
    // Latches after every key, so each press or release falls in a step of its own.
    input.begin_step();
}

TEST(KeyMap, TheSharedCodeOfCtrlOrShiftStaysHeldWhileEitherSideIs)
{
    for (auto [left, right, shared] :
         {std::tuple{SDLK_LCTRL, SDLK_RCTRL, 17}, std::tuple{SDLK_LSHIFT, SDLK_RSHIFT, 16}}) {
        // Letting go of left Ctrl sends key_up for 162 and for 17 while right Ctrl (163) is down.
        // Input must keep 17 held until the second side lifts, whichever side goes first.
        for (bool left_first : {true, false}) {
            Input input;
            send(input, left, true);
            send(input, right, true);
            send(input, left_first ? left : right, false);
            EXPECT_TRUE(input.key_held(shared)) << shared << ": the other side is held";
            EXPECT_FALSE(input.key_released(shared)) << shared;
            send(input, left_first ? right : left, false);
            EXPECT_FALSE(input.key_held(shared)) << shared;
            EXPECT_TRUE(input.key_released(shared)) << shared;
        }
    }
}

} // namespace
} // namespace qx3
