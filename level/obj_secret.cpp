/*
 * Shows one secret picture and saves it when the hero touches it. Creation settles the picture
 * first, and that step may destroy the secret; a touch then plays the effects, saves the picture
 * and turns the secret inactive, after which it is only drawn dimmed.
 */
#include "level/obj_secret.h"

#include "core/game.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"

namespace qx3 {
namespace {

constexpr int tilt_max = 15;
constexpr double found_alpha = 0.35;
constexpr double text_rise = 144;
constexpr double text_scale = 1.4;
constexpr double bob_amp = 16;
constexpr double bob_add = 1;

} // namespace

SpriteId obj_secret::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void obj_secret::on_create()
{
    Game& g = game();
    sprite = g.sprites.find("s_obj_secret_skin");
    mask = mask_48(g);
    // The sprite's frames are the different pictures, so it must not animate.
    frame_speed = 0;
    sc_secret_skin(*this);
    // sc_secret_skin() destroys the secret when no picture is left, and the rest of the setup is
    // then skipped.
    if (!alive())
        return;
    frame = picture;
    tilt = g.random.irange(-tilt_max, tilt_max);
    sc_anim_item_set(g, ds_anim_item, bob_amp, bob_add);
}

void sc_secret_skin(obj_secret& self)
{
    Game& g = self.game();
    auto& t = g.ds_secret;
    // The key stands for this place, so a picture found here earlier comes back here and is not
    // drawn anew.
    const int found = t.picture(sc_secret_key(g));
    if (found != none) {
        self.active = false;
        self.picture = t.current = found;
        return;
    }
    // With five pictures of which 0 and 3 are found, the draw is among 1, 2 and 4.
    std::vector<int> left;
    for (int n = 0; n < t.count; ++n)
        if (!t.found(n))
            left.push_back(n);
    if (left.empty()) {
        g.destroy(self);
        return;
    }
    self.picture = left[static_cast<size_t>(g.random.irange(0, static_cast<int>(left.size()) - 1))];
}

std::vector<Kind> obj_secret::collision_kinds() const
{
    return {kind_of<actor>()};
}

void obj_secret::on_collision(Instance& /*other*/, Kind /*with*/)
{
    // The hero may stand on the secret for many steps; this lets only the first touch count.
    if (!active)
        return;
    Game& g = game();
    particle_text_create(g, x, y - text_rise, "secret", text_scale);
    // The effect takes the look the secret is drawn in.
    xscale = yscale = scale;
    angle = tilt;
    effect_create(*this, "particle_item");
    // Put back because the secret's own drawing takes its size and slant from `scale` and `tilt`.
    xscale = yscale = 1;
    angle = 0;
    sc_secret_save(g, picture);
    active = false;
    sc_sound(g, {sound}, this);
}

void obj_secret::on_draw()
{
    const double bob = sc_anim_item(ds_anim_item);
    game().draw.sprite(sprite, picture, x, y + bob, scale, scale, tilt, c_white,
                       active ? 1 : found_alpha);
}

void obj_secret::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["active"] = active ? 1.0 : 0.0;
    fields["picture"] = static_cast<double>(picture);
}

} // namespace qx3
