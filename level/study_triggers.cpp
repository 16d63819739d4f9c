/*
 * Runs a level's lessons from zones: the shared base lets a zone act only on contact with the hero
 * while the world runs, and hands that contact to the zone's `touched`. A start zone swaps in its
 * hint and removes its own kind; an end zone takes the hint away. The first lesson instead writes
 * the hero's controls step by step until its end zone destroys it. The second goes through a
 * one-step timer, then pauses the world at the climb-scheme choice.
 */
#include "level/study_triggers.h"

#include "core/game.h"
#include "level/intro.h"
#include "presentation/camera.h"
#include "screens/in_level_screens.h"
#include "screens/settings_control.h"
#include "ui/b_back.h"
#include "ui/movement_controls.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/pause.h"

namespace qx3 {
namespace {

// Removes the lesson's every zone of one kind.
template <class T> void remove_all(Game& g)
{
    for (T* t : g.all<T>())
        g.destroy(*t);
}

// A lesson's hint shows and its zones go; at its end the hint goes with them.
template <class T> void lesson_start(Game& g, int lesson)
{
    // The previous hint goes first, so a lesson begun before the last one ended does not stack a
    // second hint.
    remove_all<st_ui_study>(g);
    st_ui_study_create(g, lesson);
    remove_all<T>(g);
}

template <class T> void lesson_end(Game& g)
{
    remove_all<st_ui_study>(g);
    remove_all<T>(g);
}

// The lesson lets go of a control the hero may be holding.
void release(Game& g, bool Entity::*flag)
{
    if (actor* hero = g.first<actor>())
        hero->*flag = false;
}

template <class T> void switch_on(Game& g)
{
    for (T* c : g.all<T>())
        c->active = true;
}

// The climb-scheme choice returns to play, which lets the world run again.
void open_climb_scheme(Game& g)
{
    sc_ui_clear(g, screen_settings_control);
    g.ui_tag = screen_control;
    sc_ui_settings_control(g);
    // Only this screen's own back button is redirected; those of other screens keep their return.
    for (b_back* back : g.all<b_back>())
        if (back->ui_type == screen_settings_control)
            back->ui_return = screen_control;
    sc_ui_show(g, screen_settings_control);
}

} // namespace

SpriteId study_trigger::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void study_trigger::on_create()
{
    mask = mask_48(game());
}

std::vector<Kind> study_trigger::collision_kinds() const
{
    return {kind_of<actor>()};
}

void study_trigger::on_collision(Instance& /*other*/, Kind /*with*/)
{
    if (!game().pause)
        touched();
}

void study_1_start::on_create()
{
    study_trigger::on_create();
    _wall_timer = wall_timer;
}

void study_1_start::touched()
{
    Game& g = game();
    // `switch_on` below marks every zone of this kind, so touching a neighbouring one does not
    // open the cinema again.
    if (active)
        return;
    remove_all<st_ui_welcome>(g);
    sc_ui_show(g, screen_none);
    particle_cinema_create(g);
    switch_on<study_1_start>(g);
}

// The count runs on over the walls: it is not restarted when the hero leaves one.
void study_1_start::on_step()
{
    actor* hero = game().first<actor>();
    if (!active || !hero)
        return;
    hero->_control_right = true;
    hero->_control_jump = true;
    hero->_control_left = false;
    bool press = false;
    // The count drops only on steps against a wall: from 12 it reaches 0 on the twelfth such step,
    // which gives a press and reloads it.
    if (hero->_wall && --_wall_timer <= 0) {
        _wall_timer = wall_timer;
        press = true;
    }
    const bool hold_jump = game().ds_setting.control_cfg == climb_hold_jump;
    // Both flags are written every step, so a press lasts one step; it lands on right under the
    // hold-jump scheme and on jump otherwise.
    hero->_control_jump_down = press && !hold_jump;
    hero->_control_right_down = press && hold_jump;
}

void study_1_start::describe(ValueMap& fields) const
{
    fields["active"] = active ? 1.0 : 0.0;
    fields["_wall_timer"] = static_cast<double>(_wall_timer);
}

void study_1_end::touched()
{
    Game& g = game();
    sc_ui_show(g, screen_control);
    remove_all<study_1_start>(g);
    sc_cinema_close(g);
    g.destroy(*this);
}

void study_2_start::touched()
{
    // The zone stays until its timer fires, and without this test a further contact would set the
    // timer again.
    if (active)
        return;
    active = true;
    timer[timer_study_stop] = 1;
}

void study_2_start::on_timer(int n)
{
    if (n != timer_study_stop)
        return;
    Game& g = game();
    release(g, &Entity::_control_left);
    lesson_start<study_2_start>(g, 2);
    sc_pause(g, true);
    open_climb_scheme(g);
}

void study_2_end::touched()
{
    switch_on<control_left>(game());
    lesson_end<study_2_end>(game());
}

void study_3_start::touched()
{
    release(game(), &Entity::_control_right);
    lesson_start<study_3_start>(game(), 3);
}

void study_3_end::touched()
{
    switch_on<control_right>(game());
    lesson_end<study_3_end>(game());
}

void study_4_start::touched()
{
    lesson_start<study_4_start>(game(), 4);
}

void study_4_end::touched()
{
    lesson_end<study_4_end>(game());
}

void study_5_start::touched()
{
    lesson_start<study_5_start>(game(), 5);
}

} // namespace qx3
