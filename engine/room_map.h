#pragma once
// Reads a room from a map in the Tiled editor's JSON format: object layers hold placed
// instances (an object's class is its kind, its custom properties its placement values),
// tile layers carry the flip bits that give quarter turns, image layers are backgrounds,
// and the map's own properties give the first view.

#include "engine/room.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qx3 {

class SpriteCatalogue;

// A room is at most this many pixels a side, far beyond any room the game has and within
// what the collision grid holds; a map asking for more is refused.
inline constexpr int room_side_limit = 100000;
// Every other number a map gives is held within this many pixels (or units) of zero, and a
// colour within 24 bits, so no placement or view can overflow what the game makes of it.
inline constexpr double map_number_limit = 10000000;

struct RoomMapResult {
    RoomData room;
    std::string error; // empty when the map was read; else names the file and the field
    bool ok() const { return error.empty(); }
};

RoomMapResult read_room_map(std::string_view text, const std::string& file,
                            const SpriteCatalogue& sprites);
RoomMapResult load_room_map(const std::filesystem::path& path, const SpriteCatalogue& sprites);

} // namespace qx3
