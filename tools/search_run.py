#!/usr/bin/env python3
"""Searches a fighting room's recorded run: a stage level or an arena, won by kills.

    tools/search_run.py ROOM OUT [--stage N [--level L] | --arena] [--prefix INPUT]
                        [--finish X,Y] [--segment STEPS] [--tries N] [--minutes M]

The run grows a segment at a time from the prefix (the start screen's press, the wait for
the controls): each try holds a few of the touch controls' keys - left, right, jump - for
stretches a person could hold, and the try that leaves the hero best off is kept: alive,
the won level, more kills toward the goal, once the goal is met nearer the finish, less
health left to the boss, more health. Replays are played by build/release/qx3_run_track, --workers (4) at a time. The run is
written to OUT as it grows; tools/polish_run.py then makes it forgiving of timing.
"""

import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRACKER = os.path.join(ROOT, "build", "release", "qx3_run_track")
HOLDS = ["right", "left", "up", "right up", "left up", ""]
LINE = re.compile(r"^(\d+): (?:([-\d.]+),([-\d.]+) hp ([-\d.]+)|no hero).* kills (-?\d+)/(-?\d+)")
BOSS = re.compile(r" boss hp ([-\d.e+]+)")
# In the arena the goal is counted in frags, the hero's side's lead over the bots' counting.
FRAGS = re.compile(r" frags (-?\d+):(-?\d+)")


def text_of(changes):
    return "".join(f"{step}{' key ' + ' key '.join(keys.split()) if keys else ''}\n"
                   for step, keys in changes)


def play(mode, room, changes, steps):
    """The hero's last line after `steps` steps: (won, alive, kills, goal, health, x, y, boss
    health left)."""
    with tempfile.NamedTemporaryFile("w", suffix=".input", delete=False) as f:
        f.write(text_of(changes))
        path = f.name
    try:
        out = subprocess.run([TRACKER, *mode, room, path, str(steps), "1", str(steps - 1)],
                             capture_output=True, text=True, check=False).stdout
    finally:
        os.unlink(path)
    won = " won at step" in out and "not won" not in out
    last = None
    for line in out.splitlines():
        if m := LINE.match(line):
            last = m
    if not last:
        return (won, False, 0, 1, 0, 0, 0, 0)
    alive = last.group(2) is not None
    boss = sum(float(h) for h in BOSS.findall(last.string))
    kills = int(last.group(5))
    if frags := FRAGS.search(last.string):
        kills = int(frags.group(1)) - int(frags.group(2))
    return (won, alive, kills, int(last.group(6)),
            float(last.group(4) or 0), float(last.group(2) or 0), float(last.group(3) or 0), boss)


def score(result, finish):
    won, alive, kills, goal, health, x, y, boss = result
    near = 0
    if finish and kills >= goal:
        near = -((x - finish[0]) ** 2 + (y - finish[1]) ** 2) ** 0.5
    return (won, alive, min(kills, goal), near, -boss, health)


def segment(rng, start, length):
    out, step = [], start
    while step < start + length:
        out.append((step, rng.choice(HOLDS)))
        step += rng.randint(8, 40)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("room")
    parser.add_argument("out")
    parser.add_argument("--stage", type=int)
    parser.add_argument("--level", type=int, default=1)
    parser.add_argument("--arena", action="store_true")
    parser.add_argument("--prefix")
    parser.add_argument("--finish")
    parser.add_argument("--segment", type=int, default=90)
    parser.add_argument("--tries", type=int, default=12)
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workers", type=int, default=4)
    a = parser.parse_args()
    mode = ["--arena"] if a.arena else ["--stage", str(a.stage), "--level", str(a.level)]
    finish = tuple(float(v) for v in a.finish.split(",")) if a.finish else None
    changes = [(0, ""), (150, "enter"), (155, ""), (300, "")]
    if a.prefix:
        changes = []
        for line in open(a.prefix):
            words = line.split("#")[0].split()
            if words:
                changes.append((int(words[0]), " ".join(w for w in words[1:] if w != "key")))
    rng = random.Random(a.seed)
    end = changes[-1][0] + 1
    deadline = time.time() + a.minutes * 60
    with concurrent.futures.ThreadPoolExecutor(a.workers) as pool:
        while time.time() < deadline:
            tries = [changes + segment(rng, end, a.segment) for _ in range(a.tries)]
            results = list(pool.map(lambda c: play(mode, a.room, c, end + a.segment), tries))
            best = max(range(len(tries)), key=lambda n: score(results[n], finish))
            changes, end = tries[best], end + a.segment
            print(end, results[best], flush=True)
            with open(a.out, "w") as f:
                f.write(text_of(changes))
            if results[best][0] or not results[best][1]:
                break


if __name__ == "__main__":
    main()
