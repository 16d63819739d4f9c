#pragma once
// Blades: traps set in floors and walls, pointing up (90), right (0), left (180) or down
// (270). Each lies on the level's blade layer once, and its blood on the layer above, so a
// pit of blades costs nothing to draw; blood shows one step after the death that shed it.

#include "world/obj_trap.h"

namespace qx3 {

class obj_blade_90 : public obj_trap {
public:
    QX3_KIND(obj_blade_90, obj_trap)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void bleed(Entity& victim) override;

    double scale = 1;
    int blade_id = 0;

protected:
    virtual double pointing() const { return 90; }

private:
    SpriteElement element(double frame) const;
};

class obj_blade_0 : public obj_blade_90 {
public:
    QX3_KIND(obj_blade_0, obj_blade_90)

protected:
    double pointing() const override { return 0; }
};

class obj_blade_180 : public obj_blade_90 {
public:
    QX3_KIND(obj_blade_180, obj_blade_90)

protected:
    double pointing() const override { return 180; }
};

class obj_blade_270 : public obj_blade_90 {
public:
    QX3_KIND(obj_blade_270, obj_blade_90)

protected:
    double pointing() const override { return 270; }
};

} // namespace qx3
