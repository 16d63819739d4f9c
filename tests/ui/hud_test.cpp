// The HUD: which bodies show bars and where they stack, the goal pointers and their limits,
// and the counters and amounts as the player reads them.

#include "combat/creature.h"
#include "combat/spawner.h"
#include "core/controller_total.h"
#include "core/money.h"
#include "tests/display/recorder.h"
#include "tests/level/level_fixture.h"
#include "ui/control_skill.h"
#include "ui/hud.h"
#include "ui/weapon_chooser_controls.h"
#include "world/obj_key.h"

namespace qx3 {
namespace {

using test::LevelTest;

// A bar as drawn: its box (the background) and how far its fill reaches.
struct DrawnBar {
    // The fill is the x where the coloured part ends, not a width. It equals left when nothing is
    // filled.
    double left, top, right, fill;
};

class HudTest : public LevelTest {
protected:
    // Starts the level in a mode and sets up the recorder for the drawing that follows.
    void begin(int mode)
    {
        start(mode);
        g->win = false;
        // Recording begins once the level has started, so nothing drawn while starting it is
        // counted. The helpers below read through this pointer, so begin, or setting it by hand,
        // has to come first.
        rec = &test::record(*g);
    }
    // The bars drawn since the last call, read from their black backgrounds and fills.
    std::vector<DrawnBar> bars()
    {
        // Relies on the drawing order: a black shape opens a bar, and a shape of another colour
        // after it sets how far that bar is filled. A coloured shape before the first black one is
        // ignored.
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
        // Emptied so that each call covers only what came after the last one. A second call
        // without new drawing returns no bars.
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
        // Drops every recorded sprite and not just the pointers, so anything else wanted from the
        // same drawing has to be read first.
        rec->sprites.clear();
        return out;
    }
    Entity& creature_at(double x, double y)
    {
        return g->create(test::enemy_kind(), x, y).as<Entity>();
    }
    // Gives a body bars of a known size. The box is 64 by 12 and centred 72 above the body, so the
    // lowest bar has its top at -72 - 6 = -78, and one bar higher is -90.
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

    // The sprites of one picture drawn since the recorder began, in order.
    std::vector<SpriteDraw> drawn(const char* name) const
    {
        // Leaves the recording as it is, unlike the two readers above, so a test that draws more
        // than once must clear the sprites itself between drawings.
        std::vector<SpriteDraw> out;
        for (const SpriteDraw& s : rec->sprites)
            if (s.sprite == g->sprites.find(name))
                out.push_back(s);
        return out;
    }
    // A skill in the skill table, and the skill button holding it.
    control_skill& skill_button(int type)
    {
        // The button refers to its skill by name, so the table entry with the icon has to exist
        // under that same name. The name stays the same whatever type is asked for.
        ArtEntry& art = g->ds_art.add("boost_speed");
        art._type = type;
        art.skin = "s_art_boost_speed";
        auto& b = g->create<control_skill>(320, 300);
        b.skill_name = "boost_speed";
        b.skill_type = type;
        return b;
    }
    void show(int screen)
    {
        // Sets the current screen directly, making the controller if the level has none. No switch
        // takes place, so there is no fade and no press lock to wait for.
        controller_total* total = g->first<controller_total>();
        if (!total)
            total = &g->create<controller_total>(0, 0);
        total->ui_type = screen;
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
    // A shield of 40 out of 80 fills half of the 64 px. In a speedrun the full health bar is left
    // out, yet the shield keeps its place at -90 instead of moving down. Regeneration alone is
    // enough for an empty shield bar. Health of 150 or -20 out of 100 is held to 1 and 0.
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
        // Kept in a variable, because reading the bars empties the recording.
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
        // Four creatures in turn: unhurt, hurt, unhurt with half its shield, and one that cannot
        // be seen. The stage gives 0 + 1 + 2 + 0 = 3 bars and the arena 1 + 1 + 2 + 0 = 4.
        body(creature_at(600, 300), 100, 0, 0, 0);
        body(creature_at(800, 300), 60, 0, 0, 0);
        body(creature_at(900, 300), 100, 10, 20, 0);
        creature_at(1000, 300).visible = false;
        sc_draw_bar_controller(*g, false);
        size_t backs = 0;
        // Creatures at y 300 have their bar tops at 222 and 210, so the limit of 300 keeps those
        // and drops bars lower down.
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
    // The expected reaches agree with the smaller of the distance and half the view height, less
    // 48, and with no pointer below 96. So 144 - 48 = 96 shows and 143 - 48 = 95 does not; 288 / 2
    // - 48 = 96 shows and 287 / 2 - 48 = 95.5 does not; 720 / 2 - 48 = 312 holds back the far
    // goal.
    for (const Case& c : {Case{143, 720, std::nullopt},
                          {144, 720, 96},
                          {1000, 287, std::nullopt},
                          {1000, 288, 96},
                          {1000, 720, 312}}) {
        hero_at(300, floor_y - 24);
        begin(mode_stage);
        g->view.height = c.view_height;
        Entity& h = *hero();
        // The goal is level with the hero, so the whole reach lies along x.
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
    begin(mode_arena);
    g->create<actor>(300, floor_y - 24); // the hero as the arena brings him in
    for (double x : {900.0, 1200.0, 100.0 + 1500})
        creature_at(x, 300);
    sc_draw_cursor(*hero(), false);
    // One pointer for each enemy, whatever its distance among those placed.
    EXPECT_EQ(cursors().size(), 3u);
    next_run();

    // Straight above the hero, while the key will lie to his right, so the direction of the
    // pointer tells which of the two it leads to.
    place(kind_of<obj_finish>(), 300, 100);
    hero_at(300, floor_y - 24);
    begin(mode_speedrun);
    Entity& h = *hero();
    g->create<obj_key>(h.x + 800, h.y);
    // The first number is the keys found and the second the keys there are.
    g->key = {0, 1};
    sc_draw_cursor(h, false);
    std::vector<SpriteDraw> drawn = cursors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GT(drawn[0].x, h.x + 1) << "toward the key, to the right";
    // Only the count changes and the key's body stays in the room, so it is the count that sends
    // the pointer on to the finish.
    g->key = {1, 1};
    sc_draw_cursor(h, false);
    drawn = cursors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_LT(drawn[0].y, h.y - 1) << "toward the finish, above";
}

TEST_F(HudTest, TheStagePointerLeadsToTheNearestSpawnerStillReleasing)
{
    hero_at(300, floor_y - 24);
    begin(mode_stage);
    Entity& h = *hero();
    auto& spent = g->create<obj_spawner>(h.x + 400, h.y);
    auto& far = g->create<obj_spawner>(h.x - 900, h.y);
    // Marks the nearer spawner, 400 away against 900, as spent while it still stands in the level.
    // A pointer chosen by distance alone would go right instead of left.
    spent.destroy = true;
    sc_draw_cursor(h, false);
    std::vector<SpriteDraw> drawn = cursors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_LT(drawn[0].x, h.x - 1) << "past the spent one to the left";
    far.destroy = true;
    sc_draw_cursor(h, false);
    EXPECT_TRUE(cursors().empty()) << "no pointer once every spawner is spent";
}

TEST_F(HudTest, AmountsReadGroupedByThousandsWithTheIconToTheLeft)
{
    test::add_art(*g);
    rec = &test::record(*g);
    sc_draw_money(*g, 1234567, money_gold, 400, 300);
    EXPECT_EQ(test::drawn_text(*g, *rec).text, "1,234,567");
    // Looked up through the money table, so the test follows whatever picture the table gives to
    // gold.
    const SpriteId icon = g->sprites.find(sc_money_ds(*g, money_gold)->skin);
    bool left = false;
    // The icon belongs 48 to the left of the amount's own position: 400 - 48 = 352.
    for (const SpriteDraw& s : rec->sprites)
        left = left || (s.sprite == icon && s.x == 352);
    EXPECT_TRUE(left);
}

TEST_F(HudTest, TheChargeDialSweepsWithTheChargeAndTheTimeLeftAndVanishesBelowASegment)
{
    struct Case {
        bool running;
        int timer, time_run, reload, charge;
        // No value means there is no dial at all, while 0 means an empty one.
        std::optional<int> sweep;
        size_t segments;
        const char* what;
    };
    // While charging, the sweep is 360 times charge over reload, so 360 of 720 gives 180. While
    // running it is the share of time left, so (480 - 240) / 480 also gives 180, and the charge
    // plays no part. A segment covers 12 degrees, which makes 15 of them for 180. A sweep of 6 is
    // half a segment and draws none, while 7 draws one.
    const Case cases[] = {
        {false, 480, 0, 720, 720, 360, 30, "ready: a full disc"},
        {false, 480, 0, 720, 0, 0, 0, "just used: no dial"},
        {false, 480, 0, 360, 6, 6, 0, "6 degrees round to no segment"},
        {false, 480, 0, 360, 7, 7, 1, "7 degrees make one"},
        {false, 480, 0, 720, 360, 180, 15, "half charged"},
        {true, 480, 0, 720, 0, 360, 30, "just started: a full disc"},
        {true, 480, 240, 720, 0, 180, 15, "half its time left"},
        {true, none, 0, 240, 0, std::nullopt, 0, "an instant skill running"},
        {false, none, 0, 0, 0, std::nullopt, 0, "no recharge"},
    };
    for (const Case& c : cases) {
        begin(mode_stage);
        control_skill& b = skill_button(art_boost_speed);
        b.skill_active = c.running;
        b.skill_timer = c.timer;
        b._skill_timer = c.time_run;
        b.skill_reload = c.reload;
        b._skill_reload = c.charge;
        EXPECT_EQ(sc_draw_art_sweep(b), c.sweep) << c.what;
        sc_draw_art(b, b.skill_name, b.x, b.y, 1);
        // Each segment is recorded as one shape, so the number of shapes is the number of
        // segments.
        EXPECT_EQ(rec->shapes.size(), c.segments) << c.what;
        EXPECT_TRUE(drawn("s_art_bg").empty()) << "the button has its dial, no backdrop";
        EXPECT_EQ(drawn("s_art_boost_speed").size(), 1u) << c.what;
        next_run();
    }
}

TEST_F(HudTest, SkillIconsShowTheirStrengthAndTheScreensBackdrop)
{
    struct Case {
        int type;
        double damage, boost;
        int rank, count;
        const char* label;
    };
    // The type decides which number becomes the label: damage for the first, rank for
    // regeneration, boost for the rate of fire although its rank is 3. The shield has damage 50
    // and still shows no label.
    for (const Case& c : {Case{art_damage, 15, 0, 1, 0, "+15"},
                          {art_regeneration, 0, 0, 2, 0, "x2"},
                          {art_rate_of_fire, 0, 30, 3, 0, "+30"},
                          {art_respawn, 0, 0, 2, 2, "x2"},
                          {art_shield, 50, 0, 1, 0, ""}}) {
        begin(mode_stage);
        ArtEntry& art = g->ds_art.add("art");
        art._type = c.type;
        art.rank = c.rank;
        art.skin = "s_art_damage";
        art.damage = c.damage;
        art.boost = c.boost;
        art.count = c.count;
        // A plain body draws the icon here, since a skill button would get its dial and no
        // backdrop.
        Instance& card = g->create(test::stand_in_kind("st_card"), 0, 0);
        sc_draw_art(card, "art", 400, 300, 1);
        EXPECT_EQ(test::drawn_text(*g, *rec).text, c.label);
        next_run();
    }
    struct Screen {
        int screen;
        // No value means the screen has no backdrop behind its icons.
        std::optional<Color> tint;
    };
    for (auto [screen, tint] : {Screen{screen_shop_skill, c_art_back_skill},
                                {screen_shop_hero, c_art_back_hero},
                                {screen_finish, c_art_back},
                                {screen_start, std::nullopt}}) {
        begin(mode_stage);
        show(screen);
        // After the screen, whose controller builds the tables as it comes.
        g->ds_art.add("art").skin = "s_art_damage";
        sc_draw_art(g->create(test::stand_in_kind("st_card"), 0, 0), "art", 400, 300, 1);
        const std::vector<SpriteDraw> back = drawn("s_art_bg");
        ASSERT_EQ(back.size(), tint ? 1u : 0u) << screen;
        if (tint) {
            EXPECT_EQ(back[0].tint, *tint) << screen;
            // The icon is asked for at scale 1, so the backdrop's size is 1.4 times that scale.
            EXPECT_DOUBLE_EQ(back[0].xscale, 1.4);
        }
        next_run();
    }
}

TEST_F(HudTest, ARunningSkillShowsItsTimeAndItsIconOverTheHerosBars)
{
    hero_at(300, floor_y - 24);
    begin(mode_stage);
    control_skill& b = skill_button(art_boost_speed);
    b.skill_active = true;
    b.skill_timer = 480;
    // A quarter of the 480 steps has run, so the bar should be filled to 64 * 0.75 = 48.
    b._skill_timer = 120;
    Entity& h = *hero();
    body(h, 50, 0, 0, 0);
    sc_draw_bar(h);
    const std::vector<SpriteDraw> icon = drawn("s_art_boost_speed");
    // The fill is kept as a position in the room and the top as an offset from the hero, negative
    // being above him. Both start at 0, so a bar that was not drawn fails the checks below.
    double fill_right = 0, back_top = 0;
    for (const auto& shape : rec->shapes)
        for (const Vertex& v : shape) {
            if (shape.front().color == c_bar_skill)
                fill_right = std::max(fill_right, v.x);
            if (shape.front().color == c_bar_skill_back)
                back_top = std::min(back_top, v.y - h.y);
        }
    EXPECT_DOUBLE_EQ(fill_right - (h.x - 32), 48) << "three quarters of the time left";
    // The hero has no shield, so the skill bar takes the place right above his health bar: the
    // centre at -72, half a bar up to -78, then one whole bar to -90.
    EXPECT_DOUBLE_EQ(back_top, -72 - 6 - 12) << "one step above the health bar";
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_DOUBLE_EQ(icon[0].x, h.x);
    // The skill bar's bottom is the health bar's top at -78, which puts the icon at -126.
    EXPECT_DOUBLE_EQ(icon[0].y, h.y - 72 - 6 - 48) << "48 above the skill bar's bottom";
    EXPECT_DOUBLE_EQ(icon[0].angle, 5);
}

TEST_F(HudTest, AWeaponCardShowsOneRankBarForEachRankAndAtLeastThree)
{
    struct Case {
        int rank;
        std::vector<double> frames;
    };
    // Frame 1 is a bar for a rank reached and frame 0 an empty one. Rank 1 is filled up to three
    // bars with two empty ones, and rank 5 goes past three without being cut.
    for (const Case& c : {Case{1, {1, 0, 0}}, {3, {1, 1, 1}}, {5, {1, 1, 1, 1, 1}}}) {
        begin(mode_stage);
        const std::string gun = g->ds_weapon.name_list.at(1);
        g->ds_weapon.find(gun)->rank = c.rank;
        auto& card = g->create<control_weapon_type>(400, 300);
        card.name_id = gun;
        card.select = true;
        card.active = true;
        // Called directly rather than by drawing a whole picture, so the recorded bars are this
        // card's alone.
        card.on_draw_gui();
        std::vector<double> frames;
        for (const SpriteDraw& s : drawn("s_ui_bar"))
            frames.push_back(s.frame);
        EXPECT_EQ(frames, c.frames) << "rank " << c.rank;
        next_run();
    }
}

TEST_F(HudTest, ACardShowsTheBadgeOnTheHeldGunAndTheLockOnAShopGunNotOwned)
{
    hero_at(300, floor_y - 24);
    begin(mode_stage);
    const std::string held = g->ds_weapon.name_list.at(1), other = g->ds_weapon.name_list.at(2);
    // The chooser's cards take the held gun from the hero himself. The shop drawing further down
    // goes by the weapon table's current gun and its list of unlocked ones.
    hero()->weapon = held;
    for (const std::string& gun : {held, other}) {
        auto& card = g->create<control_weapon_type>(400, 300);
        card.name_id = gun;
        card.active = true;
        card.on_draw_gui();
        EXPECT_EQ(drawn("s_ui_equip").size(), gun == held ? 1u : 0u) << gun;
        EXPECT_TRUE(drawn("s_ui_lock").empty()) << "the chooser offers only what he has";
        EXPECT_EQ(drawn("s_weapon_type").size(), 0u) << "not selected";
        // Both cards record into one list, so the first one's badge would otherwise be counted for
        // the second.
        rec->sprites.clear();
    }
    g->ds_weapon.current = held;
    g->ds_weapon.unlock_list = {held};
    // Both animations live outside the loop and pass from one card to the next, which is what lets
    // the second card reset the badge's animation.
    AnimSelect pulse;
    AnimEquip pop;
    // The order matters for the last check: the held gun comes first and shows the badge, then the
    // other gun's card, without a badge, sets its alpha back to 0.
    for (const std::string& gun : {held, other}) {
        button& card = g->create<control_weapon_type>(400, 300);
        card.name_id = gun;
        sc_draw_weapon_ui(card, {.select = &pulse, .equip = &pop});
        EXPECT_EQ(drawn("s_ui_equip").size(), gun == held ? 1u : 0u) << gun;
        EXPECT_EQ(drawn("s_ui_lock").size(), gun == held ? 0u : 1u) << gun;
        rec->sprites.clear();
    }
    EXPECT_EQ(pop.alpha, 0) << "another card starts the badge's pop-in again";
}

TEST_F(HudTest, TheBossLevelsCounterShowsTheBossBarUntilTheFinishOpensAndTheFlagAfter)
{
    place(test::boss_ground_kind(), 900, 300);
    hero_at(300, floor_y - 24);
    begin(mode_stage);
    // Puts the game on the stage's boss level, where the counter shows the boss instead of the
    // kills.
    g->level = g->ds_stage.level;
    sc_draw_kill(*g, 100, 60, {}, false);
    // The widest bar is taken, so the check does not depend on how many bars are drawn or in what
    // order.
    double widest = 0;
    for (const DrawnBar& b : bars())
        widest = std::max(widest, b.right - b.left);
    EXPECT_DOUBLE_EQ(widest, 192) << "the boss's health";
    EXPECT_EQ(drawn("s_boss_avatar_1").size(), 1u) << "the stage's boss beside its bar";
    EXPECT_TRUE(drawn("s_obj_finish_air").empty());
    EXPECT_EQ(test::drawn_text(*g, *rec).text, "") << "no kill count";
    // Reading the bars has emptied the shapes but not the sprites, and the avatar from the first
    // drawing would spoil the last check.
    rec->sprites.clear();
    // The last argument alone differs from the first call. It says that the finish is open, and
    // the boss, still in the level, no longer gets a bar.
    sc_draw_kill(*g, 100, 60, {}, true);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(drawn("s_obj_finish_air").size(), 2u) << "the flag, frame 1 and over it 0";
    EXPECT_TRUE(drawn("s_boss_avatar_1").empty());
}

} // namespace
} // namespace qx3
