/*
 * Picks an effect, scales its volume by distance and starts it, giving up early wherever nothing
 * would be heard.
 */
#include "presentation/sound.h"

#include "core/game.h"
#include "presentation/music.h"

#include <cmath>
#include <span>
#include <string>

namespace qx3 {

double sc_sound_distance(const Game& g, const Instance& source)
{
    const double w = g.view.width;
    const double d =
        std::hypot(source.x - (g.view.x + w / 2), source.y - (g.view.y + g.view.height / 2));
    // With a view 800 wide, 400 pixels away is full, 600 is half and 800 is silent. These two
    // returns also keep a zero width away from the division.
    if (d <= w / 2)
        return 1;
    if (d >= w)
        return 0;
    return (w - d) / (w / 2);
}

void sc_sound(Game& g, std::initializer_list<std::string_view> sounds, const Instance* source)
{
    double volume = sc_sound_volume(g);
    if (volume <= 0 || sounds.size() == 0)
        return;
    // A muted game returns before this draw; it comes from g.audio.random, not the g.random that
    // bodies roll with.
    const std::string_view name = g.audio.random.pick(std::span<const std::string_view>(sounds));
    if (name.empty())
        return;
    if (source)
        volume *= sc_sound_distance(g, *source);
    // A silent effect would only take a channel from one that is heard.
    if (volume <= 0)
        return;
    const VoiceId voice = g.audio.play(g.audio.sounds.find(name), sound_priority, false);
    g.audio.gain(voice, volume, 0);
}

} // namespace qx3
