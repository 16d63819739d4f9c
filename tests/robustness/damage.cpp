/*
 * Makes broken versions of good files so that loaders can be tried on them. Text is damaged by
 * bytes, lines, numbers and sections, while JSON is parsed, damaged as a tree and written out
 * again, so that it still parses. Both start a generator from the caller's seed, so a failing case
 * can be made again from its text and seed. Both also draw replacements from one list of wrong
 * values. Other helpers read the shipped files and cut a text short at regular lengths.
 */
#include "tests/robustness/damage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace qx3::test {
namespace {

using Rng = std::mt19937_64;

// For n = 0 the result is 0 with no draw, since n - 1 would wrap to a huge bound. That 0 is not a
// valid index into an empty list, so callers check for emptiness first.
size_t pick(Rng& rng, size_t n)
{
    return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng);
}

// Every line gets a newline, so a text that had none at its end gains one on the way through
// lines_of and back.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

void flip_bytes(std::string& t, Rng& rng)
{
    // One to four single-bit flips: '0' with its lowest bit flipped becomes '1'. Two flips may hit
    // the same bit and cancel out.
    for (size_t n = 1 + pick(rng, 4); n > 0 && !t.empty(); --n)
        t[pick(rng, t.size())] ^= static_cast<char>(1 << pick(rng, 8));
}

void drop_line(std::string& t, Rng& rng)
{
    auto lines = lines_of(t);
    if (!lines.empty())
        lines.erase(lines.begin() + static_cast<long>(pick(rng, lines.size())));
    t = joined(lines);
}

void double_line(std::string& t, Rng& rng)
{
    auto lines = lines_of(t);
    if (lines.empty())
        return;
    const size_t i = pick(rng, lines.size());
    // Inserting an element of the vector into itself is allowed here: the standard library must
    // cope with the reference pointing inside.
    lines.insert(lines.begin() + static_cast<long>(i), lines[i]);
    t = joined(lines);
}

// Swaps one run of digits (with its sign, point and exponent) for a wrong value.
void swap_number(std::string& t, Rng& rng)
{
    // Each run of digits counts as a start, so 12.5 has two: from the 1 the whole number is
    // replaced, from the 5 only the part after the point.
    std::vector<size_t> starts;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(t[i])) &&
            (i == 0 || !std::isdigit(static_cast<unsigned char>(t[i - 1]))))
            starts.push_back(i);
    if (starts.empty())
        return;
    size_t begin = starts[pick(rng, starts.size())];
    if (begin > 0 && t[begin - 1] == '-')
        --begin;
    size_t end = t.find_first_not_of("0123456789.eE+-", begin + 1);
    if (end == std::string::npos)
        end = t.size();
    const auto& values = wrong_values();
    t.replace(begin, end - begin, values[pick(rng, values.size())]);
}

// Empties a section of an INI file or a list of a map.
void empty_section(std::string& t, Rng& rng)
{
    const char open = pick(rng, 2) == 0 ? '[' : '{';
    const char close = open == '[' ? ']' : '}';
    std::vector<size_t> at;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == open)
            at.push_back(i);
    if (at.empty())
        return;
    const size_t begin = at[pick(rng, at.size())];
    // The cut goes to the first closing brace, not the matching one: {a{b}c} cut from its outer
    // brace becomes {}c}, which is unbalanced.
    if (open == '{') {
        const size_t end = t.find(close, begin);
        if (end != std::string::npos)
            t.erase(begin + 1, end - begin - 1);
        return;
    }
    // An INI section loses its keys up to the next section; a list loses its first item.
    const size_t header_end = t.find('\n', begin);
    // In "[a]\nk=1\n[b]" the header ends at 3 and the next section's newline is at 7, so four
    // characters from 4 go and "[a]\n[b]" is left. The search cannot find a newline before the
    // header's own, so the length never goes below zero.
    const size_t next = t.find("\n[", begin + 1);
    const bool ini =
        header_end != std::string::npos && header_end > 0 && t[header_end - 1] == close;
    if (ini)
        t.erase(header_end + 1, next == std::string::npos ? std::string::npos : next - header_end);
    else if (const size_t comma = t.find(',', begin); comma != std::string::npos)
        t.erase(begin + 1, comma - begin);
}

void garbage(std::string& t, Rng& rng)
{
    std::string junk(1 + pick(rng, 64), '\0');
    for (char& c : junk)
        c = static_cast<char>(pick(rng, 256));
    // The extra one lets the junk land at the very end. Replacing there appends, and a replacement
    // running past the end is cut to what is left.
    const size_t at = pick(rng, t.size() + 1);
    if (pick(rng, 2) == 0)
        t.insert(at, junk);
    else
        t.replace(at, junk.size(), junk);
}

using json = nlohmann::json;

// Every value of the tree, parents before their children.
void collect(json& j, std::vector<json*>& out)
{
    out.push_back(&j);
    if (j.is_structured())
        for (auto& child : j)
            collect(child, out);
}

json wrong_json(Rng& rng)
{
    const auto& values = wrong_values();
    return as_json(values[pick(rng, values.size())]);
}

void damage_tree(json& root, Rng& rng)
{
    std::vector<json*> nodes;
    // The root is always collected, so the pick has at least one node. The pointers hold only
    // until the tree changes, so one change is made and the list is dropped.
    collect(root, nodes);
    json& j = *nodes[pick(rng, nodes.size())];
    // An empty object has no member to lose, so it goes on to be replaced by a wrong value.
    if (j.is_object() && !j.empty() && pick(rng, 2) == 0) {
        auto it = j.begin();
        std::advance(it, static_cast<long>(pick(rng, j.size())));
        j.erase(it);
    } else if (j.is_array() && pick(rng, 2) == 0) {
        j = json::array();
    } else {
        j = wrong_json(rng);
    }
}

} // namespace

json as_json(const std::string& value)
{
    // Parsing without exceptions marks bad text as discarded. So -1 becomes a number, while x
    // stays a string.
    json parsed = json::parse(value, nullptr, false);
    return parsed.is_discarded() ? json(value) : parsed;
}

std::string damaged_json(const std::string& text, std::uint64_t seed)
{
    json root = json::parse(text, nullptr, false);
    // Text that is not JSON comes back unchanged.
    if (root.is_discarded())
        return text;
    Rng rng(seed);
    for (size_t n = 1 + pick(rng, 2); n > 0; --n)
        damage_tree(root, rng);
    return root.dump();
}

std::vector<std::filesystem::path> shipped_files(const std::string& extension)
{
    std::vector<std::filesystem::path> out;
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(QX3_SOURCE_DIR) / "rooms"))
        if (f.path().extension() == extension)
            out.push_back(f.path());
    // Directory order is unspecified, so sorting keeps the list the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> truncations(const std::string& text, size_t stride)
{
    std::vector<std::string> out;
    // Ten characters with a stride of 4 give lengths 0, 4 and 8; the full text is never included.
    // The stride must be above zero or the loop would not end.
    for (size_t n = 0; n < text.size(); n += stride)
        out.push_back(text.substr(0, n));
    return out;
}

const std::vector<std::string>& wrong_values()
{
    // Besides wrong types, the list steps just past the 32-bit limits with -2147483649 and
    // 4294967296, and past the range of a double with 1e400.
    static const std::vector<std::string> values = {"",
                                                    "x",
                                                    "\"text\"",
                                                    "true",
                                                    "null",
                                                    "-1",
                                                    "-2147483649",
                                                    "4294967296",
                                                    "1e308",
                                                    "-1e308",
                                                    "1e400",
                                                    "nan",
                                                    "inf",
                                                    "-inf",
                                                    "NaN",
                                                    "0x10",
                                                    "1.5",
                                                    "-0",
                                                    "99999999999999999999",
                                                    "[]",
                                                    "{}"};
    return values;
}

std::string damaged(const std::string& text, std::uint64_t seed)
{
    Rng rng(seed);
    std::string t = text;
    using Damage = void (*)(std::string&, Rng&);
    // swap_number is listed twice to give it two chances in seven.
    static constexpr Damage ways[] = {flip_bytes,  drop_line,     double_line, swap_number,
                                      swap_number, empty_section, garbage};
    for (size_t n = 1 + pick(rng, 3); n > 0; --n)
        ways[pick(rng, std::size(ways))](t, rng);
    return t;
}

} // namespace qx3::test
