#pragma once
// The look-ups that draw a text in the chosen language: its translation, the font to draw
// it in, the scale that keeps a longer translation within the key's room, and the flag.

#include "engine/sprite_font.h"

#include <optional>
#include <string>
#include <string_view>

namespace qx3 {

class Game;

// The key's text in the current language, or nothing where the key itself is shown: in
// English, for a key the table does not hold, or one the language leaves untranslated.
// Brazilian Portuguese falls back to Portuguese. The empty key is "" in every language.
std::optional<std::string> sc_locale(const Game& g, std::string_view key);

// The font a translation is drawn in: Russian and Turkish draw font_1 and font_2 in their
// own alphabets; every other font and language keeps the font given.
FontId sc_locale_font(const Game& g, FontId font);

// The factor on a caption's scale so its translation takes no more room than the key: the
// key's length over the translation's, in characters, and never above 1.
double sc_locale_resize(const Game& g, std::string_view key);

// The current language's frame of the flag picture.
int sc_locale_flag(const Game& g);

} // namespace qx3
