#pragma once
// The shops: the panel of their doors on the stage screen, the doors themselves and the hero,
// gun and skill shops they open. Each shop is built anew whenever it is opened.

#include "ui/button.h"
#include "ui/sticker.h"
#include "world/anim_records.h"

namespace qx3 {

class Game;

// Adds the shop panel to screen `code` being built: the gun, skill and hero shop doors and
// their label.
void sc_ui_shop(Game& g, int code);

void sc_ui_shop_hero(Game& g);
void sc_ui_shop_weapon(Game& g);
void sc_ui_shop_skill(Game& g);

// A door to the hero shop, showing the equipped hero on a card back.
class b_shop_actor : public button {
public:
    QX3_KIND(b_shop_actor, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    std::string skin;
    bool reskin = false;
    int skin_back = 0;
    AnimJelly ds_anim_jelly;

protected:
    virtual int shop() const;
    virtual void take_skin();
    virtual void after_showing();
    // The picture's scale, its own tilt and the label under the card.
    double skin_scale = 0.7;
    double skin_angle = -7;
    const char* label = "heroes";
};

class b_shop_weapon : public b_shop_actor {
public:
    QX3_KIND(b_shop_weapon, b_shop_actor)
    void on_create() override;

protected:
    int shop() const override;
    void take_skin() override;
    void after_showing() override;
};

class b_shop_skill : public b_shop_actor {
public:
    QX3_KIND(b_shop_skill, b_shop_actor)
    void on_create() override;

protected:
    int shop() const override;
    void take_skin() override;
    void after_showing() override {}
};

// The panel's label: "shop" and the shop picture.
class st_ui_shop : public sticker {
public:
    QX3_KIND(st_ui_shop, sticker)
    void on_draw_gui() override;
};

} // namespace qx3
