/*
 * Downloads a settings file and takes two ad limits from it. A timer starts the download once
 * there is a connection, the matching event marks the file as ready if its status is 0, and a
 * later step reads it. `file` holds the id of the running request, and `load` is the mark that
 * passes the finished file from the event to the step.
 */
#include "screens/remote_settings.h"

#include "core/game.h"
#include "engine/data_folder.h"
#include "engine/maths.h"

#include <cmath>

namespace qx3 {

namespace {

constexpr int timer_fetch = 0;
constexpr const char* section = "android";

// The remote value rounded and held to its range, or the current one.
int paced(const IniFile& f, const char* key, int current, int least, int most)
{
    const double v = f.read_real(section, key, NAN);
    // A missing key yields the NAN default and so keeps the current value, as an infinite one
    // does. Neither reaches the cast, which the clamp keeps within range.
    if (!std::isfinite(v))
        return current;
    return static_cast<int>(clamp(round_even(v), least, most));
}

} // namespace

void sc_server_read(Game& g, const IniFile& f)
{
    auto& ads = g.ds_setting.ads;
    ads.add_max = paced(f, "ads_max", ads.add_max, ads_max_least, ads_max_most);
    ads.delay_def = paced(f, "ads_delay", ads.delay_def, ads_delay_least, ads_delay_most);
}

void controller_server::on_create()
{
    persistent = true;
    ds_server = {};
    ds_server.ini.path = game().ds_ini.server;
    ds_server.ini.drop = QX3_REMOTE_SETTINGS_URL;
    // With no address the timer is left unset and no download starts.
    if (!ds_server.ini.drop.empty())
        timer[timer_fetch] = ds_server.refresh;
}

void controller_server::on_timer(int n)
{
    if (n != timer_fetch)
        return;
    Game& g = game();
    if (!g.downloads->connected()) {
        // Offline, the connection is tried again after another `refresh` steps.
        timer[timer_fetch] = ds_server.refresh;
        return;
    }
    const std::filesystem::path folder = data_folder(g.data_dir);
    if (folder.empty() || !make_data_folder(folder))
        return;
    ds_server.ini.file = g.downloads->start(ds_server.ini.drop, folder / ds_server.ini.path);
}

void controller_server::on_async(const AsyncEvent& event)
{
    double id = none, status = none;
    const ValueReader answer(event.data);
    answer.read("id", id);
    answer.read("status", status);
    if (event.type != download_event || id != ds_server.ini.file)
        return;
    ds_server.ini.load = status == 0;
    // The id is dropped after a failure too; `load` is then false, so the current limits stay.
    ds_server.ini.file = none;
}

void controller_server::on_step()
{
    if (!ds_server.ini.load)
        return;
    // Cleared before the reading, so each finished download is applied once.
    ds_server.ini.load = false;
    Game& g = game();
    sc_server_read(g, g.ini(ds_server.ini.path));
}

void controller_server::describe(ValueMap& fields) const
{
    fields["load"] = ds_server.ini.load ? 1.0 : 0.0;
    fields["file"] = static_cast<double>(ds_server.ini.file);
}

} // namespace qx3
