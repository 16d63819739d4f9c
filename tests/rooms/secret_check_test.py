#!/usr/bin/env python3
"""The room maker's check names a second secret in one variant of a room, and the rooms
shipped hold at most one in each."""

import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_rooms  # noqa: E402

LAYOUT = """room fixture
grid
##########
#A  {a} {b} F #
##########
key
{secrets}F stage obj_finish bottom
A instances actor
end
"""
# The layer each letter puts a secret on.
SECRETS = {"$": "instances", "%": "secret_stage", "&": "secret_level"}


def seconds(a, b):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "fixture.txt")
        with open(path, "w") as f:
            secrets = "".join(f"{c} {SECRETS[c]} obj_secret\n" for c in (a, b) if c in SECRETS)
            f.write(LAYOUT.format(a=a, b=b, secrets=secrets))
        _, layers = make_rooms.make_map(make_rooms.read_layout(path))
    return make_rooms.second_secrets(layers)


def main():
    faults = []
    cases = [("$", "%", ["stage at cell 6,1"]), ("%", "&", []), ("$", " ", [])]
    for a, b, named in cases:
        got = seconds(a, b)
        if len(got) != len(named) or any(not g.endswith(n) for g, n in zip(got, named)):
            faults.append(f"secrets {a!r} and {b!r}: {got}, expected {named}")
    for name in sorted(os.listdir(make_rooms.LAYOUTS)):
        room = make_rooms.read_layout(os.path.join(make_rooms.LAYOUTS, name))
        faults += [f"{name}: {s}" for s in make_rooms.second_secrets(make_rooms.make_map(room)[1])]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
