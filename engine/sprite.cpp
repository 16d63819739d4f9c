/*
 * Stores sprite measures in a list indexed by id, with a map from name to id; replacing in place
 * keeps ids stable.
 */
#include "engine/sprite.h"

namespace qx3 {

SpriteId SpriteCatalogue::add(SpriteInfo info)
{
    if (info.mask.empty())
        info.mask = {0, 0, static_cast<double>(info.width), static_cast<double>(info.height)};
    ++changes_;
    if (auto it = by_name_.find(info.name); it != by_name_.end()) {
        list_[static_cast<size_t>(it->second)] = std::move(info);
        return it->second;
    }
    const SpriteId id = static_cast<SpriteId>(list_.size());
    // The name is copied into the map before the move below empties `info`.
    by_name_.emplace(info.name, id);
    list_.push_back(std::move(info));
    return id;
}

SpriteId SpriteCatalogue::find(std::string_view name) const
{
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? no_sprite : it->second;
}

const SpriteInfo& SpriteCatalogue::operator[](SpriteId id) const
{
    // An invalid id, no_sprite included, reads as a sprite with zero size and zero frames.
    static const SpriteInfo nothing{"", 0, 0, 0, 0, 0, {}};
    return valid(id) ? list_[static_cast<size_t>(id)] : nothing;
}

} // namespace qx3
