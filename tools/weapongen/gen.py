# Writes the first-person weapon prefabs, their animators, presets, projectiles and shot effects.
import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "chargen"))
from mesh import Mesh

ASSETS = sys.argv[1]

def write(path, value):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(json.dumps(value, indent=2) + "\n")

def r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v

def vec(*v): return [r(x) for x in v]

# --- animators: clip lengths (seconds) per kind of weapon --------------------------------------
ANIMS = {
    "Pistol":   {"Draw": 0.45, "Hide": 0.3, "Fire": 0.15, "AimFire": 0.15, "Reload": 1.5},
    "SMG":      {"Draw": 0.55, "Hide": 0.35, "Fire": 0.08, "AimFire": 0.08, "Reload": 2.0},
    "Rifle":    {"Draw": 0.7, "Hide": 0.4, "Fire": 0.1, "AimFire": 0.1, "Reload": 2.2},
    "LMG":      {"Draw": 1.0, "Hide": 0.6, "Fire": 0.1, "AimFire": 0.1, "Reload": 4.0},
    "Shotgun":  {"Draw": 0.7, "Hide": 0.4, "Fire": 0.5, "AimFire": 0.5, "Reload": 2.0,
                 "StartReload": 0.35, "Insert": 0.45, "AfterReload": 0.5},
    "Sniper":   {"Draw": 0.9, "Hide": 0.5, "Fire": 0.9, "AimFire": 0.9, "Reload": 2.8,
                 "StartReload": 0.4, "Insert": 0.55, "AfterReload": 0.6},
    "Grenade":  {"Draw": 0.4, "Hide": 0.25, "Fire": 1.0, "QuickFire": 0.7, "Reload": 1.0},
    "Launcher": {"Draw": 0.8, "Hide": 0.5, "Fire": 0.5, "Reload": 2.5},
    "Knife":    {"Draw": 0.35, "Hide": 0.25, "Fire": 0.45, "Reload": 0.5},
}

def animator(kind):
    clips = dict(ANIMS[kind], Idle=1.0)
    states = ["Idle"] + [s for s in clips if s != "Idle"]
    return {"parameters": [],
            "clips": [{"name": s, "length": clips[s], "loop": s == "Idle"} for s in states],
            "layers": [{"name": "Base Layer", "states": [{"name": s, "clip": s} for s in states],
                        "transitions": [{"from": s, "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}
                                        for s in states if s not in ("Idle", "Hide")]}]}

# --- presets ---------------------------------------------------------------------------------------
# Spread is a sideways speed (m/s) at the muzzle against the bullet's speed: x the base factor,
# y the widest; spreadPerSecond is added each frame the trigger is held, decreaseSpreadPerSec
# taken each frame it is not.
SPREAD = {
    "Pistol":  {"spreadMinMax": [0.9, 3.2], "spreadAimMultiplier": 0.35, "spreadPerSecond": 0.08, "decreaseSpreadPerSec": 0.05},
    "Magnum":  {"spreadMinMax": [1.1, 3.8], "spreadAimMultiplier": 0.3, "spreadPerSecond": 0.15, "decreaseSpreadPerSec": 0.04},
    "SMG":     {"spreadMinMax": [1.2, 3.6], "spreadAimMultiplier": 0.5, "spreadPerSecond": 0.045, "decreaseSpreadPerSec": 0.08},
    "Rifle":   {"spreadMinMax": [0.7, 3.0], "spreadAimMultiplier": 0.3, "spreadPerSecond": 0.05, "decreaseSpreadPerSec": 0.06},
    "Burst":   {"spreadMinMax": [0.6, 2.6], "spreadAimMultiplier": 0.3, "spreadPerSecond": 0.06, "decreaseSpreadPerSec": 0.06},
    "LMG":     {"spreadMinMax": [1.4, 4.2], "spreadAimMultiplier": 0.45, "spreadPerSecond": 0.025, "decreaseSpreadPerSec": 0.05},
    "Shotgun": {"spreadMinMax": [5.0, 6.5], "spreadAimMultiplier": 0.8, "spreadPerSecond": 0.5, "decreaseSpreadPerSec": 0.3},
    "Sniper":  {"spreadMinMax": [7.0, 9.0], "spreadAimMultiplier": 0.02, "spreadPerSecond": 1.0, "decreaseSpreadPerSec": 0.2},
    "Launcher": {"spreadMinMax": [0.5, 1.0], "spreadAimMultiplier": 0.5, "spreadPerSecond": 0.1, "decreaseSpreadPerSec": 0.1},
    "None":    {"spreadMinMax": [0, 0], "spreadAimMultiplier": 1, "spreadPerSecond": 0, "decreaseSpreadPerSec": 0},
}
RECOIL = {
    "Pistol":  {"verticalRecoil": 2.0, "horizontalRecoil": 0.6, "recoilSpeed": 6},
    "Magnum":  {"verticalRecoil": 4.5, "horizontalRecoil": 1.2, "recoilSpeed": 4},
    "SMG":     {"verticalRecoil": 1.0, "horizontalRecoil": 0.9, "recoilSpeed": 10},
    "Rifle":   {"verticalRecoil": 1.6, "horizontalRecoil": 0.5, "recoilSpeed": 8},
    "Burst":   {"verticalRecoil": 1.4, "horizontalRecoil": 0.4, "recoilSpeed": 8},
    "LMG":     {"verticalRecoil": 1.2, "horizontalRecoil": 1.0, "recoilSpeed": 6},
    "Shotgun": {"verticalRecoil": 6.0, "horizontalRecoil": 1.5, "recoilSpeed": 3},
    "Sniper":  {"verticalRecoil": 8.0, "horizontalRecoil": 1.0, "recoilSpeed": 2.5},
    "Launcher": {"verticalRecoil": 6.0, "horizontalRecoil": 0.5, "recoilSpeed": 2},
    "None":    {"verticalRecoil": 0, "horizontalRecoil": 0, "recoilSpeed": 1},
}
SHAKE = {
    "Light": {"Duration": 0.15, "amplitude": 0.3, "frequency": 1.2, "aimMultiplier": 0.3},
    "Medium": {"Duration": 0.25, "amplitude": 0.6, "frequency": 1.0, "aimMultiplier": 0.4},
    "Heavy": {"Duration": 0.4, "amplitude": 1.2, "frequency": 0.9, "aimMultiplier": 0.5},
    # Taken hits and blasts: the player's health and the explosions name these.
    "Damage": {"Duration": 0.3, "amplitude": 1.0, "frequency": 1.4, "octaves": 2, "fadeInTime": 0.02},
    "Explosion": {"Duration": 0.9, "amplitude": 2.5, "frequency": 0.8, "octaves": 3, "fadeInTime": 0.05,
                  "burstFrequency": 0.6, "burstContrast": 2},
}
HANDS = {"Default": {"ForwardSpeed": 12, "BackwardSpeed": 6, "NormalOffset": -0.04, "ScopeOffset": -0.015}}

# --- colours --------------------------------------------------------------------------------------
STEEL, BLACK, GUNMETAL, CHROME = [0.3, 0.31, 0.33, 1], [0.08, 0.08, 0.09, 1], [0.2, 0.22, 0.25, 1], [0.78, 0.8, 0.82, 1]
OLIVE, TAN, DARKGREEN, WOOD = [0.33, 0.37, 0.2, 1], [0.72, 0.62, 0.45, 1], [0.16, 0.24, 0.16, 1], [0.45, 0.28, 0.14, 1]
NAVY, BRASS, SKIN, GLOVE, RED = [0.12, 0.16, 0.28, 1], [0.85, 0.68, 0.25, 1], [0.85, 0.68, 0.55, 1], [0.12, 0.12, 0.12, 1], [0.7, 0.12, 0.1, 1]

def box(name, pos, size, colour, prim="Cube", rot=None):
    n = {"name": name, "position": vec(*pos), "scale": vec(*size),
         "components": [{"type": "MeshRenderer", "primitive": prim, "material": "Weapon", "color": colour,
                         "shadowCastingMode": "Off"}]}
    if rot: n["rotation"] = vec(*rot)
    return n

def tube(name, z0, z1, radius, colour, y=0.03):
    # A cylinder lying along +z from z0 to z1 (the primitive is 2 m tall along y).
    return box(name, (0, y, (z0 + z1) / 2), (radius * 2, (z1 - z0) / 2, radius * 2), colour, "Cylinder", (90, 0, 0))

# Body pieces by model style; every model has its grip at the origin and the barrel along +z.
def model_pieces(style, c):
    a, b = c["main"], c.get("second", BLACK)
    if style == "pistol":
        return [box("Slide", (0, 0.035, 0.06), (0.035, 0.035, 0.19), a), box("Frame", (0, 0.005, 0.05), (0.032, 0.025, 0.16), b),
                box("Grip", (0, -0.045, -0.01), (0.03, 0.09, 0.045), b, rot=(-12, 0, 0)),
                box("FrontSight", (0, 0.058, 0.145), (0.006, 0.01, 0.006), BLACK)] + (
               [tube("Suppressor", 0.15, 0.3, 0.018, BLACK, 0.035)] if c.get("suppressor") else [])
    if style == "knife":
        return [box("Handle", (0, 0, 0), (0.03, 0.035, 0.11), b), box("Guard", (0, 0, 0.06), (0.06, 0.04, 0.012), STEEL),
                box("Blade", (0, 0.005, 0.16), (0.006, 0.03, 0.19), a)]
    if style == "grenade":
        return [box("Body", (0, 0.02, 0.04), (0.07, 0.085, 0.07), a, "Sphere"), box("Lever", (0.02, 0.06, 0.04), (0.012, 0.05, 0.02), STEEL)]
    if style == "launcher":
        long = c.get("long", 0.7)
        return [tube("Tube", -0.35, long, c.get("bore", 0.05), a, 0.06), box("Grip", (0, -0.05, 0), (0.03, 0.09, 0.045), b, rot=(-12, 0, 0)),
                box("Foregrip", (0, -0.03, 0.25), (0.03, 0.07, 0.04), b), box("Sight", (0.05, 0.12, 0.1), (0.02, 0.04, 0.05), BLACK)]
    # long guns: smg, rifle, lmg, shotgun, sniper
    length, height = c["length"], c.get("height", 0.07)
    pieces = [box("Receiver", (0, 0.03, 0.08), (0.05, height, 0.3), a),
              tube("Barrel", 0.22, length, c.get("bore", 0.012), c.get("barrel", STEEL)),
              box("Grip", (0, -0.04, 0), (0.03, 0.08, 0.04), b, rot=(-15, 0, 0)),
              box("Stock", (0, 0.01, -0.17), (0.04, 0.08, c.get("stock", 0.22)), c.get("stockColour", b)),
              box("Sight", (0, 0.08, 0.08), (0.02, 0.025, c.get("scope", 0.05)), BLACK)]
    if c.get("magazine"): pieces.append(box("Magazine", (0, -0.06, 0.09), c["magazine"], b, rot=(8, 0, 0)))
    if c.get("pump"): pieces.append(box("Pump", (0, -0.005, 0.32), (0.05, 0.045, 0.12), c["pump"]))
    if c.get("scopeTube"): pieces.append(tube("Scope", 0.0, 0.22, 0.022, BLACK, 0.11))
    if c.get("box"): pieces.append(box("AmmoBox", (0.04, -0.06, 0.1), (0.07, 0.09, 0.12), DARKGREEN))
    return pieces

# Details only the drawn mesh carries: what makes each kind's silhouette at a glance.
def details(style, c):
    a, b = c["main"], c.get("second", BLACK)
    if style == "pistol":
        return [box("Trigger", (0, -0.012, 0.02), (0.006, 0.02, 0.03), BLACK), box("Hammer", (0, 0.05, -0.03), (0.012, 0.02, 0.015), b)]
    if style == "knife":
        return [box("Edge", (0, -0.008, 0.16), (0.004, 0.012, 0.18), CHROME), box("Tip", (0, 0.0, 0.265), (0.005, 0.02, 0.03), CHROME, rot=(30, 0, 0))]
    if style == "grenade":
        return [box("Ring", (0.04, 0.07, 0.04), (0.03, 0.004, 0.03), STEEL, "Cylinder"), box("Cap", (0, 0.065, 0.04), (0.03, 0.02, 0.03), STEEL, "Cylinder")]
    if style == "launcher":
        long = c.get("long", 0.7)
        return [tube("Bell", long - 0.06, long, c.get("bore", 0.05) * 1.25, BLACK, 0.06), tube("Rear", -0.35, -0.29, c.get("bore", 0.05) * 1.15, BLACK, 0.06)]
    length = c["length"]
    out = [box("Handguard", (0, 0.03, 0.3), (0.055, 0.06, 0.16), b), box("Rail", (0, 0.07, 0.1), (0.022, 0.01, 0.28), BLACK),
           box("FrontPost", (0, 0.07, min(length - 0.04, 0.45)), (0.008, 0.03, 0.01), BLACK),
           box("Trigger", (0, -0.015, 0.04), (0.006, 0.025, 0.04), BLACK), box("Butt", (0, 0.0, -0.285), (0.045, 0.11, 0.025), BLACK)]
    if c.get("scopeTube"):
        out += [tube("Objective", 0.17, 0.25, 0.032, BLACK, 0.11), tube("Eyepiece", -0.03, 0.02, 0.028, BLACK, 0.11),
                box("Mount", (0, 0.085, 0.1), (0.02, 0.03, 0.12), BLACK)]
    if c.get("box"): out.append(box("BipodLeft", (0.03, -0.06, length - 0.12), (0.008, 0.14, 0.008), BLACK, rot=(20, 0, 15)))
    if c.get("pump"): out.append(box("Tube", (0, 0.0, 0.3), (0.022, 0.022, 0.3), STEEL))
    return out

def body(i, pieces):
    # The weapon's look as one mesh: a draw call where the pieces took one each.
    m = Mesh()
    for p in pieces:
        comp = p["components"][0]
        m.placed(comp["primitive"], p["position"], p.get("scale", [1, 1, 1]), p.get("rotation"), comp["color"][:3])
    path = "Meshes/Weapons/Weapon_%d" % i
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(m.json() + "\n")
    lo = [min(m.pos[k::3]) for k in range(3)]; hi = [max(m.pos[k::3]) for k in range(3)]
    return {"name": "Body", "components": [{"type": "MeshRenderer", "primitive": "Mesh", "mesh": path,
            "meshBounds": {"center": vec(*((lo[k] + hi[k]) / 2 for k in range(3))), "size": vec(*(hi[k] - lo[k] for k in range(3)))},
            "material": "Weapon", "color": [1, 1, 1, 1], "shadowCastingMode": "Off"}]}

def hands(grip_z, fore_z):
    # Gloved hands on the grip and the fore-end: hidden by the menus, which show the weapon alone.
    return {"name": "hands", "children": [
        box("RightGlove", (0.005, -0.03, grip_z), (0.05, 0.07, 0.09), GLOVE),
        box("LeftGlove", (-0.01, -0.025, fore_z), (0.05, 0.06, 0.08), GLOVE)]}

def muzzle_flash(scale):
    return {"name": "MuzzleFlash", "components": [{"type": "ParticleSystem", "duration": 0.05, "startLifetime": [0.04, 0.07],
            "startSpeed": [0.5, 2.0], "startSize": [0.06 * scale, 0.12 * scale], "startColor": [1, 0.85, 0.4, 1],
            "endColor": [1, 0.4, 0.1, 0], "coneAngle": 20, "maxParticles": 24, "material": "Additive"}]}

def shell_ejector(colour=BRASS):
    return {"name": "ShellEjector", "position": [0.03, 0.04, 0.08], "rotation": [0, 80, 0],
            "components": [{"type": "ParticleSystem", "duration": 0.1, "startLifetime": [0.6, 0.8], "startSpeed": [1.5, 2.5],
                            "startSize": [0.012, 0.015], "startColor": colour, "gravityModifier": 1, "coneAngle": 25,
                            "maxParticles": 20, "simulationSpace": "World", "material": "Brass"}]}

# --- the catalogue's first-person weapons ---------------------------------------------------------
# kind: animator and preset family; style: model; hip/aim: local poses (metres); gun: zr_Gun fields.
def sounds(fire, take="Weapon_Draw", dry="Weapon_DryFire", r1="Reload_MagOut", r2="Reload_MagIn", r3="Reload_Bolt"):
    return {"FireSound": fire, "TakeSound": take, "DryFireSound": dry, "ReloadSound": r1, "ReloadSound2": r2, "ReloadSound3": r3}

PISTOL_HIP, PISTOL_AIM = (0.14, -0.15, 0.3), (0, -0.092, 0.24)
RIFLE_HIP, RIFLE_AIM = (0.16, -0.17, 0.32), (0, -0.11, 0.22)
WEAPONS = {
    0: dict(kind="Pistol", style="pistol", spread="Pistol", recoil="Pistol", shake="Light", hip=PISTOL_HIP, aim=PISTOL_AIM,
            colours={"main": GUNMETAL}, muzzle=0.16,
            gun=dict(sounds("Pistol_Fire"), RecoilAmount=1.6, RecoilSpeed=7, bulletSpeed=260, impactForce=30,
                     aimZoom=52, weaponCameraAimFOV=45, AimSmooth=7, CanAuto=False, CanSemi=False)),
    1: dict(kind="Knife", style="knife", spread="None", recoil="None", shake="Light", hip=(0.18, -0.2, 0.3), aim=(0.18, -0.2, 0.3),
            colours={"main": CHROME, "second": BLACK}, muzzle=0.0,
            gun=dict(sounds("Knife_Swing", r1=None, r2=None, r3=None), RecoilAmount=0.5, RecoilSpeed=8, AimSmooth=5)),
    2: dict(kind="Pistol", style="pistol", spread="Burst", recoil="Pistol", shake="Light", hip=PISTOL_HIP, aim=PISTOL_AIM,
            colours={"main": OLIVE}, muzzle=0.16,
            gun=dict(sounds("Pistol_Fire"), roundsPerBurst=3, lagBetweenShots=0.06, RecoilAmount=1.2, RecoilSpeed=8,
                     bulletSpeed=260, impactForce=30, aimZoom=50, weaponCameraAimFOV=45, AimSmooth=7, CanAuto=False)),
    3: dict(kind="Shotgun", style="long", spread="Shotgun", recoil="Shotgun", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.1, 0.2),
            colours={"main": STEEL, "second": WOOD, "length": 0.62, "bore": 0.02, "pump": WOOD, "stockColour": WOOD}, muzzle=0.3,
            gun=dict(sounds("Shotgun_Fire", r1=None, r2=None, r3="Shotgun_Pump"), pelletsPerShot=10, delayForSecondFireSound=0.45,
                     reloadPer="Bullet", RecoilAmount=5, RecoilSpeed=3, bulletSpeed=180, impactForce=25, aimZoom=55,
                     weaponCameraAimFOV=50, AimSmooth=6),
            anim=dict(Reload_1=None, Reload_2="Reload_ShellIn", Reload_3="Shotgun_Pump")),
    4: dict(kind="SMG", style="long", spread="SMG", recoil="SMG", shake="Light", hip=RIFLE_HIP, aim=(0, -0.105, 0.2),
            colours={"main": OLIVE, "length": 0.42, "magazine": (0.03, 0.14, 0.04), "stock": 0.14}, muzzle=0.18,
            gun=dict(sounds("SMG_Fire"), RecoilAmount=0.55, RecoilSpeed=10, bulletSpeed=220, impactForce=25,
                     aimZoom=54, weaponCameraAimFOV=45, AimSmooth=8)),
    5: dict(kind="Rifle", style="long", spread="Burst", recoil="Burst", shake="Medium", hip=RIFLE_HIP, aim=RIFLE_AIM,
            colours={"main": TAN, "length": 0.62, "magazine": (0.03, 0.15, 0.06)}, muzzle=0.22,
            gun=dict(sounds("Rifle_Fire"), roundsPerBurst=3, lagBetweenShots=0.08, RecoilAmount=1.1, RecoilSpeed=8,
                     bulletSpeed=320, impactForce=45, aimZoom=45, weaponCameraAimFOV=40, AimSmooth=7)),
    6: dict(kind="Sniper", style="long", spread="Sniper", recoil="Sniper", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.135, 0.2),
            colours={"main": NAVY, "length": 0.8, "scopeTube": True, "scope": 0.02, "stock": 0.26}, muzzle=0.26,
            gun=dict(sounds("Sniper_Fire", r1=None, r2=None, r3="Sniper_Bolt"), delayForSecondFireSound=0.35, semiReloadDuration=0.9,
                     reloadPer="Bullet", RecoilAmount=7, RecoilSpeed=3, bulletSpeed=700, impactForce=120, aimZoom=18,
                     weaponCameraAimFOV=20, AimSmooth=6, CanAuto=False, CanSemi=False, CrossHairScale=10),
            anim=dict(Reload_1="Reload_Bolt", Reload_2="Reload_ShellIn", Reload_3="Sniper_Bolt")),
    7: dict(kind="Pistol", style="pistol", spread="Magnum", recoil="Magnum", shake="Medium", hip=PISTOL_HIP, aim=PISTOL_AIM,
            colours={"main": CHROME, "second": WOOD}, muzzle=0.22,
            gun=dict(sounds("Pistol_Fire"), RecoilAmount=4, RecoilSpeed=4, bulletSpeed=320, impactForce=80,
                     aimZoom=48, weaponCameraAimFOV=42, AimSmooth=6, CanAuto=False, CanSemi=False)),
    8: dict(kind="Rifle", style="long", spread="Rifle", recoil="Rifle", shake="Medium", hip=RIFLE_HIP, aim=RIFLE_AIM,
            colours={"main": TAN, "second": BLACK, "length": 0.66, "magazine": (0.03, 0.16, 0.06)}, muzzle=0.22,
            gun=dict(sounds("Rifle_Fire"), RecoilAmount=0.9, RecoilSpeed=8, bulletSpeed=320, impactForce=45,
                     aimZoom=45, weaponCameraAimFOV=40, AimSmooth=7)),
    9: dict(kind="Shotgun", style="long", spread="Shotgun", recoil="Shotgun", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.1, 0.2),
            colours={"main": GUNMETAL, "second": WOOD, "length": 0.5, "bore": 0.024, "stockColour": WOOD, "height": 0.06}, muzzle=0.32,
            gun=dict(sounds("Shotgun_Fire", r1="Reload_ShellIn", r2="Reload_ShellIn", r3=None), pelletsPerShot=8,
                     reloadPer="Magazine", RecoilAmount=6, RecoilSpeed=3, bulletSpeed=170, impactForce=25, aimZoom=56,
                     weaponCameraAimFOV=52, AimSmooth=6)),
    10: dict(kind="Grenade", style="grenade", spread="None", recoil="None", shake="Light", hip=(0.16, -0.2, 0.3), aim=(0.16, -0.2, 0.3),
             colours={"main": DARKGREEN}, muzzle=0.0, projectile="Projectiles/FragGrenade",
             gun=dict(sounds("Grenade_Throw", r1=None, r2=None, r3=None), DelayFire=0.35, RecoilAmount=0, RecoilSpeed=5, AimSmooth=5)),
    11: dict(kind="Launcher", style="launcher", spread="Launcher", recoil="Launcher", shake="Heavy", hip=(0.17, -0.2, 0.3), aim=(0, -0.15, 0.22),
             colours={"main": OLIVE, "long": 0.45, "bore": 0.045}, muzzle=0.5, projectile="Projectiles/LauncherGrenade",
             loaded=("Round", 0.42, 0.035, BRASS),
             gun=dict(sounds("Launcher_Fire", r1="Reload_ShellIn", r2="Reload_Bolt", r3=None), DelayFire=0.05, RecoilAmount=6,
                      RecoilSpeed=2, aimZoom=50, weaponCameraAimFOV=48, AimSmooth=5)),
    12: dict(kind="LMG", style="long", spread="LMG", recoil="LMG", shake="Medium", hip=RIFLE_HIP, aim=RIFLE_AIM,
             colours={"main": DARKGREEN, "length": 0.75, "box": True, "height": 0.09, "bore": 0.016}, muzzle=0.24,
             gun=dict(sounds("Rifle_Fire"), RecoilAmount=0.7, RecoilSpeed=6, bulletSpeed=300, impactForce=50,
                      aimZoom=48, weaponCameraAimFOV=42, AimSmooth=5, CanSemi=False, CanSingle=False)),
    13: dict(kind="Sniper", style="long", spread="Sniper", recoil="Sniper", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.135, 0.2),
             colours={"main": BLACK, "second": GUNMETAL, "length": 0.9, "scopeTube": True, "scope": 0.02, "bore": 0.018,
                      "magazine": (0.03, 0.08, 0.07), "stock": 0.28}, muzzle=0.3,
             gun=dict(sounds("Sniper_Fire", r3="Sniper_Bolt"), delayForSecondFireSound=0.4, semiReloadDuration=1.2,
                      reloadPer="Magazine", RecoilAmount=10, RecoilSpeed=2.5, bulletSpeed=850, impactForce=160, aimZoom=14,
                      weaponCameraAimFOV=18, AimSmooth=5, CanAuto=False, CanSemi=False, CrossHairScale=10)),
    14: dict(kind="Pistol", style="pistol", spread="Pistol", recoil="Pistol", shake="Light", hip=PISTOL_HIP, aim=PISTOL_AIM,
             colours={"main": BLACK, "suppressor": True}, muzzle=0.08,
             gun=dict(sounds("Pistol_Fire"), ShotSoundVolume=0.4, RecoilAmount=1.2, RecoilSpeed=8, bulletSpeed=250,
                      impactForce=25, aimZoom=52, weaponCameraAimFOV=45, AimSmooth=7, CanAuto=False, CanSemi=False)),
    15: dict(kind="Pistol", style="pistol", spread="Pistol", recoil="Pistol", shake="Light", hip=PISTOL_HIP, aim=PISTOL_AIM,
             colours={"main": STEEL}, muzzle=0.14,
             gun=dict(sounds("Pistol_Fire"), RecoilAmount=1.4, RecoilSpeed=8, bulletSpeed=250, impactForce=25,
                      aimZoom=52, weaponCameraAimFOV=45, AimSmooth=7, CanAuto=False, CanSemi=False)),
    16: dict(kind="Rifle", style="long", spread="Burst", recoil="Burst", shake="Medium", hip=RIFLE_HIP, aim=RIFLE_AIM,
             colours={"main": GUNMETAL, "second": TAN, "length": 0.7, "magazine": (0.03, 0.16, 0.06), "scope": 0.12}, muzzle=0.24,
             gun=dict(sounds("Rifle_Fire"), roundsPerBurst=3, lagBetweenShots=0.07, RecoilAmount=1.5, RecoilSpeed=7,
                      bulletSpeed=340, impactForce=55, aimZoom=40, weaponCameraAimFOV=36, AimSmooth=7)),
    17: dict(kind="Launcher", style="launcher", spread="Launcher", recoil="Launcher", shake="Heavy", hip=(0.18, -0.18, 0.25), aim=(0, -0.14, 0.2),
             colours={"main": DARKGREEN, "long": 0.75, "bore": 0.055}, muzzle=0.78, projectile="Projectiles/Rocket",
             loaded=("Warhead", 0.8, 0.05, RED),
             gun=dict(sounds("Launcher_Fire", r1="Reload_MagOut", r2="Reload_MagIn", r3=None), DelayFire=0.08, RecoilAmount=7,
                      RecoilSpeed=2, aimZoom=45, weaponCameraAimFOV=44, AimSmooth=4)),
    18: dict(kind="Sniper", style="long", spread="Sniper", recoil="Sniper", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.135, 0.2),
             colours={"main": [0.5, 0.1, 0.1, 1], "second": BLACK, "length": 0.85, "scopeTube": True, "scope": 0.02, "bore": 0.02,
                      "magazine": (0.03, 0.09, 0.08), "stock": 0.26}, muzzle=0.32,
             gun=dict(sounds("Sniper_Fire", r3="Sniper_Bolt"), delayForSecondFireSound=0.4, semiReloadDuration=1.0,
                      reloadPer="Magazine", RecoilAmount=9, RecoilSpeed=2.5, bulletSpeed=800, impactForce=200, aimZoom=16,
                      weaponCameraAimFOV=18, AimSmooth=5, CanAuto=False, CanSemi=False, CrossHairScale=10)),
    19: dict(kind="Shotgun", style="long", spread="Shotgun", recoil="Shotgun", shake="Heavy", hip=RIFLE_HIP, aim=(0, -0.1, 0.2),
             colours={"main": BLACK, "second": GUNMETAL, "length": 0.6, "bore": 0.02, "magazine": (0.04, 0.1, 0.06)}, muzzle=0.3,
             # A semi-automatic shotgun: no pump to work, so the hands jump with each shot instead.
             gun=dict(sounds("Shotgun_Fire", r1=None, r2=None, r3=None), pelletsPerShot=8, reloadPer="Bullet", RecoilAmount=3.5,
                      RecoilSpeed=4, bulletSpeed=180, impactForce=25, aimZoom=55, weaponCameraAimFOV=50, AimSmooth=6,
                      useHandsShaker=True),
             anim=dict(Reload_1=None, Reload_2="Reload_ShellIn", Reload_3="Reload_Bolt")),
}

def muzzle_z(w):
    c = w["colours"]
    if w["style"] == "pistol": return 0.3 if c.get("suppressor") else 0.16
    if w["style"] == "launcher": return c.get("long", 0.7)
    if w["style"] in ("knife", "grenade"): return 0.1
    return c["length"]

def weapon(i, w):
    kind = w["kind"]
    mz = muzzle_z(w)
    y = 0.06 if w["style"] == "launcher" else 0.03
    children = [hands(0.0, 0.1 if w["style"] == "pistol" else 0.28),
                body(i, model_pieces(w["style"], w["colours"]) + details(w["style"], w["colours"]))]
    muzzle = {"name": "MuzzlePoint", "position": vec(0, y, mz)}
    if w["muzzle"] > 0: muzzle["children"] = [muzzle_flash(w["muzzle"] / 0.2)]
    children += [muzzle, {"name": "LeftHandPoint", "position": vec(-0.01, -0.02, 0.1 if w["style"] == "pistol" else 0.28)}]
    if w["style"] not in ("knife", "grenade", "launcher"): children.append(shell_ejector())
    loaded = []
    if "loaded" in w:
        name, z, radius, colour = w["loaded"]
        children.append(box(name, (0, y, z), (radius * 2, radius * 2, radius * 3), colour, "Sphere"))
        loaded = ["Model/" + name]
    gun = {"type": "zr_Gun", "GunID": i, "BulletName": "bullet", "AimPosition": vec(*w["aim"]),
           "spreadPresent": "Weapons/Presets/Spread_" + w["spread"], "recoilPresent": "Weapons/Presets/Recoil_" + w["recoil"],
           "shakerPresent": "Weapons/Presets/Shake_" + w["shake"], "handsShakerData": "Weapons/Presets/Hands_Default",
           "muzzlePoint": "Model/MuzzlePoint", "hands": "Model/hands", "leftHandPoint": "Model/LeftHandPoint"}
    if w["muzzle"] > 0: gun["muzzleFlash"] = "Model/MuzzlePoint/MuzzleFlash"
    if w["style"] not in ("knife", "grenade", "launcher"): gun["shell"] = "Model/ShellEjector"
    if "projectile" in w: gun["grenade"] = w["projectile"]
    if loaded: gun["OnAmmoLauncher"] = loaded
    if kind == "Launcher": gun["WeaponBinding"] = ""
    for k, v in w["gun"].items():
        if v is not None: gun[k] = v
    anim = {"type": "zr_WeaponAnimationData", "m_source": "", "FireSpeed": 1, "DrawSpeed": 1, "HideSpeed": 1, "InsertSpeed": 1}
    for k, v in w.get("anim", {}).items():
        if v is not None: anim[k] = v
    components = [gun, anim, {"type": "WeaponAnimation"}, {"type": "AudioSource", "playOnAwake": False}]
    if kind == "Launcher": components.append({"type": "zr_LauncherBinding"})
    return {"name": "Weapon_%d" % i, "position": vec(*w["hip"]), "components": components, "children": [
        {"name": "Model", "components": [{"type": "Animator", "controller": "Weapons/Animation/" + kind}], "children": children}]}

# --- projectiles and shot effects -------------------------------------------------------------------
def projectile(name, radius, colour, speed, gravity, fuse, impact, mass, blast="explosion", reach=6):
    return {"name": name, "tag": "Projectile", "layer": 13, "components": [
        {"type": "Rigidbody", "mass": mass, "useGravity": gravity, "collisionDetectionMode": "Continuous", "drag": 0.05},
        {"type": "SphereCollider", "radius": 0.5, "bounciness": 0.3 if not impact else 0},
        {"type": "MeshRenderer", "primitive": "Sphere", "material": "Weapon", "color": colour},
        {"type": "Projectile", "launchSpeed": speed, "fuseTime": fuse, "explodeOnImpact": impact, "explosionRadius": reach,
         "explosionEffect": blast, "maxLifeTime": 8}],
        "scale": [radius * 2] * 3}

# How an effect goes back to the kit's pool: after its time, or as its own component says.
def returner(life):
    return {"type": "PoolReturn", "lifeTime": life}

def decal_return(life):
    return {"type": "DecalDestroyer", "Pooled": True, "lifeTime": life}

def blast(life, shaker):
    # The blast's damage and camera shake; it goes back to the pool after half of DisappearIn.
    return {"type": "zr_ExplosionDamage", "DisappearIn": life * 2, "shakerPresent": "Weapons/Presets/Shake_" + shaker,
            "shakerKey": "shakerKey"}

def effect(name, life, particles, extra=None, children=None, back=returner):
    comps = [back(life)]
    comps += [dict({"type": "ParticleSystem", "playOnAwake": True, "simulationSpace": "World"}, **p) for p in particles]
    node = {"name": name, "components": comps + (extra or [])}
    if children: node["children"] = children
    return node

def explosion(name, scale):
    # A grenade's (and, larger and louder, a launcher round's) blast: fire, smoke, a flickering
    # flash, the bang, its damage and its shake.
    return effect(name, 3, [
        {"duration": 0.3, "bursts": [{"time": 0, "count": int(30 * scale)}], "startLifetime": [0.3, 0.6],
         "startSpeed": [4 * scale, 9 * scale], "startSize": [0.3 * scale, 0.7 * scale], "startColor": [1, 0.75, 0.3, 1],
         "endColor": [0.8, 0.2, 0.05, 0], "coneAngle": 180, "maxParticles": int(40 * scale), "material": "Additive"},
        {"duration": 1.0, "bursts": [{"time": 0.05, "count": int(20 * scale)}], "startLifetime": [1.2, 2.2],
         "startSpeed": [0.5, 2 * scale], "startSize": [0.8 * scale, 1.4 * scale], "sizeOverLifetime": 2.5,
         "startColor": [0.25, 0.24, 0.22, 0.8], "endColor": [0.3, 0.3, 0.3, 0], "gravityModifier": -0.05, "coneAngle": 180,
         "maxParticles": int(24 * scale), "material": "Smoke"}],
        [{"type": "Light", "lightType": "Point", "color": [1, 0.7, 0.3], "intensity": 3 * scale, "range": 8 * scale},
         {"type": "LightFlickering", "minWaitTime": 0.03, "maxWaitTime": 0.09},
         {"type": "AudioSource", "clip": "Explosion", "playOnAwake": True, "spatialBlend": 1}],
        back=lambda life: blast(life, "Explosion"))

def main():
    for kind in ANIMS: write("Weapons/Animation/%s.json" % kind, animator(kind))
    for name, values in SPREAD.items(): write("Weapons/Presets/Spread_%s.json" % name, values)
    for name, values in RECOIL.items(): write("Weapons/Presets/Recoil_%s.json" % name, values)
    for name, values in SHAKE.items(): write("Weapons/Presets/Shake_%s.json" % name, values)
    for name, values in HANDS.items(): write("Weapons/Presets/Hands_%s.json" % name, values)
    for i, w in WEAPONS.items(): write("Weapons/Weapon_%d.json" % i, weapon(i, w))
    write("Projectiles/FragGrenade.json", projectile("FragGrenade", 0.045, DARKGREEN, 14, True, 2.5, False, 0.4))
    write("Projectiles/LauncherGrenade.json", projectile("LauncherGrenade", 0.03, BRASS, 38, True, 0, True, 0.25,
                                                         "explosionLauncher", 5))
    write("Projectiles/Rocket.json", projectile("Rocket", 0.05, RED, 45, False, 0, True, 1.5, "explosionLauncher", 6))
    write("Effects/Bullet.json", {"name": "bullet", "components": [
        {"type": "zr_Bullet", "HittableLayers": ["Default", "Water", "Ground", "HitBox", "Player"], "Trail": ""},
        {"type": "TrailRenderer", "time": 0.06, "startWidth": 0.015, "endWidth": 0, "minVertexDistance": 0.2,
         "material": "Tracer", "color": [1, 0.9, 0.6, 0.8]}]})
    write("Effects/Decal.json", effect("decalc", 5, [
        {"duration": 0.1, "bursts": [{"time": 0, "count": 6}], "startLifetime": [0.2, 0.4], "startSpeed": [1, 3],
         "startSize": [0.02, 0.04], "startColor": [0.75, 0.7, 0.6, 1], "endColor": [0.5, 0.48, 0.45, 0], "gravityModifier": 0.6,
         "coneAngle": 35, "maxParticles": 12, "material": "Dust"}],
        # The hole is a child: the pool hands its copies out at the scale of 1 they were made with.
        # Its picture (tools/icongen) is the dark hole in a fading rim; the tint keeps it blended.
        children=[{"name": "Hole", "scale": [0.1, 0.1, 1], "components": [
            {"type": "MeshRenderer", "primitive": "Quad", "material": "Decal", "texture": "Effects/BulletHole",
             "color": [1, 1, 1, 0.95], "shadowCastingMode": "Off"}]}],
        back=decal_return))
    write("Effects/Blood.json", effect("blood", 1.5, [
        {"duration": 0.1, "bursts": [{"time": 0, "count": 10}], "startLifetime": [0.25, 0.5], "startSpeed": [1.5, 3.5],
         "startSize": [0.03, 0.06], "startColor": [0.55, 0.02, 0.02, 1], "endColor": [0.35, 0, 0, 0], "gravityModifier": 1,
         "coneAngle": 40, "maxParticles": 16, "material": "Blood"}], back=decal_return))
    write("Effects/ExplosionBlood.json", effect("explosionBlood", 3, [
        {"duration": 0.2, "bursts": [{"time": 0, "count": 40}], "startLifetime": [0.5, 1.0], "startSpeed": [3, 7],
         "startSize": [0.05, 0.12], "startColor": [0.55, 0.02, 0.02, 1], "endColor": [0.3, 0, 0, 0], "gravityModifier": 1,
         "coneAngle": 180, "maxParticles": 48, "material": "Blood"}]))
    for name, scale in (("explosion", 1.0), ("explosionLauncher", 1.3)):
        write("Effects/" + name[0].upper() + name[1:] + ".json", explosion(name, scale))

main()
