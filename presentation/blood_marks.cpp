/*
 * Keeps the coloured marks that bleeding bodies leave on walls and traps, and carries them between
 * visits through the temporary ini. `sc_mark` restores them and turns `live` on, or saves or
 * erases them and turns it off; the contact and drawing routines do nothing while it is off.
 * Static walls share one room grid of 48-px cells, with a layer of pictures for each of the four
 * faces and one timer for each cell. Moving walls and boxes hold their own segments, which are
 * drawn with the wall so that the marks travel along.
 */
#include "presentation/blood_marks.h"

#include "combat/creature.h"
#include "combat/obj_meat.h"
#include "core/depth_config.h"
#include "engine/maths.h"
#include "presentation/mark_text.h"
#include "world/actor.h"
#include "world/obj_trap.h"
#include "world/obj_wall.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_dinamic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx3 {
namespace {

constexpr double cell = 48;
// A cell's timer is 0 where no markable wall lies, 1 when it may be marked and 8 just after. It is
// lowered by later contacts, not by time.
constexpr int timer_ready = 1;
constexpr int timer_marked = 8;
constexpr std::int64_t colour_max = 0xFFFFFF;
// The picture's angle on each face: the wall's right, left, bottom and top.
constexpr std::array<double, 4> face_angle{270, 90, 180, 0};

constexpr std::string_view section_trap = "mark_trap";
constexpr std::string_view section_static = "mark_static";
constexpr std::string_view section_dinamic = "mark_dinamic";
constexpr std::string_view key_trap = "single";
constexpr std::string_view mark_sprite = "s_particle_mark_wall";

using Numbers = std::vector<std::int64_t>;

bool is_colour(std::int64_t n)
{
    return n >= 0 && n <= colour_max;
}

// The face of a wall that a body's side touches, or -1 for no side.
int face_of(int side)
{
    // Relies on the four side constants being consecutive, in the order left, right, top, bottom.
    // A body's left side meets a wall's right face, so `side_left` gives 0, the wall's right; 0
    // and 1 are thus the upright faces.
    const int n = side - side_left;
    return n >= 0 && n < 4 ? n : -1;
}

std::string static_key(int n)
{
    // The key is the body's side number rather than the face index, so renumbering the side
    // constants would lose stored marks.
    return std::to_string(n + side_left);
}

std::string dinamic_key(const Instance& wall, int n)
{
    // Face 2 of wall 1207 is stored as "1207_2", so a wall finds its marks again only if it has
    // the same id on the next visit.
    return std::to_string(wall.id()) + "_" + std::to_string(n);
}

// The colour a body leaves on walls, none for one that leaves no marks.
std::optional<Color> wall_blood(const Entity& body)
{
    if (body.is<actor>()) {
        const int mark = body.as<actor>().mark;
        return mark == none ? std::nullopt : std::optional<Color>(static_cast<Color>(mark));
    }
    if (body.is<creature>())
        return body.as<creature>().mark;
    if (body.is<obj_meat>())
        return body.as<obj_meat>().mark;
    return std::nullopt;
}

int mark_frames(const Game& g)
{
    // The count is at least 1 even without the sprite, which keeps the upper bound in
    // `random_frame` from falling below 0.
    const SpriteId s = g.sprites.find(mark_sprite);
    return g.sprites.valid(s) ? std::max(1, g.sprites[s].frames) : 1;
}

int random_frame(Game& g)
{
    return g.random.irange(0, mark_frames(g) - 1);
}

// The moving walls and boxes, which carry their own marks.
std::vector<obj_wall*> carriers(const Game& g)
{
    std::vector<obj_wall*> out;
    for (obj_wall_dinamic* w : g.all<obj_wall_dinamic>())
        out.push_back(w);
    for (obj_wall_box* w : g.all<obj_wall_box>())
        out.push_back(w);
    return out;
}

// A face's segments: its length over 48 px, and at least one so a thin platform still
// takes marks.
int segments(const obj_wall& w, int n)
{
    const double length = n < 2 ? w.height : w.width;
    // A face 144 px long has 3 segments; a 16-px edge rounds to 0 and is raised to 1.
    return std::max(1, round_even_int(length / cell));
}

std::vector<MarkSegment>& face_list(obj_wall& w, int n)
{
    std::vector<MarkSegment>& list = w.mark_list[static_cast<size_t>(n)];
    // A wall whose list was not filled by the restore gets it here, at its first contact.
    if (list.empty())
        list.resize(static_cast<size_t>(segments(w, n)));
    return list;
}

struct Corner {
    double x = 0, y = 0;
};

// The top-left corner of a carrier: a box is placed by its centre.
Corner corner_of(const obj_wall& w)
{
    if (w.is<obj_wall_box>())
        return {w.x - w.width / 2, w.y - w.height / 2};
    return {w.x, w.y};
}

// A cell of the grid of 48-px cells, or -1 outside it.
long long cell_index(const MarkRecord& m, double column, double row)
{
    // Written as a negated test so that a NaN coordinate, which fails every comparison, also
    // counts as outside.
    if (!(column >= 0 && row >= 0 && column < m.columns && row < m.rows))
        return -1;
    // Cells are numbered row by row: with 20 columns, column 3 of row 2 is 43.
    return static_cast<long long>(row) * m.columns + static_cast<long long>(column);
}

int place_picture(Game& g, int n, long long index, Color colour)
{
    const MarkRecord& m = g.marks;
    SpriteElement e;
    e.sprite = g.sprites.find(mark_sprite);
    // Turns the index back into the middle of its cell: with 20 columns, 43 is column 3 of row 2,
    // centred at 168, 120.
    e.x = (static_cast<double>(index % m.columns) + 0.5) * cell;
    e.y = (static_cast<double>(index / m.columns) + 0.5) * cell;
    e.frame = random_frame(g);
    e.frame_speed = 0;
    // Frame and mirroring are drawn afresh for each picture, and only the colour is stored, so a
    // restored mark may look different in shape.
    e.xscale = g.random.choose({-1.0, 1.0});
    e.angle = face_angle[static_cast<size_t>(n)];
    e.tint = colour;
    return g.element_create(g.marks.mark_wall_layer[static_cast<size_t>(n)], e);
}

// A face's picture. Its layer holds only marks, made in the order of their ids, so the
// look-up halves rather than walks every picture of the room.
SpriteElement* picture(Game& g, int n, int id)
{
    Layer* l = id == 0 ? nullptr : g.layer(g.marks.mark_wall_layer[static_cast<size_t>(n)]);
    if (!l)
        return nullptr;
    // The result points into the layer's own list, so it is for use at once; the grid keeps the id
    // instead.
    const auto it = std::lower_bound(l->elements.begin(), l->elements.end(), id,
                                     [](const SpriteElement& e, int v) { return e.id < v; });
    return it != l->elements.end() && it->id == id ? &*it : nullptr;
}

// The numbers stored under a key, when there are `size` of them and each passes `valid`.
std::optional<Numbers> read_numbers(const IniFile& f, std::string_view section,
                                    const std::string& key, size_t size,
                                    bool (*valid)(std::int64_t, size_t))
{
    std::optional<Numbers> numbers = sc_mark_text_read(f.read_text(section, key));
    // All or nothing: one bad number, or a count that no longer fits the room or wall, drops the
    // whole entry rather than shifting marks to other places.
    if (!numbers || numbers->size() != size)
        return std::nullopt;
    for (size_t i = 0; i < size; ++i)
        if (!valid((*numbers)[i], i))
            return std::nullopt;
    return numbers;
}

void restore_traps(Game& g, const IniFile& f)
{
    auto& list = g.marks.mark_trap_list;
    list.clear();
    const std::optional<Numbers> numbers = sc_mark_text_read(f.read_text(section_trap, key_trap));
    // An odd count means the pairs cannot be told apart, so nothing is taken; below, a single bad
    // pair is only skipped.
    if (!numbers || numbers->size() % 2 != 0)
        return;
    for (size_t i = 0; i < numbers->size(); i += 2) {
        const std::int64_t id = (*numbers)[i], colour = (*numbers)[i + 1];
        // The range is checked on the 64-bit number, because the cast to `Id` would otherwise turn
        // an oversized one into some other id.
        if (!is_colour(colour) || id < std::numeric_limits<Id>::min() ||
            id > std::numeric_limits<Id>::max())
            continue;
        Instance* trap = g.find(static_cast<Id>(id));
        // The id may now belong to nothing, or to an instance that is no trap.
        if (!trap || !trap->is<obj_trap>())
            continue;
        obj_trap& t = trap->as<obj_trap>();
        t.mark = true;
        t.mark_color = static_cast<Color>(colour);
        list.emplace_back(t.id(), *t.mark_color);
    }
}

// Marks every cell a static wall that takes marks covers, clipped to the room's grid.
void cover_cells(MarkRecord& m, const obj_wall& w)
{
    const double left = std::floor(wall_left(w) / cell), top = std::floor(wall_top(w) / cell);
    // Only whole cells count: a wall at 96 that is 144 px wide covers columns 2 to 4, and one
    // thinner than 48 px covers none and takes no marks here.
    const double right = left + std::floor(w.width / cell);
    const double bottom = top + std::floor(w.height / cell);
    // Clamped while still a double, so a wall far outside the room cannot overflow the conversion
    // to `int`.
    const int c0 = static_cast<int>(std::clamp(left, 0.0, double(m.columns)));
    const int c1 = static_cast<int>(std::clamp(right, 0.0, double(m.columns)));
    const int r0 = static_cast<int>(std::clamp(top, 0.0, double(m.rows)));
    const int r1 = static_cast<int>(std::clamp(bottom, 0.0, double(m.rows)));
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            m.mark_wall_grid_timer[static_cast<size_t>(r) * m.columns + c] = timer_ready;
}

void restore_static(Game& g, const IniFile& f)
{
    MarkRecord& m = g.marks;
    // A part cell at the edge still gets a column: a room 1000 px wide has 21.
    m.columns = std::max(1, static_cast<int>(std::ceil(g.room_width() / cell)));
    m.rows = std::max(1, static_cast<int>(std::ceil(g.room_height() / cell)));
    const size_t size = static_cast<size_t>(m.columns) * m.rows;
    m.mark_wall_grid_timer.assign(size, 0);
    for (obj_wall_static* w : g.all<obj_wall_static>())
        if (w->mark)
            cover_cells(m, *w);
    const int depth = sc_depth_config("mark_static");
    for (int n = 0; n < 4; ++n) {
        const auto face = static_cast<size_t>(n);
        if (g.layer(m.mark_wall_layer[face])) // marks set again in the same room
            g.layer_destroy(m.mark_wall_layer[face]);
        // The layer is new and receives nothing but marks here, which is what the halving search
        // in `picture` depends on.
        m.mark_wall_layer[face] = g.layer_create(depth);
        m.mark_wall_grid_id[face].assign(size, 0);
        const auto stored = read_numbers(f, section_static, static_key(n), size,
                                         [](std::int64_t v, size_t) { return is_colour(v); });
        if (!stored)
            continue;
        for (size_t i = 0; i < size; ++i)
            if ((*stored)[i] != 0)
                m.mark_wall_grid_id[face][i] = place_picture(g, n, static_cast<long long>(i),
                                                             static_cast<Color>((*stored)[i]));
    }
}

void restore_carriers(Game& g, const IniFile& f)
{
    const int frames = mark_frames(g);
    for (obj_wall* w : carriers(g)) {
        for (int n = 0; n < 4; ++n) {
            std::vector<MarkSegment>& list = w->mark_list[static_cast<size_t>(n)];
            // The blank list is made before the store is read, so a wall with no usable entry
            // still has segments of the right number.
            list.assign(static_cast<size_t>(segments(*w, n)), {});
            const auto stored =
                read_numbers(f, section_dinamic, dinamic_key(*w, n), 2 * list.size(),
                             [](std::int64_t v, size_t i) {
                                 // Numbers alternate between colour and frame: even places hold a
                                 // colour or `none`, odd ones a frame.
                                 return i % 2 == 0 ? v == none || is_colour(v) : v >= 0;
                             });
            if (!stored)
                continue;
            for (size_t s = 0; s < list.size(); ++s) {
                const std::int64_t colour = (*stored)[2 * s];
                if (colour != none)
                    list[s].color = static_cast<Color>(colour);
                // A frame beyond the sprite's last is lowered to the last: 9 becomes 5 when there
                // are 6 frames.
                list[s].frame =
                    static_cast<int>(std::min<std::int64_t>((*stored)[2 * s + 1], frames - 1));
            }
        }
    }
}

void restore(Game& g)
{
    const IniFile f = g.ini(g.ds_ini.temp);
    restore_traps(g, f);
    restore_static(g, f);
    restore_carriers(g, f);
    // Set last, once grids, layers and lists all have their sizes, since the contact routines
    // index them as soon as it is on.
    g.marks.live = true;
}

void save_traps(const Game& g, IniFile& f)
{
    Numbers numbers;
    // Written flat, two numbers a trap: trap 12 in colour 255 becomes 12, 255, which is the order
    // `restore_traps` reads.
    for (const auto& [id, colour] : g.marks.mark_trap_list) {
        numbers.push_back(id);
        numbers.push_back(colour);
    }
    f.write_text(section_trap, key_trap, sc_mark_text_write(numbers));
}

void save_static(Game& g, IniFile& f)
{
    for (int n = 0; n < 4; ++n) {
        Numbers colours;
        for (const int id : g.marks.mark_wall_grid_id[static_cast<size_t>(n)]) {
            const SpriteElement* e = picture(g, n, id);
            // The colour is taken from the picture's tint, the one place it is kept; picture ids
            // mean nothing in the next visit and are not written.
            colours.push_back(e ? e->tint : 0);
        }
        f.write_text(section_static, static_key(n), sc_mark_text_write(colours));
    }
}

void save_carriers(const Game& g, IniFile& f)
{
    // Keys here carry wall ids, so those of walls now gone would linger without this. The other
    // two sections use fixed keys, which are simply overwritten.
    f.delete_section(section_dinamic);
    for (const obj_wall* w : carriers(g)) {
        for (int n = 0; n < 4; ++n) {
            Numbers pairs;
            for (const MarkSegment& s : w->mark_list[static_cast<size_t>(n)]) {
                pairs.push_back(s.color ? std::int64_t{*s.color} : std::int64_t{none});
                pairs.push_back(s.frame);
            }
            f.write_text(section_dinamic, dinamic_key(*w, n), sc_mark_text_write(pairs));
        }
    }
}

void save(Game& g)
{
    IniFile f = g.ini(g.ds_ini.temp);
    save_traps(g, f);
    save_static(g, f);
    save_carriers(g, f);
    f.close();
}

// The room is about to change at the end of this step: what still runs in it must find no
// marks to take.
void end(Game& g)
{
    MarkRecord& m = g.marks;
    m.live = false;
    m.mark_trap_list.clear();
    m.mark_wall_grid_timer.clear();
    for (auto& grid : m.mark_wall_grid_id)
        grid.clear();
    // With no columns or rows `cell_index` answers -1 for every position, so the emptied grids are
    // never indexed.
    m.columns = m.rows = 0;
    for (obj_wall* w : carriers(g))
        for (auto& list : w->mark_list)
            list.clear();
}

// One contact of a bleeding body with a cell of a static wall's face.
void mark_cell(Game& g, int n, long long index, Color colour, bool hero)
{
    MarkRecord& m = g.marks;
    int& timer = m.mark_wall_grid_timer[static_cast<size_t>(index)];
    if (timer == 0)
        return;
    // The hero passes at any count, while another body must wear it down first: after a mark it
    // takes seven contacts from 8 to 1, and the eighth may recolour. The four faces of a cell
    // share this timer, so a mark on one delays the others too.
    if (timer != timer_ready && !hero) {
        timer = std::max(timer_ready, timer - 1);
        return;
    }
    int& id = m.mark_wall_grid_id[static_cast<size_t>(n)][static_cast<size_t>(index)];
    if (id == 0) {
        id = place_picture(g, n, index, colour);
        timer = timer_marked;
        return;
    }
    SpriteElement* e = picture(g, n, id);
    // The same colour again changes nothing and leaves the timer as it is, so repeated contact
    // does not renew the wait.
    if (!e || e->tint == colour)
        return;
    e->tint = colour;
    timer = timer_marked;
}

} // namespace

void sc_mark_static_math(Entity& self, int side)
{
    Game& g = self.game();
    const std::optional<Color> colour = wall_blood(self);
    const int n = face_of(side);
    if (!g.marks.live || !colour || n < 0)
        return;
    const bool upright = side == side_left || side == side_right;
    const double half_w = self.width / 2, half_h = self.height / 2;
    // The sample point lies one pixel beyond the touching side, inside the wall's cell; along the
    // other axis it starts at the body's left or top edge.
    const double px = side == side_left    ? self.x - half_w - 1
                      : side == side_right ? self.x + half_w + 1
                                           : self.x - half_w;
    const double py = side == side_top      ? self.y - half_h - 1
                      : side == side_bottom ? self.y + half_h + 1
                                            : self.y - half_h;
    const double along = upright ? py : px;
    int count = std::max(2, round_even_int((upright ? self.height : self.width) / cell));
    // A body that starts in the first half of a cell marks one cell fewer. One 48 px wide at 60
    // marks only column 1, where 36 px of it lie; at 80 it marks columns 1 and 2.
    if (std::abs(std::fmod(along / cell, 1.0)) < 0.5)
        --count;
    double column = std::floor(px / cell), row = std::floor(py / cell);
    for (int k = 0; k < count; ++k) {
        const long long index = cell_index(g.marks, column, row);
        // The walk ends at the first cell outside the grid, whatever cells were left to count.
        if (index < 0)
            return;
        mark_cell(g, n, index, *colour, self.is<actor>());
        (upright ? row : column) += 1;
    }
}

void sc_mark_dinamic_math(Entity& self, int side, Entity& wall)
{
    Game& g = self.game();
    const std::optional<Color> colour = wall_blood(self);
    const int n = face_of(side);
    if (!g.marks.live || !colour || n < 0 || !wall.is<obj_wall>())
        return;
    obj_wall& w = wall.as<obj_wall>();
    if (!w.mark)
        return;
    const bool upright = n < 2;
    const Corner corner = corner_of(w);
    const double edge = upright ? corner.y : corner.x;
    double position = upright ? self.y - self.height / 2 : self.x - self.width / 2;
    const int count = std::max(2, round_even_int((upright ? self.height : self.width) / cell));
    std::vector<MarkSegment>& list = face_list(w, n);
    const double last = static_cast<double>(list.size() - 1);
    for (int k = 0; k < count; ++k, position += cell) {
        // Clamping puts an overhang on the end segment. On a 144-px platform at 100, a 48-px body
        // at 90 gives -1 and then 0, both of which mark segment 0.
        const double s = std::clamp(std::floor((position - edge) / cell), 0.0, last);
        // `clamp` lets a NaN through, and converting one to an index is undefined, so it becomes
        // segment 0.
        MarkSegment& segment = list[static_cast<size_t>(std::isnan(s) ? 0 : s)];
        // There is no timer here: a new colour takes over at once, and the same colour keeps its
        // frame instead of flickering through random ones.
        if (segment.color == colour)
            continue;
        segment.color = colour;
        segment.frame = random_frame(g);
    }
}

void sc_mark_dinamic_draw(Entity& self)
{
    Game& g = self.game();
    Draw& d = g.draw;
    const SpriteId sprite = g.sprites.find(mark_sprite);
    if (!g.marks.live || !d.live() || sprite == no_sprite || !self.is<obj_wall>())
        return;
    const obj_wall& w = self.as<obj_wall>();
    const Corner corner = corner_of(w);
    const double half = cell / 2;
    for (int n = 0; n < 4; ++n) {
        const auto& list = w.mark_list[static_cast<size_t>(n)];
        for (size_t s = 0; s < list.size(); ++s) {
            if (!list[s].color)
                continue;
            const double along = cell * static_cast<double>(s);
            // Pictures lie within the wall, along the face they mark, and half a cell is added to
            // reach their centre. For a wall at 100, 200, segment 1 of the top face is drawn at
            // 172, 224.
            const double x = n == 0   ? corner.x + w.width - cell
                             : n == 1 ? corner.x
                                      : corner.x + along;
            const double y = n == 2   ? corner.y + w.height - cell
                             : n == 3 ? corner.y
                                      : corner.y + along;
            d.sprite(sprite, list[s].frame, x + half, y + half, 1, 1,
                     face_angle[static_cast<size_t>(n)], *list[s].color, 1);
        }
    }
}

void sc_mark(Game& g, int command)
{
    switch (command) {
    case cmd_set:
        restore(g);
        break;
    case cmd_save:
        // Saving must come first, as `end` empties the very lists it reads.
        save(g);
        end(g);
        break;
    case cmd_clear:
        sc_mark_ini_clear(g);
        end(g);
        break;
    default:
        break;
    }
}

void sc_mark_ini_clear(Game& g)
{
    IniFile f = g.ini(g.ds_ini.temp);
    for (const std::string_view section : {section_static, section_trap, section_dinamic})
        f.delete_section(section);
    f.close();
}

void sc_mark_trap_math(Entity& trap)
{
    Game& g = trap.game();
    if (!g.marks.live || !trap.is<obj_trap>())
        return;
    const obj_trap& t = trap.as<obj_trap>();
    if (!t.mark_color)
        return;
    auto& list = g.marks.mark_trap_list;
    // Each trap has one entry: a later colour replaces the earlier one, so the saved list does not
    // grow with repeated hits.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& pair) { return pair.first == t.id(); });
    if (it != list.end())
        it->second = *t.mark_color;
    else
        list.emplace_back(t.id(), *t.mark_color);
}

} // namespace qx3
