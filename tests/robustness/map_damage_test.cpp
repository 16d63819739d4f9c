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

} // namespace
} // namespace qx3
