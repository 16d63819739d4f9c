#pragma once
// An instance of an object kind, with the engine's built-in fields and its events. Events are
// virtual; a child that extends its parent's handler calls it explicitly, as a rule first.

#include "engine/box.h"
#include "engine/kind.h"
#include "engine/sprite.h"
#include "engine/value.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace qx3 {

class World;
class Game;

using Id = int;
inline constexpr Id none = -4;
inline constexpr int timer_count = 12;
using Color = std::uint32_t; // 24-bit, blue in the high byte, red in the low
inline constexpr Color c_white = 0xFFFFFF;

// What an answer of an outside service or of the network carries to its listeners.
struct AsyncEvent {
    std::string type;
    ValueMap data;
};

class Instance {
public:
    static Kind static_kind()
    {
        static const Kind k = kinds::add("instance", no_kind, nullptr);
        return k;
    }
    virtual Kind kind() const { return static_kind(); }
    virtual ~Instance() = default;

    Id id() const { return id_; }
    bool alive() const { return alive_; }
    // True inside its own destroy handler.
    bool destroying() const { return destroying_; }
    bool is(Kind k) const { return kind().is(k); }
    template <class T> bool is() const { return is(kind_of<T>()); }
    // This instance as its class; asking for a kind it is not is a fault, caught by the
    // assertion in checked builds.
    template <class T> T& as()
    {
        assert(is<T>());
        return static_cast<T&>(*this);
    }
    template <class T> const T& as() const
    {
        assert(is<T>());
        return static_cast<const T&>(*this);
    }
    World& world() const { return *world_; }
    Game& game() const;
    // The layer it was placed on or created in, 0 for none.
    int layer() const { return layer_; }

    // Events.
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int /*n*/) {}
    virtual void on_step() {}
    // A touching instance of `with`, one of the kinds listed by collision_kinds().
    virtual void on_collision(Instance& /*other*/, Kind /*with*/) {}
    virtual void on_end_step() {}
    virtual void on_outside_room() {}
    virtual void on_draw();
    virtual void on_draw_end() {}
    virtual void on_draw_gui_begin() {}
    virtual void on_draw_gui() {}
    virtual void on_draw_gui_end() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_destroy() {}
    virtual void on_clean_up() {}
    virtual void on_async(const AsyncEvent& /*event*/) {}
    virtual void on_game_end() {}
    // A kind whose whole step stands still while the world is paused says so here; the rest
    // run their step and test the pause themselves where they must.
    virtual bool stops_while_paused() const { return false; }
    // The kinds this kind has collision events with; a child adds its parent's list to its own.
    virtual std::vector<Kind> collision_kinds() const { return {}; }
    // Per-instance values of a room placement, read into fields before creation runs.
    virtual void place(const ValueReader& /*values*/) {}
    // The sprite whose box a placement's rectangle sizes, asked before creation runs; a kind
    // that picks its look by name at creation names it here.
    virtual SpriteId placement_mask(const SpriteCatalogue& /*sprites*/) const
    {
        return mask != no_sprite ? mask : sprite;
    }
    // The fields of this kind worth showing in a dump of the world; a child adds its
    // parent's.
    virtual void describe(ValueMap& /*fields*/) const {}

    // The engine's draw of an instance that has no draw of its own.
    void draw_self();

    // Motion. The horizontal and vertical speeds are the truth; speed and direction are the
    // same motion seen in polar form, and a speed of 0 keeps the last direction.
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void set_motion(double d, double s);

    // The collision box at the current position, or at another one.
    Box box() const { return box_at(x, y); }
    Box box_at(double px, double py) const;
    bool has_box() const;
    const SpriteInfo& sprite_info() const;
    const SpriteInfo& mask_info() const;

    // Built-ins.
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;
    double gravity = 0, gravity_direction = 270;
    SpriteId sprite = no_sprite;
    SpriteId mask = no_sprite;
    double frame = 0, frame_speed = 1;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Color tint = c_white;
    double alpha = 1;
    double depth = 0;
    // Its own step behind its kind's depth, kept when a room start gives every instance its
    // kind's depth again.
    double depth_own = 0;
    bool visible = true;
    bool persistent = false;
    // Frame timers: negative is off; one reaching 0 fires on_timer. Held timers skip their
    // countdown, so a held timer never fires.
    std::array<int, timer_count> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool timers_held = false;

private:
    friend class World;
    World* world_ = nullptr;
    Id id_ = none;
    int layer_ = 0;
    bool alive_ = true;
    bool destroying_ = false;
    bool created_ = false;
    bool outside_ = false;
    double last_direction_ = 0;
    // What its filed box was made from; a body none of them changed is not filed again.
    struct Filing {
        double x, y, xscale, yscale;
        SpriteId sprite, mask;
        int sprites_changes;
        bool operator==(const Filing&) const = default;
    };
    Filing filing_{};
    Box grid_box_{};
    bool in_grid_ = false;
};

} // namespace qx3
