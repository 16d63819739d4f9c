/*
 * Registers sounds under ids that are list positions, and makes each sound's samples once, on the
 * first request.
 */
#include "engine/sound.h"

namespace qx3 {

SoundId SoundCatalogue::add(SoundInfo info)
{
    auto made = std::make_unique<Entry>();
    made->info = std::move(info);
    if (auto it = by_name_.find(made->info.name); it != by_name_.end()) {
        // The new entry has an unused once_flag, so its samples are made afresh; references to the
        // old samples end here.
        list_[static_cast<size_t>(it->second)] = std::move(made);
        return it->second;
    }
    const auto id = static_cast<SoundId>(list_.size());
    by_name_.emplace(made->info.name, id);
    list_.push_back(std::move(made));
    return id;
}

SoundId SoundCatalogue::find(std::string_view name) const
{
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? no_sound : it->second;
}

const Samples& SoundCatalogue::samples(SoundId id)
{
    Entry& e = entry(id);
    // Should `make` throw, the flag stays unset and the next call tries again.
    std::call_once(e.made, [&e] {
        if (e.info.make)
            e.samples = e.info.make();
        e.samples.resize(static_cast<size_t>(e.info.length));
    });
    return e.samples;
}

} // namespace qx3
