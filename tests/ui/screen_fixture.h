#pragma once
// A tiny interface world for the screen tests: a booted game with its master controller,
// the button mask, and a button that leads elsewhere behind a fade, noting when it acts.

#include "tests/core/boot_fixture.h"
#include "ui/button.h"
#include "ui/controller_flash.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx3::test {

class b_test_lead : public button {
public:
    QX3_KIND(b_test_lead, button)
    void on_timer(int n) override
    {
        button::on_timer(n);
        acted.push_back({n, world().step_count()});
        if (n == 0)
            sc_flash_on(*this, 1);
        if (n == 1 && on_black)
            on_black(*this);
    }
    struct Act {
        int timer;
        long step;
        bool operator==(const Act&) const = default;
    };
    std::vector<Act> acted;
    void (*on_black)(b_test_lead&) = nullptr;
};

class ScreenTest : public BootTest, public ::testing::Test {
protected:
    void SetUp() override
    {
        total = &boot("room_menu");
        g->sprites.add({"s_mask_48", 48, 48, 24, 24, 1, {}});
    }
    template <class T> T& element(int code, double x = 100, double y = 100)
    {
        g->ui_tag = code;
        T& e = g->create<T>(x, y);
        e.ui_type = code;
        return e;
    }

    controller_total* total = nullptr;
};

// The same with the pictures whose sizes lay out the touch controls.
class ControlsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        g->sprites.add({"s_control_move", 120, 80, 60, 40, 1, {}});
        g->sprites.add({"s_control_map", 80, 80, 40, 40, 1, {}});
        g->sprites.add({"s_control_jump", 160, 160, 80, 80, 1, {}});
    }
};

} // namespace qx3::test
