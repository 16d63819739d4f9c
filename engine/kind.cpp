/*
 * Kinds are rows in one growing table, and a Kind is just the index of its row. Adding a kind
 * works out its ancestors and enters it in the family of each of them, so later questions about
 * the tree need no walk. Rows are not removed, so an id stays good once given.
 */
#include "engine/kind.h"

#include "engine/instance.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace qx3 {
namespace {

struct KindInfo {
    std::string name;
    Kind parent;
    kinds::Factory make;
    // One bit for each kind id, with the kind's own bit set too.
    std::bitset<max_kinds> ancestors;
    std::vector<Kind> family;
};

// The kind tree is type information, fixed once the program has started; it holds no
// state of a run.
struct Registry {
    // Adding a kind can move the rows, so a reference from name() or family() must not be kept
    // across an add.
    std::vector<KindInfo> info;
    std::unordered_map<std::string, int> by_name;
    std::vector<std::string> to_come;
};

Registry& registry()
{
    // Built on first use, because kinds register during static initialization, when a global in
    // this file might not exist yet.
    static Registry r;
    return r;
}

} // namespace

Kind kinds::add(std::string_view name, Kind parent, Factory make)
{
    auto& r = registry();
    // A name already known gives back its first kind; the new parent and factory are ignored.
    if (auto it = r.by_name.find(std::string(name)); it != r.by_name.end())
        return Kind(it->second);
    assert(static_cast<int>(r.info.size()) < max_kinds);
    const Kind k(static_cast<int>(r.info.size()));
    KindInfo info{std::string(name), parent, make, {}, {k}};
    info.ancestors.set(static_cast<size_t>(k.id()));
    // The parent's set is already complete, so one OR is enough: kind 2 under 1 under 0 gets the
    // bits 2, 1 and 0.
    if (parent)
        info.ancestors |= r.info[static_cast<size_t>(parent.id())].ancestors;
    r.info.push_back(std::move(info));
    r.by_name.emplace(std::string(name), k.id());
    // The new kind goes at the end of each ancestor's family, so a family lists its own kind first
    // and then its descendants in the order they were added.
    for (Kind a = parent; a; a = a.parent())
        r.info[static_cast<size_t>(a.id())].family.push_back(k);
    return k;
}

Kind kinds::find(std::string_view name)
{
    auto& r = registry();
    auto it = r.by_name.find(std::string(name));
    return it == r.by_name.end() ? no_kind : Kind(it->second);
}

bool kinds::declare_to_come(std::string_view name)
{
    registry().to_come.emplace_back(name);
    // The value only gives QX3_KIND_TO_COME something to initialize, which makes the call run at
    // start-up.
    return true;
}

bool kinds::to_come(std::string_view name)
{
    const auto& all = registry().to_come;
    return std::find(all.begin(), all.end(), name) != all.end();
}

const std::vector<std::string>& kinds::all_to_come()
{
    return registry().to_come;
}

int kinds::count()
{
    return static_cast<int>(registry().info.size());
}

const std::string& Kind::name() const
{
    static const std::string nothing = "none";
    return valid() ? registry().info[static_cast<size_t>(id_)].name : nothing;
}

Kind Kind::parent() const
{
    return valid() ? registry().info[static_cast<size_t>(id_)].parent : no_kind;
}

bool Kind::is(Kind ancestor) const
{
    // no_kind descends from nothing, not even itself, and its id of -1 must not reach the table.
    if (!valid() || !ancestor.valid())
        return false;
    return registry().info[static_cast<size_t>(id_)].ancestors.test(
        static_cast<size_t>(ancestor.id()));
}

const std::vector<Kind>& Kind::family() const
{
    static const std::vector<Kind> nothing;
    return valid() ? registry().info[static_cast<size_t>(id_)].family : nothing;
}

std::unique_ptr<Instance> Kind::make() const
{
    if (!valid())
        return nullptr;
    const auto& make = registry().info[static_cast<size_t>(id_)].make;
    // A kind may have no factory, as "instance" has none, and calling an empty std::function would
    // throw.
    return make ? make() : nullptr;
}

} // namespace qx3
