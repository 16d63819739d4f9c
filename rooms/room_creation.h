#pragma once
// The creation code of every level room: it keeps the played variant's layers and then
// gives some of the room's placed instances their values, before any of them is created.

#include "engine/value.h"

#include <string>
#include <vector>

namespace qx3 {

class Game;

// Values given to one named instance of a room.
struct PlacedValues {
    std::string instance;
    ValueMap values;
};

struct RoomCreation {
    std::string room;
    std::vector<PlacedValues> placed;
};

// Every level room, with the values its creation code gives.
const std::vector<RoomCreation>& room_creation_table();
// Runs a room's creation code on the room just entered.
void run_room_creation(Game& g, const RoomCreation& room);

} // namespace qx3
