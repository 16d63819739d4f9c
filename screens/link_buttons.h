#pragma once
// The buttons of sharing, links and rating that the menu screens place.

#include "ui/button.h"

namespace qx3 {

// Stand-ins: the share sheet, the check for an update, the music licence and the maker's
// other games; today a press keeps the screen.
class b_share : public button {
public:
    QX3_KIND(b_share, button)
    void on_create() override;
};

class b_check_update : public button {
public:
    QX3_KIND(b_check_update, button)
    void on_create() override;
};

class b_cc_by : public button {
public:
    QX3_KIND(b_cc_by, button)
    void on_create() override;
};

class b_more_games : public button {
public:
    QX3_KIND(b_more_games, button)
    void on_create() override;
};

// Stand-in: the privacy policy in the browser; today a press keeps the screen.
class b_privacy_policy : public button {
public:
    QX3_KIND(b_privacy_policy, button)
    void on_create() override;
    void on_draw_gui() override;
};

// Stand-in: the leaderboard of the selected speedrun; today a press keeps the screen and a
// re-read (its frame timer 1) only notes itself.
class b_leader : public button {
public:
    QX3_KIND(b_leader, button)
    void on_create() override;
    void on_timer(int n) override;
};

// Closes its screen, answering the back key, and shows the main menu at once.
class b_rate_close : public button {
public:
    QX3_KIND(b_rate_close, button)
    void on_create() override;
    void on_timer(int n) override;
};

} // namespace qx3
