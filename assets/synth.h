#pragma once
// The synthesiser every sound is made with: tones of one wave (or noise) under an envelope,
// with a pitch sweep, a filter sweep and vibrato, laid into a buffer at a time; then a room
// for the music and the loudness every family is brought to.

#include <cstdint>
#include <map>
#include <vector>

namespace qx3 {

using Buffer = std::vector<float>;

enum class Wave { sine, triangle, saw, square, noise };

struct Envelope {
    double attack = 0.004, decay = 0.12, sustain = 0, release = 0.06;
};

struct Tone {
    Wave wave = Wave::sine;
    double start = 0;    // seconds into the sound
    double length = 0.2; // held, before the release
    double freq = 440;
    double freq_end = 0; // 0 keeps the pitch; else an even glide over the held length
    double gain = 1;
    Envelope env;
    double lowpass = 0, lowpass_end = 0; // Hz; 0 leaves the tone open
    double resonance = 0.2;              // 0 to 0.9
    double highpass = 0;
    double vibrato_rate = 0, vibrato_depth = 0; // Hz, semitones
    double duty = 0.5;                          // of a square
    double detune = 0; // cents of a second oscillator beside the first; 0 is one
    std::uint32_t seed = 1;

    double end() const { return start + length + env.release; }
};

inline constexpr double seconds_to_samples = 44100;

// Adds the tone to the buffer, growing it when the tone runs past its end.
void add_tone(Buffer& out, const Tone& tone);

// Lays tones as add_tone does, making each different tone only once: music plays the same
// notes over and over.
class ToneCache {
public:
    void add(Buffer& out, const Tone& tone);

private:
    std::map<std::vector<double>, Buffer> made_;
};

// A soft room: a few echoing lines that thicken the music without smearing it.
void add_room(Buffer& buffer, double mix, double size);

// A feedback echo, for effects that ring out.
void add_echo(Buffer& buffer, double delay, double feedback, double mix);

// Folds what rings on past `length` back over the start, so the buffer loops without a
// seam, and cuts it there.
void fold_loop(Buffer& buffer, long length);

// The loudest 20 ms of the buffer, as a root mean square.
double loudest_rms(const Buffer& buffer);
double peak(const Buffer& buffer);

// Brings the loudest 20 ms to `rms`, with the peak kept at `ceiling` or under.
void level(Buffer& buffer, double rms, double ceiling);

std::vector<std::int16_t> to_samples(const Buffer& buffer);

// The frequency of a MIDI note number (69 is A at 440 Hz).
double note_hz(double note);

} // namespace qx3
