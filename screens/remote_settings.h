#pragma once
// The remote settings: a file fetched once a run by a persistent controller, tuning the
// interstitials' pacing for the rest of the run. Its values are held to their ranges, and a
// missing, damaged or failed file leaves the pacing as it is.

#include "engine/instance.h"

#include <string>

namespace qx3 {

class Game;
class IniFile;

// The pacing's ranges: interstitial requests counted before one shows, and the steps a
// button waits after one has shown.
inline constexpr int ads_max_least = 1, ads_max_most = 20;
inline constexpr int ads_delay_least = 1, ads_delay_most = 120;

// Reads "ads_max" and "ads_delay" of section "android" into the ad pacing, each rounded to the
// nearest whole number and held to its range; one missing or not a number keeps its value.
void sc_server_read(Game& g, const IniFile& f);

struct ServerRecord {
    struct {
        std::string path;
        std::string drop;
        bool load = false;
        int file = none;
    } ini;
    int refresh = 30;
};

// With no address built in it fetches nothing. Offline it tries again every `refresh` steps;
// once a try has started, a failure is final for the run.
class controller_server : public Instance {
public:
    QX3_KIND(controller_server, Instance)
    void on_create() override;
    void on_timer(int n) override;
    void on_async(const AsyncEvent& event) override;
    void on_step() override;
    void describe(ValueMap& fields) const override;

    ServerRecord ds_server;
};

} // namespace qx3
