#pragma once
// Kinds that are named below the layer that builds them, or before they are built. Each is
// named once, here, and found by that name when asked; one the game does not build yet is
// found as `no_kind`, so code asking about it finds none of it. Where a class can be seen,
// `kind_of<T>()` is used instead.

#include "engine/world.h"

#include <string_view>
#include <vector>

namespace qx3 {

// Each name once: `named_enemy()` finds the kind "enemy".
#define QX3_NAMED_KINDS(X)                                                                         \
    X(creature)                                                                                    \
    X(enemy)                                                                                       \
    X(enemy_ground)                                                                                \
    X(enemy_fly)                                                                                   \
    X(friend)                                                                                      \
    X(friend_ground)                                                                               \
    X(boss_ground)                                                                                 \
    X(boss_fly)                                                                                    \
    X(creature_weapon)                                                                             \
    X(obj_launcher)                                                                                \
    X(obj_launcher_laser)                                                                          \
    X(obj_item)                                                                                    \
    X(obj_item_weapon_random)                                                                      \
    X(obj_meat)                                                                                    \
    X(obj_bullet_grenade)                                                                          \
    X(obj_bullet_laser)                                                                            \
    X(obj_cactus)                                                                                  \
    X(obj_lava_ball)                                                                               \
    X(obj_turel)                                                                                   \
    X(obj_respawn_zone_no)                                                                         \
    X(st_ui_info)                                                                                  \
    X(st_ui_start)                                                                                 \
    X(control_skill)                                                                               \
    X(obj_finish)                                                                                  \
    X(controller_game)                                                                             \
    X(controller_music)                                                                            \
    X(controller_replay)                                                                           \
    X(controller_server)

#define QX3_NAMED_KIND_ACCESSOR(name) Kind named_##name();
QX3_NAMED_KINDS(QX3_NAMED_KIND_ACCESSOR)
#undef QX3_NAMED_KIND_ACCESSOR

// Every name above, for the check that each is a kind the game has or says is to come.
const std::vector<std::string_view>& kind_names();

// Whether the world holds an instance of a kind that may not be part of the game yet.
inline bool sc_level_has(const World& w, Kind kind)
{
    return kind && w.count(kind) > 0;
}

} // namespace qx3
