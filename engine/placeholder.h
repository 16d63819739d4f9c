#pragma once
// Stands in for a kind a map names that the game does not have, so the room still loads
// with the object kept where the map put it, with the values the room gave it.

#include "engine/instance.h"

namespace qx3 {

class placeholder : public Instance {
public:
    QX3_KIND(placeholder, Instance)
    void on_draw() override {}
    // A dump names the kind the map asked for and the values the room gave it.
    void describe(ValueMap& fields) const override
    {
        fields = values;
        fields["kind_name"] = kind_name;
    }
    void place(const ValueReader& v) override
    {
        for (const auto& [key, value] : v.values())
            values[key] = value;
    }

    std::string kind_name;
    ValueMap values;
};

} // namespace qx3
