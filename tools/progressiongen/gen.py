# Writes the battle pass's twelve seasons (assets/BattlePassItems.json) and the daily-task pool
# (assets/DailyTasksData.json).   python3 tools/progressiongen/gen.py assets
#
# The sums behind them: a five-minute match brings about 1300 experience (3 a second played, 50 a
# kill, 100 for a win), so a player of four matches a day earns about 5000 a day. A season is 30
# levels: level 1 is free at once (a first reward on the first visit), then 2000 rising by 100 a
# level, 98600 in all: four matches a day finish it in about three weeks, two a day reach about
# level 25, and the last levels can be bought (500 coins for 500 experience). The free track pays
# about 8700 coins with parts, armour and launcher items; the premium track about 16500 coins, more
# parts and one of the three weapons only the battle pass gives. The featured weapons change every
# season.
import json, os, sys

ASSETS = sys.argv[1] if len(sys.argv) > 1 else "assets"
LEVELS = 30
SEASONS = 12

# Weapons only the battle pass gives (a weapon reward marks it, so the arsenal stops selling it):
# the Sidewinder RPG, the Hailstorm and the Ghost SD, one a season in turn at the premium track's
# last level, with their parts along the way so it can be upgraded when it comes.
EXCLUSIVE = [17, 19, 14]
# Parts of weapons the arsenal sells: a cheaper one on the free track, a dearer one on premium.
FEATURED_COMMON = [8, 4, 3, 0, 15, 9, 2, 5, 7, 1, 8, 4]
FEATURED_PREMIUM = [12, 13, 16, 18, 5, 7, 2, 12, 13, 16, 18, 3]


def coins(count):
    return {"type": "Coins", "id": 0, "count": count}


def parts(weapon, count):
    return {"type": "WeaponPart", "id": weapon, "count": count}


def armor(count):
    return {"type": "Armor", "id": 0, "count": count}


def mgl(count):
    return {"type": "MGL", "id": 0, "count": count}


def weapon(weapon_id):
    return {"type": "Weapon", "id": weapon_id, "count": 1}


def level_exp(k):
    return 0 if k == 0 else 2000 + 100 * (k - 1)


def common_reward(k, season):
    step = k % 5
    if k == LEVELS - 1:
        return coins(2500)
    if step == 0:
        return coins(300 + 20 * k)
    if step == 1:
        return parts(FEATURED_COMMON[season], 5 + k // 5)
    if step == 2:
        return armor(3 if k >= 15 else 2)
    if step == 3:
        return coins(250 + 15 * k)
    return mgl(2 if k >= 15 else 1)


def premium_reward(k, season):
    step = k % 5
    exclusive = EXCLUSIVE[season % len(EXCLUSIVE)]
    if k == LEVELS - 1:
        return weapon(exclusive)
    if k == 0:
        return coins(1000)
    if step == 0:
        return coins(1000 + 50 * k)
    if step == 1:
        return parts(FEATURED_PREMIUM[season], 10 + 2 * (k // 5))
    if step == 2:
        return parts(exclusive, 12)
    if step == 3:
        return armor(4) if (k // 5) % 2 == 0 else mgl(2)
    return coins(800 + 40 * k)


def season(index):
    return {"items": [{"exp": level_exp(k), "common": common_reward(k, index), "premium": premium_reward(k, index)}
                      for k in range(LEVELS)]}


# The pool of daily tasks. A task's id is its position and stored tasks refer to it: only ever
# append. Three a day at about 250 coins' worth each: with two or three done a day they add
# about half of what four matches pay (1100 coins).
TASKS = [
    ("EndMatch", 2, coins(150)),
    ("EndMatch", 3, armor(2)),
    ("EndMatch", 5, coins(400)),
    ("VictoryMatch", 1, coins(150)),
    ("VictoryMatch", 2, mgl(1)),
    ("VictoryMatch", 3, coins(450)),
    ("EnemiesKilled", 10, coins(150)),
    ("EnemiesKilled", 20, parts(4, 5)),
    ("EnemiesKilled", 35, coins(500)),
    ("EnemiesKilledGrenade", 2, armor(2)),
    ("EnemiesKilledGrenade", 4, coins(250)),
    ("EnemiesKilledGrenade", 6, coins(450)),
    ("GetCurrency", 800, armor(1)),
    ("GetCurrency", 1500, coins(200)),
    ("GetCurrency", 3000, parts(8, 5)),
]


def write(name, field, lines):
    # One level or task a line, so a change reads as a change of that line.
    with open(os.path.join(ASSETS, name + ".json"), "w") as f:
        f.write('{"%s": [\n' % field)
        f.write(",\n".join(lines))
        f.write("\n]}\n")


def rows(items):
    return ["  " + json.dumps(item) for item in items]


def main():
    seasons = [season(i) for i in range(SEASONS)]
    with open(os.path.join(ASSETS, "BattlePassItems.json"), "w") as f:
        f.write('{"_seasons": [\n')
        f.write(",\n".join(' {"items": [\n' + ",\n".join(rows(s["items"])) + "\n ]}" for s in seasons))
        f.write("\n]}\n")
    write("DailyTasksData", "allTasks",
          rows([{"type": t, "maxProgress": n, "reward": r} for t, n, r in TASKS]))
    free = sum(l["common"]["count"] for l in seasons[0]["items"] if l["common"]["type"] == "Coins")
    paid = sum(l["premium"]["count"] for l in seasons[0]["items"] if l["premium"]["type"] == "Coins")
    total = sum(l["exp"] for l in seasons[0]["items"])
    print("season 1: %d experience, free coins %d, premium coins %d" % (total, free, paid))


main()
