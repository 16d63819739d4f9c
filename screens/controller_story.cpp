/*
 * Plays a list of timed pictures and then starts the intro mode. on_step counts the steps of the
 * current frame, moves index on and raises alpha, and on_draw_gui turns index and alpha into a
 * cross-fade from the previous picture. After the last frame on_step sets finish and arms a timer,
 * whose handler empties the list and changes the mode. An empty list makes both the step and the
 * drawing do nothing.
 */
#include "screens/controller_story.h"

#include "core/codes.h"
#include "core/game.h"
#include "level/mode_start.h"
#include "presentation/blood_marks.h"
#include "presentation/music.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr int story_depth = 100;
constexpr int end_delay = 60;
constexpr double band_height = 64;

void picture(controller_story& self, const std::string& name, double alpha)
{
    World& w = self.world();
    const SpriteId s = w.sprites.find(name);
    if (s != no_sprite && alpha > 0)
        w.draw.sprite(s, 0, self.x, self.y, self.scale, self.scale, 0, c_white, alpha);
}

} // namespace

std::vector<StoryFrame> sc_story_intro()
{
    std::vector<StoryFrame> frames{{"s_story_2", 45, ""}};
    for (int i = 0; i < 3; ++i) {
        frames.push_back({"s_story_1", 45, "they came down from the sky"});
        frames.push_back({"s_story_2", 45, "they came down from the sky"});
    }
    frames.push_back({"s_story_3", 120, "and the city fell to the monsters"});
    frames.push_back({"s_story_4", 120, ""});
    frames.push_back({"s_story_5", 120, "one hero is left to fight back"});
    return frames;
}

void controller_story::on_create()
{
    Game& g = game();
    x = g.sW / 2.0;
    y = g.sH / 2.0 - 32;
    depth = story_depth;
    sc_music_stop(g);
    story = sc_story_intro();
}

void controller_story::on_step()
{
    if (story.empty())
        return;
    if (!finish)
        ++_timer;
    // Adding no more than what is left lands alpha on exactly 1: fourteen steps of 0.07 give 0.98
    // and the fifteenth adds 0.02.
    alpha += std::min(alpha_add, 1 - alpha);
    // The count is already 1 at a frame's first check, so a frame needs at least 1 step; one of 0
    // would never match and the story would stay on it.
    if (finish || _timer != story[static_cast<size_t>(index)].steps)
        return;
    ++index;
    alpha = 0;
    _timer = 0;
    if (index < static_cast<int>(story.size()))
        return;
    // Back to the last frame at full alpha: it is still drawn for the 60 steps before the timer
    // fires, and index must stay inside the list.
    index = static_cast<int>(story.size()) - 1;
    alpha = 1;
    finish = true;
    timer[timer_story_end] = end_delay;
}

// The pictures are full-screen, so they go from memory before the intro loads its own.
void controller_story::on_timer(int n)
{
    if (n != timer_story_end)
        return;
    Game& g = game();
    // Emptied before the flush, so that no later draw of this instance asks for the pictures
    // again.
    story.clear();
    if (g.renderer)
        g.renderer->flush_textures();
    sc_mark_ini_clear(g);
    sc_game_mode_start(g, mode_intro);
}

void controller_story::on_draw_gui()
{
    if (story.empty())
        return;
    Game& g = game();
    picture(*this, background, 1);
    const StoryFrame& now = story[static_cast<size_t>(index)];
    if (index == 0) {
        picture(*this, now.picture, 1);
    } else {
        // The two alphas add up to 1, and the background below shows through while both pictures
        // are partly clear. The first frame has no predecessor and is drawn whole.
        picture(*this, story[static_cast<size_t>(index - 1)].picture, 1 - alpha);
        picture(*this, now.picture, alpha);
    }
    Draw& d = world().draw;
    // The bands go over the pictures and the caption over the lower band, at its middle: 32 up
    // from the edge of a band 64 high.
    d.rect_colors(0, 0, g.sW, band_height, 0, 0, 0, 0, 1);
    d.rect_colors(0, g.sH - band_height, g.sW, g.sH, 0, 0, 0, 0, 1);
    if (!now.caption.empty())
        sc_locale_draw_text(g, now.caption, g.sW / 2.0, g.sH - 32.0,
                            {.scale = 0.5, .font = font_2});
}

void controller_story::describe(ValueMap& fields) const
{
    fields["index"] = static_cast<double>(index);
    fields["_timer"] = static_cast<double>(_timer);
    fields["finish"] = finish ? 1.0 : 0.0;
}

} // namespace qx3
