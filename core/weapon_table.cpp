/*
 * Turns fixed lists of shots and guns into the `ds_bullet` and `ds_weapon` tables. A gun names its
 * shot by key, so the two tables are joined only by that text. The player's guns and the mounted
 * ones are added to the same table and told apart by the `player` flag. Prices and the saved
 * choices come last, once the entries they refer to exist. Afterwards a gun is looked up by key,
 * with the default entry standing in for an unknown one.
 */
#include "core/weapon_table.h"

#include "core/game.h"
#include "core/owned_lists.h"

namespace qx3 {
namespace {

// One row of the bullet table, with its fields in the order of BulletEntry after the key.
struct Shot {
    const char* key;
    const char* object;
    double damage;
    // 0 for the blasters and lasers, which have no outer blast radius.
    double damage_distance;
    std::vector<std::string> sound;
};

const std::vector<Shot>& shots()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid. A
    // key changed here must be changed in the gun lists too, as they name their shots by it.
    static const std::vector<Shot> list{
        {"blaster_1", "obj_bullet_blaster", 8, 0, {"snd_bullet_1", "snd_bullet_2", "snd_bullet_3"}},
        {"blaster_2", "obj_bullet_blaster", 10, 0, {"snd_blaster_1", "snd_blaster_2"}},
        {"blaster_3", "obj_bullet_blaster", 16, 0, {"snd_blaster_1", "snd_blaster_2"}},
        {"rocket_1", "obj_bullet_rocket", 50, 144, {"snd_rocket_1"}},
        {"rocket_2", "obj_bullet_rocket_2", 25, 144, {"snd_rocket_2"}},
        {"rocket_3", "obj_bullet_rocket_3", 100, 240, {"snd_rocket_1"}},
        {"rocket_1_enemy", "obj_bullet_rocket_1_enemy", 25, 144, {"snd_meat_1"}},
        {"rocket_1_launcher", "obj_bullet_rocket_1_launcher", 25, 144, {"snd_rocket_1"}},
        {"rocket_1_boss", "obj_bullet_rocket_3", 50, 240, {"snd_rocket_1"}},
        {"railgun_1", "obj_bullet_railgun", 120, 96, {"snd_railgun_1"}},
        {"railgun_2", "obj_bullet_railgun", 60, 64, {"snd_railgun_3"}},
        {"railgun_3", "obj_bullet_railgun", 180, 180, {"snd_railgun_2"}},
        {"bfg_1", "obj_bullet_bfg", 20, 96, {"snd_bfg_2"}},
        {"bfg_2", "obj_bullet_bfg", 60, 180, {"snd_bfg_1"}},
        {"bfg_3", "obj_bullet_bfg", 120, 240, {"snd_bfg_1"}},
        {"bfg_1_enemy", "obj_bullet_bfg_1_enemy", 20, 96, {"snd_meat_1"}},
        {"laser_1", "obj_bullet_laser", 0.5, 0, {"snd_laser_1"}},
        {"laser_2", "obj_bullet_laser", 1.5, 0, {"snd_laser_1"}},
        {"laser_1_boss", "obj_bullet_laser_1_boss", 1.5, 0, {"snd_laser_1"}},
        {"laser_1_launcher", "obj_bullet_laser_1_launcher", 1, 0, {"snd_laser_1"}},
        {"grenade_1", "obj_bullet_grenade", 50, 144, {"snd_toy_1", "snd_toy_2"}},
        {"grenade_2", "obj_bullet_grenade_2", 50, 144, {"snd_grenade_1"}},
        {"grenade_3", "obj_bullet_grenade_3", 50, 144, {"snd_grenade_1"}},
        {"grenade_1_boss", "obj_bullet_grenade_1_boss", 50, 144, {"snd_toy_3_boss"}},
    };
    return list;
}

// A beam fires continuously: no reload and no bursts.
constexpr int beam = none;
// One shot for each burst, so there is no gap between shots to give.
constexpr std::array<int, 2> single{1, none};
constexpr std::array<int, 2> beam_number{none, 0};

// The guns the player can own, in shop order; each is drawn with `s_weapon_` and its key.
struct PlayerGun {
    // Also the end of the sprite name, so a renamed key needs a renamed sprite.
    const char* key;
    const char* name;
    int type;
    // A key of the shot list, which need not match the gun's own: the gun blaster_3 fires the shot
    // blaster_2.
    const char* bullet;
    int reload;
    // The burst: {4, 3} is four shots, 3 steps apart.
    std::array<int, 2> number;
    TurnRate turn;
    int rank;
    // The price class only; the price itself is filled in by sc_weapon_config.
    const char* cost_cfg;
};

const std::vector<PlayerGun>& player_guns()
{
    constexpr int blaster = weapon_blaster, rocket = weapon_rocket, railgun = weapon_railgun;
    constexpr int bfg = weapon_bfg, laser = weapon_laser, grenade = weapon_grenade;
    // Guns may share a shot and differ in pace. The machine gun and the minigun both fire
    // blaster_1 at 8 damage, but a full minigun burst of 22 shots adds up to 22 * 8 = 176.
    static const std::vector<PlayerGun> list{
        {"blaster_1", "machine gun", blaster, "blaster_1", 8, single, turn_middle, 0, "cfg1"},
        {"blaster_3", "blaster", blaster, "blaster_2", 30, {4, 3}, turn_middle, 1, "cfg1"},
        {"blaster_2", "minigun", blaster, "blaster_1", 60, {22, 3}, turn_slow, 2, "cfg2"},
        {"blaster_4", "blaster", blaster, "blaster_3", 30, {4, 3}, turn_middle, 2, "cfg2"},
        {"rocket_1", "rocket", rocket, "rocket_1", 90, single, turn_middle, 1, "cfg1"},
        {"rocket_2", "twin rocket", rocket, "rocket_1", 90, {2, 12}, turn_middle, 2, "cfg2"},
        {"rocket_3", "triple rocket", rocket, "rocket_2", 120, {3, 12}, turn_middle, 2, "cfg2"},
        {"rocket_4", "big rocket", rocket, "rocket_3", 120, single, turn_slow, 3, "cfg3"},
        {"railgun_1", "railgun", railgun, "railgun_1", 90, single, turn_middle, 3, "cfg3"},
        {"railgun_2", "rifle", railgun, "railgun_2", 45, single, turn_fast, 2, "cfg3"},
        {"railgun_3", "gauss gun", railgun, "railgun_3", 75, single, turn_middle, 4, "cfg4"},
        {"bfg_1", "predator", bfg, "bfg_1", 60, {3, 12}, turn_middle, 2, "cfg2"},
        {"bfg_2", "grumel's candles", bfg, "bfg_2", 60, single, turn_middle, 2, "cfg2"},
        {"bfg_3", "bfg", bfg, "bfg_3", 120, single, turn_slow, 4, "cfg4"},
        {"laser_1", "lightning gun", laser, "laser_1", beam, beam_number, turn_fast, 1, "cfg1"},
        {"laser_2", "lightning gun", laser, "laser_2", beam, beam_number, turn_slow, 2, "cfg2"},
        {"grenade_1", "sticky bomb", grenade, "grenade_1", 60, single, turn_middle, 1, "cfg1"},
        {"grenade_2", "bomb-gun", grenade, "grenade_2", 60, single, turn_middle, 1, "cfg1"},
        {"grenade_3", "twin bomb-gun", grenade, "grenade_3", 90, {2, 15}, turn_middle, 2, "cfg2"},
    };
    return list;
}

// The bosses', enemies' and launchers' guns, never sold nor offered as random pickups.
struct MountGun {
    const char* key;
    int type;
    const char* skin;
    const char* bullet;
    int reload;
    std::array<int, 2> number;
    TurnRate turn;
    std::array<double, 2> rotate_angle;
    // False lets the gun aim at a target it does not see.
    bool vizor_wall;
    double lenght;
};

const std::vector<MountGun>& mount_guns()
{
    constexpr int blaster = weapon_blaster, rocket = weapon_rocket, bfg = weapon_bfg;
    constexpr int laser = weapon_laser, grenade = weapon_grenade;
    // The far error is 90 in both; only the near one differs, 30 against 10. The wide pair equals
    // the default that the player's guns keep.
    constexpr std::array<double, 2> wide{30, 90}, narrow{10, 90};
    const char* const s_blaster = "s_obj_launcher_blaster";
    const char* const s_rocket = "s_obj_launcher_rocket";
    const char* const s_laser = "s_obj_launcher_laser";
    // A mount may fire a shot of the player's list: laser_2_boss uses laser_1, so a change to that
    // shot's damage reaches the boss as well.
    static const std::vector<MountGun> list{
        {"blaster_1_boss",
         blaster,
         s_blaster,
         "blaster_2",
         24,
         {4, 3},
         turn_middle,
         wide,
         true,
         64},
        {"blaster_1_launcher", blaster, s_blaster, "blaster_2", 8, single, turn_fast, wide, true,
         64},
        {"rocket_1_enemy", rocket, "", "rocket_1_enemy", 90, single, turn_middle, wide, true, 64},
        {"rocket_1_boss", rocket, s_rocket, "rocket_1_boss", 120, single, turn_middle, wide, true,
         64},
        {"rocket_1_launcher", rocket, s_rocket, "rocket_1_launcher", 90, single, turn_fast, wide,
         true, 64},
        {"bfg_1_enemy", bfg, "", "bfg_1_enemy", 90, single, turn_middle, wide, true, 64},
        {"laser_1_boss", laser, "", "laser_1_boss", beam, beam_number, turn_middle, wide, false,
         64},
        {"laser_2_boss", laser, s_laser, "laser_1", beam, beam_number, turn_launcher, narrow, false,
         64},
        {"laser_1_launcher", laser, s_laser, "laser_1_launcher", beam, beam_number, turn_launcher,
         narrow, false, 144},
        {"grenade_1_boss",
         grenade,
         "",
         "grenade_1_boss",
         90,
         {2, 30},
         turn_middle,
         wide,
         false,
         64},
    };
    return list;
}

// Writes straight into the table through the reference that `add` returns. Fields not set here,
// such as the aiming errors and the muzzle distance, keep their defaults. Railguns alone get a
// lead factor of 2, an eighth of the default 16.
void add_player_guns(WeaponTable& t)
{
    for (const PlayerGun& p : player_guns()) {
        WeaponEntry& e = t.add(p.key);
        e._type = p.type;
        e.name = p.name;
        // The key railgun_2 gives s_weapon_railgun_2.
        e.skin = std::string("s_weapon_") + p.key;
        e.bullet = p.bullet;
        e.reload = p.reload;
        e.number = p.number;
        e.rotate_add = p.turn;
        e.rank = p.rank;
        e.cost_cfg = p.cost_cfg;
        // A railgun's shot is all but instant: it leads its target far less.
        if (p.type == weapon_railgun)
            e.vizor_scale = 2;
    }
}

void add_mount_guns(WeaponTable& t)
{
    for (const MountGun& m : mount_guns()) {
        WeaponEntry& e = t.add(m.key);
        e._type = m.type;
        // The default is true, so without this line the mounted guns would be offered in the shop
        // and as random pickups.
        e.player = false;
        e.skin = m.skin;
        e.bullet = m.bullet;
        e.reload = m.reload;
        e.number = m.number;
        e.rotate_add = m.turn;
        e.rotate_angle = m.rotate_angle;
        e.vizor_wall = m.vizor_wall;
        e.lenght = m.lenght;
    }
}

} // namespace

void sc_bullet_config(Game& g)
{
    auto& t = g.ds_bullet;
    // Emptied first, so a second call rebuilds the table and leaves no old entry behind.
    t = {};
    // The values are matched to BulletEntry by position. The two damage fields are both doubles,
    // so swapping them in one place alone would still compile and give wrong numbers.
    for (const Shot& s : shots())
        t.entries[s.key] = {s.object, s.damage, s.damage_distance, s.sound};
}

void sc_weapon_config(Game& g)
{
    sc_bullet_config(g);
    auto& t = g.ds_weapon;
    // This drops the entries, so a reference or pointer taken from the old table must not be used
    // after it.
    t = {};
    add_player_guns(t);
    add_mount_guns(t);
    t.unlock_list = {"blaster_1"};
    // Needs both gun lists in place, since it works on the table as it stands; a gun added after
    // it would get no price here.
    sc_ds_default_param_cost(t, g.ds_cost.weapon);
    // The saved data is read last, over a table that already holds the guns it names.
    sc_ini_list(g, cmd_load, kind_weapon);
    sc_ini_load(g, kind_weapon);
}

// Never fails, so callers need no null check. The reference points into the table itself and lasts
// until the next rebuild.
const WeaponEntry& sc_weapon_entry(const Game& g, std::string_view weapon)
{
    const WeaponEntry* e = g.ds_weapon.find(weapon);
    return e ? *e : g.ds_weapon._default;
}

} // namespace qx3
