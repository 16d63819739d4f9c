#pragma once
// The menu room as the game enters it: booted from a room of its own into a room_menu that
// holds the menu controller, with the painted pictures, so buttons have their real boxes.

#include "core/screen_codes.h"
#include "screens/controller_menu.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

namespace qx3::test {

class MenuTest : public BootTest, public ::testing::Test {
protected:
    // Boots into the menu room, with the intro completed or not, and steps once.
    void enter(bool intro_done = false, bool consent = true)
    {
        enter_with(intro_done ? "[progress]\nintro=1\n" : "", consent);
    }
    // Boots as enter does on a data file of this text.
    void enter_with(const std::string& data, bool consent = true)
    {
        write("qx3_data.ini", data);
        if (consent)
            write("qx3_gdpr.ini", "[GDPR]\nCONSENT=1\n");
        add_art(*g);
        RoomData menu = room("room_menu");
        put(menu, kind_of<controller_menu>(), 0, 0);
        g->add_room(menu);
        add_room("room_intro");
        add_room("level_test");
        total = &boot("room_boot");
        g->step();
    }
    // From the title, by keys, to the main menu of a player who has won the intro.
    void to_main_menu(const std::string& data = "")
    {
        enter_with("[progress]\nintro=1\n" + data);
        key(vk::space);
        ASSERT_GT(until_shown(screen_main), 0);
        steps(5);
    }
    // On from the main menu to the mode choice.
    void to_mode_choice(const std::string& data = "")
    {
        to_main_menu(data);
        key(vk::enter);
        ASSERT_GT(until_shown(screen_mode), 0);
        steps(30);
    }
    int shown() const { return total->ui_type; }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            g->step();
    }
    // Presses a key for one step, then lets it go.
    void key(int code)
    {
        g->input.key_down(code);
        g->step();
        g->input.key_up(code);
    }
    void tap(double x, double y)
    {
        g->input.finger_down(0, x, y);
        g->step();
        g->input.finger_up(0);
    }
    // Steps until the screen shown is `code`, at most `limit` steps; answers the steps taken.
    int until_shown(int code, int limit = 120)
    {
        for (int n = 1; n <= limit; ++n) {
            g->step();
            if (shown() == code)
                return n;
        }
        return -1;
    }
    // The one of its kind built for that screen.
    template <class T> T& on(int code)
    {
        for (T* t : g->all<T>())
            if (t->ui_type == code)
                return *t;
        ADD_FAILURE() << "none on screen " << code;
        return *g->all<T>().front();
    }
    template <class T> T& only()
    {
        auto all = g->all<T>();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }

    controller_total* total = nullptr;
};

} // namespace qx3::test
