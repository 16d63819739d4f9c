/*
 * Maps a kind code to its catalogue through owned_of, so one set of routines can load and save the
 * owned lists and equipped keys of four differently typed tables. The equipped key is checked
 * against the owned list, so sc_ini_list with cmd_load has to run before sc_ini_load for the same
 * kind.
 */
#include "core/owned_lists.h"

#include "core/game.h"
#include "core/list_text.h"

#include <optional>

namespace qx3 {
namespace {

// One catalogue as the saved lists see it.
struct Owned {
    // These refer into the game's own tables, so a write through unlock_list or current changes
    // the live catalogue.
    const std::vector<std::string>& name_list;
    std::vector<std::string>& unlock_list;
    std::string* current; // none for tables without an equipped key
    const char* list_key;
    const char* current_key;
};

template <class Entry>
Owned owned(Catalogue<Entry>& t, const char* list_key, const char* current_key)
{
    // A null current_key leaves current null as well, which makes sc_ini_save and sc_ini_load
    // return without touching the file.
    return {t.name_list, t.unlock_list, current_key ? &t.current : nullptr, list_key, current_key};
}

std::optional<Owned> owned_of(Game& g, int kind)
{
    if (kind == kind_actor)
        return owned(g.ds_actor, "actor_list", "actor_current");
    if (kind == kind_weapon)
        return owned(g.ds_weapon, "weapon_list", "weapon_current");
    if (kind == kind_art)
        return owned(g.ds_art, "art_list", nullptr);
    if (kind == kind_team)
        return owned(g.ds_team, "team_list", nullptr);
    return std::nullopt;
}

} // namespace

void sc_ini_list(Game& g, int action, int kind)
{
    auto o = owned_of(g, kind);
    if (!o)
        return;
    IniFile f = g.ini(g.ds_ini.game);
    if (action == cmd_save) {
        sc_ini_list_save(g, f, kind);
        return;
    }
    if (action != cmd_load)
        return;
    // With a seed list of a, a table of a and b, and a saved list of a, b, b, x, only the first b
    // is added and the result is a, b.
    for (const std::string& key : sc_list_read(f.read_text("progress", o->list_key)))
        if (list_has(o->name_list, key) && !list_has(o->unlock_list, key))
            o->unlock_list.push_back(key);
}

void sc_ini_list_save(Game& g, IniFile& f, int kind)
{
    if (const auto o = owned_of(g, kind))
        f.write_text("progress", o->list_key, sc_list_write(o->unlock_list));
}

void sc_ini_save(Game& g, int kind, const std::string& key)
{
    auto o = owned_of(g, kind);
    if (!o || !o->current)
        return;
    *o->current = key;
    g.ini(g.ds_ini.game).write_text("progress", o->current_key, key);
}

void sc_ini_load(Game& g, int kind)
{
    auto o = owned_of(g, kind);
    if (!o || !o->current)
        return;
    const std::string key = g.ini(g.ds_ini.game).read_text("progress", o->current_key);
    // The key must still be in the table as well as owned; otherwise the first owned key is
    // equipped, or an empty one when nothing is owned.
    if (list_has(o->name_list, key) && list_has(o->unlock_list, key)) {
        *o->current = key;
        return;
    }
    *o->current = o->unlock_list.empty() ? std::string() : o->unlock_list.front();
}

} // namespace qx3
