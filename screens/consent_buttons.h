#pragma once
// The consent screens' buttons, and the settings screen's button that opens the consent
// settings. None has a key.

#include "ui/button.h"

namespace qx3 {

// "yes, i agree" on its plate: consent given.
class b_gdpr_yes : public button {
public:
    QX3_KIND(b_gdpr_yes, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// "no, thank you": consent refused, asked again at the next start.
class b_gdpr_no : public button {
public:
    QX3_KIND(b_gdpr_no, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// "learn more": the ad network's privacy page in the browser, when its address is set.
class b_gdpr_learn : public button {
public:
    QX3_KIND(b_gdpr_learn, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// "withdraw consent": with consent, stores its withdrawal at once. The ad network keeps the
// consent it was started with until the game starts again, as its note tells the player.
class b_gdpr_withdraw : public button {
public:
    QX3_KIND(b_gdpr_withdraw, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // Consent was withdrawn in this run.
    bool withdraw = false;
};

// "data protection" on the settings screen: builds the consent settings anew and shows them.
class b_gdpr_setting : public button {
public:
    QX3_KIND(b_gdpr_setting, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

} // namespace qx3
