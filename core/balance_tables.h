#pragma once
// The balance tables: health, damage, spawning and the AI's distances, and the colours.
// Plain records of numbers, declared here with their values and built once at boot.

#include "engine/instance.h"

#include <optional>
#include <string_view>

namespace qx3 {

struct HealthTable {
    struct {
        double stage = 100, arena = 100, speedrun = 11, intro = 200;
    } actor;
    struct {
        double cfg1 = 100, cfg2 = 140, cfg3 = 180;
    } bot;
    struct {
        double cfg1 = 100;
    } friend_;
    struct {
        double cfg1 = 32, cfg2 = 48, cfg3 = 64, cfg4 = 64, cfg5 = 64;
    } enemy;
    struct {
        double min = 1000, max = 5000;
        double shield[2] = {100, 0.2};
    } boss;
    double launcher = 100;
};

struct DamageTable {
    struct {
        double cfg1 = 1;
    } friend_;
    struct {
        double cfg1 = 2, cfg2 = 2, cfg3 = 4, cfg4 = 4, cfg5 = 6, speedrun = 24;
    } enemy;
    struct {
        double cfg1 = 20;
    } boss;
    struct {
        double min = 0.2, max = 0.4;
    } boss_power;
};

struct SpawnTable {
    double kill_max = 36;
    double kill_min = 6;
    double kill_boost = 25;
    double enemy_max = 9;
    double spawn_wave = 3;
    double reload_wave = 180;
    double reload_spawn = 12;
    double active_distance = 720;
};

// As declared; the balance builder makes the distances cumulative.
struct LogicTable {
    struct {
        struct {
            double creature = 640, launcher = 800, turel = 640;
        } shoot;
        struct {
            double creature = 160, boss = 160;
        } active;
        struct {
            double creature = 320, boss = 640, friend_ = 999999;
        } sleep;
        struct {
            double fly = 480;
            double ground[2] = {48, 240};
        } free;
    } distance;
};

struct ColorTable {
    Color actor = 15398016;
    Color team = 15398016;
    Color enemy = 15368436;
    Color trap = 15368436;
    Color respawn = 16777215;
    Color rocket = 4210752;
    Color desert = 9151392;
    Color dragon = 10593163;
    Color evening = 4079953;
    Color jungle = 4864059;
    Color green = 5526816;
    Color night = 9330989;
    Color day = 5330262;
    Color gray = 5330262;

    // The colour of that name (a theme's, say); none when the table has no such entry.
    std::optional<Color> find(std::string_view name) const;
};

} // namespace qx3
