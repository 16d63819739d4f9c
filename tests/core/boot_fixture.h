#pragma once
// A game ready to boot: its own data folder, a display size, recorders in place of the
// outside services, and rooms built in code for the master controller to start in.

#include "core/controller_total.h"
#include "tests/harness.h"

#include <string>
#include <vector>

namespace qx3::test {

struct ServiceLog {
    std::vector<std::string> calls;
};

class RecordingGameServices : public GameServices {
public:
    explicit RecordingGameServices(ServiceLog& log) : log_(log) {}
    bool signed_in() const override { return false; }
    void sign_in() override { log_.calls.push_back("sign_in"); }
    void submit_score(const std::string& board, long long score) override
    {
        log_.calls.push_back("submit " + board + " " + std::to_string(score));
    }
    void show_board(const std::string& board) override { log_.calls.push_back("show " + board); }

private:
    ServiceLog& log_;
};

class RecordingAdNetwork : public AdNetwork {
public:
    explicit RecordingAdNetwork(ServiceLog& log) : log_(log) {}
    void set_test_mode(bool test) override
    {
        log_.calls.push_back(std::string("test_mode ") + (test ? "1" : "0"));
    }
    void start(const std::string&, int ad_types, bool consent) override
    {
        log_.calls.push_back("start " + std::to_string(ad_types) + (consent ? " consent" : ""));
    }
    int ready(int ad_type) const override { return ad_type & ready_types ? 0 : 1; }
    void show_interstitial() override { log_.calls.push_back("show_interstitial"); }
    void show_rewarded_video() override { log_.calls.push_back("show_rewarded_video"); }

    // The ad types with an ad ready to show.
    int ready_types = 0;

private:
    ServiceLog& log_;
};

class BootTest {
public:
    BootTest() { new_run(); }

    // Ends the game, if there is one, and makes a fresh one on the same data folder: the
    // player's next run.
    void new_run();

    std::filesystem::path file(const std::string& name) const { return folder.path() / name; }
    IniFile data() const { return IniFile(file("qx3_data.ini")); }
    // Writes a data or consent file as the player's last run left it.
    void write(const std::string& name, const std::string& text) const;

    // Adds a room holding only the master controller and enters it: the boot runs.
    controller_total& boot(const std::string& first_room = "room_menu");
    // Adds an empty room of that name.
    void add_room(const std::string& name);

    DataFolder folder;
    ServiceLog services;
    std::unique_ptr<Game> g;
};

} // namespace qx3::test
