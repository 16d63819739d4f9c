#!/usr/bin/env python3
"""Kills the game again and again while it saves, and checks what each kill left behind.

    tools/kill_test.py [--program PATH] [--kills N] [--seed S] [--jobs J] [--damage-first]

The real program runs headless on a data folder holding real progress (made first by play:
consent given and level_2's speedrun won; then the intro marked played and gold topped up
for the shop) and plays one of the
runs that save: the speedrun of level_1 won by its recorded run and gone on from its finish
screen, a hero bought and equipped through the shop's keys, the sound turned off on the
settings screen, and consent answered at the first start. A dry run of each, with the game's save log (QX3_SAVE_LOG_FD, engine/save_log.h), gives
every file's text at the end of every step and how long each save takes. Each kill then starts
the run again on a fresh copy of the folder and sends SIGKILL: two kills in three wait for a
save chosen at random to begin and strike within one and a half times the dry run's length of
that save, the third at a random moment of the whole run. The save log, read to the end after
the kill, says in which step the kill fell and whether it fell inside a save.

Every file is then checked. It must be whole INI (every line a section, a key or blank, and a
last line ended), lose no key the folder held before the step, hold in every key either the
value before the step or the one after it, and not mix the two: the file as a whole is the one
the step began with or the one it ends with, since the game's state is whole only between
steps. A file for which any of this fails is damaged. The tool prints the runs, the kills (a run
that ends before its moment is none, and runs go on until the kills asked for are in), the
kills inside a save, the damaged files, naming each damage, and the temporary files kills left
beside the saves; it fails when any file is damaged.
--damage-first damages one file on purpose after the first kill, to show the check counts it.
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "release", "qx3")
LOG_VARIABLE = "QX3_SAVE_LOG_FD"
# The share of kills aimed at a save, and how far past a save's dry-run length they may land.
AIMED = 2 / 3
REACH = 1.5
# The keys the shop and the consent screen are driven by (the standard virtual key codes).
KEY_H = "key 72"

# The hero shop from the title: the main menu, the mode choice, the stage cards, the hero
# door, two heroes to the right (iceman, 250 gold) and the buy button, which then equips him.
SHOP_INPUT = f"""0
10 key space
12
80 key enter
82
160 key up
162
240 {KEY_H}
242
300 key right
302
330 key right
332
360 key enter
362
"""
# The finish screen of a won speedrun goes on with Enter.
FINISH_MORE = "\n{step} key enter\n{after}\n"


class Scenario:
    """A run that saves: the program's arguments, its length, what it does to the folder
    first, and a line its dry run must leave in a file, to show it saved what it plays."""

    def __init__(self, name, args, steps, prepare=None, shows=None):
        self.name, self.args, self.steps = name, args, steps
        self.prepare, self.shows = prepare, shows


def consent_prepare(folder):
    gdpr = os.path.join(folder, "qx3_gdpr.ini")
    if os.path.exists(gdpr):
        os.remove(gdpr)


def write(path, text):
    with open(path, "w") as f:
        f.write(text)
    return path


# ---- The save log ----------------------------------------------------------------------


class Log:
    """The records of one run: its steps and saves, in order, with the time each arrived."""

    def __init__(self):
        self.records = []  # (time, kind, step, path, text)
        self.step = -1

    def feed(self, kind, path, text, when):
        if kind == "step":
            self.step = int(path)
        self.records.append((when, kind, self.step, path, text))

    def inside_save(self):
        """Whether the run ended between a save's start and its end."""
        open_saves = set()
        for _, kind, _, path, _ in self.records:
            if kind == "save":
                open_saves.add(path)
            elif kind in ("saved", "unsaved"):
                open_saves.discard(path)
        return bool(open_saves)

    def saves(self):
        """(start time, length, path) of every save completed."""
        started, out = {}, []
        for when, kind, _, path, _ in self.records:
            if kind == "save":
                started[path] = when
            elif kind == "saved" and path in started:
                out.append((started[path], when - started.pop(path), path))
        return out

    def files_at(self, initial, last_step):
        """Every file's text at the start of step `last_step + 1`, from the initial texts."""
        files, pending = dict(initial), {}
        for _, kind, step, path, text in self.records:
            if step > last_step:
                break
            if kind == "save":
                pending[path] = text
            elif kind == "saved" and path in pending:
                files[os.path.basename(path)] = pending.pop(path)
        return files


def read_log(stream, log, on_record=None):
    """Reads records from the binary stream until it ends, calling on_record for each."""
    buffer = b""
    while True:
        chunk = os.read(stream, 1 << 16)
        if not chunk:
            return
        buffer += chunk
        while True:
            line_end = buffer.find(b"\n")
            if line_end < 0:
                break
            head = buffer[:line_end].decode("utf-8", "replace")
            kind, _, rest = head.partition(" ")
            text = None
            if kind == "save":
                path, _, size = rest.rpartition(" ")
                size = int(size)
                if len(buffer) < line_end + 1 + size:
                    break
                text = buffer[line_end + 1 : line_end + 1 + size].decode("utf-8", "replace")
                buffer = buffer[line_end + 1 + size :]
                rest = path
            else:
                buffer = buffer[line_end + 1 :]
            log.feed(kind, rest, text, time.monotonic())
            if on_record:
                on_record(kind, rest)


# ---- The check -------------------------------------------------------------------------

SECTION = re.compile(r"^\[[^\]]*\]$")
KEY = re.compile(r"^[^=\[;#][^=]*=.*$")


def parse_ini(text):
    """{(section, key): value}, or None when the text is not whole INI."""
    if text and not text.endswith("\n"):
        return None
    if "\0" in text:
        return None
    values, section = {}, None
    for line in text.split("\n")[:-1] if text else []:
        line = line.strip()
        if not line or line.startswith(";") or line.startswith("#"):
            continue
        if SECTION.match(line):
            section = line[1:-1]
            continue
        if not KEY.match(line) or section is None:
            return None
        key, _, value = line.partition("=")
        values[(section, key.strip())] = value.strip()
    return values


def damage_of(text, before, after):
    """What is wrong with a file's text, given its text before and after the step the kill
    fell in (None for no file); None when nothing is."""
    if text == before or text == after:
        return None
    if text is None:
        return "lost"
    values = parse_ini(text)
    if values is None:
        return "not whole INI"
    old = parse_ini(before) if before is not None else {}
    new = parse_ini(after) if after is not None else {}
    lost = [k for k in old if k in new and k not in values]
    if lost:
        return "key lost: [%s] %s" % lost[0]
    for k, v in values.items():
        if v != old.get(k) and v != new.get(k):
            return "[%s] %s=%s is neither the old value nor the new one" % (k[0], k[1], v)
    if values == old or values == new:
        return None
    changed = [k for k in set(old) | set(new) if old.get(k) != new.get(k)]
    kept = [k for k in changed if values.get(k) == old.get(k)]
    moved = [k for k in changed if values.get(k) == new.get(k)]
    return "mixed: [%s] %s old, [%s] %s new" % (kept[0] + moved[0])


def read_folder(folder):
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if name.endswith(".ini") and os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace", newline="") as f:
                files[name] = f.read()
    return files


def leftovers(folder):
    """Temporary files a kill left beside the saves."""
    return [n for n in os.listdir(folder) if n.startswith(".") and ".ini." in n]


# ---- Running -----------------------------------------------------------------------------


def command(program, scenario, folder, seed):
    return [program, "--headless", "--data-dir", folder, "--seed", str(seed),
            "--steps", str(scenario.steps)] + scenario.args


def start(program, scenario, folder, seed):
    reading, writing = os.pipe()
    env = dict(os.environ, **{LOG_VARIABLE: str(writing)})
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    process = subprocess.Popen(command(program, scenario, folder, seed), env=env,
                               pass_fds=(writing,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, cwd=ROOT)
    os.close(writing)
    return process, reading


def dry_run(program, scenario, base, work, seed):
    folder = tempfile.mkdtemp(dir=work)
    shutil.rmtree(folder)
    shutil.copytree(base, folder)
    if scenario.prepare:
        scenario.prepare(folder)
    initial = read_folder(folder)
    log = Log()
    began = time.monotonic()
    process, reading = start(program, scenario, folder, seed)
    read_log(reading, log)
    os.close(reading)
    _, errors = process.communicate()
    if process.returncode != 0:
        sys.exit("%s: the dry run failed (%d):\n%s" % (scenario.name, process.returncode,
                                                       errors.decode(errors="replace")))
    if scenario.shows:
        name, line = scenario.shows
        with open(os.path.join(folder, name)) as f:
            if line not in f.read():
                sys.exit("%s: the dry run did not save %r in %s" % (scenario.name, line, name))
    shutil.rmtree(folder)
    return {"initial": initial, "log": log, "length": time.monotonic() - began,
            "saves": log.saves()}


def one_kill(program, scenario, dry, base, work, seed, rng, damage):
    folder = tempfile.mkdtemp(dir=work)
    shutil.rmtree(folder)
    shutil.copytree(base, folder)
    if scenario.prepare:
        scenario.prepare(folder)
    log = Log()
    saves = dry["saves"]
    aimed = saves and rng.random() < AIMED
    process, reading = start(program, scenario, folder, seed)
    if aimed:
        target = rng.randrange(len(saves))
        delay = rng.uniform(0, REACH * saves[target][1])
        count = [0]

        def strike(kind, _path):
            if kind == "save":
                if count[0] == target:
                    time.sleep(delay)
                    process.send_signal(signal.SIGKILL)
                count[0] += 1

        read_log(reading, log, strike)
    else:
        timer = threading.Timer(rng.uniform(0, dry["length"]), process.send_signal,
                                (signal.SIGKILL,))
        timer.start()
        read_log(reading, log)
        timer.cancel()
    os.close(reading)
    process.communicate()
    killed = process.returncode == -signal.SIGKILL
    inside = killed and log.inside_save()
    before = log.files_at(dry["initial"], log.step - 1)
    after = dry["log"].files_at(dry["initial"], log.step)
    if damage:
        damage_on_purpose(folder)
    found = read_folder(folder)
    damaged = []
    for name in sorted(set(before) | set(after) | set(found)):
        why = damage_of(found.get(name), before.get(name), after.get(name))
        if why:
            damaged.append("%s, kill at step %d: %s: %s" % (scenario.name, log.step, name, why))
    litter = len(leftovers(folder))
    shutil.rmtree(folder)
    return killed, inside, damaged, litter


def damage_on_purpose(folder):
    """Cuts the data file in the middle of a line, as a torn write would."""
    path = os.path.join(folder, "qx3_data.ini")
    with open(path, "rb") as f:
        text = f.read()
    with open(path, "wb") as f:
        f.write(text[: len(text) // 2].rstrip(b"\n")[:-1])


def make_base(program, work, seed):
    """A data folder holding real progress: consent given at the first start and level_2's
    speedrun won by its recorded run; then the intro marked played and gold for the shop."""
    base = os.path.join(work, "base")
    os.makedirs(base)
    for scenario in (consent_scenario(work), speedrun_scenario(work, "level_2", 1500)):
        subprocess.run(command(program, scenario, base, seed), check=True, cwd=ROOT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    path = os.path.join(base, "qx3_data.ini")
    with open(path) as f:
        text = f.read()
    # The intro played (it would take the menu's first start) and gold for the shop.
    text = re.sub(r"(?m)^gold = .*$", "gold = 1000", text)
    write(path, text.replace("[progress]\n", "[progress]\nintro = 1\n", 1))
    return base


def speedrun_scenario(work, room="level_1", win=900):
    """A speedrun won by the room's recorded run, its finish screen then gone on from."""
    with open(os.path.join(ROOT, "rooms", room + ".input")) as f:
        run = f.read()
    script = write(os.path.join(work, room + ".input"),
                   run + FINISH_MORE.format(step=win + 240, after=win + 242))
    return Scenario("speedrun", ["--room", room, "--speedrun", "--input", script], win + 300,
                    shows=("qx3_data.ini", "best_time"))


def shop_scenario(work):
    return Scenario("shop", ["--input", write(os.path.join(work, "shop.input"), SHOP_INPUT)],
                    420, shows=("qx3_data.ini", "actor_current = iceman"))


def settings_scenario(work):
    # The main menu's settings button touched, then the sound button: sound and music go off.
    script = write(os.path.join(work, "settings.input"),
                   "0\n10 key space\n12\n80 touch 0 992 64\n84\n200 touch 0 530 240\n204\n")
    return Scenario("settings", ["--input", script], 260, shows=("qx3_data.ini", "sound = 0"))


def consent_scenario(work):
    # The consent dialog's yes button, touched.
    script = write(os.path.join(work, "consent.input"), "0\n30 touch 0 860 624\n34\n")
    return Scenario("consent", ["--input", script], 90, consent_prepare,
                    ("qx3_gdpr.ini", "CONSENT = 1"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=PROGRAM)
    parser.add_argument("--kills", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--damage-first", action="store_true")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="qx3_kill_")
    try:
        return run(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(args, work):
    base = make_base(args.program, work, args.seed)
    scenarios = [speedrun_scenario(work), shop_scenario(work), settings_scenario(work),
                 consent_scenario(work)]
    dries = {s.name: dry_run(args.program, s, base, work, args.seed) for s in scenarios}
    for s in scenarios:
        d = dries[s.name]
        print("%s: %d saves in %.2f s, the longest %.2f ms" % (
            s.name, len(d["saves"]), d["length"],
            1000 * max((x[1] for x in d["saves"]), default=0)))
    rng = random.Random(args.seed)
    runs = kills = inside = litter = 0
    damaged = []
    # A run that ends before its moment comes is no kill: runs go on until the kills are in.
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        while kills < args.kills:
            before = kills
            futures = []
            for _ in range(args.kills - kills):
                s = scenarios[runs % len(scenarios)]
                futures.append(pool.submit(one_kill, args.program, s, dries[s.name], base, work,
                                           args.seed, random.Random(rng.randrange(1 << 30)),
                                           args.damage_first and runs == 0))
                runs += 1
            for f in futures:
                k, i, d, left = f.result()
                kills += k
                inside += i
                damaged += d
                litter += left
            if kills == before:
                sys.exit("no run was killed: every run ended before its moment")
    print("%d runs, %d kills, %d inside a save, %d files damaged, %d temporary files left" % (
        runs, kills, inside, len(damaged), litter))
    for d in damaged[:20]:
        print("  " + d)
    return 1 if damaged else 0


if __name__ == "__main__":
    sys.exit(main())
