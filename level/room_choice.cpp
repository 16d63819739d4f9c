#include "level/room_choice.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {
namespace {

std::string draw_key(const std::string& room, std::string_view tag)
{
    return room + std::string(tag);
}

// A redraw can only end when the pool holds a room whose key differs from the last draw, so
// a pool naming one room twice is taken as the single room it is.
bool can_avoid(const std::vector<std::string>& pool, std::string_view tag,
               const std::string& previous)
{
    return std::any_of(pool.begin(), pool.end(),
                       [&](const std::string& r) { return draw_key(r, tag) != previous; });
}

} // namespace

void sc_room_goto(Game& g, const std::string& room, std::string_view tag)
{
    g.room_tag = std::string(tag);
    g.room_goto(room);
}

void sc_room_goto(Game& g, const std::vector<std::string>& pool, std::string_view tag)
{
    g.room_tag.clear();
    if (pool.empty())
        return;
    std::string& previous = tag == tag_boss ? g.ds_stage.previous_boss : g.ds_stage.previous;
    const bool avoid = pool.size() > 1 && can_avoid(pool, tag, previous);
    std::string room;
    do {
        room = pool[static_cast<size_t>(g.random.irange(0, static_cast<int>(pool.size()) - 1))];
    } while (avoid && draw_key(room, tag) == previous);
    previous = draw_key(room, tag);
    sc_room_goto(g, room, tag);
}

void sc_room_tag(Game& g)
{
    if (g.room_tag.empty())
        return;
    for (std::string_view tag : variant_tags) {
        if (tag == g.room_tag || !g.layer(std::string(tag)))
            continue;
        g.layer_remove(std::string(tag));
        g.layer_remove(std::string(secret_prefix) + std::string(tag));
    }
}

} // namespace qx3
