#pragma once
// The enemies' skins: three walkers and three flyers in each tier's hide (green, yellow,
// red, violet) and the black tier's one walker and one flyer. All face left, as the hero
// does, and are mirrored by their facing.
//
// A walker is 80 by 80 px with its origin at its feet and eight frames: stand, stride,
// other stride, jump, then the same four poses striking. A flyer is 96 by 96 px centred on
// its origin with four wing beats, played in a loop while it is active.

#include "assets/art.h"

namespace qx3 {

void add_creature_art(std::vector<Art>& art);

} // namespace qx3
