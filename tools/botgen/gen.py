# Writes the bots' data: the tier table (assets/ScriptableObjects/AI/BotTiersContainer.json) and
# the gun model a bot holds for every weapon the tiers use (assets/BotWeapon/P_BotWeapon_{id}.json).
import json, os, sys

ASSETS = sys.argv[1]

def write(path, value):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(json.dumps(value, indent=2) + "\n")

def r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v

# --- tiers -------------------------------------------------------------------------------------
# Tier numbers follow the player's best weapon tier (weapons reach tier 5) plus one for the
# valiant missions. Per role: the weapon by tier number, and values at tier 0 with their growth
# per tier. Damage is per trigger pull (a shotgun's is split over its pellets); Spread is the
# bullet's sideways speed in m/s against its 300 m/s (MaxSpread 1), so 6 is about ±1.1 degrees.
TOP_TIER = 6
# How human a role fights, by tier: seconds a target must be in sight before the first shot,
# degrees off the aim point on the first shot (halving each second in sight), and the share of
# full health below which the bot looks for cover; each (tier 0, growth per tier).
FIGHTING = {
    "AssaultOne": {"ReactionTime": (0.6, -0.05), "AimError": (3.5, -0.35), "CoverThreshold": (0.45, -0.03)},
    "AssaultTwo": {"ReactionTime": (0.6, -0.05), "AimError": (3.0, -0.3), "CoverThreshold": (0.45, -0.03)},
    "ShotgunOne": {"ReactionTime": (0.5, -0.04), "AimError": (4.5, -0.45), "CoverThreshold": (0.35, -0.02)},
    "SniperOne": {"ReactionTime": (0.9, -0.07), "AimError": (1.4, -0.13), "CoverThreshold": (0.55, -0.03)},
}
ROLES = {
    "AssaultOne": {"weapons": {0: 4, 4: 12}, "Health": (95, 14), "Speed": (3.7, 0.05), "AttackRate": (0.13, -0.004),
                   "Damage": (7.5, 1.1), "Spread": (6.5, -0.4), "Bullets": (30, 4)},
    "AssaultTwo": {"weapons": {0: 8, 4: 5}, "Health": (105, 15), "Speed": (3.4, 0.05), "AttackRate": (0.17, -0.004),
                   "Damage": (10, 1.4), "Spread": (5, -0.3), "Bullets": (30, 2)},
    "ShotgunOne": {"weapons": {0: 3, 5: 19}, "Health": (125, 18), "Speed": (4.0, 0.05), "AttackRate": (0.95, -0.04),
                   "Damage": (55, 7), "Spread": (16, -0.5), "Bullets": (6, 0.5)},
    "SniperOne": {"weapons": {0: 6, 4: 13}, "Health": (80, 11), "Speed": (3.1, 0.05), "AttackRate": (1.7, -0.08),
                  "Damage": (55, 8), "Spread": (2.5, -0.2), "Bullets": (5, 0)},
}

def weapon_for(role, n):
    table = ROLES[role]["weapons"]
    return table[max(t for t in table if t <= n)]

# Health and damage over the lines above, tuned with the balance report (zrsim --balance): a
# bot lives long enough for a free-for-all's pace of 20-28 kills a minute, and the autopilot (an
# average player) wins about half its matches against bots of its own tier.
SCALED = {"Health": 2.0, "Damage": 1.5}
# Tier 0 is met only in missions (a new player's weapons are tier 1 already, and free-for-alls
# and team matches meet the player's tier): recruits, with half the health and damage of the
# line, slower on the trigger and looser in their aim, so a player with one life beats a
# mission's handful of them.
RECRUITS = 0.5
RECRUIT_SLACK = {"ReactionTime": 1.5, "AimError": 1.5}

def tier(role, n):
    v = ROLES[role]
    grow = lambda key: (v[key][0] + v[key][1] * n) * SCALED.get(key, 1.0) * (RECRUITS if n == 0 and key in SCALED else 1.0)
    fight = lambda key: r((FIGHTING[role][key][0] + FIGHTING[role][key][1] * n) *
                          (RECRUIT_SLACK.get(key, 1.0) if n == 0 else 1.0))
    return {"Number": n, "Type": role, "Health": r(grow("Health")), "Speed": r(grow("Speed")),
            "AttackRate": r(grow("AttackRate")), "Damage": r(grow("Damage")), "Spread": r(grow("Spread")),
            "MaxSpread": 1, "Bullets": int(grow("Bullets")), "WeaponId": weapon_for(role, n),
            "ReactionTime": fight("ReactionTime"), "AimError": fight("AimError"),
            "CoverThreshold": fight("CoverThreshold")}

# --- gun models --------------------------------------------------------------------------------
# Held in the right hand's WeaponHolder, barrel along +z; the fire point at the muzzle, the left
# hand's grip on the fore-end. Sounds by clip name.
MODELS = {
    3: {"length": 0.75, "colour": [0.35, 0.24, 0.16, 1], "fire": "Shotgun_Fire", "reload": ["Reload_ShellIn", "Shotgun_Pump"]},
    4: {"length": 0.45, "colour": [0.15, 0.15, 0.17, 1], "fire": "SMG_Fire", "reload": ["Reload_MagOut", "Reload_MagIn"]},
    5: {"length": 0.8, "colour": [0.3, 0.32, 0.26, 1], "fire": "Rifle_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Reload_Bolt"]},
    6: {"length": 1.05, "colour": [0.22, 0.28, 0.2, 1], "fire": "Sniper_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Sniper_Bolt"]},
    8: {"length": 0.75, "colour": [0.2, 0.2, 0.2, 1], "fire": "Rifle_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Reload_Bolt"]},
    12: {"length": 0.9, "colour": [0.18, 0.2, 0.16, 1], "fire": "Rifle_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Reload_Bolt"]},
    13: {"length": 1.2, "colour": [0.12, 0.12, 0.12, 1], "fire": "Sniper_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Sniper_Bolt"]},
    19: {"length": 0.8, "colour": [0.25, 0.25, 0.28, 1], "fire": "Shotgun_Fire", "reload": ["Reload_MagOut", "Reload_MagIn", "Shotgun_Pump"]},
}

def look(weapon_id, length):
    # The player's model of the same weapon (tools/weapongen's mesh), scaled so its muzzle meets
    # the fire point, where the bullets start.
    with open(os.path.join(ASSETS, "Weapons/Weapon_%d.json" % weapon_id)) as f: gun = json.load(f)
    parts = {c["name"]: c for c in gun["children"][0]["children"]}
    k = length / parts["MuzzlePoint"]["position"][2]
    renderer = dict(parts["Body"]["components"][0])
    return {"name": "Body", "scale": [r(k)] * 3, "components": [renderer]}

def model(weapon_id, m):
    length, c = m["length"], m["colour"]
    flash = {"type": "ParticleSystem", "duration": 0.05, "startLifetime": [0.04, 0.07], "startSpeed": [0.5, 2.0],
             "startSize": [0.08, 0.16], "startColor": [1, 0.85, 0.4, 1], "endColor": [1, 0.4, 0.1, 0],
             "coneAngle": 20, "maxParticles": 24, "material": "Additive"}
    return {"name": "P_BotWeapon_%d" % weapon_id,
            "components": [{"type": "BotWeapon", "FirePoint": "FirePoint", "LeftHandPoint": "LeftHandPoint",
                            "MuzzleFlash": "FirePoint/MuzzleFlash", "FireSound": m["fire"], "ReloadSounds": m["reload"],
                            "Position": [0, 0.02, 0.04], "Rotation": [0, 0, 0]}],
            "children": [look(weapon_id, length),
                         {"name": "FirePoint", "position": [0, 0.04, r(length)], "children": [
                             {"name": "MuzzleFlash", "components": [flash]}]},
                         {"name": "LeftHandPoint", "position": [0, 0, r(length * 0.55)]}]}

def main():
    tiers = [tier(role, n) for n in range(TOP_TIER + 1) for role in ROLES]
    write("ScriptableObjects/AI/BotTiersContainer.json", {"Tiers": tiers})
    used = sorted({t["WeaponId"] for t in tiers})
    missing = [w for w in used if w not in MODELS]
    if missing: sys.exit("no gun model for weapon ids %s" % missing)
    for weapon_id in used: write("BotWeapon/P_BotWeapon_%d.json" % weapon_id, model(weapon_id, MODELS[weapon_id]))

if __name__ == "__main__":
    main()
