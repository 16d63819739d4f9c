#include "presentation/themes.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_world(Game& g)
{
    hook_note(g, "sc_world");
}

void sc_parallax_set(Game& g, const std::string& /*weather*/)
{
    hook_note(g, "sc_parallax_set");
}

void sc_parallax_math(Game& g)
{
    hook_note(g, "sc_parallax_math");
}

} // namespace qx3
