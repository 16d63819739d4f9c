/*
 * Holds a table of values for named instances, one entry per room, and hooks each entry into
 * room_code as that room's code. During static initialization, registered walks
 * room_creation_table(), which builds the table, and adds a callback that refers to its entry.
 * When a callback runs, run_room_creation calls sc_room_tag, then looks up the named instances and
 * hands each one found its map through place(). The callbacks hold references into the table, so
 * it must not change once built.
 */
#include "rooms/room_creation.h"

#include "core/game.h"
#include "level/room_choice.h"

namespace qx3 {
namespace {

using Values = std::initializer_list<std::pair<const char*, double>>;

// Copies the pairs into a map that outlives the braces they were written in, since an initializer
// list does not own its elements. A key given twice keeps its later value. The pairs take numbers
// only, so an entry with text, such as train_3's, is written out without these helpers.
ValueMap value_map(Values values)
{
    ValueMap out;
    for (const auto& [key, value] : values)
        out[key] = value;
    return out;
}

// The same values on several instances.
std::vector<PlacedValues> each(std::initializer_list<const char*> names, Values values)
{
    // Every name gets its own copy of the map, in the order given. For stage_2, static_1 and
    // static_2 become two entries, each holding _static = 1.
    std::vector<PlacedValues> out;
    for (const char* n : names)
        out.push_back({n, value_map(values)});
    return out;
}

// Flattens the groups into one list in their order: level_7's groups of 2, 2, 1 and 2 names give 7
// entries. Nothing is merged, so an instance named in two groups would have two entries and get
// place() called twice, the later group last.
std::vector<PlacedValues> join(std::initializer_list<std::vector<PlacedValues>> groups)
{
    std::vector<PlacedValues> out;
    for (const auto& g : groups)
        out.insert(out.end(), g.begin(), g.end());
    return out;
}

// Flags are numbers because Values holds doubles. Writing no differs from leaving the key out: it
// puts a 0 in the map, as for key_loose in level_3.
constexpr double yes = 1, no = 0;

// Each room's values, by the names its map gives the instances.
std::vector<RoomCreation> build_table()
{
    // Both hold the same value, none; the name tells which key it is meant for: no_index goes to
    // index in level_7, no_release to pressed_timer in level_2.
    const double no_index = none, no_release = none;
    // Keys are passed on as written, so index and _index are two different keys: in room_intro the
    // orbs take the first, the covers and the door the second. level_9 gives no values but needs
    // its entry, because registration goes by this table and the entry is what gets sc_room_tag
    // called for that room.
    return {
        {"room_intro", join({each({"orb_2"}, {{"index", 2}}), each({"orb_3"}, {{"index", 3}}),
                             each({"orb_4"}, {{"index", 4}}), each({"orb_5"}, {{"index", 5}}),
                             each({"orb_6"}, {{"index", 6}}), each({"orb_7"}, {{"index", 7}}),
                             each({"orb_8"}, {{"index", 8}}),
                             each({"cover_2_a", "cover_2_b", "cover_2_c"}, {{"_index", 2}}),
                             each({"cover_3"}, {{"_index", 3}}),
                             each({"cover_4_a", "cover_4_b", "cover_4_c"}, {{"_index", 4}}),
                             each({"cover_5_a", "cover_5_b"}, {{"_index", 5}}),
                             each({"door"}, {{"_index", 1}, {"_direction", 90}, {"_speed", 12}})})},
        {"stage_1", each({"lift"}, {{"_speed", 8}, {"_direction", 270}, {"reverse_time", 60}})},
        {"stage_2", each({"static_1", "static_2"}, {{"_static", yes}})},
        {"arena_1", each({"gun_static"}, {{"_static", yes}})},
        {"arena_2", join({each({"item_1", "item_2", "shield_1", "shield_2"}, {{"respawn", yes}}),
                          each({"quad_1", "float"}, {{"respawn", yes}, {"_static", yes}})})},
        {"arena_3", join({each({"health_1", "health_2", "shield_1", "shield_2", "gun_1", "gun_2"},
                               {{"respawn", yes}}),
                          each({"gun_float"}, {{"respawn", yes}, {"_static", yes}})})},
        {"arena_4", join({each({"gun_1", "gun_2", "health_1", "health_2", "shield_1"},
                               {{"respawn", yes}, {"_static", yes}}),
                          each({"gun_ground_1", "gun_ground_2", "shield_2"}, {{"respawn", yes}}),
                          each({"health_static"}, {{"_static", yes}})})},
        {"arena_5",
         join({each({"pad"}, {{"accel", 0.92}}), each({"item_static"}, {{"_static", yes}})})},
        {"level_1", join({each({"lift"}, {{"_speed", 8},
                                          {"_direction", 270},
                                          {"reverse_time", 30},
                                          {"reverse_index", 1}}),
                          each({"lift_top", "lift_bottom"}, {{"reverse_index", 1}}),
                          each({"shuttle_left", "shuttle_right"}, {{"reverse_index", 2}}),
                          each({"shuttle"}, {{"_speed", 12}, {"reverse_index", 2}}),
                          each({"belt"}, {{"conveer", -8}})})},
        {"level_2",
         join(
             {each({"item_static"}, {{"_static", yes}}),
              each({"button_hold"}, {{"pressed_timer", no_release}}),
              each({"button_timed"}, {{"pressed_timer", 45}}),
              each({"shuttle_left"}, {{"_speed", 16}, {"reverse_time", 30}, {"_direction", 180}}),
              each({"shuttle_right"}, {{"_speed", 16}, {"reverse_time", 30}, {"_direction", 0}})})},
        {"level_3",
         join({each({"lift"}, {{"_speed", 12}, {"_direction", 270}, {"reverse_time", 60}}),
               each({"key_loose"}, {{"_static", no}}),
               each({"cover_1", "cover_2"}, {{"_index", 2}})})},
        {"level_4", join({each({"button_box"}, {{"index", 2}, {"pressed_timer", 6}}),
                          each({"laser_box"}, {{"index", 2}})})},
        {"level_5",
         join(
             {each({"shuttle_west"}, {{"_speed", 8}, {"_direction", 180}, {"reverse_time", 45}}),
              each({"shuttle_east"}, {{"_speed", 8}, {"_direction", 0}, {"reverse_time", 45}}),
              each(
                  {"lift"},
                  {{"_speed", 12}, {"_direction", 90}, {"reverse_index", 3}, {"reverse_time", 30}}),
              each({"runner"}, {{"_speed", 16}, {"_direction", 180}, {"reverse_time", 30}}),
              each({"lift_top", "lift_bottom"}, {{"reverse_index", 3}}),
              each({"gate_1", "gate_2", "button_pillar", "button_road"}, {{"index", 1}}),
              each({"gate_finish", "button_shaft"}, {{"index", 2}})})},
        {"level_6",
         join({each({"drop"}, {{"_speed", 12},
                               {"_direction", 270},
                               {"reverse_time", 30},
                               {"reverse_index", 1}}),
               each({"slide"}, {{"_speed", 10}, {"reverse_time", 30}, {"reverse_index", 2}}),
               each({"rise"}, {{"_speed", 12}, {"_direction", 90}, {"reverse_time", 60}}),
               each({"drop_top", "drop_bottom"}, {{"reverse_index", 1}}),
               each({"slide_left", "slide_right"}, {{"reverse_index", 2}})})},
        {"level_7", join({each({"gate", "button"}, {{"index", 1}}),
                          each({"pulse_a", "pulse_b"}, {{"pulse_timer", 90}}),
                          each({"pulse_c"}, {{"pulse_timer", 90}, {"index", no_index}}),
                          each({"item_1", "item_2"}, {{"_static", yes}, {"respawn", yes}})})},
        {"level_8", join({each({"portal_2_a", "portal_2_b"}, {{"index", 2}, {"index_to", 2}}),
                          each({"portal_3_a", "portal_3_b"}, {{"index", 3}, {"index_to", 3}})})},
        {"level_9", {}},
        {"level_10", join({each({"pulse_fast"}, {{"pulse_timer", 60}}),
                           each({"pulse_slow"}, {{"pulse_timer", 90}}),
                           each({"button"}, {{"pressed_timer", 75}, {"index", 1}}),
                           each({"gate"}, {{"index", 1}}),
                           each({"shuttle"}, {{"_speed", 12}, {"reverse_time", 30}}),
                           each({"lift_up"}, {{"_speed", 12},
                                              {"_direction", 90},
                                              {"reverse_index", 1},
                                              {"reverse_time", 30}}),
                           each({"lift_down"}, {{"_speed", 12},
                                                {"_direction", 270},
                                                {"reverse_index", 2},
                                                {"reverse_time", 30}}),
                           each({"lift_up_top", "lift_up_bottom"}, {{"reverse_index", 1}}),
                           each({"lift_down_top", "lift_down_bottom"}, {{"reverse_index", 2}}),
                           each({"item_static"}, {{"_static", yes}})})},
        {"level_11",
         join({each({"portal_a", "portal_b"}, {{"index", 2}, {"index_to", 2}}),
               each({"chain_key_1", "lock_1_a", "lock_1_b", "lock_1_c"}, {{"index", 1}}),
               each({"chain_key_2", "lock_2"}, {{"index", 2}}),
               each({"key_loose"}, {{"_static", no}})})},
        {"level_12",
         join({each({"key_loose_1", "key_loose_2", "key_loose_3"}, {{"_static", no}}),
               each({"portal_a", "portal_b"}, {{"index", 2}, {"index_to", 2}}),
               each({"laser_2_a", "laser_2_b", "button_2"}, {{"index", 2}}),
               each({"laser_1", "button_1"}, {{"index", 1}}),
               each({"creeper"}, {{"_direction", 90}, {"_speed", 4}}),
               each({"dart"}, {{"_speed", 24}, {"reverse_time", 30}}),
               each({"saw_1", "saw_2"}, {{"_speed", 12}}),
               each({"crusher_1", "crusher_2"},
                    {{"_speed", 16}, {"_direction", 270}, {"reverse_time", 45}}),
               each({"piston"}, {{"_speed", 16}, {"_direction", 90}, {"reverse_time", 45}}),
               each({"belt"}, {{"conveer", -8}})})},
        {"level_13",
         join({each({"lift"}, {{"_speed", 12}, {"_direction", 90}, {"reverse_time", 30}}),
               each({"key_loose_1", "key_loose_2"}, {{"_static", no}})})},
        {"level_14",
         join({each({"snare", "snare_button"}, {{"index", 1}}),
               each({"button"}, {{"pressed_timer", 30}}), each({"key_loose"}, {{"_static", no}})})},
        {"train_1", each({"button"}, {{"pressed_timer", 12}})},
        {"train_2",
         join({each({"shuttle"}, {{"_speed", 12}, {"_direction", 0}, {"reverse_time", 30}}),
               each({"key_loose_1", "key_loose_2"}, {{"_static", no}})})},
        {"train_3", {{"double_jump", {{"text", std::string("double jump")}}}}},
    };
}

// The bool is always true; the work is in its initializer, which adds one callback per table
// entry.
const bool registered = [] {
    // r names an element of the static table, so the captured reference stays valid after the loop
    // ends; looping by value would leave it dangling. The cast is unchecked: the World passed in
    // must be a Game.
    for (const RoomCreation& r : room_creation_table())
        room_code::add(r.room, [&r](World& w) { run_room_creation(static_cast<Game&>(w), r); });
    return true;
}();

} // namespace

// The table is a local static, built on the first call and shared by later ones. Building it on
// demand lets registered use it during static initialization, whatever the order in which globals
// are set up.
const std::vector<RoomCreation>& room_creation_table()
{
    static const std::vector<RoomCreation> table = build_table();
    return table;
}

void run_room_creation(Game& g, const RoomCreation& room)
{
    // Comes before the lookups, so placed() searches the room as this call leaves it. It also runs
    // for a room with no values.
    sc_room_tag(g);
    // A name that finds no instance is skipped silently, so an instance renamed in the map must be
    // renamed in the table too, or its values are lost.
    for (const PlacedValues& p : room.placed)
        if (Instance* inst = g.placed(p.instance))
            inst->place(ValueReader(p.values));
}

} // namespace qx3
