# Shared helpers of the map generator: pieces, ramps and stairs, JSON emission, sight and clearance checks.
import json, math

PIECES = {
    # prefab: (tag, layer, material, colour)
    "ConcreteBlock": ("Concrete", 0, "Concrete", [0.62, 0.62, 0.6, 1]),
    "MetalBlock": ("Metal", 0, "Metal", [0.45, 0.5, 0.55, 1]),
    "WoodBlock": ("Wood", 0, "Wood", [0.6, 0.45, 0.28, 1]),
    "ConcreteFloor": ("Concrete", 11, "Concrete", [0.55, 0.55, 0.53, 1]),
    "DirtFloor": ("Dirt", 11, "Dirt", [0.48, 0.4, 0.3, 1]),
    "WoodFloor": ("Wood", 11, "Wood", [0.55, 0.4, 0.25, 1]),
    "MetalFloor": ("Metal", 11, "Metal", [0.4, 0.42, 0.45, 1]),
    "WaterSurface": ("Water", 4, "Water", [0.15, 0.3, 0.45, 0.85]),
}
# Ready-made props: (base piece, scale)
PROPS = {
    "Container": ("MetalBlock", [6.0, 2.6, 2.4]),
    "Crate": ("WoodBlock", [1.2, 1.2, 1.2]),
    "Barrier": ("ConcreteBlock", [3.0, 0.9, 0.6]),
    "Pallet": ("WoodBlock", [1.2, 0.3, 1.0]),
}

def r(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v

class Box:
    def __init__(self, name, prefab, center, scale=None, rot=(0, 0, 0), layer=None, tag=None):
        base = PROPS[prefab][0] if prefab in PROPS else prefab
        self.name, self.prefab = name, prefab
        self.center = list(center)
        self.scale = list(scale) if scale else list(PROPS[prefab][1])
        self.rot = list(rot)
        self.tag = tag or PIECES[base][0]
        self.layer = layer if layer is not None else PIECES[base][1]
    def node(self):
        n = {"prefab": "Maps/Pieces/" + self.prefab, "name": self.name, "position": [r(v) for v in self.center]}
        if self.prefab not in PROPS or self.scale != PROPS[self.prefab][1]:
            n["scale"] = [r(v) for v in self.scale]
        if any(self.rot):
            n["rotation"] = [r(v) for v in self.rot]
        return n
    # Local axes (x, y, z) in world space for Euler (x, y, z) degrees, applied z, x, y (yaw last).
    def axes(self):
        rx, ry, rz = (math.radians(a) for a in self.rot)
        def rotz(v): c, s = math.cos(rz), math.sin(rz); return [c*v[0]-s*v[1], s*v[0]+c*v[1], v[2]]
        def rotx(v): c, s = math.cos(rx), math.sin(rx); return [v[0], c*v[1]-s*v[2], s*v[1]+c*v[2]]
        def roty(v): c, s = math.cos(ry), math.sin(ry); return [c*v[0]+s*v[2], v[1], -s*v[0]+c*v[2]]
        return [roty(rotx(rotz(e))) for e in ([1,0,0],[0,1,0],[0,0,1])]
    def hits_segment(self, a, b):
        ax = self.axes()
        h = [s/2 for s in self.scale]
        d = [b[i]-a[i] for i in range(3)]
        o = [a[i]-self.center[i] for i in range(3)]
        t0, t1 = 0.0, 1.0
        for k in range(3):
            ok = sum(o[i]*ax[k][i] for i in range(3)); dk = sum(d[i]*ax[k][i] for i in range(3))
            if abs(dk) < 1e-9:
                if abs(ok) > h[k]: return False
                continue
            ta, tb = (-h[k]-ok)/dk, (h[k]-ok)/dk
            if ta > tb: ta, tb = tb, ta
            t0, t1 = max(t0, ta), min(t1, tb)
            if t0 > t1: return False
        return True
    def top(self):
        return self.center[1] + self.scale[1]/2
    def footprint_distance(self, x, z):
        # Distance in the ground plane from (x, z) to the box's footprint (yaw only).
        ax = self.axes()
        dx, dz = x-self.center[0], z-self.center[2]
        lx = dx*ax[0][0] + dz*ax[0][2]; lz = dx*ax[2][0] + dz*ax[2][2]
        ex = max(abs(lx) - self.scale[0]/2, 0); ez = max(abs(lz) - self.scale[2]/2, 0)
        return math.hypot(ex, ez)

def ramp(name, piece, low, high, width, thickness=0.4):
    # A slab whose top runs straight from low (x, y, z) up to high along x or z. It is 0.6 m longer
    # than the walk, so its low end sinks into the floor and its high end laps onto the landing
    # and the walk has no step.
    along_x = low[2] == high[2]
    run = abs(high[0] - low[0]) if along_x else abs(high[2] - low[2])
    rise = high[1] - low[1]
    th = math.atan2(rise, run)
    angle = math.degrees(th)
    sign = 1 if (high[0] > low[0] if along_x else high[2] > low[2]) else -1
    length = math.hypot(rise, run) + 0.6
    mid = [(low[i] + high[i]) / 2 for i in range(3)]
    # centre = top-surface midpoint minus half the thickness along the slab's up axis
    cy = mid[1] - math.cos(th) * thickness / 2
    if along_x:
        cx = mid[0] + sign * math.sin(th) * thickness / 2
        return Box(name, piece, (cx, cy, mid[2]), (length, thickness, width), (0, 0, sign * angle))
    cz = mid[2] + sign * math.sin(th) * thickness / 2
    return Box(name, piece, (mid[0], cy, cz), (width, thickness, length), (-sign * angle, 0, 0))

def stairs(name, piece, x, z, axis, steps, rise, tread, width, base=0.0):
    # Solid steps from the floor at `base`, the first one starting at (x, z) and climbing along
    # axis "+x", "-x", "+z" or "-z"; (x, z) is the middle of the bottom edge. Each step is within
    # the agent's climb, so the mesh walks them like a slope. Make the tread two of the map's mesh
    # cells deep: where two neighbouring cells both rise a step, the builder sees a ledge.
    sign = 1 if axis[0] == "+" else -1
    out = []
    for i in range(steps):
        top = base + rise * (i + 1)
        d = sign * tread * (i + 0.5)
        c = (x + d, base + (top - base) / 2, z) if axis[1] == "x" else (x, base + (top - base) / 2, z + d)
        s = (tread, top - base, width) if axis[1] == "x" else (width, top - base, tread)
        out.append(Box("%s_%d" % (name, i), piece, c, s))
    return out

DOOR_HEIGHT, SILL, LINTEL = 2.3, 1.0, 2.0

def shell(name, x0, z0, x1, z1, base, height, wall, openings=(), floor="WoodFloor", roof="WoodBlock", t=0.3):
    # A house one can walk into: four walls of `wall` on the floor at `base`, a floor of its own
    # 0.1 m up (the threshold step) and a roof. `openings` are (side, offset, width, kind): side
    # "n", "s", "e" or "w", offset of the gap's middle from the side's middle, kind "door" (open to
    # DOOR_HEIGHT) or "window" (open between SILL and LINTEL, to shoot through).
    out = [Box(name + "_Floor", floor, ((x0 + x1) / 2, base + 0.05, (z0 + z1) / 2), (x1 - x0 - 2 * t, 0.1, z1 - z0 - 2 * t))]
    top = base + height
    sides = {"s": (x0, x1, z0 + t / 2, True), "n": (x0, x1, z1 - t / 2, True),
             "w": (z0 + t, z1 - t, x0 + t / 2, False), "e": (z0 + t, z1 - t, x1 - t / 2, False)}
    for side, (a, b, at, along_x) in sides.items():
        gaps = sorted((((a + b) / 2 + off - w / 2), ((a + b) / 2 + off + w / 2), kind)
                      for s, off, w, kind in openings if s == side)
        def piece(label, lo, hi, y0, y1):
            c = ((lo + hi) / 2, (y0 + y1) / 2, at) if along_x else (at, (y0 + y1) / 2, (lo + hi) / 2)
            s = (hi - lo, y1 - y0, t) if along_x else (t, y1 - y0, hi - lo)
            out.append(Box("%s_Wall_%s%s" % (name, side.upper(), label), wall, c, s))
        cursor = a
        for i, (lo, hi, kind) in enumerate(gaps):
            if lo > cursor + 1e-6: piece("_%d" % i, cursor, lo, base, top)
            if kind == "window": piece("_Sill_%d" % i, lo, hi, base, base + SILL)
            piece("_Lintel_%d" % i, lo, hi, base + (DOOR_HEIGHT if kind == "door" else LINTEL), top)
            cursor = hi
        if b > cursor + 1e-6: piece("" if not gaps else "_%d" % len(gaps), cursor, b, base, top)
    out.append(Box(name + "_Roof", roof, ((x0 + x1) / 2, top + 0.15, (z0 + z1) / 2), (x1 - x0 + 0.4, 0.3, z1 - z0 + 0.4)))
    return out

def point_mirror(boxes, suffixes=("_1", "_2")):
    # Twins every box at (-x, -z), turned half a turn, so both teams get the same ground.
    out = []
    for b in boxes:
        rx, ry, rz = b.rot
        # A box is its own half turn, so a yawed piece turns by 180 and a tilted one tilts back.
        rot = (0, ry + 180 if ry else 0, 0) if not (rx or rz) else (-rx, ry, -rz)
        twin = Box(b.name + suffixes[1], b.prefab, (-b.center[0], b.center[1], -b.center[2]), b.scale, rot,
                   b.layer, b.tag)
        b.name += suffixes[0]
        out += [b, twin]
    return out

def blocked(boxes, a, b, eye=1.6):
    pa = [a[0], a[1]+eye, a[2]]; pb = [b[0], b[1]+eye, b[2]]
    return any(bx.layer in (0, 11) and bx.hits_segment(pa, pb) for bx in boxes)

def point(name, x, y, z, yaw, components=None):
    n = {"name": name, "position": [r(x), r(y), r(z)]}
    if round(yaw) % 360: n["rotation"] = [0, int(round(yaw)), 0]
    if components: n["components"] = components
    return n

def group(name, kind, children, index=None):
    c = {"type": "SpawnPointGroup", "kind": kind}
    if index is not None: c["index"] = index
    return {"name": name, "components": [c], "children": children}

def dump(value, indent=0, top=True):
    # Nodes with children are laid out, one child per line; a root's components go one per line.
    pad = "  " * indent
    layout = isinstance(value, dict) and ("children" in value or "objects" in value or (top and "components" in value))
    if not layout:
        return pad + json.dumps(value)
    items = []
    for k, v in value.items():
        if k in ("children", "objects", "components") and isinstance(v, list) and (k != "components" or top):
            inner = ",\n".join(dump(c, indent + 2, False) for c in v)
            items.append(pad + "  " + json.dumps(k) + ": [\n" + inner + "\n" + pad + "  ]")
        else:
            items.append(pad + "  " + json.dumps(k) + ": " + json.dumps(v))
    return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
