// The game's entry: reads the command line, makes the game and runs it.

#include "app/options.h"
#include "app/run.h"
#include "core/game.h"

int main(int argc, char** argv)
{
    qx3::Options options;
    if (auto code = qx3::read_options(argc, argv, options))
        return *code;
    qx3::Game game;
    return qx3::run_game(game, options);
}
