#pragma once
// A pending respawn: a fighter's way back, decided a while after its death. In the arena the
// arena's rule decides; elsewhere it waits until a respawn point exists.

#include "core/game.h"

#include <string>

namespace qx3 {

// Its frame timers: the wait, and the arena's ad a while after the hero's death.
inline constexpr int timer_respawn = 0;
inline constexpr int timer_arena_ad = 1;

class obj_respawn : public Instance {
public:
    QX3_KIND(obj_respawn, Instance)

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void describe(ValueMap& fields) const override;

    std::string name_id;
};

obj_respawn& obj_respawn_create(Game& g, const std::string& name_id);

// A marker of the arena rooms: its place is a respawn point.
class obj_arena_respawn : public Instance {
public:
    QX3_KIND(obj_arena_respawn, Instance)

    void on_draw() override {}
};

} // namespace qx3
