#!/usr/bin/env python3
"""Figures of a sound recording made by SDL's disk audio driver (16-bit stereo at 44100 Hz).

    sound-figures.py MIX.raw [DUMP_DIR]

Prints sox's statistics of the whole file, then the peak, the clipped samples (at full scale)
and the seconds holding any, and the level of each second. With the folder of the run's dumps
(FRAME.json, as scripts/record-sound.sh writes them), it also names what the game showed each
second and gives the level of every stretch: the menu, play, the level-complete and game-over
screens. Frame numbers become seconds at 50 frames a second, the menu's first frame (about frame 51)
at the first sound."""
import array
import json
import math
import os
import subprocess
import sys

RATE = 44100
FULL = 32767


def db(value):
    return 20 * math.log10(value / 32768.0) if value > 0 else float("-inf")


def seconds_of(raw):
    """(peak, clipped samples, rms, rms of each tenth of the second) for every second."""
    out = []
    with open(raw, "rb") as f:
        while True:
            chunk = f.read(RATE * 4)
            if not chunk:
                break
            a = array.array("h")
            a.frombytes(chunk[: len(chunk) // 2 * 2])
            if sys.byteorder == "big":
                a.byteswap()
            peak = max(max(a), -min(a)) if a else 0
            clipped = a.count(32767) + a.count(-32768)
            tenth = len(a) // 10 or 1
            tenths = [math.sqrt(sum(x * x for x in a[i:i + tenth]) / len(a[i:i + tenth])) for i in range(0, len(a) - tenth + 1, tenth)]
            rms = math.sqrt(sum(t * t for t in tenths) / len(tenths)) if tenths else 0
            out.append((peak, clipped, rms, tenths))
    return out


def dips(raw):
    """Stretches of at least 0.3 s where the level of 50 ms windows falls 5 dB or more under its
    running median over 4 s: in a recording of the music alone, where the music was ducked."""
    window = RATE // 20
    levels = []
    with open(raw, "rb") as f:
        while True:
            chunk = f.read(window * 4)
            if len(chunk) < window * 4:
                break
            a = array.array("h")
            a.frombytes(chunk)
            if sys.byteorder == "big":
                a.byteswap()
            left = a[0::2]
            levels.append(10 * math.log10(max(1e-12, sum(x * x for x in left) / window / 32768.0 ** 2)))
    under = []
    for i in range(len(levels)):
        around = sorted(levels[max(0, i - 40):i + 40])
        under.append(levels[i] - around[len(around) // 2])
    found, i = [], 0
    while i < len(levels):
        if under[i] < -5 and levels[i] > -60:
            j = i
            while j < len(levels) and under[j] < -3:
                j += 1
            if j - i >= 6:
                found.append((i * 0.05, j * 0.05, sum(under[i:j]) / (j - i), min(under[i:j])))
            i = j
        else:
            i += 1
    return found


def first_sound(per_second):
    for i, (peak, _, _, _) in enumerate(per_second):
        if peak > 0:
            return i
    return 0


def timeline(dump_dir):
    """(frame, label) from the dumps: the scene, and in play the controller's state."""
    points = []
    if not dump_dir or not os.path.isdir(dump_dir):
        return points
    for name in sorted(os.listdir(dump_dir), key=lambda n: int(n.split(".")[0]) if n[0].isdigit() else 0):
        if not name.endswith(".json"):
            continue
        try:
            d = json.load(open(os.path.join(dump_dir, name)))
        except ValueError:
            continue
        label = d.get("scene", "?")
        for o in d.get("objects", []):
            for c in o.get("components", []):
                if c.get("type") == "Game":
                    fields = c.get("fields", c)
                    label += " " + str(fields.get("_state"))
        points.append((int(name.split(".")[0]), label))
    return points


def kind(label):
    if label.startswith("MainMenu") or label.startswith("Splash"):
        return "menu"
    if "GAME_OVER" in label or "LOADING_AD" in label or "SHOWING_AD" in label:
        return "game over"
    if "LEVEL_COMPLETE" in label or "REWARDED" in label:
        return "level complete"
    if "IDLE" in label or "STORMING" in label or "PAUSED" in label:
        return "play"
    return "other"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    raw = sys.argv[1]
    stats = subprocess.run(["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", raw, "-n", "stats"],
                           capture_output=True, text=True)
    print("sox stats of the whole recording:")
    print(stats.stderr.strip())
    per = seconds_of(raw)
    peak = max((p for p, _, _, _ in per), default=0)
    clipped = sum(c for _, c, _, _ in per)
    clipped_seconds = sum(1 for _, c, _, _ in per if c)
    print()
    print("length %d s, peak %.2f dBFS, clipped samples %d in %d of %d seconds (%.1f %%)"
          % (len(per), db(peak), clipped, clipped_seconds, len(per), 100.0 * clipped_seconds / max(1, len(per))))

    start = first_sound(per)
    points = timeline(sys.argv[2] if len(sys.argv) > 2 else None)
    # The first sound is the menu's music, which starts when the menu is shown, about frame 51.
    labels = {}
    for frame, label in points:
        labels[start + (frame - 51) // 50] = label
    stretches = {}
    current = "?"
    print()
    print("second  peak dBFS  rms dBFS  clipped  shown")
    for i, (p, c, r, tenths) in enumerate(per):
        if i in labels:
            current = labels[i]
        k = kind(current)
        stretches.setdefault(k, []).append((p, c, r, tenths))
        print("%6d  %8.1f  %8.1f  %7d  %s" % (i, db(p), db(r), c, current))
    print()
    # The level of tenths of a second shows what a second's average hides: the music's dips
    # under ducking effects, the loudest moments.
    print("stretch          seconds  peak dBFS  rms dBFS  clipped   rms of its tenths of a second: 5%  median  95%")
    for k, rows in sorted(stretches.items()):
        energy = sum(r * r for _, _, r, _ in rows) / len(rows)
        tenths = sorted(t for _, _, _, ts in rows for t in ts if t > 0)
        pick = lambda q: db(tenths[min(len(tenths) - 1, int(q * len(tenths)))]) if tenths else float("-inf")
        print("%-15s  %7d  %9.1f  %8.1f  %7d   %31.1f  %6.1f  %4.1f" % (k, len(rows), db(max(p for p, _, _, _ in rows)),
              db(math.sqrt(energy)), sum(c for _, c, _, _ in rows), pick(0.05), pick(0.5), pick(0.95)))
    print()
    print("dips of the level (>= 5 dB under its 4 s running median for >= 0.3 s):")
    for start_s, end_s, mean, deepest in dips(raw):
        print("  %7.2f s to %7.2f s: %5.1f dB under (deepest %5.1f)" % (start_s, end_s, mean, deepest))
    return 0


if __name__ == "__main__":
    sys.exit(main())
