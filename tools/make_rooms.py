#!/usr/bin/env python3
"""Turns the readable room layouts in rooms/layouts/*.txt into the Tiled maps rooms/*.tmj.

A layout is a grid of 48-pixel cells drawn in text, then a key that says what each letter
places. Walls are merged into as few rectangles as the grid allows and painted on a tile
layer beside the wall instances, so the map opens in the editor looking like the level.

    room NAME
    view 1280 720             (optional: the first view's port)
    size 27 15                (optional: the least size in cells; the grid is padded)
    double_jump               (optional: the walk may jump twice, as the room hands out the skill)
    one_wall                  (optional: the walk may climb a lone wall, as the lessons teach)
    grid
    ##########
    #A  C  s #                (every line one row of cells)
    ##########
    key
    s stage obj_spawner                 one instance per cell that holds the letter
    M level obj_wall_dinamic rect @door _speed=12   a block of the letter is one rectangle
    end

Built in: '#' a static wall, '~' a slick wall, '.' and ' ' empty. A key line is: letter,
layer, kind, then any of: 'rect' (each block of the letter is one object sized to the
block), '@name' (the instance's name; several instances get _1, _2 ... in reading order),
'bottom' (a point object stands on the floor of its cell instead of its centre), 'wall'
(the cells are stone too, for a marker set in a floor), 'grow=L,T,R,B' (a rectangle reaches
that many cells further each way, over other letters) and 'key=value' placement values
(numbers, true/false or text). Four more are for the reachability walk only: 'solid' (the
kind is a wall itself), 'float' (hangs in the air over a gap, taken on the leap across it),
'to=LETTER' (a portal's partner) and 'path=DX,DY' (the cells a mover travels).

Run with --check to also walk each room from the hero's cell and name every placed object
that a hero could not reach by running, jumping, climbing between walls and falling. Chain
locks are not stone to the walk: it takes their keys as found. It fails on a second secret in
one variant of a room, since a variant's find is saved under one key, and on a boss variant
that holds no health pickup, since no boss falls to one bar of the hero's health, and on an
arena marker that would bring its fighter in inside a wall.
"""

import argparse
import json
import os
import struct
import sys
import zlib
from collections import deque

from room_dressing import TILESETS, dress

CELL = 48
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(ROOT, "rooms", "layouts")
OUT = os.path.join(ROOT, "rooms")
WALLS = {"#": ("obj_wall_static", 1), "~": ("obj_wall_static_slick", 2)}
EMPTY = {" ", "."}
# Layer depths: walls' looks behind the bodies, secret covers in front of them.
DEPTH = {"wall": 300, "walls": 290, "secret_area": 41}
DEFAULT_DEPTH = 100
# Kinds the reachability walk ignores: controllers, markers and zones have no place to reach.
UNREACHED_OK = {
    "controller_game", "controller_total", "controller_menu", "obj_reverse", "obj_reverse_wall",
    "obj_reverse_saw", "obj_reverse_laser", "obj_respawn_zone_no", "secret_area",
    "trigger_door_close", "study_1_start", "study_1_end", "study_2_start", "study_2_end",
    "study_3_start", "study_3_end", "study_4_start", "study_4_end", "study_5_start",
    "obj_stick_top", "obj_lava_static", "obj_wall_chain_lock", "obj_laser", "obj_saw",
    "obj_spawner_air", "obj_launcher_blaster", "obj_launcher_laser", "obj_launcher_rocket",
    "obj_launcher_ball", "obj_wall_dinamic", "obj_wall_dinamic_2", "obj_kapkan", "obj_turel",
    "obj_blade_90", "obj_blade_0", "obj_blade_180", "obj_blade_270", "obj_cactus",
    "obj_wall_box", "obj_respawn_zone_yes",
    "obj_wall_conveer", "obj_wall_brick_zone", "obj_box_bounce", "obj_destroy_ball",
    "obj_jumper", "obj_jumper_pad", "obj_wall_chain_zone",
}

# The arena brings a fighter in half a cell right of and below its marker, so a marker's point
# is the top left corner of its cell and the fighter comes in at the cell's middle.
CORNER_POINTS = {"obj_arena_respawn"}


class LayoutError(Exception):
    pass


def parse_value(text):
    if text in ("true", "false"):
        return text == "true"
    try:
        number = float(text)
    except ValueError:
        return text
    return int(number) if number.is_integer() and "." not in text else number


def read_layout(path):
    room = {"name": None, "view": (1280, 720), "grid": [], "key": {}}
    section = None
    with open(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if section == "grid":
                if line.strip() == "key":
                    section = "key"
                    continue
                room["grid"].append(line)
                continue
            if not line.strip() or line.lstrip().startswith(";"):
                continue
            words = line.split()
            if section == "key":
                if words[0] == "end":
                    break
                room["key"][words[0]] = read_key(words, path, number)
            elif words[0] == "room":
                room["name"] = words[1]
            elif words[0] in ("double_jump", "one_wall"):
                room[words[0]] = True
            elif words[0] == "size":
                room["size"] = (int(words[1]), int(words[2]))
            elif words[0] == "view":
                room["view"] = (int(words[1]), int(words[2]))
            elif words[0] == "grid":
                section = "grid"
            else:
                raise LayoutError(f"{path}:{number}: unknown line {line!r}")
    if not room["name"] or not room["grid"]:
        raise LayoutError(f"{path}: a layout needs a room line and a grid")
    columns, rows = room.get("size", (0, 0))
    width = max(columns, max(len(r) for r in room["grid"]))
    room["grid"] += [""] * (rows - len(room["grid"]))
    room["grid"] = [r.ljust(width) for r in room["grid"]]
    # The walls as the level has them: a letter marked 'wall' also stands in stone.
    inside = {c for c, e in room["key"].items() if e["wall"]}
    room["walls"] = ["".join("#" if c in inside else c for c in r) for r in room["grid"]]
    # What a body stands on: stone, and the letters of kinds that are walls themselves.
    firm = inside | {c for c, e in room["key"].items() if e["solid"]}
    room["solid"] = ["".join("#" if c in firm else c for c in r) for r in room["grid"]]
    return room


def read_key(words, path, number):
    if len(words) < 3 or len(words[0]) != 1:
        raise LayoutError(f"{path}:{number}: a key line is: letter layer kind [options]")
    entry = {"layer": words[1], "kind": words[2], "rect": False, "bottom": False,
             "name": "", "values": {}, "path": None, "wall": False,
             "solid": False, "float": False, "to": None,
             "grow": (0, 0, 0, 0)}
    for w in words[3:]:
        if w == "rect":
            entry["rect"] = True
        elif w == "bottom":
            entry["bottom"] = True
        elif w in ("wall", "solid", "float"):
            entry[w] = True
        elif w.startswith("grow="):
            entry["grow"] = tuple(int(v) for v in w[5:].split(","))
        elif w.startswith("to="):
            entry["to"] = w[3:]
        elif w.startswith("path="):
            entry["path"] = tuple(int(v) for v in w[5:].split(","))
        elif w.startswith("@"):
            entry["name"] = w[1:]
        elif "=" in w:
            k, v = w.split("=", 1)
            entry["values"][k] = parse_value(v)
        else:
            raise LayoutError(f"{path}:{number}: unknown option {w!r}")
    return entry


def blocks(grid, letter):
    """Rectangles covering the cells of a letter: runs along rows, stacked where they match."""
    rows = []
    for y, row in enumerate(grid):
        x = 0
        runs = []
        while x < len(row):
            if row[x] != letter:
                x += 1
                continue
            start = x
            while x < len(row) and row[x] == letter:
                x += 1
            runs.append((start, x - start))
        rows.append(runs)
    done = []
    open_runs = {}
    for y, runs in enumerate(rows):
        next_open = {}
        for run in runs:
            if run in open_runs:
                x0, y0, w, h = open_runs.pop(run)
                next_open[run] = (x0, y0, w, h + 1)
            else:
                next_open[run] = (run[0], y, run[1], 1)
        done.extend(open_runs.values())
        open_runs = next_open
    done.extend(open_runs.values())
    return sorted(done, key=lambda b: (b[1], b[0]))


def cells(grid, letter):
    return [(x, y) for y, row in enumerate(grid) for x, c in enumerate(row) if c == letter]


def properties(values):
    out = []
    for k, v in sorted(values.items()):
        kind = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else \
            "float" if isinstance(v, float) else "string"
        out.append({"name": k, "type": kind, "value": v})
    return out


def build_objects(room):
    """Every placed object, grouped by layer in the order layers first appear."""
    layers = {}
    room["key_paths"] = {}
    grid = room["grid"]
    for letter, (kind, _) in WALLS.items():
        for x, y, w, h in blocks(room["walls"], letter):
            layers.setdefault("walls", []).append(
                {"type": kind, "name": "", "x": x * CELL, "y": y * CELL,
                 "width": w * CELL, "height": h * CELL, "values": {}, "cells": (x, y, w, h)})
    used = set(WALLS) | EMPTY
    for letter, entry in room["key"].items():
        places = blocks(grid, letter) if entry["rect"] else \
            [(x, y, 1, 1) for x, y in cells(grid, letter)]
        if not places:
            raise LayoutError(f"{room['name']}: the key's {letter!r} is not on the grid")
        used.add(letter)
        for n, (x, y, w, h) in enumerate(places, 1):
            name = entry["name"]
            if name and len(places) > 1:
                name = f"{name}_{n}"
            obj = {"type": entry["kind"], "name": name, "values": entry["values"],
                   "cells": (x, y, w, h), "float": entry["float"]}
            if entry["rect"]:
                left, top, right, bottom = entry["grow"]
                obj.update(x=(x - left) * CELL, y=(y - top) * CELL,
                           width=(w + left + right) * CELL, height=(h + top + bottom) * CELL)
            elif entry["kind"] in CORNER_POINTS:
                obj.update(x=x * CELL, y=y * CELL, width=0, height=0, point=True)
            else:
                obj.update(x=x * CELL + CELL // 2,
                           y=(y + 1) * CELL if entry["bottom"] else y * CELL + CELL // 2,
                           width=0, height=0, point=True)
            layers.setdefault(entry["layer"], []).append(obj)
            if entry["path"]:
                room["key_paths"][id(obj)] = entry["path"]
    stray = {c for row in grid for c in row} - used
    if stray:
        raise LayoutError(f"{room['name']}: letters without a key: {''.join(sorted(stray))}")
    return layers


def layer_order(layers):
    """The hero's layer first (so the controller and hero are the first instances), then the
    walls, the variant layers and the rest as they came."""
    names = list(layers)
    first = [n for n in ("instances", "walls") if n in names]
    return first + [n for n in names if n not in first]


def tile_data(grid):
    data = []
    for row in grid:
        for c in row:
            data.append(WALLS[c][1] if c in WALLS else 0)
    return data


# The plain backdrop every room shows behind its walls, a calm dusk blue.
BACKGROUND = "#3d5a78"


def make_map(room):
    grid = room["walls"]
    width, height = len(grid[0]), len(grid)
    layers = build_objects(room)
    next_id = 1
    out_layers = [{
        "id": 1, "name": "wall", "type": "tilelayer", "x": 0, "y": 0,
        "width": width, "height": height, "opacity": 1, "visible": True,
        "properties": properties({"depth": DEPTH["wall"]}), "data": tile_data(grid)}]
    for layer_id, name in enumerate(layer_order(layers), 2):
        objects = []
        for obj in layers[name]:
            o = {"id": next_id, "name": obj["name"], "type": obj["type"], "x": obj["x"],
                 "y": obj["y"], "width": obj["width"], "height": obj["height"],
                 "rotation": 0, "visible": True}
            if obj.get("point"):
                o["point"] = True
            if obj["values"]:
                o["properties"] = properties(obj["values"])
            objects.append(o)
            next_id += 1
        out_layers.append({
            "id": layer_id, "name": name, "type": "objectgroup", "x": 0, "y": 0,
            "opacity": 1, "visible": True, "draworder": "index",
            "properties": properties({"depth": DEPTH.get(name, DEFAULT_DEPTH)}),
            "objects": objects})
    tilesets = [{"firstgid": 1, "source": "walls.tsj"}]
    if any(e["kind"] == "controller_game" for e in room["key"].values()):
        next_id = add_dressing(room, out_layers, tilesets, next_id)
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": width, "height": height, "tilewidth": CELL, "tileheight": CELL,
        "backgroundcolor": BACKGROUND,
        "nextlayerid": len(out_layers) + 1, "nextobjectid": next_id,
        "properties": properties({"view_width": room["view"][0],
                                  "view_height": room["view"][1]}),
        "tilesets": tilesets,
        "layers": out_layers}, layers


def add_dressing(room, out_layers, tilesets, next_id):
    """Appends a level room's backdrop colour, decorated tile layers and plant layers, after
    the walls and instances so that theirs keep their ids."""
    tiles, elements = dress(room["name"], room["grid"], room["walls"])
    blue = int(BACKGROUND[1:], 16)
    out_layers.append({
        "id": len(out_layers) + 1, "name": "color", "type": "imagelayer", "x": 0, "y": 0,
        "opacity": 1, "visible": True, "image": "",
        "properties": properties({"color": ((blue & 0xFF) << 16) | (blue & 0xFF00) | (blue >> 16),
                                  "depth": 999})})
    first = 3
    for name, (tileset, count, _) in TILESETS.items():
        tilesets.append({"firstgid": first, "source": tileset + ".tsj"})
        data = [first - 1 + t if t else 0 for row in tiles[name] for t in row]
        out_layers.append({
            "id": len(out_layers) + 1, "name": name, "type": "tilelayer", "x": 0, "y": 0,
            "width": len(room["grid"][0]), "height": len(room["grid"]), "opacity": 1,
            "visible": True, "properties": properties({"depth": DEFAULT_DEPTH}), "data": data})
        first += count
    for name, placed in elements.items():
        objects = []
        for e in placed:
            o = {"id": next_id, "name": "", "type": e["type"], "x": e["x"], "y": e["y"],
                 "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True}
            if e["values"]:
                o["properties"] = properties(e["values"])
            objects.append(o)
            next_id += 1
        out_layers.append({
            "id": len(out_layers) + 1, "name": name, "type": "objectgroup", "x": 0, "y": 0,
            "opacity": 1, "visible": True, "draworder": "index",
            "properties": properties({"depth": DEFAULT_DEPTH, "elements": True}),
            "objects": objects})
    return next_id


# The reachability walk: cells a standing hero can occupy, and the moves between them.
RUN_JUMP_ACROSS = 6   # cells over a gap at the same height (about 550 px at running speed)
JUMP_UP = 3           # cells up from a standing jump (about 144 px), the ledge hop finishing it
SHAFT_WIDTH = 5       # widest gap between two walls that wall jumps still climb


class Walk:
    """A standing hero's moves over the grid. A mover given 'path=DX,DY' in the key carries
    whoever rides it to every place along its path."""

    def __init__(self, grid, rides, jump_up=JUMP_UP, one_wall=False):
        self.grid = grid
        self.jump_up = jump_up
        self.one_wall = one_wall
        self.climbed = set()  # cells a hero passes on his way up a shaft
        self.rides = rides
        self.ride_of = {c: i for i, ride in enumerate(rides) for c in ride}

    def solid(self, x, y):
        g = self.grid
        if x < 0 or y < 0 or y >= len(g) or x >= len(g[0]):
            return True
        return g[y][x] in WALLS

    def standing(self, x, y):
        return not self.solid(x, y) and (self.solid(x, y + 1) or (x, y) in self.ride_of)

    def fall(self, x, y):
        while y < len(self.grid) - 1 and not self.solid(x, y + 1) and (x, y) not in self.ride_of:
            y += 1
        return (x, y) if self.standing(x, y) else None

    def shaft(self, x, y):
        """Between two walls at most SHAFT_WIDTH cells apart a hero climbs by wall jumps."""
        left = next((d for d in range(1, SHAFT_WIDTH + 2) if self.solid(x - d, y)), None)
        right = next((d for d in range(1, SHAFT_WIDTH + 2) if self.solid(x + d, y)), None)
        return left is not None and right is not None and left + right - 1 <= SHAFT_WIDTH

    def moves(self, x, y):
        if (x, y) in self.ride_of:
            yield from self.rides[self.ride_of[(x, y)]]
        for dx in (-1, 1):
            if not self.solid(x + dx, y):
                landing = self.fall(x + dx, y)
                if landing:
                    yield landing
        # A jump carries him into a shaft whose walls end above the floor.
        cy = next((y - up for up in range(JUMP_UP + 1)
                   if all(not self.solid(x, r) for r in range(y - up, y + 1))
                   and self.shaft(x, y - up)), y)
        while cy > 0 and not self.solid(x, cy - 1) and self.shaft(x, cy - 1):
            cy -= 1
            self.climbed.update({(x, cy), (x, cy - 1)})
            # From the wall, a hop over its top or a jump to a ledge beside the shaft.
            for dx in range(-2, 3):
                for up in range(0, 3):
                    if self.standing(x + dx, cy - up):
                        yield (x + dx, cy - up)
        if self.one_wall:
            yield from self.wall_climbs(x, y)
        yield from self.jumps(x, y)

    def wall_climbs(self, x, y):
        """Climbing jumps up a lone wall beside him, then over its top."""
        for dx in (-1, 1):
            cy = y
            while cy > 0 and self.solid(x + dx, cy) and not self.solid(x, cy - 1):
                cy -= 1
                self.climbed.add((x, cy))
            if not self.solid(x + dx, cy) and self.standing(x + dx, cy):
                yield (x + dx, cy)

    def jumps(self, x, y):
        for up in range(0, self.jump_up + 1):
            top = y - up
            head = top - 1 if up < self.jump_up else top
            if not all(not self.solid(x, r) for r in range(head, y + 1)):
                break
            # Three cells up only with the wall alongside, where the ledge hop ends the jump.
            reach = 1 if up == self.jump_up else RUN_JUMP_ACROSS
            for dx in range(-reach, reach + 1):
                if dx == 0:
                    continue
                step = 1 if dx > 0 else -1
                if any(self.solid(x + i * step, head) for i in range(1, abs(dx) + 1)):
                    continue
                for ty in range(top, len(self.grid)):
                    if self.solid(x + dx, ty):
                        break
                    if self.standing(x + dx, ty):
                        yield (x + dx, ty)
                        break


def rides(room, layers):
    out = []
    for objs in layers.values():
        for o in objs:
            path = room["key_paths"].get(id(o))
            if not path:
                continue
            x0, y0, w, _ = o["cells"]
            dx, dy = path
            n = max(abs(dx), abs(dy))
            ride = set()
            for i in range(n + 1):
                ox = x0 + (dx * i) // n if n else x0
                oy = y0 + (dy * i) // n if n else y0
                ride.update((ox + c, oy - 1) for c in range(w))
            out.append(ride)
    return out


def check(room, layers):
    heroes = [o for objs in layers.values() for o in objs if o["type"] == "actor"]
    if not heroes:
        return []
    walk = Walk(room["solid"], rides(room, layers),
                JUMP_UP * 2 if room.get("double_jump") else JUMP_UP, room.get("one_wall", False))
    x, y = heroes[0]["cells"][:2]
    start = walk.fall(x, y) or (x, y)
    # A portal takes whoever touches it to the landing below its partner.
    jumps = {}
    for letter, entry in room["key"].items():
        if entry["to"]:
            for x0, y0 in cells(room["grid"], entry["to"]):
                landing = walk.fall(x0, y0)
                for c in cells(room["grid"], letter):
                    if landing:
                        jumps.setdefault(c, []).append(landing)
    seen = {start}
    todo = deque([start])
    while todo:
        x0, y0 = todo.popleft()
        nexts = list(walk.moves(x0, y0))
        for up in range(JUMP_UP + 1):
            nexts += jumps.get((x0, y0 - up), [])
        for n in nexts:
            if n not in seen:
                seen.add(n)
                todo.append(n)
    reach = set(walk.climbed)
    for sx, sy in seen:  # a hero touches the cells beside him and those his jump rises to
        reach.update({(sx - 1, sy), (sx + 1, sy)})
        for up in range(JUMP_UP + 1):
            if walk.solid(sx, sy - up):
                break
            reach.add((sx, sy - up))
    lost = []
    for layer, objs in layers.items():
        for o in objs:
            if layer == "walls" or o["type"] in UNREACHED_OK or o["type"] == "actor":
                continue
            x0, y0, w, h = o["cells"]
            if o["float"] and any(abs(sx - x0) <= RUN_JUMP_ACROSS and 0 <= sy - y0 <= JUMP_UP + 1
                                  for sx, sy in seen):
                continue
            if not any((cx, cy) in reach for cx in range(x0, x0 + w) for cy in range(y0, y0 + h)):
                lost.append(f"{o['type']} {o['name'] or ''} at cell {x0},{y0}")
    return lost


VARIANTS = ("level", "arena", "stage", "boss")


def variant_of(layer):
    """The variant a layer belongs to, or None for a layer every variant plays."""
    tag = layer[len("secret_"):] if layer.startswith("secret_") else layer
    return tag if tag in VARIANTS else None


def second_secrets(layers):
    """Each secret after the first that one variant of the room plays: a variant's find is
    saved under one key, so a second secret would be found with the first."""
    served = {variant_of(layer) for layer in layers} - {None} or {None}
    out = []
    for variant in sorted(served, key=str):
        secrets = [o for layer, objs in layers.items() for o in objs
                   if o["type"] == "obj_secret" and variant_of(layer) in (None, variant)]
        for o in secrets[1:]:
            x0, y0 = o["cells"][:2]
            where = f"variant {variant}" if variant else "the room"
            out.append(f"a second obj_secret in {where} at cell {x0},{y0}")
    return out


def boss_without_health(layers):
    """A boss level the room plays that holds no health pickup: a boss outlasts the hero's
    one bar of health, so the fight cannot be won without healing on the way."""
    if not any(variant_of(layer) == "boss" for layer in layers):
        return []
    healing = [o for layer, objs in layers.items() for o in objs
               if o["type"] == "obj_item_health" and variant_of(layer) in (None, "boss")]
    return [] if healing else ["no obj_item_health in the boss variant"]


def fighters_in_stone(room, layers):
    """Each arena marker whose fighter would come in inside a wall: stuck in the stone, or
    pushed out of it beyond the arena's walls, he could never fight."""
    out = []
    for objs in layers.values():
        for o in objs:
            if o["type"] not in CORNER_POINTS:
                continue
            cx, cy = (o["x"] + CELL // 2) // CELL, (o["y"] + CELL // 2) // CELL
            if room["solid"][cy][cx] == "#":
                out.append(f"{o['type']} at cell {o['cells'][0]},{o['cells'][1]} brings its "
                           f"fighter in inside a wall")
    return out


def dump_map(tmj, columns):
    """The map as JSON with the tile data one row of the grid per line, so a diff reads."""
    grids = []
    for layer in tmj["layers"]:
        if layer["type"] == "tilelayer":
            grids.append(layer["data"])
            layer["data"] = f"@DATA{len(grids) - 1}@"
    text = json.dumps(tmj, indent=1)
    for k, data in enumerate(grids):
        rows = [",".join(str(v) for v in data[i:i + columns])
                for i in range(0, len(data), columns)]
        text = text.replace(f'"@DATA{k}@"', "[\n" + ",\n".join(rows) + "]")
    return text + "\n"


def png(width, height, pixels):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + bytes(pixels[y * width * 4:(y + 1) * width * 4])
                   for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6,
                                                             0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_tileset(name, colours):
    """The editor's picture of a tileset: one framed square of (face, edge) per tile. The game
    paints its own."""
    pixels = []
    for y in range(CELL):
        for face, edge in colours:
            for x in range(CELL):
                border = x < 3 or y < 3 or x >= CELL - 3 or y >= CELL - 3
                pixels.extend((*(edge if border else face), 255))
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png(CELL * len(colours), CELL, pixels))
    tileset = {"type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": name,
               "tilewidth": CELL, "tileheight": CELL, "tilecount": len(colours),
               "columns": len(colours), "image": name + ".png",
               "imagewidth": CELL * len(colours), "imageheight": CELL, "margin": 0, "spacing": 0}
    with open(os.path.join(OUT, name + ".tsj"), "w") as f:
        json.dump(tileset, f, indent=1)
        f.write("\n")


def write_tilesets():
    """The plain stone and glazed slick stone of the walls, and the decorated layers' sets."""
    write_tileset("walls", [((120, 104, 88), (84, 70, 58)), ((150, 190, 214), (96, 130, 160))])
    for name, count, face in TILESETS.values():
        edge = tuple(v * 2 // 3 for v in face)
        write_tileset(name, [(tuple(min(255, v + k * 6) for v in face), edge)
                             for k in range(count)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rooms", nargs="*", help="layout names (default: every layout)")
    parser.add_argument("--check", action="store_true", help="report unreachable objects")
    args = parser.parse_args()
    names = args.rooms or sorted(f[:-4] for f in os.listdir(LAYOUTS) if f.endswith(".txt"))
    write_tilesets()
    failed = False
    for name in names:
        try:
            room = read_layout(os.path.join(LAYOUTS, name + ".txt"))
            tmj, layers = make_map(room)
        except LayoutError as e:
            print(e, file=sys.stderr)
            failed = True
            continue
        with open(os.path.join(OUT, room["name"] + ".tmj"), "w") as f:
            f.write(dump_map(tmj, len(room["grid"][0])))
        if args.check:
            for lost in check(room, layers):
                print(f"{room['name']}: unreachable {lost}")
            faults = second_secrets(layers) + boss_without_health(layers)
            for second in faults + fighters_in_stone(room, layers):
                print(f"{room['name']}: {second}", file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
