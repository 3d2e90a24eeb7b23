# Draws the sample news picture zrserver's init-sample hands out: a map seen from above its
# corner (its baked batches under their textures and baked light, with fog and a sky) and a
# weapon's model large in front, flat shaded. Standard library only.
#
#     python3 tools/newsgen/gen.py assets
#
# Writes assets/ServerData/News/sample_news.png from assets/Meshes and assets/Textures.
import json, math, os, struct, sys, zlib

OUT_W, OUT_H = 1268, 520
SS = 2  # drawn at twice the size, then averaged down, for smooth edges
W, H = OUT_W * SS, OUT_H * SS
MAP = "Harbour"
WEAPON = 8  # a rifle
SKY_TOP, SKY_LOW = (70, 125, 200), (200, 220, 235)
FOG_DENSITY = 0.0025


def read_png(path):
    """RGBA rows of a PNG as texgen writes them: 8-bit RGBA, every row unfiltered."""
    data = open(path, "rb").read()
    at, idat, size = 8, b"", None
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if tag == b"IHDR":
            size = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        at += 12 + length
    w, h, depth, colour = size
    if depth != 8 or colour != 6:
        sys.exit("%s: not 8-bit RGBA" % path)
    raw, stride = zlib.decompress(idat), w * 4 + 1
    rows = []
    for y in range(h):
        if raw[y * stride] != 0:
            sys.exit("%s: filtered rows are not read" % path)
        row = raw[y * stride + 1:(y + 1) * stride]
        rows.append([tuple(row[x * 4:x * 4 + 3]) for x in range(w)])
    return rows


def mips(rows):
    """The texture and its halvings down to 1 x 1, each an averaged 2 x 2 of the one above."""
    levels = [rows]
    while len(rows) > 1 and len(rows[0]) > 1:
        rows = [[tuple(sum(rows[2 * y + j][2 * x + i][c] for i in (0, 1) for j in (0, 1)) // 4 for c in range(3))
                 for x in range(len(rows[0]) // 2)] for y in range(len(rows) // 2)]
        levels.append(rows)
    return levels


def downsample(pixels):
    out = []
    for y in range(OUT_H):
        for x in range(OUT_W):
            block = [pixels[(y * SS + j) * W + x * SS + i] for j in range(SS) for i in range(SS)]
            out.append(tuple(sum(p[c] for p in block) // len(block) for c in range(3)))
    return out


def write_png(path, pixels):
    rows = b"".join(b"\x00" + bytes(v for p in pixels[y * OUT_W:(y + 1) * OUT_W] for v in p) for y in range(OUT_H))

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", OUT_W, OUT_H, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a):
    length = math.sqrt(dot(a, a))
    return (a[0] / length, a[1] / length, a[2] / length)


class Camera:
    def __init__(self, eye, target, fov, shift=(0.0, 0.0)):
        self.eye = eye
        self.forward = norm(sub(target, eye))
        self.right = norm(cross(self.forward, (0, 1, 0)))
        self.up = cross(self.right, self.forward)
        self.focal = H / 2 / math.tan(math.radians(fov) / 2)
        self.shift = shift  # where the target lands, in pixels from the middle

    def project(self, p):
        """Pixel x, y and distance along the view; None behind the near plane."""
        d = sub(p, self.eye)
        z = dot(d, self.forward)
        if z < 0.3:
            return None
        return (W / 2 + self.shift[0] * SS + self.focal * dot(d, self.right) / z,
                H / 2 + self.shift[1] * SS - self.focal * dot(d, self.up) / z, z)


class Frame:
    def __init__(self):
        self.colour = [self.sky(y) for y in range(H) for _ in range(W)]
        self.depth = [math.inf] * (W * H)

    @staticmethod
    def sky(y):
        t = min(1.0, y / (H * 0.45))
        return tuple(int(SKY_TOP[c] + (SKY_LOW[c] - SKY_TOP[c]) * t) for c in range(3))

    def triangle(self, screen, shade):
        """Fills a projected triangle nearest-first; shade(b0, b1, b2) gives a pixel's colour from
        its perspective-correct barycentric weights."""
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = screen
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            return
        lo_x, hi_x = max(0, int(min(x0, x1, x2))), min(W - 1, int(max(x0, x1, x2)) + 1)
        lo_y, hi_y = max(0, int(min(y0, y1, y2))), min(H - 1, int(max(y0, y1, y2)) + 1)
        w0, w1, w2 = 1 / z0, 1 / z1, 1 / z2
        for y in range(lo_y, hi_y + 1):
            py = y + 0.5
            for x in range(lo_x, hi_x + 1):
                px = x + 0.5
                a = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area
                b = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area
                c = 1 - a - b
                if a < 0 or b < 0 or c < 0:
                    continue
                inv = a * w0 + b * w1 + c * w2
                z = 1 / inv
                at = y * W + x
                if z >= self.depth[at]:
                    continue
                self.depth[at] = z
                self.colour[at] = shade(a * w0 * z, b * w1 * z, c * w2 * z, z)


def fogged(colour, z, y):
    fog = 1 - math.exp(-FOG_DENSITY * z)
    low = Frame.sky(H * 0.45)
    return tuple(int(colour[c] * (1 - fog) + low[c] * fog) for c in range(3))


def draw_map(frame, assets, camera):
    folder = os.path.join(assets, "Meshes", "Maps", MAP)
    textures = {}
    for name in sorted(os.listdir(folder)):
        material = name.rsplit("_", 1)[0]
        if material not in textures:
            textures[material] = mips(read_png(os.path.join(assets, "Textures", material + ".png")))
        levels = textures[material]
        mesh = json.load(open(os.path.join(folder, name)))
        p, uv, light, index = mesh["positions"], mesh["uvs"], mesh["light"], mesh["indices"]
        points = [camera.project((p[i], p[i + 1], p[i + 2])) for i in range(0, len(p), 3)]
        for t in range(0, len(index), 3):
            corners = index[t:t + 3]
            screen = [points[i] for i in corners]
            if None in screen:
                continue
            uvs = [(uv[2 * i], uv[2 * i + 1]) for i in corners]
            lights = [light[4 * i:4 * i + 3] if len(light) == 4 * len(points) else light[3 * i:3 * i + 3]
                      for i in corners]
            level = pick_level(levels, screen, uvs)
            size = len(level)

            def shade(a, b, c, z, level=level, size=size, uvs=uvs, lights=lights):
                u = a * uvs[0][0] + b * uvs[1][0] + c * uvs[2][0]
                v = a * uvs[0][1] + b * uvs[1][1] + c * uvs[2][1]
                texel = level[int(v * size) % size][int(u * size) % size]
                lit = []
                for ch in range(3):
                    value = texel[ch] / 255 * (a * lights[0][ch] + b * lights[1][ch] + c * lights[2][ch])
                    value = min(value, 0.8) + 0.2 * (1 - math.exp(-max(value - 0.8, 0) / 0.2))
                    lit.append(value * 255)
                return fogged(lit, z, 0)

            frame.triangle(screen, shade)


def pick_level(levels, screen, uvs):
    """The halving whose texels are about a pixel on this triangle."""
    (x0, y0, _), (x1, y1, _), (x2, y2, _) = screen
    pixels = abs((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2 + 1e-6
    size = len(levels[0])
    (u0, v0), (u1, v1), (u2, v2) = uvs
    texels = abs((u1 - u0) * (v2 - v0) - (u2 - u0) * (v1 - v0)) / 2 * size * size
    lod = 0.5 * math.log2(max(texels / pixels, 1.0))
    return levels[min(len(levels) - 1, int(lod))]


def draw_weapon(frame, assets, camera):
    mesh = json.load(open(os.path.join(assets, "Meshes", "Weapons", "Weapon_%d.json" % WEAPON)))
    p, n, col, index = mesh["positions"], mesh["normals"], mesh["colors"], mesh["indices"]
    sun = norm((0.4, 0.8, -0.5))
    frame.depth = [math.inf] * (W * H)  # in front of the map, whatever its depth
    for t in range(0, len(index), 3):
        corners = index[t:t + 3]
        screen = [camera.project((p[3 * i], p[3 * i + 1], p[3 * i + 2])) for i in corners]
        if None in screen:
            continue
        i = corners[0]
        normal = (n[3 * i], n[3 * i + 1], n[3 * i + 2])
        lit = 0.45 + 0.7 * max(0.0, dot(normal, sun)) + 0.15 * max(0.0, dot(normal, norm(sub(camera.eye, (0, 0, 0)))))
        colour = tuple(min(255, int(col[4 * i + c] * lit * 255)) for c in range(3))
        frame.triangle(screen, lambda a, b, c, z, colour=colour: colour)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    frame = Frame()
    draw_map(frame, assets, Camera((-58, 30, -52), (0, 0, 4), 50, shift=(-120, 40)))
    # The rifle lies along +z with its grip down: seen from its right side, a little ahead and above.
    draw_weapon(frame, assets, Camera((1.2, 0.4, 0.75), (0, -0.02, 0.18), 38, shift=(360, 90)))
    write_png(os.path.join(assets, "ServerData", "News", "sample_news.png"), downsample(frame.colour))


if __name__ == "__main__":
    main()
