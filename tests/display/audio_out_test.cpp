/*
 * Runs the built program as a child process and judges it by its exit code, its captured output
 * and the WAV file it leaves. Each run gets its own data folder, so two runs share only their seed
 * and recorded input and can be compared byte by byte. The failure cases check that an unusable
 * output path ends with code 1, and that a missing sound driver does not stop a windowed run.
 */
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace qx3 {
namespace {

using test::read;

// A headless speedrun with its recorded run, heard into a WAV file; answers the exit code.
int heard_run(const std::filesystem::path& wav, const test::DataFolder& d)
{
    const std::string command = std::string(QX3_PROGRAM) +
                                " --headless --room level_1 --speedrun --seed 3 --steps 240 "
                                "--input " QX3_SOURCE_DIR "/rooms/level_1.input --data-dir " +
                                d.path().string() + " --audio-out " + wav.string() + " >" +
                                (d.path() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // system returns a wait status, not the exit code; a child ended by a signal becomes -1 and
    // matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Skips the 44-byte header and joins two bytes, low byte first, into a signed 16-bit sample.
std::int16_t sample(const std::string& wav, size_t n)
{
    const size_t at = 44 + 2 * n;
    return static_cast<std::int16_t>(static_cast<unsigned char>(wav[at]) |
                                     static_cast<unsigned char>(wav[at + 1]) << 8);
}

TEST(AudioOut, AHeadlessRunWritesWhatWouldHavePlayedTheSameForASeedAndInput)
{
    test::DataFolder d, again;
    ASSERT_EQ(heard_run(d.path() / "a.wav", d), 0) << read(d.path() / "out.txt");
    ASSERT_EQ(heard_run(again.path() / "b.wav", again), 0);
    const std::string a = read(d.path() / "a.wav"), b = read(again.path() / "b.wav");
    // 735 samples in 1/60 s make 44100 a second; at two bytes each, 240 steps give 352844 bytes
    // with the header.
    ASSERT_EQ(a.size(), 44u + 240 * 735 * 2) << "a step is exactly 1/60 s of samples";
    EXPECT_EQ(a.substr(0, 4), "RIFF");
    EXPECT_EQ(a.substr(8, 8), "WAVEfmt ");
    EXPECT_TRUE(a == b) << "the same bytes";
    int loud = 0;
    for (size_t n = 0; n < 240 * 735; ++n)
        loud = std::max(loud, std::abs(static_cast<int>(sample(a, n))));
    EXPECT_GT(loud, 1000) << "the ambient sound and the footsteps are heard";
    EXPECT_LT(loud, 32767) << "nothing clips";
}

TEST(AudioOut, AnUnwritableWavFileIsAFailureAndAWindowWithoutASoundDeviceIsQuiet)
{
    test::DataFolder d;
    EXPECT_EQ(heard_run(d.path() / "no-such-folder" / "x.wav", d), 1);
    EXPECT_NE(read(d.path() / "out.txt").find("--audio-out"), std::string::npos);
    // Set in this process because the child inherits it, and unset before the checks so that later
    // tests don't.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const int code = test::run_windowed("--steps 30 --data-dir " + d.path().string(), d);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(code, 0) << read(d.path() / "out.txt");
    EXPECT_NE(read(d.path() / "out.txt").find("without sound"), std::string::npos);
}

} // namespace
} // namespace qx3
