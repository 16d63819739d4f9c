/*
 * Turns a release of the control or its key into an open pause screen, pausing world and music
 * before the screen is built.
 */
#include "ui/control_pause.h"

#include "core/game.h"
#include "core/level_screens.h"
#include "core/screen_codes.h"
#include "presentation/music.h"
#include "ui/screen.h"
#include "world/pause.h"

namespace qx3 {

void control_pause::on_create()
{
    control::on_create();
    key = vk::backspace;
    sound = "snd_click_1";
    sprite = world().sprites.find("s_control_pause");
    mask = no_sprite;
}

void control_pause::on_step()
{
    control::on_step();
    // sc_button_switch clears pressed_up when it switches the button off, so a hidden control does
    // not act here.
    if (!pressed_up)
        return;
    Game& g = game();
    sc_pause(g, true);
    sc_music_pause(g);
    sc_ui_clear(g, screen_pause);
    sc_level_screen(g, &LevelScreens::pause);
    sc_ui_show(g, screen_pause);
}

} // namespace qx3
