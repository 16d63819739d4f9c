#pragma once
// Prices and rewards: the starting balances, what openings, respawns and re-rolls cost, the
// prize wheel, the money that killed enemies drop, the challenge rewards and the price
// classes of heroes, weapons and skills.

#include "core/catalogue.h"

#include <array>
#include <string_view>
#include <vector>

namespace qx3 {

class Game;

struct CostTable {
    struct {
        int gold = 100, crystal = 20;
    } game_start;
    struct {
        Price challenge;
    } unlock;
    struct {
        Price speedrun, stage, boss;
    } respawn;
    Price art_restart;
    struct ReelRow {
        int amount = 0, type = 0, chance = 0;
    };
    std::vector<ReelRow> reel;
    // Amounts drawn between `min` and `max` at each drop.
    struct Range {
        int min = 0, max = 0;
    };
    struct {
        struct {
            std::array<Range, 2> cost{}; // by money type
            int chance = 0;
        } enemy;
        struct {
            std::array<Range, 2> cost{}; // by money type
            std::array<int, 2> count{};  // coins by money type
            int drop_power = 0;
        } boss;
    } drop;
    // Amounts and money types by medal.
    struct Reward {
        std::vector<int> reward;
        std::vector<int> reward_type;
    };
    struct {
        Reward arena, speedrun;
        double hardcore_power = 0;
    } reward;
    PriceClasses actor, weapon, art;

    // The reward record of a challenge type's name ("arena", "speedrun"), or nothing.
    const Reward* reward_record(std::string_view name) const;
};

void sc_cost_config(Game& g);

} // namespace qx3
