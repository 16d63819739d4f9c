/*
 * Draws the world into a window through SDL's renderer or, headless, into a memory surface through
 * SDL's software renderer. A frame runs from begin_frame through begin_pass and the draw calls to
 * end_frame: begin_frame settles the screen size, begin_pass derives the view's scale from it, and
 * the draw calls place their points with both. Textures are made from the painter's pictures on
 * first use and kept by sprite id, and they must go before the SDL renderer that made them.
 */
#include "engine/sdl_renderer.h"

#include "engine/maths.h"
#include "engine/sprite_blit.h"
#include "engine/world.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qx3 {
namespace {

// The GUI size wins only when both its sides are positive; otherwise the view's port gives the
// size.
ScreenSize screen_size(const World& world)
{
    const Display& d = world.display;
    if (d.gui_width > 0 && d.gui_height > 0)
        return {d.gui_width, d.gui_height};
    return {world.view.port_width, world.view.port_height};
}

SDL_Color sdl_color(Color c, double alpha)
{
    // Clamping comes before the cast, so an alpha above 1 gives 255 instead of wrapping round; 0.5
    // gives 128.
    auto byte = [](double v) { return static_cast<Uint8>(std::lround(clamp(v, 0, 255))); };
    return {static_cast<Uint8>(color_get_red(c)), static_cast<Uint8>(color_get_green(c)),
            static_cast<Uint8>(color_get_blue(c)), byte(alpha * 255)};
}

SDL_Texture* texture_from(SDL_Renderer* r, Picture& p)
{
    // The surface only borrows the picture's pixels, while the texture takes its own copy, so the
    // picture need not outlive this call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.pixels.data(), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

constexpr const char* no_display_hint = "; run with --headless to play without a window";

// SDL falls back to drivers that draw nowhere when no display is reachable; a window there
// would run unseen for ever. Only one asked for by name is taken.
bool shows_on_a_screen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy")
        return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Pictures that meet in the room meet on the screen at any zoom: an upright picture's edges
// go to whole pixels, so neighbouring tiles share theirs with no gap or overlap between them.
SDL_FRect whole_pixels(const SDL_FRect& r)
{
    // The right edge is rounded, not the width: a tile at 10.4 and 16.3 wide covers 10 to 27, and
    // its neighbour at 26.7 starts at 27.
    const float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

int frame_index(double frame, int frames)
{
    // The second remainder brings negative frames into range: of 4 frames, -1 gives 3 and 5.7
    // gives 1. The count must not be zero.
    return ((static_cast<int>(std::floor(frame)) % frames) + frames) % frames;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::headless(Painter painter)
{
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(painter)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::window(const WindowSetup& setup, Painter painter,
                                                 std::string* error)
{
    // One touch must never also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error)
            *error = std::string("no display: ") + SDL_GetError() + no_display_hint;
        return nullptr;
    }
    auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(painter)));
    // Set before any of the returns below, so that dropping the half-made renderer also shuts SDL
    // down.
    r->video_started_ = true;
    if (!shows_on_a_screen()) {
        if (error)
            *error = std::string("no display to open a window on (only SDL's \"") +
                     SDL_GetCurrentVideoDriver() + "\" driver)" + no_display_hint;
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (setup.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r->window_ = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, setup.width, setup.height, flags);
    if (r->window_)
        r->sdl_ = SDL_CreateRenderer(r->window_, -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A software renderer is tried when no accelerated one can be made for the window.
    if (r->window_ && !r->sdl_)
        r->sdl_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->sdl_) {
        if (error)
            *error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    return r;
}

// Textures go before their renderer, and the renderer before the surface or window it draws to. A
// headless renderer did not start SDL's video, so it leaves SDL running.
SdlRenderer::~SdlRenderer()
{
    drop_textures();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (video_started_)
        SDL_Quit();
}

void SdlRenderer::drop_textures()
{
    for (auto& [id, t] : textures_) {
        if (t.normal)
            SDL_DestroyTexture(t.normal);
        if (t.white)
            SDL_DestroyTexture(t.white);
    }
    textures_.clear();
}

// Keeps the surface while the size holds. A new size replaces the renderer too, and the textures
// belong to the old renderer, so they are dropped first and made again when next drawn. If the
// surface cannot be made, sdl_ is null and begin_frame gives up the frame.
void SdlRenderer::make_surface(ScreenSize size)
{
    if (surface_ && surface_->w == size.width && surface_->h == size.height)
        return;
    drop_textures();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (surface_)
        SDL_FreeSurface(surface_);
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
}

// Undoes the centred, evenly scaled fit of the screen in the window. A 320 by 240 screen in an 800
// by 480 window has scale 2 and bars of 80 at the sides, so 400 across becomes (400 - 80) / 2 =
// 160. Points in the bars fall outside the screen and are not clamped.
void SdlRenderer::window_to_screen(double wx, double wy, double& x, double& y) const
{
    x = wx;
    y = wy;
    if (!window_ || screen_.width <= 0)
        return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0)
        return;
    const double scale =
        std::min(static_cast<double>(ww) / screen_.width, static_cast<double>(wh) / screen_.height);
    x = (wx - (ww - screen_.width * scale) / 2) / scale;
    y = (wy - (wh - screen_.height * scale) / 2) / scale;
}

void SdlRenderer::begin_frame(const World& world)
{
    // Read once per frame: changing the switch midway neither starts nor cuts short a frame. The
    // draw calls and end_frame do nothing while in_frame_ is false.
    in_frame_ = enabled;
    if (!in_frame_)
        return;
    world_ = &world;
    screen_ = screen_size(world);
    if (window_)
        SDL_RenderSetLogicalSize(sdl_, screen_.width, screen_.height);
    else
        make_surface(screen_);
    if (!sdl_) {
        in_frame_ = false;
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    const Color c = world.room_background();
    // Red is the lowest byte of a colour: 0x00FF80 clears to red 128, green 255, blue 0.
    SDL_SetRenderDrawColor(sdl_, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255);
    SDL_RenderClear(sdl_);
}

// Stores the view for the draw calls that follow, so it must run after begin_frame has set the
// screen size. A view 320 wide on a 640 wide screen gives a scale of 2. Outside the two world
// passes the stored view is not applied.
void SdlRenderer::begin_pass(const World& world, DrawPass pass)
{
    world_pass_ = pass == DrawPass::world || pass == DrawPass::world_end;
    const View& v = world.view;
    view_cx_ = v.x + v.width / 2;
    view_cy_ = v.y + v.height / 2;
    view_angle_ = v.angle;
    scale_x_ = v.width > 0 ? screen_.width / v.width : 1;
    scale_y_ = v.height > 0 ? screen_.height / v.height : 1;
}

void SdlRenderer::to_screen(double x, double y, double& sx, double& sy) const
{
    if (!world_pass_) {
        sx = x;
        sy = y;
        return;
    }
    // Points are measured from the view's centre, which lands on the screen's centre: with a view
    // 320 wide at 0 on a 640 wide screen, x = 200 is 40 right of centre and goes to 40 * 2 + 320 =
    // 400.
    double u = x - view_cx_, v = y - view_cy_;
    if (view_angle_ != 0) {
        // The view turned counter-clockwise shows the room turned the other way.
        const double c = dcos(-view_angle_), s = dsin(-view_angle_);
        // With the view at 90 degrees, a point 10 to the right of the centre ends up 10 below it.
        // Both results need the old u, hence the temporary.
        const double tu = u * c + v * s;
        v = -u * s + v * c;
        u = tu;
    }
    sx = u * scale_x_ + screen_.width / 2.0;
    sy = v * scale_y_ + screen_.height / 2.0;
}

// An entry is kept even when the picture is empty or its texture fails, so the painter is not
// asked again for a sprite that cannot be drawn; such an entry answers null.
const SdlRenderer::Textures* SdlRenderer::textures(SpriteId id)
{
    if (auto it = textures_.find(id); it != textures_.end())
        return it->second.normal ? &it->second : nullptr;
    const SpriteInfo& info = world_->sprites[id];
    Picture p = painter_(info);
    Textures t;
    if (!p.empty() && info.width > 0 && info.height > 0) {
        t.width = info.width;
        t.height = info.height;
        // Frames lie side by side in the picture: 96 pixels with a sprite width of 32 hold 3
        // frames.
        t.frames = std::max(1, p.width / info.width);
        t.normal = texture_from(sdl_, p);
        // Copied before the whitening below, because sprites() blits from these pixels.
        t.picture = p;
        // Sets the three colour bytes and leaves alpha, in the top byte, as it was, so a
        // silhouette takes the plain tint colour in the sprite's shape.
        for (auto& px : p.pixels)
            px |= 0xFFFFFF;
        t.white = texture_from(sdl_, p);
    }
    auto& kept = textures_[id] = t;
    return kept.normal ? &kept : nullptr;
}

void SdlRenderer::sprite(const SpriteDraw& d)
{
    if (!in_frame_ || d.xscale == 0 || d.yscale == 0 || d.alpha <= 0)
        return;
    const Textures* t = textures(d.sprite);
    if (!t)
        return;
    const SpriteInfo& info = world_->sprites[d.sprite];
    const int frame = frame_index(d.frame, t->frames);
    // A part of the frame is placed by its own top-left corner; a whole frame by its origin.
    const Box whole{0, 0, static_cast<double>(t->width), static_cast<double>(t->height)};
    // The part is cut to the frame so that it cannot show a neighbouring frame: 10 to 40 in a
    // frame 32 wide becomes 10 to 32.
    const Box part = d.part.empty() ? whole
                                    : Box{std::max(0.0, d.part.left), std::max(0.0, d.part.top),
                                          std::min(whole.right, d.part.right),
                                          std::min(whole.bottom, d.part.bottom)};
    if (part.empty())
        return;
    const double ox = d.part.empty() ? info.xorigin : 0, oy = d.part.empty() ? info.yorigin : 0;
    const SDL_Rect src{frame * t->width + static_cast<int>(part.left), static_cast<int>(part.top),
                       static_cast<int>(part.width()), static_cast<int>(part.height())};
    double x = 0, y = 0;
    to_screen(d.x, d.y, x, y);
    const double sx = d.xscale * (world_pass_ ? scale_x_ : 1);
    const double sy = d.yscale * (world_pass_ ? scale_y_ : 1);
    const double w = src.w * std::abs(sx), h = src.h * std::abs(sy);
    // The origin stays the point the sprite is placed and turned by, mirrored or not.
    const SDL_FPoint centre{static_cast<float>((sx < 0 ? src.w - ox : ox) * std::abs(sx)),
                            static_cast<float>((sy < 0 ? src.h - oy : oy) * std::abs(sy))};
    SDL_FRect dst{static_cast<float>(x - centre.x), static_cast<float>(y - centre.y),
                  static_cast<float>(w), static_cast<float>(h)};
    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* tex = d.silhouette ? t->white : t->normal;
    const SDL_Color c = sdl_color(d.tint, d.alpha);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    const double angle = d.angle - (world_pass_ ? view_angle_ : 0);
    if (angle == 0)
        dst = whole_pixels(dst);
    // SDL turns clockwise for positive angles, so the counter-clockwise angle is negated.
    SDL_RenderCopyExF(sdl_, tex, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Headless, whole sprites are blitted straight into the surface's memory, past SDL's renderer.
// With a window, or a surface that needs locking, the base class takes the list instead.
void SdlRenderer::sprites(const std::vector<SpriteDraw>& draws)
{
    if (!in_frame_)
        return;
    if (!surface_ || SDL_MUSTLOCK(surface_)) {
        Renderer::sprites(draws);
        return;
    }
    // What the renderer has queued goes down first, so the order of drawing holds.
    SDL_RenderFlush(sdl_);
    // SDL gives the pitch in bytes; the target counts its rows in pixels of 4 bytes.
    const PixelTarget target{static_cast<std::uint32_t*>(surface_->pixels), surface_->w,
                             surface_->h, surface_->pitch / 4};
    const double sx = world_pass_ ? scale_x_ : 1, sy = world_pass_ ? scale_y_ : 1;
    for (const SpriteDraw& d : draws) {
        if (!d.part.empty()) {
            sprite(d);
            // sprite() only queues its copy, so it is flushed before the next blit writes to the
            // same memory; otherwise it could land on top of later sprites.
            SDL_RenderFlush(sdl_);
            continue;
        }
        const Textures* t = textures(d.sprite);
        if (!t)
            continue;
        const SpriteInfo& info = world_->sprites[d.sprite];
        double x = 0, y = 0;
        to_screen(d.x, d.y, x, y);
        blit_sprite(target,
                    {&t->picture, t->width, t->height, frame_index(d.frame, t->frames),
                     info.xorigin, info.yorigin},
                    {x, y, d.xscale * sx, d.yscale * sy, d.angle - (world_pass_ ? view_angle_ : 0),
                     d.tint, d.alpha, d.silhouette});
    }
}

void SdlRenderer::triangles(const std::vector<Vertex>& vertices)
{
    if (!in_frame_ || vertices.size() < 3)
        return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        double x = 0, y = 0;
        to_screen(v.x, v.y, x, y);
        out.push_back(
            {{static_cast<float>(x), static_cast<float>(y)}, sdl_color(v.color, v.alpha), {0, 0}});
    }
    // Each three vertices make one triangle, and a remainder is dropped: 7 vertices draw 2
    // triangles.
    const int n = static_cast<int>(out.size() / 3 * 3);
    SDL_RenderGeometry(sdl_, nullptr, out.data(), n, nullptr, 0);
}

void SdlRenderer::capture()
{
    if (surface_) {
        SDL_RenderFlush(sdl_);
        frame_ = picture_from_surface(surface_);
        // The top byte is alpha; the kept frame is made opaque whatever blending left there.
        for (auto& px : frame_.pixels)
            px |= 0xFF000000;
        return;
    }
    SDL_Rect area;
    SDL_RenderGetViewport(sdl_, &area);
    float fx = 1, fy = 1;
    SDL_RenderGetScale(sdl_, &fx, &fy);
    // The viewport is in logical units, so the scale turns it into real pixels: 320 by 240 at
    // scale 2 reads 640 by 480.
    const int w = static_cast<int>(std::lround(area.w * fx));
    const int h = static_cast<int>(std::lround(area.h * fy));
    Picture p(w, h);
    // When reading fails, the previous frame_ stays as it was.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, p.pixels.data(), w * 4) != 0)
        return;
    for (auto& px : p.pixels)
        px |= 0xFF000000;
    frame_ = std::move(p);
}

void SdlRenderer::end_frame()
{
    if (!in_frame_)
        return;
    in_frame_ = false;
    // The capture comes before presenting, since the back buffer's content is not dependable
    // afterwards. Headless frames are always captured; windowed ones only when keep_frame is set.
    if (!window_ || keep_frame)
        capture();
    if (window_)
        SDL_RenderPresent(sdl_);
}

} // namespace qx3
