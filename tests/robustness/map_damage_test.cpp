// Damaged room maps: every shipped map, cut short, flipped, stripped of lines or given wrong
// values, either loads and is entered or is refused with an error that names the file; a
// wrong value in one placement leaves the others as the editor put them.

#include "assets/art.h"
#include "engine/room_map.h"
#include "tests/harness.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

const std::filesystem::path rooms_folder = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> shipped_maps()
{
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(rooms_folder))
        if (f.path().extension() == ".tmj")
            out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Puts the damaged map in a rooms folder of its own under the room's real name, so its
// creation code runs too, and enters it as the game would.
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
            g->step();
            return;
        }
        EXPECT_EQ(g->room_error().rfind(path.string() + ": ", 0), 0u)
            << how << ": " << g->room_error();
    }

    test::DataFolder folder;
};

TEST_F(MapDamageTest, EveryShippedMapCutShortIsRefusedByName)
{
    for (const std::string& room : shipped_maps()) {
        const std::string text = read_file(rooms_folder / (room + ".tmj"));
        for (const std::string& cut : test::truncations(text, text.size() / 6 + 1))
            enter_damaged(room, cut, room + " cut at " + std::to_string(cut.size()));
    }
}

TEST_F(MapDamageTest, EveryShippedMapDamagedManyWaysLoadsOrIsRefusedByName)
{
    const std::vector<std::string> rooms = shipped_maps();
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const std::string& room = rooms[seed % rooms.size()];
        const std::string text = read_file(rooms_folder / (room + ".tmj"));
        enter_damaged(room, test::damaged(text, seed), room + " seed " + std::to_string(seed));
    }
}

using json = nlohmann::json;

json wrong_json(const std::string& value)
{
    json v = json::parse(value, nullptr, false);
    return v.is_discarded() ? json(value) : v;
}

// A wrong value in one field of the first placement: the room still loads with every other
// placement where it was, or is refused naming that field.
TEST_F(MapDamageTest, AWrongValueInOnePlacementLeavesTheOthersInPlace)
{
    const std::string room = "level_1";
    const json original = json::parse(read_file(rooms_folder / (room + ".tmj")));
    auto g = test::fresh_game();
    const RoomMapResult clean = read_room_map(original.dump(), "level_1.tmj", g->sprites);
    ASSERT_TRUE(clean.ok()) << clean.error;
    size_t layer = 0;
    while (original["layers"][layer]["type"] != "objectgroup")
        ++layer;
    for (const char* field : {"x", "type", "name", "width", "rotation", "visible", "properties"}) {
        for (const std::string& value : test::wrong_values()) {
            json map = original;
            map["layers"][layer]["objects"][0][field] = wrong_json(value);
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

} // namespace
} // namespace qx3
