/*
 * Equips fighters and settles which weapon goes to which pickup. Every equip here runs through
 * sc_weapon_param, which copies the table entry into the fighter's fields, then applies the boosts
 * and swaps the beam; the order matters because the later steps read what the copy filled in. The
 * decision whether to switch is separate and equips nothing, so its caller has to act on the
 * answer. The arena's deal is likewise worked out first and applied afterwards.
 */
#include "combat/weapon.h"

#include "combat/pickups.h"
#include "combat/shoot.h"
#include "core/challenge_table.h"
#include "core/kind_names.h"
#include "core/owned_lists.h"
#include "engine/maths.h"
#include "world/actor.h"

namespace qx3 {
namespace {

// The level's weapon chooser offers every weapon the hero has held or passed up.
void offer_in_level(Game& g, const std::string& weapon)
{
    if (sc_level_has(g, named_controller_game()) && !list_has(g.weapon_list, weapon))
        g.weapon_list.push_back(weapon);
}

void hero_holds(Game& g, const std::string& weapon)
{
    // Only an owned weapon is saved as the hero's choice; one he merely picked up is still offered
    // for the level.
    if (g.ds_weapon.owns(weapon))
        sc_ini_save(g, kind_weapon, weapon);
    offer_in_level(g, weapon);
}

void copy_entry(Entity& self, const Game& g, const WeaponEntry& e)
{
    const BulletEntry* bullet = g.ds_bullet.find(e.bullet);
    // An entry whose bullet is not in the bullet table leaves the bullet name empty and the object
    // at no_kind, while its other fields are still copied.
    self.weapon_bullet = bullet ? e.bullet : std::string();
    self.weapon_object = bullet ? kinds::find(bullet->object) : no_kind;
    self.weapon_type = e._type;
    self.weapon_skin = e.skin;
    self.weapon_reload = e.reload;
    self.weapon_number = e.number;
    self.weapon_length = e.lenght;
    self.vizor_distance = e.vizor_distance;
    self.vizor_scale = e.vizor_scale;
    self.vizor_wall = e.vizor_wall;
    self.weapon_rotate_add = e.rotate_add;
    self.weapon_rotate_angle = e.rotate_angle;
}

// A weapon boost counts for its own weapon type (or for all of them); the shot boosts count
// for every weapon.
void apply_boosts(Entity& self)
{
    const bool boosted =
        self.boost_weapon_type == self.weapon_type || self.boost_weapon_type == weapon_all;
    self._boost_weapon_damage = boosted ? self.boost_weapon_damage : 1;
    self._boost_weapon_reload = (boosted ? self.boost_weapon_reload : 1) * self.boost_shoot_reload;
    self._boost_weapon_motion = (boosted ? self.boost_weapon_motion : 1) * self.boost_shoot_motion;
    // The rates are scaled in place, so this must follow a fresh copy_entry; a second run on the
    // same fields would multiply them twice.
    for (double& rate : self.weapon_rotate_add)
        rate *= self._boost_weapon_motion;
}

// A shooter holds at most one beam, that of the weapon it holds now.
void replace_beam(Entity& self)
{
    Game& g = self.game();
    // Beams are matched by owner id, so those of other shooters stay. The old one goes even when
    // the new weapon is a laser too, and a new one is then made from the current fields.
    if (const Kind beam = named_obj_bullet_laser()) {
        for (Instance* b : g.all(beam))
            if (b->alive() && b->is<Entity>() && b->as<Entity>().owner == self.id())
                g.destroy(*b);
    }
    if (self.weapon_type == weapon_laser)
        sc_shoot_product(self);
}

std::string start_weapon(const Game& g)
{
    switch (g.game_mode) {
    case mode_stage:
        return g.ds_weapon.current;
    case mode_arena:
        return g.weapon_default;
    case mode_intro:
        return g.intro_weapon;
    default:
        return {};
    }
}

} // namespace

void sc_weapon_param(Entity& self, std::string_view weapon)
{
    Game& g = self.game();
    const WeaponEntry* entry = g.ds_weapon.find(weapon);
    self.weapon = entry ? std::string(weapon) : std::string();
    if (entry && self.is<actor>())
        hero_holds(g, self.weapon);
    self.armed = entry != nullptr;
    copy_entry(self, g, entry ? *entry : g.ds_weapon._default);
    // The wait is taken from the table's reload, before the boosts are worked out: a reload of 30
    // starts at 15.
    self._weapon_reload = round_even(self.weapon_reload / 2.0);
    self._weapon_number[0] = 0;
    apply_boosts(self);
    replace_beam(self);
}

void sc_weapon_actor(Entity& self)
{
    sc_weapon_param(self, start_weapon(self.game()));
}

bool sc_weapon_decide(Entity& self, std::string_view weapon)
{
    Game& g = self.game();
    if (self.is<actor>()) {
        // An unarmed hero skips the offer here, because equipping makes it through hero_holds. An
        // armed hero gets it whether or not he then switches.
        if (!self.armed)
            return true;
        offer_in_level(g, std::string(weapon));
        return g.ds_setting.weapon_auto;
    }
    // A bot or teammate in its first step holds nothing yet and reads as the unarmed rank 0.
    const int held = sc_weapon_entry(g, self.weapon).rank;
    if (held == 0)
        return true;
    const int offered = sc_weapon_entry(g, weapon).rank;
    // A higher rank passes on any draw up to 100, an equal rank on 0 to 50, and a lower rank only
    // on exactly 0.
    const int threshold = offered > held ? 100 : offered == held ? 50 : 0;
    return g.random.irange(0, 100) <= threshold;
}

std::vector<std::pair<Id, std::string>> sc_weapon_arena_deal(Game& g)
{
    const Kind random_pickup = named_obj_item_weapon_random();
    const ChallengeEntry* challenge = sc_challenge_entry(g);
    if (!random_pickup || !challenge)
        return {};
    std::vector<std::string> weapons = challenge->weapon_item;
    const bool each_chooses = weapons == std::vector<std::string>{"random"};
    if (!each_chooses)
        g.random.shuffle(weapons);
    std::vector<std::pair<Id, std::string>> deal;
    size_t place = 0;
    for (Instance* pickup : g.all(random_pickup)) {
        // The place advances for each pickup, dealt or not. With weapons A, B, C and five pickups
        // of which the second is fixed, the others get A, C, A and B.
        const size_t at = place++;
        if (pickup->kind() != random_pickup)
            continue; // a fixed weapon's pickup keeps it, but counts in the order
        if (each_chooses || weapons.empty())
            deal.emplace_back(pickup->id(), weapons.empty() ? std::string() : weapons.front());
        else
            deal.emplace_back(pickup->id(), weapons[at % weapons.size()]);
    }
    return deal;
}

void sc_weapon_arena(Game& g)
{
    if (g.game_mode != mode_arena)
        return;
    // The deal holds ids, so each pickup is looked up again and one that is no longer found is
    // passed over.
    for (const auto& [id, weapon] : sc_weapon_arena_deal(g))
        if (Instance* pickup = g.find(id))
            sc_item_name_set(*pickup, weapon);
}

} // namespace qx3
