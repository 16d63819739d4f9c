#pragma once
// The secrets' table `ds_secret`: the pictures there are and the secrets found, each saved
// under its find key, the room's name followed by the variant played.

#include "engine/instance.h"

#include <string>
#include <utility>
#include <vector>

namespace qx3 {

class Game;

struct SecretTable {
    // The picture found in this level, now or on an earlier visit; none otherwise.
    int current = none;
    // The pictures there are: the frames of `s_obj_secret_skin`.
    int count = 0;
    // The finds, in the order found: [find key, picture].
    std::vector<std::pair<std::string, int>> list;

    // The picture found under that key; none when the key has no find.
    int picture(const std::string& key) const;
    bool found(int picture) const;
};

// Builds the table and reads the saved finds. A damaged list keeps its well-formed finds
// whose picture exists, the first of each key and of each picture.
void sc_secret_config(Game& g);
// The key this room's secret is found under, in the variant being played.
std::string sc_secret_key(const Game& g);
// Records this room's secret as found with that picture and saves every find.
void sc_secret_save(Game& g, int picture);

} // namespace qx3
