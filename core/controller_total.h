#pragma once
// The master controller: the first instance of the run, alive until the game ends. It boots
// the game, picks the first screen and leads to the menu room; in every room it gives each
// instance its depth again, clears the particles when the room ends, and frees the press
// lock once the touch that switched a screen is lifted.

#include "engine/instance.h"

namespace qx3 {

inline constexpr const char* room_menu = "room_menu";

// The master controller's frame timers: the check that the touch which switched a screen has
// lifted, and the start of the ad network after the logo.
inline constexpr int timer_press_lock = 0;
inline constexpr int timer_ads = 1;

class controller_total : public Instance {
public:
    QX3_KIND(controller_total, Instance)

    void on_create() override;
    void on_timer(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_game_end() override;
    void on_draw() override {}
    void describe(ValueMap& fields) const override;

    int ui_type = 0;
};

} // namespace qx3
