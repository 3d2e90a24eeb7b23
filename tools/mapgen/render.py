# Draws top-down PNGs of the layouts, shaded by height: python3 tools/mapgen/render.py OUT_DIR
# Spawns: team one red, team two blue, common yellow, mission player pink, mission bots green.
import math, os, zlib, struct, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
import gen

def png(path, w, h, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

COL = {"Concrete": (150,150,145), "Metal": (90,110,140), "Wood": (160,115,60), "Dirt": (120,100,70), "Water": (40,80,130)}
def render(mod, scale, path):
    boxes = mod.geometry()
    sp, mp = gen.spawn_points(mod), gen.mission_points(mod, gen.mission_count())
    ex = max(abs(b.center[0]) + b.scale[0] / 2 for b in boxes if b.layer == 11) + 1
    ez = max(abs(b.center[2]) + b.scale[2] / 2 for b in boxes if b.layer == 11) + 1
    w, h = int(ex * 2 * scale), int(ez * 2 * scale)
    def reach(b): return math.hypot(b.scale[0], b.scale[2]) / 2  # footprint radius, any yaw
    rows = []
    for j in range(h):
        z = ez - (j + 0.5) / scale
        row = []
        near = [b for b in boxes if abs(b.center[2] - z) <= reach(b)]
        for i in range(w):
            x = -ex + (i + 0.5) / scale
            best, top = None, -99
            for b in near:
                if b.footprint_distance(x, z) > 0: continue
                t = b.top() if not (b.rot[0] or b.rot[2]) else b.center[1]  # a ramp by its middle
                if t > top: best, top = b, t
            c = COL.get(best.tag, (0,0,0)) if best else (0,0,0)
            shade = min(1.8, 0.6 + max(top, 0) / 5)
            row += [min(255, int(v * shade)) for v in c]
        rows.append(row)
    def dot(x, z, col, r=2):
        ci, cj = int((x + ex) * scale), int((ez - z) * scale)
        for dj in range(-r, r + 1):
            for di in range(-r, r + 1):
                if 0 <= cj + dj < h and 0 <= ci + di < w: rows[cj + dj][3 * (ci + di):3 * (ci + di) + 3] = col
    cols = {"TeamOne": [255,60,60], "TeamTwo": [60,60,255], "Common": [255,255,0], "MissionPlayer": [255,150,255]}
    for g in mp["children"]:
        for c in g["children"]: dot(c["position"][0], c["position"][2], [0,255,0], 1)
    for g in sp["children"]:
        for c in g["children"]: dot(c["position"][0], c["position"][2], cols[g["name"]])
    png(path, w, h, rows)

OUT = sys.argv[1] if len(sys.argv) > 1 else "."
for mod, folder in gen.MAPS:
    render(mod, 16 if folder == "Warehouse" else 10 if folder == "Village" else 7, os.path.join(OUT, folder.lower() + ".png"))
