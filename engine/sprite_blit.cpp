#include "engine/sprite_blit.h"

#include "engine/color.h"
#include "engine/maths.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

unsigned byte_of(double v)
{
    return static_cast<unsigned>(std::lround(clamp(v, 0, 255)));
}

// Narrows [lo, hi] to the steps i at which a + b i lies in [0, size), given 1 / b; a step
// of b = 0 keeps all or none of them.
void narrow(double a, double b, double inverse, double size, double& lo, double& hi)
{
    if (b == 0) {
        if (a < 0 || a >= size)
            hi = lo - 1;
        return;
    }
    double from = -a * inverse, to = (size - a) * inverse;
    if (b < 0)
        std::swap(from, to);
    lo = std::max(lo, from);
    hi = std::min(hi, to);
}

// A texel coordinate in 16.16 fixed point, rounded down also left of the frame.
std::int64_t fixed(double v)
{
    constexpr double one = 65536, margin = 1 << 20;
    return static_cast<std::int64_t>((v + margin) * one) - static_cast<std::int64_t>(margin * one);
}

std::uint32_t to_256(unsigned v)
{
    return v + (v >> 7);
}

// The tint and alpha on a 0 to 256 scale, so that a product shifts down by 8 bits, and the
// tint itself, which a white texel (or any texel of a silhouette) takes whole.
struct Ink {
    std::uint32_t r, g, b, a;
    std::uint32_t whole;
    bool flat;
};

std::uint32_t tinted(std::uint32_t texel, const Ink& ink)
{
    if (ink.flat || (texel & 0xFFFFFF) == 0xFFFFFF)
        return ink.whole;
    return (((texel & 0xFF) * ink.r) >> 8) | ((((texel >> 8) & 0xFF) * ink.g) >> 8) << 8 |
           ((((texel >> 16) & 0xFF) * ink.b) >> 8) << 16;
}

// The target is opaque, as the screen is: its colour moves toward the texel's by the
// texel's share of 256, red and blue together in one word and green on its own.
void blend(std::uint32_t& pixel, std::uint32_t texel, const Ink& ink)
{
    const std::uint32_t a = to_256(((texel >> 24) * ink.a) >> 8);
    const std::uint32_t s = tinted(texel, ink), d = pixel;
    const std::uint32_t d_rb = d & 0xFF00FF, d_g = d & 0xFF00;
    const std::uint32_t rb = (d_rb + ((((s & 0xFF00FF) - d_rb) * a) >> 8)) & 0xFF00FF;
    const std::uint32_t g = (d_g + ((((s & 0xFF00) - d_g) * a) >> 8)) & 0xFF00;
    pixel = rb | g | (d & 0xFF000000);
}

} // namespace

void blit_sprite(const PixelTarget& target, const StripFrame& source, const BlitPlace& place)
{
    const Picture& strip = *source.strip;
    const int fw = source.width, fh = source.height;
    if (place.xscale == 0 || place.yscale == 0 || byte_of(place.alpha * 255) == 0 || fw <= 0 ||
        fh <= 0)
        return;
    if ((source.frame + 1) * fw > strip.width || fh > strip.height)
        return;
    const double c = dcos(place.angle), s = dsin(place.angle);
    // The frame's corners on the target bound the pixels it can reach.
    double left = target.width, right = 0, top = target.height, bottom = 0;
    for (double u : {0.0, static_cast<double>(fw)})
        for (double v : {0.0, static_cast<double>(fh)}) {
            const double lx = (u - source.xorigin) * place.xscale;
            const double ly = (v - source.yorigin) * place.yscale;
            const double x = place.x + lx * c + ly * s, y = place.y - lx * s + ly * c;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(target.width - 1, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(bottom)));
    if (x0 > x1 || y0 > y1)
        return;
    const Ink ink{to_256(static_cast<unsigned>(color_get_red(place.tint))),
                  to_256(static_cast<unsigned>(color_get_green(place.tint))),
                  to_256(static_cast<unsigned>(color_get_blue(place.tint))),
                  to_256(byte_of(place.alpha * 255)),
                  place.tint & 0xFFFFFF,
                  place.silhouette};
    // A target pixel's centre, taken back through the turn and the scales, gives the texel;
    // both texel coordinates step by fixed amounts along a row and from row to row.
    const double sx = 1 / place.xscale, sy = 1 / place.yscale;
    const double ub = c * sx, vb = s * sy;          // one pixel right
    const double u_down = -s * sx, v_down = c * sy; // one pixel down
    const double u_inverse = ub != 0 ? 1 / ub : 0, v_inverse = vb != 0 ? 1 / vb : 0;
    const std::int64_t du = fixed(ub) - fixed(0), dv = fixed(vb) - fixed(0);
    const double dx = x0 + 0.5 - place.x, dy = y0 + 0.5 - place.y;
    double ua = source.xorigin + (dx * c - dy * s) * sx;
    double va = source.yorigin + (dx * s + dy * c) * sy;
    const std::uint32_t* texels = strip.pixels.data() + source.frame * fw;
    for (int py = y0; py <= y1; ++py, ua += u_down, va += v_down) {
        double lo = 0, hi = x1 - x0;
        narrow(ua, ub, u_inverse, fw, lo, hi);
        narrow(va, vb, v_inverse, fh, lo, hi);
        if (lo > hi)
            continue;
        // Past the bounds' rounding, the texel's own test below keeps to the frame.
        const int from = static_cast<int>(lo);
        const int to = std::min(x1 - x0, static_cast<int>(hi) + 1);
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(py) * target.pitch + x0;
        std::int64_t u = fixed(ua + ub * from), v = fixed(va + vb * from);
        // A coordinate left of or above the frame wraps round to a huge one, also outside.
        const auto width = static_cast<std::uint64_t>(fw), height = static_cast<std::uint64_t>(fh);
        const auto stride = static_cast<std::uint64_t>(strip.width);
        for (int i = from; i <= to; ++i, u += du, v += dv) {
            const std::uint64_t iu = static_cast<std::uint64_t>(u) >> 16;
            const std::uint64_t iv = static_cast<std::uint64_t>(v) >> 16;
            if (iu >= width || iv >= height)
                continue;
            const std::uint32_t texel = texels[iv * stride + iu];
            if (texel >> 24)
                blend(row[i], texel, ink);
        }
    }
}

} // namespace qx3
