# Character templates: character 1's arms and body, and the bots' skeleton.
import json, os, sys
from common import dump

ASSETS = sys.argv[1]
def write(path, value, raw=False):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write((json.dumps(value, indent=2) if raw else dump(value)) + "\n")

def mesh(name, primitive, pos, scale, colour, rotation=None):
    n = {"name": name, "position": pos}
    if rotation: n["rotation"] = rotation
    n["scale"] = scale
    n["components"] = [{"type": "MeshRenderer", "primitive": primitive, "material": "Character", "color": colour}]
    return n

# A capsule stands along its y axis; the arms' bones run along x.
ALONG_X = [0, 0, 90]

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

# The player's body falls as a ragdoll: a rigid body per bone (kinematic while the body is
# animated), its shape a child on the Ragdoll layer so the hit boxes stay on the bones for rays, and
# a joint to the bone above with the range a human joint has. Masses add up to about 72 kg.
RAGDOLL_LAYER = 12
HIPS, SPINE = "Hips", "Hips/Spine"
UPPER_ARM = "Hips/Spine/Chest/%sShoulder/%sUpperArm"
UPPER_LEG = "Hips/%sUpperLeg"

def ragdoll_body(mass):
    return {"type": "Rigidbody", "mass": mass, "isKinematic": True, "shapeLayers": ["Ragdoll"],
            "angularDrag": 1.5, "collisionDetectionMode": "Continuous"}

def ragdoll_shape(bone_name, collider):
    # Rolling friction lets round limbs come to a stop instead of rolling on for ever.
    return {"name": bone_name + "_Ragdoll", "layer": RAGDOLL_LAYER,
            "components": [dict(collider, rollingFriction=0.05)]}

def cone(connected, axis, swing_axis, swing1, swing2, twist, anchor=(0, 0, 0)):
    return {"type": "ConeTwistJoint", "connectedBody": connected, "anchor": list(anchor), "axis": axis,
            "swingAxis": swing_axis, "swingLimit1": swing1, "swingLimit2": swing2, "twistLimit": twist}

def hinge(connected, axis, low, high):
    return {"type": "HingeJoint", "connectedBody": connected, "anchor": [0, 0, 0], "axis": axis,
            "useLimits": True, "minAngle": low, "maxAngle": high}

def ragdoll_bone(node, mass, shape, joint=None):
    node.setdefault("components", []).append(ragdoll_body(mass))
    if joint: node["components"].append(joint)
    node.setdefault("children", []).insert(0, ragdoll_shape(node["name"], shape))
    return node

def body_skeleton(hit_tag, hit_layer, hit=True, ragdoll=False):
    # A 1.8 m humanoid standing at the origin, facing +z; arms held out to the sides.
    def hb(c): return (c, hit_tag, hit_layer) if hit else (None, None, None)
    def rd(node, *args):
        return ragdoll_bone(node, *args) if ragdoll else node
    def arm(side):
        s = -1 if side == "Left" else 1
        c_up, t, l = hb(capsule(0, 0.3, 0.06, [s * 0.14, 0, 0]))
        c_lo, _, _ = hb(capsule(0, 0.28, 0.05, [s * 0.13, 0, 0]))
        hand = bone(side + "Hand", [s * 0.26, 0, 0])
        lower = bone(side + "LowerArm", [s * 0.28, 0, 0], [hand], c_lo, t, l,
                     [mesh(side + "LowerArm_Mesh", "Capsule", [s * 0.13, 0, 0], [0.1, 0.14, 0.1], CLOTH, ALONG_X)])
        # The elbow bends the hand forwards (+z) only; the forearm carries the hand.
        lower = rd(lower, 2.0, capsule(0, 0.36, 0.05, [s * 0.17, 0, 0]),
                   hinge(UPPER_ARM % (side, side), [0, -s, 0], 0, 145))
        upper = bone(side + "UpperArm", [s * 0.12, 0, 0], [lower], c_up, t, l,
                     [mesh(side + "UpperArm_Mesh", "Capsule", [s * 0.14, 0, 0], [0.12, 0.15, 0.12], CLOTH, ALONG_X)])
        # The shoulder: 70 degrees forwards and back, 60 up and down (so a raised arm clears the
        # head), 45 of twist.
        upper = rd(upper, 2.5, capsule(0, 0.28, 0.055, [s * 0.14, 0, 0]),
                   cone(SPINE, [s, 0, 0], [0, 1, 0], 70, 60, 45))
        return bone(side + "Shoulder", [s * 0.08, 0.18, 0], [upper])
    def leg(side):
        s = -1 if side == "Left" else 1
        c_up, t, l = hb(capsule(1, 0.45, 0.08, [0, -0.22, 0]))
        c_lo, _, _ = hb(capsule(1, 0.45, 0.07, [0, -0.22, 0]))
        foot = bone(side + "Foot", [0, -0.43, 0.02])
        lower = bone(side + "LowerLeg", [0, -0.45, 0], [foot], c_lo, t, l,
                     [mesh(side + "LowerLeg_Mesh", "Capsule", [0, -0.22, 0], [0.14, 0.225, 0.14], CLOTH)])
        # The knee bends the foot backwards (-z) only.
        lower = rd(lower, 5.0, capsule(1, 0.44, 0.065, [0, -0.22, 0]), hinge(UPPER_LEG % side, [1, 0, 0], 0, 140))
        upper = bone(side + "UpperLeg", [s * 0.1, -0.05, 0], [lower], c_up, t, l,
                     [mesh(side + "UpperLeg_Mesh", "Capsule", [0, -0.22, 0], [0.16, 0.225, 0.16], CLOTH)])
        # The hip: 50 degrees forwards and back, 30 out to the side, 20 of twist.
        return rd(upper, 8.0, capsule(1, 0.42, 0.075, [0, -0.22, 0]), cone(HIPS, [0, -1, 0], [1, 0, 0], 50, 30, 20))
    c_head, t, l = hb(box([0.24, 0.28, 0.26], [0, 0.1, 0]))
    head = bone("Head", [0, 0.1, 0], [], c_head, t, l, [mesh("Head_Mesh", "Sphere", [0, 0.1, 0], [0.22, 0.26, 0.24], SKIN)])
    # The neck, at the Neck bone below the head: 40 degrees of nod, 20 of tilt, 50 of turn.
    head = rd(head, 5.0, {"type": "SphereCollider", "radius": 0.11, "center": [0, 0.1, 0]},
              cone(SPINE, [0, 1, 0], [1, 0, 0], 40, 20, 50, anchor=(0, -0.1, 0)))
    neck = bone("Neck", [0, 0.22, 0], [head])
    # The torso's hit boxes: the chest (under the armour, up to the neck) and the belly below it,
    # meeting 0.19 m above the spine bone.
    c_chest, t, l = hb(box([0.38, 0.28, 0.24], [0, 0.08, 0]))
    chest = bone("Chest", [0, 0.25, 0], [neck, arm("Left"), arm("Right")], c_chest, t, l)
    c_spine, t, l = hb(box([0.38, 0.22, 0.24], [0, 0.08, 0]))
    spine = bone("Spine", [0, 0.1, 0], [chest], c_spine, t, l,
                 [mesh("Torso_Mesh", "Cube", [0, 0.22, 0], [0.36, 0.5, 0.22], CLOTH)])
    # The spine and chest bend as one: 30 degrees forwards and back, 20 to the side, 20 of twist.
    spine = rd(spine, 20.0, box([0.34, 0.46, 0.2], [0, 0.24, 0]), cone(HIPS, [0, 1, 0], [1, 0, 0], 30, 20, 20))
    hips = bone("Hips", [0, 0.95, 0], [leg("Left"), leg("Right"), spine])
    return rd(hips, 11.0, box([0.3, 0.2, 0.2], [0, -0.02, 0]))

def controller(states, hands=True):
    layers = [{"name": "Base Layer", "states": [{"name": s, "clip": s} for s in states]}]
    if hands: layers.append({"name": "Hands", "weight": 1, "ikPass": True, "states": [{"name": "Idle", "clip": "Idle"}]})
    clips = [{"name": s, "length": 1.0, "loop": s in ("Idle", "HoldPoint")} for s in states]
    return {"parameters": [{"name": "Primary", "type": "Bool"}], "clips": clips, "layers": layers}

write("Characters/Character_1/Character_1_Controller.json", controller(["Idle", "Walk", "Run", "Fire", "Reload"]), True)

ANIM1 = {"type": "Animator", "controller": "Characters/Character_1/Character_1_Controller"}
RIGHT_HAND = "Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand"
# The body wears the character generator's skinned body (tools/chargen) in the player's blue.
def body_look(colour):
    return {"type": "MeshRenderer", "primitive": "Mesh", "mesh": "Meshes/Characters/Bot_0",
            "meshBounds": {"center": [0, 0.95, 0], "size": [2.0, 2.0, 2.0]}, "material": "Character",
            "color": colour, "shadowCastingMode": "Off"}

def bare(node):
    node["children"] = [bare(c) for c in node.get("children", []) if not c["name"].endswith("_Mesh")]
    if not node["children"]: del node["children"]
    return node

PLAYER_BLUE = [0.25, 0.45, 0.85, 1]
write("Characters/Character_1/Body/Character_1_Body.json",
      {"name": "Character_1_Body", "components": [ANIM1, {"type": "Ragdoll"},
                                                  {"type": "BodyPoints", "pelvis": "Hips", "rightHand": RIGHT_HAND},
                                                  body_look(PLAYER_BLUE)],
       "children": [bare(body_skeleton("BodyPart", 8, ragdoll=True))]})

def fp_arm(side):
    s = -1 if side == "Left" else 1
    hand = bone(side + "Hand", [0, 0, 0.26])
    lower = bone(side + "LowerArm", [0, 0, 0.28], [hand])
    upper = bone(side + "UpperArm", [0, 0, 0.05], [lower])
    return bone(side + "Shoulder", [s * 0.2, -0.28, -0.15], [upper])
# The arms hold the gun with the left hand pinned to its fore-end (IKController); they wear the
# character generator's sleeves and gloved hands (tools/chargen), skinned to these bones.
ARMS_LOOK = {"type": "MeshRenderer", "primitive": "Mesh", "mesh": "Meshes/Characters/Arms",
             "meshBounds": {"center": [0, -0.28, 0.2], "size": [0.7, 0.4, 1.0]}, "material": "Character",
             "color": [1, 1, 1, 1], "shadowCastingMode": "Off"}
write("Characters/Character_1/Arms/Character_1_Arms.json",
      {"name": "Character_1_Arms", "components": [ANIM1, {"type": "BodyPoints", "rightHand": "RightShoulder/RightUpperArm/RightLowerArm/RightHand"},
                                                  {"type": "IKController"}, ARMS_LOOK],
       "children": [fp_arm("Left"), fp_arm("Right")]})

# The main menu's character: the body's bones without hit boxes, wearing the character
# generator's body in the player's side's blue, a weapon container in the right hand where the
# menu puts the weapon shown, and the arms' IK holding its fore-end.
menu_body = bare(body_skeleton(None, None, hit=False))
hand = menu_body
for name in RIGHT_HAND.split("/")[1:]:
    hand = next(c for c in hand["children"] if c["name"] == name)
hand.setdefault("children", []).append({"name": "WeaponContainer", "position": [0, 0, 0.05]})
write("Characters/MenuCharacter.json",
      {"name": "MenuCharacter", "rotation": [0, 0, 0], "components": [
          ANIM1, {"type": "IKController"},
          body_look(PLAYER_BLUE)],
       "children": [menu_body]})

# The bot template (Characters/Bot/Bot_Base.json) and its animator are kept by hand: the bots'
# behaviour, aim targets and indicators are tuned there. The two sides only name it.
for name in ("Bot_Ally", "Bot_Enemy"):
    write("Characters/%s.json" % name, {"prefab": "Characters/Bot/Bot_Base", "name": name}, True)
