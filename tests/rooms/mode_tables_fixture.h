#pragma once
// The stage and challenge tables as the boot builds them, for the mode start's tests.

#include "core/game.h"

namespace qx3::test {

void fill_stage_and_challenge_tables(Game& g);

} // namespace qx3::test
