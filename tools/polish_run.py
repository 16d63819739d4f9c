#!/usr/bin/env python3
"""Makes a speedrun room's recorded run forgiving of a person's timing, by local search.

    tools/polish_run.py ROOM INPUT [--out PATH] [--minutes M] [--mixes N] [--check]
                        [--stage N [--level L] | --arena]

A run is scored by the share of its jittered replays that still win: every key change moved
alone by 1, 2 and 3 steps either way, and N seeded mixes that move every change at once, drawn
as the recorded-run test draws them (seeds 1, 2, ...). The search tries the edits a person
could make to the run - a press or release a few steps earlier or later, a hold longer or
shorter, a wait standing still or pressing on before a hard segment, a long jump split into
press and release, a change dropped - and keeps an edit only when the run as written still
wins and its score rises. It stops at a full score or the time limit and writes the best run
(to INPUT itself unless --out names another file), its comment lines kept. --check only
scores the run. With --stage or --arena the room is played as that stage level or as its
arena challenge, as the fighting rooms' runs are. Replays are played by
build/release/qx3_run_track, three at a time unless --workers says otherwise.
"""

import argparse
import concurrent.futures
import itertools
import os
import random
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRACKER = os.path.join(ROOT, "build", "release", "qx3_run_track")
WORKERS = 3
SPREAD = 3
# As long as the runs' tests let a run last (a boss fight may take five minutes).
LONGEST_RUN = 60 * 60 * 5
# A replay this many steps later than the run as written has lost: it need not be played out.
LATE = 600


class Mt19937_64:
    """The standard library's 64-bit Mersenne twister, so mixes match the test's draws."""

    def __init__(self, seed):
        self.mt = [seed & 0xFFFFFFFFFFFFFFFF]
        for i in range(1, 312):
            prev = self.mt[-1]
            self.mt.append((6364136223846793005 * (prev ^ (prev >> 62)) + i) & 0xFFFFFFFFFFFFFFFF)
        self.index = 312

    def next(self):
        if self.index >= 312:
            self._twist()
        y = self.mt[self.index]
        self.index += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        y ^= y >> 43
        return y

    def _twist(self):
        for i in range(312):
            y = (self.mt[i] & 0xFFFFFFFF80000000) | (self.mt[(i + 1) % 312] & 0x7FFFFFFF)
            v = self.mt[(i + 156) % 312] ^ (y >> 1)
            self.mt[i] = v ^ 0xB5026F5AA96619E9 if y & 1 else v
        self.index = 0

    def irange(self, a, b):
        """engine/random.cpp's Random::irange: a whole number from a to b, both included."""
        span = b - a + 1
        limit = 2**64 - 1 - (2**64 - 1) % span
        v = self.next()
        while v >= limit:
            v = self.next()
        return a + v % span


# A run is a tuple of key changes: (step, keys held from that step on, as a sorted tuple).


def read_run(path):
    comments, changes = [], {}
    if not os.path.isfile(path):
        sys.exit(f"{path}: no such run")
    with open(path) as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                comments.append(line.rstrip("\n"))
                continue
            words = text.split()
            keys = words[1:]
            if not words[0].isdigit() or len(keys) % 2 or any(w != "key" for w in keys[::2]):
                sys.exit(f"{path}:{number}: a line is a step and the keys held ('12 key left')")
            changes[int(words[0])] = tuple(sorted(keys[1::2]))
    return comments, tuple(sorted(changes.items()))


def script(run):
    return "".join(f"{step}" + "".join(f" key {k}" for k in keys) + "\n" for step, keys in run)


def write_run(path, comments, run):
    with open(path, "w") as f:
        f.write("".join(c + "\n" for c in comments) + script(run))


def in_order(steps, keys):
    """Steps kept rising as the test keeps them: a change never lands on or before the last."""
    out, last = [], -1
    for step, held in zip(steps, keys):
        last = max(last + 1, step)
        out.append((last, held))
    return tuple(out)


def jittered(run, mixes):
    """Every replay the score counts: each change moved alone, then the seeded mixes."""
    steps = [s for s, _ in run]
    keys = [k for _, k in run]
    cases = []
    for i in range(len(run)):
        for d in range(-SPREAD, SPREAD + 1):
            if d:
                cases.append(in_order(steps[:i] + [steps[i] + d] + steps[i + 1 :], keys))
    for seed in range(1, mixes + 1):
        random_ = Mt19937_64(seed)
        cases.append(in_order([s + random_.irange(-SPREAD, SPREAD) for s in steps], keys))
    return cases


class Replayer:
    def __init__(self, room, folder, mode=(), workers=WORKERS):
        self.room, self.folder, self.mode = room, folder, list(mode)
        self.pool = concurrent.futures.ThreadPoolExecutor(workers)
        self.names = itertools.count()
        self.limit = LONGEST_RUN

    def won_at(self, run):
        """The step the run wins at, or None."""
        path = os.path.join(self.folder, f"{next(self.names)}.input")
        with open(path, "w") as f:
            f.write(script(run))
        out = subprocess.run(
            [TRACKER, *self.mode, self.room, path, str(self.limit), str(LONGEST_RUN * 10)],
            capture_output=True,
            text=True,
        )
        os.remove(path)
        if out.returncode == 1:
            sys.exit(out.stderr.strip())
        last = out.stdout.strip().splitlines()[-1:] or [out.stderr]
        return int(last[0].split()[-1]) if last[0].startswith("won") else None

    def losses(self, cases, give_up=None, first=()):
        """The indices of the cases lost; stops counting once more than `give_up` are lost.
        The cases `first` names are played first: a run that loses them too is given up soon."""
        lost = []
        order = list(dict.fromkeys([i for i in first if i < len(cases)] + list(range(len(cases)))))
        futures = {self.pool.submit(self.won_at, cases[i]): i for i in order}
        for future in concurrent.futures.as_completed(futures):
            if future.result() is None:
                lost.append(futures[future])
                if give_up is not None and len(lost) > give_up:
                    for f in futures:
                        f.cancel()
                    break
        return sorted(lost)


class Score:
    def __init__(self, run, cases, lost, won):
        self.run, self.total, self.lost, self.won = run, len(cases), lost, won
        self.share = 1 - len(lost) / len(cases)
        singles = 2 * SPREAD * len(run)
        # The changes whose moving alone loses the run: where the search looks first.
        self.hard = sorted({i // (2 * SPREAD) for i in lost if i < singles})
        self.mixes_lost = sum(1 for i in lost if i >= singles)

    def likely_lost(self, run):
        """The cases of an edited run most like those this run lost: the same mixes, and the
        moves of the same changes."""
        own_singles, singles = 2 * SPREAD * len(self.run), 2 * SPREAD * len(run)
        mixes = [singles + i - own_singles for i in self.lost if i >= own_singles]
        moves = [i for i in self.lost if i < min(own_singles, singles)]
        return mixes + moves

    def __str__(self):
        return (
            f"{100 * self.share:.1f}% ({self.total - len(self.lost)}/{self.total} won; "
            f"{self.mixes_lost} mixes lost; hard changes {[self.run[i][0] for i in self.hard]})"
        )


def score(replayer, run, mixes, better_than=None):
    """The run's score, or None when it cannot beat `better_than` or loses as written."""
    won = replayer.won_at(run)
    if won is None:
        return None
    cases = jittered(run, mixes)
    give_up = None
    if better_than is not None:
        # A score above the best's share loses fewer than this many replays.
        give_up = int(len(cases) * (1 - better_than.share) - 1e-9)
        if give_up < 0:
            return None
    lost = replayer.losses(cases, give_up, first=better_than.likely_lost(run) if better_than else [])
    if give_up is not None and len(lost) > give_up:
        return None
    return Score(run, cases, lost, won)


# Edits a person could make, each a function of the run giving the edited run or None.


def moved(run, i, d):
    steps = [s for s, _ in run]
    steps[i] += d
    return with_steps(run, steps)


def later_from(run, i, d):
    """Changes i on all moved: the hold before them is longer (or shorter)."""
    steps = [s + (d if j >= i else 0) for j, (s, _) in enumerate(run)]
    return with_steps(run, steps)


def wait_before(run, i, w, keys):
    """A wait of w steps holding `keys` (nothing, or pressing on a wall) before change i."""
    start = run[i][0]
    rest = tuple((s + w, k) for s, k in run[i:])
    return run[:i] + ((start, keys),) + rest


def release_within(run, i, after, key):
    """Lets go of `key` a few steps into hold i: a long jump split into press and release."""
    step, keys = run[i]
    end = run[i + 1][0] if i + 1 < len(run) else step + 10 * after
    if key not in keys or step + after >= end:
        return None
    held = tuple(k for k in keys if k != key)
    return run[: i + 1] + ((step + after, held),) + run[i + 1 :]


def toggled(run, i, key):
    step, keys = run[i]
    held = tuple(sorted(set(keys) ^ {key}))
    return merged(run[:i] + ((step, held),) + run[i + 1 :])


def dropped(run, i):
    return merged(run[:i] + run[i + 1 :]) if 0 < i else None


def with_steps(run, steps):
    if steps[0] < 0 or any(a >= b for a, b in zip(steps, steps[1:])):
        return None
    return tuple((s, k) for s, (_, k) in zip(steps, run))


def merged(run):
    """A change that holds what is already held is no change."""
    out = []
    for step, keys in run:
        if not out or out[-1][1] != keys:
            out.append((step, keys))
    return tuple(out)


def edits(run, hard):
    """Edits near the hard changes first (all changes when none is hard alone), shuffled."""
    near = sorted({j for i in hard for j in range(i - 2, i + 2) if 0 <= j < len(run)})
    places = near or list(range(len(run)))
    found = []
    for i in places:
        for d in (-4, -3, -2, -1, 1, 2, 3, 4):
            found.append((f"change at {run[i][0]} moved {d:+d}", lambda i=i, d=d: moved(run, i, d)))
        for d in (-6, -3, -2, -1, 1, 2, 3, 6, 10):
            found.append((f"hold before {run[i][0]} {d:+d}", lambda i=i, d=d: later_from(run, i, d)))
        held = run[i - 1][1] if i else ()
        pressing = tuple(k for k in held if k != "up")
        for w in (6, 12, 20, 30):
            for keys in {(), pressing, held}:
                found.append(
                    (
                        f"wait {w} holding {keys or 'nothing'} before {run[i][0]}",
                        lambda i=i, w=w, keys=keys: wait_before(run, i, w, keys),
                    )
                )
        for after in (4, 6, 8, 10, 14, 18):
            found.append(
                (f"jump at {run[i][0]} let go after {after}", lambda i=i, a=after: release_within(run, i, a, "up"))
            )
        found.append((f"jump toggled at {run[i][0]}", lambda i=i: toggled(run, i, "up")))
        found.append((f"change at {run[i][0]} dropped", lambda i=i: dropped(run, i)))
    random.shuffle(found)
    return found


def polish(replayer, run, mixes, deadline, keep):
    best = score(replayer, run, mixes)
    if best is None:
        sys.exit("the run does not win as written")
    print("before:", best, flush=True)
    while best.share < 1 and time.time() < deadline:
        improved = False
        for name, edit in edits(best.run, best.hard):
            if time.time() >= deadline:
                break
            candidate = edit()
            if candidate is not None:
                candidate = merged(candidate)
            if candidate is None or candidate == best.run:
                continue
            found = score(replayer, candidate, mixes, best)
            if found is not None:
                best, improved = found, True
                replayer.limit = min(LONGEST_RUN, best.won + LATE)
                print(f"{name}: {best}", flush=True)
                keep(best.run)
                break
        if not improved:
            print("no edit raises the score further", flush=True)
            break
    print("after:", best, flush=True)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("room")
    parser.add_argument("input")
    parser.add_argument("--out", help="where the polished run goes (INPUT itself by default)")
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--mixes", type=int, default=12, help="seeded mixes of every move")
    parser.add_argument("--check", action="store_true", help="only score the run")
    parser.add_argument("--seed", type=int, default=1, help="orders the edits tried")
    parser.add_argument("--stage", type=int, help="play the room as a level of stage N")
    parser.add_argument("--level", type=int, default=1, help="the stage's level, with --stage")
    parser.add_argument("--arena", action="store_true", help="play the room as its arena")
    parser.add_argument("--workers", type=int, default=WORKERS, help="replays played at once")
    args = parser.parse_args()
    if not os.access(TRACKER, os.X_OK):
        sys.exit(f"{TRACKER} is missing: build the release build first")
    random.seed(args.seed)
    comments, run = read_run(args.input)
    run = merged(run)
    with tempfile.TemporaryDirectory(prefix="polish_run_") as folder:
        mode = ["--arena"] if args.arena else []
        if args.stage:
            mode = ["--stage", str(args.stage), "--level", str(args.level)]
        replayer = Replayer(args.room, folder, mode, args.workers)
        won = replayer.won_at(run)
        if won is None:
            sys.exit(f"{args.input} does not win {args.room} as written")
        replayer.limit = min(LONGEST_RUN, won + LATE)
        if args.check:
            found = score(replayer, run, args.mixes)
            print(found)
            return 0 if found.share == 1 else 2
        out = args.out or args.input
        best = polish(replayer, run, args.mixes, time.time() + 60 * args.minutes,
                      lambda r: write_run(out, comments, r))
        return 0 if best.share == 1 else 2


if __name__ == "__main__":
    sys.exit(main())
