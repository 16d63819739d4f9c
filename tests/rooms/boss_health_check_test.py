#!/usr/bin/env python3
"""The room maker's check names a boss variant that holds no health pickup, and every room
shipped with a boss variant holds one there."""

import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_rooms  # noqa: E402

LAYOUT = """room fixture
grid
##########
#A  h  f #
##########
key
h {layer} obj_item_health
f boss obj_finish_air
A instances actor
end
"""


def lacks(layer):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "fixture.txt")
        with open(path, "w") as f:
            f.write(LAYOUT.format(layer=layer))
        _, layers = make_rooms.make_map(make_rooms.read_layout(path))
    return make_rooms.boss_without_health(layers)


def main():
    faults = []
    for layer, named in [("arena", True), ("boss", False), ("instances", False)]:
        if bool(lacks(layer)) != named:
            faults.append(f"health on the {layer} layer: {lacks(layer)}")
    for name in sorted(os.listdir(make_rooms.LAYOUTS)):
        room = make_rooms.read_layout(os.path.join(make_rooms.LAYOUTS, name))
        layers = make_rooms.make_map(room)[1]
        faults += [f"{name}: {s}" for s in make_rooms.boss_without_health(layers)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
