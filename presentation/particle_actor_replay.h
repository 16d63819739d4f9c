#pragma once
// A speedrun ghost: one stored try of the hero replayed in his look. It stands in its first
// pose for a moment, then moves frame by frame as he did; a failed try bursts where it
// ended, and the winning one hands over to the real hero for a while before every ghost of
// the room starts again.

#include "presentation/ghost_try.h"
#include "world/actor.h"

#include <memory>
#include <string>
#include <vector>

namespace qx3 {

class particle_actor_replay : public Entity {
public:
    QX3_KIND(particle_actor_replay, Entity)

    static constexpr int timer_end = 0, timer_again = 1, timer_burst = 2;
    // The steps it stands in its first pose.
    static constexpr int active_start = -30;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;
    // Its place and looks from the runs its counters stand on.
    void take_pose();

    // Read, never owned: the recorder may let go of the try while the ghost still plays it.
    std::shared_ptr<const GhostTry> record;
    GhostCursors counter{};
    bool finish = false;
    int active = active_start;
    // The steps the real hero stands between two playbacks.
    int hand_over = 180;
    GhostPose pose;
    // The hero's looks, copied when it is made.
    Color blood = 0;
    std::vector<std::string> cap;

private:
    void start_again();
    void end_of_try();
    void burst();
};

// A ghost of a stored try in the hero's look, at his depth; `finish` for the winning try.
particle_actor_replay& particle_actor_replay_create(Game& g, const actor& hero,
                                                    std::shared_ptr<const GhostTry> record,
                                                    bool finish, int hand_over);

} // namespace qx3
