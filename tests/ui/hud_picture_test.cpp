// The HUD as the player sees it, read from headless pictures: a walker's bar shows its share of
// health in the blended colour, and the skill button's dial turns clockwise from the right.

#include "combat/creature.h"
#include "engine/color_layer.h"
#include "tests/level/level_fixture.h"
#include "ui/control_skill.h"
#include "ui/hud.h"

namespace qx3 {
namespace {

constexpr Color sky = 0x805020;

// Draws the level's bars in the world pass, as the level controller's end-of-world pass does.
class bars_pass : public Instance {
public:
    QX3_KIND(bars_pass, Instance)
    void on_draw() override { sc_draw_bar_controller(game(), false); }
};

class HudPicture : public test::LevelTest {
protected:
    // A room the picture shows whole and at its own size, on a plain sky.
    RoomData plain()
    {
        RoomData r = test::room("plain", 640, 360);
        r.view = {640, 360, 0, 0, 640, 360};
        r.layers.push_back(color_layer(sky, 1000));
        return r;
    }
    void enter(const RoomData& r)
    {
        g->add_room(r);
        ASSERT_TRUE(g->enter_room(r.name)) << g->room_error();
    }
};

int red(Color c)
{
    return static_cast<int>(c & 0xFF);
}
int green(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}

TEST_F(HudPicture, AWalkerAtHalfHealthShowsTheMidpointColourToHalfItsBar)
{
    RoomData r = plain();
    test::put(r, kind_of<bars_pass>(), 0, 0);
    test::put(r, kind_of<enemy_ground>(), 320, 200);
    g->game_mode = mode_stage;
    enter(r);
    auto& walker = *g->first<enemy_ground>();
    walker._health = walker.health_max / 2;
    const Picture p = test::picture(*g);
    ASSERT_EQ(walker.bar_width, 64);
    ASSERT_EQ(walker.bar_height, 12);
    // The display is larger than the view: the picture shows the world scaled by k.
    const double k = p.width / 640.0;
    auto at = [&](double dx, double dy) {
        return p.color_at(static_cast<int>(k * (walker.x + walker.bar_x + dx)),
                          static_cast<int>(k * (walker.y + walker.bar_y + dy)));
    };
    for (int dx : {-28, -16, -4}) {
        const Color c = at(dx, 0);
        EXPECT_NEAR(red(c), 128, 4) << dx;
        EXPECT_NEAR(green(c), 64, 4) << dx;
        EXPECT_EQ(c >> 16, 0u) << dx;
    }
    for (int dx : {4, 16, 28})
        EXPECT_EQ(at(dx, 0), c_black) << dx;
    EXPECT_EQ(at(40, 0), sky) << "the bar is 64 wide";
    EXPECT_EQ(at(0, -10), sky) << "and 12 high; no shield bar above";
}

TEST_F(HudPicture, AHalfChargedSkillButtonShowsItsDialBelowTheIconsCentre)
{
    RoomData r = plain();
    enter(r);
    ArtEntry& art = g->ds_art.add("boost_speed");
    art._type = art_boost_speed;
    art.skin = "s_art_boost_speed";
    auto& b = g->create<control_skill>(320, 180);
    b.active = true;
    b._visual_scale = 1;
    b.skill_name = "boost_speed";
    b.skill_type = art_boost_speed;
    b.skill_timer = 480;
    b.skill_reload = 720;
    b._skill_reload = 360;
    const Picture p = test::picture(*g);
    ASSERT_LT(b._skill_reload, b.skill_reload) << "still charging";
    // Outside the icon's 104 px tile and inside the dial's 72 px reach; the screen-space pass
    // draws at the display's own pixels.
    for (auto [dx, dy] : {std::pair{0, 64}, {-30, 60}, {30, 60}})
        EXPECT_NE(p.color_at(320 + dx, 180 + dy), sky) << dx << ", " << dy << " is dimmed";
    for (auto [dx, dy] : {std::pair{0, -64}, {-30, -60}, {30, -60}})
        EXPECT_EQ(p.color_at(320 + dx, 180 + dy), sky) << dx << ", " << dy << " is clear";
    EXPECT_EQ(p.color_at(320, 180 + 80), sky) << "beyond the dial";
}

} // namespace
} // namespace qx3
