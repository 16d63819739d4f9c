#pragma once
// The game's music, written as note patterns: a key, a tempo, a chord to each bar, a
// melody, a bass line and drum patterns, played by a small band of synthesised instruments.

#include "assets/synth.h"

#include <string>
#include <vector>

namespace qx3 {

struct Track {
    std::string name;
    double bpm = 120;
    int root = 57;                // MIDI note of the key's first degree
    std::vector<int> scale;       // semitones of its seven degrees
    std::vector<int> chords;      // the degree each bar's chord stands on
    std::string melody;           // eight tokens a bar: a degree, "." rest, "-" held on
    std::string bass;             // eight tokens a bar: "r" root, "5" fifth, "8" octave
    std::string kick, snare, hat; // sixteen steps a bar: "x" hit, "o" soft
    int cycles = 2;               // times the chords come round
    bool loop = false;
    Wave lead = Wave::square;
    double lead_cutoff = 3000;
    bool bells = false; // the melody rings as bells, for the calm tracks
};

std::vector<Track> game_tracks();

Buffer render_track(const Track& track);
long track_length(const Track& track);

} // namespace qx3
