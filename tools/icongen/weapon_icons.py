# Weapon icons drawn from the weapons' generated meshes (assets/Meshes/Weapons/, run
# tools/weapongen first): each model seen from its left side, muzzle to the right, fitted to a
# 128 x 64 picture, flat shaded under a light from above and in front, drawn at four times the
# size and averaged down. Dark metal is lifted and a light rim runs round the silhouette, so the
# shape reads on the menus' dark rows and the lighter reward tiles alike.
import json, math, os

W, H = 128, 64
SS = 4          # samples per pixel along each axis
MARGIN = 4      # pixels left clear round the weapon
LIGHT = (-0.55, 0.75, 0.35)
RIM = (226, 230, 238)


def normalised(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def load_mesh(assets, wid):
    with open(os.path.join(assets, "Meshes", "Weapons", "Weapon_%d.json" % wid)) as f:
        mesh = json.load(f)
    p, n, c = mesh["positions"], mesh["normals"], mesh["colors"]
    points = [(p[i], p[i + 1], p[i + 2]) for i in range(0, len(p), 3)]
    normals = [(n[i], n[i + 1], n[i + 2]) for i in range(0, len(n), 3)]
    colours = [(c[i], c[i + 1], c[i + 2]) for i in range(0, len(c), 4)]
    return points, normals, colours, mesh["indices"]


def shade(colour, normal):
    light = normalised(LIGHT)
    lit = 0.62 + 0.55 * max(0.0, sum(a * b for a, b in zip(normal, light)))
    # Lifted towards grey, so near-black metal still has a shape of its own.
    return tuple(min(255, int((0.16 + 0.84 * ch) * lit * 255)) for ch in colour)


def rasterise(points, normals, colours, indices):
    """The side view at SS times the size: a colour (or None) per sample, row by row from the top."""
    zs = [p[2] for p in points]
    ys = [p[1] for p in points]
    span_z, span_y = max(zs) - min(zs), max(ys) - min(ys)
    scale = min((W - 2 * MARGIN) / span_z, (H - 2 * MARGIN) / span_y) * SS
    mid_z, mid_y = (max(zs) + min(zs)) / 2, (max(ys) + min(ys)) / 2
    w, h = W * SS, H * SS
    screen = [((p[2] - mid_z) * scale + w / 2, (mid_y - p[1]) * scale + h / 2, p[0]) for p in points]
    colour = [None] * (w * h)
    depth = [math.inf] * (w * h)
    for t in range(0, len(indices), 3):
        a, b, c = indices[t:t + 3]
        (x0, y0, d0), (x1, y1, d1), (x2, y2, d2) = screen[a], screen[b], screen[c]
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            continue
        normal = normalised(tuple(normals[a][k] + normals[b][k] + normals[c][k] for k in range(3)))
        if normal[0] > 0.2:
            continue  # faces the far side
        fill = shade(colours[a], normal)
        lo_x, hi_x = max(0, int(min(x0, x1, x2))), min(w - 1, int(max(x0, x1, x2)) + 1)
        lo_y, hi_y = max(0, int(min(y0, y1, y2))), min(h - 1, int(max(y0, y1, y2)) + 1)
        for y in range(lo_y, hi_y + 1):
            py = y + 0.5
            for x in range(lo_x, hi_x + 1):
                px = x + 0.5
                u = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area
                v = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area
                if u < 0 or v < 0 or u + v > 1:
                    continue
                d = u * d0 + v * d1 + (1 - u - v) * d2
                at = y * w + x
                if d < depth[at]:  # the viewer stands on the -x side
                    depth[at] = d
                    colour[at] = fill
    return colour


def downsample(samples):
    """RGBA pixels: the covered samples' mean colour, their share as alpha."""
    w = W * SS
    pixels = []
    for y in range(H):
        for x in range(W):
            hits = [samples[(y * SS + j) * w + x * SS + i] for j in range(SS) for i in range(SS)]
            hits = [s for s in hits if s]
            if not hits:
                pixels.append((0, 0, 0, 0))
                continue
            mean = tuple(sum(s[k] for s in hits) // len(hits) for k in range(3))
            pixels.append(mean + (255 * len(hits) // (SS * SS),))
    return pixels


def with_rim(pixels):
    """A pixel-wide light rim round the silhouette, under it."""
    out = []
    for y in range(H):
        for x in range(W):
            p = pixels[y * W + x]
            near = max((pixels[ny * W + nx][3] for ny in range(max(0, y - 1), min(H, y + 2))
                        for nx in range(max(0, x - 1), min(W, x + 2))), default=0)
            rim = near * 0.7
            a = p[3] / 255.0
            out_a = a + rim / 255.0 * (1 - a)
            if out_a <= 0:
                out.append((0, 0, 0, 0))
                continue
            rgb = tuple(int(round((p[k] * a + RIM[k] * rim / 255.0 * (1 - a)) / out_a)) for k in range(3))
            out.append(rgb + (int(round(out_a * 255)),))
    return out


def draw(assets, wid):
    """The icon of weapon `wid` as W x H RGBA pixels, top row first."""
    return with_rim(downsample(rasterise(*load_mesh(assets, wid))))
