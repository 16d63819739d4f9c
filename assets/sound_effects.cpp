/*
 * Describes the game's sound effects as layers of synthesised tones and turns a description into
 * samples. Small helpers make one Tone or change a copy of one, the recipes above the lists
 * combine tones into an Effect, and five lists gather the named effects by use. game_effects joins
 * those lists without rendering anything. render_effect mixes an effect's layers, adds its echo
 * and brings the result to the loudness of its family, while effect_length works out a length from
 * the same layers and echo. A change to how effects are rendered may therefore need a matching
 * change there.
 */
#include "assets/sound_effects.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// The freq that hiss gives its noise tones. It is a plain number here, unlike the Color of the
// same name in the art files.
constexpr double white = 44100;

// Attack, decay and release are times, while sustain is a level. With a sustain of 0 the tone dies
// away in its decay, which is how the struck and clicking sounds below are made.
Envelope env(double attack, double decay, double sustain, double release)
{
    return {attack, decay, sustain, release};
}

// A pitched layer that glides from freq to freq_end. The steady notes, such as those of chime and
// arpeggio, pass 0 for freq_end. Fields not named here keep their defaults until vibrato, filtered
// or wide sets them.
Tone body(Wave w, double start, double length, double freq, double freq_end, double gain,
          Envelope e)
{
    return {.wave = w,
            .start = start,
            .length = length,
            .freq = freq,
            .freq_end = freq_end,
            .gain = gain,
            .env = e};
}

// A noise layer, shaped by its filters instead of a pitch. The bright clicks pass 0 for both
// lowpass values and give only a highpass; the duller sounds sweep the lowpass downwards. The seed
// tells one noise from another, so layers of one effect are given different seeds.
Tone hiss(double start, double length, double gain, Envelope e, double lowpass,
          double lowpass_end = 0, double highpass = 0, std::uint32_t seed = 1)
{
    return {.wave = Wave::noise,
            .start = start,
            .length = length,
            .freq = white,
            .gain = gain,
            .env = e,
            .lowpass = lowpass,
            .lowpass_end = lowpass_end,
            .resonance = 0.1,
            .highpass = highpass,
            .seed = seed};
}

// This and the next two helpers take a tone by value and return the changed copy, so they can be
// nested around body in one expression, as in the laser's filtered(vibrato(wide(body(...)))).
Tone vibrato(Tone t, double rate, double semitones)
{
    t.vibrato_rate = rate;
    t.vibrato_depth = semitones;
    return t;
}

// Replaces the lowpass sweep and the resonance together, so a call on a tone from hiss would
// discard the filter it was made with.
Tone filtered(Tone t, double from, double to, double resonance = 0.2)
{
    t.lowpass = from;
    t.lowpass_end = to;
    t.resonance = resonance;
    return t;
}

Tone wide(Tone t, double cents)
{
    t.detune = cents;
    return t;
}

// A foot on the floor: a low thud with a scuff of grit.
Effect step(const std::string& name, double pitch, std::uint32_t seed)
{
    // The pitch scales the thud and the start of the scuff, while the scuff's end stays at 600.
    // For snd_walk_2, at 0.92, the thud falls from 138 to 64.4 and the scuff starts at 1656.
    return {name,
            Family::step,
            {body(Wave::sine, 0, 0.02, 150 * pitch, 70 * pitch, 1, env(0.002, 0.05, 0, 0.04)),
             hiss(0, 0.015, 0.5, env(0.001, 0.03, 0, 0.03), 1800 * pitch, 600, 0, seed)}};
}

// Air torn by a fast arm or body: noise through a rising and falling band.
Effect swing(const std::string& name, double from, double to, std::uint32_t seed)
{
    // The filter is given one sweep, from one cutoff to the other; the swell and the dying away
    // come from the envelope, with its slow attack of 0.04.
    Tone t = hiss(0, 0.12, 1, env(0.04, 0.1, 0.6, 0.08), from, to, 300, seed);
    // Far above the 0.1 that hiss sets, so the noise is stressed around the moving cutoff and
    // sounds like a band passing by.
    t.resonance = 0.6;
    return {name, Family::step, {t}};
}

// A shot: a crack of noise that darkens as it dies, a falling thump under it.
Effect shot(const std::string& name, double crack, double thump, double length, std::uint32_t seed)
{
    // The crack and the thump take their times from length, while the last layer is a fixed tick
    // of 4 ms that sharpens the start. snd_bullet_1, with a crack of 5000, a thump of 170 and a
    // length of 0.16, sweeps its noise from 5000 to 1000 and its sine from 170 to about 57, both
    // over 0.048 s.
    return {
        name,
        Family::shot,
        {hiss(0, length * 0.3, 1, env(0.001, length, 0, length * 0.5), crack, crack / 5, 80, seed),
         body(Wave::sine, 0, length * 0.3, thump, thump / 3, 0.9,
              env(0.001, length * 0.6, 0, length * 0.4)),
         hiss(0, 0.004, 0.5, env(0.0005, 0.004, 0, 0.004), 0, 0, 3000, seed + 7)}};
}

// A blast: a long rumble of darkening noise over a deep falling boom, with a crackle.
Effect blast(const std::string& name, double size, std::uint32_t seed)
{
    // The size stretches times and leaves pitches alone, so a bigger blast is longer, not deeper.
    // At 1.3 the rumble's length grows from 0.15 to 0.195 s and the boom's from 0.25 to 0.325 s.
    // The crackle comes in 0.02 s late, after the first hit.
    return {name,
            Family::blast,
            {hiss(0, 0.15 * size, 1, env(0.002, 0.6 * size, 0.1, 0.5 * size), 4000, 150, 0, seed),
             body(Wave::sine, 0, 0.25 * size, 110, 28, 1, env(0.002, 0.5 * size, 0, 0.3 * size)),
             hiss(0.02, 0.3 * size, 0.25, env(0.01, 0.3 * size, 0, 0.2), 0, 0, 2500, seed + 3)}};
}

// A body broken: a wet crunch and a falling groan.
Effect crash(const std::string& name, double pitch, std::uint32_t seed)
{
    // Here the times are fixed and the pitch moves the frequencies, the reverse of blast. At 0.85
    // the groan falls from 221 to 59.5. The second noise starts at 0.05 s, while the first is
    // still sounding, which gives the crunch its two parts.
    return {name,
            Family::blast,
            {hiss(0, 0.08, 1, env(0.002, 0.2, 0.1, 0.15), 2200 * pitch, 300, 60, seed),
             body(Wave::triangle, 0, 0.12, 260 * pitch, 70 * pitch, 0.8, env(0.002, 0.2, 0, 0.1)),
             hiss(0.05, 0.05, 0.5, env(0.002, 0.08, 0, 0.06), 900 * pitch, 400, 0, seed + 1)}};
}

// A glassy chime: a clear tone, its octave and a faint fifth above, ringing out.
Effect chime(const std::string& name, double note, Family family = Family::pickup)
{
    // The tones themselves last only 0.02 s; the ringing lies in the envelopes, shorter for each
    // higher partial, so the chime grows purer as it fades. Three times the base frequency is an
    // octave and a fifth above it. The last braces fill the effect's echo.
    const double f = note_hz(note);
    return {name,
            family,
            {wide(body(Wave::sine, 0, 0.02, f, 0, 1, env(0.002, 0.5, 0, 0.3)), 6),
             body(Wave::sine, 0, 0.02, f * 2, 0, 0.4, env(0.002, 0.25, 0, 0.2)),
             body(Wave::sine, 0.03, 0.02, f * 3, 0, 0.15, env(0.002, 0.2, 0, 0.15))},
            {0.09, 0.3, 0.25}};
}

// Notes one after another, each a soft-edged square or triangle.
Effect arpeggio(const std::string& name, Family family, Wave wave,
                std::initializer_list<double> notes, double gap, double hold, Echo echo = {})
{
    // The effect starts without layers and gains one for each note. An empty list of notes would
    // leave it silent.
    Effect e{name, family, {}, echo};
    double at = 0;
    for (double n : notes) {
        // The hold also sets the decay, so longer notes fade more slowly. The closing filter takes
        // the edge off the square and saw waves.
        e.layers.push_back(filtered(
            body(wave, at, hold, note_hz(n), 0, 1, env(0.003, hold + 0.1, 0.4, 0.12)), 5000, 3000));
        // Start times step by gap whatever the hold is. snd_key_1, with a gap of 0.045 and a hold
        // of 0.05, lets each note run slightly into the next, while snd_medal_1, with 0.12 and
        // 0.1, leaves a small space before the next begins.
        at += gap;
    }
    return e;
}

// Quick ticks, their spacing widening as the thing slows.
Effect ticks(const std::string& name, int count, double gap, double slowing, double pitch)
{
    // Each tick is a short triangle with a grain of noise at the same moment.
    Effect e{name, Family::click, {}, {}};
    double at = 0;
    for (int i = 0; i < count; ++i) {
        e.layers.push_back(
            body(Wave::triangle, at, 0.004, pitch, pitch * 0.7, 1, env(0.001, 0.02, 0, 0.015)));
        // Adding i to the seed gives each tick its own grain, so the row does not sound like one
        // sample repeated.
        e.layers.push_back(hiss(at, 0.003, 0.3, env(0.0005, 0.01, 0, 0.01), 0, 0, 3000, 40 + i));
        at += gap;
        // The gap grows by a constant factor, so slowing must be above 1 for the row to run down.
        // snd_slot_1, with 0.05 and 1.06, ticks at 0, 0.05, 0.103 and about 0.159 s.
        gap *= slowing;
    }
    return e;
}

// A rattle of metal links: bright clicks of noise and an inharmonic ring.
Effect chain(const std::string& name, int links, double ring, std::uint32_t seed)
{
    Effect e{name, Family::pickup, {}, {}};
    for (int i = 0; i < links; ++i) {
        // Odd links come 12 ms late, so the spacing alternates between 57 and 33 ms and rattles
        // instead of ticking evenly: the first links fall at 0, 0.057, 0.09 and 0.147 s.
        const double at = i * 0.045 + (i % 2) * 0.012;
        // A chain uses as many seeds as it has links, counting up from its own. The three chains
        // start at 30, 35 and 40 with 5, 4 and 6 links, so they share none; a longer chain would
        // need more room.
        e.layers.push_back(hiss(at, 0.006, 1, env(0.0005, 0.03, 0, 0.02), 0, 0, 2500, seed + i));
        // The ring cycles through three close pitches, 2400, 2568 and 2736 for snd_chain_1_lock,
        // too near each other to form a chord.
        e.layers.push_back(body(Wave::sine, at, 0.005, ring * (1 + 0.07 * (i % 3)), 0, 0.3,
                                env(0.0005, 0.08, 0, 0.05)));
    }
    return e;
}

// A thrust of the jetpack: rushing air over a low rising drone.
Effect thrust(const std::string& name, double length, double low, std::uint32_t seed)
{
    // One envelope for both layers makes the air and the drone swell and fade as one sound. With
    // low at 700 the air opens from 700 to 1400 while the drone climbs from about 93 to 140.
    const Envelope e = env(0.03, 0.2, 0.6, 0.1);
    return {name,
            Family::pickup,
            {hiss(0, length, 1, e, low, low * 2, 80, seed),
             body(Wave::triangle, 0, length, low / 7.5, low / 5, 0.3, e)}};
}

// A rail shot: a charge rising fast, then a crack and a ring as it lets go.
Effect rail(const std::string& name, double charge, double top, double ring, std::uint32_t seed)
{
    // The charge is a time: the saw lasts that long, and the crack and the ring both start when it
    // ends. In snd_railgun_1 the saw rises from 90 to 2400 in 0.06 s with its filter opening from
    // 1500 to 8400, then noise above 1080 joins a ring falling from 1800 to 900.
    return {name,
            Family::shot,
            {filtered(body(Wave::saw, 0, charge, 90, top, 0.7, env(0.002, 0.08, 0.3, 0.03)), 1500,
                      top * 3.5),
             hiss(charge, 0.12, 0.8, env(0.001, 0.25, 0.2, 0.15), 0, 0, ring * 0.6, seed),
             body(Wave::sine, charge, 0.15, ring, ring / 2, 0.4, env(0.001, 0.3, 0.2, 0.2))}};
}

// A bolt of light: a square falling from high to low through a closing filter.
Effect bolt(const std::string& name, double from, double length)
{
    // The filter is tied to the starting pitch, so bolts of different pitch keep the same
    // character. From 1700 the square falls to about 283 while the cutoff closes from 5950 to
    // 1530.
    return {name,
            Family::shot,
            {filtered(body(Wave::square, 0, length, from, from / 6, 1,
                           env(0.001, length + 0.02, 0.3, 0.05)),
                      from * 3.5, from * 0.9)}};
}

// A great plasma ball: a deep wide saw closing down, a sub under it, a whine above.
Effect plasma(const std::string& name, double low, double length)
{
    // The saw and the sub share this envelope. Every pitch is a multiple of low: at 70 the saw
    // falls from 70 to 35, the sub from 56 to 29.4 and the whine from 875 to 441. The whine is 0.1
    // s shorter than the rest, so length must be greater than that.
    const Envelope e = env(0.01, length + 0.1, 0.5, 0.3);
    return {name,
            Family::shot,
            {filtered(wide(body(Wave::saw, 0, length, low, low / 2, 1, e), 20), 3000, 300, 0.6),
             body(Wave::sine, 0, length, low * 0.8, low * 0.42, 0.8, e),
             vibrato(body(Wave::sine, 0, length - 0.1, low * 12.5, low * 6.3, 0.2,
                          env(0.02, length, 0.5, 0.2)),
                     10, 1)}};
}

// A rocket leaving: a whoosh that opens up, kicked off by a thump.
Effect launch(const std::string& name, double length, double from, std::uint32_t seed)
{
    // The cutoff rises to 5.2 times its start, from 500 to 2600 in snd_rocket_1. The thump keeps
    // its own short times whatever the length, since it marks only the moment of leaving.
    return {name,
            Family::shot,
            {hiss(0, length, 1, env(0.005, length, 0.6, 0.2), from, from * 5.2, 60, seed),
             body(Wave::sine, 0, 0.05, 120, 50, 0.8, env(0.001, 0.12, 0, 0.06))}};
}

// A squeaky toy: a wobbling square pinched upward.
Effect squeak(const std::string& name, double from, double to, double length)
{
    // The glide upwards is the pinch, and the wobble of 0.7 semitones rides on top of it.
    return {name,
            Family::shot,
            {vibrato(body(Wave::square, 0, length, from, to, 0.6, env(0.01, length, 0.6, 0.06)), 12,
                     0.7)}};
}

// Sounds of the interface. snd_click_2_shoot opens with the very tone of snd_click_1 and adds a
// rising square, so a change to the basic click has to be made in both. snd_lock_1 refuses with
// two buzzes, the second a little lower.
std::vector<Effect> clicks()
{
    return {
        {"snd_click_1",
         Family::click,
         {body(Wave::sine, 0, 0.006, 1900, 1300, 1, env(0.001, 0.02, 0, 0.015)),
          hiss(0, 0.003, 0.4, env(0.0005, 0.008, 0, 0.008), 0, 0, 4000, 3)}},
        {"snd_click_2_shoot",
         Family::click,
         {body(Wave::sine, 0, 0.006, 1900, 1300, 1, env(0.001, 0.02, 0, 0.015)),
          filtered(body(Wave::square, 0.01, 0.07, 520, 1250, 0.6, env(0.004, 0.08, 0.3, 0.05)),
                   3500, 2000)}},
        {"snd_click_3_lock",
         Family::click,
         {filtered(body(Wave::square, 0, 0.04, 220, 180, 1, env(0.002, 0.05, 0.3, 0.03)), 1200,
                   800),
          filtered(body(Wave::square, 0.08, 0.05, 180, 150, 1, env(0.002, 0.05, 0.3, 0.04)), 1200,
                   700)}},
        arpeggio("snd_click_4_select", Family::click, Wave::triangle, {81, 88}, 0.05, 0.03),
        {"snd_button_1",
         Family::click,
         {body(Wave::sine, 0, 0.03, 320, 110, 1, env(0.001, 0.08, 0, 0.05)),
          hiss(0, 0.02, 0.6, env(0.001, 0.04, 0, 0.03), 2200, 500, 0, 5)}},
        {"snd_turn_1",
         Family::click,
         {body(Wave::triangle, 0, 0.03, 1250, 560, 1, env(0.002, 0.05, 0, 0.04)),
          hiss(0, 0.01, 0.3, env(0.001, 0.02, 0, 0.02), 0, 0, 2500, 6)}},
        ticks("snd_slot_1", 12, 0.05, 1.06, 1400),
        chime("snd_slot_2", 84, Family::click),
        ticks("snd_spin_1", 28, 0.035, 1.07, 1700),
        {"snd_lock_1",
         Family::click,
         {filtered(body(Wave::square, 0, 0.09, 146, 0, 1, env(0.004, 0.1, 0.7, 0.04)), 1400, 900),
          filtered(body(Wave::square, 0.14, 0.12, 138, 0, 1, env(0.004, 0.1, 0.7, 0.06)), 1400,
                   800)}},
    };
}

// In this list and those below, sounds that come in variants use a recipe with other numbers, and
// single ones spell out their layers. The crystals climb through notes 88, 91 and 95. The two
// portal sounds mirror each other: the noise filter runs from 400 to 3200 in one and back in the
// other, and the sine from 330 to 660 and back.
std::vector<Effect> pickups()
{
    return {
        {"snd_gold_1",
         Family::pickup,
         {filtered(body(Wave::square, 0, 0.06, note_hz(83), 0, 0.8, env(0.002, 0.06, 0.6, 0.02)),
                   6000, 6000),
          filtered(
              body(Wave::square, 0.065, 0.12, note_hz(88), 0, 0.8, env(0.002, 0.25, 0.3, 0.15)),
              6000, 4000)}},
        chime("snd_crystal_1", 88),
        chime("snd_crystal_2", 91),
        chime("snd_crystal_3", 95),
        {"snd_item_1_hrum",
         Family::pickup,
         {hiss(0, 0.05, 1, env(0.003, 0.06, 0.3, 0.04), 1400, 700, 100, 11),
          hiss(0.09, 0.06, 1, env(0.003, 0.06, 0.3, 0.05), 1200, 600, 100, 12),
          body(Wave::triangle, 0, 0.12, 160, 120, 0.5, env(0.005, 0.1, 0.4, 0.06))}},
        {"snd_item_3_hrum",
         Family::pickup,
         {hiss(0, 0.04, 1, env(0.003, 0.05, 0.3, 0.04), 1700, 800, 100, 13),
          hiss(0.07, 0.04, 1, env(0.003, 0.05, 0.3, 0.04), 1500, 700, 100, 14),
          hiss(0.14, 0.05, 0.8, env(0.003, 0.06, 0.3, 0.05), 1300, 600, 100, 15),
          body(Wave::triangle, 0, 0.16, 190, 140, 0.4, env(0.005, 0.1, 0.4, 0.06))}},
        {"snd_item_4",
         Family::pickup,
         {body(Wave::sine, 0, 0.06, 380, 950, 1, env(0.003, 0.08, 0.3, 0.05)),
          body(Wave::sine, 0.05, 0.05, 760, 1400, 0.4, env(0.003, 0.06, 0.2, 0.05))}},
        {"snd_item_5_weapon",
         Family::pickup,
         {hiss(0, 0.015, 1, env(0.001, 0.03, 0, 0.02), 0, 0, 1800, 16),
          filtered(body(Wave::square, 0, 0.03, 310, 240, 0.5, env(0.001, 0.04, 0, 0.03)), 2000,
                   900),
          hiss(0.11, 0.02, 1, env(0.001, 0.04, 0, 0.03), 0, 0, 1500, 17),
          filtered(body(Wave::square, 0.11, 0.04, 250, 190, 0.5, env(0.001, 0.05, 0, 0.04)), 2000,
                   800)}},
        arpeggio("snd_key_1", Family::pickup, Wave::triangle, {88, 91, 96, 100}, 0.045, 0.05,
                 {0.07, 0.3, 0.3}),
        {"snd_equip_1",
         Family::pickup,
         {hiss(0, 0.05, 0.8, env(0.02, 0.06, 0.2, 0.04), 2500, 900, 200, 18),
          body(Wave::triangle, 0.06, 0.01, 900, 700, 0.7, env(0.001, 0.04, 0, 0.03)),
          hiss(0.06, 0.005, 0.5, env(0.0005, 0.02, 0, 0.02), 0, 0, 3000, 19)}},
        arpeggio("snd_money_1", Family::pickup, Wave::square, {84, 88, 91, 96}, 0.06, 0.05,
                 {0.08, 0.35, 0.35}),
        arpeggio("snd_medal_1", Family::pickup, Wave::saw, {72, 76, 79, 84, 84}, 0.12, 0.1,
                 {0.15, 0.35, 0.3}),
        {"snd_secret_1",
         Family::pickup,
         {vibrato(body(Wave::sine, 0, 0.5, note_hz(76), note_hz(88), 0.8, env(0.05, 0.5, 0.6, 0.4)),
                  6, 0.3),
          vibrato(body(Wave::triangle, 0.1, 0.4, note_hz(83), note_hz(95), 0.4,
                       env(0.05, 0.4, 0.6, 0.4)),
                  6, 0.3)},
         {0.13, 0.4, 0.35}},
        {"snd_secret_area_1",
         Family::pickup,
         {wide(body(Wave::saw, 0, 0.6, note_hz(64), 0, 0.6, env(0.15, 0.6, 0.7, 0.5)), 12),
          wide(body(Wave::saw, 0, 0.6, note_hz(71), 0, 0.5, env(0.15, 0.6, 0.7, 0.5)), 12),
          hiss(0.2, 0.5, 0.15, env(0.2, 0.5, 0.5, 0.4), 0, 0, 6000, 20)},
         {0.11, 0.35, 0.3}},
        arpeggio("snd_finish_1", Family::pickup, Wave::square, {72, 76, 79, 84, 79, 84, 88}, 0.09,
                 0.08, {0.12, 0.3, 0.25}),
        {"snd_skill_1",
         Family::pickup,
         {filtered(
             vibrato(body(Wave::saw, 0, 0.35, 180, 820, 1, env(0.01, 0.35, 0.7, 0.15)), 9, 0.4),
             600, 5000, 0.5)}},
        {"snd_respawn_1",
         Family::pickup,
         {body(Wave::sine, 0, 0.3, 300, 1250, 1, env(0.02, 0.3, 0.6, 0.15)),
          hiss(0.05, 0.25, 0.25, env(0.05, 0.25, 0.5, 0.15), 0, 0, 5000, 21)},
         {0.08, 0.3, 0.2}},
        {"snd_spawn_1",
         Family::pickup,
         {filtered(
             vibrato(body(Wave::square, 0, 0.28, 820, 210, 0.8, env(0.01, 0.3, 0.6, 0.1)), 14, 0.6),
             3000, 900)}},
        {"snd_portal_1",
         Family::pickup,
         {hiss(0, 0.35, 0.7, env(0.06, 0.3, 0.7, 0.15), 400, 3200, 0, 22),
          vibrato(body(Wave::sine, 0, 0.35, 330, 660, 0.6, env(0.05, 0.3, 0.7, 0.15)), 7, 0.5)}},
        {"snd_portal_2",
         Family::pickup,
         {hiss(0, 0.35, 0.7, env(0.06, 0.3, 0.7, 0.15), 3200, 400, 0, 23),
          vibrato(body(Wave::sine, 0, 0.35, 660, 330, 0.6, env(0.05, 0.3, 0.7, 0.15)), 7, 0.5)}},
        {"snd_fight",
         Family::pickup,
         {body(Wave::sine, 0, 0.2, 110, 55, 1, env(0.002, 0.6, 0, 0.4)),
          wide(body(Wave::triangle, 0, 0.02, 392, 0, 0.5, env(0.002, 0.8, 0, 0.5)), 15),
          body(Wave::sine, 0, 0.02, 587, 0, 0.3, env(0.002, 0.6, 0, 0.4)),
          hiss(0, 0.05, 0.5, env(0.001, 0.2, 0, 0.2), 3000, 400, 0, 24)},
         {0.14, 0.3, 0.2}},
        chain("snd_chain_1_lock", 5, 2400, 30),
        chain("snd_chain_2", 4, 2100, 35),
        chain("snd_chain_3", 6, 2700, 40),
        thrust("snd_jetpack_1", 0.18, 700, 25),
        thrust("snd_jetpack_2", 0.2, 600, 26),
    };
}

// The five steps stay within 8 percent of one pitch and have a seed each, so they differ slightly
// while remaining the same foot. The bounces and jumpers get their spring from a fast, deep
// vibrato on a rising tone.
std::vector<Effect> movement()
{
    return {
        step("snd_walk_1", 1.0, 51),
        step("snd_walk_2", 0.92, 52),
        step("snd_walk_3", 1.08, 53),
        step("snd_walk_4", 0.96, 54),
        step("snd_walk_5", 1.04, 55),
        swing("snd_swing_1", 500, 2600, 61),
        swing("snd_swing_2", 700, 3000, 62),
        swing("snd_swing_3", 400, 2200, 63),
        {"snd_bounce_1",
         Family::step,
         {vibrato(body(Wave::sine, 0, 0.16, 190, 480, 1, env(0.003, 0.2, 0.5, 0.08)), 18, 0.6)}},
        {"snd_jumper_1",
         Family::step,
         {vibrato(body(Wave::triangle, 0, 0.2, 150, 620, 1, env(0.003, 0.2, 0.5, 0.1)), 24, 0.8),
          body(Wave::sine, 0, 0.02, 90, 60, 0.6, env(0.001, 0.05, 0, 0.03))}},
        {"snd_jumper_2",
         Family::step,
         {vibrato(body(Wave::triangle, 0, 0.22, 130, 560, 1, env(0.003, 0.2, 0.5, 0.1)), 22, 0.8),
          body(Wave::sine, 0, 0.02, 80, 55, 0.6, env(0.001, 0.05, 0, 0.03))}},
        {"snd_stick_1",
         Family::step,
         {hiss(0, 0.08, 1, env(0.01, 0.1, 0.4, 0.06), 700, 350, 40, 64),
          vibrato(body(Wave::sine, 0, 0.1, 95, 60, 0.7, env(0.005, 0.1, 0.4, 0.06)), 20, 1.5)}},
    };
}

// All of these belong to the shot family, the saw and the meat included, and so are brought to the
// same loudness. Under the saw's main wave lies a square an octave lower, 95 falling to 85 against
// 190 falling to 170.
std::vector<Effect> weapons()
{
    return {
        shot("snd_bullet_1", 5000, 170, 0.16, 71),
        shot("snd_bullet_2", 4200, 150, 0.18, 72),
        shot("snd_bullet_3", 5600, 190, 0.14, 73),
        bolt("snd_blaster_1", 1700, 0.12),
        bolt("snd_blaster_2", 1400, 0.14),
        rail("snd_railgun_1", 0.06, 2400, 1800, 74),
        rail("snd_railgun_2", 0.07, 2000, 1500, 75),
        rail("snd_railgun_3", 0.05, 2800, 2100, 76),
        {"snd_laser_1",
         Family::shot,
         {filtered(
             vibrato(wide(body(Wave::saw, 0, 0.25, 420, 380, 1, env(0.01, 0.3, 0.8, 0.08)), 9), 32,
                     0.5),
             2400, 1600, 0.5)}},
        plasma("snd_bfg_1", 70, 0.5),
        plasma("snd_bfg_2", 60, 0.6),
        launch("snd_rocket_1", 0.4, 500, 77),
        launch("snd_rocket_2", 0.45, 420, 78),
        {"snd_grenade_1",
         Family::shot,
         {body(Wave::sine, 0, 0.01, 2500, 0, 1, env(0.001, 0.12, 0, 0.08)),
          body(Wave::sine, 0, 0.01, 3650, 0, 0.5, env(0.001, 0.08, 0, 0.06)),
          hiss(0, 0.004, 0.4, env(0.0005, 0.01, 0, 0.01), 0, 0, 3000, 79)}},
        squeak("snd_toy_1", 900, 1300, 0.18),
        squeak("snd_toy_2", 760, 1050, 0.2),
        {"snd_toy_3_boss",
         Family::shot,
         {vibrato(body(Wave::square, 0, 0.3, 420, 640, 0.6, env(0.01, 0.3, 0.6, 0.1)), 9, 0.8),
          filtered(body(Wave::saw, 0, 0.3, 140, 110, 0.6, env(0.01, 0.3, 0.6, 0.1)), 900, 600)}},
        {"snd_saw_1",
         Family::shot,
         {filtered(vibrato(body(Wave::saw, 0, 0.5, 190, 170, 1, env(0.02, 0.5, 0.8, 0.1)), 40, 0.4),
                   3200, 2400, 0.4),
          body(Wave::square, 0, 0.5, 95, 85, 0.4, env(0.02, 0.5, 0.8, 0.1))}},
        {"snd_meat_1",
         Family::shot,
         {hiss(0, 0.06, 1, env(0.002, 0.12, 0.2, 0.08), 900, 300, 40, 80),
          body(Wave::sine, 0, 0.08, 130, 50, 0.8, env(0.002, 0.12, 0, 0.06))}},
    };
}

// The launcher's crash rings at 710 and 1130, which are in no simple ratio, so it sounds like
// struck metal and not like a note.
std::vector<Effect> blasts()
{
    return {
        blast("snd_explosion_1", 1.0, 91),
        blast("snd_explosion_2", 1.3, 92),
        crash("snd_crash_1", 1.0, 93),
        crash("snd_crash_2", 0.85, 94),
        crash("snd_crash_3", 1.15, 95),
        {"snd_crash_4_launcher",
         Family::blast,
         {hiss(0, 0.1, 1, env(0.002, 0.3, 0.1, 0.2), 3500, 500, 80, 96),
          body(Wave::sine, 0, 0.02, 710, 0, 0.5, env(0.001, 0.5, 0, 0.3)),
          body(Wave::sine, 0, 0.02, 1130, 0, 0.4, env(0.001, 0.4, 0, 0.3)),
          body(Wave::sine, 0, 0.15, 120, 40, 0.8, env(0.002, 0.3, 0, 0.2))}},
    };
}

// The loudness of each family's loudest 20 ms; every effect peaks below -3 dBFS, which
// leaves room for many at once.
double family_rms(Family f)
{
    // The targets run from 0.08 for steps to 0.2 for blasts, a ratio of 2.5 or about 8 dB. The
    // gain values in the recipes thus set the balance between the layers of one effect, not how
    // loud it is beside others.
    switch (f) {
    case Family::click:
        return 0.09;
    case Family::step:
        return 0.08;
    case Family::shot:
        return 0.15;
    case Family::blast:
        return 0.2;
    case Family::pickup:
        return 0.12;
    }
    // Reached only by a value that no case names. A new family needs a case of its own, or it gets
    // this middling level.
    return 0.1;
}

// As a share of full scale, 0.7 is about -3.1 dBFS.
constexpr double effect_ceiling = 0.7;

// The samples an echo adds after the last layer: whole delays, counted until the repeats have
// faded to a hundredth. With a feedback of 0.3 the logarithms give about 3.8, rounded up to 4
// repeats, as 0.3 to the fourth is 0.0081. The feedback of an effect with an echo must lie between
// 0 and 1, for the logarithm of 1 is 0 and would be divided by.
long echo_growth(const Echo& e)
{
    // The same test as in render_effect, turned round, so an effect that gets no echo there gets
    // no extra length here. It also returns before the feedback is used.
    if (e.mix <= 0)
        return 0;
    const auto d = static_cast<long>(e.delay * seconds_to_samples);
    return d * static_cast<long>(std::ceil(std::log(0.01) / std::log(e.feedback)));
}

} // namespace

// Builds every description anew on each call, in the order of the lists below, so a caller that
// needs them repeatedly does better to keep the result.
std::vector<Effect> game_effects()
{
    std::vector<Effect> all;
    for (auto part : {clicks(), pickups(), movement(), weapons(), blasts()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The length in samples, found without rendering. Layers overlap, so the latest end counts and not
// the sum of their lengths. The conversion drops a part of a sample, which the 2 added more than
// makes up for. An effect without layers still has those 2.
long effect_length(const Effect& e)
{
    double end = 0;
    for (const Tone& t : e.layers)
        end = std::max(end, t.end());
    return static_cast<long>(end * seconds_to_samples) + 2 + echo_growth(e.echo);
}

Buffer render_effect(const Effect& e)
{
    // Starts empty; each layer is added at its own start time, so their order in the list does not
    // set when they sound.
    Buffer b;
    for (const Tone& t : e.layers)
        add_tone(b, t);
    if (e.echo.mix > 0)
        add_echo(b, e.echo.delay, e.echo.feedback, e.echo.mix);
    // Levelling comes last because the echo adds to the sound and would change a loudness set
    // before it.
    level(b, family_rms(e.family), effect_ceiling);
    return b;
}

} // namespace qx3
