#pragma once
// A headless output that keeps what played: each voice as it began, and, when asked, every
// mixed sample, so tests hear the game.

#include "engine/audio.h"

#include <string>
#include <vector>

namespace qx3 {

struct Heard {
    long step = 0; // the step whose first sample it began at
    std::string sound;
    double gain = 0;
    bool music = false;
    bool loop = false;
};

class AudioRecorder : public AudioOutput {
public:
    explicit AudioRecorder(bool keep_mix = false) : keep_mix_(keep_mix) {}

    bool wants_mix() const override { return keep_mix_; }
    void mixed(std::span<const float> step) override;
    void started(const Audio& audio, const Voice& voice) override;

    const std::vector<Heard>& heard() const { return heard_; }
    // How often a sound began.
    int count(const std::string& sound) const;
    const std::vector<float>& samples() const { return samples_; }

private:
    bool keep_mix_;
    std::vector<Heard> heard_;
    std::vector<float> samples_;
};

} // namespace qx3
