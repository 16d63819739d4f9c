/*
 * Keeps each event in memory and, when log_file is set, also appends it there.
 */
#include "engine/services.h"

#include <fstream>

namespace qx3 {

void DesktopAnalytics::event(const std::string& name, const std::string& json)
{
    events.emplace_back(name, json);
    if (log_file.empty())
        return;
    std::ofstream(log_file, std::ios::app) << name << ' ' << json << '\n';
}

} // namespace qx3
