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

// The live instances by depth, larger first, and at one depth in creation order. The order
// is sorted again only when an instance came, went or changed its depth since.
const std::vector<Instance*>& World::depth_order()
{
    bool same = depth_order_.size() == by_id_.size();
    for (size_t k = 0; same && k < depth_order_.size(); ++k)
        same = depth_order_[k]->alive() && depth_order_[k]->depth == depth_sorted_[k];
    if (same)
        return depth_order_;
    depth_order_.clear();
    for (const auto& i : instances_)
        if (i->alive())
            depth_order_.push_back(i.get());
    std::stable_sort(depth_order_.begin(), depth_order_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    depth_sorted_.clear();
    for (const Instance* i : depth_order_)
        depth_sorted_.push_back(i->depth);
    return depth_order_;
}

void World::draw_pass(DrawPass pass)
{
    if (renderer)
        renderer->begin_pass(*this, pass);
    // Larger depths first; at one depth a layer's own picture goes under its instances and
    // a particle system over them, and instances keep their creation order.
    struct Item {
        double depth;
        Instance* inst;
        const Layer* layer;
        ParticleSystemId system = no_particle_system;
    };
    std::vector<Item> others;
    if (pass == DrawPass::world) {
        for (const Layer& l : layers_)
            if (l.visible && (l.type != LayerType::instances || !l.elements.empty()))
                others.push_back({l.depth, nullptr, &l});
        for (ParticleSystemId s : particles.systems())
            if (particles.drawn_in_world(s))
                others.push_back({particles.depth(s), nullptr, nullptr, s});
        std::stable_sort(others.begin(), others.end(), [](const Item& a, const Item& b) {
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.layer && !b.layer;
        });
    }
    std::vector<Item> items;
    items.reserve(by_id_.size() + others.size());
    auto other = others.begin();
    auto goes_before = [](const Item& o, const Instance& i) {
        return o.depth > i.depth || (o.depth == i.depth && o.layer);
    };
    for (Instance* inst : depth_order()) {
        for (; other != others.end() && goes_before(*other, *inst); ++other)
            items.push_back(*other);
        if (!inst->visible)
            continue;
        if (const Layer* l = layer(inst->layer_); l && !l->visible)
            continue;
        items.push_back({inst->depth, inst, nullptr});
    }
    items.insert(items.end(), other, others.end());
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
