# Map_Harbour: a 100 x 100 m container port on two levels: the yard and quay below, an overpass
# at 4 m reached by two ramps, and open lanes along both edges and down the middle.
from common import *

def geometry():
    b = []
    b.append(Box("Yard", "DirtFloor", (0, -0.25, -22), (100, 0.5, 56)))
    b.append(Box("Quay", "ConcreteFloor", (0, -1, 22), (100, 2, 32)))
    b.append(Box("Water", "WaterSurface", (0, -1.75, 44.25), (100, 0.5, 12.5)))
    b.append(Box("Pier", "WoodFloor", (-25, -0.25, 43.5), (5, 0.5, 11)))
    b += [Box("Wall_South", "ConcreteBlock", (0, 2.5, -50.25), (101, 5, 0.5)),
          Box("Wall_West", "ConcreteBlock", (-50.25, 1.5, 0), (0.5, 7, 101)),
          Box("Wall_East", "ConcreteBlock", (50.25, 1.5, 0), (0.5, 7, 101)),
          Box("Breakwater", "ConcreteBlock", (0, 0.5, 50.75), (101, 5, 0.5))]
    # Railings keep people out of the water but not bullets over it.
    b += [Box("Rail_Quay_West", "MetalBlock", (-38.75, 0.55, 38.1), (22.5, 1.1, 0.15)),
          Box("Rail_Quay_East", "MetalBlock", (13.75, 0.55, 38.1), (72.5, 1.1, 0.15)),
          Box("Rail_Pier_West", "MetalBlock", (-27.45, 0.55, 43.6), (0.15, 1.1, 10.8)),
          Box("Rail_Pier_East", "MetalBlock", (-22.55, 0.55, 43.6), (0.15, 1.1, 10.8)),
          Box("Rail_Pier_End", "MetalBlock", (-25, 0.55, 48.95), (5, 1.1, 0.15))]
    # Upper level: the overpass deck with rails, its pillars and the two ramps.
    b.append(Box("Overpass", "ConcreteFloor", (0, 3.75, -8), (56, 0.5, 6)))
    b += [Box("Rail_Overpass_North", "MetalBlock", (0, 4.55, -5.08), (56, 1.1, 0.15)),
          Box("Rail_Overpass_South", "MetalBlock", (0, 4.55, -10.92), (56, 1.1, 0.15))]
    for i, x in enumerate([-21, -7, 7, 21]):
        b.append(Box("Pillar_%d" % i, "ConcreteBlock", (x, 1.75, -8), (0.8, 3.5, 0.8)))
    b.append(ramp("Ramp_West", "MetalFloor", (-40, 0, -8), (-28, 4, -8), 6))
    b.append(ramp("Ramp_East", "MetalFloor", (40, 0, -8), (28, 4, -8), 6))
    # Quay buildings: the shed shields team two's spawn; an office and stacked containers flank it.
    b += [Box("Shed", "ConcreteBlock", (0, 3, 22), (30, 6, 10)),
          Box("Office", "ConcreteBlock", (-38, 2, 22), (10, 4, 8)),
          Box("Container_Quay_1", "Container", (34, 1.3, 24), None, (0, 90, 0)),
          Box("Container_Quay_2", "Container", (34, 3.9, 24), None, (0, 90, 0)),
          Box("Container_Quay_3", "Container", (38, 1.3, 24), None, (0, 90, 0)),
          Box("Crate_Quay_1", "Crate", (-18, 0.6, 30), None, (0, 10, 0)),
          Box("Crate_Quay_2", "Crate", (18, 0.6, 30), None, (0, -10, 0)),
          Box("Crate_Quay_3", "Crate", (18, 1.8, 30), None, (0, 25, 0)),
          Box("Container_Quay_West", "Container", (-35, 1.3, 32.5), None, (0, 90, 0)),
          Box("Container_Quay_East", "Container", (35, 1.3, 32.5), None, (0, 90, 0)),
          Box("Barrier_Quay_1", "Barrier", (-24, 0.45, 14), None),
          Box("Barrier_Quay_2", "Barrier", (24, 0.45, 14), None),
          Box("Barrier_Quay_3", "Barrier", (0, 0.45, 12), None),
          Box("Barrier_Yard_Mid_1", "Barrier", (0, 0.45, -28), None),
          Box("Barrier_Yard_Mid_2", "Barrier", (0, 0.45, 3), None)]
    # Team one's screen: three containers end to end in front of the south spawn.
    for i, x in enumerate([-6, 0, 6]):
        b.append(Box("Container_Screen_%d" % i, "Container", (x, 1.3, -38), None))
    # The container yard, mirrored east-west around the middle lane.
    half = [("Container_Yard_A", (-30, 1.3, -28), 0), ("Container_Yard_B", (-22, 1.3, -28), 0),
            ("Container_Yard_B_Top", (-22, 3.9, -28), 0), ("Container_Yard_C", (-14, 1.3, -23), 90),
            ("Container_Yard_D", (-34, 1.3, -17), 90), ("Container_Yard_E", (-12, 1.3, 1), 0),
            ("Container_Yard_F", (-28, 1.3, 2), 0), ("Container_Yard_F_Top", (-28, 3.9, 2), 0),
            ("Container_Yard_G", (-44, 1.3, -36), 90), ("Container_South", (-33, 1.3, -45), 90)]
    for name, c, yaw in half:
        b.append(Box(name + "_W", "Container", c, None, (0, yaw, 0)))
        b.append(Box(name + "_E", "Container", (-c[0], c[1], c[2]), None, (0, yaw, 0)))
    crates = [("Crate_Yard_A", (-24, 0.6, -17), 0), ("Crate_Yard_B", (-25.2, 0.6, -17), 0),
              ("Crate_Yard_C", (-24.6, 1.8, -17), 30), ("Barrier_Yard_A", (-5, 0.45, -22), 0),
              ("Barrier_Yard_B", (-5, 0.45, -1), 0), ("Crate_Lane_A", (-45, 0.6, -10), 0),
              ("Crate_Lane_B", (-46, 0.6, 12), 0), ("Pallet_Yard_A", (-18, 0.15, -33), 0),
              ("Crate_Yard_D", (-8, 0.6, -30), 15), ("Crate_Yard_E", (-8, 1.8, -30), 35),
              ("Crate_Yard_F", (-30, 0.6, -38), 0), ("Crate_Yard_G", (-31.2, 0.6, -38), 0),
              ("Crate_Ramp", (-44, 0.6, -4), 20), ("Barrier_Yard_C", (-20, 0.45, -13.5), 0),
              ("Barrier_Quay_Side", (-10, 0.45, 12), 0), ("Crate_Quay_Side", (-44, 0.6, 28), 0)]
    for name, c, yaw in crates:
        prefab = "Barrier" if name.startswith("Barrier") else "Pallet" if name.startswith("Pallet") else "Crate"
        b.append(Box(name + "_W", prefab, c, None, (0, yaw, 0)))
        b.append(Box(name + "_E", prefab, (-c[0], c[1], c[2]), None, (0, -yaw, 0)))
    return b

def lights():
    out = [{"name": "Sun", "position": [0, 60, 0], "rotation": [45, 35, 0],
            "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.95, 0.85], "intensity": 1.0, "shadows": "Soft"}]}]
    for i, (x, z) in enumerate([(-30, 33), (30, 33), (0, -30), (-40, -40), (40, -40)]):
        out.append({"name": "Floodlight_%d" % i, "position": [x, 9, z], "rotation": [70, 0, 0],
                    "components": [{"type": "Light", "lightType": "Spot", "color": [1, 0.92, 0.8], "intensity": 1.5, "range": 30, "spotAngle": 70}]})
    out.append({"name": "Overpass_Lamp", "position": [0, 7, -8],
                "components": [{"type": "Light", "lightType": "Point", "intensity": 0.8, "range": 20}]})
    return out

# Team one in front of its screen: from the yard's far end the walk to the fight was longer than
# team two's from the quay, and team matches were lost on the way (the balance report's wins).
TEAM_ONE = [(-6, -35.5), (-3, -34), (0, -35.5), (3, -34), (6, -35.5)]
TEAM_TWO = [(-8, 32), (-4, 34), (0, 32), (4, 34), (8, 32)]
# The far corners are left out: a life spent walking back from them slowed the hall's pace.
COMMON = [(-32, -36, 0), (32, -36, 0), (-32, 18, 0), (32, 18, 0), (-20, -38, 0), (20, -38, 0),
          (-24, 33, 0), (24, 33, 0), (-15, -8, 4), (15, -8, 4), (-37, -24, 0), (37, -24, 0), (0, 5, 0),
          (-10, -20, 0), (10, -20, 0)]
MISSION_PLAYER = [(-6, -43), (6, -43), (-3, -45), (3, -45), (0, -43), (-7.5, -46.5), (7.5, -46.5),
                  (-1.5, -47), (1.5, -47), (0, -41)]
MISSION_SPOTS = [(-8, 32, 0), (8, 32, 0), (0, 34, 0), (-4, 30, 0), (4, 30, 0), (-24, 30, 0), (24, 30, 0),
                 (-20, -8, 4), (20, -8, 4), (0, -8, 4), (-30, 12, 0), (30, 12, 0), (-12, 6, 0), (12, 6, 0),
                 (-46, 20, 0), (46, 20, 0), (-25, 45, 0), (40, 32, 0)]
