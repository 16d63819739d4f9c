/*
 * Turns the saved text into the finds of g.ds_secret and back. sc_secret_config fills the table,
 * and sc_secret_save adds one find and rewrites the whole list, so the table has to be loaded
 * before the first save or the earlier finds would be lost from the file. The sprites have to be
 * present before the config, as the picture count comes from one of them.
 */
#include "core/secret_table.h"

#include "core/game.h"
#include "core/list_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qx3 {
namespace {

constexpr const char* section = "secret";
constexpr const char* list_key = "list";
// A find is kept as one element of the saved list: its key, this mark, its picture.
constexpr char picture_mark = ':';

std::string element(const std::pair<std::string, int>& find)
{
    return find.first + picture_mark + std::to_string(find.second);
}

std::optional<std::pair<std::string, int>> find_of(const std::string& text)
{
    // The last mark is the one that splits, so a key may hold the mark itself: "a:b:3" gives the
    // key "a:b" and picture 3. A mark at position 0 would mean an empty key and is refused.
    const size_t mark = text.rfind(picture_mark);
    if (mark == std::string::npos || mark == 0)
        return std::nullopt;
    const char* first = text.data() + mark + 1;
    const char* last = text.data() + text.size();
    int picture = none;
    const auto [end, error] = std::from_chars(first, last, picture);
    // The number must fill the rest of the text, so "room:3x" gives no find instead of picture 3.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return std::pair{text.substr(0, mark), picture};
}

} // namespace

int SecretTable::picture(const std::string& key) const
{
    const auto it = std::find_if(list.begin(), list.end(), [&](auto& f) { return f.first == key; });
    return it == list.end() ? none : it->second;
}

bool SecretTable::found(int picture) const
{
    return std::any_of(list.begin(), list.end(), [&](auto& f) { return f.second == picture; });
}

void sc_secret_config(Game& g)
{
    auto& t = g.ds_secret;
    t = {};
    const SpriteId skin = g.sprites.find("s_obj_secret_skin");
    // Without the sprite the count is 0, and the range test below then drops every saved find from
    // the table.
    t.count = skin == no_sprite ? 0 : g.sprites[skin].frames;
    for (const std::string& text :
         sc_list_read(g.ini(g.ds_ini.game).read_text(section, list_key))) {
        const auto find = find_of(text);
        if (!find || find->second < 0 || find->second >= t.count)
            continue;
        if (t.picture(find->first) == none && !t.found(find->second))
            t.list.push_back(*find);
    }
}

std::string sc_secret_key(const Game& g)
{
    return g.room() + g.room_tag;
}

void sc_secret_save(Game& g, int picture)
{
    auto& t = g.ds_secret;
    t.list.emplace_back(sc_secret_key(g), picture);
    // Marks the picture as this level's find, beside its entry in the list.
    t.current = picture;
    std::vector<std::string> saved;
    for (const auto& find : t.list)
        saved.push_back(element(find));
    g.ini(g.ds_ini.game).write_text(section, list_key, sc_list_write(saved));
}

} // namespace qx3
