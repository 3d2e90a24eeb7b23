# Bakes a map's look: every box's visible faces cut into cells of about a metre, grouped by
# material and half of the map (west, east) into one mesh each (a draw call each), with the light that
# reaches each vertex worked out once here: sky light dimmed by ambient occlusion (short rays
# into the half space the face looks at), the sun where nothing stands between it and the
# vertex, and the map's lamps. The game's colliders stay as they are: this is only the picture.
import json, math, os

CELL = 1.25        # metres between vertices on a face, at most
AO_REACH = 1.6     # metres an occlusion ray looks
SUN_REACH = 90.0
GRID = 4.0         # metres of the lookup grid's cells
SKY, GROUND = (0.42, 0.44, 0.48), (0.22, 0.21, 0.2)
TILE = {"Concrete": 3.0, "Brick": 2.0, "Metal": 2.5, "Wood": 1.5, "Asphalt": 4.0, "Grass": 3.0, "Dirt": 3.0,
        "Water": 6.0, "Plaster": 3.0, "Roof": 2.0}

def _euler_axes(rot):
    rx, ry, rz = (math.radians(a) for a in rot)
    def rotz(v): c, s = math.cos(rz), math.sin(rz); return [c*v[0]-s*v[1], s*v[0]+c*v[1], v[2]]
    def rotx(v): c, s = math.cos(rx), math.sin(rx); return [v[0], c*v[1]-s*v[2], s*v[1]+c*v[2]]
    def roty(v): c, s = math.cos(ry), math.sin(ry); return [c*v[0]+s*v[2], v[1], -s*v[0]+c*v[2]]
    return [roty(rotx(rotz(e))) for e in ([1, 0, 0], [0, 1, 0], [0, 0, 1])]

def forward(rot):
    return _euler_axes(rot)[2]

class Solid:
    # A box as the baker sees it: centre, unit axes, half sizes and the box around it.
    def __init__(self, center, scale, rot):
        self.c, self.ax, self.h = list(center), _euler_axes(rot), [s / 2 for s in scale]
        ext = [sum(abs(self.ax[k][i]) * self.h[k] for k in range(3)) for i in range(3)]
        self.lo = [self.c[i] - ext[i] for i in range(3)]
        self.hi = [self.c[i] + ext[i] for i in range(3)]

    def inside(self, p, margin=0.0):
        d = [p[i] - self.c[i] for i in range(3)]
        return all(abs(sum(d[i] * self.ax[k][i] for i in range(3))) < self.h[k] - margin for k in range(3))

    def hit(self, o, d, length):
        # Whether o + t·d, 0 < t < length, passes through the box (slabs in the box's frame).
        t0, t1 = 1e-4, length
        for k in range(3):
            a = self.ax[k]
            ok = (o[0]-self.c[0])*a[0] + (o[1]-self.c[1])*a[1] + (o[2]-self.c[2])*a[2]
            dk = d[0]*a[0] + d[1]*a[1] + d[2]*a[2]
            h = self.h[k]
            if abs(dk) < 1e-9:
                if abs(ok) > h: return False
                continue
            ta, tb = (-h - ok) / dk, (h - ok) / dk
            if ta > tb: ta, tb = tb, ta
            if ta > t0: t0 = ta
            if tb < t1: t1 = tb
            if t0 > t1: return False
        return True

class Grid:
    def __init__(self, solids):
        self.cells = {}
        for i, s in enumerate(solids):
            for gx in range(math.floor(s.lo[0] / GRID), math.floor(s.hi[0] / GRID) + 1):
                for gz in range(math.floor(s.lo[2] / GRID), math.floor(s.hi[2] / GRID) + 1):
                    self.cells.setdefault((gx, gz), []).append(i)

    def near(self, p, reach):
        out = set()
        for gx in range(math.floor((p[0] - reach) / GRID), math.floor((p[0] + reach) / GRID) + 1):
            for gz in range(math.floor((p[2] - reach) / GRID), math.floor((p[2] + reach) / GRID) + 1):
                out.update(self.cells.get((gx, gz), ()))
        return out

    def along(self, o, d, length):
        out, steps = set(), int(length / (GRID * 0.5)) + 1
        for i in range(steps + 1):
            t = length * i / steps
            out.update(self.cells.get((math.floor((o[0] + d[0]*t) / GRID), math.floor((o[2] + d[2]*t) / GRID)), ()))
        return out

def _hemisphere(n):
    # Fixed directions around the normal (a cosine-weighted spiral), the same for every vertex.
    tangent = [0, 1, 0] if abs(n[1]) < 0.9 else [1, 0, 0]
    t = _cross(n, tangent); t = _norm(t); b = _cross(n, t)
    out = []
    count = 10
    for i in range(count):
        r = math.sqrt((i + 0.5) / count); a = i * 2.39996
        x, y = r * math.cos(a), r * math.sin(a); z = math.sqrt(max(0.0, 1 - r * r))
        out.append([t[j]*x + b[j]*y + n[j]*z for j in range(3)])
    return out

def _cross(a, b): return [a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0]]
def _norm(v):
    l = math.sqrt(sum(x*x for x in v)) or 1.0
    return [x / l for x in v]

class Lights:
    def __init__(self, nodes):
        self.sun, self.sun_colour, self.lamps = None, (0, 0, 0), []
        for node in nodes:
            light = node["components"][0]
            colour = [c * light.get("intensity", 1.0) for c in light.get("color", [1, 1, 1])]
            if light["lightType"] == "Directional" and self.sun is None:
                self.sun, self.sun_colour = [-v for v in forward(node.get("rotation", [0, 0, 0]))], colour
            elif light["lightType"] != "Directional":
                spot = forward(node.get("rotation", [0, 0, 0])) if light["lightType"] == "Spot" else None
                edge = math.cos(math.radians(light.get("spotAngle", 30) / 2)) if spot else -2
                self.lamps.append((node["position"], colour, light.get("range", 10), spot, edge))

def _smoothstep(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0) if b != a else float(x >= a)
    return t * t * (3 - 2 * t)

def _light_at(p, n, solids, grid, lights, sky_dirs):
    o = [p[i] + n[i] * 0.03 for i in range(3)]
    near = [solids[i] for i in grid.near(o, AO_REACH)]
    blocked = sum(1 for d in sky_dirs if any(s.hit(o, d, AO_REACH) for s in near))
    ao = 1.0 - 0.75 * blocked / len(sky_dirs)
    up = n[1] * 0.5 + 0.5
    light = [(GROUND[i] + (SKY[i] - GROUND[i]) * up) * ao for i in range(3)]
    sun = lights.sun
    nd = sum(n[i] * sun[i] for i in range(3))
    if nd > 0:
        lit = not any(solids[i].hit(o, sun, SUN_REACH) for i in grid.along(o, sun, SUN_REACH))
        if lit:
            light = [light[i] + lights.sun_colour[i] * nd for i in range(3)]
    for pos, colour, reach, spot, edge in lights.lamps:
        d = [pos[i] - p[i] for i in range(3)]
        dist = math.sqrt(sum(x*x for x in d)) or 1e-4
        t = min(max(1 - dist / reach, 0.0), 1.0)
        if t <= 0: continue
        to = [x / dist for x in d]
        fade = t * t
        if spot: fade *= _smoothstep(edge, edge + (1 - edge) * 0.2, -sum(to[i] * spot[i] for i in range(3)))
        nd = max(sum(n[i] * to[i] for i in range(3)), 0.0)
        light = [light[i] + colour[i] * nd * fade * ao for i in range(3)]
    return light

class Batch:
    def __init__(self):
        self.pos, self.uv, self.light, self.idx = [], [], [], []
        self.lo, self.hi = [1e9] * 3, [-1e9] * 3

def _faces(s):
    # (normal, u axis, v axis, centre, half u, half v) of each face of a solid.
    for k in range(3):
        for sign in (1, -1):
            n = [a * sign for a in s.ax[k]]
            u, v = s.ax[(k + 1) % 3], s.ax[(k + 2) % 3]
            c = [s.c[i] + n[i] * s.h[k] for i in range(3)]
            yield n, u, v, c, s.h[(k + 1) % 3], s.h[(k + 2) % 3]

def _uv(p, n, tile):
    a = [abs(x) for x in n]
    if a[1] >= a[0] and a[1] >= a[2]: return p[0] / tile, p[2] / tile
    if a[0] >= a[2]: return p[2] / tile, p[1] / tile
    return p[0] / tile, p[1] / tile

def _hidden(s, index, n, u, v, c, hu, hv, solids, grid):
    # A face lying against or inside another solid (a floor's edge in a wall, a crate's foot).
    if n[1] < -0.9 and c[1] < 0.3: return True
    probes = [c] + [[c[i] + u[i] * hu * su * 0.9 + v[i] * hv * sv * 0.9 for i in range(3)]
                    for su in (-1, 1) for sv in (-1, 1)]
    probes = [[p[i] + n[i] * 0.04 for i in range(3)] for p in probes]
    for j in grid.near(c, max(hu, hv)):
        if j != index and all(solids[j].inside(p) for p in probes): return True
    return False

def bake(pieces, light_nodes):
    # pieces: (material, centre, scale, rotation, is_solid) per box; returns {(material, half): Batch}.
    solids = [Solid(c, s, r) for _, c, s, r, solid in pieces]
    occluders = [s if p[4] else None for s, p in zip(solids, pieces)]
    casting = [s for s in occluders if s]
    grid = Grid(casting)
    lights = Lights(light_nodes)
    batches = {}
    cache = {}
    for index, (material, c, scale, rot, solid) in enumerate(pieces):
        s = solids[index]
        own = casting.index(s) if solid else -1
        for n, u, v, fc, hu, hv in _faces(s):
            if _hidden(s, own, n, u, v, fc, hu, hv, casting, grid): continue
            if material == "Water" and n[1] < 0.9: continue
            key = (material, 0 if fc[0] < 0 else 1)
            b = batches.setdefault(key, Batch())
            nu, nv = max(1, math.ceil(2 * hu / CELL)), max(1, math.ceil(2 * hv / CELL))
            dirs = cache.setdefault(tuple(round(x, 3) for x in n), _hemisphere(n))
            base = len(b.pos) // 3
            for j in range(nv + 1):
                for i in range(nu + 1):
                    a, e = (i / nu * 2 - 1) * hu, (j / nv * 2 - 1) * hv
                    p = [fc[k] + u[k] * a + v[k] * e for k in range(3)]
                    b.pos += p
                    b.uv += _uv(p, n, TILE.get(material, 2.0))
                    b.light += _light_at(p, n, casting, grid, lights, dirs) if material != "Water" else [0.9, 0.95, 1.0]
                    b.lo = [min(b.lo[k], p[k]) for k in range(3)]
                    b.hi = [max(b.hi[k], p[k]) for k in range(3)]
            # Wound so the face looks along its normal.
            flip = sum(_cross(u, v)[k] * n[k] for k in range(3)) < 0
            for j in range(nv):
                for i in range(nu):
                    q = base + j * (nu + 1) + i
                    tri = [q, q + 1, q + nu + 2, q, q + nu + 2, q + nu + 1]
                    if flip: tri = [tri[0], tri[2], tri[1], tri[3], tri[5], tri[4]]
                    b.idx += tri
    return batches

def _r(v, digits):
    v = round(v, digits)
    return int(v) if v == int(v) else v

def mesh_json(b):
    return json.dumps({"positions": [_r(x, 3) for x in b.pos], "uvs": [_r(x, 3) for x in b.uv],
                       "light": [_r(x, 2) for x in b.light], "indices": b.idx}, separators=(",", ":"))
