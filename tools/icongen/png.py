# A small RGBA canvas with the shapes the icons need, written as PNG (standard library only).
import math, struct, zlib


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, rgba, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = rgba[3] / 255.0 * cover
        p = self.px[y * self.w + x]
        out_a = a + p[3] / 255.0 * (1 - a)
        for i in range(3):
            src, dst = rgba[i], p[i]
            p[i] = int(round((src * a + dst * p[3] / 255.0 * (1 - a)) / out_a)) if out_a > 0 else 0
        p[3] = int(round(out_a * 255))

    # Shapes are drawn with 4x4 supersampling per pixel, so edges are smooth.
    def shape(self, inside, box, rgba):
        x0, y0, x1, y1 = (int(math.floor(box[0])), int(math.floor(box[1])), int(math.ceil(box[2])), int(math.ceil(box[3])))
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
                if hits:
                    self.blend(x, y, rgba, hits / 16.0)

    def rect(self, x, y, w, h, rgba, radius=0.0):
        def inside(px, py):
            if not (x <= px <= x + w and y <= py <= y + h):
                return False
            if radius <= 0:
                return True
            cx = min(max(px, x + radius), x + w - radius)
            cy = min(max(py, y + radius), y + h - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
        self.shape(inside, (x, y, x + w, y + h), rgba)

    def circle(self, cx, cy, r, rgba, inner=0.0):
        self.shape(lambda px, py: inner ** 2 <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), rgba)

    def arc(self, cx, cy, r, inner, a0, a1, rgba):
        """A ring's band from angle a0 to a1, degrees clockwise from straight up."""
        def inside(px, py):
            d2 = (px - cx) ** 2 + (py - cy) ** 2
            return inner * inner <= d2 <= r * r and a0 <= math.degrees(math.atan2(px - cx, cy - py)) <= a1
        self.shape(inside, (cx - r, cy - r, cx + r, cy + r), rgba)

    def polygon(self, points, rgba):
        def inside(px, py):
            c = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                    c = not c
            return c
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), rgba)

    def save(self, path):
        rows = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p) for y in range(self.h))
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
