/*
 * Keeps one music voice going and picks what it plays from the room and game mode. At a room start
 * the context is worked out and stored as the mode; the looped modes start their track there,
 * while `game` only sets the mode and leaves the playlist to the check made each step. The track
 * name and voice id in `ds_music` are the shared state: play sets them, stop clears them, and the
 * fades and the pause act on that voice.
 */
#include "presentation/music.h"

#include "core/controller_total.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "core/screen_codes.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qx3 {
namespace {

const std::vector<std::string>* tracks_of(const MusicRecord& m, const std::string& mode)
{
    if (mode == "menu")
        return &m.menu;
    if (mode == "intro")
        return &m.intro;
    if (mode == "boss")
        return &m.boss;
    if (mode == "ambient")
        return &m.ambient;
    // `game` has no list here, so setting that mode starts nothing; the step check moves the
    // playlist on.
    return nullptr;
}

bool in_playlist(const MusicRecord& m, const std::string& track)
{
    return std::find(m.game.list.begin(), m.game.list.end(), track) != m.game.list.end();
}

int screen_shown(const Game& g)
{
    const auto* total = g.first<controller_total>();
    return total ? total->ui_type : screen_none;
}

std::string room_context(const Game& g)
{
    if (g.room() == room_menu) {
        const int screen = screen_shown(g);
        return screen == screen_logo || screen == screen_gdpr_dialog ? "menu" : "game";
    }
    // An empty context leaves the mode and the music as they were.
    if (!sc_level_has(g, named_controller_game()))
        return "";
    if (g.game_mode == mode_speedrun && g.ds_setting.music.ambient)
        return "ambient";
    if (g.game_mode == mode_intro)
        return "intro";
    // The order decides: speedrun ambience and the intro are tested before the boss, which needs
    // the stage mode and the level that `ds_stage` names.
    if (g.game_mode == mode_stage && g.level == g.ds_stage.level)
        return "boss";
    return "game";
}

} // namespace

void controller_music::on_create()
{
    persistent = true;
    sc_music_config(game());
}

void controller_music::on_step()
{
    sc_music_check(game());
}

void controller_music::on_room_start()
{
    sc_music_controller(game());
}

void controller_music::on_clean_up()
{
    // With the list empty the step check returns at once, so no further playlist track is started.
    game().ds_music.game.list.clear();
}

double sc_music_volume(const Game& g)
{
    return g.ds_setting.music.current * g.ds_setting.music.gain;
}

double sc_sound_volume(const Game& g)
{
    return g.ds_setting.sound.current * g.ds_setting.sound.gain;
}

void sc_music_config(Game& g)
{
    MusicRecord& m = g.ds_music = {};
    for (int n = 1; n <= 7; ++n)
        m.game.list.push_back("snd_music_game_" + std::to_string(n));
    g.audio.random.shuffle(m.game.list);
    m.menu = {"snd_music_menu"};
    m.intro = {"snd_music_menu"};
    m.boss = {"snd_music_boss"};
    m.ambient = {"snd_ambient_1", "snd_ambient_2", "snd_ambient_3"};
}

void sc_music_controller(Game& g)
{
    const std::string mode = room_context(g);
    if (!mode.empty())
        sc_music_mode(g, mode);
}

void sc_music_mode(Game& g, const std::string& mode)
{
    MusicRecord& m = g.ds_music;
    m.mode = mode;
    const std::vector<std::string>* tracks = tracks_of(m, mode);
    if (!tracks || tracks->empty())
        return;
    const std::string& track = g.audio.random.pick(std::span<const std::string>(*tracks));
    // A track already sounding goes on across a room change instead of starting over.
    if (!g.audio.playing(g.audio.sounds.find(track)))
        sc_music_play(g, track, true);
}

// `sound` must not refer to `ds_music.track`, which the stop clears before the name is read.
void sc_music_play(Game& g, const std::string& sound, bool looped)
{
    MusicRecord& m = g.ds_music;
    sc_music_stop(g);
    m.track = sound;
    m.id = g.audio.play_music(g.audio.sounds.find(sound), looped);
    // Silenced first, so that a playlist track rises from nothing over `gain.up`; a looped one
    // gets its full volume at once.
    g.audio.gain(m.id, 0, 0);
    g.audio.gain(m.id, sc_music_volume(g), looped ? 0 : m.gain.up);
}

void sc_music_pause(Game& g)
{
    const MusicRecord& m = g.ds_music;
    g.audio.gain(m.id, sc_music_volume(g) * m.pause_volume, 0);
}

void sc_music_resume(Game& g)
{
    const MusicRecord& m = g.ds_music;
    g.audio.gain(m.id, sc_music_volume(g), m.gain.up);
}

void sc_music_stop(Game& g)
{
    MusicRecord& m = g.ds_music;
    g.audio.stop(m.id);
    m.track.clear();
    m.id = no_voice;
}

void sc_music_check(Game& g)
{
    MusicRecord& m = g.ds_music;
    if (m.mode != "game" || m.game.list.empty())
        return;
    const SoundId sound = g.audio.sounds.find(m.track);
    // A track left over from another mode is not in the playlist, so it gives way here. A paused
    // one does not count as ended and keeps its place.
    if (m.track.empty() || !in_playlist(m, m.track) ||
        (!g.audio.playing(sound) && !g.audio.paused(sound))) {
        sc_music_next(g);
        return;
    }
    // The fade starts when the time left is within 0.05 of its own length: with `gain.down` at 2,
    // between 2.05 and 1.95 left.
    const double left = g.audio.length(sound) - g.audio.position(m.id);
    if (std::abs(left - m.gain.down) <= 0.05)
        g.audio.gain(m.id, 0, m.gain.down);
}

void sc_music_next(Game& g)
{
    MusicRecord& m = g.ds_music;
    // Wraps at the end: with seven tracks, index 6 leads to 0. The list must not be empty, which
    // the step check has made sure of.
    m.game.index = (m.game.index + 1) % static_cast<int>(m.game.list.size());
    sc_music_play(g, m.game.list[static_cast<size_t>(m.game.index)], false);
    // Must follow the play, which gives the new voice and aims it at full volume; a track that
    // starts under the pause screen is lowered again here.
    if (g.pause && screen_shown(g) == screen_pause)
        sc_music_pause(g);
}

} // namespace qx3
