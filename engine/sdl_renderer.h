#pragma once
// The renderer on SDL: into a window (the renderer's vsync, the logical screen scaled to the
// window with its shape kept) or, headless, into a picture in memory through SDL's software
// renderer, so a screenshot shows exactly what the window would. Sprite pictures are asked
// of the painter the first time each is drawn, with a white copy for flat-colour shapes.

#include "engine/display.h"
#include "engine/picture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace qx3 {

// The picture of a sprite: its frames side by side, each the sprite's size.
using Painter = std::function<Picture(const SpriteInfo&)>;

struct WindowSetup {
    std::string title = "qx3";
    int width = 1280, height = 720;
    bool fullscreen = false;
};

class SdlRenderer : public Renderer {
public:
    // Draws into a picture of the screen-space size; it needs no display.
    static std::unique_ptr<SdlRenderer> headless(Painter painter);
    static std::unique_ptr<SdlRenderer> window(const WindowSetup& setup, Painter painter,
                                               std::string* error);
    ~SdlRenderer() override;

    void begin_frame(const World& world) override;
    void begin_pass(const World& world, DrawPass pass) override;
    void sprite(const SpriteDraw& draw) override;
    // Drawn straight into the picture when headless, where that is many times quicker.
    void sprites(const std::vector<SpriteDraw>& draws) override;
    void triangles(const std::vector<Vertex>& vertices) override;
    void end_frame() override;
    void flush_textures() override { drop_textures(); }

    // The last frame drawn; in a window only frames drawn while keep_frame was set.
    const Picture& frame() const { return frame_; }
    bool keep_frame = false;

    SDL_Window* sdl_window() const { return window_; }
    // A window pixel in screen-space coordinates.
    void window_to_screen(double wx, double wy, double& x, double& y) const;

private:
    struct Textures {
        SDL_Texture* normal = nullptr;
        SDL_Texture* white = nullptr;
        int width = 0, height = 0, frames = 1;
        Picture picture;
    };
    SdlRenderer(Painter painter) : painter_(std::move(painter)) {}
    void make_surface(ScreenSize size);
    void drop_textures();
    const Textures* textures(SpriteId id);
    void to_screen(double x, double y, double& sx, double& sy) const;
    void capture();

    Painter painter_;
    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    ScreenSize screen_{};
    const World* world_ = nullptr;
    std::unordered_map<SpriteId, Textures> textures_;
    Picture frame_;
    bool in_frame_ = false;
    // The world pass's view: room point minus centre, turned, scaled, plus screen centre.
    bool world_pass_ = false;
    double view_cx_ = 0, view_cy_ = 0, view_angle_ = 0, scale_x_ = 1, scale_y_ = 1;
};

} // namespace qx3
