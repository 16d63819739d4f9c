/*
 * Reads a stage's saved progress afresh from the data file at each call, under a section named by
 * its number, such as stage_3; a stage with nothing saved there counts as locked.
 */
#include "core/stage_progress.h"

#include "core/game.h"
#include "core/saved_value.h"

namespace qx3 {

std::string sc_stage_section(int stage)
{
    return "stage_" + std::to_string(stage);
}

bool sc_stage_locked(Game& g, int stage)
{
    return g.ini(g.ds_ini.game).read_bool(sc_stage_section(stage), "locked", true);
}

int sc_stage_level(Game& g, int stage)
{
    return read_whole(g.ini(g.ds_ini.game), sc_stage_section(stage), "level", 1, 1,
                      g.ds_stage.level);
}

int sc_stage_kill(Game& g, int stage)
{
    return read_whole(g.ini(g.ds_ini.game), sc_stage_section(stage), "kill", 0, 0, count_max);
}

} // namespace qx3
