# Writes the characters' look under assets/: low-poly human bodies skinned to the bone set the
# hit boxes and the ragdoll use (Meshes/Characters/Bot_<k>.json, each with a plainer far mesh),
# in a few builds, skins and kits so nine bots are not copies; the player's first-person arms with
# hands (Meshes/Characters/Arms.json); and the body's animation clips (Characters/Bot/Clips.json),
# which only the client plays. Clothing vertices carry a tint weight: the client paints them in
# the colour of the bot's side.
#   python3 tools/chargen/gen.py assets
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# Where each bone stands in the rest pose (the prefab's skeleton, identity rotations), metres.
BONES = {"Hips": (0, 0.95, 0), "Spine": (0, 1.05, 0), "Chest": (0, 1.30, 0), "Neck": (0, 1.52, 0), "Head": (0, 1.62, 0)}
for side, s in (("Left", -1), ("Right", 1)):
    BONES.update({side + "Shoulder": (s * 0.08, 1.48, 0), side + "UpperArm": (s * 0.20, 1.48, 0),
                  side + "LowerArm": (s * 0.48, 1.48, 0), side + "Hand": (s * 0.74, 1.48, 0),
                  side + "UpperLeg": (s * 0.1, 0.90, 0), side + "LowerLeg": (s * 0.1, 0.45, 0),
                  side + "Foot": (s * 0.1, 0.02, 0.02)})
ORDER = list(BONES)

from mesh import Mesh, add, sub, mul, cross, norm

SKINS = [(0.93, 0.76, 0.62), (0.78, 0.57, 0.42), (0.52, 0.36, 0.25), (0.96, 0.82, 0.72), (0.66, 0.48, 0.34)]
HAIR = [(0.2, 0.14, 0.1), (0.1, 0.08, 0.07), (0.45, 0.3, 0.15), (0.6, 0.5, 0.35), (0.15, 0.12, 0.1)]
BOOTS, GLOVES, GEAR = (0.16, 0.14, 0.12), (0.2, 0.2, 0.18), (0.3, 0.32, 0.26)
# Build (shoulder width, belly width) and headgear of each variant.
VARIANTS = [(1.0, 1.0, "helmet"), (1.08, 1.12, "cap"), (0.94, 0.92, "beanie"), (1.04, 1.05, "hair"), (1.0, 0.96, "helmet")]
SHIRT, PANTS, VEST = (1.0, 1.0, 1.0), (0.72, 0.72, 0.72), (0.55, 0.55, 0.55)

def head(m, skin, hair, gear, detail):
    h = BONES["Head"]
    m.box("Head", (0, h[1] + 0.11, 0.0), (0.19, 0.24, 0.22), skin, taper=0.9)
    if detail:
        # The face looks along +z: brows, eyes, a nose and a mouth.
        for s in (-1, 1):
            m.box("Head", (s * 0.045, h[1] + 0.135, 0.112), (0.035, 0.02, 0.01), (0.1, 0.1, 0.12))
            m.box("Head", (s * 0.045, h[1] + 0.16, 0.112), (0.05, 0.012, 0.012), hair)
            m.box("Head", (s * 0.1, h[1] + 0.11, 0.0), (0.02, 0.06, 0.04), skin)  # ears
        m.box("Head", (0, h[1] + 0.1, 0.118), (0.03, 0.05, 0.03), [c * 0.92 for c in skin], taper=0.6)
        m.box("Head", (0, h[1] + 0.055, 0.112), (0.06, 0.012, 0.01), (0.45, 0.25, 0.22))
    if gear == "helmet":
        m.ball("Head", (0, h[1] + 0.19, -0.005), (0.125, 0.1, 0.135), GEAR, seg=8 if detail else 6, rings=4)
        m.box("Head", (0, h[1] + 0.17, 0.0), (0.25, 0.03, 0.27), GEAR)
    elif gear == "cap":
        m.box("Head", (0, h[1] + 0.215, -0.005), (0.2, 0.07, 0.23), (1, 1, 1), tint=1.0)
        m.box("Head", (0, h[1] + 0.19, 0.15), (0.17, 0.015, 0.09), (0.8, 0.8, 0.8), tint=1.0)
    elif gear == "beanie":
        m.box("Head", (0, h[1] + 0.205, 0), (0.21, 0.1, 0.23), (0.25, 0.25, 0.27), taper=0.8)
    else:
        m.box("Head", (0, h[1] + 0.215, -0.01), (0.2, 0.06, 0.23), hair, taper=0.85)
        m.box("Head", (0, h[1] + 0.14, -0.1), (0.2, 0.14, 0.04), hair)

def body(variant, detail=True):
    shoulders, belly, gear = VARIANTS[variant]
    skin, hair = SKINS[variant], HAIR[variant]
    sides = 6 if detail else 4
    m = Mesh(ORDER, BONES)
    head(m, skin, hair, gear, detail)
    m.limb("Neck", (0, 1.5, 0), (0, 1.66, 0), 0.05, 0.048, skin, sides=sides)
    # Chest and shoulders in the shirt, a vest over them; belly and hips below.
    m.box("Chest", (0, 1.39, 0), (0.4 * shoulders, 0.27, 0.23), SHIRT, 1.0, taper=1.05)
    m.box("Chest", (0, 1.38, 0.005), (0.37 * shoulders, 0.23, 0.255), VEST, 1.0)
    if detail:
        for s in (-1, 1): m.box("Chest", (s * 0.08, 1.34, 0.125), (0.08, 0.07, 0.03), [c * 0.8 for c in VEST], 1.0)
    m.box("Spine", (0, 1.16, 0), (0.34 * belly, 0.27, 0.21), SHIRT, 1.0)
    m.box("Hips", (0, 0.97, 0), (0.35 * belly, 0.17, 0.22), PANTS, 1.0)
    m.box("Hips", (0, 1.045, 0), (0.36 * belly, 0.035, 0.23), (0.2, 0.18, 0.15))  # belt
    for side, s in (("Left", -1), ("Right", 1)):
        b = lambda n: BONES[side + n]
        m.ball(side + "UpperArm", b("UpperArm"), (0.08, 0.08, 0.08), SHIRT, 1.0, seg=6, rings=4)
        m.limb(side + "UpperArm", (s * 0.19, 1.48, 0), (s * 0.49, 1.48, 0), 0.072, 0.06, SHIRT, 1.0, sides)
        m.limb(side + "LowerArm", (s * 0.47, 1.48, 0), (s * 0.72, 1.48, 0), 0.06, 0.048, SHIRT if detail else skin, 1.0 if detail else 0, sides)
        m.limb(side + "LowerArm", (s * 0.62, 1.48, 0), (s * 0.73, 1.48, 0), 0.042, 0.038, skin, 0.0, sides)
        # The hand: palm, fingers and a thumb pointing forwards.
        m.box(side + "Hand", (s * 0.80, 1.475, 0), (0.1, 0.035, 0.085), GLOVES)
        if detail:
            m.box(side + "Hand", (s * 0.86, 1.465, 0), (0.05, 0.03, 0.075), skin)
            m.box(side + "Hand", (s * 0.775, 1.47, 0.055), (0.05, 0.025, 0.03), skin)
        m.limb(side + "UpperLeg", (s * 0.105, 0.95, 0), (s * 0.105, 0.44, 0), 0.11 * belly, 0.082, PANTS, 1.0, sides)
        m.ball(side + "LowerLeg", b("LowerLeg"), (0.082, 0.08, 0.082), PANTS, 1.0, seg=6, rings=4)
        m.limb(side + "LowerLeg", (s * 0.105, 0.46, 0), (s * 0.105, 0.1, 0), 0.08, 0.06, PANTS, 1.0, sides)
        m.box(side + "Foot", (s * 0.1, 0.06, 0.05), (0.11, 0.12, 0.26), BOOTS, taper=0.9)
        if detail: m.box(side + "LowerLeg", (s * 0.1, 0.3, 0.06), (0.1, 0.1, 0.03), VEST, 1.0)  # knee pad
    return m

# The first-person arms: bones run along +z from each shoulder (the rig's own skeleton).
ARM_BONES = {}
for side, s in (("Left", -1), ("Right", 1)):
    ARM_BONES.update({side + "Shoulder": (s * 0.2, -0.28, -0.15), side + "UpperArm": (s * 0.2, -0.28, -0.10),
                      side + "LowerArm": (s * 0.2, -0.28, 0.18), side + "Hand": (s * 0.2, -0.28, 0.44)})

def arms():
    # Smooth sleeves that swell over the biceps and the forearm and narrow to the wrist, a rolled
    # cuff, the wrist, and a rounded glove: the palm, the fingers curled round the grip as one
    # soft roll, and the thumb; about as many triangles as the boxes they replace.
    m = Mesh(list(ARM_BONES), ARM_BONES)
    skin = SKINS[0]
    sleeve, cuff = (0.3, 0.36, 0.28), (0.24, 0.28, 0.22)
    knuckles = (0.25, 0.25, 0.23)
    for side, s in (("Left", -1), ("Right", 1)):
        x, y = s * 0.2, -0.28
        at = lambda dx, dy, z: (x + s * dx, y + dy, z)
        m.tube(side + "UpperArm", [(at(0, 0, -0.12), 0.056), (at(0, 0.004, 0.03), 0.062), (at(0, 0, 0.2), 0.052)],
               sleeve, squash=0.9, close=(True, False))
        m.tube(side + "LowerArm", [(at(0, 0, 0.17), 0.053), (at(0, 0.004, 0.25), 0.055), (at(0, 0, 0.36), 0.044)],
               sleeve, squash=0.85)
        m.tube(side + "LowerArm", [(at(0, 0, 0.355), 0.05), (at(0, 0, 0.395), 0.049)], cuff, squash=0.85)
        m.tube(side + "LowerArm", [(at(0, 0, 0.39), 0.035), (at(0, 0, 0.46), 0.032)], skin, sides=6, squash=0.8)
        m.pebble(side + "Hand", at(0, -0.002, 0.5), (0.044, 0.022, 0.058), GLOVES)
        m.tube(side + "Hand", [(at(-0.04, -0.022, 0.55), 0.017), (at(0.035, -0.026, 0.55), 0.016)], knuckles,
               sides=6, close=(True, True))
        m.tube(side + "Hand", [(at(-0.045, 0.004, 0.49), 0.014), (at(-0.05, 0.002, 0.545), 0.012)], knuckles,
               sides=5, close=(False, True))
    return m.json()

# ---- clips: rotations (degrees, x y z, applied z x y like the engine) of bones over time ----

def keys(length, count, fn):
    # `count` samples of fn(phase 0..1) over the clip: {bone: [[t, x, y, z], ...]}.
    out = {}
    for i in range(count + 1):
        ph = i / count
        for bone, rot in fn(ph).items():
            out.setdefault(bone, []).append([round(ph * length, 3)] + [round(a, 1) for a in rot])
    return out

DIRS = {"F": 0, "FR": 45, "R": 90, "BR": 135, "B": 180, "BL": 225, "L": 270, "FL": 315}

def gait(run, heading):
    # A step cycle moving along `heading` (degrees, 0 forwards, 90 right): the thighs swing
    # along the way walked, the knees fold on the way through, the body bobs and leans.
    swing = 38 if run else 24
    fold = 70 if run else 38
    lean = 10 if run else 3
    h = math.radians(heading)
    fx, sx = math.cos(h), math.sin(h)  # forward and sideways shares
    def f(ph):
        a = 2 * math.pi * ph
        out = {}
        for side, off in (("Left", 0), ("Right", math.pi)):
            c = math.sin(a + off)
            knee = max(0.0, math.sin(a + off + math.pi / 2)) * fold
            out[side + "UpperLeg"] = (-c * swing * fx, 0, c * swing * 0.5 * sx * (1 if side == "Left" else 1))
            out[side + "LowerLeg"] = (knee * (0.4 + 0.6 * abs(fx)), 0, 0)
            out[side + "Foot"] = (-knee * 0.25, 0, 0)
        out["Spine"] = (lean * fx, math.sin(a) * (6 if run else 3), -lean * sx * 0.5)
        out["Hips"] = (0, -math.sin(a) * (8 if run else 5), 0)
        return out
    return f

def idle(ph):
    b = math.sin(2 * math.pi * ph)
    return {"Spine": (1.5 * b, 0, 0), "Chest": (1 * b, 0, 0), "Head": (-1.5 * b, 2 * math.sin(math.pi * 2 * ph), 0),
            "LeftUpperLeg": (0, 0, -3), "RightUpperLeg": (0, 0, 3)}

def crouch(ph):
    return {"Hips": (0, 0, 0), "LeftUpperLeg": (-80, 0, -6), "RightUpperLeg": (-40, 0, 6), "LeftLowerLeg": (95, 0, 0),
            "RightLowerLeg": (110, 0, 0), "LeftFoot": (-15, 0, 0), "RightFoot": (20, 0, 0), "Spine": (15, 0, 0)}

def jump(ph):
    t = math.sin(math.pi * ph)
    return {"LeftUpperLeg": (-50 * t, 0, 0), "RightUpperLeg": (-20 * t, 0, 0), "LeftLowerLeg": (80 * t, 0, 0),
            "RightLowerLeg": (60 * t, 0, 0), "Spine": (8 * t, 0, 0)}

def recoil(ph):
    k = math.exp(-ph * 6) * math.sin(min(ph * 12, math.pi))
    return {"Chest": (-6 * k, 0, 0), "Head": (-3 * k, 0, 0)}

def reload(ph):
    t = math.sin(math.pi * ph)
    return {"Chest": (10 * t, -10 * t, 0), "Head": (18 * t, 0, 0)}

def throw(ph):
    # Wind up behind the head, then throw over the shoulder.
    wind = math.sin(math.pi * min(ph / 0.5, 1.0)) if ph < 0.5 else 0
    throw_ = math.sin(math.pi * max(0.0, (ph - 0.4) / 0.6))
    return {"Chest": (-12 * wind + 20 * throw_, -25 * wind + 25 * throw_, 0), "Spine": (5 * throw_, 0, 0)}

def hit(side):
    def f(ph):
        k = math.exp(-ph * 5) * math.sin(min(ph * 10, math.pi))
        return {"Chest": (-8 * k, 18 * side * k, -10 * side * k), "Head": (-10 * k, 15 * side * k, 0), "Spine": (-5 * k, 0, 0)}
    return f

def death(ph):
    # Knees give, then the body falls backwards to the ground (the hips carry it down).
    t = min(1.0, ph * 1.2)
    fall = t * t
    return {"Hips": (-88 * fall, 0, 0), "LeftUpperLeg": (-25 * math.sin(math.pi * t), 0, -8), "RightUpperLeg": (-10 * fall, 0, 6),
            "LeftLowerLeg": (50 * math.sin(math.pi * t), 0, 0), "Spine": (-10 * fall, 0, 0), "Head": (-20 * fall, 15 * fall, 0)}

def clips():
    out = {"Idle": {"length": 3.0, "loop": True, "bones": keys(3.0, 12, idle)}}
    for kind, run, length, speed in (("Walk", False, 1.0, 1.8), ("Run", True, 0.7, 4.2)):
        for name, heading in DIRS.items():
            out["%s_%s" % (kind, name)] = {"length": length, "loop": True, "speed": speed,
                                          "bones": keys(length, 16, gait(run, heading))}
    out["Crouch"] = {"length": 1.0, "loop": True, "bones": keys(1.0, 1, crouch), "drop": 0.35}
    out["Jump"] = {"length": 0.8, "loop": False, "bones": keys(0.8, 8, jump)}
    out["Fire"] = {"length": 0.25, "loop": False, "bones": keys(0.25, 6, recoil)}
    out["Reload"] = {"length": 1.6, "loop": False, "bones": keys(1.6, 8, reload)}
    out["Throw"] = {"length": 0.9, "loop": False, "bones": keys(0.9, 10, throw)}
    out["HitLeft"] = {"length": 0.45, "loop": False, "bones": keys(0.45, 8, hit(-1))}
    out["HitRight"] = {"length": 0.45, "loop": False, "bones": keys(0.45, 8, hit(1))}
    out["Death"] = {"length": 0.9, "loop": False, "bones": keys(0.9, 12, death), "drop": 0.8}
    return out

def write(assets, path, text):
    full = os.path.join(assets, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(text + "\n")

BODY = {"type": "MeshRenderer", "primitive": "Mesh", "mesh": "Meshes/Characters/Bot_0",
        "meshBounds": {"center": [0, 0.95, 0], "size": [1.0, 1.95, 1.0]}, "material": "Character", "color": [1, 1, 1, 1],
        "shadowCastingMode": "Off"}

def dress(assets, path):
    # The bot template (kept by hand for its tuning) wears the skinned body instead of a mannequin
    # of primitives: the pieces' renderers go, the bones and hit boxes stay.
    full = os.path.join(assets, path)
    with open(full) as f: root = json.load(f)
    def strip(node):
        kids = [c for c in node.get("children", []) if not c.get("name", "").endswith("_Mesh")]
        if "children" in node: node["children"] = kids
        for c in kids: strip(c)
    strip(root)
    comps = [c for c in root["components"] if not (c["type"] == "MeshRenderer" and c.get("mesh", "").startswith("Meshes/Characters"))]
    root["components"] = comps + [BODY]
    with open(full, "w") as f: f.write(json.dumps(root, indent=2) + "\n")

def main(assets):
    triangles = []
    for k in range(len(VARIANTS)):
        near, far = body(k, True), body(k, False)
        write(assets, "Meshes/Characters/Bot_%d_Far.json" % k, far.json())
        write(assets, "Meshes/Characters/Bot_%d.json" % k,
              near.json({"mesh": "Meshes/Characters/Bot_%d_Far" % k, "distance": 22}))
        triangles.append((len(near.idx) // 3, len(far.idx) // 3))
    write(assets, "Meshes/Characters/Arms.json", arms())
    write(assets, "Characters/Bot/Clips.json", json.dumps({"clips": clips()}, indent=1))
    dress(assets, "Characters/Bot/Bot_Base.json")
    print("bodies (near, far triangles):", triangles)

if __name__ == "__main__":
    main(sys.argv[1])
