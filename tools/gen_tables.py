#!/usr/bin/env python3
"""Rebuilds the game's tables in data/Cfg/ from a few curves.

Balancing is a change of the parameters below followed by a run of this script
(python3 tools/gen_tables.py); never edit the CSV files by hand. docs/data.md explains
every column and why the curves look the way they do, and docs/balance.md how the
autoplay player fares with them (tools/balance.py). The enemies' hit points, damage,
attack periods, speeds and stop distances are read from the enemy table in
src/scenes/templates/EnemyTemplates.cpp, so the levels follow the templates. Before writing, the
script plays a rough model of the first levels (one starter turret) and of the tutorial
level (fifteen turrets at level 30) and refuses to write tables that fail it.

Standard library only.
"""

import math
import os
import re
import sys

# ---- levels ---------------------------------------------------------------------------

LEVEL_COUNT = 600
BOSS_EVERY = 6          # every sixth level is a boss level titled "Boos"
MAX_WAVES = 10          # the table has the wave columns D1..D10

# The 21 enemy codes, in the order new ones are introduced (the templates' order,
# weakest first).
ENEMY_CODES = ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "D1", "D2", "D3",
               "B1", "B2", "B3", "C1", "A1", "E1", "F1", "H1"]
NEW_CODE_EVERY = 12     # one new enemy code every 12 levels: all 21 from level 241
TIER_SIZE = 6           # waves draw their codes from the six newest codes
SIDES = 4               # every spawn order puts its count on each of the four sides

# Threat: the hit points a level brings, counted in Grunts at strength 1 per side (a
# Grunt has 150 hit points), rising as a smooth power curve: 2 at level 1, 5.7 at 25,
# 18 at 60, 512 at the tutorial level 241. A whole-number strength would double the
# enemies at once when it goes from 1 to 2 (a wall), so the strength follows the
# threat and the number of enemies makes up the rest: the hit points of a level, and
# the damage its enemies do at the castle, rise by a few percent from level to level.
TUTORIAL_LEVEL = 241
THREAT_FIRST = 2
THREAT_SLOPE = 0.0125
THREAT_EXPONENT = 4
GRUNT_HP = 150

# The crowd: how many enemies per side a level would have at strength 1 on the early
# curve, round(2 + 0.5 (n - 1)^0.6): 2 at level 1, 4 at 12, 8 at 60, 15 at 241. The
# strength is the threat over the crowd, so the real number of enemies stays near it.
CROWD_BASE = 2
CROWD_SCALE = 0.5
CROWD_EXPONENT = 0.6
# Waves per level: 2 at first, one more every 40 levels, at most MAX_WAVES.
WAVES_BASE = 2
WAVE_EVERY = 40
MAX_CODES_PER_WAVE = 3
CODES_GROW_EVERY = 60   # a wave mixes one more code every 60 levels

# Boss levels: a quiet first wave for the banner, then waves of bosses, together
# BOSS_THREAT times the threat of the level; one more boss wave every 120 levels.
BOSS_WAVE_EVERY = 120
BOSS_THREAT = 1.5

# Coins: a level pays what the crowd at round(10 (1 + 0.02 (n - 1))^1.3) a coin would,
# shared out among the enemies it really has, so fewer but stronger enemies pay more
# each and the income rises smoothly.
COIN_BASE = 10
COIN_SLOPE = 0.02
COIN_EXPONENT = 1.3

# ---- turrets --------------------------------------------------------------------------

TURRET_LEVELS = 100
ATTACK_SLOPE, ATTACK_EXPONENT = 0.1, 1.5    # damage = base x (1 + 0.1 (L-1))^1.5
SPEED_SLOPE = 0.01                          # fire rate = base x (1 + 0.01 (L-1))
RANGE_STEP = 0.1                            # range radius grows 0.1 per level
PRICE_SLOPE, PRICE_EXPONENT = 0.2, 1.8      # upgrade price = base x (1 + 0.2 (L-1))^1.8

# No slow may reach the slowest enemy's speed (a boss's included, read from the
# templates), since an enemy's speed has no lower bound.


def whole(x):
    """Rounds half up to a whole number."""
    return int(math.floor(x + 0.5))


def num(x, digits=2):
    """A number as the tables write it: no exponent, no trailing zeros."""
    text = f"{round(x, digits):.{digits}f}".rstrip("0").rstrip(".")
    return text if text != "-0" else "0"


# ---- the enemy templates ---------------------------------------------------------------

TEMPLATES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                         "src", "scenes", "templates", "EnemyTemplates.cpp")


class EnemyTable:
    """The values of each enemy kind at strength 1 and the boss factors, as the game's
    template table (kKinds in src/scenes/templates/EnemyTemplates.cpp) has them."""

    ROW = re.compile(r'\{"(\w+)",\s*"[^"]+",\s*EnemyClass::\w+,\s*([\d.]+)f,\s*([\d.]+),\s*(\d+),'
                     r'\s*([\d.]+)f,\s*([\d.]+)f,')

    def __init__(self, path):
        source = open(path, encoding="utf-8").read()
        rows = self.ROW.findall(source)
        codes = [row[0] for row in rows]
        if codes != ENEMY_CODES:
            raise ValueError(f"{path}: the enemy table lists {codes}, the generator expects {ENEMY_CODES}")
        self.speed = {row[0]: float(row[1]) for row in rows}
        self.hp = {row[0]: float(row[2]) for row in rows}
        self.harm = {row[0]: float(row[3]) for row in rows}
        self.period = {row[0]: float(row[4]) for row in rows}
        self.stop = {row[0]: float(row[5]) for row in rows}
        self.boss_hp = self.constant(source, "kBossHp")
        self.boss_harm = self.constant(source, "kBossHarm")
        self.boss_speed = self.constant(source, "kBossSpeed")

    @staticmethod
    def constant(source, name):
        match = re.search(name + r"\s*=\s*([\d.]+)f?;", source)
        if not match:
            raise ValueError(f"{TEMPLATES}: no {name}")
        return float(match.group(1))

    def slowest(self):
        return min(self.speed.values()) * min(1.0, self.boss_speed)


ENEMIES = EnemyTable(TEMPLATES)


def is_boss(level):
    return level % BOSS_EVERY == 0


def threat_hp(level):
    """Hit points of the enemies of a level on one side."""
    return GRUNT_HP * THREAT_FIRST * (1 + THREAT_SLOPE * (level - 1)) ** THREAT_EXPONENT


def crowd(level):
    return CROWD_BASE + CROWD_SCALE * (level - 1) ** CROWD_EXPONENT


def income(level):
    """Coins a level pays over all its enemies."""
    return SIDES * whole(crowd(level)) * COIN_BASE * (1 + COIN_SLOPE * (level - 1)) ** COIN_EXPONENT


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


def normal_waves(level, units):
    """`units` enemies per side over the level's waves, the larger waves last; each wave
    as [(code, count)]."""
    waves = wave_count(level)
    units = max(units, waves)
    mix = min(MAX_CODES_PER_WAVE, 1 + (level - 1) // CODES_GROW_EVERY)
    orders = []
    for wave, wave_units in enumerate(split(units, waves)):
        codes = wave_codes(level, wave, min(mix, wave_units))
        orders.append(list(zip(codes, split(wave_units, len(codes)))))
    return orders


def boss_waves(level, units):
    """`units` bosses per side over the boss waves, after the quiet first wave."""
    waves = min(MAX_WAVES - 1, 1 + (level - 1) // BOSS_WAVE_EVERY)
    units = max(units, waves)
    return [[]] + [[(wave_codes(level, wave, 1)[0], count)] for wave, count in enumerate(split(units, waves))]


def side_hp(orders, boss):
    """Hit points per side at strength 1 of waves given as [(code, count)]."""
    factor = ENEMIES.boss_hp if boss else 1
    return sum(ENEMIES.hp[code] * count * factor for wave in orders for code, count in wave)


def level_orders(level, least_strength=1):
    """The waves, strength and coin value of a level: the strength is the threat over the
    crowd's hit points, never below `least_strength` (the previous level's), and a boss
    level's is worked out as if it were a normal level; the number of
    enemies or bosses is then fitted to the threat (two rounds, since the count decides
    which codes the waves mix)."""
    boss = is_boss(level)
    probe = normal_waves(level, whole(crowd(level)))
    strength = max(least_strength, whole(threat_hp(level) / side_hp(probe, False)))
    make = boss_waves if boss else normal_waves
    target = threat_hp(level) * (BOSS_THREAT if boss else 1)
    units = whole(crowd(level))
    for _ in range(2):
        orders = make(level, units)
        units = max(1, whole(units * target / (strength * side_hp(orders, boss))))
    orders = make(level, units)
    enemies = SIDES * sum(count for wave in orders for _, count in wave)
    return orders, strength, max(1, whole(income(level) / enemies))


def level_rows():
    rows, strength = [], 1
    for level in range(1, LEVEL_COUNT + 1):
        orders, strength, gold = level_orders(level, strength)
        cells = [orders_text([c for c, _ in wave], [n for _, n in wave]) or "null" for wave in orders]
        title = "Boos" if is_boss(level) else f"Level {level}"
        cells += ["null"] * (MAX_WAVES - len(cells))
        rows.append([str(level), title, str(len(orders))] + cells + [str(strength), str(gold)])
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
# A deliberately rough battle with the templates' values: each enemy has its kind's hit
# points x strength, walks from SPAWN_DISTANCE to its stop distance at its speed after
# its wave is released, and then takes its harm x strength every attack period from the
# castle (bosses with the templates' boss factors). Turrets pour their damage per second
# into the enemies alive, a volley or blast counting for at most as many enemies as are
# alive. Waves come one second apart. The autoplay runs of tools/balance.py are the real
# test; this model only keeps tables that are plainly unplayable from being written.

SPAWN_DISTANCE = 22       # enemies appear 18 to 28 units from the castle's centre
STEP = 0.05
CASTLE_HP = 5050          # 5000 base, +1 % of the first castle level
TUTORIAL_CASTLE_HP = 416000
TUTORIAL_MULTIPLIER = 1.04
TUTORIAL_TURRETS = {"Tower": 2, "Turret": 2, "TurretSpeed": 2, "TurretDown": 4, "ThunderBolt": 4, "Bounce": 1}
# Enemies one attack of a kind is worth at most, per target of its Extra column.
HITS_PER_TARGET = {"Tower": 1, "Turret": 2, "TurretSpeed": 2, "TurretDown": 1, "ThunderBolt": 1, "Bounce": 3}


def level_enemies(row):
    """[hit points, arrival time, castle damage per second] of every enemy of a level row."""
    strength = int(row[-2])
    boss = row[1] == "Boos"
    hp_factor, harm_factor = (ENEMIES.boss_hp, ENEMIES.boss_harm) if boss else (1, 1)
    speed_factor = ENEMIES.boss_speed if boss else 1
    enemies = []
    for wave, cell in enumerate(row[3:3 + int(row[2])]):
        if "null" in cell:
            continue
        for order in cell.split(";"):
            code, count = order.split("|")
            walk = (SPAWN_DISTANCE - ENEMIES.stop[code]) / (ENEMIES.speed[code] * speed_factor)
            dps = ENEMIES.harm[code] * harm_factor * strength / ENEMIES.period[code]
            enemies += [[ENEMIES.hp[code] * hp_factor * strength, wave + 1.0 + walk, dps, wave + 1.0]
                        for _ in range(SIDES * int(count))]
    return sorted(enemies, key=lambda enemy: enemy[3])


def turret_power(kind, level):
    """(damage per second of one target, enemies one attack is worth) of a turret."""
    row = kind.row(level)
    per_target = float(row[2]) * float(row[3]) / 100
    targets = float(row[5]) if kind.table in ("Tower", "ThunderBolt", "Bounce") else 1
    return per_target, targets * HITS_PER_TARGET[kind.table]


def play(row, turrets, multiplier):
    """Seconds to clear a level and the castle hit points it costs."""
    pending = level_enemies(row)
    alive = []  # [hit points, arrival time, castle damage per second, release time]
    time, castle_loss = 0.0, 0.0
    while pending or alive:
        time += STEP
        while pending and pending[0][3] <= time:
            alive.append(pending.pop(0))
        for per_target, worth in turrets:
            share = per_target * multiplier * STEP
            for enemy in alive[:max(1, int(math.ceil(worth)))]:
                enemy[0] -= share
        alive = [enemy for enemy in alive if enemy[0] > 0]
        castle_loss += sum(enemy[2] * STEP for enemy in alive if enemy[1] <= time)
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
        coins += len(level_enemies(row)) * int(row[-1])
        while coins >= int(kinds["Tower"].row(tower_level)[-2]):
            coins -= int(kinds["Tower"].row(tower_level)[-2])
            tower_level += 1
    tutorial = levels[TUTORIAL_LEVEL - 1]
    turrets = [turret_power(kinds[name], 30) for name, count in TUTORIAL_TURRETS.items() for _ in range(count)]
    seconds, loss = play(tutorial, turrets, TUTORIAL_MULTIPLIER)
    if loss > TUTORIAL_CASTLE_HP / 10 or seconds > 30:
        problems.append(f"tutorial level: cleared in {seconds:.0f} s with {loss:.0f} castle hp lost")
    if max(slow_percent(L) for L in range(1, TURRET_LEVELS + 1)) / 100 >= ENEMIES.slowest():
        problems.append(f"a frost slow reaches the slowest enemy's speed ({ENEMIES.slowest():.2f})")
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
