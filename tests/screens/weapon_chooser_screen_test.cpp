// The weapon chooser's list and the menu button's choice of the menu screen, built in a booted
// game: one card per gun of the level's list, and the screen each mode returns to.

#include "core/codes.h"
#include "core/screen_codes.h"
#include "screens/level_buttons.h"
#include "screens/weapon_chooser.h"
#include "tests/ui/screen_fixture.h"
#include "ui/weapon_chooser_controls.h"

#include <set>

namespace qx3 {
namespace {

class InLevelScreens : public test::ScreenTest {};

TEST_F(InLevelScreens, AGunListedTwiceHasOneCard)
{
    g->weapon_list = {"pistol", "shotgun", "pistol"};
    sc_ui_weapon(*g);
    std::multiset<std::string> cards;
    for (const control_weapon_type* c : g->all<control_weapon_type>())
        cards.insert(c->name_id);
    EXPECT_EQ(cards, (std::multiset<std::string>{"pistol", "shotgun"}));
    sc_weapon_add_new_scroll(*g, "shotgun");
    EXPECT_EQ(g->count(kind_of<control_weapon_type>()), 2);
}

TEST_F(InLevelScreens, TheMenuButtonReturnsToTheScreenOfTheModePlayed)
{
    struct Case {
        bool intro_done;
        int mode;
        int screen;
    };
    for (const Case c : {Case{false, mode_intro, screen_logo}, Case{true, mode_stage, 101},
                         Case{true, mode_arena, 102}, Case{true, mode_speedrun, 102},
                         Case{true, mode_intro, screen_main}}) {
        g->ini(g->ds_ini.game).write_bool("progress", "intro", c.intro_done);
        g->game_mode = c.mode;
        EXPECT_EQ(sc_menu_return_screen(*g), c.screen) << "mode " << c.mode;
    }
}

} // namespace
} // namespace qx3
