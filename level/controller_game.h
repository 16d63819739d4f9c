#pragma once
// The level controller, placed in every level room: it resets the level when the room is
// created, sets up the mode's start when the room starts, runs the camera, the win check
// and the speedrun clock every step, handles the hero's death outside the arena, runs the
// stage preview of a first attempt and opens the finish screen.

#include "core/game.h"

#include <string>
#include <vector>

namespace qx3 {

// The controller's frame timers.
inline constexpr int timer_crash = 0;
inline constexpr int timer_finish_screen = 1;
inline constexpr int timer_respawn_zone = 2;
inline constexpr int timer_arena_start = 3;
inline constexpr int timer_fight_pic = 4;
inline constexpr int timer_preview_finish = 9;
inline constexpr int timer_preview_end = 10;
inline constexpr int timer_preview_hero = 11;
// The steps from the start of the fight to its picture.
inline constexpr int fight_pic_delay = 30;

class controller_game : public Instance {
public:
    QX3_KIND(controller_game, Instance)

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_end() override;
    void on_clean_up() override;

    // The win condition has been met (latched): every finish is open.
    bool win = false;
    int win_timer = 120;
    // Counts down while the condition holds, over the whole level; never raised again.
    int _win_timer = 120;
    std::vector<std::string> team_list;
    // For the finish screen of a challenge: the medal won, its times, the best time saved
    // before this run (`none` for none) and the reward paid.
    int medal = medal_none;
    std::vector<double> medal_time;
    double best_time = none;
    int reward = 0;
    int reward_type = money_gold;
    // The finish saved a new record.
    bool record = false;
    // Where the hero stood when the level began.
    double hero_x = none, hero_y = none;
};

// The level's controller; nothing outside a level.
controller_game* sc_controller_game(Game& g);
// The living hero; nothing while he is dead.
Instance* sc_hero(Game& g);

} // namespace qx3
