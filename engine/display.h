#pragma once
// The display the game is shown on and the logical screen fitted to it. The logical screen
// keeps one side of the first view's port and widens or heightens the other, so that it has
// the display's shape; the screen-space layer is that size, and the frame is scaled to the
// window with its shape kept.

namespace qx3 {

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The logical screen for a view port on a display: with view ratio v and display ratio d,
// when v <= d the width becomes the nearest whole number to height x d, else the height
// becomes the nearest whole number to width / d.
ScreenSize fit_screen(ScreenSize port, ScreenSize display);

struct Display {
    // The display (or window) in pixels: the raw coordinates of touches.
    int width = 1280, height = 720;
    // The screen-space layer; 0 takes the first view's port.
    int gui_width = 0, gui_height = 0;
};

} // namespace qx3
