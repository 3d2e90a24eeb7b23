# Writes the maps' material textures and skies (assets/Textures/*.png) from value noise and a few
# drawn patterns: concrete, brick, corrugated metal, wood, asphalt, grass, dirt, water, plaster,
# roof tiles, and a sky of clouds per map. Each texture tiles: its noise wraps at the edges.
#   python3 tools/texgen/gen.py assets
import math, os, random, struct, sys, zlib

SIZE = 128

def write_png(path, w, h, rows):
    # rows: h lists of w (r, g, b, a) tuples, 0 to 255.
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f: f.write(png)

class Noise:
    # Tiling value noise: a lattice of `period` random values a side, smoothly interpolated.
    def __init__(self, seed, period):
        rnd = random.Random(seed)
        self.p = period
        self.v = [[rnd.random() for _ in range(period)] for _ in range(period)]
    def at(self, x, y):
        p = self.p
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self.v[y0 % p][x0 % p]; b = self.v[y0 % p][(x0 + 1) % p]
        c = self.v[(y0 + 1) % p][x0 % p]; d = self.v[(y0 + 1) % p][(x0 + 1) % p]
        return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy

def fbm(seed, octaves=4, base=4):
    layers = [Noise(seed + i, base * 2 ** i) for i in range(octaves)]
    def f(u, v):
        total, amp, norm = 0.0, 1.0, 0.0
        for i, n in enumerate(layers):
            total += amp * n.at(u * n.p, v * n.p); norm += amp; amp *= 0.5
        return total / norm
    return f

def mix(a, b, t): return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))
def clamp(x): return max(0, min(255, int(round(x * 255))))

def texture(name, shade, size=SIZE):
    rows = [[(*map(clamp, shade(x / size, y / size)), 255) for x in range(size)] for y in range(size)]
    return name, size, size, rows

def concrete():
    n = fbm(1, 5, 4); spots = fbm(2, 2, 16)
    def shade(u, v):
        t = n(u, v); s = spots(u, v)
        c = mix((0.62, 0.62, 0.6), (0.8, 0.8, 0.77), t)
        if s > 0.72: c = mix(c, (0.5, 0.5, 0.48), 0.5)
        # A seam where the slabs meet.
        if u % 0.5 < 0.012 or v % 0.5 < 0.012: c = mix(c, (0.45, 0.45, 0.43), 0.6)
        return c
    return texture("Concrete", shade)

def brick():
    n = fbm(3, 4, 8); tone = Noise(4, 32)
    def shade(u, v):
        rows = 8; row = math.floor(v * rows); off = 0.5 if row % 2 else 0.0
        bu = u * 4 + off; col = math.floor(bu)
        fu, fv = bu - col, v * rows - row
        if fu < 0.06 or fv < 0.12: return mix((0.72, 0.7, 0.66), (0.6, 0.58, 0.55), n(u, v))
        t = tone.v[row % 32][(col * 7) % 32]
        base = mix((0.62, 0.3, 0.22), (0.78, 0.45, 0.32), t)
        return mix(base, (0.5, 0.25, 0.2), n(u, v) * 0.5)
    return texture("Brick", shade)

def metal():
    n = fbm(5, 4, 4); rust = fbm(6, 3, 8)
    def shade(u, v):
        ridge = 0.5 + 0.5 * math.cos(u * 2 * math.pi * 8)
        c = mix((0.42, 0.5, 0.56), (0.62, 0.7, 0.76), ridge * 0.7 + n(u, v) * 0.3)
        r = rust(u, v)
        if r > 0.62: c = mix(c, (0.55, 0.35, 0.22), min(1, (r - 0.62) * 4))
        return c
    return texture("Metal", shade)

def wood():
    n = fbm(7, 4, 4); grain = Noise(8, 64)
    def shade(u, v):
        plank = math.floor(v * 4)
        g = 0.5 + 0.5 * math.sin(u * 60 + grain.at(u * 8, v * 64) * 6 + plank * 1.7)
        c = mix((0.5, 0.34, 0.2), (0.68, 0.5, 0.32), g * 0.6 + n(u, v) * 0.4)
        if (v * 4) % 1 < 0.04: c = mix(c, (0.25, 0.17, 0.1), 0.8)
        return c
    return texture("Wood", shade)

def asphalt():
    n = fbm(9, 5, 8); grit = Noise(10, 128)
    def shade(u, v):
        c = mix((0.2, 0.21, 0.22), (0.32, 0.32, 0.33), n(u, v))
        g = grit.at(u * 128, v * 128)
        if g > 0.8: c = mix(c, (0.5, 0.5, 0.5), 0.5)
        # A painted lane line along one edge of the tile.
        if 0.47 < u < 0.5 and v % 0.5 < 0.3: c = mix(c, (0.85, 0.8, 0.45), 0.85)
        return c
    return texture("Asphalt", shade)

def grass():
    n = fbm(11, 5, 4); blades = Noise(12, 128)
    def shade(u, v):
        c = mix((0.26, 0.42, 0.16), (0.42, 0.58, 0.24), n(u, v))
        return mix(c, (0.55, 0.66, 0.3), blades.at(u * 128, v * 128) * 0.35)
    return texture("Grass", shade)

def dirt():
    n = fbm(13, 5, 4); stones = Noise(14, 64)
    def shade(u, v):
        c = mix((0.42, 0.33, 0.23), (0.58, 0.47, 0.34), n(u, v))
        if stones.at(u * 64, v * 64) > 0.78: c = mix(c, (0.62, 0.6, 0.55), 0.6)
        return c
    return texture("Dirt", shade)

def water():
    n = fbm(15, 4, 4); w = fbm(16, 3, 8)
    def shade(u, v):
        t = n(u, v) * 0.6 + w(u, v) * 0.4
        c = mix((0.1, 0.28, 0.38), (0.22, 0.45, 0.55), t)
        if t > 0.68: c = mix(c, (0.75, 0.85, 0.9), (t - 0.68) * 2.5)
        return c
    return texture("Water", shade)

def plaster():
    n = fbm(17, 5, 4)
    def shade(u, v):
        return mix((0.86, 0.8, 0.68), (0.95, 0.9, 0.8), n(u, v))
    return texture("Plaster", shade)

def roof():
    n = fbm(18, 3, 8)
    def shade(u, v):
        row = math.floor(v * 8); fv = v * 8 - row; fu = (u * 6 + (0.5 if row % 2 else 0)) % 1
        c = mix((0.55, 0.22, 0.15), (0.68, 0.3, 0.2), n(u, v))
        return mix(c, (0.3, 0.12, 0.08), max(0.0, fv - 0.7) * 2 + (0.5 if fu < 0.05 else 0))
    return texture("Roof", shade)

SKIES = {"Warehouse": ((0.55, 0.66, 0.8), 0.45), "Harbour": ((0.5, 0.68, 0.88), 0.35),
         "Village": ((0.45, 0.65, 0.92), 0.3), "Depot": ((0.62, 0.66, 0.72), 0.6)}

def sky(folder, tint, cover):
    # The upper half of the sky seen all round: u turns about the vertical, v climbs from the
    # horizon (bottom row) to the top. Alpha says how much cloud hides the shader's gradient.
    n = fbm(20 + len(folder), 5, 4)
    w, h = 256, 64
    rows = []
    for y in range(h):
        v = 1 - y / (h - 1)
        row = []
        for x in range(w):
            c = n(x / w, v * 0.25)
            cloud = max(0.0, min(1.0, (c - cover) * 3.5)) * (1 - v) ** 0.5
            shade = mix((0.95, 0.95, 0.97), (0.7, 0.72, 0.78), c)
            row.append((*map(clamp, mix(tint, shade, 1.0)), clamp(cloud * 0.9)))
        rows.append(row)
    return "Sky_" + folder, w, h, rows

def main(assets):
    made = [concrete(), brick(), metal(), wood(), asphalt(), grass(), dirt(), water(), plaster(), roof()]
    made += [sky(folder, *args) for folder, args in SKIES.items()]
    for name, w, h, rows in made:
        write_png(os.path.join(assets, "Textures", name + ".png"), w, h, rows)
    print("%d textures" % len(made))

if __name__ == "__main__":
    main(sys.argv[1])
