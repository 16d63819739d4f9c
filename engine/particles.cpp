/*
 * Runs particle systems held in slots whose index is their id. Types are only appended and a
 * destroyed system leaves its slot empty, so ids never shift and a particle can name its type by
 * index. Emission and births both go through born, which draws from the shared random generator.
 * An update steps the systems that are updating, while drawing turns one system's particles into a
 * batch of sprites and changes nothing in them.
 */
#include "engine/particles.h"

#include "engine/color.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// A value given at the start, middle and end of a life (or fewer), a fraction t into it.
template <class T, class Mix> T over_life(const std::vector<T>& stages, double t, Mix mix)
{
    // Two stages blend straight across the life; three blend in halves, so t = 0.75 lies halfway
    // between the second and the third. The caller must handle an empty list, as the default
    // branch reads up to three entries.
    switch (stages.size()) {
    case 1:
        return stages[0];
    case 2:
        return mix(stages[0], stages[1], t);
    default:
        return t < 0.5 ? mix(stages[0], stages[1], t * 2) : mix(stages[1], stages[2], t * 2 - 1);
    }
}

double life_fraction(const Particle& p)
{
    // Clamped so that a blend never runs past its last stage. A life of 0 or less counts as fully
    // spent, which also avoids dividing by zero.
    return p.life > 0 ? std::clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0) : 1;
}

} // namespace

ParticleTypeId Particles::type_create(ParticleType type)
{
    types_.push_back(std::move(type));
    return static_cast<ParticleTypeId>(types_.size()) - 1;
}

const ParticleType* Particles::type(ParticleTypeId id) const
{
    if (id < 0 || id >= static_cast<int>(types_.size()))
        return nullptr;
    // Points into the vector, so it holds only until the next type_create.
    return &types_[static_cast<size_t>(id)];
}

ParticleSystemId Particles::system_create(double depth)
{
    systems_.push_back(System{.depth = depth});
    return static_cast<ParticleSystemId>(systems_.size()) - 1;
}

void Particles::system_destroy(ParticleSystemId id)
{
    if (find(id))
        systems_[static_cast<size_t>(id)].reset();
}

Particles::System* Particles::find(ParticleSystemId id)
{
    if (id < 0 || id >= static_cast<int>(systems_.size()))
        return nullptr;
    auto& s = systems_[static_cast<size_t>(id)];
    return s ? &*s : nullptr;
}

const Particles::System* Particles::find(ParticleSystemId id) const
{
    return const_cast<Particles*>(this)->find(id);
}

double Particles::depth(ParticleSystemId id) const
{
    const System* s = find(id);
    return s ? s->depth : 0;
}

std::vector<ParticleSystemId> Particles::systems() const
{
    std::vector<ParticleSystemId> out;
    for (size_t n = 0; n < systems_.size(); ++n)
        if (systems_[n])
            out.push_back(static_cast<ParticleSystemId>(n));
    return out;
}

void Particles::set_updating(ParticleSystemId id, bool on)
{
    if (System* s = find(id))
        s->updating = on;
}

bool Particles::updating(ParticleSystemId id) const
{
    const System* s = find(id);
    return s && s->updating;
}

void Particles::set_drawn_in_world(ParticleSystemId id, bool on)
{
    if (System* s = find(id))
        s->drawn_in_world = on;
}

bool Particles::drawn_in_world(ParticleSystemId id) const
{
    const System* s = find(id);
    return s && s->drawn_in_world;
}

void Particles::clear(ParticleSystemId id)
{
    if (System* s = find(id))
        s->particles.clear();
}

Particle Particles::born(ParticleTypeId id, const ParticleType& t, double x, double y, Color color)
{
    Particle p;
    p.type = id;
    p.x = x;
    p.y = y;
    // The order of these draws is part of what a seed repeats: moving or adding one shifts the
    // values drawn after it.
    p.life = random_.irange(t.life_min, t.life_max);
    p.size = std::max(0.0, random_.range(t.size_min, t.size_max));
    const double speed = random_.range(t.speed_min, t.speed_max);
    const double direction = random_.range(t.direction_min, t.direction_max);
    p.hspeed = lengthdir_x(speed, direction);
    p.vspeed = lengthdir_y(speed, direction);
    if (t.angle_random)
        p.angle = random_.range(0, 360);
    // irange includes both ends, hence frames - 1: a sprite of 4 frames gives 0 to 3.
    if (t.random_frame && sprites_.valid(t.sprite))
        p.frame = random_.irange(0, sprites_[t.sprite].frames - 1);
    p.color = color;
    return p;
}

void Particles::emit(ParticleSystemId id, ParticleTypeId type_id, double x, double y, int count,
                     Color color)
{
    System* s = find(id);
    const ParticleType* t = type(type_id);
    if (!s || !t)
        return;
    for (int n = 0; n < count; ++n)
        s->particles.push_back(born(type_id, *t, x, y, color));
}

const std::vector<Particle>& Particles::particles(ParticleSystemId id) const
{
    // The list is returned by reference, so a missing system needs an empty one that outlives the
    // call.
    static const std::vector<Particle> nothing;
    const System* s = find(id);
    return s ? s->particles : nothing;
}

int Particles::count(ParticleSystemId id) const
{
    return static_cast<int>(particles(id).size());
}

void Particles::update()
{
    for (auto& s : systems_)
        if (s && s->updating)
            step(*s);
}

// Particles born of others this step join after the walk and first move in the next.
void Particles::step(System& s)
{
    newborn_.clear();
    for (Particle& p : s.particles) {
        // Ageing comes first, so a particle with a life of 1 ends in its first step without moving
        // or giving birth.
        if (++p.age >= p.life)
            continue;
        const ParticleType& t = types_[static_cast<size_t>(p.type)];
        if (const ParticleType* child = type(t.step_type)) {
            // A rate of 2.25 gives 2 births and a third with a chance of one in four; 0.1 gives
            // one birth in about ten steps.
            const double whole = std::floor(t.step_rate);
            const int births =
                static_cast<int>(whole) + (random_.real(1) < t.step_rate - whole ? 1 : 0);
            // Kept apart because growing s.particles here would invalidate the loop's iterators
            // and the reference p.
            for (int n = 0; n < births; ++n)
                newborn_.push_back(born(t.step_type, *child, p.x, p.y, p.color));
        }
        // Gravity is added before the move, so it already counts in this step's shift.
        p.vspeed += t.gravity;
        p.x += p.hspeed;
        p.y += p.vspeed;
        p.size = std::max(0.0, p.size + t.size_add);
        p.angle += t.angle_add;
    }
    std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
    s.particles.insert(s.particles.end(), newborn_.begin(), newborn_.end());
}

void Particles::draw(ParticleSystemId id, Draw& draw, double dx, double dy) const
{
    const System* s = find(id);
    if (!s || !draw.live())
        return;
    std::vector<SpriteDraw> batch;
    batch.reserve(s->particles.size());
    for (const Particle& p : s->particles) {
        if (p.size <= 0)
            continue;
        const ParticleType& t = types_[static_cast<size_t>(p.type)];
        const double f = life_fraction(p);
        const double alpha = t.alpha.empty() ? 1 : over_life(t.alpha, f, lerp);
        const Color color = t.colors.empty() ? p.color : over_life(t.colors, f, merge_color);
        if (alpha > 0)
            batch.push_back({t.sprite, static_cast<double>(p.frame), p.x + dx, p.y + dy,
                             t.xscale * p.size, t.yscale * p.size, p.angle, color, alpha});
    }
    draw.sprites(batch);
}

} // namespace qx3
