/*
 * Turns tone descriptions into sample buffers and shapes the result. add_tone runs oscillators,
 * filters and envelope one sample at a time and adds the outcome to what the buffer already holds,
 * so layers and notes pile up in one mix. The room, echo, loop and level functions then work on a
 * whole buffer in place, some of them changing its length. Values may pass 1 along the way;
 * to_samples clips them, so any levelling has to come before it.
 */
#include "assets/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

constexpr double rate = seconds_to_samples;
constexpr double two_pi = 2 * std::numbers::pi;

// The step of a band-limited edge, which keeps saw and square waves from ringing harsh.
double blep(double t, double dt)
{
    // t is the phase and dt its step per sample. The result is -1 just after the wrap and +1 just
    // before it, fading to 0 one step away. A saw thus meets at 0 from both sides: -1 - (-1) after
    // the wrap, 1 - 1 before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Oscillator {
    double phase = 0;
    std::uint32_t noise = 1;
    double held = 0;

    double next(const Tone& t, double hz)
    {
        // At most half a cycle per sample, so the two rounded zones in blep never overlap and one
        // subtraction is enough to wrap the phase.
        const double dt = std::min(hz / rate, 0.5);
        double v = 0;
        switch (t.wave) {
        case Wave::sine:
            v = std::sin(two_pi * phase);
            break;
        case Wave::triangle:
            v = 1 - 4 * std::abs(phase - 0.5);
            break;
        case Wave::saw:
            v = 2 * phase - 1 - blep(phase, dt);
            break;
        case Wave::square: {
            v = phase < t.duty ? 1 : -1;
            v += blep(phase, dt);
            // The falling edge sits at duty, so the phase is shifted to put that edge at 0 and the
            // correction is subtracted.
            v -= blep(std::fmod(phase + 1 - t.duty, 1.0), dt);
            break;
        }
        case Wave::noise:
            break;
        }
        phase += dt;
        // Noise draws a new value only when the phase wraps, so the tone's frequency sets how
        // coarse it is: at a quarter of the sample rate each value lasts 4 samples. Until the
        // first wrap it is silent.
        if (phase >= 1) {
            phase -= 1;
            if (t.wave == Wave::noise)
                held = next_noise();
        }
        return t.wave == Wave::noise ? held : v;
    }

    double next_noise()
    {
        // A xorshift generator: a state of 0 would stay 0 for good, so it must start from
        // something else. The result lies between -1 and 1.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<double>(noise) / 2147483648.0 - 1;
    }
};

// A state-variable low-pass in its trapezoidal form, steady under fast sweeps.
struct LowPass {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 2;

    void tune(double hz, double resonance)
    {
        // The tangent runs off to infinity at half the sample rate, hence the upper limit. The
        // limit on resonance keeps k at 0.1 or more, so the filter always has some damping. ic1
        // and ic2 are left alone, so it can be retuned in mid-sound.
        const double g = std::tan(std::numbers::pi * std::clamp(hz, 20.0, rate * 0.45) / rate);
        k = 2 - 2 * std::clamp(resonance, 0.0, 0.95);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double x)
    {
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

// The envelope a sample at a time: a straight attack, a decay falling by a fixed share each
// sample toward the sustain, and a release that eases from wherever it stands down to 0.
struct EnvelopeRun {
    // A reference, so the envelope must outlive the run.
    const Envelope& e;
    long attack, hold, release;
    double fall, decayed = 1, at_release = 0;

    EnvelopeRun(const Envelope& env, double held)
        : e(env), attack(std::max(1L, static_cast<long>(env.attack * rate))),
          hold(static_cast<long>(held * rate)),
          release(std::max(1L, static_cast<long>(env.release * rate))),
          fall(std::exp(-3 / (std::max(env.decay, 1e-4) * rate)))
    {
    }

    double held(long i)
    {
        if (i < attack)
            return static_cast<double>(i) / static_cast<double>(attack);
        // Each call moves the decay one step on, so next must be called once per sample, in order.
        decayed *= fall;
        return e.sustain + (1 - e.sustain) * decayed;
    }
    double next(long i)
    {
        // The last held value is remembered for the release. If a tone ends after 50 samples of a
        // 100-sample attack, the release starts from 0.49, and halfway through it stands at a
        // quarter of that.
        if (i < hold)
            return at_release = held(i);
        if (i == hold && hold == 0)
            at_release = 0;
        const double x = static_cast<double>(i - hold) / static_cast<double>(release);
        return x >= 1 ? 0 : at_release * (1 - x) * (1 - x);
    }
};

// A sweep that moves evenly in pitch, so a fall of an octave sounds the same in every part
// of it: the value is multiplied by one factor each sample until it arrives.
struct Glide {
    double value, factor;
    long left;

    Glide(double from, double to, double seconds)
        : value(from), factor(1), left(static_cast<long>(seconds * rate))
    {
        // With an end of 0 or less the factor stays 1 and the value holds still. From 880 to 440
        // in 1000 samples, sample 500 is about 622, half an octave down.
        if (to > 0 && from > 0 && left > 0)
            factor = std::pow(to / from, 1.0 / static_cast<double>(left));
    }
    double next()
    {
        const double v = value;
        if (left > 0) {
            value *= factor;
            --left;
        }
        return v;
    }
};

} // namespace

double note_hz(double note)
{
    // Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880. Fractions of a note work
    // too.
    return 440 * std::pow(2.0, (note - 69) / 12);
}

void add_tone(Buffer& out, const Tone& t)
{
    const auto first = static_cast<long>(t.start * rate);
    // The release comes on top of the tone's length, so the buffer may grow past start + length.
    const auto count = static_cast<long>((t.length + t.env.release) * rate);
    if (out.size() < static_cast<size_t>(first + count))
        out.resize(static_cast<size_t>(first + count), 0.0f);
    Oscillator a, b;
    // The added 1 keeps seed 0 from giving a noise state of 0. The second oscillator gets its own
    // noise and starts a quarter cycle on, so the pair doesn't begin in step.
    a.noise = t.seed * 2654435761u + 1;
    b.noise = a.noise ^ 0x9e3779b9u;
    b.phase = 0.25;
    LowPass lp;
    double hp_y = 0, hp_x = 0;
    const double hp_a = t.highpass > 0 ? 1 / (1 + two_pi * t.highpass / rate) : 0;
    const double spread = std::pow(2.0, t.detune / 1200);
    EnvelopeRun level(t.env, t.length);
    Glide pitch(t.freq, t.freq_end, t.length);
    Glide cutoff(t.lowpass, t.lowpass_end, t.length);
    double wobble = 1;
    for (long i = 0; i < count; ++i) {
        // The vibrato and the filter move slowly enough to follow every 32 samples.
        if (i % 32 == 0 && t.vibrato_depth > 0)
            wobble =
                std::pow(2.0, t.vibrato_depth * std::sin(two_pi * t.vibrato_rate * i / rate) / 12);
        const double hz = pitch.next() * wobble;
        double v = a.next(t, hz);
        if (t.detune != 0)
            v = 0.5 * (v + b.next(t, hz * spread));
        const double fc = cutoff.next();
        if (t.lowpass > 0) {
            // True at i = 0 as well, which sets the coefficients before the first run; they start
            // at 0.
            if (i % 32 == 0)
                lp.tune(fc, t.resonance);
            v = lp.run(v);
        }
        if (t.highpass > 0) {
            // Only changes in the input pass, while a steady level dies away.
            hp_y = hp_a * (hp_y + v - hp_x);
            hp_x = v;
            v = hp_y;
        }
        out[static_cast<size_t>(first + i)] += static_cast<float>(v * t.gain * level.next(i));
    }
}

void ToneCache::add(Buffer& out, const Tone& t)
{
    // The key holds every field add_tone reads except start, so one note at many times is rendered
    // once. A new field that changes the sound must join the key, or different tones would share a
    // buffer.
    const std::vector<double> key{static_cast<double>(t.wave),
                                  t.length,
                                  t.freq,
                                  t.freq_end,
                                  t.gain,
                                  t.env.attack,
                                  t.env.decay,
                                  t.env.sustain,
                                  t.env.release,
                                  t.lowpass,
                                  t.lowpass_end,
                                  t.resonance,
                                  t.highpass,
                                  t.vibrato_rate,
                                  t.vibrato_depth,
                                  t.duty,
                                  t.detune,
                                  static_cast<double>(t.seed)};
    auto [it, added] = made_.try_emplace(key);
    if (added) {
        Tone at_zero = t;
        at_zero.start = 0;
        add_tone(it->second, at_zero);
    }
    const Buffer& made = it->second;
    const auto first = static_cast<size_t>(t.start * rate);
    if (out.size() < first + made.size())
        out.resize(first + made.size(), 0.0f);
    for (size_t i = 0; i < made.size(); ++i)
        out[first + i] += made[i];
}

void add_room(Buffer& buffer, double mix, double size)
{
    // Four delays of unequal length, so their repeats seldom coincide. Each repeat is dulled by
    // damp and scaled by 0.8: a single 1 comes back as 1, then 0.56. The buffer isn't lengthened,
    // so the tail stops at its end, and size must leave each delay at least one sample.
    const std::array<double, 4> combs{0.0297, 0.0371, 0.0411, 0.0437};
    const std::array<double, 2> passes{0.005, 0.0017};
    Buffer wet(buffer.size(), 0.0f);
    for (double seconds : combs) {
        const auto d = static_cast<size_t>(seconds * rate * size);
        Buffer line(d, 0.0f);
        float damp = 0;
        for (size_t i = 0, at = 0; i < buffer.size(); ++i, at = at + 1 == d ? 0 : at + 1) {
            const float y = line[at];
            damp = 0.7f * y + 0.3f * damp;
            line[at] = buffer[i] + 0.8f * damp;
            wet[i] += y * 0.25f;
        }
    }
    // Each short delay spreads an echo into a cluster: a 1 becomes -0.5 at once, then 1, 0.5 and
    // 0.25 at each further delay.
    for (double seconds : passes) {
        const auto d = static_cast<size_t>(seconds * rate);
        Buffer line(d, 0.0f);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == d ? 0 : at + 1) {
            const float y = line[at];
            const float x = wet[i];
            line[at] = x + 0.5f * y;
            wet[i] = y - 0.5f * x;
        }
    }
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] += static_cast<float>(mix) * wet[i];
}

void add_echo(Buffer& buffer, double delay, double feedback, double mix)
{
    const auto d = static_cast<size_t>(delay * rate);
    // Room for repeats until they drop below 1%: a feedback of 0.5 gives 6.64, rounded up to 7
    // delays. The feedback must lie strictly between 0 and 1.
    const auto grow = static_cast<size_t>(d * std::ceil(std::log(0.01) / std::log(feedback)));
    buffer.resize(buffer.size() + grow, 0.0f);
    Buffer wet(buffer.size(), 0.0f);
    for (size_t i = d; i < buffer.size(); ++i)
        wet[i] = static_cast<float>(buffer[i - d] + feedback * wet[i - d]);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] += static_cast<float>(mix) * wet[i];
}

void fold_loop(Buffer& buffer, long length)
{
    const auto n = static_cast<size_t>(length);
    // What rings on past the loop's end is added to its start, so the tail carries over the seam:
    // with a length of 1000, sample 2300 lands on 300. length must be above 0.
    for (size_t i = n; i < buffer.size(); ++i)
        buffer[i % n] += buffer[i];
    buffer.resize(n, 0.0f);
}

double loudest_rms(const Buffer& buffer)
{
    // A running sum over 20 ms. A shorter buffer is still divided by the whole window, so a brief
    // click measures quieter than its own average.
    const size_t window = static_cast<size_t>(0.02 * rate);
    double best = 0, sum = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        sum += double(buffer[i]) * buffer[i];
        if (i >= window)
            sum -= double(buffer[i - window]) * buffer[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(best, 0.0) / window);
}

double peak(const Buffer& buffer)
{
    double p = 0;
    for (float v : buffer)
        p = std::max(p, double(std::abs(v)));
    return p;
}

void level(Buffer& buffer, double rms, double ceiling)
{
    const double now = loudest_rms(buffer);
    // Silence has no loudness to scale, and the divisions here would be by 0.
    if (now <= 0)
        return;
    double scale = rms / now;
    // The ceiling wins over the loudness. To go from 0.1 to 0.2 the scale is 2, but with a peak of
    // 0.8 and a ceiling of 0.9 it is held to 1.125.
    scale = std::min(scale, ceiling / peak(buffer));
    for (float& v : buffer)
        v = static_cast<float>(v * scale);
}

std::vector<std::int16_t> to_samples(const Buffer& buffer)
{
    std::vector<std::int16_t> out(buffer.size());
    // Clamped before the conversion, so a value past 1 flattens at 32767 and can't wrap round to a
    // negative one.
    for (size_t i = 0; i < buffer.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(double(buffer[i]), -1.0, 1.0) * 32767));
    return out;
}

} // namespace qx3
