/*
 * Fades bodies by lowering their alpha a little each step and destroying them once they are clear.
 * Items and texts first count steady steps in _life, while bolts and bricks fade from their first
 * step.
 */
#include "presentation/particle_fade.h"

#include "assets/fonts.h"
#include "core/game.h"
#include "core/locale.h"
#include "engine/maths.h"

namespace qx3 {
namespace {

// Repeated subtraction of steps such as 0.05 need not land on exactly zero, so a remainder this
// small counts as clear.
constexpr double gone = 1e-9;

// Lowers the alpha by `fade` and ends the body once it is clear.
void fade_out(Entity& self, double fade)
{
    self.alpha -= fade;
    if (self.alpha <= gone)
        self.world().destroy(self);
}

} // namespace

void draw_about_centre(const Entity& self, double xscale, double yscale)
{
    if (self.sprite == no_sprite)
        return;
    const SpriteInfo& s = self.sprite_info();
    // The scaled offset from the sprite's origin to its centre. A picture 48 wide with its origin
    // at the left edge, at scale 2, gives dx = 48, so unturned it is drawn 48 pixels left of x.
    // The offset is turned by the body's angle before it is taken off.
    const double dx = (s.width / 2.0 - s.xorigin) * xscale;
    const double dy = (s.height / 2.0 - s.yorigin) * yscale;
    const double c = dcos(self.angle), n = dsin(self.angle);
    self.world().draw.sprite(self.sprite, self.frame, self.x - (dx * c + dy * n),
                             self.y - (dy * c - dx * n), xscale, yscale, self.angle, self.tint,
                             self.alpha);
}

void particle_item::on_step()
{
    constexpr double growth = 0.1, fade = 0.06;
    constexpr int steady_steps = 15;
    xscale += growth;
    yscale += growth;
    // The swelling goes on through the fade. From alpha 1 the first cut falls on step 16 and the
    // body ends on step 32.
    if (++_life > steady_steps)
        fade_out(*this, fade);
}

void particle_blaster::on_step()
{
    fade_out(*this, 0.05);
}

void particle_wall_destroy::on_step()
{
    constexpr double growth = 1.05;
    xscale *= growth;
    yscale *= growth;
    fade_out(*this, 0.05);
}

void particle_wall_destroy::on_draw()
{
    draw_about_centre(*this, xscale, yscale);
}

void particle_text::on_create()
{
    angle = game().random.irange(-5, 5);
}

void particle_text::on_step()
{
    constexpr double rise = 1.5, fade = 0.01;
    constexpr int steady_steps = 60;
    y -= rise;
    // From alpha 1 a text lives 160 steps, 60 steady and 100 fading, and climbs 240 pixels in all.
    if (++_life > steady_steps)
        fade_out(*this, fade);
}

void particle_text::on_draw()
{
    Game& g = game();
    Draw& d = world().draw;
    const Color color_before = d.color;
    const double alpha_before = d.alpha;
    const auto translated = sc_locale(g, text);
    // A text with no translation is drawn as its own key in font_2.
    d.font = translated ? sc_locale_font(g, font_2) : font_2;
    d.color = c_white;
    d.alpha = alpha;
    d.halign = align_center;
    d.valign = align_middle;
    const double s = scale * sc_locale_resize(g, text);
    d.text(x, y, translated ? *translated : text, s, s, angle);
    d.color = color_before;
    d.alpha = alpha_before;
}

void particle_text::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["text"] = text;
}

} // namespace qx3
