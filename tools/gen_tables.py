#!/usr/bin/env python3
"""Rebuilds the game's tables in data/Cfg/ from a few curves.

Balancing is a change of the parameters below followed by a run of this script
(python3 tools/gen_tables.py); never edit the CSV files by hand. docs/data.md explains
every column and why the curves look the way they do. Before writing, the script
plays a rough model of the first levels (one starter turret) and of the tutorial level
(fifteen turrets at level 30) and refuses to write tables that fail it.

Standard library only.
"""

import math
import os
import sys

# ---- levels ---------------------------------------------------------------------------

LEVEL_COUNT = 600
BOSS_EVERY = 6          # every sixth level is a boss level titled "Boos"
MAX_WAVES = 10          # the table has the wave columns D1..D10

# The 21 enemy codes, in the order new ones are introduced (assumed weakest first).
ENEMY_CODES = ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "D1", "D2", "D3",
               "B1", "B2", "B3", "C1", "A1", "E1", "F1", "H1"]
NEW_CODE_EVERY = 12     # one new enemy code every 12 levels: all 21 from level 241
TIER_SIZE = 6           # waves draw their codes from the six newest codes

# Strength factor: a whole number (enemies take it as one), 1 at level 1, rising as a
# power curve so that it reaches STRENGTH_AT_TUTORIAL at the tutorial level.
TUTORIAL_LEVEL = 241
STRENGTH_AT_TUTORIAL = 20
STRENGTH_EXPONENT = 1.6

# Enemies per side over the whole level: 2 at level 1, growing with the 0.6th power.
SIDE_ENEMIES_BASE = 2
SIDE_ENEMIES_SCALE = 0.5
SIDE_ENEMIES_EXPONENT = 0.6
# Waves per level: 2 at first, one more every 40 levels, at most MAX_WAVES.
WAVES_BASE = 2
WAVE_EVERY = 40
MAX_CODES_PER_WAVE = 3
CODES_GROW_EVERY = 60   # a wave mixes one more code every 60 levels

# Boss levels: a quiet first wave for the banner, then waves of one boss per side.
BOSS_WAVE_EVERY = 120   # one more boss wave every 120 levels
BOSS_COUNT_EVERY = 300  # one more boss per side and wave every 300 levels

# Coin value of each dropped coin.
COIN_BASE = 10
COIN_SLOPE = 0.02
COIN_EXPONENT = 1.3

# ---- turrets --------------------------------------------------------------------------

TURRET_LEVELS = 100
ATTACK_SLOPE, ATTACK_EXPONENT = 0.1, 1.5    # damage = base x (1 + 0.1 (L-1))^1.5
SPEED_SLOPE = 0.01                          # fire rate = base x (1 + 0.01 (L-1))
RANGE_STEP = 0.1                            # range radius grows 0.1 per level
PRICE_SLOPE, PRICE_EXPONENT = 0.2, 1.8      # upgrade price = base x (1 + 0.2 (L-1))^1.8

# The slowest enemy walks at this speed (units per second); no slow may reach it,
# since an enemy's speed has no lower bound.
SLOWEST_ENEMY_SPEED = 1.5


def whole(x):
    """Rounds half up to a whole number."""
    return int(math.floor(x + 0.5))


def num(x, digits=2):
    """A number as the tables write it: no exponent, no trailing zeros."""
    text = f"{round(x, digits):.{digits}f}".rstrip("0").rstrip(".")
    return text if text != "-0" else "0"


def is_boss(level):
    return level % BOSS_EVERY == 0


def strength(level):
    fraction = (level - 1) / (TUTORIAL_LEVEL - 1)
    return whole(1 + (STRENGTH_AT_TUTORIAL - 1) * fraction ** STRENGTH_EXPONENT)


def coin_value(level):
    return whole(COIN_BASE * (1 + COIN_SLOPE * (level - 1)) ** COIN_EXPONENT)


def side_enemies(level):
    return whole(SIDE_ENEMIES_BASE + SIDE_ENEMIES_SCALE * (level - 1) ** SIDE_ENEMIES_EXPONENT)


def wave_count(level):
    return min(MAX_WAVES, WAVES_BASE + (level - 1) // WAVE_EVERY)


def code_pool(level):
    return ENEMY_CODES[:min(len(ENEMY_CODES), 1 + (level - 1) // NEW_CODE_EVERY)]


def wave_codes(level, wave, count):
    """`count` different codes of the newest tier, turning over from wave to wave."""
    tier = code_pool(level)[-TIER_SIZE:]
    return [tier[(level + wave + j) % len(tier)] for j in range(min(count, len(tier)))]


def split(total, parts):
    """`total` split into `parts` whole shares, the larger shares last."""
    base, extra = divmod(total, parts)
    return [base + (1 if i >= parts - extra else 0) for i in range(parts)]


def orders_text(codes, counts):
    return ";".join(f"{code}|{count}" for code, count in zip(codes, counts) if count > 0)


def normal_waves(level):
    waves = wave_count(level)
    units = max(side_enemies(level), waves)
    mix = min(MAX_CODES_PER_WAVE, 1 + (level - 1) // CODES_GROW_EVERY)
    cells = []
    for wave, wave_units in enumerate(split(units, waves)):
        codes = wave_codes(level, wave, min(mix, wave_units))
        cells.append(orders_text(codes, split(wave_units, len(codes))))
    return cells


def boss_waves(level):
    bosses = 1 + (level - 1) // BOSS_WAVE_EVERY
    per_side = 1 + (level - 1) // BOSS_COUNT_EVERY
    return ["null"] + [f"{wave_codes(level, wave, 1)[0]}|{per_side}" for wave in range(bosses)]


def level_rows():
    rows = []
    for level in range(1, LEVEL_COUNT + 1):
        waves = boss_waves(level) if is_boss(level) else normal_waves(level)
        title = "Boos" if is_boss(level) else f"Level {level}"
        cells = waves + ["null"] * (MAX_WAVES - len(waves))
        rows.append([str(level), title, str(len(waves))] + cells + [str(strength(level)), str(coin_value(level))])
    return rows


LEVEL_CAPTIONS = (["Level number", "Title shown (Boos = boss banner)", "Number of waves"]
                  + [f"Wave {i} spawn orders (code|count per side; null = none)" for i in range(1, MAX_WAVES + 1)]
                  + ["Enemy strength factor", "Coin value"])
LEVEL_COLUMNS = (["Index", "Leve", "Sum"] + [f"D{i}" for i in range(1, MAX_WAVES + 1)] + ["Property", "Gold"])


# ---- turret kinds ---------------------------------------------------------------------

def enemies(n):
    return "1 enemy" if n == 1 else f"{n} enemies"


class Kind:
    """One turret kind: base values at level 1 and its kind-specific columns."""

    def __init__(self, table, attack, speed, attack_range, price, extra, extra2, describe, extra_caption,
                 extra2_caption=None):
        self.table, self.attack, self.speed, self.range, self.price = table, attack, speed, attack_range, price
        self.extra, self.extra2, self.describe = extra, extra2, describe
        self.extra_caption, self.extra2_caption = extra_caption, extra2_caption

    def row(self, level):
        attack = whole(self.attack * (1 + ATTACK_SLOPE * (level - 1)) ** ATTACK_EXPONENT)
        speed = self.speed * (1 + SPEED_SLOPE * (level - 1))
        attack_range = self.range + RANGE_STEP * (level - 1)
        price = whole(self.price * (1 + PRICE_SLOPE * (level - 1)) ** PRICE_EXPONENT)
        extra = self.extra(level)
        values = [str(level), str(level), str(attack), num(speed, 1), num(attack_range, 1), num(extra)]
        if self.extra2 is not None:
            values.append(num(self.extra2(level)))
        return values + [str(price), self.describe(level, extra)]


def steps(level, first, every, cap):
    return min(cap, first + (level - 1) // every)


def slow_percent(level):
    """100 x the speed each frost hit takes off: 0.3 at level 1 up to 1.2."""
    return whole(30 + 90 * (level - 1) / (TURRET_LEVELS - 1))


KINDS = [
    Kind("Tower", 90, 100, 12, 100,
         extra=lambda L: steps(L, 1, 10, 6), extra2=None,
         describe=lambda L, n: ("Cannon tower. Shoots the first enemy to enter its range." if n == 1 else
                                f"Cannon tower. Shoots the first {n} enemies to enter its range in every volley."),
         extra_caption="Enemies shot at per volley"),
    Kind("Turret", 60, 70, 13, 120,
         extra=lambda L: 2.0 + 0.025 * (L - 1), extra2=None,
         describe=lambda L, r: f"Mortar. Its shells hurt every enemy that comes within {num(r)} m of them in flight.",
         extra_caption="Blast radius of the shell"),
    Kind("TurretSpeed", 40, 80, 12, 140,
         extra=lambda L: 2.0 + 0.02 * (L - 1), extra2=slow_percent,
         describe=lambda L, r: f"Frost mortar. Its shells burst within {num(r)} m and slow every enemy hit "
                               f"by {num(slow_percent(L) / 100)} for a few seconds.",
         extra_caption="Blast radius of the shell",
         extra2_caption="Slow per hit x 100 (speed taken off)"),
    Kind("TurretDown", 90, 60, 14, 160,
         extra=lambda L: 3 + 12 * (L - 1) / (TURRET_LEVELS - 1), extra2=None,
         describe=lambda L, p: f"Reaper. Every shell has a {num(p, 1)}% chance to kill its target outright.",
         extra_caption="Instant kill chance in percent"),
    Kind("ThunderBolt", 70, 60, 15, 180,
         extra=lambda L: steps(L, 1, 20, 5), extra2=lambda L: 0,
         describe=lambda L, n: f"Lightning tower. Strikes {enemies(n)} at a time from the sky and may slow "
                               f"{'it' if n == 1 else 'them'}.",
         extra_caption="Enemies struck per attack",
         extra2_caption="Unused (always 0)"),
    Kind("Bounce", 55, 90, 13, 200,
         extra=lambda L: steps(L, 1, 25, 4), extra2=lambda L: 0,
         describe=lambda L, n: f"Ricochet tower. Aims at {enemies(n)} at a time; each shot bounces on to nearby "
                               f"enemies and loses a tenth of its damage per bounce.",
         extra_caption="Enemies aimed at per attack",
         extra2_caption="Unused (always 0)"),
]


def turret_table(kind):
    captions = ["Turret level", "Level shown", "Damage per hit", "Fire rate (100 = once a second)",
                "Range radius", kind.extra_caption]
    columns = ["Index", "LV", "Attack", "AttackSpeed", "AttackRange", "Extra"]
    if kind.extra2 is not None:
        captions.append(kind.extra2_caption)
        columns.append("Extra2")
    captions += ["Upgrade price to the next level", "Description in the turret panel"]
    columns += ["Gold", "Describe"]
    return captions, columns, [kind.row(level) for level in range(1, TURRET_LEVELS + 1)]


# ---- balance model --------------------------------------------------------------------
# A deliberately rough battle: every enemy has ENEMY_HP x strength hit points, reaches
# the castle ENEMY_ARRIVAL seconds after its wave and then takes ENEMY_DPS x strength
# hit points a second from it (bosses BOSS_FACTOR times both). Turrets pour their damage
# per second into the enemies alive, a volley or blast counting for at most as many
# enemies as are alive. Waves come one second apart. The values are assumptions about
# the enemy templates, written down in docs/data.md.

ENEMY_HP = 150
ENEMY_DPS = 10
ENEMY_ARRIVAL = 2.5
BOSS_FACTOR = 5
STEP = 0.05
CASTLE_HP = 5050          # 5000 base, +1 % of the first castle level
TUTORIAL_CASTLE_HP = 416000
TUTORIAL_MULTIPLIER = 1.04
TUTORIAL_TURRETS = {"Tower": 2, "Turret": 2, "TurretSpeed": 2, "TurretDown": 4, "ThunderBolt": 4, "Bounce": 1}
# Enemies one attack of a kind is worth at most, per target of its Extra column.
HITS_PER_TARGET = {"Tower": 1, "Turret": 2, "TurretSpeed": 2, "TurretDown": 1, "ThunderBolt": 1, "Bounce": 3}


def level_enemies(row):
    """(release time, enemies) of each wave of a level row."""
    waves = []
    for wave, cell in enumerate(row[3:3 + int(row[2])]):
        if "null" in cell:
            continue
        count = sum(int(order.split("|")[1]) for order in cell.split(";"))
        waves.append((wave + 1.0, 4 * count))
    return waves


def turret_power(kind, level):
    """(damage per second of one target, enemies one attack is worth) of a turret."""
    row = kind.row(level)
    per_target = float(row[2]) * float(row[3]) / 100
    targets = float(row[5]) if kind.table in ("Tower", "ThunderBolt", "Bounce") else 1
    return per_target, targets * HITS_PER_TARGET[kind.table]


def play(row, turrets, multiplier):
    """Seconds to clear a level and the castle hit points it costs."""
    level_strength = int(row[-2])
    boss = BOSS_FACTOR if row[1] == "Boos" else 1
    hp_each = ENEMY_HP * level_strength * boss
    pending = level_enemies(row)
    alive = []  # [hit points, arrival time]
    time, castle_loss = 0.0, 0.0
    while pending or alive:
        time += STEP
        while pending and pending[0][0] <= time:
            release, count = pending.pop(0)
            alive += [[hp_each, release + ENEMY_ARRIVAL] for _ in range(count)]
        for per_target, worth in turrets:
            share = per_target * multiplier * STEP
            for enemy in alive[:max(1, int(math.ceil(worth)))]:
                enemy[0] -= share
        alive = [enemy for enemy in alive if enemy[0] > 0]
        castle_loss += sum(ENEMY_DPS * level_strength * boss * STEP for enemy in alive if enemy[1] <= time)
        if time > 600:
            break
    return time, castle_loss


def check_balance(levels):
    """Refuses tables whose first levels or tutorial level the model cannot win."""
    kinds = {kind.table: kind for kind in KINDS}
    tower_level, coins, problems = 1, 0, []
    for row in levels[:BOSS_EVERY * 2]:
        seconds, loss = play(row, [turret_power(kinds["Tower"], tower_level)], 1.01)
        if loss > CASTLE_HP / 2:
            problems.append(f"level {row[0]}: the starter turret at level {tower_level} loses {loss:.0f} castle hp")
        coins += sum(count for _, count in level_enemies(row)) * int(row[-1])
        while coins >= int(kinds["Tower"].row(tower_level)[-2]):
            coins -= int(kinds["Tower"].row(tower_level)[-2])
            tower_level += 1
    tutorial = levels[TUTORIAL_LEVEL - 1]
    turrets = [turret_power(kinds[name], 30) for name, count in TUTORIAL_TURRETS.items() for _ in range(count)]
    seconds, loss = play(tutorial, turrets, TUTORIAL_MULTIPLIER)
    if loss > TUTORIAL_CASTLE_HP / 10 or seconds > 30:
        problems.append(f"tutorial level: cleared in {seconds:.0f} s with {loss:.0f} castle hp lost")
    if max(slow_percent(L) for L in range(1, TURRET_LEVELS + 1)) / 100 >= SLOWEST_ENEMY_SPEED:
        problems.append("a frost slow reaches the slowest enemy's speed")
    return problems, seconds, loss


# ---- output ---------------------------------------------------------------------------

def write_table(folder, name, captions, columns, rows):
    for line in [captions, columns] + rows:
        for cell in line:
            if "," in cell or "\n" in cell:
                raise ValueError(f"{name}: the cell {cell!r} would break the table")
    with open(os.path.join(folder, name + ".csv"), "w", encoding="utf-8", newline="\n") as out:
        for line in [captions, columns] + rows:
            out.write(",".join(line) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "Cfg")
    os.makedirs(folder, exist_ok=True)
    levels = level_rows()
    problems, seconds, loss = check_balance(levels)
    if problems:
        print("not written:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1
    write_table(folder, "LevelData", LEVEL_CAPTIONS, LEVEL_COLUMNS, levels)
    for kind in KINDS:
        write_table(folder, kind.table, *turret_table(kind))
    print(f"wrote {len(levels)} levels and {len(KINDS)} turret tables of {TURRET_LEVELS} levels; "
          f"tutorial level cleared in about {seconds:.0f} s for {loss:.0f} castle hp")
    return 0


if __name__ == "__main__":
    sys.exit(main())
