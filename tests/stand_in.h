#pragma once
// Kinds the game does not build yet, for tests that need one by its name: a plain body of
// that kind under the given parent, with health so it can be hurt. Once the game has the
// kind, the game's own is used instead. Every test that needs such a kind asks here, so all
// the tests in one process agree on it.

#include "world/entity.h"

#include <string>

namespace qx3::test {

class stand_in_body : public Entity {
public:
    explicit stand_in_body(Kind k) : kind_(k) {}
    Kind kind() const override { return kind_; }
    void on_create() override;

private:
    Kind kind_;
};

Kind stand_in_kind(const std::string& name, Kind parent = kind_of<Entity>());

} // namespace qx3::test
