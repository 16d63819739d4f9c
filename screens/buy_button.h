#pragma once
// The shops' one buy button: it buys or equips whatever item its shop has chosen. The item's
// price and ownership are read again as it acts, so a card tapped during its press delay is
// paid at its own price, an owned item is never bought twice, and only owned ones are equipped.

#include "ui/button.h"

#include <string>

namespace qx3 {

class Game;

// Points every buy button at the item `key`; each refreshes on the next step.
void sc_buy_param_call(Game& g, const std::string& key);

class b_buy : public button {
public:
    QX3_KIND(b_buy, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    int cost = 0;
    int cost_type = 0;
    // The item's place in its owned list, -1 when it is not owned.
    int find_id = -1;
    std::string current_id;

private:
    void refresh();
    void act();
    void equip();
    bool owned() const { return find_id >= 0; }
    bool equipped() const { return owned() && !current_id.empty() && current_id == name_id; }
};

} // namespace qx3
