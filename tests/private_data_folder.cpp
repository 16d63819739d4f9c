// Every test program keeps its saves in a folder of its own, made for the run and removed after
// it: a test that saves without naming a data folder never writes over the player's real saves
// or reads what another run left there.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace qx3 {
namespace {

class PrivateDataFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qx3-tests-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "no private data folder for the tests";
        folder_ = pattern;
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new PrivateDataFolder);

} // namespace
} // namespace qx3
