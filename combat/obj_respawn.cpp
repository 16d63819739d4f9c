/*
 * Keeps a dead fighter's name until a frame timer fires, then passes it to the arena's rule or
 * respawns it at the recorded point.
 */
#include "combat/obj_respawn.h"

#include "combat/respawn.h"
#include "core/create.h"
#include "core/death_screens.h"

namespace qx3 {

// The name is set after creation, so on_create must not rely on it; only the timer reads it.
obj_respawn& obj_respawn_create(Game& g, const std::string& name_id)
{
    auto& back = instance_create<obj_respawn>(g, 0, 0);
    back.name_id = name_id;
    return back;
}

void obj_respawn::on_create()
{
    timer[timer_respawn] = game().ds_respawn.crash_timer;
}

// It never acts while paused, and outside the arena waits for a respawn point; both retry
// every step.
void obj_respawn::on_timer(int n)
{
    Game& g = game();
    if (n == timer_arena_ad) {
        show_death_screen(g, &DeathScreens::arena_ad);
        return;
    }
    if (n != timer_respawn)
        return;
    const RespawnRecord& r = g.ds_respawn;
    if (g.pause || (g.game_mode != mode_arena && !r.respawn)) {
        timer[timer_respawn] = 1;
        return;
    }
    // The arena's rule may refuse the fighter; this object goes either way, so the rule is asked
    // once.
    if (g.game_mode == mode_arena)
        sc_arena_respawn_event(g, name_id);
    else
        sc_respawn_creature(g, r.x, r.y, name_id);
    g.destroy(*this);
}

void obj_respawn::describe(ValueMap& fields) const
{
    fields["name_id"] = name_id;
}

} // namespace qx3
