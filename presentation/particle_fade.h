#pragma once
// After-images that fade where they were left: a picked-up item swelling away, a blaster
// bolt's trace, a broken brick's burst and a floating text. Each holds still while the game
// is paused.

#include "world/entity.h"

#include <string>

namespace qx3 {

// Draws the body's sprite with the sprite's centre at (x, y), whatever its origin, so that a
// picture placed by its corner grows and turns about its middle.
void draw_about_centre(const Entity& self, double xscale, double yscale);

// The ghost of a picked-up item: it swells, then fades.
class particle_item : public Entity {
public:
    QX3_KIND(particle_item, Entity)

    void on_step() override;
    bool stops_while_paused() const override { return true; }

    int _life = 0;
};

// The last look of a blaster bolt, fading.
class particle_blaster : public Entity {
public:
    QX3_KIND(particle_blaster, Entity)

    void on_step() override;
    bool stops_while_paused() const override { return true; }
};

// A broken brick's last frame, bursting outward as it fades; placed at the brick's centre.
class particle_wall_destroy : public Entity {
public:
    QX3_KIND(particle_wall_destroy, Entity)

    void on_step() override;
    void on_draw() override;
    bool stops_while_paused() const override { return true; }
};

// A floating text, shown translated: it rises, then fades.
class particle_text : public Entity {
public:
    QX3_KIND(particle_text, Entity)

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    bool stops_while_paused() const override { return true; }
    void describe(ValueMap& fields) const override;

    // A translation key.
    std::string text;
    double scale = 1;
    int _life = 0;
};

} // namespace qx3
