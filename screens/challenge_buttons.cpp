#include "screens/challenge_buttons.h"

#include "core/challenge_progress.h"
#include "core/game.h"
#include "core/money.h"
#include "core/screen_codes.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/challenge_card.h"
#include "screens/link_buttons.h"
#include "screens/shop.h"
#include "ui/hud.h"

namespace qx3 {

namespace {

// How far above the top of the screen a button of the row waits while it is out of the way:
// the row stands too near the top for a move of that size to leave the screen.
constexpr double out_of_view = 480;
constexpr double row_margin = 80;

// A moved button takes its press bounce from where it now stands.
void put_in_row(button& b, bool in_view)
{
    b.y = b.ystart = in_view ? sc_challenge_row_y(b.game()) : -out_of_view;
}

template <class T> void place_all(Game& g, bool in_view)
{
    for (T* b : g.all<T>())
        if (b->ui_type == screen_mode_challenge)
            put_in_row(*b, in_view);
}

} // namespace

double sc_challenge_row_y(const Game& g)
{
    return g.sH - row_margin;
}

void sc_challenge_row_place(Game& g, bool locked)
{
    place_all<b_leader>(g, !locked);
    place_all<b_shop_actor>(g, !locked);
    place_all<b_unlock_challenge>(g, locked);
}

void b_preview::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_preview");
    key = vk::rcontrol;
}

// Held, every card shows its details; a card without a picture has nothing else to show.
void b_preview::on_step()
{
    button::on_step();
    if (!active)
        return;
    Game& g = game();
    g.ds_setting.challenge_preview = !pressed;
    const b_challenge* card = sc_challenge_selected(g);
    locked = card && card->skin == no_sprite;
}

void b_unlock_challenge::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_unlock_challenge");
    put_in_row(*this, false);
}

void b_unlock_challenge::on_step()
{
    const Price price = game().ds_cost.unlock.challenge;
    locked = sc_money_get(game(), price.type) < price.amount;
    button::on_step();
}

// The selection may have moved on during the press delay: only the card selected when the
// press acts is opened, and only if it is still locked.
void b_unlock_challenge::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press || locked)
        return;
    Game& g = game();
    b_challenge* card = sc_challenge_selected(g);
    if (!card || !card->locked || card->index != g.ds_challenge.current)
        return;
    if (!sc_challenge_unlock(g))
        return;
    card->locked = false;
    card->check = false;
    sc_sound(g, {"snd_money_1"});
}

void b_unlock_challenge::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    const Price price = g.ds_cost.unlock.challenge;
    g.draw.sprite(g.sprites.find("s_obj_key"), 1, x - 70, y, 0.8, 0.8, 0);
    sc_draw_money(g, price.amount, price.type, x + 16, y,
                  {.scale = 0.5, .icon_frame = locked ? 1.0 : 0.0});
}

} // namespace qx3
