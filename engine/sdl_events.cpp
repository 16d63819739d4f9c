/*
 * Drains SDL's event queue once per call and hands each event to the world's input by kind:
 * touches, left mouse button and motion, or keys. The window size is read after the queue is
 * empty, so it reflects any resize just handled.
 */
#include "engine/sdl_events.h"

#include "engine/key_map.h"
#include "engine/sdl_renderer.h"
#include "engine/world.h"

#include <SDL.h>

namespace qx3 {
namespace {

void finger(World& world, SdlRenderer& r, const SDL_TouchFingerEvent& e)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(r.sdl_window(), &w, &h);
    double x = 0, y = 0;
    // SDL gives touch positions as fractions of the window, hence the scaling: 0.5 across an 800
    // wide window is 400.
    r.window_to_screen(e.x * w, e.y * h, x, y);
    const long id = static_cast<long>(e.fingerId);
    if (e.type == SDL_FINGERDOWN)
        world.input.finger_down(id, x, y);
    else if (e.type == SDL_FINGERMOTION)
        world.input.finger_move(id, x, y);
    else
        world.input.finger_up(id);
}

void mouse(World& world, SdlRenderer& r, const SDL_Event& e)
{
    double x = 0, y = 0;
    // Motion is passed on whether or not a button is held, so moves can reach the input with no
    // finger down.
    if (e.type == SDL_MOUSEMOTION) {
        r.window_to_screen(e.motion.x, e.motion.y, x, y);
        world.input.finger_move(mouse_finger, x, y);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT)
        return;
    r.window_to_screen(e.button.x, e.button.y, x, y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        world.input.finger_down(mouse_finger, x, y);
    else
        world.input.finger_up(mouse_finger);
}

void key(World& world, const SDL_KeyboardEvent& e)
{
    // Held keys repeat their down event; only the first press counts.
    if (e.repeat)
        return;
    // The back key has no release: its key-up is swallowed here and never reaches the key codes.
    if (e.keysym.sym == SDLK_AC_BACK) {
        if (e.type == SDL_KEYDOWN)
            world.input.back_key();
        return;
    }
    // One key may stand for several codes, and all of them go down and up together.
    for (int code : virtual_keys(e.keysym.sym)) {
        if (e.type == SDL_KEYDOWN)
            world.input.key_down(code);
        else
            world.input.key_up(code);
    }
}

// Raw touch positions are display pixels: screen-space scaled by the display's size.
void keep_display(World& world, SdlRenderer& r)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(r.sdl_window(), &w, &h);
    // A window without area keeps the last good size.
    if (w <= 0 || h <= 0)
        return;
    world.display.width = w;
    world.display.height = h;
}

} // namespace

bool pump_events(World& world, SdlRenderer& r)
{
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on after a quit, so the events queued behind it still reach the input.
            open = false;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(world, r, e.tfinger);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse(world, r, e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(world, e.key);
            break;
        default:
            break;
        }
    }
    keep_display(world, r);
    return open;
}

} // namespace qx3
