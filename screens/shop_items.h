#pragma once
// What the shops offer: the hero figure and its name on the hero shop, the gun and skill
// cards in the gun and skill shops' lists.

#include "core/actor_table.h"
#include "ui/button.h"
#include "ui/sticker.h"
#include "world/anim_records.h"

#include <string>

namespace qx3 {

// The hero on offer, hopping now and then in his aura, with the equip badge while he is the
// equipped one.
class st_ui_hero : public sticker {
public:
    QX3_KIND(st_ui_hero, sticker)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    std::string name_id;
    int _frame = 0;
    double jump_speed = 12, _gravity = 0.65, vspeed_max = 32;
    int jump_timer = 60;
    bool _bottom = true, _top = false;
    double vy = 0;
    AnimEquip ds_anim_equip;
    double aura_count = 0;

protected:
    // The figure alone, at 0.9: no badge and no skills.
    bool figure_only = false;

private:
    void draw_extras(const ActorEntry& hero);
    std::string shown_;
};

// The shown hero's name, leaping up whenever it changes.
class st_ui_hero_name : public sticker {
public:
    QX3_KIND(st_ui_hero_name, sticker)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    std::string name;
    double jump = 320, _gravity = 1, bounce = 0.6, angle_add = 12, scale = 0.65;
    double vy = 0;
};

// A gun's card in the gun shop.
class b_weapon : public button {
public:
    QX3_KIND(b_weapon, button)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    double x_add = -48, y_add = 48;
    int skin_back = 0;
    AnimSelect ds_anim_select;
    AnimEquip ds_anim_equip;
};

// A skill's card in the skill shop.
class b_skill : public button {
public:
    QX3_KIND(b_skill, button)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    double x_add = 0, y_add = 0;
    AnimSelect ds_anim_select;
};

} // namespace qx3
