/*
 * Turns the world into one JSON document and writes it to a file. write_dump gathers the run's
 * values and the view, then appends an instance_json object for each entry of g.everyone();
 * instance_json in turn passes the kind's own fields through value_json. The world is only read,
 * and finish calls this before end_game.
 */
#include "app/dump.h"

#include "core/game.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qx3 {
namespace {

nlohmann::json value_json(const Value& v)
{
    // A Value that holds no double must hold a string, or std::get throws; a new alternative needs
    // its own branch here.
    if (const double* d = std::get_if<double>(&v))
        return *d;
    return std::get<std::string>(v);
}

nlohmann::json instance_json(const Game& g, const Instance& i)
{
    nlohmann::json j{{"kind", i.kind().name()},
                     {"id", i.id()},
                     {"x", i.x},
                     {"y", i.y},
                     {"hspeed", i.hspeed},
                     {"vspeed", i.vspeed},
                     {"visible", i.visible},
                     {"depth", i.depth},
                     {"sprite", g.sprites[i.sprite].name},
                     {"frame", i.frame},
                     {"xscale", i.xscale},
                     {"yscale", i.yscale},
                     {"angle", i.angle},
                     {"alpha", i.alpha},
                     {"persistent", i.persistent}};
    // describe fills the map with the kind's own values. The "fields" key comes into being with
    // the first entry, so an instance that describes nothing has no such key.
    ValueMap fields;
    i.describe(fields);
    for (const auto& [name, v] : fields)
        j["fields"][name] = value_json(v);
    return j;
}

} // namespace

bool write_dump(const Game& g, const std::string& path, std::string* error)
{
    // nlohmann::json sorts an object's members by name, so the order here does not show in the
    // file.
    nlohmann::json doc{{"room", g.room()},
                       {"step", g.step_count()},
                       {"seed", g.random.seed()},
                       {"globals",
                        {{"game_mode", g.game_mode},
                         {"attempt", g.attempt},
                         {"pause", g.pause},
                         {"button_pressed", g.button_pressed},
                         {"button_timer", g.button_timer},
                         {"_fps", g._fps},
                         {"sW", g.sW},
                         {"sH", g.sH},
                         {"screen_W", g.screen_W},
                         {"screen_H", g.screen_H},
                         {"ui_tag", g.ui_tag},
                         {"level", g.level},
                         {"kill", g.kill},
                         {"speedrun_steps", g.speedrun_steps},
                         {"kill_max", g.kill_max},
                         {"weather", g.weather},
                         {"weapon_default", g.weapon_default},
                         {"room_tag", g.room_tag},
                         {"win", g.win},
                         {"collision_dinamic_wall", g.collision_dinamic_wall},
                         {"hero", g.ds_actor.current},
                         {"stage", g.ds_stage.current},
                         {"challenge", g.ds_challenge.current}}},
                       {"view",
                        {{"x", g.view.x},
                         {"y", g.view.y},
                         {"width", g.view.width},
                         {"height", g.view.height},
                         {"angle", g.view.angle}}},
                       {"unknown_kinds", g.unknown_kinds()},
                       {"instances", nlohmann::json::array()}};
    // The list was made as an empty array above, so a world without instances gives [] and not
    // null.
    for (const Instance* i : g.everyone())
        doc["instances"].push_back(instance_json(g, *i));
    std::ofstream out(path);
    out << doc.dump(1) << '\n';
    // Closing flushes what is still buffered, so the test below catches a failed write as well as
    // a path that could not be opened.
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace qx3
