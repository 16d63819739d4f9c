#pragma once
// The view's camera for the world pass: it follows an instance, or the first instance of a
// kind (so a hero made anew after a death is followed at once), keeping it at least the
// border away from the view's edges, moving at most the follow speed a step (-1: at once),
// and stays inside the room while it follows, at its left and top edges when larger.

namespace qx3 {

class World;
class Kind;

void follow_view(World& world);
// A plain view of the screen's shape, for rooms without a camera of their own: it holds the
// first instance of `kind` at its centre.
void view_hold_centred(World& world, Kind kind);

} // namespace qx3
