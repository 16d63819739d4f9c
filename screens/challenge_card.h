#pragma once
// A challenge's card in the challenge list: its lock, its medal, its reward and difficulty,
// and either its preview picture or its details (the arena's guns and bots, the speedrun's
// best time and medal times). The selected card tells the list's buttons what it holds.

#include "ui/button.h"
#include "world/anim_records.h"

#include <array>
#include <optional>
#include <vector>

namespace qx3 {

class Game;

// A card's frame timers: its set-up, its lock, and its announcement when selected.
inline constexpr int timer_card_setup = 1, timer_card_unlock = 2, timer_card_announce = 3;

class b_challenge : public button {
public:
    QX3_KIND(b_challenge, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // Its place in the list, from 1; `name_id` is the challenge's key.
    int index = 0;
    int type_id = 0;
    int hardcore = 0;
    // The preview picture, none for a challenge without one.
    SpriteId skin = no_sprite;
    int medal = 3;
    // The saved best time in hundredths, and the two medal times in seconds.
    std::optional<int> best_time;
    std::vector<double> medal_time;
    int reward = 0;
    int reward_type = 0;
    // The arena's guns, shown one after another; all after the first stand for random pickups
    // when `weapon_anim_random` is set.
    std::vector<SpriteId> weapon_skin;
    int weapon_anim_index = 0;
    int weapon_anim_timer = 0;
    int weapon_anim_angle = 24;
    bool weapon_anim_random = false;
    // One picture per bot; none for a key the bot table does not hold.
    std::vector<SpriteId> bot_skin;
    // Selected, not selected, locked.
    std::array<Color, 3> color{c_white, c_white, c_white};
    int skin_angle = 0;
    AnimSelect ds_anim_select;

private:
    void set_up();
    void announce();
    void draw_body(bool picture_mode, double p);
    void draw_badges(bool picture_mode, double p);
    void draw_guns(bool picture_mode, double p);
    void draw_bots(double p);
    void draw_times(double p);

    // Its own draw depth, kept at its set-up; the selected card stands one in front.
    std::optional<double> depth_base_;
};

// The selected card of the challenge list; none while the closing text is selected.
b_challenge* sc_challenge_selected(Game& g);

} // namespace qx3
