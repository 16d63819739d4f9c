#pragma once
// The one game state object: the world of instances plus the run's globals and tables.
// Every test makes as many fresh games as it likes.

#include "core/actor_table.h"
#include "core/art_table.h"
#include "core/balance_tables.h"
#include "core/bot_table.h"
#include "core/camera_record.h"
#include "core/challenge_table.h"
#include "core/codes.h"
#include "core/cost_table.h"
#include "core/game_record.h"
#include "core/ghost_pose.h"
#include "core/locale_table.h"
#include "core/mark_record.h"
#include "core/money.h"
#include "core/music_record.h"
#include "core/particle_table.h"
#include "core/respawn_record.h"
#include "core/screen_codes.h"
#include "core/secret_table.h"
#include "core/setting_table.h"
#include "core/stage_table.h"
#include "core/stats.h"
#include "core/team_table.h"
#include "core/weapon_table.h"
#include "engine/curl_downloads.h"
#include "engine/ini_file.h"
#include "engine/services.h"
#include "engine/world.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx3 {

struct KeyCount {
    int current = 0;
    int total = 0;
};

class Game : public World {
public:
    Game();
    ~Game() override;

    // Opens one of the game's INI files (a name of `ds_ini`), making its folder when missing.
    // When progress cannot be kept there, the run says so once, and why, on `errors`.
    IniFile ini(std::string_view file) const;
    std::ostream* errors = &std::cerr;
    // The seed of a run that must repeat; without one the boot seeds afresh.
    std::optional<std::uint64_t> seed;

    // Outside services; the desktop's stand-ins until something else is put in their place.
    std::unique_ptr<GameServices> game_services = std::make_unique<DesktopGameServices>();
    std::unique_ptr<AdNetwork> ad_network = std::make_unique<DesktopAdNetwork>(*this);
    std::unique_ptr<Analytics> analytics = std::make_unique<DesktopAnalytics>();
    std::unique_ptr<Device> device = std::make_unique<DesktopDevice>();
    std::unique_ptr<LinkOpener> links = std::make_unique<DesktopLinkOpener>();
    std::unique_ptr<ShareSheet> share = std::make_unique<DesktopShareSheet>();
    std::unique_ptr<WebDownloads> downloads = std::make_unique<CurlDownloads>(*this);

    // Globals set at boot.
    int screen_W = 1280, screen_H = 720;
    int sW = 1280, sH = 720;
    int _fps = 60;
    bool button_pressed = false;
    int button_timer = 15;
    int game_mode = none;
    int attempt = 0;
    // The code of the screen being built.
    int ui_tag = screen_none;
    // The level of the stage to play, from 1; the enemies killed in this level; the speedrun
    // clock in whole steps (its time is steps / _fps seconds).
    int level = 1;
    int kill = 0;
    int speedrun_steps = 0;
    // The game being played: its goal (stage kills or arena frags), its theme, the arena's
    // start weapon and the variant of the room.
    int kill_max = none;
    std::string weather;
    std::string weapon_default;
    std::string room_tag;

    // Bodies and level objects: the level is won; the level holds moving walls or boxes;
    // while set, the stand-ins for routines still to come write their names here.
    bool win = false;
    bool collision_dinamic_wall = false;
    std::vector<std::string>* hook_log = nullptr;
    // The hero's pose as his last draw left it, kept by the speedrun ghost's recorder.
    GhostPose ghost_pose;
    // Keys taken and keys in a speedrun level, reset by the level controller's creation.
    KeyCount key;
    // The instances the running pause stopped, with the speed each had.
    std::vector<std::pair<Id, double>> pause_frozen;

    // The level being played: the hero dead and waiting for the death flow, the frags of
    // the hero's side and of the bots' side, the item of the drop skill with its most pickups
    // and its chance, and the blade traps' two layers (the blades, their blood).
    bool crash = false;
    std::array<int, 2> frag{0, 0};
    std::string kill_drop_item = "empty";
    int kill_drop_max = 1, kill_drop_chance = 50;
    std::array<int, 2> mark_blade{0, 0};
    // The weapons the weapon chooser offers in this level: the level controller's copy of the
    // owned ones in a stage, and every weapon the hero takes up; the weapon the intro's hero
    // holds, kept by the intro's controller so that he comes back with it.
    std::vector<std::string> weapon_list;
    std::string intro_weapon;
    // The teammates drawn for this stage, brought in at its start and at every respawn.
    std::vector<std::string> team_list;

    // Tables.
    GameRecord ds_game;
    IniNames ds_ini;
    CostTable ds_cost;
    ActorTable ds_actor;
    WeaponTable ds_weapon;
    ArtTable ds_art;
    BulletTable ds_bullet;
    ChallengeTable ds_challenge;
    StageTable ds_stage;
    HealthTable ds_health;
    DamageTable ds_damage;
    SpawnTable ds_spawn;
    LogicTable ds_logic;
    ColorTable ds_color;
    SettingTable ds_setting;
    MoneyTable ds_money;
    StatsTable ds_stats;
    SecretTable ds_secret;
    RespawnRecord ds_respawn;
    BotTable ds_bot;
    TeamTable ds_team;
    LocaleTable locale;
    // The particle systems and types.
    ParticleTable prt;
    MusicRecord ds_music;
    // The level camera, built by the level controller of each level room.
    CameraRecord camera;
    // The blood marks of the level room, kept over its restarts.
    MarkRecord marks;

private:
    void progress_not_kept(const std::string& why) const;
    mutable bool progress_warned_ = false;
};

} // namespace qx3
