/*
 * A script becomes a map from step number to everything held from that step on. feed compares the
 * line of a step with what it last reported and sends the input only the differences. It looks a
 * step up by its exact number, so it has to be called for each step that has a line; the changes
 * of a skipped one are not made up at the next step.
 */
#include "engine/input_script.h"

#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

// The whole word must be the number: "12x", an empty word and a value too large for a long all
// fail.
bool whole(std::string_view w, long& out)
{
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

bool real(const std::string& w, double& out)
{
    std::istringstream in(w);
    // Reaching the end of the word is what refuses "1.5x", where reading stops at the x.
    return static_cast<bool>(in >> out) && in.eof();
}

} // namespace

int script_key(std::string_view w)
{
    static constexpr std::pair<std::string_view, int> names[] = {
        {"left", vk::left},      {"right", vk::right}, {"up", vk::up},
        {"down", vk::down},      {"enter", vk::enter}, {"backspace", vk::backspace},
        {"escape", vk::escape},  {"shift", vk::shift}, {"ctrl", vk::control},
        {"rctrl", vk::rcontrol}, {"space", vk::space}};
    for (auto [name, code] : names)
        if (w == name)
            return code;
    // A single digit is the key of that digit, not a code: "5" gives 53, while "39" falls through
    // to the number below and gives the right arrow. The casts matter because isalnum and toupper
    // are undefined for negative values.
    if (w.size() == 1 && std::isalnum(static_cast<unsigned char>(w[0])))
        return std::toupper(static_cast<unsigned char>(w[0]));
    long code = 0;
    // The same range as Input accepts, so a code that passes here is not dropped there.
    if (whole(w, code) && code > 1 && code < key_count)
        return static_cast<int>(code);
    return 0;
}

bool InputScript::read(std::string_view text)
{
    // Filled aside and moved into place at the end, so a script that fails leaves the earlier
    // lines as they were.
    std::map<long, ScriptLine> lines;
    std::map<long, int> line_of_step;
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty())
            continue;
        // Returns false so that each error can be set and returned in one statement.
        auto fail = [&](const std::string& why) {
            error_ = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        long step = 0;
        if (!whole(w[0], step) || step < 0)
            return fail("\"" + w[0] + "\" is not a step number");
        // emplace leaves an existing entry alone, so first->second is the line that gave the step
        // first.
        if (auto [first, fresh] = line_of_step.emplace(step, number); !fresh)
            return fail("step " + w[0] + " is already given on line " +
                        std::to_string(first->second));
        ScriptLine line;
        // Each branch moves i past the words it used: 1 for back, 2 for a key, 4 for a touch. The
        // length tests keep the look-ahead inside w.
        for (size_t i = 1; i < w.size();) {
            if (w[i] == "back") {
                line.back = true;
                i += 1;
            } else if (w[i] == "key" && i + 1 < w.size()) {
                const int k = script_key(w[i + 1]);
                if (k == 0)
                    return fail("\"" + w[i + 1] + "\" is not a key");
                line.keys.push_back(k);
                i += 2;
            } else if (w[i] == "touch" && i + 3 < w.size()) {
                ScriptLine::Finger f{};
                if (!whole(w[i + 1], f.id) || !real(w[i + 2], f.x) || !real(w[i + 3], f.y))
                    return fail("a touch is written \"touch ID X Y\"");
                line.touches.push_back(f);
                i += 4;
            } else {
                return fail("\"" + w[i] + "\" is not key, touch or back");
            }
        }
        // A line with only a step number stores an empty entry, which makes feed lift everything
        // held.
        lines[step] = line;
    }
    lines_ = std::move(lines);
    error_.clear();
    return true;
}

bool InputScript::load(const std::string& path)
{
    // A folder opens as a stream that reads nothing, which would play no input at all.
    std::error_code ec;
    std::ifstream file(path);
    // The overloads taking ec report a failure through it instead of throwing.
    if (!file || !std::filesystem::is_regular_file(path, ec)) {
        error_ =
            "cannot read " + path + (std::filesystem::is_directory(path, ec) ? ": a folder" : "");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!read(text.str())) {
        error_ = path + ", " + error_;
        return false;
    }
    return true;
}

void InputScript::feed(long step, Input& input)
{
    auto it = lines_.find(step);
    // A step without a line changes nothing; what was held stays held.
    if (it == lines_.end())
        return;
    const ScriptLine& now = it->second;
    auto holds = [](const std::vector<int>& keys, int k) {
        return std::find(keys.begin(), keys.end(), k) != keys.end();
    };
    // For example, going from "key right key up" to "key right" sends one key_up for up and
    // nothing for right.
    for (int k : held_.keys)
        if (!holds(now.keys, k))
            input.key_up(k);
    for (int k : now.keys)
        if (!holds(held_.keys, k))
            input.key_down(k);
    auto finger = [](const std::vector<ScriptLine::Finger>& list, long id) {
        return std::find_if(list.begin(), list.end(),
                            [id](const ScriptLine::Finger& f) { return f.id == id; });
    };
    for (const auto& f : held_.touches)
        if (finger(now.touches, f.id) == now.touches.end())
            input.finger_up(f.id);
    for (const auto& f : now.touches) {
        // A finger still listed is sent as a move even if its position is the same.
        if (finger(held_.touches, f.id) == held_.touches.end())
            input.finger_down(f.id, f.x, f.y);
        else
            input.finger_move(f.id, f.x, f.y);
    }
    // back is not compared with the last line: it is sent once for each line that names it.
    if (now.back)
        input.back_key();
    // This must come last, as the comparisons above need the previous line.
    held_ = now;
}

} // namespace qx3
