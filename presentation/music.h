#pragma once
// The music by context: one track at a time, chosen at every room start, looped for the
// title, the intro, a boss and the speedruns, else a playlist shuffled once per run that
// plays through with fades and wraps around. Its persistent controller is made at boot.

#include "engine/instance.h"

#include <string>

namespace qx3 {

class Game;

class controller_music : public Instance {
public:
    QX3_KIND(controller_music, Instance)

    void on_create() override;
    void on_step() override;
    void on_room_start() override;
    void on_clean_up() override;
    void on_draw() override {}
};

// Builds `ds_music` and shuffles the playlist.
void sc_music_config(Game& g);
// Chooses the context at a room start.
void sc_music_controller(Game& g);
// Sets the context; any but `game` plays one of its tracks looped unless it plays already.
void sc_music_mode(Game& g, const std::string& mode);
void sc_music_play(Game& g, const std::string& sound, bool looped);
// The pause screen's eighth of the music volume, at once.
void sc_music_pause(Game& g);
// Back to the music volume over the fade-in's seconds.
void sc_music_resume(Game& g);
void sc_music_stop(Game& g);
// Keeps the playlist going: starts the next track when one ends, fades out each one's end.
void sc_music_check(Game& g);
void sc_music_next(Game& g);

// The music volume and the effect volume of the settings.
double sc_music_volume(const Game& g);
double sc_sound_volume(const Game& g);

} // namespace qx3
