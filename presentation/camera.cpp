#include "presentation/camera.h"

#include "core/hook_log.h"
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(particle_cinema);

void sc_camera_setup(Game& g)
{
    hook_note(g, "sc_camera_setup");
}

void sc_camera_menu(Game& g)
{
    hook_note(g, "sc_camera_menu");
}

void sc_camera_math(Game& g)
{
    hook_note(g, "sc_camera_math");
}

void particle_cinema_create(Game& g)
{
    hook_note(g, "particle_cinema");
}

void sc_cinema_close(Game& g)
{
    hook_note(g, "sc_cinema_close");
}

} // namespace qx3
