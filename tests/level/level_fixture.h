#pragma once
// A level room built in code for the level controller's tests: the controller, a floor, the
// hero, finishes and stand-in enemies, in a game whose tables and data file are booted.

#include "core/controller_game.h"
#include "tests/core/boot_fixture.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/obj_finish.h"
#include "world/obj_finish_air.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx3::test {

// A kind of another corner of the game, named as the game names it, standing in until that
// kind exists; once it does, its real instances take the stand-in's place.
template <class Tag> class stand_in : public Entity {
public:
    static Kind static_kind()
    {
        static const Kind k = find_or_add();
        return k;
    }
    Kind kind() const override { return static_kind(); }
    void on_create() override { sc_param_health(*this, 100); }

private:
    static Kind find_or_add()
    {
        if (Kind real = kinds::find(Tag::name))
            return real;
        return kinds::add(Tag::name, Tag::parent(),
                          [] { return std::unique_ptr<Instance>(new stand_in()); });
    }
};

struct EnemyTag {
    static constexpr const char* name = "enemy";
    static Kind parent() { return kind_of<Entity>(); }
};
struct BossGroundTag {
    static constexpr const char* name = "boss_ground";
    static Kind parent() { return stand_in<EnemyTag>::static_kind(); }
};
struct BossFlyTag {
    static constexpr const char* name = "boss_fly";
    static Kind parent() { return stand_in<EnemyTag>::static_kind(); }
};

inline Kind enemy_kind()
{
    return stand_in<EnemyTag>::static_kind();
}
inline Kind boss_ground_kind()
{
    return stand_in<BossGroundTag>::static_kind();
}
inline Kind boss_fly_kind()
{
    return stand_in<BossFlyTag>::static_kind();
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
    // The playing screen's controls: how many there are, and how many are shown.
    int controls() const;
    int controls_shown() const;
    // The hero dies outside the arena as his death handler leaves things.
    void kill_hero();

    RoomData level;
    Log log;
    static constexpr double floor_y = 672;
};

} // namespace qx3::test
