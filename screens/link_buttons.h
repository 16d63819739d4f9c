#pragma once
// The buttons of sharing, links, leaderboards and rating that the screens place.

#include "ui/button.h"

namespace qx3 {

// Offers "Cool game! Play it", in the player's language, with the store page.
class b_share : public button {
public:
    QX3_KIND(b_share, button)
    void on_create() override;
    void on_timer(int n) override;
};

// On the main menu it opens the rating prompt; on the prompt it goes back to the main menu
// and opens the store page, leaving the prompt to come again.
class b_check_update : public button {
public:
    QX3_KIND(b_check_update, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The music's licence.
class b_cc_by : public button {
public:
    QX3_KIND(b_cc_by, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The maker's page of its other games; without an address there is no button.
class b_more_games : public button {
public:
    QX3_KIND(b_more_games, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The privacy policy, when the game has one.
class b_privacy_policy : public button {
public:
    QX3_KIND(b_privacy_policy, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The board of the selected speedrun, or of the one just finished. On the challenge list a
// press also posts the stored records, at most once in `post_steps`; a challenge without a
// board leaves it locked, showing nothing.
class b_leader : public button {
public:
    QX3_KIND(b_leader, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void describe(ValueMap& fields) const override;

    static constexpr int post_steps = 600;
    std::string board;
    int post_countdown = 0;
};

// Reviews the game: back to the main menu, the store page opened, and the prompt not offered
// again.
class b_rate_ok : public button {
public:
    QX3_KIND(b_rate_ok, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// Closes its screen, answering the back key, and shows the main menu at once.
class b_rate_close : public button {
public:
    QX3_KIND(b_rate_close, button)
    void on_create() override;
    void on_timer(int n) override;
};

} // namespace qx3
