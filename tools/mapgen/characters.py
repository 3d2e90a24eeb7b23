# Character templates: character 1's arms and body, and the bots' skeleton.
import json, os, sys
from common import dump

ASSETS = sys.argv[1]
def write(path, value, raw=False):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write((json.dumps(value, indent=2) if raw else dump(value)) + "\n")

def mesh(name, primitive, pos, scale, colour):
    return {"name": name, "position": pos, "scale": scale,
            "components": [{"type": "MeshRenderer", "primitive": primitive, "material": "Character", "color": colour}]}

def bone(name, pos, children=(), collider=None, tag=None, layer=None, meshes=()):
    n = {"name": name, "position": pos}
    if tag: n["tag"] = tag
    if layer is not None: n["layer"] = layer
    if collider: n["components"] = [collider]
    kids = list(meshes) + list(children)
    if kids: n["children"] = kids
    return n

def capsule(axis, height, radius, centre):
    return {"type": "CapsuleCollider", "direction": axis, "height": height, "radius": radius, "center": centre}

def box(size, centre):
    return {"type": "BoxCollider", "size": size, "center": centre}

SKIN, CLOTH = [0.85, 0.68, 0.55, 1], [0.3, 0.36, 0.28, 1]

def body_skeleton(hit_tag, hit_layer, hit=True):
    # A 1.8 m humanoid standing at the origin, facing +z; arms held out to the sides.
    def hb(c): return (c, hit_tag, hit_layer) if hit else (None, None, None)
    def arm(side):
        s = -1 if side == "Left" else 1
        c_up, t, l = hb(capsule(0, 0.3, 0.06, [s * 0.14, 0, 0]))
        c_lo, _, _ = hb(capsule(0, 0.28, 0.05, [s * 0.13, 0, 0]))
        hand = bone(side + "Hand", [s * 0.26, 0, 0])
        lower = bone(side + "LowerArm", [s * 0.28, 0, 0], [hand], c_lo, t, l,
                     [mesh(side + "LowerArm_Mesh", "Capsule", [s * 0.13, 0, 0], [0.1, 0.14, 0.1], CLOTH)])
        upper = bone(side + "UpperArm", [s * 0.12, 0, 0], [lower], c_up, t, l,
                     [mesh(side + "UpperArm_Mesh", "Capsule", [s * 0.14, 0, 0], [0.12, 0.15, 0.12], CLOTH)])
        return bone(side + "Shoulder", [s * 0.08, 0.18, 0], [upper])
    def leg(side):
        s = -1 if side == "Left" else 1
        c_up, t, l = hb(capsule(1, 0.45, 0.08, [0, -0.22, 0]))
        c_lo, _, _ = hb(capsule(1, 0.45, 0.07, [0, -0.22, 0]))
        foot = bone(side + "Foot", [0, -0.43, 0.02])
        lower = bone(side + "LowerLeg", [0, -0.45, 0], [foot], c_lo, t, l,
                     [mesh(side + "LowerLeg_Mesh", "Capsule", [0, -0.22, 0], [0.14, 0.225, 0.14], CLOTH)])
        return bone(side + "UpperLeg", [s * 0.1, -0.05, 0], [lower], c_up, t, l,
                    [mesh(side + "UpperLeg_Mesh", "Capsule", [0, -0.22, 0], [0.16, 0.225, 0.16], CLOTH)])
    c_head, t, l = hb(box([0.24, 0.28, 0.26], [0, 0.1, 0]))
    head = bone("Head", [0, 0.1, 0], [], c_head, t, l, [mesh("Head_Mesh", "Sphere", [0, 0.1, 0], [0.22, 0.26, 0.24], SKIN)])
    neck = bone("Neck", [0, 0.22, 0], [head])
    chest = bone("Chest", [0, 0.25, 0], [neck, arm("Left"), arm("Right")])
    c_spine, t, l = hb(box([0.38, 0.5, 0.24], [0, 0.22, 0]))
    spine = bone("Spine", [0, 0.1, 0], [chest], c_spine, t, l,
                 [mesh("Torso_Mesh", "Cube", [0, 0.22, 0], [0.36, 0.5, 0.22], CLOTH)])
    return bone("Hips", [0, 0.95, 0], [leg("Left"), leg("Right"), spine])

def controller(states, hands=True):
    layers = [{"name": "Base Layer", "states": [{"name": s, "clip": s} for s in states]}]
    if hands: layers.append({"name": "Hands", "weight": 1, "ikPass": True, "states": [{"name": "Idle", "clip": "Idle"}]})
    clips = [{"name": s, "length": 1.0, "loop": s in ("Idle", "HoldPoint")} for s in states]
    return {"parameters": [{"name": "Primary", "type": "Bool"}], "clips": clips, "layers": layers}

write("Characters/Character_1/Character_1_Controller.json", controller(["Idle", "Walk", "Run", "Fire", "Reload"]), True)
write("Characters/Bot/Bot_Controller.json", controller(["Idle", "Fire", "Reload", "HoldPoint", "FireGrenade"]), True)

ANIM1 = {"type": "Animator", "controller": "Characters/Character_1/Character_1_Controller"}
RIGHT_HAND = "Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand"
write("Characters/Character_1/Body/Character_1_Body.json",
      {"name": "Character_1_Body", "components": [ANIM1, {"type": "BodyPoints", "pelvis": "Hips", "rightHand": RIGHT_HAND}],
       "children": [body_skeleton("BodyPart", 8)]})

def fp_arm(side):
    s = -1 if side == "Left" else 1
    hand = bone(side + "Hand", [0, 0, 0.26], meshes=[mesh(side + "Hand_Mesh", "Cube", [0, 0, 0.05], [0.08, 0.04, 0.1], SKIN)])
    lower = bone(side + "LowerArm", [0, 0, 0.28], [hand], meshes=[mesh(side + "LowerArm_Mesh", "Capsule", [0, 0, 0.13], [0.09, 0.14, 0.09], SKIN)])
    upper = bone(side + "UpperArm", [0, 0, 0.05], [lower], meshes=[mesh(side + "UpperArm_Mesh", "Capsule", [0, 0, 0.12], [0.1, 0.13, 0.1], CLOTH)])
    return bone(side + "Shoulder", [s * 0.2, -0.28, -0.15], [upper])
# The arms hold the gun with the left hand pinned to its fore-end (IKController).
write("Characters/Character_1/Arms/Character_1_Arms.json",
      {"name": "Character_1_Arms", "components": [ANIM1, {"type": "BodyPoints", "rightHand": "RightShoulder/RightUpperArm/RightLowerArm/RightHand"},
                                                  {"type": "IKController"}],
       "children": [fp_arm("Left"), fp_arm("Right")]})

# Bots: the movement capsule on the Bot layer, two hit boxes (body, head) on the HitBox layer
# tagged "AI", and the points the bot code needs.
def bot_skeleton():
    skel = body_skeleton(None, None, hit=False)
    spine = skel["children"][2]
    spine["tag"], spine["layer"] = "AI", 10
    spine["components"] = [box([0.5, 1.5, 0.36], [0, -0.3, 0])]
    chest = spine["children"][-1]
    head = chest["children"][0]["children"][0]
    head["tag"], head["layer"] = "AI", 10
    head["components"] = [box([0.3, 0.34, 0.3], [0, 0.05, 0])]
    right_hand = chest["children"][2]["children"][0]["children"][-1]["children"][-1]
    right_hand.setdefault("children", []).append({"name": "WeaponHolder", "position": [0, 0, 0.05]})
    return skel
write("Characters/Bot/Bot_Base.json", {
    "name": "Bot", "layer": 9,
    "components": [
        {"type": "NavAgent", "speed": 3.5, "angularSpeed": 360, "acceleration": 10, "stoppingDistance": 1, "radius": 0.4, "height": 1.8},
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "Animator", "controller": "Characters/Bot/Bot_Controller"},
        {"type": "AudioSource"}],
    "children": [bot_skeleton(), {"name": "AimTarget", "position": [0, 1.3, 0]}, {"name": "ViewPoint", "position": [0, 1.65, 0.1]}]})
for name in ("Bot_Ally", "Bot_Enemy"):
    write("Characters/%s.json" % name, {"prefab": "Characters/Bot/Bot_Base", "name": name}, True)
