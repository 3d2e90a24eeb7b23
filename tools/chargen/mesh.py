# Flat-shaded low-poly meshes with vertex colours, in the JSON the client loads (Meshes/); tubes
# and rounded pieces may be smooth-shaded, for shapes that must read soft at arm's length.
import json, math

def sub(a, b): return [a[i] - b[i] for i in range(3)]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def mul(a, k): return [x * k for x in a]
def cross(a, b): return [a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0]]
def norm(v):
    l = math.sqrt(sum(x*x for x in v)) or 1.0
    return [x / l for x in v]

class Mesh:
    # `bones` names the skeleton's bones in order, `rest` where each stands (for a skinned mesh);
    # a mesh without bones is rigid.
    def __init__(self, bones=("Root",), rest=None):
        self.bones, self.rest = list(bones), rest
        self.pos, self.nrm, self.col, self.bone, self.idx = [], [], [], [], []

    def tri(self, bone, a, b, c, colour, tint):
        # One flat-shaded triangle, wound counter-clockwise seen from outside.
        n = norm(cross(sub(b, a), sub(c, a)))
        base = len(self.pos) // 3
        for p in (a, b, c):
            self.pos += p; self.nrm += n; self.col += list(colour) + [tint]; self.bone.append(self.bones.index(bone))
        self.idx += [base, base + 1, base + 2]

    def quad(self, bone, a, b, c, d, colour, tint):
        self.tri(bone, a, b, c, colour, tint); self.tri(bone, a, c, d, colour, tint)

    def box(self, bone, centre, size, colour, tint=0.0, taper=1.0):
        # A box; `taper` narrows its top face (x and z) for shoulders, boots and skulls.
        hx, hy, hz = (s / 2 for s in size)
        def p(x, y, z):
            k = taper if y > 0 else 1.0
            return [centre[0] + x * hx * k, centre[1] + y * hy, centre[2] + z * hz * k]
        faces = [((1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)), ((-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)),
                 ((-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)), ((-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)),
                 ((-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)), ((1, -1, -1), (-1, -1, -1), (-1, 1, -1), (1, 1, -1))]
        for f in faces:
            self.quad(bone, *(p(*v) for v in f), colour, tint)

    def limb(self, bone, a, b, r0, r1, colour, tint=0.0, sides=6):
        # A tapered prism from a (radius r0) to b (radius r1), closed at both ends.
        axis = norm(sub(b, a))
        ref = [0, 0, 1] if abs(axis[2]) < 0.9 else [1, 0, 0]
        u = norm(cross(axis, ref)); v = cross(axis, u)
        ring = lambda c, r: [add(c, add(mul(u, r * math.cos(2 * math.pi * (i + 0.5) / sides)),
                                        mul(v, r * math.sin(2 * math.pi * (i + 0.5) / sides)))) for i in range(sides)]
        ra, rb = ring(a, r0), ring(b, r1)
        for i in range(sides):
            j = (i + 1) % sides
            self.quad(bone, ra[i], ra[j], rb[j], rb[i], colour, tint)
            self.tri(bone, a, ra[j], ra[i], colour, tint)
            self.tri(bone, b, rb[i], rb[j], colour, tint)

    def smooth_tri(self, bone, corners, colour, tint):
        # A triangle of (position, normal) corners: the normals, not the face, shade it.
        base = len(self.pos) // 3
        for p, n in corners:
            self.pos += list(p); self.nrm += norm(n); self.col += list(colour) + [tint]; self.bone.append(self.bones.index(bone))
        self.idx += [base, base + 1, base + 2]

    def tube(self, bone, rings, colour, tint=0.0, sides=8, squash=1.0, close=(False, False)):
        # A smooth tube through `rings` [(centre, radius), ...] (the same plane-facing frame all
        # along), flattened across by `squash`; `close` caps its first and last ring.
        axis = norm(sub(rings[-1][0], rings[0][0]))
        ref = [0, 1, 0] if abs(axis[1]) < 0.9 else [1, 0, 0]
        u = norm(cross(axis, ref)); v = cross(axis, u)
        def at(c, r, i):
            a = 2 * math.pi * (i + 0.5) / sides
            off = add(mul(u, r * math.cos(a)), mul(v, r * squash * math.sin(a)))
            return add(c, off), add(mul(u, math.cos(a) * squash), mul(v, math.sin(a)))
        for (c0, r0), (c1, r1) in zip(rings, rings[1:]):
            for i in range(sides):
                a, b, c, d = at(c0, r0, i), at(c0, r0, i + 1), at(c1, r1, i + 1), at(c1, r1, i)
                self.smooth_tri(bone, (a, b, c), colour, tint); self.smooth_tri(bone, (a, c, d), colour, tint)
        for end, (c, r), outward in ((0, rings[0], mul(axis, -1)), (1, rings[-1], axis)):
            if not close[end]: continue
            for i in range(sides):
                p, q = at(c, r, i)[0], at(c, r, i + 1)[0]
                corners = ((c, outward), (q, outward), (p, outward)) if end == 0 else ((c, outward), (p, outward), (q, outward))
                self.smooth_tri(bone, corners, colour, tint)

    def pebble(self, bone, centre, radii, colour, tint=0.0, seg=6, rings=4):
        # A smooth ellipsoid: a palm, a knuckle.
        def p(i, j):
            th = math.pi * j / rings - math.pi / 2; ph = 2 * math.pi * i / seg
            d = [math.cos(th) * math.sin(ph), math.sin(th), math.cos(th) * math.cos(ph)]
            return [centre[k] + radii[k] * d[k] for k in range(3)], [d[k] / radii[k] for k in range(3)]
        for j in range(rings):
            for i in range(seg):
                a, b, c, d = p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)
                if j > 0: self.smooth_tri(bone, (a, c, b), colour, tint)
                if j < rings - 1: self.smooth_tri(bone, (a, d, c), colour, tint)

    def ball(self, bone, centre, radii, colour, tint=0.0, seg=8, rings=5):
        def p(i, j):
            th = math.pi * j / rings - math.pi / 2; ph = 2 * math.pi * i / seg
            return [centre[0] + radii[0] * math.cos(th) * math.sin(ph), centre[1] + radii[1] * math.sin(th),
                    centre[2] + radii[2] * math.cos(th) * math.cos(ph)]
        for j in range(rings):
            for i in range(seg):
                a, b, c, d = p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)
                if j == 0: self.tri(bone, a, c, d, colour, tint)
                elif j == rings - 1: self.tri(bone, a, b, c, colour, tint)
                else: self.quad(bone, a, b, c, d, colour, tint)

    def json(self, lod=None):
        r = lambda x: round(x, 4)
        out = {"positions": [r(x) for x in self.pos], "normals": [round(x, 3) for x in self.nrm],
               "colors": [round(x, 3) for x in self.col], "indices": self.idx}
        if self.rest:
            out["bones"] = [{"name": b, "at": list(self.rest[b])} for b in self.bones]
            out["bone"] = self.bone
        if lod: out["lod"] = lod
        return json.dumps(out, separators=(",", ":"))

    def placed(self, kind, pos, scale, rot, colour, tint=0.0):
        # A unit primitive (the engine's: 1 m cube and sphere, a cylinder 1 wide and 2 tall along
        # y) scaled, turned by Euler degrees (z, x, then y) and moved to `pos`.
        unit = Mesh(self.bones[:1])
        bone = self.bones[0]
        if kind == "Cube": unit.box(bone, (0, 0, 0), (1, 1, 1), colour, tint)
        elif kind == "Sphere": unit.ball(bone, (0, 0, 0), (0.5, 0.5, 0.5), colour, tint, seg=10, rings=6)
        else: unit.limb(bone, (0, -1, 0), (0, 1, 0), 0.5, 0.5, colour, tint, sides=10)
        rx, ry, rz = (math.radians(a) for a in (rot or (0, 0, 0)))
        def turn(v):
            c, s = math.cos(rz), math.sin(rz); v = [c*v[0]-s*v[1], s*v[0]+c*v[1], v[2]]
            c, s = math.cos(rx), math.sin(rx); v = [v[0], c*v[1]-s*v[2], s*v[1]+c*v[2]]
            c, s = math.cos(ry), math.sin(ry); return [c*v[0]+s*v[2], v[1], -s*v[0]+c*v[2]]
        base = len(self.pos) // 3
        for i in range(len(unit.pos) // 3):
            p = turn([unit.pos[3*i + k] * scale[k] for k in range(3)])
            self.pos += [p[k] + pos[k] for k in range(3)]
            self.nrm += norm(turn([unit.nrm[3*i + k] / max(scale[k], 1e-6) for k in range(3)]))
        self.col += unit.col
        self.bone += unit.bone
        self.idx += [base + i for i in unit.idx]
