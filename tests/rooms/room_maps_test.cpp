// Every room the game ships: each map loads and can be entered, holds the level controller
// and the hero, serves the variants the game plays it as, and its creation code gives the
// placed instances their values.

#include "assets/art.h"
#include "core/challenge_table.h"
#include "core/cost_table.h"
#include "core/stage_table.h"
#include "engine/ini_file.h"
#include "engine/placeholder.h"
#include "level/mode_start.h"
#include "level/room_choice.h"
#include "rooms/room_creation.h"
#include "tests/harness.h"
#include "world/actor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace qx3 {
namespace {

const std::filesystem::path rooms_folder = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";

// The variants each room is played as: stage pool, boss pool, arena, speedrun.
const std::map<std::string, std::set<std::string>> served = {
    {"room_intro", {}},
    {"stage_1", {"stage"}},
    {"stage_2", {"stage"}},
    {"arena_1", {"boss", "arena"}},
    {"arena_2", {"boss", "arena"}},
    {"arena_3", {"boss", "arena"}},
    {"arena_4", {"stage", "arena", "level"}},
    {"arena_5", {"stage", "arena"}},
    {"level_1", {"level"}},
    {"level_2", {"stage", "level"}},
    {"level_3", {"stage", "level"}},
    {"level_4", {"level"}},
    {"level_5", {"level"}},
    {"level_6", {"level"}},
    {"level_7", {"level"}},
    {"level_8", {"level"}},
    {"level_9", {"level"}},
    {"level_10", {"level"}},
    {"level_11", {"level"}},
    {"level_12", {"level"}},
    {"level_13", {"level"}},
    {"level_14", {"level"}},
    {"train_1", {"level"}},
    {"train_2", {"level"}},
    {"train_3", {"level"}},
};

// What each variant needs to be played: the kinds of which at least one must be on its layer.
const std::map<std::string, std::vector<std::string>> variant_needs = {
    {"stage", {"obj_spawner|obj_spawner_air"}},
    {"boss", {"obj_spawner", "obj_finish_air|obj_finish"}},
    {"arena", {"obj_arena_respawn"}},
    {"level", {"obj_key", "obj_finish|obj_finish_air"}},
};

// A placeholder is counted under the kind name it carries in its own field, not under the name its
// kind() gives. The tests can then ask for "obj_key" or "obj_spawner" in one way, whether the kind
// has a class of its own or is still held by a placeholder.
std::string kind_name(const Instance& i)
{
    if (i.is<placeholder>())
        return static_cast<const placeholder&>(i).kind_name;
    return i.kind().name();
}

// Collects the .tmj files by stem, so "level_1.tmj" becomes "level_1". The sort is needed twice
// over: directory_iterator gives no fixed order, and the callers look names up with binary_search,
// which works only on a sorted list.
std::vector<std::string> map_names()
{
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(rooms_folder))
        if (f.path().extension() == ".tmj")
            out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Builds a new game for each call, so nothing carries over from one room to the next. The tag must
// be set before enter_room, because entering decides which variant layers stay: an empty tag keeps
// them all, a named one drops the others. A failed entry is reported by EXPECT, not ASSERT, so the
// game is still returned and the caller's own checks run on it too.
std::unique_ptr<Game> enter(const std::string& room, const std::string& tag)
{
    auto g = test::fresh_game();
    add_game_sprites(g->sprites);
    g->set_rooms_folder(rooms_folder);
    g->room_tag = tag;
    EXPECT_TRUE(g->enter_room(room)) << room << ": " << g->room_error();
    return g;
}

// Goes by kind_name, so placeholders are counted as well. A negative layer, the default, counts
// over the whole room; otherwise only instances on the layer with that id count.
int count_kind(const Game& g, const std::string& name, int layer = -1)
{
    int n = 0;
    for (Instance* i : g.everyone())
        if (kind_name(*i) == name && (layer < 0 || i->layer() == layer))
            ++n;
    return n;
}

// Splits the alternatives at '|' and stops at the first name found on the layer.
// "obj_finish|obj_finish_air" is tried as two whole names, so obj_finish_air never passes for
// obj_finish. An empty string yields no names and gives false.
bool has_any(Game& g, const std::string& alternatives, int layer)
{
    std::stringstream in(alternatives);
    std::string name;
    while (std::getline(in, name, '|'))
        if (count_kind(g, name, layer) > 0)
            return true;
    return false;
}

TEST(RoomMaps, EveryRoomOfTheGameHasAMapAndEveryMapLoads)
{
    const std::vector<std::string> maps = map_names();
    // The menu is no level room and has no row in the served table, so it is looked for by name.
    EXPECT_TRUE(std::binary_search(maps.begin(), maps.end(), "room_menu"));
    for (const auto& [room, tags] : served)
        EXPECT_TRUE(std::binary_search(maps.begin(), maps.end(), room)) << room;
    // Walks the files found on disk, not the table, so a newly added map is loaded here without
    // any change to this test.
    for (const std::string& room : maps) {
        auto g = enter(room, "");
        EXPECT_EQ(g->room(), room);
    }
}

TEST(RoomMaps, TheMenuRoomStartsWithTheMasterController)
{
    auto g = enter("room_menu", "");
    ASSERT_FALSE(g->everyone().empty());
    // The master controller has to be the first instance in the room's order, not merely present.
    // The ASSERT above it keeps front() from being called on an empty list.
    EXPECT_EQ(kind_name(*g->everyone().front()), "controller_total");
    EXPECT_EQ(count_kind(*g, "controller_menu"), 1);
}

TEST(RoomMaps, EveryLevelRoomHoldsItsControllerAndHero)
{
    for (const auto& [room, tags] : served) {
        SCOPED_TRACE(room);
        auto g = enter(room, "");
        EXPECT_EQ(count_kind(*g, "controller_game"), 1);
        EXPECT_EQ(count_kind(*g, "actor"), 1);
        EXPECT_GE(g->room_width(), g->view.port_width);
        // A room may be up to a tenth lower than the view's port: with a port 1000 high, a room of
        // 900 still passes. The width gets no such allowance.
        EXPECT_GE(g->room_height(), g->view.port_height * 0.9);
    }
}

TEST(RoomMaps, EveryHeroStartsStandingOnTheGround)
{
    for (const auto& [room, tags] : served) {
        SCOPED_TRACE(room);
        auto g = enter(room, "");
        // The intro's demonstration runs off with its hero from his second step.
        test::steps(*g, room == "room_intro" ? 1 : 30);
        // Both the ground flag and the height are checked. A hero placed a little above the floor
        // would have landed by now with _bottom set, but his y would no longer equal ystart. The
        // size is asserted before front() is used, and a failure there ends the test for the
        // remaining rooms as well.
        const auto heroes = g->all<actor>();
        ASSERT_EQ(heroes.size(), 1u);
        EXPECT_TRUE(heroes.front()->_bottom);
        EXPECT_DOUBLE_EQ(heroes.front()->y, heroes.front()->ystart);
    }
}

TEST(RoomMaps, EachRoomHoldsTheLayersOfTheVariantsItServesAndNoOthers)
{
    for (const auto& [room, tags] : served) {
        SCOPED_TRACE(room);
        auto g = enter(room, "");
        // Entered with no tag, the room still has all its variant layers, so presence is compared
        // with the table in both directions: a missing layer fails, and so does an extra one. The
        // secret layer is asked for only where a room serves several variants. arena_4, with
        // three, needs three plain and three secret layers, while level_1, with one, is not asked
        // for a secret layer.
        for (std::string_view tag : variant_tags) {
            const std::string t(tag);
            EXPECT_EQ(g->layer(t) != nullptr, tags.count(t) == 1) << t;
            if (tags.size() > 1 && tags.count(t)) {
                EXPECT_NE(g->layer(std::string(secret_prefix) + t), nullptr) << t;
            }
        }
        for (const std::string& t : tags) {
            const Layer* l = g->layer(t);
            // A missing layer was already reported by the loop above, so it is passed over here to
            // avoid reading through a null pointer.
            if (!l)
                continue;
            // Each entry in the list must be met, while the names inside one entry are
            // alternatives: "boss" needs a spawner and also either kind of finish. Only the
            // variant's own layer counts, so a key placed on another layer does not help. A new
            // tag needs a row in variant_needs, as at() throws without one.
            for (const std::string& need : variant_needs.at(t))
                EXPECT_TRUE(has_any(*g, need, l->id)) << t << " needs " << need;
        }
    }
}

TEST(RoomMaps, PlayedAsEachVariantTheRoomKeepsItsHeroAndOnlyThatVariant)
{
    for (const auto& [room, tags] : served) {
        for (const std::string& tag : tags) {
            SCOPED_TRACE(room + " as " + tag);
            auto g = enter(room, tag);
            // One controller and one hero must remain under every tag. In a room with several
            // variants this fails if either is placed on a variant's layer, since it would vanish
            // when the room is played as another. room_intro has no tags and so is not entered
            // here.
            EXPECT_EQ(count_kind(*g, "controller_game"), 1);
            EXPECT_EQ(count_kind(*g, "actor"), 1);
            for (std::string_view other : variant_tags) {
                if (other == tag)
                    continue;
                EXPECT_EQ(g->layer(std::string(other)), nullptr);
                EXPECT_EQ(g->layer(std::string(secret_prefix) + std::string(other)), nullptr);
            }
        }
    }
}

TEST(RoomMaps, TheCreationCodeGivesEveryNamedInstanceItsValues)
{
    for (const RoomCreation& r : room_creation_table()) {
        SCOPED_TRACE(r.room);
        auto g = enter(r.room, "");
        for (const PlacedValues& p : r.placed) {
            // Instances are looked up by the name the creation code uses, so renaming one in the
            // map without changing the table fails here.
            Instance* inst = g->placed(p.instance);
            ASSERT_NE(inst, nullptr) << p.instance << " is not in the map";
            if (!inst->is<placeholder>())
                continue; // a built kind reads its own values; its tests show how
            const ValueMap& got = static_cast<placeholder*>(inst)->values;
            // Only the keys the table lists are compared; further values on the placeholder are
            // ignored. The key is asserted first because at() would throw on a missing one.
            for (const auto& [key, value] : p.values) {
                ASSERT_TRUE(got.count(key)) << p.instance << " lacks " << key;
                EXPECT_EQ(got.at(key), value) << p.instance << "." << key;
            }
        }
    }
}

// What each room's creation code gives, as the rules of the rooms state it: how many of its
// named instances get each value (none is -4).
using ValueCounts = std::map<std::string, int>;

// Turns the room's values into "key=value" texts and counts the instances that give each. Two
// instances with _static at 1 become {"_static=1", 2}, whatever their names are. Numbers go
// through real_text, so the expected texts must be spelled as it prints them; anything else must
// be a string, or std::get throws.
ValueCounts counted(const RoomCreation& r)
{
    ValueCounts out;
    for (const PlacedValues& p : r.placed)
        for (const auto& [key, value] : p.values) {
            const auto* real = std::get_if<double>(&value);
            ++out[key + "=" + (real ? real_text(*real) : std::get<std::string>(value))];
        }
    return out;
}

TEST(RoomMaps, TheCreationCodeGivesTheValuesTheRoomsCallFor)
{
    // A room whose creation code gives no values has no row here, as with level_9. The counts
    // don't tie a value to an instance, so swapping values between two instances goes unnoticed by
    // this test.
    const std::map<std::string, ValueCounts> rules = {
        {"room_intro",
         {{"index=2", 1},
          {"index=3", 1},
          {"index=4", 1},
          {"index=5", 1},
          {"index=6", 1},
          {"index=7", 1},
          {"index=8", 1},
          {"_index=1", 1},
          {"_index=2", 3},
          {"_index=3", 1},
          {"_index=4", 3},
          {"_index=5", 2},
          {"_direction=90", 1},
          {"_speed=12", 1}}},
        {"stage_1", {{"_speed=8", 1}, {"_direction=270", 1}, {"reverse_time=60", 1}}},
        {"stage_2", {{"_static=1", 2}}},
        {"arena_1", {{"_static=1", 1}}},
        {"arena_2", {{"respawn=1", 6}, {"_static=1", 2}}},
        {"arena_3", {{"respawn=1", 7}, {"_static=1", 1}}},
        {"arena_4", {{"respawn=1", 8}, {"_static=1", 6}}},
        {"arena_5", {{"accel=0.92", 1}, {"_static=1", 1}}},
        {"level_1",
         {{"_speed=8", 1},
          {"_speed=12", 1},
          {"_direction=270", 1},
          {"reverse_time=30", 1},
          {"reverse_index=1", 3},
          {"reverse_index=2", 3},
          {"conveer=-8", 1}}},
        {"level_2",
         {{"_static=1", 1},
          {"pressed_timer=-4", 1},
          {"pressed_timer=45", 1},
          {"_speed=16", 2},
          {"reverse_time=30", 2},
          {"_direction=180", 1},
          {"_direction=0", 1}}},
        {"level_3",
         {{"_speed=12", 1},
          {"_direction=270", 1},
          {"reverse_time=60", 1},
          {"_static=0", 1},
          {"_index=2", 2}}},
        {"level_4", {{"index=2", 2}, {"pressed_timer=6", 1}}},
        {"level_5",
         {{"_speed=8", 2},
          {"_speed=12", 1},
          {"_speed=16", 1},
          {"_direction=180", 2},
          {"_direction=0", 1},
          {"_direction=90", 1},
          {"reverse_time=45", 2},
          {"reverse_time=30", 2},
          {"reverse_index=3", 3},
          {"index=1", 4},
          {"index=2", 2}}},
        {"level_6",
         {{"_speed=12", 2},
          {"_speed=10", 1},
          {"_direction=270", 1},
          {"_direction=90", 1},
          {"reverse_time=30", 2},
          {"reverse_time=60", 1},
          {"reverse_index=1", 3},
          {"reverse_index=2", 3}}},
        {"level_7",
         {{"index=1", 2},
          {"index=-4", 1},
          {"pulse_timer=90", 3},
          {"_static=1", 2},
          {"respawn=1", 2}}},
        {"level_8", {{"index=2", 2}, {"index_to=2", 2}, {"index=3", 2}, {"index_to=3", 2}}},
        {"level_10",
         {{"pulse_timer=60", 1},
          {"pulse_timer=90", 1},
          {"pressed_timer=75", 1},
          {"index=1", 2},
          {"_speed=12", 3},
          {"reverse_time=30", 3},
          {"_direction=90", 1},
          {"_direction=270", 1},
          {"reverse_index=1", 3},
          {"reverse_index=2", 3},
          {"_static=1", 1}}},
        {"level_11", {{"index=2", 4}, {"index_to=2", 2}, {"index=1", 4}, {"_static=0", 1}}},
        {"level_12",
         {{"_static=0", 3},
          {"index=2", 5},
          {"index_to=2", 2},
          {"index=1", 2},
          {"_direction=90", 2},
          {"_direction=270", 2},
          {"_speed=4", 1},
          {"_speed=24", 1},
          {"_speed=12", 2},
          {"_speed=16", 3},
          {"reverse_time=30", 1},
          {"reverse_time=45", 3},
          {"conveer=-8", 1}}},
        {"level_13",
         {{"_speed=12", 1}, {"_direction=90", 1}, {"reverse_time=30", 1}, {"_static=0", 2}}},
        {"level_14", {{"index=1", 2}, {"pressed_timer=30", 1}, {"_static=0", 1}}},
        {"train_1", {{"pressed_timer=12", 1}}},
        {"train_2",
         {{"_speed=12", 1}, {"_direction=0", 1}, {"reverse_time=30", 1}, {"_static=0", 2}}},
        {"train_3", {{"text=double jump", 1}}},
    };
    // Rooms with no placed values are left out, or the last loop would report them as having no
    // rule.
    std::map<std::string, ValueCounts> code;
    for (const RoomCreation& r : room_creation_table())
        if (!r.placed.empty())
            code[r.room] = counted(r);
    // Indexing with [] gives an empty count for a room missing from the creation table, so the
    // comparison fails with that room's name instead of throwing. The entries this adds all have
    // rules, so the loop below is not disturbed.
    for (const auto& [room, counts] : rules)
        EXPECT_EQ(code[room], counts) << room;
    // The reverse check: a room that gives values but has no row above would otherwise pass
    // unseen.
    for (const auto& [room, counts] : code)
        EXPECT_TRUE(rules.count(room)) << room << " gives values the rooms do not call for";
}

TEST(RoomMaps, EveryChallengeStartsInItsRoomPlayedAsItsVariant)
{
    test::DataFolder folder;
    // One game goes through all the challenges in turn, so each start must also replace the room
    // and tag left by the one before. The data folder is a temporary one made for the test.
    auto g = test::fresh_game();
    add_game_sprites(g->sprites);
    g->data_dir = folder.path();
    g->set_rooms_folder(rooms_folder);
    sc_cost_config(*g);
    sc_challenge_config(*g);
    sc_stage_config(*g);
    // The current challenge is counted from 1, so the loop runs from 1 up to and including the
    // number of names. sc_challenge_name reads that number, which is why it is set first.
    for (int i = 1; i <= static_cast<int>(g->ds_challenge.names.size()); ++i) {
        g->ds_challenge.current = i;
        const ChallengeEntry& c = g->ds_challenge.entries.at(sc_challenge_name(*g));
        SCOPED_TRACE(sc_challenge_name(*g));
        sc_game_mode_start(*g, c.type);
        // The room is checked only after a step, which lets the change of room asked for by the
        // mode start take place.
        g->step();
        ASSERT_EQ(g->room(), c.room);
        // Any challenge that is not an arena is expected to play its room's "level" variant.
        const std::string tag = c.type == mode_arena ? "arena" : "level";
        EXPECT_EQ(g->room_tag, tag);
        EXPECT_NE(g->layer(tag), nullptr);
        for (std::string_view other : variant_tags)
            if (other != tag) {
                EXPECT_EQ(g->layer(std::string(other)), nullptr);
            }
        // The arena brings its hero in at one of its markers; the room's own is for the others.
        EXPECT_TRUE(c.type != mode_arena || count_kind(*g, "obj_arena_respawn") > 0);
        // One step after the start an arena has no hero yet, so the expected count is 0 there and
        // 1 elsewhere.
        EXPECT_EQ(count_kind(*g, "actor"), c.type == mode_arena ? 0 : 1);
    }
}

} // namespace
} // namespace qx3
