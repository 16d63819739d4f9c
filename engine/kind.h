#pragma once
// Object kinds: every kind of the game is a class with one parent kind. The registry knows
// the tree, so "this kind or a descendant" is one table look-up, and kinds are small values
// that tables and lists can hold and that can make instances.

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qx3 {

class Instance;

inline constexpr int max_kinds = 1024;

class Kind {
public:
    constexpr Kind() = default;
    constexpr explicit Kind(int id) : id_(id) {}

    constexpr int id() const { return id_; }
    constexpr bool valid() const { return id_ >= 0; }
    constexpr explicit operator bool() const { return valid(); }
    constexpr bool operator==(const Kind&) const = default;
    constexpr auto operator<=>(const Kind&) const = default;

    const std::string& name() const;
    Kind parent() const;
    // This kind or one of its descendants.
    bool is(Kind ancestor) const;
    // Every kind that is this kind or descends from it, this kind first.
    const std::vector<Kind>& family() const;
    std::unique_ptr<Instance> make() const;

private:
    int id_ = -1;
};

inline constexpr Kind no_kind{};

namespace kinds {
using Factory = std::function<std::unique_ptr<Instance>()>;
Kind add(std::string_view name, Kind parent, Factory make);
Kind find(std::string_view name);
int count();
// A kind the game names already but does not build yet: the file its class will live in
// says so, and `find` still answers `no_kind` for it until the class is written.
bool declare_to_come(std::string_view name);
bool to_come(std::string_view name);
const std::vector<std::string>& all_to_come();
} // namespace kinds

template <class T> Kind kind_of()
{
    return T::static_kind();
}

} // namespace qx3

// Declares a kind inside its class: its name, its parent and its factory. The registration
// runs before main, so a room map can name any kind that is linked in. The parent named must
// be a base of the class, so the kind tree and the class tree cannot disagree.
#define QX3_KIND(T, P) QX3_KIND_NAMED(T, #T, P)

// As QX3_KIND, for a kind whose game name cannot be a class name (a C++ keyword).
#define QX3_KIND_NAMED(T, NAME, P)                                                                 \
    static ::qx3::Kind static_kind()                                                               \
    {                                                                                              \
        static_assert(std::is_base_of_v<P, T> && !std::is_same_v<P, T>,                            \
                      #T "'s kind parent " #P " must be a base class of " #T);                     \
        static const ::qx3::Kind k = ::qx3::kinds::add(                                            \
            NAME, P::static_kind(), [] { return std::unique_ptr<::qx3::Instance>(new T()); });     \
        return k;                                                                                  \
    }                                                                                              \
    ::qx3::Kind kind() const override                                                              \
    {                                                                                              \
        return static_kind();                                                                      \
    }                                                                                              \
    static inline const ::qx3::Kind registered_kind_ = static_kind();

// Says, in the file that will hold its class, that a kind of this name is still to come.
#define QX3_KIND_TO_COME(name)                                                                     \
    [[maybe_unused]] static const bool qx3_to_come_##name = ::qx3::kinds::declare_to_come(#name)
