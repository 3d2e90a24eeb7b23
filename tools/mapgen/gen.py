# Writes the maps' prefabs and scenes under assets/ and checks the layout (clearance, sight lines).
import math, os, sys, json
from common import *
import warehouse, harbour, village, depot
import bake, props

# The assets folder written to; gen.py's argument, the repository's own when imported.
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
TIER_TYPES = ["AssaultOne", "AssaultTwo", "ShotgunOne", "SniperOne"]

def write(path, text):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(text + "\n")

def pieces():
    for name, (tag, layer, material, colour) in PIECES.items():
        node = {"name": name, "tag": tag, "layer": layer, "components": [
            {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "MeshRenderer", "primitive": "Cube", "material": material, "color": colour}]}
        # The client draws the map's baked batches (Meshes/Maps): the pieces only collide.
        node["components"][1]["shadowCastingMode"] = "ShadowsOnly"
        write("Maps/Pieces/%s.json" % name, dump(node))
    for name, (base, scale) in PROPS.items():
        write("Maps/Pieces/%s.json" % name, json.dumps({"prefab": "Maps/Pieces/" + base, "name": name, "scale": scale}))

def face_centre(x, z):
    return math.degrees(math.atan2(-x, -z)) if (x or z) else 0

def xyz(p):
    # Layout points are (x, z) on the ground or (x, z, y) on a raised floor.
    return (p[0], p[1], p[2] if len(p) > 2 else 0)

def mission_count():
    # One mission container per entry of the game data's mission list.
    with open(os.path.join(ASSETS, "GameData.json")) as f:
        return len(json.load(f)["MissionsData"])

SPAWN = [{"type": "SpawnPoint"}]

def spawn_points(m):
    # Player and team spawn points carry SpawnPoint; the root's SpawnPointsManager names the containers.
    t1 = [point("TeamOne_%d" % i, x, y, z, 0, SPAWN) for i, (x, z, y) in enumerate(map(xyz, m.TEAM_ONE))]
    t2src = getattr(m, "TEAM_TWO", [(-p[0], -p[1]) + tuple(p[2:]) for p in m.TEAM_ONE])
    t2 = [point("TeamTwo_%d" % i, x, y, z, 180, SPAWN) for i, (x, z, y) in enumerate(map(xyz, t2src))]
    com = [point("Common_%d" % i, x, y, z, face_centre(x, z), SPAWN) for i, (x, z, y) in enumerate(map(xyz, m.COMMON))]
    mp = [point("MissionPlayer_%d" % i, x, y, z, 0, SPAWN) for i, (x, z, y) in enumerate(map(xyz, m.MISSION_PLAYER))]
    manager = {"type": "SpawnPointsManager", "_teamOnePointsContainer": "TeamOne", "_teamTwoPointsContainer": "TeamTwo",
               "_commonPointsContainer": "Common", "_missionPlayerPointsContainer": "MissionPlayer"}
    return {"name": "SpawnPoints", "components": [manager], "children": [
        {"name": "TeamOne", "children": t1}, {"name": "TeamTwo", "children": t2},
        {"name": "Common", "children": com}, {"name": "MissionPlayer", "children": mp}]}

def default_sniper_spot(x, y, z):
    return y > 0 or abs(z) > 30

def mission_points(m, missions):
    # Mission k starts 1 + k/6 bots, every other one holding its spot, and calls 1 + k/5
    # reinforcements who come hunting, one at a time once nobody is left. All are recruits (tier
    # 0; the valiant variant one step up): the player has one life against them all, and the
    # balance report (zrsim --balance) holds each mission to half its tries won with what a
    # player owns by its day. A spot the map calls a sniper's gets a sniper who holds it.
    spots = [xyz(p) for p in m.MISSION_SPOTS]
    sniper_spot = getattr(m, "sniper_spot", default_sniper_spot)
    fx, fz = getattr(m, "MISSION_FACING", (0, -40))
    containers = []
    for k in range(missions):
        starts, extra = 1 + k // 6, 1 + k // 5
        children = []
        for j in range(starts + extra):
            x, z, y = spots[(k * 3 + j * 5) % len(spots)]
            start = j < starts
            sniper = sniper_spot(x, y, z)
            holds = start and (sniper or j % 2 == 1)
            props = {"BehaviourType": "PassiveAggressive" if holds else "Aggressive",
                     "TierType": "SniperOne" if sniper else TIER_TYPES[(k + j) % 3],
                     "TierNumber": 0}
            if not start: props["_threshold"] = 1
            marker = {"type": "MapMarker", "kind": "StartSpawnPoint" if start else "LessThanSpawnPoint", "properties": props}
            name = ("Start_%d" % j) if start else ("Reinforcement_%d" % (j - starts))
            children.append(point(name, x, y, z, face_centre(x - fx, z - fz), [marker]))
        containers.append(group("Mission_%d" % k, "Mission", children, k))
    # The manager makes each marked point a start or reinforcement point of its mission.
    return {"name": "MissionSpawnPoints", "components": [{"type": "MissionSpawnPointsManager"}], "children": containers}

def all_points(node, y0=0):
    out = []
    for c in node.get("children", []):
        if "position" in c: out.append((c["name"], c["position"]))
        out += all_points(c)
    return out

def check(name, boxes, sp, mp):
    ok = True
    floors = [b for b in boxes if b.layer == 11]
    # Walls, cover and the sides of raised floors and steps; tilted ramps have no flat top to test.
    obstacles = [b for b in boxes if b.layer == 0 or (b.layer == 11 and not (b.rot[0] or b.rot[2]))]
    pts = all_points(sp) + all_points(mp)
    for pname, (x, y, z) in pts:
        near = min((b.footprint_distance(x, z), b.name) for b in obstacles
                   if b.center[1] - b.scale[1] / 2 < y + 1.8 and b.top() > y + 0.3)
        floor = [b.name for b in floors if b.footprint_distance(x, z) < 1e-6 and abs(b.top() - y) < 0.01]
        if near[0] < 0.9 or not floor:
            print("  %s %s: clearance %.2f to %s, floor %s" % (name, pname, near[0], near[1], floor)); ok = False
    groups = {g["name"]: [c["position"] for c in g["children"]] for g in sp["children"]}
    seen = [(a, b) for a in groups["TeamOne"] for b in groups["TeamTwo"] if not blocked(boxes, a, b)]
    print("  %s: team spawns in sight of each other: %d" % (name, len(seen)))
    if seen: ok = False
    com = groups["Common"]
    vis = [(i, j, math.dist(com[i], com[j])) for i in range(len(com)) for j in range(i + 1, len(com))
           if not blocked(boxes, com[i], com[j])]
    print("  %s: common pairs in sight: %s" % (name, [(i, j, round(d)) for i, j, d in vis if d < 20]))
    if any(d < 12 for i, j, d in vis): ok = False
    for c in mp["children"]:
        spots = [tuple(p["position"]) for p in c["children"]]
        if len(set(spots)) != len(spots):
            print("  %s %s: two bots on one spot" % (name, c["name"])); ok = False
    for g, pos in groups.items():
        print("  %s %s: %d" % (name, g, len(pos)))
    return ok

def world_map(boxes, folder):
    """The mini-map's frame of the map: every piece's footprint, a margin, whole metres."""
    def reach(b): return math.hypot(b.scale[0], b.scale[2]) / 2 if b.rot[1] else None
    ex = max(abs(b.center[0]) + (reach(b) or b.scale[0] / 2) for b in boxes)
    ez = max(abs(b.center[2]) + (reach(b) or b.scale[2] / 2) for b in boxes)
    return {"type": "WorldMapData", "size": [2 * math.ceil(ex + 2), 2 * math.ceil(ez + 2)],
            "picture": "Maps/MiniMaps/" + folder}

def material_of(folder, b):
    # The look of a piece on each map: what its name and base piece say it is made of.
    base = PROPS[b.prefab][0] if b.prefab in PROPS else b.prefab
    name = b.name
    if base == "WaterSurface": return "Water"
    if base in ("WoodBlock", "WoodFloor"): return "Roof" if "Roof" in name else "Wood"
    if base in ("MetalBlock", "MetalFloor"): return "Metal"
    if base == "DirtFloor": return "Grass" if folder == "Village" else "Dirt"
    if base == "ConcreteFloor":
        if folder in ("Harbour", "Depot") and not any(w in name for w in ("Quay", "Overpass", "Platform")): return "Asphalt"
        return "Concrete"
    if folder == "Village" and not any(w in name for w in ("Fountain", "Well")): return "Plaster" if "House" in name or "Cottage" in name else "Brick"
    if folder == "Warehouse" and name.startswith("Wall"): return "Brick"
    return "Concrete"

def look(folder, boxes, lights):
    # The baked batches of the map and its props, one renderer each, and the sky.
    pieces = [(material_of(folder, b), b.center, b.scale, b.rot, b.layer != 4) for b in boxes]
    pieces += props.PROPS[folder]()
    batches = bake.bake(pieces, lights)
    children = []
    for (material, half), batch in sorted(batches.items()):
        path = "Meshes/Maps/%s/%s_%d" % (folder, material, half)
        write(path + ".json", bake.mesh_json(batch))
        centre = [r((batch.lo[i] + batch.hi[i]) / 2) for i in range(3)]
        size = [r(batch.hi[i] - batch.lo[i] + 0.2) for i in range(3)]
        colour = [1, 1, 1, 0.8] if material == "Water" else [1, 1, 1, 1]
        children.append({"name": "%s_%d" % (material, half), "components": [
            {"type": "MeshRenderer", "primitive": "Mesh", "mesh": path, "meshBounds": {"center": centre, "size": size},
             "material": "Baked", "texture": "Textures/" + material, "color": colour}]})
    children.append({"name": "Sky", "components": [
        {"type": "MeshRenderer", "primitive": "Quad", "material": "Sky", "texture": "Textures/Sky_" + folder,
         "shadowCastingMode": "Off"}]})
    triangles = sum(len(b.idx) // 3 for b in batches.values())
    print("%s: %d batches, %d triangles" % (folder, len(batches), triangles))
    return {"name": "Look", "children": children}

def build(mod, folder, scene):
    boxes = mod.geometry()
    geom = {"name": "Geometry", "children": [
        {"name": "Floors", "children": [b.node() for b in boxes if b.layer in (11, 4)]},
        {"name": "Structures", "children": [b.node() for b in boxes if b.layer == 0]}]}
    sp, mp = spawn_points(mod), mission_points(mod, mission_count())
    ok = check(scene, boxes, sp, mp)
    write("Maps/%s/Geometry.json" % folder, dump(geom))
    write("Maps/%s/SpawnPoints.json" % folder, dump(sp))
    write("Maps/%s/MissionSpawnPoints.json" % folder, dump(mp))
    root = {"name": scene, "components": [mod.NAVIGATION, world_map(boxes, folder)], "children": [
        {"prefab": "Maps/%s/Geometry" % folder},
        look(folder, boxes, mod.lights()),
        {"name": "Lights", "children": mod.lights()},
        {"prefab": "Maps/%s/SpawnPoints" % folder},
        {"prefab": "Maps/%s/MissionSpawnPoints" % folder}]}
    write("Maps/%s/%s.json" % (folder, scene), dump(root))
    # Every map hosts a match: the game manager, clock, pools and interface come with the scene.
    write("Scenes/%s.json" % scene, dump({"objects": [{"prefab": "Maps/%s/%s" % (folder, scene)},
                                                      {"prefab": "Match/MatchObjects"}]}))
    return ok

warehouse.NAVIGATION = {"type": "MapNavigation", "agentRadius": 0.4, "agentHeight": 1.8, "agentMaxClimb": 0.4,
                        "agentMaxSlope": 45, "cellSize": 0.2, "cellHeight": 0.1, "geometryLayers": ["Default", "Ground"]}
harbour.NAVIGATION = dict(warehouse.NAVIGATION, cellSize=0.25)
village.NAVIGATION = dict(warehouse.NAVIGATION)
depot.NAVIGATION = dict(warehouse.NAVIGATION, cellSize=0.25)
# In map-index order, as GameData.json's AllScenes lists them.
MAPS = [(warehouse, "Warehouse"), (harbour, "Harbour"), (village, "Village"), (depot, "Depot")]

def main(assets):
    global ASSETS
    ASSETS = assets
    pieces()
    ok = True
    for mod, folder in MAPS:
        ok = build(mod, folder, "Map_" + folder) and ok
    print("OK" if ok else "PROBLEMS")
    return 0 if ok else 1

if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
