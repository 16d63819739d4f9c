// Fuzzes the room map reader: any text is either read as a room or refused with an error
// that names the file.

#include "engine/room_map.h"
#include "engine/sprite.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const qx3::SpriteCatalogue sprites;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const qx3::RoomMapResult r = qx3::read_room_map(text, "fuzz.tmj", sprites);
    if (!r.ok() && r.error.rfind("fuzz.tmj: ", 0) != 0)
        std::abort();
    return 0;
}
