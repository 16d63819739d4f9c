#pragma once
// The stickers every screen uses: fills, backdrops, the gradient band, the title band, still
// texts, and the pictures and texts that zoom and fade in.

#include "assets/fonts.h"
#include "ui/sticker.h"
#include "ui/zoom_fade.h"

#include <string>

namespace qx3 {

// A rectangle over the whole screen: veils and backdrop fills.
class st_ui_color : public sticker {
public:
    QX3_KIND(st_ui_color, sticker)
    void on_create() override;
    void on_draw_gui() override;

    Color color = c_white;
};

// A picture at its position, tinted; its colour also tints its screen's back button.
class st_ui_background : public sticker {
public:
    QX3_KIND(st_ui_background, sticker)
    void on_create() override;
    void on_draw_gui() override;

    SpriteId index = no_sprite;
    Color color = c_white;
    double scale = 1;
};

// The gradient band along the top, stretched over the screen width.
class st_ui_gradient : public sticker {
public:
    QX3_KIND(st_ui_gradient, sticker)
    void on_create() override;
    void on_draw_gui() override;
};

// A menu's title band at the right edge, with its title.
class st_ui_misc_menu : public sticker {
public:
    QX3_KIND(st_ui_misc_menu, sticker)
    void on_create() override;
    void on_draw_gui() override;

    std::string text;
    double scale = 0.6;
};

// What a text sticker says and how: its translation key, size, colour, alignment (1 centres)
// and font.
struct StickerText {
    std::string text;
    double scale = 1;
    Color color = c_white;
    int fh = 1, fv = 1;
    FontId font = font_1;
};

// A still text, translated.
class st_ui_text_static : public sticker, public StickerText {
public:
    QX3_KIND(st_ui_text_static, sticker)
    void on_draw_gui() override;
};

// A picture that zooms and fades in, slightly tilted; its sound plays one step after its
// creation, so its creator sets the sound in the step that creates it.
class st_ui_pic : public sticker {
public:
    QX3_KIND(st_ui_pic, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    double scale = 1;
    std::string sound;
    ZoomFade entrance;
};

// A text that zooms and fades in, slightly tilted, with its sound as the picture's.
class st_ui_text_sticker : public sticker, public StickerText {
public:
    QX3_KIND(st_ui_text_sticker, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    std::string sound;
    ZoomFade entrance;
};

} // namespace qx3
