// What the playing screen shows when a fighter dies or comes back, for the fighters below it.
#include "core/death_screens.h"

#include "core/ads_init.h"
#include "core/game.h"
#include "level/level_crash.h"
#include "screens/ads.h"
#include "ui/control_skill.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

void hero_down(Game& g)
{
    sc_ui_show(g, screen_none);
    sc_flash_hit(g);
}

// Blanks the skill name on every button; the buttons themselves stay.
void skill_off(Game& g)
{
    for (control_skill* b : g.all<control_skill>())
        b->skill_name.clear();
}

void hero_back(Game& g)
{
    sc_ui_show(g, screen_control);
}

void arena_lost(Game& g)
{
    sc_crash_screen(g);
}

// Does nothing while the arena ad setting is off.
void arena_ad(Game& g)
{
    if (g.ds_setting.ads.arena)
        sc_ads_show(g, ad_interstitial);
}

// Initialising this constant registers the hooks during static initialisation, so no call from
// elsewhere is needed. Nothing reads it afterwards, hence the attribute. The functions above have
// internal linkage and are reached through this table alone.
[[maybe_unused]] const bool registered = register_death_screens({.hero_down = hero_down,
                                                                 .skill_off = skill_off,
                                                                 .hero_back = hero_back,
                                                                 .arena_lost = arena_lost,
                                                                 .arena_ad = arena_ad});

} // namespace
} // namespace qx3
