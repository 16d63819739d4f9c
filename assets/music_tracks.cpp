/*
 * Holds the game's music as short text patterns and renders it to samples. game_tracks gives the
 * table, and render_track turns one entry into a buffer by having a Player mix the track bar by
 * bar, then adding room sound and setting the loudness. Bars, beats and notes are placed in
 * seconds from the track's start, and every instrument adds into the same buffer. Loops fold their
 * tail back over the start, while other tracks get a closing chord and a fade.
 */
#include "assets/music_tracks.h"

#include <cmath>
#include <sstream>

namespace qx3 {
namespace {

// Each scale lists the semitones of its seven degrees above the root. Player::pitch indexes it
// with 0 to 6, so a shorter scale would be read past its end.
const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> mixolydian{0, 2, 4, 5, 7, 9, 10};
const std::vector<int> phrygian{0, 1, 3, 5, 7, 8, 10};
const std::vector<int> harmonic{0, 2, 3, 5, 7, 8, 11};

// A non-looped track ends on its first chord, left to ring this long.
constexpr double ending = 3.0;
// The level each track is brought to, and the highest peak it may have afterwards; render_track
// obeys whichever asks for the smaller scale.
constexpr double music_rms = 0.07, music_ceiling = 0.5;

std::vector<std::string> tokens(const std::string& line)
{
    // Splits on white space and drops the bar lines, which only help the reader. A "|" must stand
    // alone: joined to a note it would stay in the token. A blank line gives an empty list, which
    // play_bar checks for.
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        if (t != "|")
            out.push_back(t);
    return out;
}

// Plays one track into one buffer. It keeps references to both, so they must outlive it. beat is
// worked out from track and bar from beat, and members are initialised in the order declared, so
// that order matters.
struct Player {
    const Track& track;
    Buffer& out;
    ToneCache notes;
    // In seconds: at 120 bpm a beat is 0.5 and a bar of four beats is 2.
    double beat = 60 / track.bpm;
    double bar = 4 * beat;

    double pitch(int degree, int base) const
    {
        // floor and the double modulo let degrees run below 0 and above 6. Degree 9 is octave 1,
        // step 2, which in dorian adds 12 + 3 semitones; degree -1 is step 6 of the octave below,
        // where plain division would give octave 0.
        const int octave = static_cast<int>(std::floor(degree / 7.0));
        const int step = ((degree % 7) + 7) % 7;
        return base + 12 * octave + track.scale[static_cast<size_t>(step)];
    }

    void lead(double at, double length, double note)
    {
        // A bell ignores the length asked for: the note itself is 0.02 s and the long envelope
        // makes the ring. The second sine, an octave higher, dies away sooner, so the strike is
        // bright and the tail soft.
        if (track.bells) {
            const double f = note_hz(note);
            notes.add(out, {.wave = Wave::sine,
                            .start = at,
                            .length = 0.02,
                            .freq = f,
                            .gain = 0.3,
                            .env = {0.004, 1.6, 0, 1.0},
                            .detune = 4});
            notes.add(out, {.wave = Wave::sine,
                            .start = at,
                            .length = 0.02,
                            .freq = f * 2,
                            .gain = 0.1,
                            .env = {0.004, 0.7, 0, 0.6}});
            // Leaving here also means the cutoff is not used for bells, whose table entries set it
            // to 0.
            return;
        }
        // The filter closes to 0.7 of its cutoff over the note, so a held note grows duller: 3000
        // falls to 2100.
        notes.add(out, {.wave = track.lead,
                        .start = at,
                        .length = length,
                        .freq = note_hz(note),
                        .gain = 0.22,
                        .env = {0.008, 0.3, 0.55, 0.08},
                        .lowpass = track.lead_cutoff,
                        .lowpass_end = track.lead_cutoff * 0.7,
                        .vibrato_rate = 5.5,
                        .vibrato_depth = 0.1,
                        .duty = 0.4});
    }

    void bass(double at, double length, double note)
    {
        // The filter falls from 900 to 350, which gives each note a plucked front and a dark body.
        notes.add(out, {.wave = Wave::saw,
                        .start = at,
                        .length = length,
                        .freq = note_hz(note),
                        .gain = 0.38,
                        .env = {0.005, 0.25, 0.5, 0.05},
                        .lowpass = 900,
                        .lowpass_end = 350,
                        .resonance = 0.3});
    }

    void pad(double at, double length, int degree, double gain)
    {
        const double attack = track.bells ? 0.8 : 0.25;
        // Every other degree of the scale makes a triad, so the scale decides whether it is major
        // or minor. In the minor scale degree 0 gives 0, 3, 7 and degree 5 gives 8, 12, 15.
        for (int d : {degree, degree + 2, degree + 4})
            notes.add(out, {.wave = Wave::saw,
                            .start = at,
                            .length = length,
                            .freq = note_hz(pitch(d, track.root)),
                            .gain = gain,
                            .env = {attack, 0.6, 0.8, 0.5},
                            .lowpass = 1300,
                            .lowpass_end = 1000,
                            .detune = 12});
    }

    void arp(double at, int degree)
    {
        const double s = beat / 4;
        for (int i = 0; i < 16; ++i) {
            // i % 3 picks the chord note and (i / 3) % 2 lifts every second group by seven
            // degrees, an octave. The offsets run 0, 2, 4, 7, 9, 11 and repeat; 16 is no multiple
            // of 6, so the bar line cuts the figure and the next bar starts it afresh.
            const int d = degree + 2 * (i % 3) + 7 * ((i / 3) % 2);
            notes.add(out, {.wave = Wave::triangle,
                            .start = at + i * s,
                            .length = s * 0.5,
                            .freq = note_hz(pitch(d, track.root + 12)),
                            .gain = 0.07,
                            .env = {0.003, 0.08, 0.2, 0.04}});
        }
    }

    void kick(double at, double gain)
    {
        // The fast fall from 150 to 46 Hz is the thump; the short high-passed noise after it adds
        // the click of the beater.
        notes.add(out, {.wave = Wave::sine,
                        .start = at,
                        .length = 0.03,
                        .freq = 150,
                        .freq_end = 46,
                        .gain = 0.8 * gain,
                        .env = {0.001, 0.28, 0, 0.1}});
        notes.add(out, {.wave = Wave::noise,
                        .start = at,
                        .length = 0.002,
                        .freq = 44100,
                        .gain = 0.15 * gain,
                        .env = {0.0005, 0.006, 0, 0.004},
                        .highpass = 2000});
    }

    void snare(double at, double gain)
    {
        // Noise between 500 and 7000 Hz gives the rattle, and the falling triangle below gives the
        // drum its body.
        notes.add(out, {.wave = Wave::noise,
                        .start = at,
                        .length = 0.02,
                        .freq = 44100,
                        .gain = 0.4 * gain,
                        .env = {0.001, 0.14, 0, 0.08},
                        .lowpass = 7000,
                        .highpass = 500,
                        .seed = 7});
        notes.add(out, {.wave = Wave::triangle,
                        .start = at,
                        .length = 0.03,
                        .freq = 200,
                        .freq_end = 150,
                        .gain = 0.3 * gain,
                        .env = {0.001, 0.08, 0, 0.04}});
    }

    void hat(double at, double gain)
    {
        notes.add(out, {.wave = Wave::noise,
                        .start = at,
                        .length = 0.004,
                        .freq = 44100,
                        .gain = 0.12 * gain,
                        .env = {0.0005, 0.035, 0, 0.02},
                        .highpass = 7000,
                        .seed = 11});
    }

    // One drum line across a bar: "x" a full hit, "o" a soft one.
    template <class Hit> void drums(const std::string& line, double at, Hit hit)
    {
        // Each character is a sixteenth note, so index 4 falls on the second beat. Other
        // characters are rests, a short line leaves the remainder silent, and the limit of 16
        // keeps hits out of the next bar.
        for (size_t i = 0; i < line.size() && i < 16; ++i)
            if (line[i] == 'x' || line[i] == 'o')
                hit(at + static_cast<double>(i) * beat / 4, line[i] == 'x' ? 1.0 : 0.5);
    }

    // Notes of an eight-token line: each runs on through the "-" that follow it.
    template <class Sound>
    void line(const std::vector<std::string>& notes, size_t from, double at, Sound sound)
    {
        // The parameter notes hides the tone cache of the same name here. It must not be empty,
        // because its size is the divisor below; play_bar checks that first.
        const double eighth = beat / 2;
        for (size_t i = 0; i < 8; ++i) {
            const std::string& t = notes[(from + i) % notes.size()];
            // A "-" met here has no note before it in this bar, so it is silent: a note can't be
            // held across a bar line.
            if (t == "." || t == "-")
                continue;
            size_t held = 1;
            while (i + held < 8 && notes[(from + i + held) % notes.size()] == "-")
                ++held;
            // The factor 0.92 leaves a small gap before the next note. At 120 bpm "4 - - -" holds
            // four eighths of 0.25 s and sounds for 0.92 s.
            sound(at + static_cast<double>(i) * eighth, eighth * static_cast<double>(held) * 0.92,
                  t);
        }
    }

    // n counts bars over the whole track and cycle counts passes through the chords. Tracks that
    // don't loop get a shape: the first cycle goes without melody and snare, and the last but one
    // lifts the melody an octave. With five cycles that is cycle 3, which as an odd cycle has the
    // arpeggio too.
    void play_bar(int n, int cycle)
    {
        const std::vector<std::string> melody = tokens(track.melody);
        const std::vector<std::string> bass_line = tokens(track.bass);
        const int degree = track.chords[static_cast<size_t>(n) % track.chords.size()];
        const double at = n * bar;
        const bool intro = !track.loop && cycle == 0;
        const int octave = !track.loop && cycle == track.cycles - 2 ? 12 : 0;
        // The pad stops just before the bar line, and its release of 0.5 s carries it into the
        // next chord.
        pad(at, bar - 0.05, degree, track.bells ? 0.07 : 0.045);
        // Each bar reads the next eight tokens and wraps at the end, so 32 tokens last four bars.
        // They are degrees of the scale, whatever the chord, and std::stoi throws on a token that
        // isn't a number.
        if (!melody.empty() && !intro)
            line(melody, static_cast<size_t>(n) * 8, at, [&](double t, double len, auto& tok) {
                lead(t, len, pitch(std::stoi(tok), track.root + 12) + octave);
            });
        if (!bass_line.empty())
            line(bass_line, 0, at, [&](double t, double len, auto& tok) {
                const int d = degree + (tok == "5" ? 4 : tok == "8" ? 7 : 0);
                bass(t, len, pitch(d, track.root - 24));
            });
        if (!track.bells && cycle % 2 == 1)
            arp(at, degree);
        drums(track.kick, at, [&](double t, double g) { kick(t, g); });
        if (!intro)
            drums(track.snare, at, [&](double t, double g) { snare(t, g); });
        drums(track.hat, at, [&](double t, double g) { hat(t, g); });
    }

    void close(double at)
    {
        // Ends on degree 0 whatever chord came last, so the track comes to rest on its home note.
        pad(at, 1.2, 0, 0.06);
        bass(at, 1.2, pitch(0, track.root - 24));
        lead(at, 1.2, pitch(0, track.root + 12));
        kick(at, 1);
    }
};

void fade_end(Buffer& b, double seconds)
{
    // n is capped at the buffer's size, so a short or empty buffer is fine. The loop runs
    // backwards from the last sample, which is multiplied by 0, up to nearly full level.
    const auto n = std::min(b.size(), static_cast<size_t>(seconds * seconds_to_samples));
    for (size_t i = 0; i < n; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

double rms(const Buffer& b)
{
    double sum = 0;
    for (float v : b)
        sum += double(v) * v;
    // An empty buffer gives 0 instead of a division by zero.
    return b.empty() ? 0 : std::sqrt(sum / static_cast<double>(b.size()));
}

int bars(const Track& t)
{
    // Each chord lasts one bar, so four chords over five cycles make 20 bars.
    return static_cast<int>(t.chords.size()) * t.cycles;
}

} // namespace

std::vector<Track> game_tracks()
{
    // Entries are filled by position, so the order of the values matters. Drum lines take 16
    // characters and melodies eight tokens to the bar. Where a melody is split over two literals
    // the first must end in a space: without it the bar line and the next note would join into one
    // token, and std::stoi would throw.
    return {
        {"snd_music_menu",
         96,
         62,
         dorian,
         {0, 5, 3, 4},
         "4 - 2 3 4 - 7 - | 6 - 4 - 2 - . . | 3 - 2 0 1 - 2 - | 4 - - - . . . .",
         "r . r 5 8 . 5 .",
         "x...x.....x.x...",
         "....x.......x...",
         "x.x.x.x.x.x.x.xo",
         4,
         true,
         Wave::square,
         2600},
        {"snd_music_boss",
         150,
         52,
         phrygian,
         {0, 0, 1, 6, 0, 0, 5, 6},
         "7 - 7 8 7 - 4 - | 5 - 4 - 3 - 1 - | 7 - 7 8 9 - 8 7 | 8 - 7 - 5 - 4 -",
         "r r 8 r r 8 r 5",
         "x...x...x...x...",
         "....x.......x..x",
         "xoxoxoxoxoxoxoxo",
         2,
         true,
         Wave::saw,
         3600},
        {"snd_ambient_1",
         72,
         57,
         minor,
         {0, 0, 5, 5, 3, 3, 4, 4},
         "4 - - - . . . . | . . 2 - - - . . | 7 - - - 6 - . . | . . . . . . . . | "
         "4 - - - 2 - . . | . . 0 - - - . . | 1 - - - . . . . | . . . . . . . .",
         "r - - - - - - -",
         "x...............",
         "",
         "..o...o...o...o.",
         1,
         true,
         Wave::sine,
         0,
         true},
        {"snd_ambient_2",
         64,
         55,
         mixolydian,
         {0, 3, 0, 6},
         ". . 4 - - - 5 - | 4 - - - . . . . | . . 2 - 1 - 0 - | . . . . . . . .",
         "r - - - 5 - - -",
         "x.......x.......",
         "",
         "....o.......o...",
         2,
         true,
         Wave::sine,
         0,
         true},
        {"snd_ambient_3",
         80,
         50,
         phrygian,
         {0, 1, 0, 6},
         "0 - - - . . 1 - | . . . . . . . . | 4 - - - 3 - 1 - | . . . . . . . .",
         "r - - - - - - -",
         "x.......x.....o.",
         "",
         "o.o.o.o.o.o.o.o.",
         2,
         true,
         Wave::sine,
         0,
         true},
        {"snd_music_game_1",
         124,
         60,
         minor,
         {0, 5, 2, 6},
         "0 - 2 - 4 - 2 4 | 5 - 4 - 2 - . . | 4 - 2 - 0 - 2 4 | 1 - - - . . . .",
         "r . r . 8 . r 5",
         "x...x...x...x...",
         "....x.......x...",
         "..x...x...x...x.",
         5,
         false,
         Wave::square,
         3000},
        {"snd_music_game_2",
         132,
         57,
         dorian,
         {0, 3, 0, 4},
         "7 - 6 4 . 4 6 7 | 8 - 7 - 6 - 4 - | 7 - 6 4 . 4 2 3 | 4 - - - . . . .",
         "r . 8 r . 8 5 .",
         "x.....x...x.....",
         "....x.......x...",
         "xoxoxoxoxoxoxoxo",
         5,
         false,
         Wave::saw,
         2800},
        {"snd_music_game_3",
         116,
         53,
         major,
         {0, 4, 5, 3},
         "2 - 4 - 7 - 6 - | 4 - - - 2 - 1 - | 0 - 2 - 4 - 5 - | 4 - 2 - . . . .",
         "r . 5 . r . 5 .",
         "x.......x.......",
         "....x.......x...",
         "x.x.x.x.x.x.x.x.",
         5,
         false,
         Wave::square,
         3400},
        {"snd_music_game_4",
         140,
         52,
         minor,
         {0, 6, 5, 6},
         "4 4 . 4 5 - 4 - | 2 - 0 - . . 2 - | 4 4 . 4 7 - 6 - | 5 - 4 - . . . .",
         "r r . r 8 . r r",
         "x...x...x...x...",
         "....x.......x.x.",
         "..x...x...x...xo",
         6,
         false,
         Wave::saw,
         3200},
        {"snd_music_game_5",
         108,
         55,
         mixolydian,
         {0, 6, 3, 0},
         "4 - 5 4 2 - 0 - | 6 - 5 - 4 - . . | 4 - 5 4 2 - 4 - | 0 - - - . . . .",
         "r . . r 5 . 6 .",
         "x.....x.x.......",
         "....x.......x...",
         "x.xxx.xxx.xxx.xx",
         5,
         false,
         Wave::triangle,
         4000},
        {"snd_music_game_6",
         128,
         59,
         harmonic,
         {0, 3, 4, 0},
         "0 - 4 - 6 - 7 - | 5 - 3 - 2 - 1 - | 2 - 3 - 4 - 6 - | 7 - - - . . . .",
         "r . r 8 r . 5 .",
         "x...x...x..x..x.",
         "....x.......x...",
         "xoxoxoxoxoxoxoxo",
         5,
         false,
         Wave::square,
         2700},
        {"snd_music_game_7",
         120,
         62,
         major,
         {0, 5, 3, 4},
         "4 - 4 5 4 - 2 - | 0 - 2 - 4 - 5 - | 7 - 7 6 5 - 4 - | 2 - - - 1 - . .",
         "r . 5 . 8 . 5 .",
         "x...x...x...x...",
         "....x.......x...",
         "x.x.x.x.x.x.x.x.",
         5,
         false,
         Wave::saw,
         3000},
    };
}

long track_length(const Track& t)
{
    // The menu track has 16 bars at 96 bpm, 2.5 s each, so it loops after 40 s. A track that
    // doesn't loop gets 3 s more for its closing chord.
    const double seconds = bars(t) * 4 * 60 / t.bpm + (t.loop ? 0 : ending);
    return static_cast<long>(std::lround(seconds * seconds_to_samples));
}

Buffer render_track(const Track& t)
{
    Buffer out;
    // The player starts with an empty tone cache, and beat and bar come from their own
    // initialisers.
    Player p{t, out, {}};
    const int total = bars(t);
    for (int n = 0; n < total; ++n)
        p.play_bar(n, n / static_cast<int>(t.chords.size()));
    if (!t.loop)
        p.close(total * p.bar);
    // The room rings on past the end, and a loop takes that back over its start.
    const long length = track_length(t);
    // Two seconds of extra space give the room sound somewhere to ring before the buffer is cut to
    // its real length.
    out.resize(static_cast<size_t>(length + 2 * seconds_to_samples), 0.0f);
    add_room(out, 0.22, t.bells ? 1.6 : 1.0);
    if (t.loop)
        fold_loop(out, length);
    // Cuts to the length that track_length reports. For a loop this has to follow the folding, or
    // the tail would be lost.
    out.resize(static_cast<size_t>(length), 0.0f);
    // The cut may fall inside a ringing tail, so a fade of 50 ms prevents a click. A loop isn't
    // faded, since its end has to run on into its start.
    if (!t.loop)
        fade_end(out, 0.05);
    // Every track at one loudness, under the effects so they carry over it.
    const double now = rms(out);
    // The smaller scale wins. With an rms of 0.14 and a peak of 0.9 the choice is 0.5 or 0.56, so
    // loudness decides; with 0.05 and 0.8 it is 1.4 or 0.625, so the ceiling holds the track down.
    // This comes last because the room, the folding and the fade all change both figures.
    const double scale = std::min(music_rms / now, music_ceiling / peak(out));
    for (float& v : out)
        v = static_cast<float>(v * scale);
    return out;
}

} // namespace qx3
