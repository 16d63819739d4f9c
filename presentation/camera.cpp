/*
 * Works out each step where the level's view lies, how large it is and how far it tilts. The
 * hero's movement and the game's win, crash and map states choose a zoom tag, the scale moves
 * toward that tag's zoom, and the view is resized from the scale before it glides toward its
 * target and tilts. All of this lives in the game's `camera` and `view` records, so the setup has
 * to fill both before the first step. The order of the parts matters, as each one reads what the
 * one before it wrote.
 */
#include "presentation/camera.h"

#include "core/challenge_table.h"
#include "core/create.h"
#include "core/kind_names.h"
#include "presentation/particle_cinema.h"
#include "world/actor.h"
#include "world/pause.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Steering tilts the view only this far inside the room's sides and bottom.
constexpr double tilt_margin = 24;
// On a screen narrower than this many logical pixels the camera shows more, so the hero
// sees as far ahead as on a wide one.
constexpr double narrow_screen = 854;

// The result lands exactly on the target and never passes it, which is what lets the zoom be
// compared with == elsewhere.
double toward(double value, double target, double step)
{
    if (value < target)
        return std::min(value + step, target);
    return std::max(value - step, target);
}

double narrow_screen_factor(const Game& g)
{
    // The square root softens the correction: a screen 427 wide is half of 854 and gives about
    // 1.41, not 2. Wider screens stay at 1, and a width of zero skips the division.
    return g.sW > 0 ? std::max(1.0, std::sqrt(narrow_screen / g.sW)) : 1.0;
}

actor* hero(const Game& g)
{
    return g.first<actor>();
}

bool follows_hero(const Game& g, const actor& a)
{
    const View& v = g.view;
    return v.follow == a.id() || (v.follow == none && v.follow_kind == kind_of<actor>());
}

Instance* followed(const Game& g)
{
    const View& v = g.view;
    // A followed id takes precedence over the kind. When that id is no longer found there is no
    // fallback to the kind, and the view stops gliding.
    if (v.follow != none)
        return g.find(v.follow);
    return v.follow_kind ? g.first(v.follow_kind) : nullptr;
}

// Keeps the view inside the room; one larger than the room sits at its left and top edges.
void clamp_to_room(Game& g)
{
    View& v = g.view;
    v.x = std::max(0.0, std::min(v.x, g.room_width() - v.width));
    v.y = std::max(0.0, std::min(v.y, g.room_height() - v.height));
}

void size_view(Game& g, double zoom)
{
    View& v = g.view;
    const double w = g.sW * zoom, h = g.sH * zoom;
    // Moving the corner by half the growth keeps the view's centre in place while it zooms: 100
    // wider moves it 50 to the left.
    v.x -= (w - v.width) / 2;
    v.y -= (h - v.height) / 2;
    v.width = w;
    v.height = h;
    v.port_width = g.sW;
    v.port_height = g.sH;
}

bool is_active(const Game& g, const actor& a)
{
    return a._control_jump || a._control_left || a._control_right || a.speed() != 0 ||
           (a.weapon_type != weapon_none && a._weapon_reload == 0) || g.camera.shake.shake > 0;
}

// The hero's own tags: fast or on the jetpack, stirring after a quiet spell, or asleep.
void hero_tag(CameraRecord& c, const actor& a, const Game& g)
{
    auto& s = c.scale;
    // The quiet spell counts down here and is refilled on each tag change or fast step. Until it
    // runs out the last tag holds, so a short stop does not make the zoom flicker.
    s._sleep = std::max(0, s._sleep - 1);
    if (a.speed() >= 0.65 * a.vspeed_max || a.ds_jetpack.active) {
        s.tag = ZoomTag::action;
        s._sleep = s.sleep;
    } else if (s._sleep == 0 && is_active(g, a)) {
        s.tag = ZoomTag::free;
        s._sleep = s.sleep;
    }
    if (s._sleep == 0)
        s.tag = ZoomTag::sleep;
}

bool hero_tag_kind(ZoomTag t)
{
    return t == ZoomTag::sleep || t == ZoomTag::free || t == ZoomTag::action;
}

} // namespace

std::string sc_camera_cfg(const Game& g)
{
    if (g.game_mode == mode_arena || g.game_mode == mode_speedrun)
        if (const ChallengeEntry* e = sc_challenge_entry(g); e && !e->camera.empty())
            return e->camera;
    return "config";
}

void sc_camera_setup(Game& g)
{
    g.camera = {};
    CameraRecord& c = g.camera;
    // `config` is the record's one zoom table, so the copy it names leaves it as built.
    const double factor = narrow_screen_factor(g);
    for (double& zoom : c.config)
        zoom *= factor;
    c.speed *= factor;
    c.scale.scale = c.zoom(ZoomTag::sleep);
    c.scale._sleep = c.scale.sleep;

    View& v = g.view;
    // With the old size at zero, size_view centres the view on the room's corner. Without a hero
    // the clamp then brings it inside the room.
    v.width = v.height = 0;
    v.x = v.y = 0;
    size_view(g, c.scale.scale);
    v.angle = 0;
    v.follow = none;
    v.follow_kind = kind_of<actor>();
    v.speed_x = v.speed_y = -1;
    v.border_x = v.width / 2 - c.border[0] * c.scale.scale;
    v.border_y = v.height / 2 - c.border[1] * c.scale.scale;
    if (const actor* a = hero(g)) {
        v.x = a->x - v.width / 2;
        v.y = a->y - v.height / 2;
    }
    clamp_to_room(g);
}

void sc_camera_menu(Game& g)
{
    View& v = g.view;
    v.x = v.y = 0;
    v.width = v.port_width = g.sW;
    v.height = v.port_height = g.sH;
    v.angle = 0;
    v.follow = none;
    v.follow_kind = no_kind;
    v.border_x = v.border_y = 0;
    v.speed_x = v.speed_y = -1;
}

void sc_camera_math(Game& g, bool map_held)
{
    const ZoomTag before = g.camera.scale.tag;
    if (before == ZoomTag::map)
        sc_pause(g, true);
    // A pause from elsewhere freezes the camera, but the map's own pause must not, or the zoom
    // could never reach the map or come back from it.
    if (before != ZoomTag::map && g.pause)
        return;
    sc_camera_scale(g, map_held);
    sc_camera_view(g);
    sc_camera_move(g);
    sc_camera_rotate(g);
    const actor* a = hero(g);
    // Once the win zoom is reached the view lets go of the hero and stays where it is. Before that
    // it keeps following him while the zoom changes.
    if (g.win && a && follows_hero(g, *a) && g.camera.scale.scale == g.camera.zoom(ZoomTag::win)) {
        g.view.follow = none;
        g.view.follow_kind = no_kind;
    }
    // The pause is lifted only in the step that leaves the map, judged by the tag from before the
    // zoom ran.
    if (before == ZoomTag::map && g.camera.scale.tag != ZoomTag::map)
        sc_pause(g, false);
}

void sc_camera_scale(Game& g, bool map_held)
{
    CameraRecord& c = g.camera;
    auto& s = c.scale;
    const ZoomTag before = s.tag;
    const actor* a = hero(g);
    if (a && follows_hero(g, *a))
        hero_tag(c, *a, g);
    // These states override the hero's tag in order of rank: a win beats a crash, and a crash
    // beats the held map.
    if (g.win) {
        const bool replay = a && !a->visible;
        s.tag = replay ? ZoomTag::replay : ZoomTag::win;
        s.speed.current = replay ? s.speed.slow : s.speed.fast;
    } else if (g.crash) {
        s.tag = ZoomTag::crash;
        s.speed.current = s.speed.fast;
    } else if (map_held) {
        s.tag = ZoomTag::map;
    }
    // Also true in the step that releases the map, so the way back starts at the map's speed.
    // Emptying the quiet spell lets hero_tag replace the map tag at the next step instead of
    // waiting.
    if (before == ZoomTag::map) {
        s.speed.current = s.speed.map;
        s._sleep = 0;
    }
    const double target = c.zoom(s.tag);
    // On arrival the speed drops to slow, ready for the next change between the hero's tags.
    if (hero_tag_kind(s.tag) && s.scale == target)
        s.speed.current = s.speed.slow;
    s.scale = toward(s.scale, target, s.speed.current * s.add);
}

void sc_camera_view(Game& g)
{
    CameraRecord& c = g.camera;
    const double zoom = c.scale.scale;
    View& v = g.view;
    size_view(g, zoom);
    v.border_x = v.width / 2 - c.border[0] * zoom;
    v.border_y = v.height / 2 - c.border[1] * zoom;
    // The jolt grows with the zoom, so it looks equally strong on screen. It comes before the
    // clamp, which keeps a shaken view inside the room.
    if (c.shake.shake > 0) {
        v.x += g.random.range(-1, 1) * c.shake.add * zoom;
        v.y += g.random.range(-1, 1) * c.shake.add * zoom;
        --c.shake.shake;
    }
    clamp_to_room(g);
}

void sc_camera_move(Game& g)
{
    const Instance* target = followed(g);
    if (!target)
        return;
    const CameraRecord& c = g.camera;
    View& v = g.view;
    double step = c.speed * c.scale.scale;
    const double dx = target->x - (v.x + v.width / 2), dy = target->y - (v.y + v.height / 2);
    const double d = std::hypot(dx, dy);
    // The border was taken off half the height in sc_camera_view, so this gives back the border
    // times the zoom, times the root of two. Nearer than that the step shrinks in proportion: at
    // half the distance the view moves at half speed.
    const double dmax = (v.height / 2 - v.border_y) * std::sqrt(2.0);
    if (d < dmax)
        step *= d / dmax;
    // Already centred: dividing by the distance below would give no valid direction.
    if (d == 0)
        return;
    v.x += dx / d * step;
    v.y += dy / d * step;
}

void sc_camera_rotate(Game& g)
{
    const actor* a = hero(g);
    if (!a || !follows_hero(g, *a))
        return;
    const auto& t = g.camera.angle;
    View& v = g.view;
    // The top edge is left out on purpose of the test: only the sides and the bottom stop the
    // tilt.
    const bool counts = v.x >= tilt_margin && v.x + v.width <= g.room_width() - tilt_margin &&
                        v.y + v.height <= g.room_height() - tilt_margin;
    if (!counts || (!a->_control_left && !a->_control_right)) {
        v.angle = toward(v.angle, 0, t.back);
        return;
    }
    // The smaller of the step and the room left makes the last step end exactly at the limit.
    if (a->_control_right)
        v.angle += std::min(t.add, t.max - v.angle);
    if (a->_control_left)
        v.angle -= std::min(t.add, t.max + v.angle);
}

void sc_camera_shake(Game& g, double x, double y)
{
    if (!sc_level_has(g, named_controller_game()))
        return;
    const View& v = g.view;
    const double cx = v.x + v.width / 2, cy = v.y + v.height / 2;
    if (x == none)
        x = cx;
    if (y == none)
        y = cy;
    CameraRecord& c = g.camera;
    // The counter is set, not added to, so blasts in quick succession prolong the shake without
    // piling up.
    if (std::hypot(x - cx, y - cy) < c.shake.distance)
        c.shake.shake = c.shake.timer;
}

void particle_cinema_create(Game& g)
{
    instance_create<particle_cinema>(g, 0, 0);
}

void sc_cinema_close(Game& g)
{
    for (particle_cinema* bars : g.all<particle_cinema>())
        bars->active = false;
}

} // namespace qx3
