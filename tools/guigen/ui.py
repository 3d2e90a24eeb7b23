# Building blocks of the menu templates: nodes with a RectTransform, images, labels with their
# localisation keys, buttons, and references checked against the tree before anything is written.
import json, os

UI_LAYER = 5
PANEL = [0.1, 0.12, 0.16, 0.97]
SHADE = [0, 0, 0, 0.65]
BLUE = [0.2, 0.5, 0.92, 1]
GREEN = [0.2, 0.62, 0.3, 1]
GOLD = [0.92, 0.66, 0.16, 1]
GREY = [0.28, 0.31, 0.37, 1]
RED = [0.72, 0.22, 0.2, 1]
DARK = [0.16, 0.18, 0.23, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]

KEYS = set()      # every localisation key the templates use
SPRITES = set()   # every sprite they name


class Ref:
    """A reference to another object of the same prefab, by its path from the object that holds
    the component ("" is that object, ".." its parent); written as the path from the root."""
    def __init__(self, path):
        self.path = path


class Node:
    def __init__(self, name, *components, children=(), active=None, **fields):
        self.name, self.components, self.children, self.active, self.fields = name, list(components), list(children), active, fields

    def add(self, *children):
        self.children.extend(children)
        return self

    def find(self, path):
        node = self
        for part in [p for p in path.split("/") if p]:
            node = next((c for c in node.children if c.name == part), None)
            if node is None:
                return None
        return node

    def emit(self, root, where=None):
        """`where` is this node's path from the root (None for the root itself)."""
        out = {}
        if "prefab" in self.fields:
            out["prefab"] = self.fields["prefab"]
        out["name"] = self.name
        for key in ("layer", "position", "rotation", "scale", "persistent"):
            if key in self.fields:
                out[key] = self.fields[key]
        if self.active is not None:
            out["active"] = self.active
        here = where or ""
        if self.components:
            out["components"] = [resolve(c, root, here) for c in self.components]
        if self.children:
            out["children"] = [c.emit(root, (here + "/" if here else "") + c.name) for c in self.children]
        return out


def resolve(value, root, where):
    if isinstance(value, Ref):
        parts = [p for p in where.split("/") if p]
        for part in [p for p in value.path.split("/") if p]:
            if part == "..":
                parts.pop()
            else:
                parts.append(part)
        path = "/".join(parts)
        if path and root.find(path) is None:
            raise SystemExit("%s/%s: reference '%s' finds nothing" % (root.name, where, value.path))
        return path
    if isinstance(value, dict):
        return {k: resolve(v, root, where) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v, root, where) for v in value]
    return value


def write(assets, path, root):
    full = os.path.join(assets, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    data = root.emit(root) if isinstance(root, Node) else root
    with open(full, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- Components ----

def rt(x=0, y=0, w=100, h=100, anchor=None, pivot=None):
    c = {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if anchor:
        c["anchorMin"] = c["anchorMax"] = list(anchor)
    if pivot:
        c["pivot"] = list(pivot)
    return c


def stretch(left=0, bottom=0, right=0, top=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(bottom + top)]}


def image(color=WHITE, sprite=None, raycast=True, fill=None, keep_shape=False):
    c = {"type": "Image", "color": color}
    if sprite:
        SPRITES.add(sprite)
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    if keep_shape:
        c["preserveAspect"] = True
    if fill is not None:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": fill})
    return c


def label(text=None, key=None, size=28, color=WHITE, rich=False):
    comps = [{"type": "Label", "fontSize": size, "color": color, "raycastTarget": False}]
    if text is not None:
        comps[0]["text"] = text
    if rich:
        comps[0]["richText"] = True
    if key:
        KEYS.add(key)
        comps.append({"type": "LocalizedText", "_key": key})
    return comps


# ---- Nodes ----

def text(name, x, y, w, h, key=None, value=None, size=28, color=WHITE, anchor=None, rich=False, active=None):
    return Node(name, rt(x, y, w, h, anchor), *label(value, key, size, color, rich), active=active)


def picture(name, x, y, w, h, sprite=None, color=WHITE, anchor=None, active=None, fill=None, keep_shape=False):
    return Node(name, rt(x, y, w, h, anchor), image(color, sprite, raycast=False, fill=fill, keep_shape=keep_shape),
                active=active)


def button(name, x, y, w, h, key=None, value=None, color=BLUE, size=30, anchor=None, extra=(), children=(), active=None,
           sound=True):
    comps = [rt(x, y, w, h, anchor), image(color), {"type": "Button"}] + list(extra)
    node = Node(name, *comps, active=active)
    if key or value is not None:
        node.add(Node("Text", stretch(), *label(value, key, size)))
    node.add(*children)
    return node


def shade():
    return Node("Shade", stretch(), image(SHADE))


def window(name, component, w, h, title_key=None, close=True, overlay_shade=True):
    """A window: root (the component, stretched), Content, Shade, Panel with its title and close."""
    panel = Node("Panel", rt(0, 0, w, h), image(PANEL))
    if title_key:
        panel.add(text("Title", 0, h / 2 - 50, w - 240, 70, title_key, size=46))
    if close:
        panel.add(button("Close", w / 2 - 50, h / 2 - 50, 72, 72, value="X", color=RED, size=36))
    content = Node("Content", stretch())
    if overlay_shade:
        content.add(shade())
    content.add(panel)
    fields = dict(component)
    fields.setdefault("windowContent", Ref("Content"))
    if close:
        fields.setdefault("_closeButton", Ref("Content/Panel/Close"))
    root = Node(name, stretch(), fields, children=[content], layer=UI_LAYER)
    return root, panel


def nested(prefab, name, x, y, w, h, anchor=None, active=None):
    """Another prefab placed in a holder of that rectangle (a prefab keeps its own rectangle, so
    the holder places it). The instance is the holder's child "Item"."""
    return Node(name, rt(x, y, w, h, anchor), active=active, children=[Node("Item", prefab=prefab)])


# The coin count with its bank button, on the menu's pages.
def currency_panel(x, y, anchor=None):
    return Node("Currency", rt(x, y, 330, 84, anchor), image(DARK),
                {"type": "CurrencyPanel", "_currencyCount": Ref("Count"), "_bankButton": Ref("Bank")},
                children=[picture("Icon", -125, 0, 60, 60, "Icons/Coin"),
                          text("Count", 5, 0, 180, 70, value="0", size=36),
                          button("Bank", 125, 0, 64, 64, value="+", color=GREEN, size=40)])
