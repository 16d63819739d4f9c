/*
 * One SDL key code is turned into the list of codes to report for it, by arithmetic for letters
 * and digits and by a table for the rest.
 */
#include "engine/key_map.h"

#include "engine/input.h"

#include <SDL_keycode.h>

namespace qx3 {

std::vector<int> virtual_keys(int k)
{
    // SDL numbers these keys by their lower-case characters, so SDLK_c gives 'A' + 2, which is 67.
    if (k >= SDLK_a && k <= SDLK_z)
        return {'A' + (k - SDLK_a)};
    if (k >= SDLK_0 && k <= SDLK_9)
        return {'0' + (k - SDLK_0)};
    switch (k) {
    case SDLK_BACKSPACE:
        return {vk::backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return {vk::enter};
    case SDLK_ESCAPE:
        return {vk::escape};
    case SDLK_SPACE:
        return {vk::space};
    case SDLK_LEFT:
        return {vk::left};
    case SDLK_UP:
        return {vk::up};
    case SDLK_RIGHT:
        return {vk::right};
    case SDLK_DOWN:
        return {vk::down};
    case SDLK_LSHIFT:
        return {vk::lshift, vk::shift};
    case SDLK_RSHIFT:
        return {vk::rshift, vk::shift};
    case SDLK_LCTRL:
        return {vk::lcontrol, vk::control};
    case SDLK_RCTRL:
        return {vk::rcontrol, vk::control};
    case SDLK_LALT:
    // Both Alt keys share one code, with none for the side.
    case SDLK_RALT:
        return {vk::alt};
    default:
        // Keys not named above, such as the keypad digits, give an empty list.
        return {};
    }
}

} // namespace qx3
