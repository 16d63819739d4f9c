#pragma once
// Money: the gold and crystal balances, saved in the data file, and what each money type
// looks like. A price paid by watching a video has no balance.

#include <string>

namespace qx3 {

class Game;
class IniFile;

struct MoneyRecord {
    int count = 0;
    std::string skin;
    int earn = 0; // picked up in the current level
};

struct MoneyTable {
    MoneyRecord gold, crystal, video;
    // The names of the balances, also their keys in the data file.
    std::string ini[2] = {"gold", "crystal"};
};

void sc_money_config(Game& g);
// The record of a money type, or nothing for a type that is none of the three.
MoneyRecord* sc_money_ds(Game& g, int type);
int sc_money_get(Game& g, int type);
// Adds to a balance in memory; callers check the balance first and save after.
void sc_money_add(Game& g, int type, int amount);
void sc_money_load(Game& g);
void sc_money_save(Game& g);
// Writes the balances into a data file already open, so they are saved in one piece with
// what they paid for or were won with.
void sc_money_save(Game& g, IniFile& f);

} // namespace qx3
