// Secrets: one find per room variant that survives the next run, dimmed once found; no
// secret once every picture is found; covers opened by group, over a found secret at the
// level's start; and a damaged saved list read back to its sound finds.

#include "core/list_text.h"
#include "level/obj_secret.h"
#include "level/secret_area.h"
#include "tests/level/level_fixture.h"
#include "world/pause.h"

namespace qx3 {
namespace {

using Finds = std::vector<std::pair<std::string, int>>;

// Puts secrets and their covers into the level room, enters it as one of its variants and checks
// what is found, dimmed or opened. `play` picks the variant by the room tag, and a find is kept
// under the room's name and tag joined, such as "levelstage", so one room can hold a find for each
// tag. `saved` writes finds to the data file and boots the next run on them. `three_pictures` has
// to follow any `next_run`, because it changes the sprites of the current game.
class SecretTest : public test::LevelTest {
protected:
    // The saved finds as the last run left them, and the player's next run.
    void saved(const Finds& finds)
    {
        // Each find becomes one text of key and picture, such as "levelstage:4".
        std::vector<std::string> list;
        for (const auto& [key, picture] : finds)
            list.push_back(key + ":" + std::to_string(picture));
        data().write_text("secret", "list", sc_list_write(list));
        // The list must be written before this, since the new game reads it while being set up.
        next_run();
    }
    // Only three pictures there are to find.
    void three_pictures()
    {
        g->sprites.add({.name = "s_obj_secret_skin", .width = 48, .height = 48, .frames = 3});
        // The sprite's frames set how many pictures there are, so the secrets are configured again
        // once it has 3.
        sc_secret_config(*g);
    }
    Placement& cover(double left, double width, int group)
    {
        // The top lies as far above the floor as the cover is high, so it reaches exactly down to
        // the floor.
        Placement& p = place(kind_of<secret_area>(), left, floor_y - 192);
        p.width = width;
        p.height = 192;
        p.values["_index"] = static_cast<double>(group);
        return p;
    }
    void play(const std::string& tag)
    {
        g->room_tag = tag;
        start(mode_stage);
        // A stage is entered paused. Lifting the pause directly sets the room going without the
        // stage start and its camera preview.
        sc_pause(*g, false);
    }
    obj_secret* secret() { return g->first<obj_secret>(); }
    std::vector<secret_area*> covers() { return g->all<secret_area>(); }
};

TEST_F(SecretTest, EachVariantOfARoomHasItsOwnSecretAndAFindSurvivesTheNextRun)
{
    place(kind_of<obj_secret>(), 1000, floor_y - 24);
    hero_at(1000, floor_y - 24);
    int pictures[2] = {none, none};
    for (int run = 0; run < 2; ++run) {
        next_run();
        play(run == 0 ? "stage" : "level");
        steps(2);
        ASSERT_NE(secret(), nullptr);
        EXPECT_FALSE(secret()->active) << "the hero stands on it";
        EXPECT_EQ(g->ds_secret.current, secret()->picture);
        EXPECT_EQ(heard("snd_secret_1"), 1);
        pictures[run] = secret()->picture;
    }
    EXPECT_NE(pictures[0], pictures[1]);
    next_run();
    play("stage");
    steps(2);
    EXPECT_EQ(secret()->picture, pictures[0]);
    EXPECT_EQ(heard("snd_secret_1"), 0) << "found on an earlier run";
    // The third run found nothing new, so the list holds the two finds in the order they were
    // made.
    EXPECT_EQ(g->ds_secret.list, (Finds{{"levelstage", pictures[0]}, {"levellevel", pictures[1]}}));
}

TEST_F(SecretTest, WithEveryPictureFoundOnlyAFoundSecretShowsDimmed)
{
    for (const std::string tag : {"stage", "level"}) {
        // Pictures 0, 1 and 2 are all taken, but only "levelstage" belongs to this room: tag
        // "stage" shows its found picture 2 and tag "level" has none left to offer.
        saved({{"level_1level", 0}, {"levelstage", 2}, {"level_2stage", 1}});
        three_pictures();
        place(kind_of<obj_secret>(), 1000, floor_y - 24);
        play(tag);
        steps(1);
        if (tag == "level") {
            EXPECT_EQ(secret(), nullptr) << "no picture is left to find";
            continue;
        }
        ASSERT_NE(secret(), nullptr);
        EXPECT_FALSE(secret()->active);
        EXPECT_EQ(secret()->picture, 2);
        EXPECT_EQ(g->ds_secret.current, 2);
    }
}

TEST_F(SecretTest, ACoverOpensItsWholeGroupOnceWhereverTheHeroTouchesIt)
{
    // `cover` and `hero_at` add to `level`, so each pass starts again from the bare room.
    const RoomData empty = level;
    // The two covers of group 2 span 900 to 1000 and 1000 to 1100: he stands in the first, in the
    // second, and on their shared edge.
    for (double x : {950.0, 1050.0, 1000.0}) {
        level = empty;
        next_run();
        cover(900, 100, 2);
        cover(1000, 100, 2);
        cover(1600, 96, 3);
        hero_at(x, floor_y - 24);
        play("stage");
        steps(3);
        std::vector<bool> fading;
        for (secret_area* c : covers())
            fading.push_back(c->active);
        EXPECT_EQ(fading, (std::vector<bool>{true, true, false})) << "hero at " << x;
        EXPECT_EQ(heard("snd_secret_area_1"), 2) << "hero at " << x;
        steps(100);
        EXPECT_EQ(covers().size(), 1u) << "hero at " << x;
        // Still one sound for each cover of the group, so staying there did not open them again.
        EXPECT_EQ(heard("snd_secret_area_1"), 2) << "hero at " << x;
    }
}

TEST_F(SecretTest, TheCoversOverAFoundSecretOpenAtTheStartAndAreGoneNinetyStepsLater)
{
    saved({{"levelstage", 4}});
    place(kind_of<obj_secret>(), 1648, floor_y - 48);
    cover(1600, 96, 5);
    // He stands far from the cover, so it is the saved find that opens it and not his touch.
    hero_at(300, floor_y - 24);
    play("stage");
    steps(2);
    ASSERT_EQ(covers().size(), 1u);
    EXPECT_TRUE(covers()[0]->active);
    EXPECT_EQ(heard("snd_secret_area_1"), 1);
    // With the 2 steps above this makes 90, and the cover is still there; the next step removes
    // it.
    steps(88);
    EXPECT_EQ(covers().size(), 1u);
    steps(1);
    EXPECT_TRUE(covers().empty());
}

TEST_F(SecretTest, ADamagedListKeepsItsSoundFindsTheFirstOfEachKeyAndPicture)
{
    struct Case {
        const char* text;
        Finds kept;
    };
    // %3A is an escaped colon. With three pictures only 0 to 2 are sound, so -1 and 3 are dropped.
    // In the third text a:1 repeats a key, in the fourth b:1 repeats a picture; the first holder
    // stays, as do the sound entries after it. The fifth has a missing, empty or non-numeric part
    // in all but its last entry.
    const Case cases[] = {
        {"list:a%3A-1,b%3A0", {{"b", 0}}},
        {"list:a%3A3,b%3A2", {{"b", 2}}},
        {"list:a%3A0,a%3A1,b%3A2", {{"a", 0}, {"b", 2}}},
        {"list:a%3A1,b%3A1,c%3A0", {{"a", 1}, {"c", 0}}},
        {"list:a,b%3Ax,%3A1,c%3A,d%3A1x,e%3A1", {{"e", 1}}},
        {"a:0", {}},
    };
    for (const Case& c : cases) {
        data().write_text("secret", "list", c.text);
        data().write_text("money", "gold", "120");
        next_run();
        three_pictures();
        EXPECT_EQ(g->ds_secret.list, c.kept) << c.text;
        EXPECT_EQ(data().read_text("money", "gold"), "120") << "the rest of the file stays";
    }
}

} // namespace
} // namespace qx3
