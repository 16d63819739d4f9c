#pragma once
// The finish: a frame with a partner hero inside that the level controller opens once the
// win condition is met. Touched open, it wins the level and frees the partner; touched
// closed, it sounds its lock and shows what is still missing.

#include "core/game.h"
#include "world/anim_records.h"

#include <string>
#include <vector>

namespace qx3 {

inline constexpr int timer_finish_open = 0;
inline constexpr int timer_finish_taken = 1;
inline constexpr int timer_finish_partner = 2;

class obj_finish : public Instance {
public:
    QX3_KIND(obj_finish, Instance)

    void on_create() override;
    void on_timer(int n) override;
    void on_begin_step() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;

    bool win = false;
    std::string hero_id;
    std::string hero_skin;
    double hero_skin_scale = 1;
    bool setup = false;
    int _message_timer = 0;
    int message_timer = 30;
    AnimJelly ds_anim_jelly;

protected:
    // How far above the finish its arrow floats, and where the freed partner appears.
    virtual double arrow_height() const;
    virtual double partner_y() const;

private:
    void choose_partner();
    void open();
    void take();
};

} // namespace qx3
