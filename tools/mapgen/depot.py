# Map_Depot: a 120 x 60 m rail depot. Two tracks run the whole length through the middle with
# an open strip between them that a sniper in either signal box covers end to end; wagons stand
# on one track in each half as cover for the crossing. North and south of the tracks, rows of
# containers leave 2.2 m alleys for close fights; each team spawns behind a goods shed.
from common import *

ROWS = (-11.8, -16.4, -21.0)  # container rows of the south field (z)
PLATFORM, DECK = 1.2, 4.0     # loading platform and signal-box deck heights
STEP, TREAD = 0.25, 0.5     # a tread is two of the mesh's 0.25 m cells

def ground():
    # Self-symmetric: the yard floors, the middle strip, the walls.
    return [Box("Middle_Strip", "ConcreteFloor", (0, -0.25, 0), (120, 0.5, 4)),
            Box("Wall_North", "ConcreteBlock", (0, 2, 30.25), (121, 4, 0.5)),
            Box("Wall_South", "ConcreteBlock", (0, 2, -30.25), (121, 4, 0.5)),
            Box("Wall_West", "ConcreteBlock", (-60.25, 2, 0), (0.5, 4, 61)),
            Box("Wall_East", "ConcreteBlock", (60.25, 2, 0), (0.5, 4, 61))]

def containers(row, runs, stacked=()):
    # Runs of containers end to end along x: (first x, count); `stacked` names the x of those
    # that carry a second one.
    out = []
    z = ROWS[row]
    for start, count in runs:
        for i in range(count):
            x = start + 3 + 6 * i
            out.append(Box("Container_R%d_%g" % (row + 1, x), "Container", (x, 1.3, z)))
            if any(abs(x - s) < 0.01 for s in stacked):
                out.append(Box("Container_R%d_%g_Top" % (row + 1, x), "Container", (x, 3.9, z)))
    return out

def plug(name, x, z):
    # Two crates with one on top fill an alley, so no alley is a sight line of its own.
    return [Box(name + "_A", "Crate", (x, 0.6, z - 0.6)), Box(name + "_B", "Crate", (x, 0.6, z + 0.6)),
            Box(name + "_C", "Crate", (x, 1.8, z), None, (0, 20, 0))]

def signal_box(x0, z0):
    # A cabin on a 4 m deck at the west end, climbed by a steel stair from the south.
    cx, cz = x0 + 3, z0 + 2.5
    b = [Box("Signal_Box", "ConcreteBlock", (cx, 1.75, cz), (6, 3.5, 5)),
         Box("Signal_Box_Deck", "MetalFloor", (cx, 3.75, cz), (6, 0.5, 5)),
         Box("Signal_Box_Rail_N", "MetalBlock", (cx, DECK + 0.55, z0 + 4.925), (6, 1.1, 0.15)),
         Box("Signal_Box_Rail_W", "MetalBlock", (x0 + 0.075, DECK + 0.55, cz), (0.15, 1.1, 4.7)),
         Box("Signal_Box_Rail_E", "MetalBlock", (x0 + 5.925, DECK + 0.55, cz), (0.15, 1.1, 4.7)),
         # the south rail leaves a gap where the stair arrives
         Box("Signal_Box_Rail_SW", "MetalBlock", (x0 + 1.375, DECK + 0.55, z0 + 0.075), (2.45, 1.1, 0.15)),
         Box("Signal_Box_Rail_SE", "MetalBlock", (x0 + 5.625, DECK + 0.55, z0 + 0.075), (0.45, 1.1, 0.15)),
         Box("Signal_Box_Roof", "MetalBlock", (cx, 6.95, cz), (6.4, 0.3, 5.4))]
    for i, (px, pz) in enumerate([(x0 + 0.15, z0 + 0.15), (x0 + 5.85, z0 + 0.15), (x0 + 0.15, z0 + 4.85), (x0 + 5.85, z0 + 4.85)]):
        b.append(Box("Signal_Box_Post_%d" % i, "MetalBlock", (px, DECK + 1.4, pz), (0.3, 2.8, 0.3)))
    # Open-sided steps lose a cell to the ledge and the agent's radius on each side, so 2.6 m wide.
    b += stairs("Signal_Box_Stairs", "MetalFloor", x0 + 4, z0 - 16 * TREAD, "+z", 16, STEP, TREAD, 2.6)
    return b

def half():
    # The south half; the north half is its twin.
    b = [Box("Yard_South", "ConcreteFloor", (0, -0.25, -17.5), (120, 0.5, 25)),
         Box("Track_A_Bed", "MetalFloor", (0, -0.25, -3.5), (120, 0.5, 3))]
    # Rails, low enough to step over.
    b += [Box("Track_A_Rail_S", "MetalBlock", (0, 0.075, -4.25), (120, 0.15, 0.12)),
          Box("Track_A_Rail_N", "MetalBlock", (0, 0.075, -2.75), (120, 0.15, 0.12))]
    # A train on track A in the west half: boxcar, flatcar, boxcar, with gaps to cross through.
    b += [Box("Wagon_Box_West", "MetalBlock", (-43, 1.7, -3.5), (13, 3.4, 2.8)),
          Box("Wagon_Flat", "MetalBlock", (-28, 0.65, -3.5), (13, 1.3, 2.8)),
          Box("Wagon_Box_East", "MetalBlock", (-13, 1.7, -3.5), (13, 3.4, 2.8))]
    # Loading platform beside the flatcar, a ramp at its west end and steps at its east end.
    b += [Box("Platform_Wall", "ConcreteBlock", (-31, 0.4, -6.5), (18, 0.8, 3)),
          Box("Platform", "ConcreteFloor", (-31, 1.0, -6.5), (18, 0.4, 3))]
    b.append(ramp("Platform_Ramp", "ConcreteFloor", (-44.5, 0, -6.5), (-40, PLATFORM, -6.5), 3))
    b += stairs("Platform_Steps", "ConcreteFloor", -22 + 5 * TREAD, -6.5, "-x", 5, PLATFORM / 5, TREAD, 3)
    b += signal_box(-60, -14)
    # The goods shed screens team one's spawn road from the field and the tracks.
    b += [Box("Goods_Shed", "MetalBlock", (0, 3, -20), (20, 6, 5)),
          Box("Shed_Dock", "ConcreteBlock", (-7, 0.5, -23.3), (4, 1.0, 1.6)),
          Box("Barrier_Road_West", "Barrier", (-16, 0.45, -26.5), None, (0, 90, 0)),
          Box("Barrier_Road_East", "Barrier", (16, 0.45, -26.5), None, (0, 90, 0)),
          Box("Crate_Road_1", "Crate", (-40, 0.6, -27.5), None, (0, 15, 0)),
          Box("Crate_Road_2", "Crate", (-41.2, 0.6, -27.5), None),
          Box("Crate_Road_3", "Crate", (44, 0.6, -25), None, (0, -20, 0)),
          Box("Pallet_Road", "Pallet", (24, 0.15, -29), None),
          # containers parked on the road, so it is no sight line of its own
          Box("Container_Road_West", "Container", (-24, 1.3, -26.2)),
          Box("Container_Road_East", "Container", (38, 1.3, -26.6))]
    # The container field: three rows, cross alleys staggered from row to row.
    b += containers(0, [(-52, 2), (-37.6, 3), (-17.2, 2), (-2.8, 2), (11.6, 3), (32, 3)], stacked=(-28.6, 20.6, 41))
    b += containers(1, [(-50, 2), (-35.6, 2), (-21.2, 1), (12.4, 2), (26.8, 2), (41.2, 1)], stacked=(-41, 21.4))
    b += containers(2, [(-48, 2), (-33.6, 1), (-25.2, 2), (13.2, 2), (27.6, 2), (42, 1)], stacked=(-16.2, 30.6))
    b += plug("Plug_1", -31, -14.1) + plug("Plug_2", 20.8, -14.1)
    b += plug("Plug_4", -26.4, -18.7) + plug("Plug_5", 36, -18.7)
    b += [Box("Container_Field_End", "Container", (51.5, 1.3, -16.4), None, (0, 90, 0)),
          Box("Barrier_Apron_1", "Barrier", (-2, 0.45, -7.5), None),
          Box("Barrier_Apron_2", "Barrier", (14, 0.45, -8), None, (0, 10, 0)),
          Box("Crate_Apron", "Crate", (38, 0.6, -7.2), None, (0, 30, 0))]
    return b

def geometry():
    return ground() + point_mirror(half())

def lights():
    out = [{"name": "Sun", "position": [0, 60, 0], "rotation": [55, 20, 0],
            "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.96, 0.88], "intensity": 0.9, "shadows": "Soft"}]}]
    masts = [(-45, -9.5), (-15, -9.5), (15, -9.5), (45, -9.5), (45, 9.5), (15, 9.5), (-15, 9.5), (-45, 9.5)]
    for i, (x, z) in enumerate(masts):
        out.append({"name": "Floodlight_%d" % i, "position": [x, 10, z], "rotation": [65, 0 if z < 0 else 180, 0],
                    "components": [{"type": "Light", "lightType": "Spot", "color": [0.9, 0.95, 1], "intensity": 1.4, "range": 28, "spotAngle": 80}]})
    for i, (x, z) in enumerate([(-57, -11.5), (57, 11.5), (0, -25), (0, 25)]):
        out.append({"name": "Lamp_%d" % i, "position": [x, 6.4 if abs(x) > 50 else 5, z],
                    "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.88, 0.7], "intensity": 1.0, "range": 12}]})
    return out

TEAM_ONE = [(-6, -27), (-3, -28.5), (0, -27), (3, -28.5), (6, -27)]
COMMON = [(-57, -27), (57, 27), (-46, -7), (46, 7), (-31, -6.5, PLATFORM), (31, 6.5, PLATFORM), (-23, -14.1),
          (23, 14.1), (0, -15.2), (0, 15.2), (-30, -26), (30, 26), (30, -26), (-30, 26), (20, -8), (-20, 8)]
MISSION_PLAYER = [(-6, -26), (6, -26), (-3, -28), (3, -28), (0, -26), (-8, -28.8), (8, -28.8), (-1.5, -28.9),
                  (1.5, -28.9), (0, -24.5)]
# Where mission bots stand: the north road and field, the north platform, the tracks' far ends
# and the east signal box.
MISSION_SPOTS = [(6, 27), (-6, 27), (0, 28.5), (-3, 25.5), (57, 11.5, DECK), (31, 6.5, PLATFORM),
                 (22, 14.1), (-23, 14.1), (0, 15.2), (52, 7.5), (-40, 7), (-52, 0), (52, 0), (30, 26),
                 (-30, 26), (-10, 8), (-30, 18.7)]
MISSION_FACING = (0, -27)

def sniper_spot(x, y, z):
    # The signal box and the ends of the tracks see the whole length of the yard.
    return y >= DECK or abs(x) >= 45
