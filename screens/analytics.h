#pragma once
// The game's analytics: one event, "mode", whose JSON value names the mode being played and
// the step of the run ("start", "finish", ...).

#include <nlohmann/json.hpp>

#include <string>

namespace qx3 {

class Game;

// Sends the "mode" event for one of the run's logged actions; any other action, or a run
// with no mode yet, sends nothing.
void sc_analitics_log(Game& g, const std::string& action);

// Sends one event with its value as JSON text.
void sc_analitics(Game& g, const std::string& name, const nlohmann::json& value);

} // namespace qx3
