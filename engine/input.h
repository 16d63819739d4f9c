#pragma once
// Touches and keys as the game reads them in a step. The platform (the window, a test or a
// scripted run) reports what happened between two steps; at the start of each step the
// state is latched, so every handler of one step sees the same touches and keys. A press
// and a release that both came between two steps are seen as a press in that step and a
// release in the next, so a quick tap is never lost and never seen twice.

#include <array>
#include <deque>

namespace qx3 {

inline constexpr int touch_count = 3;
inline constexpr int key_count = 256;
// The finger id the left mouse button is reported as.
inline constexpr long mouse_finger = -1;

// Standard virtual key codes the game names.
namespace vk {
inline constexpr int any = 1, backspace = 8, enter = 13, shift = 16, control = 17, alt = 18,
                     escape = 27, space = 32, left = 37, up = 38, right = 39, down = 40,
                     lshift = 160, rshift = 161, lcontrol = 162, rcontrol = 163;
} // namespace vk

struct Touch {
    bool held = false;
    bool pressed = false;        // went down this step
    bool released = false;       // went up this step
    double x = 0, y = 0;         // screen-space position
    double raw_x = 0, raw_y = 0; // display position
};

class Input {
public:
    // What the platform saw, in screen-space coordinates; raw display positions follow
    // from the display and screen-space sizes given by set_scale.
    void finger_down(long finger, double x, double y);
    void finger_move(long finger, double x, double y);
    void finger_up(long finger);
    void key_down(int key);
    void key_up(int key);
    void back_key();
    // Raw display pixels per screen-space pixel, across and down.
    void set_scale(double sx, double sy);

    // Latches what happened since the last step; the world calls it as a step begins. While
    // `covered` (an ad over the screen), every touch and key is the cover's: the game sees
    // none of them, nor any that went down under it, until they are lifted and pressed anew.
    void begin_step(bool covered = false);

    const Touch& touch(int n) const;
    bool key_held(int key) const;
    bool key_pressed(int key) const;
    bool key_released(int key) const;
    bool back_pressed() const { return back_; }

private:
    struct Event {
        enum Type { down, move, up, key_press, key_lift, back } type;
        long finger = 0;
        int key = 0;
        double x = 0, y = 0;
    };
    struct Slot {
        bool used = false; // a finger owns the slot, even if it lifted this step
        long finger = 0;
        bool lifting = false; // lifted; seen as released in the coming step
    };

    void apply(const Event& e);
    int slot_of(long finger) const;
    bool side_held(int key) const;
    void place(int slot, double x, double y);
    static bool valid_key(int key) { return key > 1 && key < key_count; }
    void take_all();
    bool seen(const std::array<bool, key_count>& keys, int key) const;

    std::deque<Event> events_;
    std::array<Touch, touch_count> touches_{};
    std::array<Slot, touch_count> slots_{};
    std::array<bool, key_count> held_{}, pressed_{}, released_{}, lifting_{};
    // Touches and keys that went down or were held under a cover.
    std::array<bool, touch_count> taken_touches_{};
    std::array<bool, key_count> taken_keys_{};
    bool back_ = false;
    double scale_x_ = 1, scale_y_ = 1;
};

} // namespace qx3
