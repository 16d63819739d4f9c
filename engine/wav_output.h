#pragma once
// A headless output that writes what would have played to a WAV file (16-bit mono at the
// sound rate), step by step, so a long run never holds its whole sound in memory.

#include "engine/audio.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace qx3 {

class WavOutput : public AudioOutput {
public:
    // Answers null, with the reason in `error`, when the file cannot be made.
    static std::unique_ptr<WavOutput> open(const std::filesystem::path& path, std::string* error);
    ~WavOutput() override;

    bool wants_mix() const override { return true; }
    void mixed(std::span<const float> step) override;
    // Writes the sizes into the header and closes the file; false when writing failed.
    bool close();

private:
    WavOutput() = default;
    void write_header();

    std::ofstream file_;
    std::uint32_t samples_ = 0;
    bool closed_ = false;
};

// A mixed sample as 16 bits, clipped to the range.
std::int16_t to_pcm(float sample);

} // namespace qx3
