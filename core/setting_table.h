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
    // Link targets; `game` is the store page of the platform in use, an empty address none.
    struct {
        std::string game;
        std::string android = "https://example.com/qx3/store/android";
        std::string ios = "https://example.com/qx3/store/ios";
        std::string privacy_policy = "https://example.com/qx3/privacy";
        std::string gdpr_policy = "https://example.com/qx3/ads-privacy";
        std::string music_license = "https://example.com/qx3/music";
        struct {
            std::string android = "https://example.com/qx3/developer";
            std::string ios;
        } developer;
    } url;
    // The ad network's application key for this game, a build setting kept out of the
    // sources (QX3_ADS_APP_KEY). The leaderboard ids are the challenge table's own.
    std::string ads_app_key;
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
