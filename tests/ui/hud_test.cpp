// The HUD: which bodies show bars and where they stack, the goal pointers and their limits,
// and the counters and amounts as the player reads them.

#include "combat/creature.h"
#include "core/money.h"
#include "tests/display/recorder.h"
#include "tests/level/level_fixture.h"
#include "ui/hud.h"
#include "world/obj_key.h"

namespace qx3 {
namespace {

using test::LevelTest;

// A bar as drawn: its box (the background) and how far its fill reaches.
struct DrawnBar {
    double left, top, right, fill;
};

class HudTest : public LevelTest {
protected:
    // Starts the level in a mode and sets up the recorder for the drawing that follows.
    void begin(int mode)
    {
        start(mode);
        g->win = false;
        rec = &test::record(*g);
    }
    // The bars drawn since the last call, read from their black backgrounds and fills.
    std::vector<DrawnBar> bars()
    {
        std::vector<DrawnBar> out;
        for (const auto& shape : rec->shapes) {
            double l = 1e9, t = 1e9, r = -1e9;
            for (const Vertex& v : shape) {
                l = std::min(l, v.x);
                t = std::min(t, v.y);
                r = std::max(r, v.x);
            }
            if (shape.front().color == c_black)
                out.push_back({l, t, r, l});
            else if (!out.empty())
                out.back().fill = r;
        }
        rec->shapes.clear();
        return out;
    }
    // The pointers drawn since the last call, as their positions.
    std::vector<SpriteDraw> cursors()
    {
        std::vector<SpriteDraw> out;
        for (const SpriteDraw& s : rec->sprites)
            if (s.sprite == g->sprites.find("s_ui_cursor"))
                out.push_back(s);
        rec->sprites.clear();
        return out;
    }
    Entity& creature_at(double x, double y)
    {
        return g->create(test::enemy_kind(), x, y).as<Entity>();
    }
    void body(Entity& e, double health, double shield, double shield_max, double regen)
    {
        e.bar_x = 0;
        e.bar_y = -72;
        e.bar_width = 64;
        e.bar_height = 12;
        e.health_max = 100;
        e._health = health;
        e._shield = shield;
        e.shield_def = shield_max;
        e.shield_max = shield_max;
        e.shield_regen = regen;
    }

    test::Recorder* rec = nullptr;
};

TEST_F(HudTest, BarsStackUpwardAndFillToTheirShare)
{
    struct Case {
        int mode;
        double health, shield, shield_max, regen;
        std::vector<double> fills; // share of the 64 px width per bar drawn, bottom first
        std::vector<double> tops;  // offsets of the bars' tops from the body
        const char* what;
    };
    const Case cases[] = {
        {mode_stage, 50, 0, 0, 0, {0.5}, {-78}, "half health, no shield"},
        {mode_stage, 100, 40, 80, 0, {1, 0.5}, {-78, -90}, "shield one step up"},
        {mode_speedrun, 100, 40, 80, 0, {0.5}, {-90}, "speedrun hero at full health"},
        {mode_stage, 100, 0, 0, 1, {1, 0}, {-78, -90}, "regenerating, no shield maximum"},
        {mode_stage, 150, 0, 0, 0, {1}, {-78}, "overhealed is held to full"},
        {mode_stage, -20, 0, 0, 0, {0}, {-78}, "below nought is empty"},
    };
    for (const Case& c : cases) {
        hero_at(300, floor_y - 24);
        begin(c.mode);
        Entity& h = *hero();
        body(h, c.health, c.shield, c.shield_max, c.regen);
        sc_draw_bar(h);
        const std::vector<DrawnBar> drawn = bars();
        ASSERT_EQ(drawn.size(), c.fills.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_DOUBLE_EQ(drawn[i].right - drawn[i].left, 64) << c.what;
            EXPECT_DOUBLE_EQ((drawn[i].fill - drawn[i].left) / 64, c.fills[i]) << c.what;
            EXPECT_DOUBLE_EQ(drawn[i].top - h.y, c.tops[i]) << c.what;
        }
        next_run();
    }
}

TEST_F(HudTest, OnlyHurtCreaturesShowBarsOutsideTheArenaAndEveryOneInIt)
{
    for (int mode : {mode_stage, mode_arena}) {
        hero_at(300, floor_y - 24);
        begin(mode);
        body(creature_at(600, 300), 100, 0, 0, 0);
        body(creature_at(800, 300), 60, 0, 0, 0);
        body(creature_at(900, 300), 100, 10, 20, 0);
        creature_at(1000, 300).visible = false;
        sc_draw_bar_controller(*g, false);
        size_t backs = 0;
        for (const DrawnBar& b : bars())
            backs += b.top < 300 ? 1 : 0;
        EXPECT_EQ(backs, mode == mode_arena ? 4u : 3u)
            << "the arena shows the unhurt one too; the invisible one never (shield counts 2)";
        next_run();
    }
}

TEST_F(HudTest, APointerShowsOnlyFarEnoughAndStaysInsideTheView)
{
    struct Case {
        double distance, view_height;
        std::optional<double> reach; // from the hero; none for no pointer
    };
    for (const Case& c : {Case{143, 720, std::nullopt},
                          {144, 720, 96},
                          {1000, 287, std::nullopt},
                          {1000, 288, 96},
                          {1000, 720, 312}}) {
        hero_at(300, floor_y - 24);
        begin(mode_stage);
        g->view.height = c.view_height;
        Entity& h = *hero();
        Instance& goal = creature_at(h.x + c.distance, h.y);
        sc_draw_cursor_math(h, goal);
        const std::vector<SpriteDraw> drawn = cursors();
        ASSERT_EQ(drawn.size(), c.reach ? 1u : 0u) << c.distance << " " << c.view_height;
        if (c.reach) {
            EXPECT_NEAR(drawn[0].x - h.x, *c.reach, 1e-9);
        }
        next_run();
    }
}

TEST_F(HudTest, PointersLeadToEveryArenaEnemyAndInASpeedrunToTheFinishAfterTheLastKey)
{
    hero_at(300, floor_y - 24);
    begin(mode_arena);
    for (double x : {900.0, 1200.0, 100.0 + 1500})
        creature_at(x, 300);
    sc_draw_cursor(*hero(), false);
    EXPECT_EQ(cursors().size(), 3u);
    next_run();

    place(kind_of<obj_finish>(), 300, 100);
    hero_at(300, floor_y - 24);
    begin(mode_speedrun);
    Entity& h = *hero();
    g->create<obj_key>(h.x + 800, h.y);
    g->key = {0, 1};
    sc_draw_cursor(h, false);
    std::vector<SpriteDraw> drawn = cursors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GT(drawn[0].x, h.x + 1) << "toward the key, to the right";
    g->key = {1, 1};
    sc_draw_cursor(h, false);
    drawn = cursors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_LT(drawn[0].y, h.y - 1) << "toward the finish, above";
}

TEST_F(HudTest, AmountsReadGroupedByThousandsWithTheIconToTheLeft)
{
    test::add_art(*g);
    rec = &test::record(*g);
    sc_draw_money(*g, 1234567, money_gold, 400, 300);
    EXPECT_EQ(test::drawn_text(*g, *rec).text, "1,234,567");
    const SpriteId icon = g->sprites.find(sc_money_ds(*g, money_gold)->skin);
    bool left = false;
    for (const SpriteDraw& s : rec->sprites)
        left = left || (s.sprite == icon && s.x == 352);
    EXPECT_TRUE(left);
}

} // namespace
} // namespace qx3
