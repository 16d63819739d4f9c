#pragma once
// Text as the player reads it: every caption drawn in the chosen language through one
// routine, and the formats of times and amounts.

#include "assets/fonts.h"
#include "engine/color.h"
#include "engine/draw.h"

#include <string>
#include <string_view>

namespace qx3 {

class Game;
class World;

// How a text is drawn: scaled alike both ways, turned counter-clockwise by `angle` degrees
// about its point, and placed there by its two alignments.
struct TextStyle {
    double scale = 1;
    double angle = 0;
    Color color = c_white;
    double alpha = 1;
    int halign = align_center, valign = align_middle;
    FontId font = font_1;
};

// Draws the text with every "#" as a line break. The colour and alpha go back to white and 1
// afterwards; the alignments and the font stay as set.
void sc_draw_text(World& w, std::string_view text, double x, double y, const TextStyle& style = {});

// Draws the key's translation in its language's font, or the key itself in the font given
// where the language has none, so an untranslated caption stays legible as English.
void sc_locale_draw_text(Game& g, std::string_view key, double x, double y,
                         const TextStyle& style = {});
// A button's caption centred on it in the caption font, shrunk for a long translation but
// never below `smallest`.
void sc_draw_button_caption(Game& g, std::string_view key, double x, double y, double smallest);

// Draws a time in seconds as its whole seconds and a point, right-aligned at (x, y), then
// from the same point the hundredths, cut short rather than rounded, as two digits at 0.7 of
// the scale. Both are centred upright; the style's alignments are not used.
void sc_draw_text_2dec(World& w, double seconds, double x, double y, const TextStyle& style = {});

// The whole number with a comma before each group of three digits from the right.
std::string sc_text_form_3dec(long long n);

} // namespace qx3
