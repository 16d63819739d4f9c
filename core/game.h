#pragma once
// The one game state object: the world of instances plus the run's globals and tables.
// Every test makes as many fresh games as it likes.

#include "core/balance_tables.h"
#include "core/codes.h"
#include "core/setting_table.h"
#include "engine/world.h"

namespace qx3 {

class Game : public World {
public:
    Game();
    ~Game() override;

    // Globals set at boot.
    int screen_W = 1280, screen_H = 720;
    int sW = 1280, sH = 720;
    int _fps = 60;
    bool button_pressed = false;
    int button_timer = 15;
    int game_mode = none;
    int attempt = 0;
    bool pause = false;
    int ui_tag = 0;

    // Tables.
    HealthTable ds_health;
    DamageTable ds_damage;
    SpawnTable ds_spawn;
    LogicTable ds_logic;
    ColorTable ds_color;
    SettingTable ds_setting;
};

} // namespace qx3
