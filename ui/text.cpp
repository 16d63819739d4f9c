/*
 * Sends captions, times and amounts through one drawing routine that sets the style in full before
 * it draws. Captions are translated first, and times are split into whole seconds and hundredths
 * drawn as two texts meeting at one point.
 */
#include "ui/text.h"

#include "core/game.h"
#include "core/locale.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

struct TimeParts {
    bool negative = false;
    long long whole = 0;
    int hundredths = 0;
};

// A time is read to the nearest millionth before it is cut to hundredths, so one that a
// double cannot hold exactly (65.29 is stored a hair below) keeps its written hundredths.
TimeParts split_time(double seconds)
{
    // The limit keeps the millionths within a long long: 1e12 seconds make 1e18. An infinite or
    // undefined time reads as 0.
    constexpr double longest = 1e12;
    const double t = std::isfinite(seconds) ? std::clamp(seconds, -longest, longest) : 0;
    const long long millionths = std::llround(std::abs(t) * 1e6);
    // 65.29 gives 65290000 millionths, so 65 whole and 6529 % 100 = 29. The sign is kept apart
    // because -0.5 has a whole part of 0, and it is dropped when the time rounds to nothing.
    return {t < 0 && millionths > 0, millionths / 1000000,
            static_cast<int>(millionths / 10000 % 100)};
}

} // namespace

void sc_draw_text(World& w, std::string_view text, double x, double y, const TextStyle& style)
{
    Draw& d = w.draw;
    d.color = style.color;
    d.alpha = style.alpha;
    d.halign = style.halign;
    d.valign = style.valign;
    d.font = style.font;
    d.text(x, y, text, style.scale, style.scale, style.angle);
    d.alpha = 1;
    d.color = c_white;
}

void sc_locale_draw_text(Game& g, std::string_view key, double x, double y, const TextStyle& style)
{
    const auto translation = sc_locale(g, key);
    if (!translation) {
        sc_draw_text(g, key, x, y, style);
        return;
    }
    // Only the font changes with the language; size, place and colour stay the caller's.
    TextStyle translated = style;
    translated.font = sc_locale_font(g, style.font);
    sc_draw_text(g, *translation, x, y, translated);
}

void sc_draw_button_caption(Game& g, std::string_view key, double x, double y, double smallest)
{
    const double s = std::max(smallest, sc_locale_resize(g, key));
    sc_locale_draw_text(g, key, x, y, {.scale = s, .font = font_2});
}

void sc_draw_text_2dec(World& w, double seconds, double x, double y, const TextStyle& style)
{
    const TimeParts t = split_time(seconds);
    TextStyle part = style;
    part.valign = align_middle;
    part.halign = align_right;
    sc_draw_text(w, (t.negative ? "-" : "") + std::to_string(t.whole) + ".", x, y, part);
    part.halign = align_left;
    part.scale = style.scale * 0.7;
    // The leading zero keeps 5.07 from reading as 5.7.
    const std::string hundredths = (t.hundredths < 10 ? "0" : "") + std::to_string(t.hundredths);
    sc_draw_text(w, hundredths, x, y, part);
}

std::string sc_text_form_3dec(long long n)
{
    // Negated as unsigned, because the smallest long long has no positive counterpart and negating
    // it as signed would overflow.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out = n < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 commas fall where 6 and 3 digits remain, giving 1,234,567; the test on i
        // keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace qx3
