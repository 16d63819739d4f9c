#pragma once
// The sprite catalogue's measures: every sprite's size, origin, frame count and collision
// box. The pictures themselves belong to the renderer; the rules of the game only need
// these numbers, so a headless run never paints anything it does not draw.

#include "engine/box.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qx3 {

using SpriteId = int;
inline constexpr SpriteId no_sprite = -1;

struct SpriteInfo {
    std::string name;
    int width = 1, height = 1;
    double xorigin = 0, yorigin = 0;
    int frames = 1;
    // Collision box in the sprite's own pixels, right and bottom exclusive.
    Box mask{0, 0, 1, 1};
};

class SpriteCatalogue {
public:
    // Adds a sprite (or replaces one of the same name) and returns its id. A sprite added
    // with an empty mask takes its whole picture as its box.
    SpriteId add(SpriteInfo info);
    SpriteId find(std::string_view name) const;
    const SpriteInfo& operator[](SpriteId id) const;
    bool valid(SpriteId id) const { return id >= 0 && id < static_cast<int>(list_.size()); }
    int size() const { return static_cast<int>(list_.size()); }
    // How many sprites were ever added or replaced; a box made before it changed may be stale.
    int changes() const { return changes_; }

private:
    int changes_ = 0;
    std::vector<SpriteInfo> list_;
    std::unordered_map<std::string, SpriteId> by_name_;
};

} // namespace qx3
