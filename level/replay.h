#pragma once
// The speedrun ghost replay's recorder, one persistent instance made at boot. It records
// every try at a speedrun level from the hero's pose (`Game::ghost_pose`, written by his
// draw), keeps the tries made in the room since it was entered, and once a try is won
// without a paid respawn plays them all back as ghosts behind the finish screen.

#include "engine/instance.h"
#include "presentation/ghost_try.h"

#include <memory>
#include <string>
#include <vector>

namespace qx3 {

class controller_replay : public Instance {
public:
    QX3_KIND(controller_replay, Instance)

    static constexpr int timer_forget = 0, timer_store = 1, timer_playback = 2;

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override;

    struct Setting {
        // Recording is on in this room.
        bool replay = false;
        // The room last left; empty for none.
        std::string room;
        // Steps from a won try to the playback, and the real hero's turn between two.
        int timer = 180;
    };
    Setting setting;
    // The try being recorded, and the stored ones, oldest first.
    GhostTry record;
    std::vector<std::shared_ptr<const GhostTry>> ghost;
    // A stored try that makes the list this long drops the oldest.
    int ghost_max = 30;

private:
    void store();
    void playback();
};

// The speedrun restart button's call before it restarts the room: every stored try is
// thrown away in the next step, so the fresh room starts with none.
void sc_replay_forget(Game& g);

} // namespace qx3
