# Shared helpers of the map generator: pieces, JSON emission, sight and clearance checks.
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
