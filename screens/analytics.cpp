/*
 * Turns an action of the run into a small JSON object and hands it to g.analytics as text.
 * sc_analitics_log drops unlisted actions, mode_member picks the key and value from the current
 * mode, and sc_analitics serialises and sends them.
 */
#include "screens/analytics.h"

#include "core/challenge_table.h"
#include "core/game.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qx3 {
namespace {

constexpr std::array<std::string_view, 7> logged_actions = {
    "start", "finish", "menu", "respawn", "restart", "restart_pause", "restart_finish"};

// The mode's key and the action as the event carries them; nothing before a mode is set.
std::optional<std::pair<std::string, std::string>> mode_member(const Game& g,
                                                               const std::string& action)
{
    switch (g.game_mode) {
    case mode_intro:
        return {{"intro", action}};
    case mode_speedrun:
        return {{"speedrun_" + sc_challenge_name(g), action}};
    case mode_arena:
        return {{"arena_" + sc_challenge_name(g), action}};
    // With stage 3 current, "finish" gives the key "stage_3" and the value "finish/boss" when
    // g.level equals the stage table's level, otherwise "finish/level".
    case mode_stage: {
        const bool boss = g.level == g.ds_stage.level;
        return {
            {"stage_" + std::to_string(g.ds_stage.current), action + (boss ? "/boss" : "/level")}};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void sc_analitics_log(Game& g, const std::string& action)
{
    if (std::find(logged_actions.begin(), logged_actions.end(), action) == logged_actions.end())
        return;
    const auto member = mode_member(g, action);
    if (!member)
        return;
    // The nested braces make one key and value pair, so the intro's start is sent as
    // {"intro":"start"}.
    sc_analitics(g, "mode", nlohmann::json::object({{member->first, member->second}}));
}

void sc_analitics(Game& g, const std::string& name, const nlohmann::json& value)
{
    g.analytics->event(name, value.dump());
}

} // namespace qx3
