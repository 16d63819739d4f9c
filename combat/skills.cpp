/*
 * Rolls the arts offered for a stage, keeps them in the ini file, and applies a chosen one to the
 * hero. sc_art_slot fills `ds_art.slot_list` by reading or rolling, and sc_art_select then sends
 * an art by its class to the hero's fields, the game's settings or the skill button. A skill only
 * leaves its measures on the button. sc_art_skill_math uses them later, saving the hero's values
 * at the start and putting them back at the stop.
 */
#include "combat/skills.h"

#include "combat/blast.h"
#include "combat/weapon.h"
#include "core/create.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "core/level_screens.h"
#include "core/list_text.h"
#include "core/stage_progress.h"
#include "engine/maths.h"
#include "presentation/camera.h"
#include "presentation/sound.h"
#include "world/actor.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace qx3 {
namespace {

constexpr const char* empty_art = "empty";
constexpr const char* slot_key = "art_slot_list";

double share(double percent)
{
    // Turns a percentage into a factor: 25 gives 1.25 and -20 gives 0.8.
    return 1 + percent / 100;
}

// Re-equipping the weapon held puts the changed boosts into effect.
void equip_again(Entity& self)
{
    sc_weapon_param(self, self.weapon);
}

// Regeneration and shield values replace what was there, while damage and boosts multiply it, so
// two boosts of 50 percent make 2.25. The boosts are changed before the weapon is equipped again,
// because that is when they take effect.
void apply_passive(Entity& self, const ArtEntry& e)
{
    switch (e._type) {
    case art_regeneration:
        self.health_regen = e.regen;
        return;
    case art_shield:
        self.shield_regen = e.regen;
        // The running shield, its maximum and its default all get the same value, so the shield
        // starts full.
        self.shield_max = self._shield = self.shield_def = e.shield;
        return;
    case art_damage:
        self.damage_power *= share(e.damage);
        return;
    case art_rate_of_fire:
        self.boost_shoot_reload *= share(e.boost);
        self.boost_shoot_motion *= share(e.boost);
        equip_again(self);
        return;
    case art_boost_weapon:
        self.boost_weapon_type = e.weapon;
        self.boost_weapon_damage *= share(e.boost);
        self.boost_weapon_reload *= share(e.boost);
        equip_again(self);
        return;
    default:
        return;
    }
}

// A better pack is worn for a longer flight; a smaller one never shortens it.
void wear_jetpack(Entity& self, const std::string& key, const ArtEntry& e)
{
    self.skill_jetpack = true;
    if (!self.is<actor>())
        return;
    JetpackRecord& pack = self.as<actor>().ds_jetpack;
    pack.name = key;
    pack.skin = e.item;
    // The time is turned into steps. After a pack of 3 seconds at 60 fps (180), one of 2 seconds
    // (120) leaves 180, though the name and skin become those of the later pack and the charge is
    // refilled.
    pack.charge_def = std::max(pack.charge_def, static_cast<double>(e.timer * self.game()._fps));
    pack.charge = pack.charge_def;
}

void apply_ability(Entity& self, const std::string& key, const ArtEntry& e)
{
    Game& g = self.game();
    switch (e._type) {
    case art_double_jump:
        self.skill_double_jump = true;
        return;
    case art_jetpack:
        wear_jetpack(self, key, e);
        return;
    // Drops and free respawns are kept on the game, not the hero. Each art overwrites the earlier
    // setting and adds nothing to it.
    case art_drop:
        g.kill_drop_item = e.item;
        g.kill_drop_max = e.count;
        g.kill_drop_chance = e.chance;
        return;
    case art_respawn:
        g.ds_respawn.free = e.count;
        return;
    default:
        return;
    }
}

// The button keeps the first skill it was given; every skill art readies it and leaves its
// own measures there, whatever skill it holds.
void arm_skill(Game& g, const std::string& key, const ArtEntry& e)
{
    SkillButton* b = sc_skill_button(g);
    if (!b)
        return;
    sc_control_skill_ready(*b, g._fps, key, e._type, e.timer, e.reload);
    // Chosen by the type of the incoming art, not by the skill the button holds. A quad damage art
    // given to a button holding the saw still sets `quad_damage`, but skill_start goes by the
    // button's own `skill_type`.
    switch (e._type) {
    case art_quad_damage:
        b->quad_damage = e.boost;
        return;
    case art_saw:
        g.ds_art.saw_select = key;
        b->saw_particle = e.particle;
        return;
    case art_boost_speed:
        b->boost_weapon = share(e.boost_weapon);
        b->boost_speed = share(e.boost_speed);
        return;
    default:
        return;
    }
}

void saw_start(SkillButton& self, actor& hero)
{
    Game& g = hero.game();
    sc_camera_shake(g, hero.x, hero.y);
    sc_collision_explosion(hero, blast_saw);
    instance_create(g, hero.x, hero.y, kinds::find(self.saw_particle));
}

void boost_speed_start(SkillButton& self, actor& hero)
{
    // The unboosted values must be saved before they are multiplied, as skill_stop puts them back
    // from here. The same holds for the movement fields: cmd_save has to come before
    // sc_art_speed_add, which changes them in place.
    hero.boost_shoot_reload_def = hero.boost_shoot_reload;
    hero.boost_shoot_motion_def = hero.boost_shoot_motion;
    hero.boost_shoot_reload *= self.boost_weapon;
    hero.boost_shoot_motion *= self.boost_weapon;
    equip_again(hero);
    sc_art_speed(hero, cmd_save);
    sc_art_speed_add(hero, self.boost_speed);
}

void skill_start(SkillButton& self, actor& hero)
{
    // Marks whose values are saved. sc_art_skill_math compares this id before it lets a stop
    // restore anything.
    self.save_hero = hero.id();
    sc_sound(hero.game(), {"snd_skill_1"});
    switch (self.skill_type) {
    case art_quad_damage:
        self.save = hero.damage_power;
        hero.damage_power *= self.quad_damage;
        return;
    case art_saw:
        saw_start(self, hero);
        return;
    case art_boost_speed:
        boost_speed_start(self, hero);
        return;
    default:
        return;
    }
}

void skill_stop(SkillButton& self, actor& hero)
{
    // Cleared first, so a second stop for the same hero restores nothing. Saved values are put
    // back as they were, not divided by the boost, so no rounding is left behind. The saw has
    // nothing to undo.
    self.save_hero = none;
    switch (self.skill_type) {
    case art_quad_damage:
        hero.damage_power = self.save;
        return;
    case art_boost_speed:
        hero.boost_shoot_reload = hero.boost_shoot_reload_def;
        hero.boost_shoot_motion = hero.boost_shoot_motion_def;
        equip_again(hero);
        sc_art_speed(hero, cmd_load);
        return;
    default:
        return;
    }
}

// How a movement constant follows time running faster: accelerations by its square, speeds
// by it, per-step brake factors raised to it.
enum class Scale { square, linear, power };

struct Scaled {
    double Entity::*field;
    Scale by;
};

// Entry i here belongs to slot i of MovementSave::scaled. The size is tied to that array, so an
// extra entry does not compile, but a missing one would leave a null member pointer that
// sc_art_speed then uses. Add or remove entries in both places.
constexpr std::array<Scaled, std::tuple_size_v<decltype(MovementSave::scaled)>> scaled{{
    {&Entity::gravity_air, Scale::square},
    {&Entity::gravity_wall, Scale::square},
    {&Entity::v_accel, Scale::square},
    {&Entity::v_accel_jetpack, Scale::square},
    {&Entity::h_accel_air, Scale::square},
    {&Entity::h_accel_floor, Scale::square},
    {&Entity::h_accel_jump, Scale::square},
    {&Entity::vspeed_jump, Scale::linear},
    {&Entity::vspeed_max, Scale::linear},
    {&Entity::vspeed_wall, Scale::linear},
    {&Entity::vspeed_jetpack, Scale::linear},
    {&Entity::hspeed_walk, Scale::linear},
    {&Entity::hspeed_jump, Scale::linear},
    {&Entity::hspeed_max, Scale::linear},
    {&Entity::hspeed_at_wall, Scale::linear},
    {&Entity::hspeed_from_wall, Scale::linear},
    {&Entity::hspeed_jetpack, Scale::linear},
    {&Entity::h_brake_air, Scale::power},
    {&Entity::h_brake_floor, Scale::power},
    {&Entity::h_brake_air_control_no, Scale::power},
    {&Entity::h_brake_floor_control_no, Scale::power},
    {&Entity::h_brake_stick_top, Scale::power},
}};

// Hold times in steps, which grow shorter as time runs faster.
constexpr std::array<int Entity::*, std::tuple_size_v<decltype(MovementSave::held)>> held{
    &Entity::keep_jump, &Entity::keep_wall_jump};

// Scaling speeds by p and accelerations by p squared keeps the shape of a jump, since its height
// depends on speed squared over gravity. At p = 2 an acceleration of 0.5 becomes 2, a speed of 6
// becomes 12 and a brake factor of 0.9 becomes 0.81.
double scale(double value, Scale by, double p)
{
    switch (by) {
    case Scale::square:
        return value * p * p;
    case Scale::linear:
        return value * p;
    case Scale::power:
        return std::pow(value, p);
    }
    return value;
}

// The candidates of the roll: what the player owns, his hero's own arts and the first
// stage's offers, each once; `empty` is always among them.
std::vector<std::string> roll_candidates(const Game& g)
{
    std::vector<std::string> out;
    // Drops keys the art table does not have, so the later lookups with `at`, which throws on a
    // missing key, work from a filtered list.
    const auto add = [&](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (g.ds_art.has(key) && !list_has(out, key))
                out.push_back(key);
    };
    add(g.ds_art.unlock_list);
    if (const ActorEntry* hero = g.ds_actor.find(g.ds_actor.current))
        add(hero->art);
    // Only stage 1 adds its own offers. Later stages roll from the unlocked arts and the hero's.
    if (g.ds_stage.current == 1)
        if (const StageEntry* first = g.ds_stage.find(1))
            add(first->art);
    add({empty_art});
    return out;
}

// An art passes unless one already chosen shares its class and type; `empty` always passes.
bool passes(const Game& g, const ArtEntry& e, const std::vector<std::string>& chosen)
{
    if (e.art_class == art_empty)
        return true;
    return std::ranges::none_of(chosen, [&](const std::string& key) {
        const ArtEntry& c = g.ds_art.entries.at(key);
        return c.art_class == e.art_class && c._type == e._type;
    });
}

// Draws a class by its weight in the pool, then a type among the passing arts of that class,
// then one art of that type; a class with nothing to offer leaves the pool.
std::string roll_slot(Game& g, std::vector<int> pool, const std::vector<std::string>& candidates)
{
    // The pool is taken by value because it shrinks here. A class is as likely as its share of the
    // entries: with two passive, two ability and one empty, passive has 2 chances in 5.
    while (!pool.empty()) {
        g.random.shuffle(pool);
        const int c = pool.front();
        std::vector<std::string> passing;
        for (const std::string& key : candidates) {
            const ArtEntry& e = g.ds_art.entries.at(key);
            if (e.art_class == c && passes(g, e, g.ds_art.slot_list))
                passing.push_back(key);
        }
        if (passing.empty()) {
            // Removes every copy of the class, so it cannot be drawn again and the loop must end.
            std::erase(pool, c);
            continue;
        }
        // Each type is listed once, so a type with many arts is no likelier than one with few.
        // With three arts of one type and one of another, the single art has a chance of 1/2 and
        // each of the three 1/6.
        std::vector<int> types;
        for (const std::string& key : passing)
            if (std::ranges::find(types, g.ds_art.entries.at(key)._type) == types.end())
                types.push_back(g.ds_art.entries.at(key)._type);
        const int type = g.random.pick(std::span<const int>(types));
        std::erase_if(passing, [&](const std::string& key) {
            return g.ds_art.entries.at(key)._type != type;
        });
        return g.random.pick(std::span<const std::string>(passing));
    }
    return empty_art;
}

// A kept list holds exactly the slots of a level: a key the game no longer has shows empty.
std::vector<std::string> stored_slots(const std::string& text, const ArtTable& t)
{
    std::vector<std::string> out = sc_list_read(text);
    // Pads a short list with `empty` and cuts a long one. The key check comes afterwards and
    // covers the padding too.
    out.resize(ArtTable::slot, empty_art);
    for (std::string& key : out)
        if (!list_has(t.name_list, key))
            key = empty_art;
    return out;
}

// The start screen shows kept slots at once: its roll never starts and its end comes a step
// later, so its buttons answer straight away.
constexpr int start_roll_start = 0, start_roll_end = 1;

void show_without_roll(Game& g)
{
    const Kind start = named_st_ui_start();
    for (Instance* s : start ? g.all(start) : std::vector<Instance*>{}) {
        s->timer[start_roll_start] = -1;
        s->timer[start_roll_end] = 1;
    }
}

std::string slot_section(const Game& g)
{
    return sc_stage_section(g.ds_stage.current);
}

} // namespace

void sc_art_select(Entity& self, const std::string& art)
{
    // An unknown key does nothing, and neither does an art whose class has no case below, such as
    // art_empty.
    const ArtEntry* e = self.game().ds_art.find(art);
    if (!e)
        return;
    switch (e->art_class) {
    case art_passive:
        apply_passive(self, *e);
        return;
    case art_ability:
        apply_ability(self, art, *e);
        return;
    case art_skill:
        arm_skill(self.game(), art, *e);
        return;
    default:
        return;
    }
}

void sc_art_skill_math(SkillButton& self, int phase, actor& target)
{
    if (phase == cmd_start)
        skill_start(self, target);
    else if (phase == cmd_update && self.skill_type == art_cheat)
        target.damage_shield = 2;
    else if (phase == cmd_stop && target.id() == self.save_hero)
        skill_stop(self, target);
}

void sc_art_speed(actor& self, int command)
{
    MovementSave& def = self.moving_def;
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        double& v = self.*scaled[i].field;
        // Reads as two separate assignments: save copies the field into `def`, and any other
        // command copies `def` back into the field. A load is therefore only meaningful after a
        // save.
        command == cmd_save ? def.scaled[i] = v : v = def.scaled[i];
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        int& v = self.*held[i];
        command == cmd_save ? def.held[i] = v : v = def.held[i];
    }
}

void sc_art_speed_add(actor& self, double p)
{
    // Scales the current values in place, so a second call without a load between them compounds.
    // `p` must be above zero, because the hold times are divided by it: 15 steps at p = 1.5 become
    // 10.
    for (const Scaled& s : scaled)
        self.*s.field = scale(self.*s.field, s.by, p);
    for (int Entity::*h : held)
        self.*h = round_even_int(self.*h / p);
}

void sc_art_slot_list(Game& g)
{
    const std::vector<std::string> candidates = roll_candidates(g);
    auto& slots = g.ds_art.slot_list;
    // Must be empty before rolling, because roll_slot checks each art against this list. As the
    // first slot is added before the second is rolled, the two cannot share a class and type,
    // except for `empty`.
    slots.clear();
    const std::vector<int> pools[ArtTable::slot] = {
        {art_passive, art_passive, art_ability, art_ability, art_empty},
        {art_skill, art_skill, art_ability, art_ability, art_passive, art_empty}};
    for (const std::vector<int>& pool : pools)
        slots.push_back(roll_slot(g, pool, candidates));
    // The two pools differ, and only the second offers skills, so shuffling keeps a skill from
    // always landing in the same slot.
    g.random.shuffle(slots);
}

void sc_art_slot(Game& g, int command)
{
    IniFile f = g.ini(g.ds_ini.game);
    const std::string section = slot_section(g);
    switch (command) {
    case cmd_set: {
        // Slots stored for the current stage win over a new roll. A fresh roll is not written
        // here; it reaches the file only through cmd_save.
        const bool kept = f.has(section, slot_key);
        if (kept)
            g.ds_art.slot_list = stored_slots(f.read_text(section, slot_key), g.ds_art);
        else
            sc_art_slot_list(g);
        sc_level_screen(g, &LevelScreens::start);
        // Has to follow the line that opens the start screen, since it changes timers on instances
        // that must already exist.
        if (kept)
            show_without_roll(g);
        return;
    }
    case cmd_clear:
        // Clears both the list in memory and the stored text, so the next cmd_set rolls again.
        g.ds_art.slot_list.clear();
        f.delete_key(section, slot_key);
        return;
    case cmd_save:
        // An empty list is not written, so whatever the file already holds stays.
        if (!g.ds_art.slot_list.empty())
            f.write_text(section, slot_key, sc_list_write(g.ds_art.slot_list));
        return;
    default:
        return;
    }
}

void sc_art_free_respawn(Game& g)
{
    ArtTable& t = g.ds_art;
    const auto respawn = [&](const std::string& key) {
        const ArtEntry* e = t.find(key);
        return e && e->_type == art_respawn;
    };
    const auto slot = std::ranges::find_if(t.slot_list, respawn);
    // With no respawn art in the slots, only the counter of free respawns goes down, stopping at
    // 0.
    if (slot == t.slot_list.end()) {
        g.ds_respawn.free = std::max(0, g.ds_respawn.free - 1);
        return;
    }
    // Spending a respawn swaps the art for the one worth one less: a count of 3 is replaced by a
    // respawn art with a count of 2. `free` is untouched on that path, and apply_ability sets it
    // from the art's count when the art is applied. If no art has the lower count, the slot
    // becomes `empty` and `free` drops to 0.
    const int count = t.entries.at(*slot).count - 1;
    const auto lower = std::ranges::find_if(t.name_list, [&](const std::string& key) {
        // `respawn` is tested first, so `at` is reached only for a key that was found.
        return respawn(key) && t.entries.at(key).count == count;
    });
    if (lower != t.name_list.end()) {
        *slot = *lower;
        return;
    }
    *slot = empty_art;
    g.ds_respawn.free = 0;
}

} // namespace qx3
