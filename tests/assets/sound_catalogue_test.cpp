/*
 * Compares the sound names quoted in the sources with the registered ones, measures rendered
 * effects and tracks, and loads replacement files from a folder. The sources are read from disk
 * while the test runs, so a newly written name is covered without a change here. The override test
 * writes its own small files first, then reads back both the samples and the message on stderr.
 */
#include "assets/music_tracks.h"
#include "assets/sound_effects.h"
#include "assets/sounds.h"
#include "engine/sound.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace qx3 {
namespace {

// Every sound name written in the game's code, with the file it is in.
std::map<std::string, std::string> names_in_the_code()
{
    std::map<std::string, std::string> names;
    // A name ending in "_" is the start of names made with a number, checked by themselves.
    const std::regex name(R"re("(snd_[a-z0-9_]*[a-z0-9])")re");
    // A source folder not named here is not scanned, and one that is named but gone makes the
    // iterator throw, which fails the test.
    for (const char* folder : {"engine", "assets", "core", "world", "combat", "presentation", "ui",
                               "screens", "level", "rooms", "app"})
        for (const auto& file : std::filesystem::recursive_directory_iterator(
                 std::string(QX3_SOURCE_DIR) + "/" + folder)) {
            const std::string ext = file.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::stringstream text;
            text << std::ifstream(file.path()).rdbuf();
            const std::string s = text.str();
            // A name used in several files keeps the first file found, since emplace leaves an
            // existing entry alone.
            for (std::sregex_iterator m(s.begin(), s.end(), name), end; m != end; ++m)
                names.emplace((*m)[1], file.path().filename().string());
        }
    return names;
}

TEST(SoundCatalogue, EverySoundNameInTheCodeExists)
{
    SoundCatalogue sounds;
    add_game_sounds(sounds);
    const auto names = names_in_the_code();
    // Guards against a scan that finds next to nothing, which would let the loop below pass
    // without checking much.
    EXPECT_GT(names.size(), 20u);
    for (const auto& [name, file] : names)
        EXPECT_NE(sounds.find(name), no_sound) << name << " in " << file;
    for (int n = 1; n <= 7; ++n)
        EXPECT_NE(sounds.find("snd_music_game_" + std::to_string(n)), no_sound);
    const auto all = game_sound_names();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "each once";
    // An exact count, so it has to be changed along with the list of names.
    EXPECT_EQ(all.size(), 85u);
}

TEST(SoundCatalogue, EveryEffectIsEnvelopedWithHeadroomAndItsFamilysLoudness)
{
    std::map<Family, std::pair<double, double>> loudness; // quietest, loudest
    for (const Effect& e : game_effects()) {
        const Buffer b = render_effect(e);
        // Stops the test here, because front and back below are undefined on an empty buffer.
        ASSERT_FALSE(b.empty()) << e.name;
        // The limit works out at about 0.891, with 1 as full scale.
        EXPECT_LE(peak(b), std::pow(10, -1 / 20.0)) << e.name << " peaks below -1 dBFS";
        EXPECT_LT(std::abs(b.front()), 0.02) << e.name << " starts without a click";
        EXPECT_LT(std::abs(b.back()), 0.002) << e.name << " ends without a click";
        EXPECT_LT(b.size(), 3u * 44100) << e.name;
        EXPECT_GE(effect_length(e), static_cast<long>(b.size()))
            << e.name << " fits the length the catalogue gives it";
        const double db = 20 * std::log10(loudest_rms(b));
        // The first effect of a family sets both ends of its range and later ones widen it: -20,
        // -17 and -22 dB give -22 to -17, a spread of 5, which passes the limit of 6.
        auto [it, added] = loudness.try_emplace(e.family, db, db);
        it->second = {std::min(it->second.first, db), std::max(it->second.second, db)};
    }
    for (const auto& [family, range] : loudness)
        EXPECT_LT(range.second - range.first, 6)
            << "family " << static_cast<int>(family) << " from " << range.first << " to "
            << range.second << " dB";
}

TEST(SoundCatalogue, ALoopedTrackJoinsWithoutASeamAndAPlaylistTrackOutlastsItsFades)
{
    for (const Track& t : game_tracks()) {
        const double seconds = static_cast<double>(track_length(t)) / 44100;
        if (!t.loop)
            EXPECT_GT(seconds, 25) << t.name << " well past its 10 s of fades";
        else
            EXPECT_GT(seconds, 10) << t.name;
    }
    // Picked by its place in the list, so a reordering can put another track here; the assert
    // stops the test if that one is not looped.
    Track shortest = game_tracks()[2];
    ASSERT_TRUE(shortest.loop);
    const Buffer b = render_track(shortest);
    ASSERT_EQ(static_cast<long>(b.size()), track_length(shortest));
    double step = 0;
    // The largest jump between neighbours inside the track is the measure for the jump from its
    // last sample back to its first, which a loop plays one after the other.
    for (size_t i = 1; i < b.size(); ++i)
        step = std::max(step, double(std::abs(b[i] - b[i - 1])));
    EXPECT_LE(std::abs(b.front() - b.back()), step) << "the join is no bigger than any step";
    EXPECT_LE(peak(b), std::pow(10, -3 / 20.0));
}

// A WAV file of 16-bit samples: `frames` frames of `channels` channels at `rate`.
void write_wav(const std::filesystem::path& file, int rate, int channels, int frames)
{
    std::ofstream out(file, std::ios::binary);
    // Low byte first, as the format wants: 8000 is 0x1F40 and goes out as 40, then 1F.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    // This size leaves out the tag and the field itself: 44 header bytes less 8 make 36. For 22050
    // stereo frames, data is 88200 and the field 88236.
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long, and the 1 after it means plain PCM.
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out.write("data", 4);
    put(data, 4);
    for (int n = 0; n < frames * channels; ++n)
        put(8000, 2);
}

TEST(SoundCatalogue, AWavInTheOverrideFolderStandsInAndADamagedOneLeavesTheMadeSound)
{
    test::DataFolder d;
    write_wav(d.path() / "snd_click_1.wav", 22050, 2, 22050);
    // The stream is a temporary, so the file is flushed and closed before the catalogue reads the
    // folder.
    std::ofstream(d.path() / "snd_gold_1.wav") << "RIFF not a sound";
    SoundCatalogue sounds;
    testing::internal::CaptureStderr();
    add_game_sounds(sounds, d.path());
    const std::string said = testing::internal::GetCapturedStderr();
    const SoundId click = sounds.find("snd_click_1");
    EXPECT_NEAR(static_cast<double>(sounds.length(click)), 44100, 64)
        << "a second at the game's rate, in one channel";
    // Both channels hold 8000, so one channel made by averaging them stays at 8000, while a plain
    // sum would give 16000. The sample lies well away from both ends.
    EXPECT_NEAR(sounds.samples(click)[20000], 8000, 40);
    const SoundId gold = sounds.find("snd_gold_1");
    // The damaged file has no samples to give, so a clear peak shows that the made sound is there
    // and not silence.
    EXPECT_GT(peak(Buffer(sounds.samples(gold).begin(), sounds.samples(gold).end())), 1000);
    EXPECT_NE(said.find("snd_gold_1.wav"), std::string::npos) << said;
}

} // namespace
} // namespace qx3
