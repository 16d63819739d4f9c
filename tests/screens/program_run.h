#pragma once
// The program itself run headless on a data folder, its dump read back.

#include "tests/harness.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace qx3::test {

// Runs the program headless with these arguments on the folder; answers the dump.
inline nlohmann::json run(const DataFolder& d, const std::string& arguments)
{
    const auto p = d.path();
    const std::string command = std::string(QX3_PROGRAM) + " --headless --seed 1 --data-dir " +
                                p.string() + " --dump " + (p / "state.json").string() + " " +
                                arguments + " >" + (p / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(p / "out.txt");
    return nlohmann::json::parse(read(p / "state.json"));
}

} // namespace qx3::test
