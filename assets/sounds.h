#pragma once
// The game's sound catalogue: every effect and music track by name, made by our own
// synthesiser the first time each is played, unless assets/override/NAME.wav stands in for
// it (any rate and channels; it plays as 16-bit mono at the game's rate).

#include "engine/sound.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qx3 {

// Adds every sound of the game to a catalogue.
void add_game_sounds(SoundCatalogue& sounds);
void add_game_sounds(SoundCatalogue& sounds, const std::filesystem::path& override_folder);

// Every sound name of the game, the music first, then the effects.
std::vector<std::string> game_sound_names();

} // namespace qx3
