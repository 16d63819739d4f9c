"""The decorated layers of a level room, drawn from its wall grid: the front wall tiles with
their edges, grass above and over the floors, trim under the ledges, a back wall in caves,
carvings, plants, tufts and hanging vines. The game varies the tiles and the plants at every
room start and gives them the theme's art; the choices here are the room's own, drawn from
its name so that a map is written the same every time.

Tile indices are chosen so the game's variations swap like for like: front wall 2 (solid
inside), 9 (top edge) and 13 (thin ledge) have look-alikes at 3 and 4, 10 and 14; 7 (a lone
block) may turn; grass 2 and 6 are plain fringes, 5 and 7 the round tufts that may turn."""

import random

CELL = 48
TOP, BOTTOM, LEFT, RIGHT = 1, 2, 4, 8
# The front wall tile for each set of open sides.
FRONT = {TOP | LEFT: 1, 0: 2, LEFT: 5, RIGHT: 6, TOP | BOTTOM | LEFT | RIGHT: 7, BOTTOM: 8,
         TOP: 9, TOP | RIGHT: 11, BOTTOM | LEFT: 12, TOP | BOTTOM: 13, BOTTOM | RIGHT: 15,
         LEFT | RIGHT: 16, TOP | LEFT | RIGHT: 17, BOTTOM | LEFT | RIGHT: 18,
         TOP | BOTTOM | LEFT: 19, TOP | BOTTOM | RIGHT: 20}
# Each tile layer with the tileset it opens with (the green theme's), its tile count and the
# colour (red, green, blue) the editor shows its tiles in.
TILESETS = {"wall_f48": ("ts_wall_f48_green", 20, (160, 152, 104)),
            "wall_b48": ("ts_wall_b48_day", 8, (80, 84, 76)),
            "border": ("ts_border_green", 8, (152, 120, 72)),
            "grass_3": ("ts_grass_3_green", 8, (96, 160, 64)),
            "grass_2": ("ts_grass_2_day", 8, (112, 176, 64)),
            "tatoo_64": ("ts_tatoo_64", 8, (120, 110, 100))}
PLANTS = ["s_green_1", "s_green_1", "s_mushroom_1", "s_egg_1"]
VINES = ["s_liana_1", "s_liana_2", "s_liana_3"]
LONGEST_TUFTS = 6


def sides(solid, x, y):
    """The sides of a wall cell that face open air; the room's edges are closed."""
    open_sides = 0
    for bit, (dx, dy) in ((TOP, (0, -1)), (BOTTOM, (0, 1)), (LEFT, (-1, 0)), (RIGHT, (1, 0))):
        nx, ny = x + dx, y + dy
        inside = 0 <= ny < len(solid) and 0 <= nx < len(solid[0])
        if inside and not solid[ny][nx]:
            open_sides |= bit
    return open_sides


def cave(solid, x, y, reach=3):
    """An open cell walled in near it on all four sides: a back wall shows there."""
    rows, cols = len(solid), len(solid[0])

    def walled(dx, dy):
        for k in range(1, reach + 1):
            nx, ny = x + dx * k, y + dy * k
            if not (0 <= nx < cols and 0 <= ny < rows):
                return False
            if solid[ny][nx]:
                return True
        return False
    return all(walled(dx, dy) for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)))


def dress(name, grid, walls):
    """The tile layers (name: cells) and element layers (name: objects) of a room. The plain
    stone ('#') of `grid` is drawn as front wall; every wall of `walls` closes its sides."""
    rng = random.Random(name)
    rows, cols = len(grid), len(grid[0])
    solid = [[walls[y][x] in "#~" for x in range(cols)] for y in range(rows)]
    tiles = {n: [[0] * cols for _ in range(rows)] for n in TILESETS}
    elements = {"green": [], "grass_1": [], "liana": []}
    run = []

    def close_run():
        if run:
            x0, y0 = run[0]
            elements["grass_1"].append(
                {"type": "s_grass_1", "x": x0 * CELL, "y": y0 * CELL - 54,
                 "values": {"xscale": len(run)}})
            run.clear()

    for y in range(rows):
        for x in range(cols):
            if grid[y][x] != "#":
                close_run()
                if not solid[y][x] and cave(solid, x, y):
                    tiles["wall_b48"][y][x] = rng.choice([1, 1, 1, 2])
                continue
            open_sides = sides(solid, x, y)
            tiles["wall_f48"][y][x] = FRONT[open_sides]
            if open_sides == 0 and rng.random() < 0.2:
                tiles["tatoo_64"][y][x] = rng.randint(1, 5)
            if open_sides & BOTTOM:
                tiles["border"][y][x] = 1
                if rng.random() < 0.2:
                    elements["liana"].append({"type": rng.choice(VINES), "x": x * CELL + 24,
                                              "y": (y + 1) * CELL - 6, "values": {}})
            if not open_sides & TOP:
                close_run()
                continue
            tiles["grass_3"][y][x] = 1
            tiles["grass_2"][y - 1][x] = rng.choice([2, 2, 2, 6])
            if rng.random() < 0.15:
                elements["green"].append({"type": rng.choice(PLANTS), "x": x * CELL + 24,
                                          "y": y * CELL + 6, "values": {}})
            if rng.random() < 0.5 and len(run) < LONGEST_TUFTS:
                run.append((x, y))
            else:
                close_run()
        close_run()
    return tiles, elements
