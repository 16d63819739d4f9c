/*
 * Stands in for an ad network with a cover that counts down on its own timer, draws itself over
 * the screen and then destroys itself. A rewarded cover posts its answer just before it goes,
 * while an interstitial ends without one.
 */
#include "engine/desktop_ad_cover.h"
#include "engine/services.h"
#include "engine/world.h"

namespace qx3 {

namespace {

constexpr int timer_ad_end = 0;
// In front of every screen element, whatever depth a room start gives the others.
constexpr double cover_depth = -1e9;
constexpr Color cover_color = 0x201810;
constexpr Color frame_color = 0x5A4A3A;
// The value of a watched video's "rewarded_video" entry.
constexpr double reward_answer = 3;

} // namespace

void desktop_ad_cover::on_create()
{
    persistent = true;
    depth = depth_own = cover_depth;
    timer[timer_ad_end] = desktop_ad_steps;
}

void desktop_ad_cover::on_timer(int n)
{
    // Other timers must not end the ad early.
    if (n != timer_ad_end)
        return;
    if (rewarded)
        world().post({"ad", {{"rewarded_video", reward_answer}}});
    world().destroy(*this);
}

void desktop_ad_cover::on_draw_gui_end()
{
    World& w = world();
    Draw& d = w.draw;
    // A screen-space layer of size 0 takes the first view's port.
    const bool gui = w.display.gui_width > 0 && w.display.gui_height > 0;
    // The same size rule serves the cover and everything placed on it as fractions of the screen.
    const double width = gui ? w.display.gui_width : w.view.port_width;
    const double height = gui ? w.display.gui_height : w.view.port_height;
    d.color = cover_color;
    d.rect(0, 0, width, height);
    d.color = frame_color;
    d.rect(width * 0.2, height * 0.3, width * 0.8, height * 0.7, true);
    d.color = c_white;
    d.halign = align_center;
    d.valign = align_middle;
    d.font = 0;
    d.text(width / 2, height / 2 - 24, rewarded ? "video ad" : "ad", 0.6, 0.6);
    d.text(width / 2, height / 2 + 36, "placeholder: no ad network on the desktop", 0.3, 0.3);
    // The bar shrinks from full to nothing: with 90 of 180 steps left the fraction is 0.5, and its
    // right end stands at half the width. The cast keeps the division fractional.
    const double left = timer[timer_ad_end] / static_cast<double>(desktop_ad_steps);
    d.rect(width * 0.2, height * 0.7 - 8, width * (0.2 + 0.6 * left), height * 0.7);
}

void desktop_ad_cover::describe(ValueMap& fields) const
{
    fields["rewarded"] = rewarded ? 1.0 : 0.0;
}

void DesktopAdNetwork::show_interstitial()
{
    // A request made before the network has started is dropped without any answer.
    if (!started_)
        return;
    world_.create<desktop_ad_cover>(0, 0);
}

void DesktopAdNetwork::show_rewarded_video()
{
    if (!started_)
        return;
    // The flag is set once create returns, so on_create cannot count on it.
    world_.create<desktop_ad_cover>(0, 0).rewarded = true;
}

} // namespace qx3
