/*
 * Builds the level room as data and drives a booted game through it for the level tests. The
 * constructor makes the first game and puts the controller and the floor into `level`; a test adds
 * to that room, picks a challenge if the mode needs one, and `start` hands the room to the current
 * game and enters it. `next_run` changes the game but leaves `level` as it is, so one layout
 * serves several runs.
 */
#include "tests/level/level_fixture.h"

#include "assets/art.h"
#include "core/game_config.h"
#include "ui/control.h"
#include "ui/sticker.h"
#include "world/obj_wall.h"

#include <algorithm>

namespace qx3::test {

LevelTest::LevelTest() : level(room("level", 3000, 720))
{
    next_run();
    put(level, kind_of<controller_game>(), 0, 0, "controller");
    Placement& floor = put(level, kind_of<obj_wall_static>(), 0, floor_y);
    floor.width = 3000;
    floor.height = 48;
}

void LevelTest::next_run()
{
    // The new game has to exist first: the sprites, the tables, the log and the sound recorder are
    // all attached to it.
    new_run();
    add_game_sprites(g->sprites);
    sc_game_config(*g);
    g->hook_log = &log;
    log.clear();
    recorder = &listen(*g);
}

void LevelTest::hero_at(double x, double y)
{
    put(level, kind_of<actor>(), x, y);
}

Placement& LevelTest::place(Kind kind, double x, double y)
{
    return put(level, kind, x, y);
}

void LevelTest::start(int mode)
{
    g->game_mode = mode;
    g->add_room(level);
    ASSERT_TRUE(g->enter_room("level")) << g->room_error();
}

const ChallengeEntry& LevelTest::first_challenge(int mode)
{
    auto& t = g->ds_challenge;
    for (size_t n = 0; n < t.names.size(); ++n)
        if (t.entries.at(t.names[n]).type == mode) {
            // `names` counts from 0 and `current` from 1, so a match at n = 2 makes the third
            // challenge current.
            t.current = static_cast<int>(n) + 1;
            return t.entries.at(t.names[n]);
        }
    throw std::runtime_error("no challenge of that mode");
}

controller_game& LevelTest::controller()
{
    return *sc_controller_game(*g);
}

actor* LevelTest::hero()
{
    return static_cast<actor*>(sc_hero(*g));
}

obj_finish* LevelTest::finish()
{
    return g->first<obj_finish>();
}

void LevelTest::steps(int n)
{
    test::steps(*g, n);
}

int LevelTest::count(const std::string& call) const
{
    return static_cast<int>(std::count(log.begin(), log.end(), call));
}

int LevelTest::heard(const std::string& sound) const
{
    return recorder->count(sound);
}

bool LevelTest::shown(int screen) const
{
    for (const button* b : g->all<button>())
        if (b->ui_type == screen && b->active)
            return true;
    for (const sticker* s : g->all<sticker>())
        if (s->ui_type == screen && s->active)
            return true;
    return false;
}

int LevelTest::controls() const
{
    return g->count(kind_of<control>());
}

int LevelTest::controls_shown() const
{
    int shown = 0;
    for (control* c : g->all<control>())
        shown += c->active ? 1 : 0;
    return shown;
}

void LevelTest::kill_hero()
{
    if (actor* h = hero())
        g->destroy(*h);
    // The hero is removed directly, so the crash flag and the controller's crash timer are set
    // here by hand.
    g->crash = true;
    controller().timer[timer_crash] = g->ds_respawn.crash_timer;
}

} // namespace qx3::test
