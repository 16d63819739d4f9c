// The draw passes. Every visible instance's draw handlers run each step, with or without a
// renderer, because some of them keep state (a pose written for the ghost, a zoom advanced).

#include "engine/camera.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

void World::run_draw()
{
    follow_view(*this);
    animate_layers();
    if (renderer)
        renderer->begin_frame(*this);
    draw_pass(DrawPass::world);
    draw_pass(DrawPass::world_end);
    draw_pass(DrawPass::gui_begin);
    draw_pass(DrawPass::gui);
    draw_pass(DrawPass::gui_end);
    if (renderer)
        renderer->end_frame();
}

void World::draw_pass(DrawPass pass)
{
    if (renderer)
        renderer->begin_pass(*this, pass);
    // Larger depths first; at one depth a layer's own picture goes under its instances and
    // a particle system over them, and instances keep their creation order.
    struct Item {
        double depth;
        int order;
        Instance* inst;
        const Layer* layer;
        ParticleSystemId system = no_particle_system;
    };
    std::vector<Item> items;
    int order = 0;
    for (Instance* inst : everyone()) {
        if (!inst->visible)
            continue;
        if (const Layer* l = layer(inst->layer_); l && !l->visible)
            continue;
        items.push_back({inst->depth, ++order, inst, nullptr});
    }
    if (pass == DrawPass::world) {
        for (const Layer& l : layers_)
            if (l.visible && (l.type != LayerType::instances || !l.elements.empty()))
                items.push_back({l.depth, -1, nullptr, &l});
        for (ParticleSystemId s : particles.systems())
            if (particles.drawn_in_world(s))
                items.push_back({particles.depth(s), ++order, nullptr, nullptr, s});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.order < b.order;
    });
    for (const Item& item : items) {
        if (item.layer) {
            draw.layer(*item.layer);
            continue;
        }
        if (item.system != no_particle_system) {
            particles.draw(item.system, draw);
            continue;
        }
        if (!item.inst->alive())
            continue;
        switch (pass) {
        case DrawPass::world:
            item.inst->on_draw();
            break;
        case DrawPass::world_end:
            item.inst->on_draw_end();
            break;
        case DrawPass::gui_begin:
            item.inst->on_draw_gui_begin();
            break;
        case DrawPass::gui:
            item.inst->on_draw_gui();
            break;
        case DrawPass::gui_end:
            item.inst->on_draw_gui_end();
            break;
        }
        draw.flat.reset();
    }
}

} // namespace qx3

namespace qx3 {

// Backgrounds and sprite elements that have a frame speed play by themselves.
void World::animate_layers()
{
    auto advance = [this](SpriteId s, double& frame, double speed) {
        const int frames = sprites[s].frames;
        if (speed == 0 || frames <= 0)
            return;
        frame += speed;
        frame -= std::floor(frame / frames) * frames;
    };
    for (Layer& l : layers_) {
        advance(l.background.sprite, l.background.frame, l.background.frame_speed);
        for (SpriteElement& e : l.elements)
            advance(e.sprite, e.frame, e.frame_speed);
    }
}

} // namespace qx3
