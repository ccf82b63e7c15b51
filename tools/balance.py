#!/usr/bin/env python3
"""The balancing report: the autoplay player plays the first levels from a fresh start
and the run is drawn.

    python3 tools/balance.py                 # levels 1..60, seeds 1 2 3, into build/balance/
    python3 tools/balance.py --levels 120 --seeds 1 2 3 4 5 --out /tmp/balance
    python3 tools/balance.py --docs          # remakes docs/balance/ and the figures of docs/balance.md
    python3 tools/balance.py --check         # fails when those differ from what the game makes now

Each seed is one headless run of build/gatehold with --autoplay from a fresh store (the
loading screen, the tutorial's showcase battle until its "Start" shows, then the game);
it stops once the last level asked for is held, or after --minutes of game time. Every run
leaves its level log as seed<N>.csv (the columns are in src/autoplay/LevelLog.h) and the
plots are written beside them:

    level.png        level reached over the minutes played, game overs marked
    purse.png        coins and energy over the minutes played
    castle.png       castle hit points left (share of the full castle) when a level is held
    damage.png       the turrets' damage per second against the enemies' hit points, per level
    gameovers.png    game overs per level
    compare.png      with --before DIR: the level reached in that earlier report's runs
                     (dashed) and in these

The enemies' hit points of a level come from data/Cfg/LevelData.csv and the enemy
table in src/scenes/templates/EnemyTemplates.cpp (hit points x the level's Property, bosses x5,
each order on all four sides). docs/balance.md says what the plots show.

Needs Debian's python3-matplotlib and python3-numpy (GATEHOLD_TOOL_PACKAGES in
scripts/deps.sh).
"""

import argparse
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys
import tempfile
import time

DEBIAN_PYTHON = "/usr/bin/python3"

try:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np
except ImportError as missing:
    # Debian's packages serve Debian's interpreter; another python3 first on the PATH
    # (a virtual environment, pyenv) hands over to it.
    if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    sys.exit(f"balance.py: {missing}; install the tool packages: "
             ". scripts/deps.sh && gatehold_ensure_packages $GATEHOLD_TOOL_PACKAGES")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIDES = 4
BLOCK = 6


# ---- runs -----------------------------------------------------------------------------

def play(binary, seed, levels, minutes, out, data, speed):
    """Runs one seed; returns (seed, wall seconds, the report's text)."""
    log = os.path.join(out, f"seed{seed}.csv")
    with tempfile.TemporaryDirectory() as scratch:
        store = os.path.join(scratch, "settings.db")
        command = [binary, "--headless", "--autoplay", "--seed", str(seed), "--store", store,
                   "--until-level", str(levels), "--seconds", str(minutes * 60 / speed),
                   "--autoplay-log", log, "--report", os.path.join(out, f"seed{seed}.json")]
        if speed != 1:
            command += ["--speed", str(speed)]
        if data:
            command += ["--data", data]
        start = time.monotonic()
        subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
        return seed, time.monotonic() - start


def read_log(path):
    with open(path, newline="") as text:
        rows = list(csv.DictReader(text))
    for row in rows:
        for key, value in row.items():
            if key != "event":
                row[key] = float(value)
    return rows


# ---- what the tables and templates say ------------------------------------------------

def enemy_hit_points():
    """Hit points at strength 1 by enemy code, and the boss factor, from the templates."""
    source = open(os.path.join(ROOT, "src", "scenes", "templates", "EnemyTemplates.cpp"), encoding="utf-8").read()
    kinds = re.findall(r'\{"(\w+)",\s*EnemyClass::\w+,\s*[\d.]+f,\s*([\d.]+),', source)
    boss = float(re.search(r"kBossHp\s*=\s*([\d.]+)f", source).group(1))
    if len(kinds) != 21:
        sys.exit(f"balance: found {len(kinds)} enemy kinds in EnemyTemplates.cpp, not 21 (has the table's shape changed?)")
    return {code: float(hp) for code, hp in kinds}, boss


def level_hit_points(data):
    """Total enemy hit points of each level, from LevelData and the templates."""
    hp, boss = enemy_hit_points()
    table = os.path.join(data or os.path.join(ROOT, "data"), "Cfg", "LevelData.csv")
    with open(table, newline="", encoding="utf-8") as text:
        lines = list(csv.reader(text))
    columns = lines[1]
    totals = {}
    for line in lines[2:]:
        row = dict(zip(columns, line))
        level = int(row["Index"])
        waves = [row[f"D{i}"] for i in range(1, int(row["Sum"]) + 1)]
        orders = [order.split("|") for wave in waves if "null" not in wave for order in wave.split(";")]
        factor = float(row["Property"]) * (boss if level % BLOCK == 0 else 1)
        totals[level] = sum(hp[code] * int(count) * SIDES for code, count in orders) * factor
    return totals


# ---- per-level figures ----------------------------------------------------------------

def held_levels(rows):
    """(level, seconds it lasted, turret damage per second, castle share left) per held level."""
    held, start = [], None
    for row in rows:
        if row["event"] == "start":
            start = row
        elif row["event"] == "end" and start and start["level"] == row["level"]:
            seconds = row["game_seconds"] - start["game_seconds"]
            dps = (row["turret_damage"] - start["turret_damage"]) / seconds if seconds > 0 else 0
            held.append((int(row["level"]), seconds, dps, row["castle_hp"] / row["castle_total_hp"]))
    return held


def summary(seed, rows, report):
    held = [level for level, *_ in held_levels(rows)]
    losses = [row for row in rows if row["event"] == "lost"]
    last = rows[-1]
    errors = "".join(f"\n  error: {error}" for error in report["errors"])
    return (f"seed {seed}: level {max(held, default=0)} held after {last['game_seconds'] / 60:.1f} game minutes, "
            f"{len(losses)} game overs, level 12 {'held' if 12 in held else 'NOT held'}{errors}")


# ---- plots ----------------------------------------------------------------------------

def minutes(rows, key):
    return [row["game_seconds"] / 60 for row in rows], [row[key] for row in rows]



def save(fig, path):
    """Writes a finished figure as a PNG and frees it."""
    fig.tight_layout()
    # No software version in the file: the same runs give the same bytes.
    fig.savefig(path, dpi=110, metadata={"Software": None})
    plt.close(fig)

def plot_levels(runs, path, title):
    fig, ax = plt.subplots(figsize=(8, 4.5))
    for seed, rows in runs.items():
        starts = [row for row in rows if row["event"] == "start"]
        x, y = minutes(starts, "level")
        ax.step(x, y, where="post", label=f"seed {seed}")
        lost = [row for row in rows if row["event"] == "lost"]
        lx, ly = minutes(lost, "level")
        ax.plot(lx, ly, "x", color=ax.lines[-1].get_color(), markersize=6)
    ax.set_xlabel("game minutes played")
    ax.set_ylabel("level")
    ax.set_title(f"{title}: level reached (x: the castle fell)")
    ax.grid(alpha=0.3)
    ax.legend()
    save(fig, path)


def plot_purse(runs, path, title):
    fig, (coins, energy) = plt.subplots(2, 1, figsize=(8, 6), sharex=True)
    for seed, rows in runs.items():
        coins.plot(*minutes(rows, "coin"), label=f"seed {seed}", linewidth=1)
        energy.plot(*minutes(rows, "energy"), label=f"seed {seed}", linewidth=1)
    coins.set_ylabel("coins")
    energy.set_ylabel("energy")
    energy.set_xlabel("game minutes played")
    coins.set_title(f"{title}: coins and energy at each level's start and end")
    for ax in (coins, energy):
        ax.grid(alpha=0.3)
    coins.legend()
    save(fig, path)


def plot_castle(runs, path, title):
    fig, ax = plt.subplots(figsize=(8, 4.5))
    for seed, rows in runs.items():
        held = held_levels(rows)
        ax.plot([h[0] for h in held], [100 * h[3] for h in held], "o", markersize=3, label=f"seed {seed}")
    ax.set_ylim(0, 105)
    ax.set_xlabel("level held")
    ax.set_ylabel("castle hit points left (%)")
    ax.set_title(f"{title}: the castle at the end of each level held")
    ax.grid(alpha=0.3)
    ax.legend()
    save(fig, path)


def plot_damage(runs, hit_points, path, title):
    fig, (rates, ratio) = plt.subplots(2, 1, figsize=(8, 7), sharex=True)
    top = 0
    for seed, rows in runs.items():
        held = held_levels(rows)
        levels = [h[0] for h in held]
        top = max([top] + levels)
        rates.plot(levels, [h[2] for h in held], "o", markersize=3, label=f"turret damage/s, seed {seed}")
        ratio.plot(levels, [hit_points[h[0]] / h[2] if h[2] > 0 else np.nan for h in held], "o", markersize=3,
                   label=f"seed {seed}")
    levels = list(range(1, top + 1))
    rates.plot(levels, [hit_points[level] for level in levels], "k-", linewidth=1, label="enemy hit points of the level")
    rates.set_yscale("log")
    rates.set_ylabel("damage/s and hit points")
    rates.set_title(f"{title}: turret damage per second against the enemies' hit points")
    rates.legend(fontsize=8)
    ratio.set_ylabel("hit points / damage per second (s)")
    ratio.set_xlabel("level held")
    for ax in (rates, ratio):
        ax.grid(alpha=0.3)
    save(fig, path)


def plot_game_overs(runs, path, title):
    fig, ax = plt.subplots(figsize=(8, 4))
    top = max(max(row["level"] for row in rows) for rows in runs.values())
    levels = np.arange(1, int(top) + 1)
    bottom = np.zeros(len(levels))
    for seed, rows in runs.items():
        counts = np.zeros(len(levels))
        for row in rows:
            if row["event"] == "lost":
                counts[int(row["level"]) - 1] += 1
        ax.bar(levels, counts, bottom=bottom, label=f"seed {seed}")
        bottom += counts
    ax.set_xlabel("level")
    ax.set_ylabel("game overs")
    ax.set_title(f"{title}: where the castle fell")
    ax.grid(alpha=0.3, axis="y")
    ax.legend()
    save(fig, path)


def plot_compare(before, runs, path, title):
    fig, ax = plt.subplots(figsize=(8, 4.5))
    for label, style, sets in (("before", "--", before), ("after", "-", runs)):
        for n, (seed, rows) in enumerate(sets.items()):
            starts = [row for row in rows if row["event"] == "start"]
            ax.step(*minutes(starts, "level"), style, where="post", color=f"C{0 if label == 'before' else 1}",
                    alpha=0.8, linewidth=1.2, label=f"{label} (seeds {', '.join(map(str, sets))})" if n == 0 else None)
    ax.set_xlabel("game minutes played")
    ax.set_ylabel("level")
    ax.set_title(f"{title}: level reached by the autoplay player, before and after")
    ax.grid(alpha=0.3)
    ax.legend()
    save(fig, path)


def read_runs(folder):
    """The level logs of an earlier report's folder, by seed."""
    logs = sorted(name for name in os.listdir(folder) if re.fullmatch(r"seed\d+\.csv", name))
    return {int(name[4:-4]): read_log(os.path.join(folder, name)) for name in logs}


# ---- the committed report: docs/balance/ and the figures of docs/balance.md --------------

DOCS = os.path.join(ROOT, "docs", "balance")
DOC_PAGE = os.path.join(ROOT, "docs", "balance.md")
DOC_PLOTS = ("level.png", "purse.png", "castle.png", "damage.png", "gameovers.png")
# The earlier level table is kept beside its runs, so that "before" is played by the game
# as it is now and the comparison can always be made again.
BEFORE_TABLE = os.path.join(DOCS, "before", "LevelData.csv")


def figures(runs):
    """The report's figures as a Markdown list: each seed, then the spread over the seeds."""
    lines, spans, overs = [], [], []
    for seed, rows in runs.items():
        held = [level for level, *_ in held_levels(rows)]
        lost = sum(1 for row in rows if row["event"] == "lost")
        span = rows[-1]["game_seconds"] / 60
        spans.append(span)
        overs.append(lost)
        lines.append(f"- seed {seed}: level {max(held, default=0)} held after {span:.1f} game minutes, "
                     f"{lost} game overs")
    lines.append(f"- in all: {min(spans):.1f} to {max(spans):.1f} game minutes, "
                 f"{min(overs)} to {max(overs)} game overs per seed")
    return "\n".join(lines) + "\n"


def old_data_folder(scratch):
    """A data folder like the game's, but with the earlier level table."""
    source = os.path.join(ROOT, "data")
    folder = os.path.join(scratch, "data")
    os.makedirs(os.path.join(folder, "Cfg"))
    for entry in os.listdir(source):
        if entry != "Cfg":
            os.symlink(os.path.join(source, entry), os.path.join(folder, entry))
    for table in os.listdir(os.path.join(source, "Cfg")):
        target = BEFORE_TABLE if table == "LevelData.csv" else os.path.join(source, "Cfg", table)
        os.symlink(target, os.path.join(folder, "Cfg", table))
    return folder


def make_report(binary, out, seeds, levels, data, title):
    """Plays the seeds and writes their logs and plots into `out`; the runs by seed."""
    os.makedirs(out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(len(seeds), os.cpu_count() or 1)) as pool:
        for job in [pool.submit(play, binary, seed, levels, 2 * levels, out, data, 1) for seed in seeds]:
            job.result()
    runs = {seed: read_log(os.path.join(out, f"seed{seed}.csv")) for seed in seeds}
    for seed in seeds:
        os.remove(os.path.join(out, f"seed{seed}.json"))  # wall-clock fields: not part of the report
    plot_levels(runs, os.path.join(out, "level.png"), title)
    plot_purse(runs, os.path.join(out, "purse.png"), title)
    plot_castle(runs, os.path.join(out, "castle.png"), title)
    plot_damage(runs, level_hit_points(data), os.path.join(out, "damage.png"), title)
    plot_game_overs(runs, os.path.join(out, "gameovers.png"), title)
    return runs


def make_doc_report(binary, root):
    """The committed report made afresh under `root` (before/ and after/); the page's figures."""
    with tempfile.TemporaryDirectory() as scratch:
        before = make_report(binary, os.path.join(root, "before"), [1, 2, 3], 60, old_data_folder(scratch),
                             "Before")
    after = make_report(binary, os.path.join(root, "after"), [1, 2, 3], 60, None, "After")
    plot_compare(before, after, os.path.join(root, "after", "compare.png"), "Gatehold")
    return {"before": figures(before), "after": figures(after)}


def with_figures(page, blocks):
    """The page with each marked block of figures replaced."""
    for name, text in blocks.items():
        begin, end = f"<!-- figures {name}: tools/balance.py --docs -->\n", f"<!-- end of figures {name} -->"
        head, found, rest = page.partition(begin)
        if not found or end not in rest:
            sys.exit(f"balance.py: docs/balance.md has no block '{begin.strip()}' ... '{end}'")
        page = head + begin + text + end + rest.split(end, 1)[1]
    return page


def report_files(root):
    return sorted(os.path.join(part, name) for part in ("before", "after")
                  for name in os.listdir(os.path.join(root, part)) if name != "LevelData.csv")


def docs(binary):
    blocks = make_doc_report(binary, DOCS)
    page = open(DOC_PAGE, encoding="utf-8").read()
    open(DOC_PAGE, "w", encoding="utf-8").write(with_figures(page, blocks))
    print(f"wrote {DOCS} ({', '.join(report_files(DOCS))}) and the figures of {DOC_PAGE}")
    return 0


def check(binary):
    with tempfile.TemporaryDirectory() as fresh:
        blocks = make_doc_report(binary, fresh)
        problems = [f"docs/balance/{name} differs from what the game makes now"
                    for name in report_files(fresh)
                    if not os.path.exists(os.path.join(DOCS, name))
                    or open(os.path.join(DOCS, name), "rb").read() != open(os.path.join(fresh, name), "rb").read()]
        page = open(DOC_PAGE, encoding="utf-8").read()
        if with_figures(page, blocks) != page:
            problems.append("the figures of docs/balance.md differ from what the game makes now")
        for problem in problems:
            print(f"balance.py: {problem}", file=sys.stderr)
        if problems:
            print("balance.py: remake the report with: python3 tools/balance.py --docs", file=sys.stderr)
            return 1
    print("balance.py: docs/balance/ and docs/balance.md are what the game makes now")
    return 0


# ---- main -----------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--levels", type=int, default=60, help="the last level to hold (default 60)")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--minutes", type=float, default=None,
                        help="game minutes a run may last at most (default: two per level)")
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "balance"))
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "gatehold"))
    parser.add_argument("--data", default=None, help="the game's data folder (default: the build's)")
    parser.add_argument("--speed", type=float, default=1, help="game speed of the runs (see docs/balance.md)")
    parser.add_argument("--title", default="Gatehold", help="the plots' title")
    parser.add_argument("--before", default=None, help="an earlier report's folder to compare with (compare.png)")
    parser.add_argument("--docs", action="store_true", help="remake docs/balance/ and the figures of docs/balance.md")
    parser.add_argument("--check", action="store_true", help="fail when the committed report is not current")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"balance.py: no game at {args.binary}; build it first (./run.sh --help)")
    if args.docs or args.check:
        return docs(args.binary) if args.docs else check(args.binary)
    os.makedirs(args.out, exist_ok=True)
    minutes_cap = args.minutes or 2 * args.levels

    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(len(args.seeds), os.cpu_count() or 1)) as pool:
        jobs = [pool.submit(play, args.binary, seed, args.levels, minutes_cap, args.out, args.data, args.speed)
                for seed in args.seeds]
        walls = dict(job.result() for job in jobs)
    runs = {seed: read_log(os.path.join(args.out, f"seed{seed}.csv")) for seed in args.seeds}

    plot_levels(runs, os.path.join(args.out, "level.png"), args.title)
    plot_purse(runs, os.path.join(args.out, "purse.png"), args.title)
    plot_castle(runs, os.path.join(args.out, "castle.png"), args.title)
    plot_damage(runs, level_hit_points(args.data), os.path.join(args.out, "damage.png"), args.title)
    plot_game_overs(runs, os.path.join(args.out, "gameovers.png"), args.title)
    if args.before:
        plot_compare(read_runs(args.before), runs, os.path.join(args.out, "compare.png"), args.title)
    for seed in args.seeds:
        with open(os.path.join(args.out, f"seed{seed}.json")) as report:
            print(summary(seed, runs[seed], json.load(report)) + f" ({walls[seed]:.0f} s)")
    print(f"wrote {args.out}: seed<N>.csv, level.png, purse.png, castle.png, damage.png, gameovers.png "
          f"in {time.monotonic() - start:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
