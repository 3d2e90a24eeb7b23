# Map_Village: a 70 x 70 m village on a hill. Streets at the foot (0 m) hold the teams' spawns;
# a terrace ring at 1.5 m and a raised square at 3 m are climbed by ramps and stairs, and the
# church tower in the square has a belfry at 6.5 m. Houses are cover with alleys between them;
# a few can be walked into and shot out of through their windows.
from common import *

L1, L2, BELFRY = 1.5, 3.0, 6.5
STEP, TREAD = 0.25, 0.4

def ground():
    # Self-symmetric pieces: the ground, the terrace, the square and the tower.
    b = [Box("Street", "ConcreteFloor", (0, -0.25, 0), (70, 0.5, 70))]
    b += [Box("Wall_North", "ConcreteBlock", (0, 2.5, 35.25), (71, 5, 0.5)),
          Box("Wall_South", "ConcreteBlock", (0, 2.5, -35.25), (71, 5, 0.5)),
          Box("Wall_West", "ConcreteBlock", (-35.25, 2.5, 0), (0.5, 5, 71)),
          Box("Wall_East", "ConcreteBlock", (35.25, 2.5, 0), (0.5, 5, 71))]
    # Each raised level is a stone retaining block under a walkable slab, so its sides stop blasts.
    b += [Box("Terrace_Wall", "ConcreteBlock", (0, 0.5, 0), (48, 1.0, 36)),
          Box("Terrace", "DirtFloor", (0, 1.25, 0), (48, 0.5, 36)),
          Box("Square_Wall", "ConcreteBlock", (0, 2.0, 0), (28, 1.0, 20)),
          Box("Square", "ConcreteFloor", (0, 2.75, 0), (28, 0.5, 20))]
    b += [Box("Tower", "ConcreteBlock", (0, 4.5, 0), (5, 3.0, 5)),
          Box("Belfry", "WoodFloor", (0, 6.25, 0), (5, 0.5, 5)),
          Box("Belfry_Roof", "ConcreteBlock", (0, 9.2, 0), (5.6, 0.4, 5.6))]
    return b

def half():
    # The south half and the west flank; the north half and the east flank are their twins.
    b = []
    # Belfry: corner pillars under the roof, a parapet with a gap where the south stair arrives.
    b += [Box("Belfry_Pillar_SW", "ConcreteBlock", (-2.3, 7.75, -2.3), (0.4, 2.5, 0.4)),
          Box("Belfry_Pillar_SE", "ConcreteBlock", (2.3, 7.75, -2.3), (0.4, 2.5, 0.4)),
          Box("Belfry_Parapet_S", "ConcreteBlock", (1.075, 7.0, -2.375), (2.05, 1.0, 0.25)),
          Box("Belfry_Parapet_W", "ConcreteBlock", (-2.375, 7.0, 0), (0.25, 1.0, 4.2))]
    b += stairs("Tower_Stairs", "WoodFloor", -1.05, -2.5 - 14 * TREAD, "+z", 14, STEP, TREAD, 2.0, L2)
    # The church's east wing; its twin is the west wing.
    b.append(Box("Church_Wing", "ConcreteBlock", (8, 5.5, 0), (6, 5, 7)))
    # Square: climbed from the south terrace by stone stairs and a ramp, from the west by stairs.
    b += stairs("Square_Stairs_South", "ConcreteFloor", -7, -10 - 6 * TREAD, "+z", 6, STEP, TREAD, 4, L1)
    b.append(ramp("Square_Ramp_South", "DirtFloor", (9.5, L1, -15), (9.5, L2, -10), 3))
    b += stairs("Square_Stairs_West", "ConcreteFloor", -14 - 6 * TREAD, 3.5, "+x", 6, STEP, TREAD, 3, L1)
    b += [Box("Square_Parapet_S1", "ConcreteBlock", (-11.5, L2 + 0.45, -9.7), (5, 0.9, 0.6)),
          Box("Square_Parapet_S2", "ConcreteBlock", (2, L2 + 0.45, -9.7), (6, 0.9, 0.6)),
          Box("Square_Parapet_W", "ConcreteBlock", (-13.7, L2 + 0.45, -5), (0.6, 0.9, 6)),
          Box("Well", "ConcreteBlock", (-8.5, L2 + 0.45, -5.5), (1.6, 0.9, 1.6)),
          Box("Market_Stall", "WoodBlock", (6.5, L2 + 0.55, -6.5), (3, 1.1, 1.2)),
          Box("Crate_Square", "Crate", (12.2, L2 + 0.6, -5.5), None, (0, 20, 0))]
    # Terrace, climbed from the south street by a ramp and two stairs, from the west by a ramp
    # and stairs.
    b.append(ramp("Terrace_Ramp_South", "DirtFloor", (-19.5, 0, -23), (-19.5, L1, -18), 3))
    b += stairs("Terrace_Stairs_South", "ConcreteFloor", 3, -18 - 6 * TREAD, "+z", 6, STEP, TREAD, 4)
    b += stairs("Terrace_Steps_East", "WoodFloor", 16, -18 - 6 * TREAD, "+z", 6, STEP, TREAD, 2)
    b.append(ramp("Terrace_Ramp_West", "DirtFloor", (-29, 0, -7.5), (-24, L1, -7.5), 3))
    b += stairs("Terrace_Stairs_West", "WoodFloor", -24 - 6 * TREAD, 10.5, "+x", 6, STEP, TREAD, 3)
    # Terrace houses on the west flank and a garden wall on the south lane.
    b += shell("House_Terrace", -22, -15.5, -16, -10, L1, 3.2, "WoodBlock",
               [("e", 0, 1.8, "door"), ("n", 0.5, 1.8, "door"), ("s", -1, 1.6, "window"), ("w", 0, 1.6, "window")])
    b += [Box("House_Terrace_Stone", "ConcreteBlock", (-20, L1 + 1.75, -1.5), (5, 3.5, 5)),
          Box("House_Terrace_Small", "WoodBlock", (-19, L1 + 1.5, 12.5), (4, 3.0, 5)),
          Box("Garden_Wall", "ConcreteBlock", (-3, L1 + 0.5, -14.5), (7, 1.0, 0.4)),
          Box("Terrace_Edge_West", "ConcreteBlock", (-23.8, L1 + 0.6, 1.5), (0.4, 1.2, 13)),
          Box("Bakery", "WoodBlock", (15.25, L1 + 1.5, -13.5), (4.5, 3.0, 4))]
    # Houses of the lower village, between the south street and the terrace.
    b += [Box("House_Timber", "WoodBlock", (-13, 2.0, -23.5), (6, 4, 5))]
    b += shell("House_Stone", -7, -26, -1, -20.8, 0, 3.4, "ConcreteBlock",
               [("n", 0, 1.8, "door"), ("e", 0.5, 1.8, "door"), ("s", 1.2, 1.6, "window"), ("w", 0, 1.6, "window")])
    b += [Box("House_Corner", "ConcreteBlock", (10.5, 1.75, -23.25), (5, 3.5, 4.5)),
          Box("Shed", "WoodBlock", (21, 1.1, -24.25), (4, 2.2, 3.5)),
          Box("Crate_Lane_1", "Crate", (-4.5, 0.6, -19.2), None, (0, 10, 0)),
          Box("Crate_Lane_2", "Crate", (22, 0.6, -19.5), None),
          Box("Fountain", "ConcreteBlock", (-12, 0.45, -30.5), (2.4, 0.9, 2.4)),
          Box("Cart_Street", "WoodBlock", (12, 0.6, -31), (2.6, 1.2, 1.4), (0, -10, 0)),
          Box("Pallet_Street", "Pallet", (-25, 0.15, -33), None),
          Box("House_Street", "ConcreteBlock", (-19, 1.75, -32.75), (6, 3.5, 4.5)),
          Box("House_Street_Corner", "WoodBlock", (29.5, 2, -30.5), (7, 4, 6))]
    # The west flank below the terrace: a barn and a cottage break the long lane.
    b += [Box("Barn", "WoodBlock", (-31.25, 2.5, -16.5), (7.5, 5, 7))]
    b += shell("Cottage", -33, 1, -28, 7, 0, 3.2, "ConcreteBlock",
               [("e", 0, 1.8, "door"), ("s", 0, 1.6, "window"), ("n", 0, 1.6, "window")])
    b += [Box("Lean_To", "WoodBlock", (-26, 1.25, -3), (4, 2.5, 3)),
          Box("Haystack", "WoodBlock", (-30, 0.7, 22), (2.4, 1.4, 1.6)),
          Box("Woodshed", "WoodBlock", (-33, 1.2, 14.5), (4, 2.4, 5)),
          Box("Crate_Flank", "Crate", (-26, 0.6, -26), None, (0, 30, 0))]
    return b

def geometry():
    return ground() + point_mirror(half())

def lights():
    out = [{"name": "Sun", "position": [0, 50, 0], "rotation": [50, -40, 0],
            "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.93, 0.8], "intensity": 1.0, "shadows": "Soft"}]}]
    lamps = [(-10, 2.8, -28), (10, 2.8, 28), (20, 2.8, -28), (-20, 2.8, 28), (-29, 2.8, -5), (29, 2.8, 5),
             (-18, 4.3, -6), (18, 4.3, 6), (0, 6, -12), (0, 6, 12)]
    for i, (x, y, z) in enumerate(lamps):
        out.append({"name": "Lamp_%d" % i, "position": [x, y, z],
                    "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.85, 0.6], "intensity": 1.0, "range": 12}]})
    out.append({"name": "Belfry_Lantern", "position": [0, 8.6, 0],
                "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.8, 0.55], "intensity": 1.2, "range": 16}]})
    return out

TEAM_ONE = [(-6, -31), (-3, -32.5), (0, -31), (3, -32.5), (6, -31)]
COMMON = [(-31, -31), (31, 31), (-29.5, -3), (29.5, 3), (-19, -6.5, L1), (19, 6.5, L1), (-9, -7.5, L2),
          (9, 7.5, L2), (12, -16.6, L1), (-12, 16.6, L1), (-12, -19.6), (12, 19.6), (19, -31), (-19, 31)]
MISSION_PLAYER = [(-6, -30), (6, -30), (-3, -32), (3, -32), (0, -30), (-8, -33), (8, -33), (-1.5, -33.5),
                  (1.5, -33.5), (0, -28.5)]
# Where mission bots stand: the north streets, the terrace and the square, the belfry.
MISSION_SPOTS = [(6, 31), (-6, 31), (0, 30), (3, 33), (1, 1, BELFRY), (10.5, 7.8, L2), (-9.5, 7, L2),
                 (12.5, -1, L2), (-12, 16.6, L1), (12, 13.5, L1), (19, 6.5, L1), (-12, 19.6), (10, 27),
                 (29.5, 3), (30, 24), (-29.5, 15), (-24, 30)]
MISSION_FACING = (0, -31)

def sniper_spot(x, y, z):
    # The square and the belfry look down on the streets.
    return y >= L2
