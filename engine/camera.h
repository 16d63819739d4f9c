#pragma once
// The view's camera for the world pass: it follows an instance, or the first instance of a
// kind (so a hero made anew after a death is followed at once), keeping it at least the
// border away from the view's edges, moving at most the follow speed a step (-1: at once),
// and stays inside the room while it follows.

namespace qx3 {

class World;

void follow_view(World& world);

} // namespace qx3
