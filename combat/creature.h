#pragma once
// The creature families: every computer-driven fighter. Enemies are the bots' side, friends
// the hero's; walkers move by intents, controls and wall collision, flyers steer through
// walls. Bots and teammates read their entry by `name_id` one step after their creation,
// and are invisible until then.

#include "world/entity.h"

#include <optional>
#include <string>

namespace qx3 {

// The frame timers of creatures: a bot's or teammate's set-up, a walker's intent.
inline constexpr int timer_setup = 1;
inline constexpr int timer_intent = 2;

class creature : public Entity {
public:
    QX3_KIND(creature, Entity)

    void on_create() override;
    void on_step() override;
    // A walker's intent runs out with its timer.
    void on_timer(int n) override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void on_destroy() override;
    void describe(ValueMap& fields) const override;

    int creature_type = none;
    // The bot, team or hero key it was made from; empty for none.
    std::string name_id;
    Color blood = 12101348;
    // The colour of the marks a walker leaves on walls.
    std::optional<Color> mark;
    bool drop_body = false;
    std::string cap;
    // Drawn above a bot.
    std::string name;

protected:
    // The kinds that hurt on contact, and whose contact it acts on.
    virtual std::vector<Kind> contact_kinds() const { return {}; }

private:
    void walker_step();
    void flyer_step();
};

class enemy : public creature {
public:
    QX3_KIND(enemy, creature)

    void on_create() override;
    // Its tier, 1 to 5, or 0 for none.
    virtual int tier() const { return 0; }

protected:
    std::vector<Kind> contact_kinds() const override;
};

class enemy_ground : public enemy {
public:
    QX3_KIND(enemy_ground, enemy)

    void on_timer(int n) override;
};

class enemy_fly : public enemy {
public:
    QX3_KIND(enemy_fly, enemy)

    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
};

// The walker tiers, each its own look.
#define QX3_TIER(T, P, N)                                                                          \
    class T : public P {                                                                           \
    public:                                                                                        \
        QX3_KIND(T, P)                                                                             \
        void on_create() override;                                                                 \
        int tier() const override { return N; }                                                    \
    };
QX3_TIER(enemy_ground_1, enemy_ground, 1)
QX3_TIER(enemy_ground_2, enemy_ground, 2)
QX3_TIER(enemy_ground_3, enemy_ground, 3)
QX3_TIER(enemy_ground_4, enemy_ground, 4)
QX3_TIER(enemy_ground_5, enemy_ground, 5)
QX3_TIER(enemy_fly_1, enemy_fly, 1)
QX3_TIER(enemy_fly_2, enemy_fly, 2)
QX3_TIER(enemy_fly_3, enemy_fly, 3)
QX3_TIER(enemy_fly_4, enemy_fly, 4)
QX3_TIER(enemy_fly_5, enemy_fly, 5)
#undef QX3_TIER

// The speedrun walker: the green tier-1 look, tougher, and no wall climbing.
class enemy_1_speedrun : public enemy_ground {
public:
    QX3_KIND(enemy_1_speedrun, enemy_ground)

    void on_create() override;
};

// The arena bot, made from its `ds_bot` entry.
class bot_1 : public enemy_ground {
public:
    QX3_KIND(bot_1, enemy_ground)

    void on_create() override;
};

// The hero's side; the class cannot carry the game's name, a C++ keyword.
class friend_creature : public creature {
public:
    QX3_KIND_NAMED(friend_creature, "friend", creature)

    void on_timer(int n) override;

protected:
    std::vector<Kind> contact_kinds() const override;
};

class friend_ground : public friend_creature {
public:
    QX3_KIND(friend_ground, friend_creature)

    void on_create() override;
};

class friend_fly : public friend_creature {
public:
    QX3_KIND(friend_fly, friend_creature)

    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
};

class team_1 : public friend_ground {
public:
    QX3_KIND(team_1, friend_ground)
};

class team_2 : public friend_fly {
public:
    QX3_KIND(team_2, friend_fly)
};

} // namespace qx3
