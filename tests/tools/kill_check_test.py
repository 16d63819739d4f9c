#!/usr/bin/env python3
"""The kill test's check names each way a save can be left damaged, and passes a file that is
the one its step began with or the one it ends with."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import kill_test  # noqa: E402

OLD = "[progress]\ngold = 1000\nactor_list = gunner\n"
NEW = "[progress]\ngold = 750\nactor_list = gunner,iceman\n"
CASES = [
    ("the old file", OLD, None),
    ("the new file", NEW, None),
    ("cut short", NEW[:-5], "not whole INI"),
    ("no last line break", NEW[:-1], "not whole INI"),
    ("a zero byte", NEW.replace("750", "7\0"), "not whole INI"),
    ("a key lost", "[progress]\ngold = 750\n", "key lost"),
    ("a value made up", "[progress]\ngold = 751\nactor_list = gunner,iceman\n", "neither"),
    ("paid, not owned", "[progress]\ngold = 750\nactor_list = gunner\n", "mixed"),
    ("gone", None, "lost"),
]


def main():
    faults = []
    for name, text, named in CASES:
        found = kill_test.damage_of(text, OLD, NEW)
        if (found is None) != (named is None) or (named and named not in found):
            faults.append("%s: expected %s, the check said %s" % (name, named, found))
    if kill_test.damage_of("[progress]\ngold = 1\n", None, "[progress]\ngold = 1\n") is not None:
        faults.append("a file the step makes is not damaged")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
