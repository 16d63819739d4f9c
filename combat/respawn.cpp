/*
 * Brings fighters back by key. The arena's event weighs the frags, the arena respawn picks a
 * marker, and the creature respawn makes the fighter with its sound and wave; teammates in a stage
 * go straight to that last step. The arena path does nothing when the rule refuses, no marker
 * exists or the key is unknown, and reports none of this to the caller.
 */
#include "combat/respawn.h"

#include "combat/creature.h"
#include "combat/obj_respawn.h"
#include "core/create.h"
#include "core/death_screens.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr double marker_offset = 24;

Kind kind_of_key(const Game& g, const std::string& name)
{
    if (list_has(g.ds_actor.name_list, name))
        return kind_of<actor>();
    if (const BotEntry* bot = g.ds_bot.find(name))
        return kinds::find(bot->object);
    if (const TeamEntry* mate = g.ds_team.find(name))
        return kinds::find(mate->object);
    return no_kind;
}

bool far_from_all(const Instance& marker, const std::vector<const Instance*>& fighters,
                  double distance)
{
    // A fighter exactly at the distance doesn't block the marker, and with no fighters every
    // marker is free.
    for (const Instance* f : fighters)
        if (std::hypot(f->x - marker.x, f->y - marker.y) < distance)
            return false;
    return true;
}

std::vector<const Instance*> fighters(Game& g)
{
    std::vector<const Instance*> list;
    // Only the living count, so the dead don't keep a marker occupied.
    for (actor* a : g.all<actor>())
        if (a->alive())
            list.push_back(a);
    for (creature* c : g.all<creature>())
        if (c->alive())
            list.push_back(c);
    return list;
}

void hero_event(Game& g, const std::string& name)
{
    // With a kill_max of 10, frags of 4 and 9 or a tie at 10 and 10 bring the hero back; 9 and 10
    // lose the arena.
    if (g.frag[1] < g.kill_max || g.frag[0] == g.frag[1]) {
        show_death_screen(g, &DeathScreens::hero_back);
        sc_arena_respawn(g, name);
        g.view.follow_kind = kind_of<actor>();
        return;
    }
    g.crash = true;
    show_death_screen(g, &DeathScreens::arena_lost);
}

} // namespace

void sc_respawn_creature(Game& g, double x, double y, const std::string& name)
{
    Instance* made = instance_create(g, x, y, kind_of_key(g, name));
    if (!made)
        return;
    // Setting the name after creation is in time, because a creature reads its entry a step later.
    if (made->is<creature>())
        made->as<creature>().name_id = name;
    sc_sound(g, {"snd_respawn_1"}, made);
    sc_particle_wave(g, x, y, g.ds_respawn.particle_raduis, g.ds_color.respawn);
}

void sc_arena_respawn(Game& g, const std::string& name)
{
    std::vector<obj_arena_respawn*> markers = g.all<obj_arena_respawn>();
    if (markers.empty())
        return;
    const std::vector<const Instance*> around = fighters(g);
    std::vector<obj_arena_respawn*> free;
    for (obj_arena_respawn* m : markers)
        if (far_from_all(*m, around, g.ds_respawn.arena_distance))
            free.push_back(m);
    const obj_arena_respawn* at = nullptr;
    // When fighters stand near every marker, any marker will do, so crowding never stops a
    // respawn.
    if (free.empty()) {
        at = markers[static_cast<size_t>(g.random.irange(0, static_cast<int>(markers.size()) - 1))];
    } else {
        g.random.shuffle(free);
        at = free.front();
    }
    sc_respawn_creature(g, at->x + marker_offset, at->y + marker_offset, name);
}

void sc_arena_respawn_event(Game& g, const std::string& name)
{
    if (list_has(g.ds_actor.name_list, name)) {
        hero_event(g, name);
        return;
    }
    if (list_has(g.ds_bot.name_list, name)) {
        const int bots = g.count(kind_of<enemy>());
        // Bots present count as frags still to be made: with a kill_max of 10 and frag[0] at 7,
        // two bots let another back, three don't. A tie with no bots left brings one more.
        if (bots + g.frag[0] < g.kill_max || (g.frag[0] == g.frag[1] && bots == 0))
            sc_arena_respawn(g, name);
        return;
    }
    // The limit is one lower than for bots and has no tie case: with a kill_max of 10 and frag[1]
    // at 6, two teammates allow a third, three allow no more.
    if (list_has(g.ds_team.name_list, name) &&
        g.count(kind_of<friend_creature>()) + g.frag[1] < g.kill_max - 1)
        sc_arena_respawn(g, name);
}

void sc_team_random(Game& g)
{
    std::vector<std::string>& list = g.team_list;
    // A copy is shuffled, so the owned list keeps its order. With no more than team_max owned, all
    // of them are taken.
    list = g.ds_team.unlock_list;
    g.random.shuffle(list);
    if (list.size() > static_cast<size_t>(g.ds_team.team_max))
        list.resize(static_cast<size_t>(g.ds_team.team_max));
}

void sc_respawn_team(Game& g)
{
    // Pending respawns go first; otherwise a teammate brought back below could return a second
    // time when its timer fires. This drops every pending respawn, not just the teammates'.
    for (obj_respawn* back : g.all<obj_respawn>())
        g.destroy(*back);
    const actor* hero = g.first<actor>();
    for (const std::string& key : g.team_list) {
        bool here = false;
        for (creature* f : g.all<friend_creature>())
            here = here || (f->alive() && f->name_id == key);
        // Without a hero there is no place to put the missing, but those present are still
        // restored below.
        if (!here && hero)
            sc_respawn_creature(g, hero->x, hero->y, key);
    }
    for (friend_creature* f : g.all<friend_creature>()) {
        f->_health = f->health_max;
        f->_shield = f->shield_def;
    }
}

} // namespace qx3
