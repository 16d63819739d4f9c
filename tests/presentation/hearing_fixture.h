#pragma once
// A booted game whose music and chosen effects are steady test tones, so the mix shows each
// voice's gain as it stands: a sample of the mix over the tone's level is the gain.

#include "tests/hearing.h"
#include "tests/level/level_fixture.h"

#include <string>

namespace qx3::test {

inline constexpr double tone_level = 0.5;
// A playlist track of this length fades out from 6 s on.
inline constexpr double track_seconds = 14;

class HearingTest : public LevelTest {
protected:
    HearingTest();

    // Makes a sound a steady tone of `seconds`.
    void tone(const std::string& sound, double seconds);
    // The mix over the tone's level at the first sample of a step, and the step about to mix.
    double gain_at(long step) const;
    long step_now() const { return static_cast<long>(g->audio.clock() / samples_per_step); }
    // The step at which a sound last began, -1 when it never did.
    long began(const std::string& sound) const;
    const Heard* last_heard(const std::string& sound) const;
    // Steps until a sound begins, at most `limit` steps; answers its step.
    long step_until(const std::string& sound, int limit);

    controller_total* total = nullptr;
    AudioRecorder* heard = nullptr;
};

} // namespace qx3::test
