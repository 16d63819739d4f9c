#pragma once
// A level room built in code for the level controller's tests: the controller, a floor, the
// hero, finishes and stand-in enemies, in a game whose tables and data file are booted.

#include "level/controller_game.h"
#include "level/obj_finish.h"
#include "level/obj_finish_air.h"
#include "tests/core/boot_fixture.h"
#include "tests/hearing.h"
#include "tests/stand_in.h"
#include "world/actor.h"
#include "world/entity_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx3::test {

// Kinds of the fight, named as the game names them, standing in until they exist.
inline Kind enemy_kind()
{
    return stand_in_kind("enemy", stand_in_kind("creature"));
}
inline Kind boss_ground_kind()
{
    return stand_in_kind("boss_ground", enemy_kind());
}
inline Kind boss_fly_kind()
{
    return stand_in_kind("boss_fly", enemy_kind());
}

using Log = std::vector<std::string>;

class LevelTest : public BootTest, public ::testing::Test {
protected:
    LevelTest();

    // A fresh game on the same data folder, booted: the player's next run.
    void next_run();
    // The room holds the controller, a floor along its bottom and the hero at (x, y).
    void hero_at(double x, double y);
    Placement& place(Kind kind, double x, double y);
    // Enters the level room in a mode, as a mode start would; the game's own `attempt`
    // counts the tries.
    void start(int mode);
    // The challenge of the mode's first card becomes the current one.
    const ChallengeEntry& first_challenge(int mode);

    controller_game& controller();
    actor* hero();
    obj_finish* finish();
    void steps(int n);
    int count(const std::string& call) const;
    // How often a sound began in this run.
    int heard(const std::string& sound) const;
    // Some element of the screen is switched on: the screen is shown.
    bool shown(int screen) const;
    // The playing screen's controls: how many there are, and how many are shown.
    int controls() const;
    int controls_shown() const;
    // The hero dies outside the arena as his death handler leaves things.
    void kill_hero();

    RoomData level;
    Log log;
    AudioRecorder* recorder = nullptr;
    static constexpr double floor_y = 672;
};

} // namespace qx3::test
