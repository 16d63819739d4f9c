#pragma once
// A loose value: a real or a text. Placement values of a room's instances and the answers of
// outside services come as maps of these.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace qx3 {

using Value = std::variant<double, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

inline double value_real(const Value& v, double fallback = 0)
{
    const double* d = std::get_if<double>(&v);
    return d ? *d : fallback;
}

inline std::string value_text(const Value& v)
{
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// Reads a map's entry into a field when the entry is there and of the field's type.
class ValueReader {
public:
    explicit ValueReader(const ValueMap& values) : values_(values) {}

    template <class T> void read(std::string_view key, T& field) const
    {
        auto it = values_.find(key);
        if (it == values_.end())
            return;
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto s = std::get_if<std::string>(&it->second))
                field = *s;
        } else if (auto d = std::get_if<double>(&it->second)) {
            field = static_cast<T>(*d);
        }
    }
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    const ValueMap& values() const { return values_; }

private:
    const ValueMap& values_;
};

} // namespace qx3
