# Draws top-down PNGs of the layouts: python3 tools/mapgen/render.py OUT_DIR
import os, tempfile, zlib, struct, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else "."
from common import *
import warehouse, harbour
sys.argv = ["gen.py", tempfile.mkdtemp()]  # gen writes its JSON on import; keep it out of the way
import gen

def png(path, w, h, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

COL = {"Concrete": (150,150,145), "Metal": (90,110,140), "Wood": (160,115,60), "Dirt": (120,100,70), "Water": (40,80,130)}
def render(mod, extent, scale, path):
    boxes = mod.geometry()
    sp, mp = gen.spawn_points(mod), gen.mission_points(mod)
    n = int(extent*2*scale)
    rows = []
    for j in range(n):
        z = extent - (j+0.5)/scale
        row = []
        for i in range(n):
            x = -extent + (i+0.5)/scale
            best, top = None, -99
            for b in boxes:
                if b.footprint_distance(x, z) <= 0 and b.top() > top and abs(b.rot[2]) < 1e-6:
                    best, top = b, b.top()
                elif abs(b.rot[2]) > 0 and b.footprint_distance(x, z) <= 0 and 2 > top:
                    best, top = b, 2
            c = COL.get(best.tag, (0,0,0)) if best else (0,0,0)
            shade = min(1.6, 0.6 + max(top,0)/5)
            row += [min(255,int(v*shade)) for v in c]
        rows.append(row)
    def dot(x, z, col, r=2):
        ci, cj = int((x+extent)*scale), int((extent-z)*scale)
        for dj in range(-r, r+1):
            for di in range(-r, r+1):
                if 0 <= cj+dj < n and 0 <= ci+di < n: rows[cj+dj][3*(ci+di):3*(ci+di)+3] = col
    cols = {"TeamOne": [255,60,60], "TeamTwo": [60,60,255], "Common": [255,255,0], "MissionPlayer": [255,150,255]}
    for g in sp["children"]:
        for c in g["children"]: dot(c["position"][0], c["position"][2], cols[g["name"]])
    for g in mp["children"]:
        for c in g["children"]: dot(c["position"][0], c["position"][2], [0,255,0], 1)
    png(path, n, n, rows)
render(warehouse, 21, 16, os.path.join(OUT, 'warehouse.png'))
render(harbour, 51, 7, os.path.join(OUT, 'harbour.png'))
