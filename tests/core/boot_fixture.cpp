/*
 * Runs the games that the boot tests look at. Each new game gets the same data folder and service
 * log, so written files and recorded calls outlast a run. Files and further rooms have to be
 * prepared before the call or step that uses them.
 */
#include "tests/core/boot_fixture.h"

#include <fstream>

namespace qx3::test {

void BootTest::new_run()
{
    // There is no game yet when the constructor makes the first run.
    if (g)
        g->end_game();
    g = fresh_game();
    g->data_dir = folder.path();
    g->seed = 1;
    g->game_services = std::make_unique<RecordingGameServices>(services);
    g->ad_network = std::make_unique<RecordingAdNetwork>(services);
}

void BootTest::write(const std::string& name, const std::string& text) const
{
    std::ofstream(file(name), std::ios::binary) << text;
}

void BootTest::add_room(const std::string& name)
{
    g->add_room(room(name));
}

controller_total& BootTest::boot(const std::string& first_room)
{
    RoomData r = room(first_room);
    put(r, kind_of<controller_total>(), 0, 0, "total");
    g->add_room(r);
    g->enter_room(first_room);
    // The reference is into the current game, so new_run makes it invalid.
    return static_cast<controller_total&>(*g->placed("total"));
}

} // namespace qx3::test
