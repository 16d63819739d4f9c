#pragma once
// The window's events turned into the world's input: fingers by id, the left mouse button
// as one more finger, keys by their virtual codes, the device back key; and the window's
// size kept as the display size. Answers false once the window is closed.

namespace qx3 {

class World;
class SdlRenderer;

bool pump_events(World& world, SdlRenderer& renderer);

} // namespace qx3
