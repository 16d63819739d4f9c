#pragma once
// The world: every instance of the run, the room they live in, the step that drives them and
// the queries they ask of each other. The game's own state derives from it.

#include "engine/audio.h"
#include "engine/collision_grid.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/room.h"
#include "engine/sprite.h"
#include "engine/sprite_font.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qx3 {

using RoomCode = std::function<void(World&)>;

namespace room_code {
// Registers the creation code of a room by its name; the code runs once the room's
// instances are placed and before any of their creation handlers.
bool add(const std::string& room, RoomCode code);
const RoomCode* find(const std::string& room);
} // namespace room_code

struct View {
    int port_width = 1280, port_height = 720;
    double x = 0, y = 0;
    double width = 1280, height = 720;
    double angle = 0;
    Kind follow_kind;
    Id follow = none;
    double border_x = 0, border_y = 0;
    double speed_x = -1, speed_y = -1; // -1 follows at once
};

class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Instances. Creation runs the creation handler before it returns.
    Instance& create(Kind kind, double x, double y, double depth = 0);
    template <class T> T& create(double x, double y, double depth = 0)
    {
        return static_cast<T&>(create(kind_of<T>(), x, y, depth));
    }
    // Runs the destroy handler, then clean-up; the instance is gone for every later query.
    void destroy(Instance& inst);
    void destroy(Id id);
    Instance* find(Id id) const;
    bool exists(Id id) const { return find(id) != nullptr; }

    // Instances of a kind and its descendants, in creation order, as a snapshot: instances
    // made during a walk are not in it, and destroyed ones are skipped.
    std::vector<Instance*> all(Kind kind) const;
    template <class T> std::vector<T*> all() const
    {
        std::vector<T*> out;
        for (Instance* i : all(kind_of<T>()))
            out.push_back(static_cast<T*>(i));
        return out;
    }
    template <class F> void with(Kind kind, F&& f) const
    {
        for (Instance* i : all(kind))
            if (i->alive())
                f(*i);
    }
    int count(Kind kind) const;
    Instance* first(Kind kind) const { return nth(kind, 0); }
    template <class T> T* first() const
    {
        Instance* i = first(kind_of<T>());
        return i ? &i->as<T>() : nullptr;
    }
    Instance* nth(Kind kind, int n) const;
    Instance* random_pick(Kind kind);
    // Every live instance in creation order.
    std::vector<Instance*> everyone() const;

    // The step: begin step, timers, step, the engine move, collisions, end step, animation,
    // leaving the room, the particles, the draw passes; then a requested room change.
    void step();
    long step_count() const { return step_count_; }
    // Ends the run: game end, then clean-up, for every instance.
    void end_game();

    // Answers of outside services, delivered to every instance at the start of a step.
    void post(AsyncEvent event) { async_.push_back(std::move(event)); }
    // The same from a worker thread: kept aside under a lock until the next step takes it.
    void post_from_worker(AsyncEvent event);

    // Rooms. A change takes effect at the end of the current step.
    void add_room(RoomData room);
    void set_rooms_folder(std::filesystem::path folder) { rooms_folder_ = std::move(folder); }
    const std::filesystem::path& rooms_folder() const { return rooms_folder_; }
    bool room_known(const std::string& name);
    void room_goto(const std::string& name);
    void room_restart();
    // Changes room now, outside a step, in place of any change asked for; false (and
    // room_error() says why) keeps the old room.
    bool enter_room(const std::string& name);
    const std::string& room() const { return room_name_; }
    const std::string& room_error() const { return room_error_; }
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    Color room_background() const { return room_background_; }
    Instance* placed(const std::string& name) const;
    // Kinds a map named that the game does not have, each reported once.
    const std::vector<std::string>& unknown_kinds() const { return unknown_kinds_; }

    // Layers of the current room.
    Layer* layer(const std::string& name);
    Layer* layer(int id);
    const std::vector<Layer>& layers() const { return layers_; }
    int layer_create(double depth, const std::string& name = "");
    // Removes a layer with its instances and elements; the instances run no handler.
    void layer_remove(const std::string& name);
    void layer_destroy(int id);
    int element_create(int layer_id, SpriteElement element);
    SpriteElement* element(int element_id);
    void element_destroy(int element_id);

    // Collision queries, against a kind and its descendants. Boxes overlap only when they
    // share area; points sit inside a box when left <= x < right and top <= y < bottom.
    Instance* meeting(const Instance& self, double x, double y, Kind kind);
    std::vector<Instance*> meetings(const Instance& self, double x, double y, Kind kind);
    Instance* at_point(double x, double y, Kind kind);
    Instance* in_rect(const Box& box, Kind kind, Id exclude = none);
    std::vector<Instance*> all_in_rect(const Box& box, Kind kind, Id exclude = none);
    Instance* on_segment(double x1, double y1, double x2, double y2, Kind kind, Id exclude = none);
    bool segment_hits(const Instance& inst, double x1, double y1, double x2, double y2) const;
    Instance* in_circle(double cx, double cy, double r, Kind kind, Id exclude = none);
    Instance* nearest(double x, double y, Kind kind, Id exclude = none) const;
    // Files an instance anew after something other than its own handler moved it.
    void moved(Instance& inst);

    SpriteCatalogue sprites;
    Random random;
    View view;
    Display display;
    Input input;
    FontCatalogue fonts;
    // Where the saved files live; empty takes the user's data folder.
    std::filesystem::path data_dir;
    // Set by the game to end the run after this step; the desktop loop then ends it through
    // the clean-up handlers, as closing the window does.
    bool quit_requested = false;
    // The frame timers of every instance of this kind and its descendants, those made later
    // included, stand still while it is set; `no_kind` holds none.
    Kind timers_held_kind = no_kind;
    // The world is paused: the step of every instance that stops while paused is skipped.
    bool pause = false;
    // Null until a picture is asked for; drawing calls then do nothing.
    std::unique_ptr<Renderer> renderer;
    Draw draw{*this};
    // The particle systems, stepped after the instances and drawn in the world's depth order.
    Particles particles{random, sprites};
    // Plays one step of sound at the end of every step, paused or not.
    Audio audio;

private:
    struct Pending {
        std::string room;
    };

    Id adopt(std::unique_ptr<Instance> inst, Id id);
    void run_create(Instance& inst);
    void remove_silently(Instance& inst);
    void free_dead();
    void refresh(Instance& inst);
    void refresh_all();
    template <class F> void each_live(F&& f);
    template <class F> void each_event(F&& f);
    void run_timers();
    void run_move();
    void run_collisions();
    void run_animation();
    void run_outside();
    void run_async();
    void run_draw();
    void draw_pass(DrawPass pass);
    const std::vector<Instance*>& depth_order();
    void animate_layers();
    void change_room();
    bool build_room(const RoomData& room);
    void place(const RoomData& room, const Placement& p, std::vector<Instance*>& placed);
    void leave_room();
    const RoomData* room_data(const std::string& name);
    const std::vector<Instance*>& nearby(const Box& area);
    std::vector<Instance*> query(const Box& box, Kind kind, Id exclude);
    const std::vector<Kind>& collision_list(Instance& inst);

    std::vector<std::unique_ptr<Instance>> instances_; // creation order
    std::vector<std::vector<Instance*>> by_kind_;
    std::unordered_map<Id, Instance*> by_id_;
    Id next_id_ = 100000;
    bool tearing_down_ = false;
    bool dead_waiting_ = false;
    long step_count_ = 0;
    std::deque<AsyncEvent> async_;
    std::mutex workers_mutex_;
    std::vector<AsyncEvent> from_workers_;
    std::unordered_map<int, std::vector<Kind>> collision_lists_;
    CollisionGrid grid_;
    std::vector<Instance*> scratch_;
    std::vector<Instance*> depth_order_;
    std::vector<double> depth_sorted_; // each one's depth when they were sorted

    std::filesystem::path rooms_folder_;
    std::unordered_map<std::string, RoomData> rooms_;
    std::unordered_map<std::string, std::vector<Id>> placed_ids_;
    std::unordered_map<std::string, Id> placed_names_;
    std::vector<std::string> unknown_kinds_;
    std::optional<Pending> pending_;
    std::string room_name_;
    std::string room_error_;
    double room_width_ = 1280, room_height_ = 720;
    Color room_background_ = 0;
    std::vector<Layer> layers_;
    int next_layer_id_ = 1;
    int next_element_id_ = 1;
};

} // namespace qx3
