#pragma once
// Choosing and entering a level room: the variant tags a room's layers are named after, the
// draw from a stage's pools that never repeats the previous draw, and the creation code
// that keeps only the played variant of a room.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

class Game;

inline constexpr std::string_view tag_level = "level"; // speedrun
inline constexpr std::string_view tag_arena = "arena";
inline constexpr std::string_view tag_stage = "stage"; // stage levels 1 to 3
inline constexpr std::string_view tag_boss = "boss";
inline constexpr std::string_view tag_intro = "intro";
inline constexpr std::array<std::string_view, 4> variant_tags{tag_level, tag_arena, tag_stage,
                                                              tag_boss};
inline constexpr std::string_view secret_prefix = "secret_";

// Goes to `room` as the variant `tag` (level, arena or intro).
void sc_room_goto(Game& g, const std::string& room, std::string_view tag);
// Goes to a room drawn from `pool` as the variant `tag` (stage or boss).
void sc_room_goto(Game& g, const std::vector<std::string>& pool, std::string_view tag);
// Run first by every level room's creation code: removes the other variants' layers.
void sc_room_tag(Game& g);

} // namespace qx3
