#pragma once
// The run's settings: the player's choices (saved in the data file's "setting" section),
// the ad pacing and the link targets.

#include "core/codes.h"

#include <string>
#include <vector>

namespace qx3 {

struct SettingTable {
    int locale = 0;
    std::vector<int> locale_list;
    struct Links {
        std::string game, privacy_policy, gdpr_policy, music_license, developer;
    };
    struct {
        Links android, ios;
    } url;
    struct {
        bool ads = true, init = false;
        int add = 0, add_max = 5;
        int delay = 1, delay_def = 15;
        bool arena = true;
        bool gdpr_consent = false;
    } ads;
    double control_set = 0;
    int control_count = 3;
    double control_add = 0.15;
    double control_scale = 0.9;
    int control_cfg = climb_hold_direction;
    bool weapon_auto = true;
    bool one_wall = true;
    double actor_visual = 96;
    struct {
        double current = 1, gain = 1;
    } sound;
    struct {
        double current = 1, gain = 1;
        bool ambient = true;
    } music;
    bool ui = true;
    bool button_mask = false;
    bool challenge_preview = true;
};

} // namespace qx3
