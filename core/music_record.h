#pragma once
// The music state: what plays, in which context, and the tracks of every context.

#include "engine/audio.h"

#include <string>
#include <vector>

namespace qx3 {

struct MusicRecord {
    // The music sound now playing (empty: none) and its voice.
    std::string track;
    VoiceId id = no_voice;
    // `menu`, `game`, `ambient`, `intro` or `boss`; empty before the first room.
    std::string mode;
    double pause_volume = 0.125;
    // Seconds of a playlist track's fade-in (and of a resume), and of its fade-out at its end.
    struct {
        double up = 2, down = 8;
    } gain;
    // The playlist, shuffled once, and the index of the track last started.
    struct {
        std::vector<std::string> list;
        int index = -1;
    } game;
    std::vector<std::string> menu, intro, boss, ambient;
};

} // namespace qx3
