#pragma once
// Particles: types that say how a particle looks, moves and ages, and systems that hold the
// live particles, step them and draw them at their depth in the world's draw order. A
// system's updating can be switched off, which freezes its particles where they stand while
// they are still drawn; a system can also be drawn on demand, in any pass.

#include "engine/instance.h"
#include "engine/random.h"
#include "engine/sprite.h"

#include <optional>
#include <vector>

namespace qx3 {

class Draw;

using ParticleTypeId = int;
using ParticleSystemId = int;
inline constexpr ParticleTypeId no_particle_type = -1;
inline constexpr ParticleSystemId no_particle_system = -1;

// Bounds are picked between at random at birth. Speeds are in pixels per step, directions
// and angles in degrees, gravity in pixels per step per step straight down, life in steps.
struct ParticleType {
    // The disc shape is a sprite as well; a sprite is drawn at its first frame unless a
    // random frame is asked for.
    SpriteId sprite = no_sprite;
    bool random_frame = false;
    int life_min = 1, life_max = 1;
    double xscale = 1, yscale = 1;
    // The size multiplies the scales; it changes by size_add each step and never goes
    // below 0, so a shrunk particle stays unseen rather than growing back mirrored.
    double size_min = 1, size_max = 1, size_add = 0;
    // One, two or three alphas over the life (first, middle and last); none is opaque.
    std::vector<double> alpha{};
    // One, two or three colours over the life; none takes the colour given at emission.
    std::vector<Color> colors{};
    double speed_min = 0, speed_max = 0;
    double direction_min = 0, direction_max = 0;
    double gravity = 0;
    // Turned to a random angle at birth, then by angle_add each step.
    bool angle_random = false;
    double angle_add = 0;
    // Each step a particle gives birth to `step_rate` particles of `step_type` where it
    // stands: the whole part always, the fraction as a chance.
    ParticleTypeId step_type = no_particle_type;
    double step_rate = 0;
};

struct Particle {
    ParticleTypeId type = no_particle_type;
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    double size = 1;
    double angle = 0;
    int frame = 0;
    int age = 0, life = 1;
    Color color = c_white;
};

class Particles {
public:
    Particles(Random& random, const SpriteCatalogue& sprites) : random_(random), sprites_(sprites)
    {
    }

    ParticleTypeId type_create(ParticleType type);
    const ParticleType* type(ParticleTypeId id) const;

    ParticleSystemId system_create(double depth);
    // Removes its particles with it; a destroyed id names no system again.
    void system_destroy(ParticleSystemId id);
    bool system_exists(ParticleSystemId id) const { return find(id) != nullptr; }
    double depth(ParticleSystemId id) const;
    // The systems that are there, in the order they were made.
    std::vector<ParticleSystemId> systems() const;

    // Off, the system's particles stand still, do not age and give birth to none.
    void set_updating(ParticleSystemId id, bool on);
    bool updating(ParticleSystemId id) const;
    // Off, the system is left out of the world's draw and drawn only on demand.
    void set_drawn_in_world(ParticleSystemId id, bool on);
    bool drawn_in_world(ParticleSystemId id) const;
    void clear(ParticleSystemId id);

    // `count` particles of a type at a point; a missing system or type emits nothing.
    void emit(ParticleSystemId id, ParticleTypeId type, double x, double y, int count = 1,
              Color color = c_white);
    const std::vector<Particle>& particles(ParticleSystemId id) const;
    int count(ParticleSystemId id) const;

    // One step of every system that is updating.
    void update();
    // Draws a system now, in the coordinates of the pass being drawn, moved by (dx, dy).
    void draw(ParticleSystemId id, Draw& draw, double dx = 0, double dy = 0) const;

private:
    struct System {
        double depth = 0;
        bool updating = true;
        bool drawn_in_world = true;
        std::vector<Particle> particles{};
    };
    System* find(ParticleSystemId id);
    const System* find(ParticleSystemId id) const;
    Particle born(ParticleTypeId id, const ParticleType& t, double x, double y, Color color);
    void step(System& s);

    Random& random_;
    const SpriteCatalogue& sprites_;
    std::vector<ParticleType> types_;
    std::vector<std::optional<System>> systems_;
    std::vector<Particle> newborn_;
};

} // namespace qx3
