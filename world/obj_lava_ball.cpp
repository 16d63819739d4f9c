#include "world/obj_lava_ball.h"

#include "engine/maths.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/loose_body.h"

namespace qx3 {

// Below this the ball is gone: its alpha falls in steps that add up to 1 only nearly.
constexpr double faded = 1e-9;

void obj_lava_ball::on_create()
{
    obj_trap::on_create();
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_lava_ball");
    frame_speed = 0;
    sc_param_movings(*this, kind_other);
    if (sprite != no_sprite)
        sc_param_body(*this, sprite_info().width, sprite_info().height, sprite);
    bounce = 0.5;
    slick = 1;
    stick = false;
    sc_param_health(*this, 100);
    sound_bounce = {"snd_bounce_1"};
    roll = g.random.range(0, 360);
}

void obj_lava_ball::on_step()
{
    if (!game().pause) {
        sc_phisics_other(*this);
        sc_portal_math(*this);
        fade();
    }
    if (alpha < faded || _health <= 0) {
        world().destroy(*this);
        return;
    }
    // It rolls without slipping: its turn in radians is the way it went over its width.
    if (_bottom && width > 0)
        roll -= _hspeed / width * 180 / pi;
}

// Lying still, it waits `alpha_delay` steps and then fades; moving again does not restart
// the wait.
void obj_lava_ball::fade()
{
    if (_hspeed != 0)
        return;
    if (alpha_delay > 0) {
        count_down(alpha_delay);
        return;
    }
    alpha = std::max(0.0, alpha - alpha_add);
}

std::vector<Kind> obj_lava_ball::collision_kinds() const
{
    auto out = obj_trap::collision_kinds();
    out.push_back(kind_of<obj_destroy_ball>());
    return out;
}

void obj_lava_ball::on_collision(Instance& other, Kind with)
{
    if (other.is<obj_destroy_ball>()) {
        world().destroy(*this);
        return;
    }
    obj_trap::on_collision(other, with);
}

void obj_lava_ball::on_draw()
{
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    const double s = width / std::max(1, sprite_info().width);
    d.sprite(sprite, 0, x, y, s, s, roll, c_white, alpha);
}

void obj_lava_ball::describe(ValueMap& fields) const
{
    obj_trap::describe(fields);
    fields["alpha_delay"] = static_cast<double>(alpha_delay);
}

} // namespace qx3
