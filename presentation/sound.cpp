#include "presentation/sound.h"

#include "core/hook_log.h"

#include <string>

namespace qx3 {

void sc_sound(Game& g, std::initializer_list<std::string_view> sounds, const Instance* /*source*/)
{
    if (sounds.size() == 0 || sounds.begin()->empty())
        return;
    hook_note(g, "sc_sound " + std::string(*sounds.begin()));
}

} // namespace qx3
