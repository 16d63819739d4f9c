// Fuzzes the INI reader and writer: any file is read, a value is changed and the file saved
// and read again, and the values the change did not touch read back as they did before.

#include "engine/ini_file.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

const std::filesystem::path& fuzz_file()
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qx3_ini_fuzz_" + std::to_string(::getpid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::ofstream(fuzz_file(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    double gold = 0;
    {
        qx3::IniFile ini(fuzz_file());
        gold = ini.read_real("progress", "gold", -1);
        ini.read_text("setting", "version");
        ini.read_bool("gdpr", "consent", false);
        ini.write_real("progress", "crystal", 7);
        ini.close();
    }
    qx3::IniFile again(fuzz_file());
    if (again.read_real("progress", "crystal", -1) != 7 ||
        again.read_real("progress", "gold", -1) != gold)
        std::abort();
    return 0;
}
