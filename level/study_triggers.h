#pragma once
// The intro's lessons: zones the hero walks into, placed as start and end pairs. The first
// runs a demonstration in which the hero runs and climbs by himself; the second stops the
// world at the climb-scheme choice; the others show and remove the lessons' hints and hand
// the player the left and right controls back.

#include "engine/instance.h"

namespace qx3 {

// The one step between the second lesson's touch and its stop.
inline constexpr int timer_study_stop = 0;

// A lesson's zone: it acts when the hero touches it while the world runs.
class study_trigger : public Instance {
public:
    QX3_KIND(study_trigger, Instance)
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}

protected:
    virtual void touched() {}
};

// The demonstration: once touched, it holds the hero's right and jump and, against a wall,
// presses the climb of the chosen scheme every `wall_timer`-th step there.
class study_1_start : public study_trigger {
public:
    QX3_KIND(study_1_start, study_trigger)
    void on_create() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    void describe(ValueMap& fields) const override;

    bool active = false;
    int wall_timer = 12;
    int _wall_timer = 12;

protected:
    void touched() override;
};

class study_1_end : public study_trigger {
public:
    QX3_KIND(study_1_end, study_trigger)

protected:
    void touched() override;
};

// Stops the world one step after its touch at the climb-scheme choice, under the hint.
class study_2_start : public study_trigger {
public:
    QX3_KIND(study_2_start, study_trigger)
    void on_timer(int n) override;

    bool active = false;

protected:
    void touched() override;
};

class study_2_end : public study_trigger {
public:
    QX3_KIND(study_2_end, study_trigger)

protected:
    void touched() override;
};

class study_3_start : public study_trigger {
public:
    QX3_KIND(study_3_start, study_trigger)

protected:
    void touched() override;
};

class study_3_end : public study_trigger {
public:
    QX3_KIND(study_3_end, study_trigger)

protected:
    void touched() override;
};

class study_4_start : public study_trigger {
public:
    QX3_KIND(study_4_start, study_trigger)

protected:
    void touched() override;
};

class study_4_end : public study_trigger {
public:
    QX3_KIND(study_4_end, study_trigger)

protected:
    void touched() override;
};

// The last lesson has no end: its hint stays to the end of the level.
class study_5_start : public study_trigger {
public:
    QX3_KIND(study_5_start, study_trigger)

protected:
    void touched() override;
};

} // namespace qx3
