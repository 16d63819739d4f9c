/*
 * Boots a game under an audio recorder and swaps its tracks for tones of constant level, so a
 * recorded sample divided by that level is the gain. The helpers turn game steps into sample
 * positions and search the recorder's list for when a sound began.
 */
#include "tests/presentation/hearing_fixture.h"

#include "assets/art.h"

#include <cmath>

namespace qx3::test {

HearingTest::HearingTest()
{
    new_run();
    // The recorder is in place before the boot, so the first sound of the title is caught too.
    heard = &listen(*g, true);
    for (int n = 1; n <= 7; ++n)
        tone("snd_music_game_" + std::to_string(n), track_seconds);
    for (const char* name :
         {"snd_music_menu", "snd_music_boss", "snd_ambient_1", "snd_ambient_2", "snd_ambient_3"})
        tone(name, 4);
    total = &boot();
    add_game_sprites(g->sprites);
}

void HearingTest::tone(const std::string& sound, double seconds)
{
    const auto length = static_cast<long>(std::lround(seconds * sample_rate));
    // Half of full scale is 16384. A tone level of 1 would give 32768, one more than the type
    // holds.
    const auto level = static_cast<std::int16_t>(tone_level * 32768);
    g->audio.sounds.add(
        {sound, length, [=] { return Samples(static_cast<size_t>(length), level); }});
}

double HearingTest::gain_at(long step) const
{
    // A negative step wraps to a huge index and so answers -1, like a step not yet mixed.
    const auto at = static_cast<size_t>(step * samples_per_step);
    const auto& s = heard->samples();
    return at < s.size() ? s[at] / tone_level : -1;
}

const Heard* HearingTest::last_heard(const std::string& sound) const
{
    const auto& all = heard->heard();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->sound == sound)
            return &*it;
    return nullptr;
}

long HearingTest::began(const std::string& sound) const
{
    const Heard* h = last_heard(sound);
    return h ? h->step : -1;
}

long HearingTest::step_until(const std::string& sound, int limit)
{
    // Counting beginnings means that a sound already playing is not taken for a new one.
    const int before = heard->count(sound);
    for (int n = 0; n < limit && heard->count(sound) == before; ++n)
        g->step();
    return heard->count(sound) > before ? began(sound) : -1;
}

} // namespace qx3::test
