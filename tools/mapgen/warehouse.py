# Map_Warehouse: a compact hall, one level: the 40 x 40 m layout below spread by SPREAD, so ten
# players have room (the balance report's kills a minute told how much).
from common import *

SPREAD = 1.6
HALF = 20 * SPREAD

def spread(p):
    return (p[0] * SPREAD, p[1] * SPREAD) + tuple(p[2:])

def geometry():
    b = []
    b.append(Box("Floor", "ConcreteFloor", (0, -0.25, 0), (2 * HALF, 0.5, 2 * HALF)))
    for name, c, s in [("Wall_North", (0, 2.5, HALF + 0.25), (2 * HALF + 1, 5, 0.5)),
                       ("Wall_South", (0, 2.5, -HALF - 0.25), (2 * HALF + 1, 5, 0.5)),
                       ("Wall_West", (-HALF - 0.25, 2.5, 0), (0.5, 5, 2 * HALF + 1)),
                       ("Wall_East", (HALF + 0.25, 2.5, 0), (0.5, 5, 2 * HALF + 1))]:
        b.append(Box(name, "ConcreteBlock", c, s))
    # Point-symmetric layout: every piece at (x, z) has a twin at (-x, -z), so both teams get the same hall.
    half = [
        ("SpawnScreen", "ConcreteBlock", (0, 1.5, -12), (18, 3, 0.4), 0),
        ("Rack", "MetalBlock", (-10.5, 1.5, 0), (1.0, 3.0, 8.0), 0),
        ("Pillar_A", "ConcreteBlock", (-5.5, 2.5, -6.5), (0.8, 5, 0.8), 0),
        ("Pillar_B", "ConcreteBlock", (5.5, 2.5, -6.5), (0.8, 5, 0.8), 0),
        ("Barrier_A", "Barrier", (-4.5, 0.45, -8.5), None, 0),
        ("Barrier_B", "Barrier", (4.5, 0.45, -8.5), None, 0),
        ("Crate_Lane_A", "Crate", (-15.6, 0.6, -5.5), None, 0),
        ("Crate_Lane_B", "Crate", (-16.8, 0.6, -5.5), None, 0),
        ("Crate_Stack_Low", "Crate", (-14.5, 0.6, 5.5), None, 15),
        ("Crate_Stack_High", "Crate", (-14.5, 1.8, 5.5), None, 40),
        ("Container_Side", "Container", (-14.5, 1.3, -14), None, 90),
        ("Pallet_Spawn", "Pallet", (-7.5, 0.15, -18.8), None, 0),
        ("Crate_Mid", "Crate", (-3.2, 0.6, 1.8), None, 0),
        ("Crate_Exit", "Crate", (-10.5, 0.6, -9.5), None, 20),
        ("Crate_Lane_Stack_Low", "Crate", (-15, 0.6, 2.5), None, 0),
        ("Crate_Lane_Stack_High", "Crate", (-15, 1.8, 2.5), None, 20),
        ("Crate_Flank", "Crate", (-7.5, 0.6, -2.5), None, 10),
        ("Barrier_Lane", "Barrier", (-17.5, 0.45, -9), None, 0),
        ("Crate_Wall", "Crate", (-18.6, 0.6, -2.2), None, 0),
        ("Crate_Corner_Low", "Crate", (-17.6, 0.6, 12.5), None, 0),
        ("Crate_Corner_High", "Crate", (-17.6, 1.8, 12.5), None, 10),
        # Shelving across the hall's middle lanes: the hall is small for ten, so fewer lines run
        # from one end to the other.
        ("Rack_Cross", "MetalBlock", (-6, 1.5, 8.5), (6.0, 3.0, 1.0), 0),
        ("Rack_Corner", "MetalBlock", (-9, 1.5, -13), (4.0, 3.0, 1.0), 0),
    ]
    for name, prefab, c, s, yaw in half:
        c = (c[0] * SPREAD, c[1], c[2] * SPREAD)
        b.append(Box(name + "_1", prefab, c, s, (0, yaw, 0)))
        b.append(Box(name + "_2", prefab, (-c[0], c[1], -c[2]), s, (0, yaw + 180 if yaw else 0, 0)))
    b.append(Box("Container_Centre", "Container", (0, 1.3, 0), None, (0, 90, 0)))
    return b

def lights():
    out = [{"name": "Skylight", "position": [0, 30, 0], "rotation": [60, -30, 0],
            "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.97, 0.9], "intensity": 0.7, "shadows": "Soft"}]}]
    for i, (x, z) in enumerate(spread(p) for p in [(-10, -10), (10, -10), (-10, 10), (10, 10), (0, 0)]):
        out.append({"name": "Lamp_%d" % i, "position": [x, 4.6, z],
                    "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.9, 0.75], "intensity": 1.2, "range": 14}]})
    return out

TEAM_ONE = [(-6, -16), (-3, -17.5), (0, -16), (3, -17.5), (6, -16)]
# Two behind the spawn screens: in a hall this small a free-for-all needs points out of sight.
COMMON = [(-17.5, -17.5), (17.5, 17.5), (-17.5, 17.5), (17.5, -17.5), (-12.5, -1), (12.5, 1),
          (-2, -10), (2, 10), (8, -5.5), (-8, 5.5), (18, -6), (-18, 6), (-5, -14.5), (5, 14.5)]
MISSION_PLAYER = [(-6, -15.5), (6, -15.5), (-3, -17), (3, -17), (0, -15.5), (-7.5, -17.5),
                  (7.5, -17.5), (-1.5, -18.5), (1.5, -18.5), (0, -14)]
# Where mission bots stand: the far half of the hall, its lanes and the centre.
MISSION_SPOTS = [(6, 16), (-6, 16), (0, 16), (3, 17.5), (-3, 17.5), (17.5, 15), (-17.5, 15),
                 (13, 8), (-13, 9), (8, 4.5), (-8, 4.5), (17, 2), (-17, 2), (2, 9.5), (-2, 7), (11, 14.5)]

# The sides keep to a few metres behind their screens rather than spread to the walls: a team match's
# walk to the fight stays as short as the smaller hall's.
TEAM_ONE = [(x, -24 if z > -17 else -25.5) for x, z in TEAM_ONE]
COMMON = [spread(p) for p in COMMON]
MISSION_PLAYER = [spread(p) for p in MISSION_PLAYER]
MISSION_SPOTS = [spread(p) for p in MISSION_SPOTS]
