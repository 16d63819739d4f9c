#!/usr/bin/env python3
"""An arena marker brings its fighter in at the middle of its cell, and the room maker's check
names a marker whose fighter would come in inside a wall; no shipped room has one."""

import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_rooms  # noqa: E402

LAYOUT = """room fixture
grid
##########
#A   r   #
##########
key
r arena obj_arena_respawn
A instances actor
end
"""


def fixture():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "fixture.txt")
        with open(path, "w") as f:
            f.write(LAYOUT)
        room = make_rooms.read_layout(path)
    return room, make_rooms.make_map(room)[1]


def main():
    faults = []
    room, layers = fixture()
    marker = layers["arena"][0]
    if (marker["x"] + 24, marker["y"] + 24) != (5 * 48 + 24, 48 + 24):
        faults.append(f"the fighter comes in at {marker['x'] + 24},{marker['y'] + 24}")
    if make_rooms.fighters_in_stone(room, layers):
        faults.append(f"a free marker is named: {make_rooms.fighters_in_stone(room, layers)}")
    marker["y"] += 48  # on the floor of its cell: the fighter would come in in the floor
    if not make_rooms.fighters_in_stone(room, layers):
        faults.append("a marker whose fighter comes in in the floor is not named")
    for name in sorted(os.listdir(make_rooms.LAYOUTS)):
        shipped = make_rooms.read_layout(os.path.join(make_rooms.LAYOUTS, name))
        faults += [f"{name}: {s}" for s in
                   make_rooms.fighters_in_stone(shipped, make_rooms.make_map(shipped)[1])]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
