#pragma once
// A kind that writes down every event it receives, for tests of the engine's order.

#include "core/game.h"

#include <string>
#include <vector>

namespace qx3::test {

class probe : public Instance {
public:
    QX3_KIND(probe, Instance)

    // Shared by all probes of one test, so the order across instances shows.
    static inline std::vector<std::string>* log = nullptr;
    void note(const std::string& what) const
    {
        if (log)
            log->push_back(tag + ":" + what);
    }

    void on_create() override { note("create"); }
    void on_begin_step() override { note("begin"); }
    void on_timer(int n) override { note("timer" + std::to_string(n)); }
    void on_step() override { note("step"); }
    void on_end_step() override { note("end"); }
    void on_draw() override { note("draw"); }
    void on_draw_end() override { note("draw_end"); }
    void on_draw_gui() override { note("gui"); }
    void on_room_start() override { note("room_start"); }
    void on_room_end() override { note("room_end"); }
    void on_destroy() override { note("destroy"); }
    void on_clean_up() override { note("clean_up"); }
    void on_async(const AsyncEvent& e) override { note("async " + e.type); }
    void place(const ValueReader& v) override { v.read("tag", tag); }

    std::string tag = "p";
};

class probe_child : public probe {
public:
    QX3_KIND(probe_child, probe)
};

} // namespace qx3::test
