#pragma once
// The shape shared by the catalogue tables (heroes, weapons, skills, teammates, bots):
// entries keyed by name, each starting as a copy of the `_default` entry, `name_list` in the
// order the builder declares them, the owned `unlock_list` and the equipped `current`.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

// An amount and its money type.
struct Price {
    int amount = 0;
    int type = 0;
};

// Price classes of one domain, `cfg1` .. `cfg4`.
using PriceClasses = std::map<std::string, Price, std::less<>>;

inline bool list_has(const std::vector<std::string>& list, std::string_view key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

template <class Entry> struct Catalogue {
    Entry _default;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> name_list;
    std::vector<std::string> unlock_list;
    std::string current;

    // Declares an entry, a copy of `_default` for the builder to fill, at the end of the order.
    Entry& add(const std::string& key)
    {
        name_list.push_back(key);
        return entries.insert_or_assign(key, _default).first->second;
    }
    const Entry* find(std::string_view key) const
    {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    Entry* find(std::string_view key)
    {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    bool has(std::string_view key) const { return entries.contains(key); }
    bool owns(std::string_view key) const { return list_has(unlock_list, key); }
};

// Gives every entry whose price class the domain has that class's price; the others keep the
// price of their defaults.
template <class Entry>
void sc_ds_default_param_cost(Catalogue<Entry>& table, const PriceClasses& classes)
{
    for (const std::string& key : table.name_list) {
        Entry& e = table.entries.at(key);
        if (auto it = classes.find(e.cost_cfg); it != classes.end()) {
            e.cost = it->second.amount;
            e.cost_type = it->second.type;
        }
    }
}

// How many of the keys prefix1 .. prefixN a keyed record holds, N being its size.
template <class Map> int sc_ds_count_param(const Map& record, std::string_view prefix)
{
    int found = 0;
    for (size_t n = 1; n <= record.size(); ++n)
        if (record.contains(std::string(prefix) + std::to_string(n)))
            ++found;
    return found;
}

} // namespace qx3
