// Entering, leaving and restarting rooms, and the layers of the room in play.

#include "engine/placeholder.h"
#include "engine/room_map.h"
#include "engine/world.h"

#include <algorithm>

namespace qx3 {
namespace {

// A function-local static is built on the first call, so add can run from another file's static
// initialiser, whatever order those initialisers run in.
std::unordered_map<std::string, RoomCode>& code_table()
{
    // Room creation code is part of the program, fixed before the first room is entered.
    static std::unordered_map<std::string, RoomCode> table;
    return table;
}

} // namespace

// Registering a second code for the same room replaces the first. The constant true lets a
// namespace-scope variable be initialised by the call.
bool room_code::add(const std::string& room, RoomCode code)
{
    code_table()[room] = std::move(code);
    return true;
}

const RoomCode* room_code::find(const std::string& room)
{
    auto it = code_table().find(room);
    return it == code_table().end() ? nullptr : &it->second;
}

void World::add_room(RoomData room)
{
    // The name is copied out first, because the move takes it away with the rest of the room. A
    // room already held under that name is overwritten.
    std::string name = room.name;
    rooms_[name] = std::move(room);
}

// Looks among the rooms already held, then reads the map from the rooms folder and keeps it, so a
// file is read once per name. Failure returns null with the reason in room_error_ and is not
// remembered, so the next call tries the file again.
const RoomData* World::room_data(const std::string& name)
{
    if (auto it = rooms_.find(name); it != rooms_.end())
        return &it->second;
    if (rooms_folder_.empty()) {
        room_error_ = "no room named \"" + name + "\"";
        return nullptr;
    }
    auto result = load_room_map(rooms_folder_ / (name + ".tmj"), sprites);
    if (!result.ok()) {
        room_error_ = result.error;
        return nullptr;
    }
    // The name asked for wins over one from the map, so that the room's code and its placed ids
    // are looked up under the same key.
    result.room.name = name;
    return &rooms_.emplace(name, std::move(result.room)).first->second;
}

// Asking can load the room's file, and a no overwrites room_error_.
bool World::room_known(const std::string& name)
{
    return room_data(name) != nullptr;
}

// Only records the wish, so the caller's room stays intact until change_room runs. The last
// request before that wins.
void World::room_goto(const std::string& name)
{
    pending_ = Pending{name};
}

void World::room_restart()
{
    pending_ = Pending{room_name_};
}

void World::change_room()
{
    if (!pending_)
        return;
    // The name must be copied before the reset, which destroys the string it came from.
    const std::string name = pending_->room;
    pending_.reset();
    enter_room(name);
}

bool World::enter_room(const std::string& name)
{
    // Changing room now supersedes any change asked for earlier.
    pending_.reset();
    // The new room is found before the old one is left, so an unknown name returns false with the
    // current room still running. A room_goto made by a hook further down stays pending for the
    // next change_room.
    const RoomData* room = room_data(name);
    if (!room)
        return false;
    if (!room_name_.empty())
        leave_room();
    room_error_.clear();
    return build_room(*room);
}

void World::leave_room()
{
    // Everyone alive hears the room end, persistent instances too, before the first one is
    // removed, so these hooks still see the whole room.
    for (Instance* inst : everyone())
        if (inst->alive())
            inst->on_room_end();
    tearing_down_ = true;
    for (Instance* inst : everyone()) {
        if (!inst->alive() || inst->persistent)
            continue;
        inst->on_clean_up();
        remove_silently(*inst);
    }
    tearing_down_ = false;
    free_dead();
    // Layers and placed names go last, since the clean-up hooks above may still look them up.
    layers_.clear();
    placed_names_.clear();
}

// Builds in a fixed order: size and view, grid, layers, placements, room code, creation, room
// start. Creation waits until everything is placed, so an on_create can find instances that come
// later in the map.
bool World::build_room(const RoomData& room)
{
    room_name_ = room.name;
    room_width_ = room.width;
    room_height_ = room.height;
    room_background_ = room.background;
    view.port_width = room.view.port_width;
    view.port_height = room.view.port_height;
    view.x = room.view.x;
    view.y = room.view.y;
    view.width = room.view.width;
    view.height = room.view.height;
    grid_.reset(room_width_, room_height_);
    // Instances carried over from the last room were marked as in the old grid; the mark is
    // cleared before they are entered in the new one.
    for (Instance* inst : everyone()) {
        inst->in_grid_ = false;
        refresh(*inst);
    }
    layers_.clear();
    // Each layer is copied, because the room data is kept for the next visit. Fresh ids keep an id
    // held from an earlier room from matching a new layer.
    for (Layer layer : room.layers) {
        layer.id = next_layer_id_++;
        for (auto& e : layer.elements)
            e.id = next_element_id_++;
        layers_.push_back(std::move(layer));
    }
    std::vector<Instance*> placed;
    for (const Placement& p : room.placements)
        place(room, p, placed);
    // Room code runs after placing and before run_create, so it can adjust placed instances before
    // their on_create.
    if (const RoomCode* code = room_code::find(room.name))
        (*code)(*this);
    // A persistent instance from an earlier visit is already created and is skipped, as is one
    // destroyed by the room code or by another's on_create.
    for (Instance* inst : placed)
        if (inst->alive() && !inst->created_)
            run_create(*inst);
    for (Instance* inst : everyone())
        if (inst->alive())
            inst->on_room_start();
    // Room start often puts bodies in place; the first queries of the room must find them.
    refresh_all();
    return true;
}

void World::place(const RoomData& room, const Placement& p, std::vector<Instance*>& placed)
{
    // Ids belong to the room's name and the placement's index: the third placement takes ids[2] on
    // every visit. The index is the length of placed, so each call must push exactly one entry,
    // even when it returns early.
    auto& ids = placed_ids_[room.name];
    const size_t index = placed.size();
    if (ids.size() <= index)
        ids.push_back(next_id_++);
    const Id id = ids[index];
    placed.push_back(nullptr);
    if (!p.name.empty())
        placed_names_[p.name] = id;
    if (find(id)) { // a persistent instance placed on an earlier visit is still here
        placed.back() = find(id);
        return;
    }
    std::unique_ptr<Instance> made = p.kind ? p.kind.make() : nullptr;
    // An empty kind, or one that makes nothing, becomes a placeholder with the kind's name, so the
    // room still builds. Each such name is listed once.
    if (!made) {
        auto stand_in = std::make_unique<placeholder>();
        stand_in->kind_name = p.kind_name;
        made = std::move(stand_in);
        if (std::find(unknown_kinds_.begin(), unknown_kinds_.end(), p.kind_name) ==
            unknown_kinds_.end())
            unknown_kinds_.push_back(p.kind_name);
    }
    Instance& inst = *made;
    inst.world_ = this;
    inst.xscale = p.xscale;
    inst.yscale = p.yscale;
    const SpriteInfo& s = sprites[inst.placement_mask(sprites)];
    // A size gives the scale unless the placement is already scaled: 96 wide over a 32 wide sprite
    // gives xscale 3. With xorigin 16, x then lies 48 right of the rectangle's corner, so the
    // scale must be settled before the position.
    if (!p.scaled && p.width > 0 && p.height > 0 && s.width > 0 && s.height > 0) {
        inst.xscale = p.width / s.width;
        inst.yscale = p.height / s.height;
    }
    // A rectangle drawn in the editor is the sprite's box; a point is the position itself.
    const bool sized = p.width > 0 && p.height > 0;
    inst.x = p.x + (sized ? s.xorigin * inst.xscale : 0);
    inst.y = p.y + (sized ? s.yorigin * inst.yscale : 0);
    inst.xprevious = inst.xstart = inst.x;
    inst.yprevious = inst.ystart = inst.y;
    inst.angle = p.angle;
    inst.tint = p.tint;
    if (Layer* l = layer(p.layer)) {
        inst.layer_ = l->id;
        inst.depth = l->depth;
    }
    // The placement's own values come after the common fields, so place can build on them or
    // override them.
    inst.place(ValueReader(p.values));
    adopt(std::move(made), id);
    placed.back() = find(id);
}

// Goes through the id on each call instead of keeping a pointer, so a name can outlive its
// instance.
Instance* World::placed(const std::string& name) const
{
    auto it = placed_names_.find(name);
    return it == placed_names_.end() ? nullptr : find(it->second);
}

Layer* World::layer(const std::string& name)
{
    if (name.empty())
        return nullptr;
    auto it = std::find_if(layers_.begin(), layers_.end(),
                           [&](const Layer& l) { return l.name == name; });
    return it == layers_.end() ? nullptr : &*it;
}

Layer* World::layer(int id)
{
    auto it =
        std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.id == id; });
    return it == layers_.end() ? nullptr : &*it;
}

// Names may repeat: a second layer gets its own id, but lookup by name keeps finding the first.
// The layer lasts until the room is left.
int World::layer_create(double depth, const std::string& name)
{
    Layer l;
    l.id = next_layer_id_++;
    l.name = name;
    l.depth = depth;
    layers_.push_back(std::move(l));
    return layers_.back().id;
}

void World::layer_remove(const std::string& name)
{
    if (Layer* l = layer(name))
        layer_destroy(l->id);
}

// Takes every instance on the layer with it, persistent ones included, and does not call their
// on_clean_up here.
void World::layer_destroy(int id)
{
    for (Instance* inst : everyone())
        if (inst->layer_ == id)
            remove_silently(*inst);
    std::erase_if(layers_, [&](const Layer& l) { return l.id == id; });
}

// Overwrites any id the caller put in the element. With no such layer nothing is added and 0 comes
// back.
int World::element_create(int layer_id, SpriteElement element)
{
    Layer* l = layer(layer_id);
    if (!l)
        return 0;
    element.id = next_element_id_++;
    l->elements.push_back(element);
    return element.id;
}

SpriteElement* World::element(int element_id)
{
    for (Layer& l : layers_)
        for (SpriteElement& e : l.elements)
            if (e.id == element_id)
                return &e;
    return nullptr;
}

void World::element_destroy(int element_id)
{
    for (Layer& l : layers_)
        std::erase_if(l.elements, [&](const SpriteElement& e) { return e.id == element_id; });
}

} // namespace qx3
