// Damaged room maps: every shipped map, cut short, flipped, stripped of lines or given wrong
// values, either loads and is entered or is refused with an error that names the file; a
// wrong value in one placement leaves the others as the editor put them.

#include "assets/art.h"
#include "engine/room_map.h"
#include "tests/harness.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

// Puts the damaged map in a rooms folder of its own under the room's real name, so its
// creation code runs too, enters it as the game would and plays half a second of it.
class MapDamageTest : public ::testing::Test {
protected:
    void enter_damaged(const std::string& room, const std::string& text, const std::string& how)
    {
        const auto path = folder.path() / (room + ".tmj");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        auto g = test::fresh_game();
        add_game_sprites(g->sprites);
        g->set_rooms_folder(folder.path());
        if (g->enter_room(room)) {
            test::steps(*g, 30);
            return;
        }
        EXPECT_EQ(g->room_error().rfind(path.string() + ": ", 0), 0u)
            << how << ": " << g->room_error();
    }

    test::DataFolder folder;
};

TEST_F(MapDamageTest, EveryShippedMapCutShortIsRefusedByName)
{
    for (const auto& map : test::shipped_files(".tmj")) {
        const std::string room = map.stem().string();
        const std::string text = test::file_text(map);
        for (const std::string& cut : test::truncations(text, text.size() / 6 + 1))
            enter_damaged(room, cut, room + " cut at " + std::to_string(cut.size()));
    }
}

TEST_F(MapDamageTest, EveryShippedMapWithWrongValuesInItsTreeLoadsOrIsRefusedByName)
{
    const auto maps = test::shipped_files(".tmj");
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        const auto& map = maps[seed % maps.size()];
        const std::string room = map.stem().string();
        enter_damaged(room, test::damaged_json(test::file_text(map), seed),
                      room + " seed " + std::to_string(seed));
    }
}

TEST_F(MapDamageTest, EveryShippedMapDamagedManyWaysLoadsOrIsRefusedByName)
{
    const auto maps = test::shipped_files(".tmj");
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const auto& map = maps[seed % maps.size()];
        const std::string room = map.stem().string();
        const std::string text = test::file_text(map);
        enter_damaged(room, test::damaged(text, seed), room + " seed " + std::to_string(seed));
    }
}

using json = nlohmann::json;

// A wrong value in one field of the first placement: the room still loads with every other
// placement where it was, or is refused naming that field.
TEST_F(MapDamageTest, AWrongValueInOnePlacementLeavesTheOthersInPlace)
{
    const std::string room = "level_1";
    const json original =
        json::parse(test::file_text(std::filesystem::path(QX3_SOURCE_DIR) / "rooms/level_1.tmj"));
    auto g = test::fresh_game();
    const RoomMapResult clean = read_room_map(original.dump(), "level_1.tmj", g->sprites);
    ASSERT_TRUE(clean.ok()) << clean.error;
    size_t layer = 0;
    while (original["layers"][layer]["type"] != "objectgroup")
        ++layer;
    for (const char* field : {"x", "type", "name", "width", "rotation", "visible", "properties"}) {
        for (const std::string& value : test::wrong_values()) {
            json map = original;
            map["layers"][layer]["objects"][0][field] = test::as_json(value);
            const RoomMapResult r = read_room_map(map.dump(), "level_1.tmj", g->sprites);
            const std::string how = std::string(field) + " = " + value;
            if (!r.ok()) {
                EXPECT_EQ(r.error.rfind("level_1.tmj: \"layers[", 0), 0u) << how << r.error;
                EXPECT_NE(r.error.find(field), std::string::npos) << how << r.error;
                continue;
            }
            ASSERT_EQ(r.room.placements.size(), clean.room.placements.size()) << how;
            for (size_t i = 1; i < r.room.placements.size(); ++i) {
                EXPECT_EQ(r.room.placements[i].kind_name, clean.room.placements[i].kind_name);
                EXPECT_EQ(r.room.placements[i].x, clean.room.placements[i].x) << how;
            }
            EXPECT_EQ(r.room.width, clean.room.width) << how;
        }
    }
}

// A map of one tile layer and one placement, with a field given a number no room holds.
std::string map_with(const std::string& room, const std::string& tileset, const std::string& tiles,
                     const std::string& object)
{
    return R"({"width": 40, "height": 20, "tilewidth": 32, "tileheight": 32, "properties": [)" +
           room + R"(], "tilesets": [{"firstgid": 1, "name": "walls"})" + tileset +
           R"(], "layers": [{"name": "t", "type": "tilelayer", "data": [7], )" + tiles +
           R"(}, {"name": "o", "type": "objectgroup", "objects": [{"type": "probe", )" + object +
           "}]}]}";
}

// Numbers far beyond any room are refused naming their field when the room cannot be
// built from them, and held to the room's bounds when it can.
TEST_F(MapDamageTest, NumbersNoRoomHoldsAreRefusedOrHeldInRange)
{
    const std::string tiles = R"("width": 1, "height": 1)";
    const std::string at = R"("x": 64, "y": 96)";
    struct Case {
        std::string text, field; // an empty field: the room loads
    };
    const Case cases[] = {
        {R"({"width": 1e308, "height": 20, "tilewidth": 32, "tileheight": 32, "layers": []})",
         "\"width\""},
        {R"({"width": 40, "height": -3, "tilewidth": 32, "tileheight": 32, "layers": []})",
         "\"height\""},
        {R"({"width": 40, "height": 20, "tilewidth": 1e400, "tileheight": 32, "layers": []})",
         "not a JSON map"},
        {R"({"width": 40, "height": 20, "tilewidth": 0, "tileheight": 32, "layers": []})",
         "\"tilewidth\""},
        {map_with("", "", R"("width": 1e10, "height": 1)", at), ".width\""},
        {map_with("", "", R"("width": 1.5, "height": 1)", at), ".width\""},
        {map_with("", "", tiles, R"("x": "64", "y": 96)"), ".x\""},
        {map_with("", R"(, {"firstgid": -2147483648, "name": "low"})", tiles, at), ""},
        {map_with("", R"(, {"firstgid": 1e20, "name": "high"})", tiles, at), ""},
        {map_with(R"({"name": "view_width", "value": 1e300})", "", tiles, at), ""},
        {map_with(R"({"name": "camera_x", "value": -1e308})", "", tiles, at), ""},
        {map_with("", "", tiles,
                  R"("x": 1e308, "y": -1e308, "width": 1e300, "rotation": 1e308,
                     "properties": [{"name": "tint", "value": -5},
                                    {"name": "xscale", "value": 1e308}])"),
         ""},
    };
    auto g = test::fresh_game();
    for (const Case& c : cases) {
        const RoomMapResult r = read_room_map(c.text, "odd.tmj", g->sprites);
        if (!c.field.empty()) {
            EXPECT_EQ(r.error.rfind("odd.tmj: ", 0), 0u) << c.text;
            EXPECT_NE(r.error.find(c.field), std::string::npos) << r.error;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.text << r.error;
        EXPECT_EQ(r.room.width, 1280);
        EXPECT_EQ(r.room.layers.at(0).tiles.tileset, "walls") << c.text;
        EXPECT_EQ(r.room.layers.at(0).tiles.cells.at(0).index, 7) << c.text;
        EXPECT_LE(r.room.view.port_width, room_side_limit) << c.text;
        EXPECT_GE(r.room.view.x, -map_number_limit) << c.text;
        const Placement& p = r.room.placements.at(0);
        for (double v : {p.x, p.y, p.width, p.angle, p.xscale})
            EXPECT_LE(std::abs(v), map_number_limit) << c.text;
        EXPECT_LE(p.tint, 0xFFFFFFu) << c.text;
        RoomData room = r.room;
        room.name = "odd";
        g->add_room(room);
        EXPECT_TRUE(g->enter_room("odd")) << c.text;
        g->step();
    }
}

} // namespace
} // namespace qx3
