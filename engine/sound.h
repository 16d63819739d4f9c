#pragma once
// The sound catalogue: every sound's name and length is known at once, and its samples are
// made the first time they are asked for, so a run pays only for the sounds it hears. They
// may be asked for from another thread that gets them ready ahead, while the game plays.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qx3 {

using SoundId = int;
inline constexpr SoundId no_sound = -1;

// Every sound is mono at this rate; a step of 1/60 s is exactly 735 samples of it.
inline constexpr int sample_rate = 44100;
inline constexpr int samples_per_step = sample_rate / 60;

using Samples = std::vector<std::int16_t>;

struct SoundInfo {
    std::string name;
    // In samples; what `make` answers is cut or padded to it.
    long length = 0;
    std::function<Samples()> make;
};

class SoundCatalogue {
public:
    // Adds a sound (or replaces one of the same name) and returns its id.
    SoundId add(SoundInfo info);
    SoundId find(std::string_view name) const;
    bool valid(SoundId id) const { return id >= 0 && id < size(); }
    int size() const { return static_cast<int>(list_.size()); }
    const std::string& name(SoundId id) const { return entry(id).info.name; }
    long length(SoundId id) const { return entry(id).info.length; }
    // The sound's samples, made now if they were not yet (or waited for, when another
    // thread is making them).
    const Samples& samples(SoundId id);

private:
    struct Entry {
        SoundInfo info;
        Samples samples;
        std::once_flag made;
    };
    std::vector<std::unique_ptr<Entry>> list_;
    std::unordered_map<std::string, SoundId> by_name_;

    Entry& entry(SoundId id) const { return *list_[static_cast<size_t>(id)]; }
};

} // namespace qx3
