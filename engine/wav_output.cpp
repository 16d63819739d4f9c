/*
 * Streams mixed float samples to disk as 16-bit mono PCM. open() first writes a header with zero
 * sizes to hold its 44 bytes, mixed() appends samples behind it and counts them, and close() goes
 * back to the start and rewrites the header with the final count.
 */
#include "engine/wav_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qx3 {
namespace {

void put(std::ofstream& f, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

std::int16_t to_pcm(float sample)
{
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Both ends scale by 32767, so -1 gives -32767, and 0.5 gives 16383.5, which rounds away from
    // zero to 16384.
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

std::unique_ptr<WavOutput> WavOutput::open(const std::filesystem::path& path, std::string* error)
{
    auto out = std::unique_ptr<WavOutput>(new WavOutput());
    out->file_.open(path, std::ios::binary | std::ios::trunc);
    if (!out->file_) {
        if (error)
            *error = "cannot write " + path.string();
        return nullptr;
    }
    out->write_header();
    return out;
}

WavOutput::~WavOutput()
{
    close();
}

void WavOutput::write_header()
{
    const std::uint32_t data = samples_ * 2;
    file_.seekp(0);
    file_.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36, plus the samples.
    put(file_, 36 + data, 4);
    file_.write("WAVEfmt ", 8);
    put(file_, 16, 4);
    put(file_, 1, 2); // PCM
    put(file_, 1, 2); // mono
    put(file_, sample_rate, 4);
    put(file_, sample_rate * 2, 4);
    put(file_, 2, 2);
    put(file_, 16, 2);
    file_.write("data", 4);
    put(file_, data, 4);
}

void WavOutput::mixed(std::span<const float> step)
{
    std::vector<char> bytes;
    bytes.reserve(step.size() * 2);
    for (float s : step) {
        const auto v = static_cast<std::uint16_t>(to_pcm(s));
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    samples_ += static_cast<std::uint32_t>(step.size());
}

bool WavOutput::close()
{
    if (closed_)
        return true;
    // Set before writing, so the destructor's call after an explicit close() leaves the file
    // alone.
    closed_ = true;
    write_header();
    file_.close();
    return !file_.fail();
}

} // namespace qx3
