# Props each map stands among, for the look only: no collider, so the navigation mesh and the
# lines of sight the matches are tuned on stay as they are. They stand outside the walls, lie flat
# on the ground, or hang above head height. Each is (material, centre, scale, rotation, solid).
import math

def _box(material, c, s, rot=(0, 0, 0)):
    return (material, list(c), list(s), list(rot), True)

def crane(x, z, yaw):
    # A quay crane: two legs, a beam over them and a jib reaching out over the water.
    out = [_box("Metal", (x - 3, 10, z), (1, 20, 1)), _box("Metal", (x + 3, 10, z), (1, 20, 1)),
           _box("Metal", (x, 20.5, z), (8, 1.2, 1.2)), _box("Metal", (x, 21.5, z + 8), (1.2, 1, 26)),
           _box("Metal", (x, 23, z - 3), (3, 3, 3))]
    return out

def boat(x, z, length):
    return [_box("Metal", (x, -1.2, z), (length, 1.6, 4)), _box("Wood", (x - length * 0.2, 0.4, z), (length * 0.3, 1.8, 3))]

def harbour():
    out = []
    for x in (-30, 0, 30):
        out += crane(x, 52, 0)
    out += boat(-8, 58, 14) + boat(20, 60, 10)
    # Cargo stacks behind the south wall.
    for i, x in enumerate(range(-40, 41, 10)):
        out.append(_box("Metal", (x, 1.3 + (i % 2) * 2.6, -56), (6, 2.6, 2.4)))
    return out

def tree(x, z, h):
    return [_box("Wood", (x, h * 0.3, z), (0.4, h * 0.6, 0.4)), _box("Grass", (x, h * 0.7, z), (h * 0.5, h * 0.5, h * 0.5), (0, 45, 0)),
            _box("Grass", (x, h * 0.95, z), (h * 0.32, h * 0.32, h * 0.32), (0, 20, 0))]

def village():
    out = []
    for i in range(14):
        a = i / 14 * 2 * math.pi
        out += tree(62 * math.cos(a), 62 * math.sin(a), 7 + (i * 37 % 5))
    return out

def depot():
    out = []
    # Sheds and a water tower beyond the fence.
    for x in (-35, 0, 35):
        out += [_box("Metal", (x, 3, 62), (14, 6, 8)), _box("Roof", (x, 6.3, 62), (15, 0.6, 9))]
    out += [_box("Metal", (55, 9, -55), (5, 4, 5)), _box("Metal", (55, 3.5, -55), (0.8, 7, 0.8))]
    return out

def warehouse():
    # Roof trusses resting on the walls' tops, above every head and line of sight on the floor,
    # across the hall as its layout spreads it.
    import warehouse as hall
    span = 2 * hall.HALF + 1
    return [_box("Metal", (x * hall.SPREAD, 5.3, 0), (0.35, 0.6, span)) for x in range(-16, 17, 8)]

PROPS = {"Warehouse": warehouse, "Harbour": harbour, "Village": village, "Depot": depot}
