#pragma once
// A secret cover: hides a part of the room until the hero walks into it, or until it lies
// over a secret found before; then every cover of its group fades away together.

#include "engine/instance.h"

#include <string>

namespace qx3 {

// Takes the theme's tint; the theme code arms it again when it changes the theme.
inline constexpr int timer_secret_area_tint = 0;
// Opens the group that was touched a step before.
inline constexpr int timer_secret_area_open = 1;

class secret_area : public Instance {
public:
    QX3_KIND(secret_area, Instance)
    void place(const ValueReader& values) override { values.read("_index", _index); }
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    // Its group; none once opened, so it never starts a group again.
    int _index = 1;
    // Fading out.
    bool active = false;
    double alpha_add = 1.0 / 90;
    std::string sound = "snd_secret_area_1";

private:
    // The group a touch asked to open, read at the touch: a cover of that group opened by
    // another in the meantime has given up its number.
    int opening_ = none;
};

// Every cover of the group starts fading, once; `none` is no group.
void sc_secret_area_open(Game& g, int group);

} // namespace qx3
