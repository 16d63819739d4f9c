#include "world/obj_wall_brick.h"

#include "core/create.h"
#include "core/kind_names.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/obj_wall_zone.h"

#include <algorithm>

namespace qx3 {
namespace {

int last_frame(const obj_wall_brick& b)
{
    return std::max(0, b.sprite_info().frames - 1);
}

// The bricks of its own group, the brick itself among them.
std::vector<obj_wall_brick*> group_of(const obj_wall_brick& self)
{
    std::vector<obj_wall_brick*> out;
    for (obj_wall_brick* b : self.world().all<obj_wall_brick>())
        if (b->kind() == self.kind() && b->index == self.index)
            out.push_back(b);
    return out;
}

// The zone that forbids respawn points over the brick, made where that zone is part of the
// game, and fitted to the brick.
void fit_no_respawn(obj_wall_brick& self)
{
    Instance* z = self.world().find(self.no_respawn);
    if (!z) {
        const Kind no = named_obj_respawn_zone_no();
        if (!no)
            return;
        z = &self.world().create(no, 0, 0);
        self.no_respawn = z->id();
    }
    z->x = self.x + self.width / 2;
    z->y = self.y + self.height / 2;
    z->xscale = self.width / 48;
    z->yscale = self.height / 48;
    self.world().moved(*z);
}

} // namespace

void obj_wall_brick::on_create()
{
    obj_wall_static::on_create();
    mark = false;
    sound = "snd_item_3_hrum";
    active = false;
    hide = false;
    timer_def = 15;
    brick_timer = timer_def;
    index = id();
    count = 1;
    frame_speed = 0;
    frame = game().random.irange(0, std::max(0, last_frame(*this) - 1));
    fit_no_respawn(*this);
}

void obj_wall_brick::resize(double size)
{
    set_size(size, size);
    xstart = x;
    ystart = y;
    fit_no_respawn(*this);
}

void obj_wall_brick::on_step()
{
    if (game().pause) {
        spread.hold();
        check.hold();
        vanish.hold();
        return;
    }
    World& w = world();
    if (spread.due(w))
        run_spread();
    if (check.due(w))
        run_group_check();
    if (vanish.due(w))
        run_hide();
}

// The crumbling counts down after every touch and spread of this step.
void obj_wall_brick::on_end_step()
{
    if (game().pause || !active || hide || brick_timer <= 0)
        return;
    if (brick_timer == timer_def) {
        sc_sound(game(), {sound}, this);
        frame = last_frame(*this);
    }
    if (--brick_timer == 0)
        spread.arm(world(), 1);
}

// Its touching neighbours of the group start to crumble; it checks its group itself too,
// so that a brick with no neighbour vanishes like the rest.
void obj_wall_brick::run_spread()
{
    World& w = world();
    for (obj_wall* near : walls_touching(*this, kind())) {
        auto& b = near->as<obj_wall_brick>();
        if (b.kind() != kind() || b.index != index || b.hide)
            continue;
        b.active = true;
        b.check.arm(w, 1);
    }
    check.arm(w, 1);
}

void obj_wall_brick::run_group_check()
{
    const auto group = group_of(*this);
    const auto crumbling = std::count_if(group.begin(), group.end(),
                                         [](const obj_wall_brick* b) { return b->active; });
    if (crumbling != count)
        return;
    for (obj_wall_brick* b : group)
        b->vanish.arm(world(), 1);
}

void obj_wall_brick::run_hide()
{
    if (hide)
        return;
    sc_wall_zone(*this, kind_static);
    effect_create(*this, "particle_wall_destroy");
    hide = true;
    x = -width;
    y = -height;
    world().moved(*this);
}

void obj_wall_brick::on_timer(int n)
{
    if (n != timer_brick_restore || !hide)
        return;
    hide = false;
    active = false;
    x = xstart;
    y = ystart;
    brick_timer = timer_def;
    frame = std::max(0, last_frame(*this) - 1);
    world().moved(*this);
}

void obj_wall_brick::on_draw()
{
    if (!hide)
        obj_wall::on_draw();
}

SpriteId obj_wall_brick_zone::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

// A square builder lays a row rather than stacking every brick on its corner.
void obj_wall_brick_zone::on_create()
{
    Game& g = game();
    mask = mask_48(g);
    const Box area = box();
    const int w = builder_cells(xscale, size);
    const int h = builder_cells(yscale, size);
    const int n = std::max(w, h);
    const bool down = h > w;
    for (int k = 0; k < n; ++k) {
        const double bx = area.left + (down ? 0 : k * size), by = area.top + (down ? k * size : 0);
        auto& b = instance_create<obj_wall_brick>(g, bx, by);
        b.resize(size);
        b.index = id();
        b.count = n;
    }
    world().destroy(*this);
}

} // namespace qx3
