/*
 * Fills the price and reward table in one pass and looks up a challenge's reward by name. The boot
 * runs the fill before the other tables are built.
 */
#include "core/cost_table.h"

#include "core/game.h"

namespace qx3 {

// The pointer leads into this table, so it must not outlive it, and a name matching neither string
// gives null.
const CostTable::Reward* CostTable::reward_record(std::string_view name) const
{
    if (name == "arena")
        return &reward.arena;
    if (name == "speedrun")
        return &reward.speedrun;
    return nullptr;
}

void sc_cost_config(Game& g)
{
    auto& t = g.ds_cost;
    t.game_start = {.gold = 100, .crystal = 20};
    t.unlock.challenge = {80, money_crystal};
    t.respawn = {
        .speedrun = {2, money_crystal}, .stage = {10, money_crystal}, .boss = {20, money_crystal}};
    t.art_restart = {10, money_gold};
    t.reel = {{5, money_crystal, 100}, {50, money_gold, 70},  {50, money_crystal, 35},
              {200, money_gold, 20},   {3000, money_gold, 5}, {500, money_crystal, 3}};
    t.drop.enemy.cost = {{{1, 4}, {1, 1}}};
    t.drop.enemy.chance = 25;
    t.drop.boss.cost = {{{4, 12}, {2, 6}}};
    t.drop.boss.count = {12, 6};
    t.drop.boss.drop_power = 20;
    t.reward.arena = {{25}, {money_crystal}};
    // The two lists run in parallel: index 0 pays 20 crystals and index 2 pays 5. The arena lists
    // hold one entry, so an index valid here can be out of range there.
    t.reward.speedrun = {{20, 10, 5}, {money_crystal, money_crystal, money_crystal}};
    t.reward.hardcore_power = 50;
    t.actor = {
        {"cfg1", {250, money_gold}}, {"cfg2", {500, money_gold}}, {"cfg3", {1000, money_gold}}};
    t.weapon = {{"cfg1", {250, money_gold}},
                {"cfg2", {500, money_gold}},
                {"cfg3", {1000, money_gold}},
                {"cfg4", {5000, money_gold}}};
    t.art = {{"cfg1", {100, money_crystal}},
             {"cfg2", {200, money_crystal}},
             {"cfg3", {500, money_crystal}},
             {"cfg4", {1000, money_crystal}}};
}

} // namespace qx3
