#!/usr/bin/env python3
"""Enters 20 invented cards into a running RUVIZIZ by keyboard alone and counts the keys.

Starts a headless X server (Xvfb), a copy of the program on a new sample collection, and types
each card with xdotool from the card list (Ctrl+N) to the stored card (Enter), as a user would:
one key per typed character, one per navigation key or chord. Afterwards it closes the program
and checks with sqlite3 that every card was stored with the fields typed.

    python3 scripts/keyboard-entry-bench.py BUILD_DIR [--scale 1|1.5|2] [--screen 1600x1000]

Needs: xvfb, xdotool, sqlite3 (Debian packages of the same names). Prints one line per card
(keys, typed characters) and the median; exits 1 when a card was not stored as typed.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# (name, type letters, rarity letters, set letters, count, value, details)
# Details: key plan for the Special Info tab (None for cards without).
CARDS = [
    ("Amber Lantern", "Ev", "C", "F", "2", "1.5", None),
    ("Quiet Harbour", "A", "R", "I", "1", "12", None),
    ("Glass Orchard", "D", "U", "O", "3", "0.25", None),
    ("Rust Meridian", "Eq", "V", "C", "1", "7.5", None),
    ("Low Tide Signal", "I", "C", "I", "4", "0.1", None),
    ("Paper Compass", "Ev", "F", "F", "2", "3", None),
    ("Cinder Accord", "D", "P", "C", "1", "9.99", None),
    ("North Gate", "A", "U", "O", "2", "2.2", None),
    ("Hollow Beacon", "Eq", "R", "F", "1", "4", None),
    ("Salt Road", "I", "C", "I", "6", "0.05", None),
    ("Winter Ledger", "Ev", "V", "O", "1", "15", None),
    ("Copper Thread", "D", "C", "C", "3", "0.3", None),
    # Personnel: classification, unique, integrity, cunning, strength
    ("Warden Ilse Maro", "P", "R", "I", "1", "6", ["E", "Tab", "U", "Tab", "7", "Tab", "5", "Tab", "4"]),
    ("Pilot Senna Vey", "P", "U", "F", "2", "2.5", ["M", "Tab", "U", "Tab", "5", "Tab", "6"]),
    ("Scholar Teo Brin", "P", "C", "O", "1", "1", ["S", "Tab", "Tab", "6", "Tab", "8"]),
    # Ship: classification, uniqueness, affiliation, range
    ("Long Shadow", "S", "R", "I", "1", "8", ["C", "Tab", "U", "Tab", "Tab", "Tab", "7"]),
    ("Morning Kestrel", "S", "U", "F", "2", "3.5", ["C", "Tab", "Tab", "Tab", "Tab", "6"]),
    # Mission: icon and span
    ("Outpost at Dawn", "M", "C", "O", "1", "0.5", ["P", "Tab", "3"]),
    ("Silent Relay", "M", "U", "C", "1", "1.25", ["S", "Tab", "2"]),
    ("Drift Station", "M", "R", "I", "2", "4.75", ["P", "Tab", "4"]),
]


# What the letters typed into a drop-down choose in the sample collection's lists: as a user
# learns them, the fewest that pick the entry.
CHOSEN = {
    "type": {"Ev": "Event", "A": "Artifact", "D": "Dilemma", "Eq": "Equipment",
             "I": "Interrupt", "P": "Personnel", "S": "Ship", "M": "Mission"},
    "rarity": {"C": "Common", "U": "Uncommon", "R": "Rare", "V": "Very Rare", "P": "Promo",
               "F": "Fixed"},
    "set": {"F": "First Light", "I": "Iron Tide", "O": "Outer Reaches", "C": "Convention Promos"},
}


def plan_for(card):
    """The key plan of one card: ('key', chord) or ('type', text) steps."""
    name, kind, rarity, card_set, count, value, details = card
    steps = [("key", "ctrl+n"), ("type", name), ("key", "Tab"), ("type", kind),
             ("key", "Tab"), ("type", rarity)]
    if details:
        # From Rarity back to the tab bar, then the Special Info tab (its first field takes
        # the keyboard).
        steps += [("key", "shift+Tab")] * 3 + [("key", "Right")]
        for step in details:
            steps.append(("key", step) if step == "Tab" else ("type", step))
    steps += [("key", "alt+1"), ("type", card_set), ("key", "Tab"), ("key", "Tab"),
              ("type", count), ("key", "Tab"), ("type", value), ("key", "Return")]
    return steps


def count_keys(steps):
    keys = sum(1 if kind == "key" else len(text) for kind, text in steps)
    typed = sum(len(text) for kind, text in steps if kind == "type")
    return keys, typed


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def focus(title):
    xdotool("search", "--sync", "--limit", "1", "--name", title, "windowfocus")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--scale", default="1")
    parser.add_argument("--screen", default="1600x1000")
    parser.add_argument("--display", default=":93")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "sqlite3"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (apt-get install xvfb xdotool sqlite3)")

    folder = tempfile.mkdtemp(prefix="ruviziz-keys-")
    for program in ("ruviziz", "ruviziz-tool"):
        shutil.copy(os.path.join(args.build, program), folder)
    subprocess.run([os.path.join(folder, "ruviziz-tool"), "init", "--sample", folder], check=True,
                   stdout=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=args.display, QT_SCALE_FACTOR=args.scale)
    env.pop("QT_QPA_PLATFORM", None)
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", args.screen + "x24",
                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = args.display
    program = None
    try:
        time.sleep(1)
        program = subprocess.Popen([os.path.join(folder, "ruviziz")], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4)
        focus("KR VELOR")
        xdotool("key", "ctrl+f")  # opens the card list (not counted: once per session)
        time.sleep(2)
        xdotool("key", "Escape")
        figures = []
        for card in CARDS:
            steps = plan_for(card)
            for kind, text in steps:
                if kind == "key":
                    xdotool("key", "--delay", "40", text)
                else:
                    xdotool("type", "--delay", "30", text)
                if text == "ctrl+n":
                    time.sleep(0.8)
                    focus("Individual Card")
                elif text == "Right":
                    time.sleep(0.2)
            time.sleep(0.8)
            focus("KR VELOR")
            figures.append(count_keys(steps))
            print(f"{card[0]:<20} {figures[-1][0]:>3} keys, {figures[-1][1]:>3} typed")
        xdotool("key", "alt+f", "x")
        program.wait(timeout=20)
    finally:
        if program and program.poll() is None:
            program.kill()
        xvfb.kill()

    keys = [k for k, _ in figures]
    simple = [k for (k, _), card in zip(figures, CARDS) if card[6] is None]
    print(f"median {statistics.median(keys)} keys per card (simple cards: median "
          f"{statistics.median(simple)}, most {max(simple)}); all cards: most {max(keys)}")

    database = os.path.join(folder, "KR_VELOR.mdb")
    missing = []
    for name, kind, rarity, card_set, count, value, _ in CARDS:
        # The names are the script's own (no quotes), so they can stand in the statement.
        row = subprocess.run(["sqlite3", database,
                              "SELECT Card_Type, Rarity, Owned_CardSet_1, Owned_1, Owned_Value_1 "
                              f"FROM Card_Info WHERE Card_Name = '{name}'"],
                             capture_output=True, text=True)
        stored = row.stdout.strip().split("|")
        expected = [CHOSEN["type"][kind], CHOSEN["rarity"][rarity], CHOSEN["set"][card_set]]
        if (len(stored) != 5 or stored[:3] != expected or int(stored[3]) != int(count) or
                abs(float(stored[4]) - float(value)) > 1e-9):
            missing.append(f"{name}: {row.stdout.strip() or 'not stored'}")
    shutil.rmtree(folder, ignore_errors=True)
    if missing:
        print("not stored as typed:\n  " + "\n  ".join(missing))
        return 1
    print(f"all {len(CARDS)} cards stored as typed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
