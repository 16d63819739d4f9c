#include "world/obj_wall.h"

#include "engine/maths.h"
#include "world/entity_setup.h"
#include "world/obj_wall_box.h"

#include <cmath>

namespace qx3 {
namespace {

// The square that stands for a wall's shape when its picture is missing: 48 px, placed by
// its top-left corner like the walls.
SpriteId wall_mask(Game& g)
{
    return square_48(g, "s_mask_wall_48", 0);
}

// A wall's look: the sprite named after its kind, else after the nearest kind above it.
SpriteId wall_look(const obj_wall& w, const SpriteCatalogue& sprites)
{
    for (Kind k = w.kind(); k; k = k.parent())
        if (const SpriteId id = sprites.find("s_" + k.name()); id != no_sprite)
            return id;
    return no_sprite;
}

bool centred(const obj_wall& w)
{
    return w.is<obj_wall_box>();
}

} // namespace

void obj_wall::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = wall_look(*this, g.sprites);
    mask = g.sprites.valid(sprite) ? sprite : wall_mask(g);
    const SpriteInfo& m = mask_info();
    width = m.width * std::abs(xscale);
    height = m.height * std::abs(yscale);
    h_slick = 0;
    v_slick = false;
    mark = false;
}

// A long wall repeats its picture along its box rather than stretching one copy of it.
void obj_wall::on_draw()
{
    world().draw.sprite_tiled(sprite, frame, box(), tint, alpha);
}

// A wall's lasting wake zone goes with it.
void obj_wall::on_destroy()
{
    if (Instance* z = world().find(zone))
        world().destroy(*z);
}

SpriteId obj_wall::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprite != no_sprite ? sprite : wall_look(*this, sprites);
}

void obj_wall::set_size(double w, double h)
{
    const SpriteInfo& m = mask_info();
    if (m.width > 0)
        xscale = (xscale < 0 ? -1 : 1) * w / m.width;
    if (m.height > 0)
        yscale = (yscale < 0 ? -1 : 1) * h / m.height;
    width = w;
    height = h;
    world().moved(*this);
}

void obj_wall_static::on_create()
{
    obj_wall::on_create();
    mark = true;
}

void obj_wall_static_slick::on_create()
{
    obj_wall_static::on_create();
    h_slick = 0.75;
    v_slick = true;
}

std::vector<obj_wall*> walls_touching(obj_wall& self, Kind kind)
{
    std::vector<obj_wall*> out;
    const double offsets[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (const auto& o : offsets)
        for (Instance* i : self.world().meetings(self, self.x + o[0], self.y + o[1], kind))
            out.push_back(&i->as<obj_wall>());
    return out;
}

double wall_left(const obj_wall& w)
{
    return centred(w) ? w.x - w.width / 2 : w.x;
}

double wall_right(const obj_wall& w)
{
    return wall_left(w) + w.width;
}

double wall_top(const obj_wall& w)
{
    return centred(w) ? w.y - w.height / 2 : w.y;
}

double wall_bottom(const obj_wall& w)
{
    return wall_top(w) + w.height;
}

int builder_cells(double scale, double size)
{
    return round_even_int(std::abs(scale) * 48 / size);
}

} // namespace qx3
