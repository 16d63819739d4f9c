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
    // Link targets, each a build setting kept out of the sources (QX3_URL_ANDROID, _IOS,
    // _PRIVACY_POLICY, _GDPR_POLICY, _MUSIC_LICENSE, _DEVELOPER); `game` is the store page of
    // the platform in use. An empty address is none, and its link opens nothing.
    struct {
        std::string game;
        std::string android;
        std::string ios;
        std::string privacy_policy;
        std::string gdpr_policy;
        std::string music_license;
        struct {
            std::string android;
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
        // Rewarded videos asked for in this run: the network's answer is the latest one's.
        int video = 0;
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
