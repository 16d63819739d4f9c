#pragma once
// The buttons of the settings and statistics screens, and those other screens place: the
// settings and statistics doors, the sound toggle, the door to the climb scheme and the
// story's skip button.

#include "ui/button.h"

namespace qx3 {

// Opens the settings behind a fade; their back button returns to the screen it stood on.
class b_settings : public button {
public:
    QX3_KIND(b_settings, button)
    void on_create() override;
    void on_timer(int n) override;
};

// Recounts the gold medals and the beaten bosses and opens the statistics at once.
class b_stats : public button {
public:
    QX3_KIND(b_stats, button)
    void on_create() override;
    void on_timer(int n) override;
};

// Turns the sound and the music on or off together, and keeps the choice.
class b_sound : public button {
public:
    QX3_KIND(b_sound, button)
    void on_create() override;
    void on_timer(int n) override;
};

// Opens the climb-scheme screen behind a fade.
class b_settings_control : public button {
public:
    QX3_KIND(b_settings_control, button)
    void on_create() override;
    void on_timer(int n) override;
};

// Ends the story at once: the intro starts one step after it acts.
class b_skip : public button {
public:
    QX3_KIND(b_skip, button)
    void on_create() override;
    void on_timer(int n) override;
};

} // namespace qx3
