#pragma once
// Fixed launchers: guns set in a level that fight for the traps' side against the hero and
// his team. Each stands still and turns its own picture as its barrel, stops at the win and
// bursts into tumbling debris when the hero's side breaks it.

#include "world/entity.h"

#include <string>
#include <vector>

namespace qx3 {

class obj_launcher : public Entity {
public:
    QX3_KIND(obj_launcher, Entity)

    void on_create() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    void on_draw() override;
    void on_destroy() override;

    // The frames of `s_obj_launcher_crash` it bursts into, one piece a frame.
    std::vector<int> particle_crash;

protected:
    // Run by a kind after the base's creation: its weapon, drawn as its own picture.
    void arm(const std::string& weapon, std::vector<int> debris);
};

class obj_launcher_blaster : public obj_launcher {
public:
    QX3_KIND(obj_launcher_blaster, obj_launcher)
    void on_create() override;
};

class obj_launcher_laser : public obj_launcher {
public:
    QX3_KIND(obj_launcher_laser, obj_launcher)
    void on_create() override;
};

class obj_launcher_rocket : public obj_launcher {
public:
    QX3_KIND(obj_launcher_rocket, obj_launcher)
    void on_create() override;
};

} // namespace qx3
