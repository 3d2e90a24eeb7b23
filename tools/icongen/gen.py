# Writes the game's pictures under assets/: an icon per weapon (drawn from its model by
# weapon_icons.py: run tools/weapongen first), the reward-kind and interface icons, map previews
# and mini-maps drawn top-down from each map's geometry (run tools/mapgen first: the mini-maps
# take their frame from the maps), the match's markers, and small tiles for the makers' other
# games.   python3 tools/icongen/gen.py assets
import hashlib, json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import Canvas
import weapon_icons

ASSETS = sys.argv[1] if len(sys.argv) > 1 else "assets"
METAL = (58, 62, 70, 255)
LIGHT = (205, 210, 218, 255)


def out(path):
    full = os.path.join(ASSETS, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full


# ---- Weapons: 128 x 64, muzzle to the right, drawn from their models ----

def weapons():
    catalogue = json.load(open(os.path.join(ASSETS, "WeaponData.json")))["allWeapons"]
    for wid in range(len(catalogue)):
        c = Canvas(128, 64)
        c.px = [list(p) for p in weapon_icons.draw(ASSETS, wid)]
        c.save(out("Icons/Weapons/Weapon_%d" % wid))


# ---- Reward kinds and interface glyphs: 64 x 64 ----

GOLD, GOLD_DARK = (247, 190, 46, 255), (190, 130, 20, 255)


def coins(c):
    for i, (x, y) in enumerate([(24, 40), (40, 40), (32, 26)]):
        c.circle(x, y, 14, GOLD_DARK)
        c.circle(x, y - 2, 13, GOLD)
        c.circle(x, y - 2, 7, GOLD_DARK, 5)


def coin(c):
    c.circle(32, 32, 24, GOLD_DARK)
    c.circle(32, 30, 23, GOLD)
    c.circle(32, 30, 13, GOLD_DARK, 10)


def armor(c):
    c.polygon([(32, 6), (56, 14), (52, 40), (32, 58), (12, 40), (8, 14)], (70, 110, 170, 255))
    c.polygon([(32, 14), (48, 19), (45, 38), (32, 50)], (120, 165, 220, 255))


def mgl(c):
    c.circle(32, 36, 20, (96, 110, 70, 255))
    c.rect(26, 8, 12, 10, METAL, 2)
    c.rect(14, 32, 36, 6, (60, 70, 44, 255))


def parts(c):
    for k in range(8):
        a = k * math.pi / 4
        c.polygon([(32 + 18 * math.cos(a - 0.25), 32 + 18 * math.sin(a - 0.25)),
                   (32 + 28 * math.cos(a - 0.15), 32 + 28 * math.sin(a - 0.15)),
                   (32 + 28 * math.cos(a + 0.15), 32 + 28 * math.sin(a + 0.15)),
                   (32 + 18 * math.cos(a + 0.25), 32 + 18 * math.sin(a + 0.25))], LIGHT)
    c.circle(32, 32, 20, LIGHT, 8)


def lock(c):
    c.circle(32, 24, 14, LIGHT, 9)
    c.rect(14, 26, 36, 30, (230, 180, 60, 255), 5)
    c.circle(32, 38, 4, METAL)
    c.rect(30, 38, 4, 10, METAL)


def check(c):
    c.circle(32, 32, 28, (60, 170, 90, 255))
    c.polygon([(16, 32), (22, 26), (29, 34), (44, 18), (50, 24), (29, 46)], (255, 255, 255, 255))


def advert(c):
    c.rect(6, 12, 52, 40, (200, 60, 60, 255), 8)
    c.polygon([(26, 22), (44, 32), (26, 42)], (255, 255, 255, 255))


def glyphs():
    for name, draw in [("Coins", coins), ("Coin", coin), ("Armor", armor), ("MGL", mgl), ("Parts", parts),
                       ("Lock", lock), ("Check", check), ("Advert", advert)]:
        c = Canvas(64, 64)
        draw(c)
        c.save(out("Icons/" + name))


def vignette():
    # The red overlay of a hurt player: clear in the middle, so the fight stays in sight, and
    # thickening towards the edges; the interface tints it.
    size = 128
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            t = min(max((math.hypot(dx, dy) - 0.45) / 0.85, 0.0), 1.0)
            c.px[y * size + x] = [255, 255, 255, int(round(255 * t * t * (3 - 2 * t)))]
    c.save(out("Icons/DamageVignette"))


# ---- Map previews: 256 x 256, drawn top-down from the map's geometry ----

def piece(prefab, cache={}):
    """(colour, base scale) of a map piece, following nested prefabs."""
    if prefab in cache:
        return cache[prefab]
    node = json.load(open(os.path.join(ASSETS, prefab + ".json")))
    if "prefab" in node:
        colour, _ = piece(node["prefab"])
        result = (colour, node.get("scale", [1, 1, 1]))
    else:
        renderer = next(c for c in node["components"] if c["type"] == "MeshRenderer")
        result = (renderer["color"], [1, 1, 1])
    cache[prefab] = result
    return result


def boxes(node, found):
    if "prefab" in node and node["prefab"].startswith("Maps/Pieces/"):
        colour, base = piece(node["prefab"])
        scale = node.get("scale", base)
        found.append((node.get("position", [0, 0, 0]), scale, node.get("rotation", [0, 0, 0]), colour))
    for child in node.get("children", []):
        boxes(child, found)
    return found


def top_down(geometry, path, width, height, scale, background):
    """The map's pieces seen from above, its centre in the picture's middle, north (+z) up, lit
    by height; `scale` is pixels per metre."""
    found = boxes(json.load(open(geometry)), [])
    c = Canvas(width, height, background)
    for pos, sc, rot, colour in sorted(found, key=lambda b: b[0][1] + b[1][1] / 2):
        top = pos[1] + sc[1] / 2
        shade = min(1.5, 0.75 + max(top, 0) / 8)
        rgba = tuple(min(255, int(v * 255 * shade)) for v in colour[:3]) + (255,)
        yaw = math.radians(rot[1])
        # A ramp's length shrinks seen from above.
        half_x = sc[0] / 2 * math.cos(math.radians(rot[2])) if rot[2] else sc[0] / 2
        corners = []
        for dx, dz in [(-half_x, -sc[2] / 2), (half_x, -sc[2] / 2), (half_x, sc[2] / 2), (-half_x, sc[2] / 2)]:
            x = pos[0] + dx * math.cos(yaw) + dz * math.sin(yaw)
            z = pos[2] - dx * math.sin(yaw) + dz * math.cos(yaw)
            corners.append((width / 2 + x * scale, height / 2 - z * scale))
        c.polygon(corners, rgba)
    c.save(path)


def preview(geometry, path):
    found = boxes(json.load(open(geometry)), [])
    extent = max(max(abs(p[0]) + s[0] / 2, abs(p[2]) + s[2] / 2) for p, s, _, _ in found)
    top_down(geometry, path, 256, 256, 128 / extent, (20, 22, 26, 255))


def previews():
    for scene in json.load(open(os.path.join(ASSETS, "GameData.json")))["AllScenes"]:
        name = scene["Preview"].split("/")[-1]
        geometry = os.path.join(ASSETS, "Maps", name, "Geometry.json")
        if os.path.exists(geometry):
            preview(geometry, out(scene["Preview"]))


# ---- Mini-maps: the frame the map's WorldMapData gives, 4 pixels a metre ----

MINIMAP_SCALE = 4


def minimaps():
    for scene in json.load(open(os.path.join(ASSETS, "GameData.json")))["AllScenes"]:
        name = scene["Preview"].split("/")[-1]
        folder = os.path.join(ASSETS, "Maps", name)
        root = os.path.join(folder, "Map_%s.json" % name)
        if not os.path.exists(root):
            continue
        data = next(c for c in json.load(open(root))["components"] if c["type"] == "WorldMapData")
        width, depth = data["size"]
        top_down(os.path.join(folder, "Geometry.json"), out(data["picture"]), width * MINIMAP_SCALE,
                 depth * MINIMAP_SCALE, MINIMAP_SCALE, (18, 20, 24, 210))


# ---- Match markers: the mini-map's icons (pointing up), the skull, the dead body, the kill ring ----

def markers():
    c = Canvas(32, 32)
    c.polygon([(16, 2), (28, 29), (16, 22), (4, 29)], (255, 255, 255, 255))
    c.save(out("Icons/MiniMap/Player"))
    c = Canvas(32, 32)
    c.circle(16, 18, 10, (255, 255, 255, 255))
    c.polygon([(16, 1), (22, 10), (10, 10)], (255, 255, 255, 255))
    c.save(out("Icons/MiniMap/Bot"))
    c = Canvas(64, 64)
    bone = (240, 236, 228, 255)
    c.circle(32, 26, 20, bone)
    c.rect(20, 36, 24, 16, bone, 4)
    for x in (24, 40):
        c.circle(x, 26, 6, (30, 30, 34, 255))
    c.polygon([(32, 32), (35, 38), (29, 38)], (30, 30, 34, 255))
    for x in (26, 32, 38):
        c.rect(x - 1, 44, 2, 8, (30, 30, 34, 255))
    c.save(out("Icons/Skull"))
    c = Canvas(64, 64)
    c.rect(26, 6, 12, 52, (220, 60, 50, 255), 3)
    c.rect(12, 18, 40, 12, (220, 60, 50, 255), 3)
    c.save(out("Icons/DeadBody"))
    c = Canvas(128, 128)
    c.circle(64, 64, 60, (255, 255, 255, 255), inner=52)
    c.save(out("Icons/KillRing"))


# ---- Where a hit came from: a band on a ring around the screen's centre with a tip pointing
# out at the attacker (up in the picture; the marker turns it). White, the interface tints it. ----

def damage_direction():
    c = Canvas(128, 48)
    cx, cy, r = 64, 228, 202     # the ring's centre lies far below: the interface's radius
    c.arc(cx, cy, r + 8, r - 8, -18, 18, (255, 255, 255, 60))      # a soft glow
    c.arc(cx, cy, r + 4, r - 4, -16, 16, (255, 255, 255, 255))
    for side in (-1, 1):                                            # rounded ends
        a = math.radians(16 * side)
        c.circle(cx + r * math.sin(a), cy - r * math.cos(a), 4, (255, 255, 255, 255))
    top = cy - r - 4
    c.polygon([(50, top + 1), (78, top + 1), (64, top - 20)], (255, 255, 255, 255))
    c.save(out("Icons/DamageDirection"))


# ---- A bullet hole: a dark, nearly opaque hole in a softer, fading rim of broken surface ----

def bullet_hole():
    size = 64
    c = Canvas(size, size)
    centre = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - centre, y + 0.5 - centre) / centre
            # Chips out of the rim: its edge wavers with the angle.
            a = math.atan2(y + 0.5 - centre, x + 0.5 - centre)
            rim = 0.78 + 0.08 * math.sin(5 * a) + 0.05 * math.sin(11 * a + 1)
            rim_alpha = min(max((rim - d) / 0.35, 0.0), 1.0) * 0.65
            hole = min(max((0.36 - d) / 0.06, 0.0), 1.0)
            alpha = hole + (1 - hole) * rim_alpha
            shade = 12 + (1 - hole) * 52 * min(d / 0.8, 1.0)
            c.px[y * size + x] = [int(shade), int(shade * 0.95), int(shade * 0.9), int(round(255 * alpha))]
    c.save(out("Effects/BulletHole"))


# ---- The phone's touch controls: a disc with its glyph, white (the controls tint them) ----

WHITE = (255, 255, 255, 255)


def touch_button(glyph):
    c = Canvas(96, 96)
    c.circle(48, 48, 45, (255, 255, 255, 70))
    c.circle(48, 48, 46, WHITE, inner=42)
    glyph(c)
    return c


def fire_glyph(c):
    # A round: tip, case and rim.
    c.polygon([(40, 40), (44, 26), (48, 20), (52, 26), (56, 40)], WHITE)
    c.rect(40, 42, 16, 24, WHITE)
    c.rect(37, 68, 22, 6, WHITE, 2)


def aim_glyph(c):
    c.circle(48, 48, 24, WHITE, inner=20)
    for x, y, w, h in ((46, 16, 4, 18), (46, 62, 4, 18), (16, 46, 18, 4), (62, 46, 18, 4)):
        c.rect(x, y, w, h, WHITE)
    c.circle(48, 48, 3, WHITE)


def reload_glyph(c):
    # A turning arrow: the ring open at the top, its head at the upper left going round clockwise.
    c.arc(48, 48, 24, 17, -180, -40, WHITE)
    c.arc(48, 48, 24, 17, 40, 180, WHITE)
    a = math.radians(-40)
    x, y = 48 + 20.5 * math.sin(a), 48 - 20.5 * math.cos(a)
    tx, ty, rx, ry = math.cos(a), math.sin(a), math.sin(a), -math.cos(a)   # along the way round, outwards
    c.polygon([(x + 11 * rx, y + 11 * ry), (x + 13 * tx, y + 13 * ty), (x - 11 * rx, y - 11 * ry)], WHITE)


def chevron(c, cx, cy, w, h, t, up=True):
    s = -1 if up else 1
    c.polygon([(cx - w, cy - s * h / 2), (cx, cy + s * h / 2), (cx + w, cy - s * h / 2),
               (cx + w, cy - s * h / 2 - s * t), (cx, cy + s * h / 2 - s * t), (cx - w, cy - s * h / 2 - s * t)], WHITE)


def jump_glyph(c):
    chevron(c, 48, 28, 18, 16, 7)
    chevron(c, 48, 44, 18, 16, 7)
    c.rect(28, 66, 40, 5, WHITE, 2)


def crouch_glyph(c):
    chevron(c, 48, 44, 18, 16, 7, up=False)
    c.rect(28, 62, 40, 5, WHITE, 2)


def run_glyph(c):
    for y in (30, 44, 58):
        chevron(c, 48, y, 16, 12, 5)


def stick():
    c = Canvas(128, 128)
    c.circle(64, 64, 62, (255, 255, 255, 60))
    c.circle(64, 64, 62, WHITE, inner=58)
    c.circle(64, 64, 22, (255, 255, 255, 150))
    for k in range(4):   # the four ways, as small wedges inside the rim
        a = k * math.pi / 2
        tip = (64 + 52 * math.sin(a), 64 - 52 * math.cos(a))
        left = (64 + 42 * math.sin(a) - 8 * math.cos(a), 64 - 42 * math.cos(a) - 8 * math.sin(a))
        right = (64 + 42 * math.sin(a) + 8 * math.cos(a), 64 - 42 * math.cos(a) + 8 * math.sin(a))
        c.polygon([tip, left, right], WHITE)
    return c


def switch_arrow():
    # The weapon switcher's next arrow (pointing right); the previous one is its mirror.
    c = Canvas(48, 64)
    c.rect(2, 2, 44, 60, (255, 255, 255, 70), 10)
    c.polygon([(16, 14), (34, 32), (16, 50), (12, 45), (25, 32), (12, 19)], WHITE)
    mirror = Canvas(48, 64)
    for y in range(64):
        mirror.px[y * 48:(y + 1) * 48] = [list(p) for p in reversed(c.px[y * 48:(y + 1) * 48])]
    return c, mirror


def touch_controls():
    for name, glyph in (("Fire", fire_glyph), ("Aim", aim_glyph), ("Reload", reload_glyph), ("Jump", jump_glyph),
                        ("Crouch", crouch_glyph), ("Run", run_glyph)):
        touch_button(glyph).save(out("Icons/Touch/" + name))
    stick().save(out("Icons/Touch/Stick"))
    following, before = switch_arrow()
    following.save(out("Icons/Touch/Next"))
    before.save(out("Icons/Touch/Previous"))


# ---- The makers' other games: 64 x 64 tiles ----

def other_games():
    table = open(os.path.join(ASSETS, "Localization", "Localization.csv"), encoding="utf-8").read().splitlines()
    names = sorted({line.split(",")[0][5:-5] for line in table if line.startswith("game.") and ".name," in line})
    for name in names:
        digest = hashlib.sha1(name.encode()).digest()
        base = (80 + digest[0] % 140, 80 + digest[1] % 140, 80 + digest[2] % 140, 255)
        c = Canvas(64, 64)
        c.rect(2, 2, 60, 60, base, 12)
        shape = digest[3] % 3
        if shape == 0:
            c.circle(32, 32, 16, (255, 255, 255, 230))
        elif shape == 1:
            c.polygon([(32, 12), (52, 50), (12, 50)], (255, 255, 255, 230))
        else:
            c.rect(17, 17, 30, 30, (255, 255, 255, 230), 4)
        c.save(out("NewsPictures/%s_small" % name))


weapons()
glyphs()
vignette()
previews()
minimaps()
markers()
damage_direction()
bullet_hole()
touch_controls()
other_games()
print("OK")
