// Fuzzes the scripted input: any script is read or refused naming its line, and a read one
// feeds its steps to the input.

#include "engine/input.h"
#include "engine/input_script.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    qx3::InputScript script;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!script.read(text)) {
        if (script.error().rfind("line ", 0) != 0)
            std::abort();
        return 0;
    }
    qx3::Input input;
    for (long step = 0; step < 200; ++step)
        script.feed(step, input);
    return 0;
}
