// A damaged temporary file of blood marks: a grid or list of the wrong size, an id that is
// no trap or text that is no list is no marks for its key, and every other key's marks come
// back as they were saved.

#include "assets/art.h"
#include "presentation/blood_marks.h"
#include "tests/robustness/damage.h"
#include "tests/world/level.h"
#include "world/obj_cactus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <tuple>

namespace qx3 {
namespace {

using Key = std::pair<std::string, std::string>;
// What the marks of one key are, as text for comparing.
using Marks = std::map<Key, std::string>;

// Tests start from a level with marks under every key: SetUp stains the room's four sides, a
// moving wall's four faces and a cactus, then saves. restored_from swaps the saved file for
// another text and loads it, and marks() turns what is in memory into text to compare.
class MarkDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        l.g->data_dir = folder.path();
        add_game_sprites(l.g->sprites);
        l.wall(0, 600, 1280, 120);
        l.wall(0, 0, 1280, 48);
        l.wall(0, 48, 48, 552);
        l.wall(1232, 48, 48, 552);
        wall = &l.wall<test::moving_stand_in>(480, 300, 144, 48);
        cactus = &l.g->create<obj_cactus>(900, 600);
        sc_mark(*l.g, cmd_set);
        // With x and y at its middle, the 24 by 48 hero touches the floor at 576 + 24 = 600, the
        // left wall at 60 - 12 = 48, the right wall at 1220 + 12 = 1232 and the ceiling at 72 - 24
        // = 48.
        actor& h = l.hero(300, 600 - 24);
        h.width = 24;
        h.height = 48;
        h.mark = 0x2020C0;
        sc_mark_static_math(h, side_bottom);
        h.x = 60;
        sc_mark_static_math(h, side_left);
        h.x = 1220;
        sc_mark_static_math(h, side_right);
        h.x = 600;
        h.y = 72;
        sc_mark_static_math(h, side_top);
        // The side is the hero's, so it meets the opposite face of the wall: at x 636 his left
        // edge is at 624, the wall's right face (480 + 144).
        for (auto [x, y, side] : {std::tuple{636.0, 324.0, side_left},
                                  {468.0, 324.0, side_right},
                                  {500.0, 372.0, side_top},
                                  {500.0, 276.0, side_bottom}}) {
            h.x = x;
            h.y = y;
            sc_mark_dinamic_math(h, side, *wall);
        }
        stain(*cactus, h);
        saved = marks();
        sc_mark(*l.g, cmd_save);
        // If a key had no marks here, the later comparisons would hold empty against empty and
        // prove nothing.
        for (const Key& k : keys())
            ASSERT_FALSE(saved[k].empty()) << k.first << " " << k.second;
    }

    std::vector<Key> keys() const
    {
        std::vector<Key> out{{"mark_trap", "single"}};
        for (int side = side_left; side <= side_bottom; ++side)
            out.push_back({"mark_static", std::to_string(side)});
        for (int n = 0; n < 4; ++n)
            out.push_back({"mark_dinamic", std::to_string(wall->id()) + "_" + std::to_string(n)});
        return out;
    }

    // The marks in memory, by the key that keeps them.
    Marks marks()
    {
        Marks out;
        const MarkRecord& m = l.g->marks;
        // The trap key gets an entry only when a trap is listed; the side and face keys below get
        // one even when empty.
        for (const auto& [id, colour] : m.mark_trap_list)
            out[{"mark_trap", "single"}] += std::to_string(id) + ":" + std::to_string(colour) + " ";
        for (int n = 0; n < 4; ++n) {
            std::string& text = out[{"mark_static", std::to_string(n + side_left)}];
            const auto& grid = m.mark_wall_grid_id[static_cast<size_t>(n)];
            // The cell index is part of the text, so a mark restored to another cell counts as a
            // difference; element ids are left out.
            for (size_t i = 0; i < grid.size(); ++i)
                if (const SpriteElement* e = grid[i] ? l.g->element(grid[i]) : nullptr)
                    text += std::to_string(i) + ":" + std::to_string(e->tint) + " ";
            std::string& segments =
                out[{"mark_dinamic", std::to_string(wall->id()) + "_" + std::to_string(n)}];
            for (const MarkSegment& s : wall->mark_list[static_cast<size_t>(n)])
                if (s.color)
                    segments += std::to_string(*s.color) + " ";
        }
        return out;
    }

    Marks restored_from(const std::string& text)
    {
        std::ofstream(folder.path() / "qx3_temp.ini", std::ios::binary | std::ios::trunc) << text;
        // Clears the stain SetUp left, so a mark found after the load comes from the file.
        cactus->mark = false;
        cactus->mark_color.reset();
        sc_mark(*l.g, cmd_set);
        Marks m = marks();
        const bool bloody = !m[Key("mark_trap", "single")].empty();
        EXPECT_EQ(cactus->mark, bloody);
        for (const auto& list : wall->mark_list)
            EXPECT_FALSE(list.empty()) << "every face keeps its segments";
        return m;
    }

    // Declared before the level, so the folder outlives the game that uses it as its data_dir.
    test::DataFolder folder;
    test::Level l;
    test::moving_stand_in* wall = nullptr;
    obj_cactus* cactus = nullptr;
    Marks saved;
};

TEST_F(MarkDamageTest, AWrongValueIsNoMarksForItsKeyAndTheRestIsKept)
{
    const std::string file = test::file_text(folder.path() / "qx3_temp.ini");
    // The undamaged file must restore everything, or the losses below could not be put down to the
    // damage.
    EXPECT_EQ(restored_from(file), saved);
    std::vector<std::string> wrong = test::wrong_values();
    // 16777216 is one above 0xFFFFFF, and the last number does not fit in 64 bits.
    wrong.insert(wrong.end(), {"1,2,3", "16777216", "-1", "4,5,6,", ",", "99999999999999999999"});
    for (const Key& damaged : keys()) {
        for (const std::string& value : wrong) {
            // Each value starts from the whole file again, so damage to one key never adds to
            // another's.
            std::ofstream(folder.path() / "qx3_temp.ini", std::ios::trunc) << file;
            {
                IniFile f(folder.path() / "qx3_temp.ini");
                f.write_text(damaged.first, damaged.second, value);
                ASSERT_TRUE(f.close());
            }
            const Marks m = restored_from(test::file_text(folder.path() / "qx3_temp.ini"));
            for (const Key& k : keys()) {
                const std::string& got = m.count(k) ? m.at(k) : std::string();
                // The damaged key may come back empty or exactly as saved; a list taken in part
                // fails.
                if (k == damaged)
                    EXPECT_TRUE(got.empty() || got == saved[k])
                        << k.first << " " << k.second << " = " << value << ": " << got;
                else
                    EXPECT_EQ(got, saved[k]) << k.first << " " << k.second << " after "
                                             << damaged.second << " = " << value;
            }
        }
    }
}

// Damage may leave a number that still reads as another colour; what matters is that the
// restore holds no fault and every face keeps its segments.
TEST_F(MarkDamageTest, AFileDamagedManyWaysRestoresWithoutFault)
{
    const std::string file = test::file_text(folder.path() / "qx3_temp.ini");
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        restored_from(test::damaged(file, seed));
        // A damaged colour may pass, but a listed id must be the cactus; an empty list passes too.
        for (const auto& [id, colour] : l.g->marks.mark_trap_list)
            EXPECT_EQ(id, cactus->id()) << "seed " << seed;
    }
}

TEST_F(MarkDamageTest, AStoredIdThatIsNoTrapIsSkipped)
{
    const std::string wall_id = std::to_string(wall->id());
    const std::string trap = std::to_string(cactus->id());
    // The list holds pairs of id and colour. The wall exists but is no trap, so it must be dropped
    // together with its 255, leaving the cactus with its own colour, 4210752.
    const Marks m = restored_from("[mark_trap]\nsingle = " + wall_id + ",255," + trap +
                                  ",4210752,123456789,255\n");
    EXPECT_EQ(m.at(Key{"mark_trap", "single"}), trap + ":4210752 ");
    // The text has no [mark_static] section, so the marks SetUp made there must be gone, not left
    // over in memory.
    EXPECT_EQ(m.at(Key{"mark_static", "3"}), "");
}

} // namespace
} // namespace qx3
