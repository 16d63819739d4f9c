// SDL's keys become the standard virtual key codes the game names.

#include "engine/input.h"
#include "engine/key_map.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace qx3 {
namespace {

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
             Case{SDLK_LSHIFT, {16, 160}},
             Case{SDLK_RSHIFT, {16, 161}},
             Case{SDLK_LCTRL, {17, 162}},
             Case{SDLK_RCTRL, {17, 163}},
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

} // namespace
} // namespace qx3
