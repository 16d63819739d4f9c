/*
 * Looks up the table in g.locale by the language set in g.ds_setting, which is read afresh on each
 * call, so a change of language shows at once. The text look-up also feeds the caption scale; font
 * and flag depend on the setting alone.
 */
#include "core/locale.h"

#include "assets/fonts.h"
#include "core/codes.h"
#include "core/game.h"

#include <algorithm>

namespace qx3 {
namespace {

const std::string* text_of(const std::map<int, std::string>& texts, int language)
{
    const auto at = texts.find(language);
    return at == texts.end() ? nullptr : &at->second;
}

} // namespace

std::optional<std::string> sc_locale(const Game& g, std::string_view key)
{
    // Comes before the English test, so the empty key gives an empty text there too, not
    // "nothing".
    if (key.empty())
        return std::string();
    const int language = g.ds_setting.locale;
    if (language == locale_english || language == locale_english_us)
        return std::nullopt;
    const auto row = g.locale.entries.find(key);
    if (row == g.locale.entries.end())
        return std::nullopt;
    const std::string* text = text_of(row->second, language);
    // Only a key without a Brazilian text gets here: "play" falls back to "jogar", while "review"
    // has its own "avaliar".
    if (!text && language == locale_brazilian)
        text = text_of(row->second, locale_portuguese);
    if (!text)
        return std::nullopt;
    return *text;
}

FontId sc_locale_font(const Game& g, FontId font)
{
    const int language = g.ds_setting.locale;
    if (font != font_1 && font != font_2)
        return font;
    if (language == locale_russian)
        return font == font_1 ? font_1_ru : font_2_ru;
    if (language == locale_turkish)
        return font == font_1 ? font_1_tr : font_2_tr;
    return font;
}

double sc_locale_resize(const Game& g, std::string_view key)
{
    const auto text = sc_locale(g, key);
    if (!text)
        return 1;
    const double translated = static_cast<double>(utf8_decode(*text).size());
    // The empty key ends here, which avoids dividing by 0.
    if (translated == 0)
        return 1;
    // Counted in characters, not bytes: "play" against "играть" is 4 / 6, about 0.67, although the
    // Russian text takes 12 bytes.
    return std::min(1.0, static_cast<double>(utf8_decode(key).size()) / translated);
}

int sc_locale_flag(const Game& g)
{
    const int language = g.ds_setting.locale;
    // The id itself is the frame, so the ids from English to Chinese must keep the order of the
    // flag frames. An id outside that range shows frame 0.
    return language >= locale_english && language <= locale_chinese ? language : 0;
}

} // namespace qx3
