// The game's entry: makes the game and runs its steps.

#include "core/game.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    qx3::Game game;
    game.set_rooms_folder(std::string(QX3_SOURCE_DIR) + "/rooms");
    long steps = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--steps")
            steps = std::strtol(argv[i + 1], nullptr, 10);
    for (long n = 0; n < steps; ++n)
        game.step();
    game.end_game();
    return 0;
}
