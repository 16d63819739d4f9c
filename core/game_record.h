#pragma once
// The boot's first two records: the build's version and ad test mode, and the names of the
// game's INI files.

#include <string>

namespace qx3 {

struct GameRecord {
    double version = 0.71;
    bool test = false;
};

struct IniNames {
    std::string game = "qx3_data.ini";
    std::string temp = "qx3_temp.ini";
    std::string gdpr = "qx3_gdpr.ini";
    std::string server = "qx3_server.ini";
};

} // namespace qx3
