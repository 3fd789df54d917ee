"""The ice cream's decoration cells, their grid thumbnails, the decoration cone and the five
category buttons.

The cone node is 120 x 200 with its rim 100 px from the top. Category 2 replaces the cone's
own picture (a cone with the machine's pink scoop, 120 x 200, so that the layers stay put); the
others are layers centred where the layout puts them, shown at their own pixel size:
4 a ring at the rim (centre 100 px from the top), 1 the scoop's flavour (70), 0 a swirl of
cream on top (30), 3 a topper (10). Thumbnails are 64 x 64 cards with the item fitted in.

Run as `python3 iceCream_cells.py OUTDIR`; writes OUTDIR/scenes/iceCream/...
"""
import math
import sys
from pathlib import Path

import svg
from palette import OUTLINE, OUTLINE_1X, base, light, shade

OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
SW = OUTLINE_1X
CONE_W, CONE_H, RIM = 120, 200, 100
THUMB = 64


def ol(shape, fill, sw, extra=""):
    return svg.outlined(shape, fill, sw, extra)


def pl(shape, fill, extra=""):
    return svg.plain(shape, fill, extra)


def stroke(d, sw, colour=OUTLINE, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{sw}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>\n')


def circ(x, y, r):
    return f'circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"'


def ell(x, y, rx, ry):
    return f'ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"'


def rect(x, y, w, h, r):
    return f'rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}"'


def path(d):
    return f'path d="{d}"'


def colour3(name):
    """A palette colour, or a (base, shade, light) triple of our own."""
    return (base(name), shade(name), light(name)) if isinstance(name, str) else name


# Flavours beyond the palette's own surfaces: each a base, a shade and a highlight.
MINT = ("#9ee6c4", "#6cc8a0", "#cdf5e2")
PISTACHIO = ("#c8df7a", "#a2bd52", "#e2f0aa")
CARAMEL = ("#e0a458", "#b97a34", "#f2c88a")
LEMON = ("#fff09a", "#f0d660", "#fffbd0")
BERRY = ("#b07ad8", "#8a52b8", "#d4b0f0")


# ---- the cone and its first scoop ---------------------------------------------------------

def scoop_shape(cx, top, bottom, rx, colour, sw, specks=None):
    base_, shade_, light_ = colour3(colour)
    d = (f"M{cx - rx} {bottom - 10} C{cx - rx - 4} {top + 10} {cx - 20} {top} {cx} {top} "
         f"C{cx + 20} {top} {cx + rx + 4} {top + 10} {cx + rx} {bottom - 10} "
         f"Q{cx + rx * 0.65} {bottom + 4} {cx + rx * 0.35} {bottom - 4} Q{cx} {bottom + 6} {cx - rx * 0.35} "
         f"{bottom - 4} Q{cx - rx * 0.65} {bottom + 4} {cx - rx} {bottom - 10} Z")
    s = ol(path(d), base_, sw)
    s += pl(path(f"M{cx + rx * 0.35} {top + 12} Q{cx + rx} {top + 16} {cx + rx - 2} {bottom - 12} "
                 f"Q{cx + rx * 0.6} {bottom - 2} {cx + rx * 0.3} {bottom - 8} Q{cx + rx * 0.7} {top + 30} "
                 f"{cx + rx * 0.35} {top + 12} Z"), shade_)
    s += pl(ell(cx - rx * 0.4, top + 16, rx * 0.22, 6), light_)
    for i, (dx, dy) in enumerate([(-0.3, 0.45), (0.25, 0.3), (0.05, 0.7), (0.5, 0.6), (-0.6, 0.7), (0.0, 0.15)]):
        if specks:
            x, y = cx + dx * rx, top + dy * (bottom - top)
            s += pl(rect(x - 3, y - 2, 6, 4, 1.5), specks, f'transform="rotate({i * 47} {x:.1f} {y:.1f})"')
    return s


def first_scoop(sw):
    """The ice cream the machine made, before a flavour is chosen."""
    return scoop_shape(60, 36, 104, 52, "pink", sw)


def cone_pattern(kind, body, sw, clip):
    base_, shade_, light_ = colour3(body)
    cx, half = 60, 48
    s = f'<clipPath id="{clip}"><path d="M{cx - half} {RIM} L{cx + half} {RIM} L{cx} {CONE_H - 4} Z"/></clipPath>'
    s += f'<g clip-path="url(#{clip})">'
    if kind in ("waffle", "dipped", "sprinkled", "drizzle"):
        for i in range(-6, 7):
            x = cx + i * 16
            s += stroke(f"M{x} {RIM} L{x + 100} {RIM + 100}", sw * 0.7, shade_)
            s += stroke(f"M{x} {RIM} L{x - 100} {RIM + 100}", sw * 0.7, shade_)
    elif kind == "stripes":
        for i, c in enumerate(["red", "orange", "yellow", "green", "blue", "purple"]):
            s += pl(rect(0, RIM + 8 + i * 15, CONE_W, 15, 0), base(c))
    elif kind == "dots":
        for i in range(14):
            x = cx - 36 + (i % 4) * 24 + (12 if (i // 4) % 2 else 0)
            y = RIM + 16 + (i // 4) * 20
            s += pl(circ(x, y, 4.5), light_)
    if kind == "dipped" or kind == "sprinkled":
        s += ol(path(f"M0 {RIM} L{CONE_W} {RIM} L{CONE_W} {RIM + 26} Q{cx + 30} {RIM + 36} {cx + 16} {RIM + 28} "
                     f"Q{cx} {RIM + 42} {cx - 14} {RIM + 28} Q{cx - 32} {RIM + 36} 0 {RIM + 26} Z"),
                base("chocolate") if kind == "dipped" else base("pink"), sw)
        if kind == "sprinkled":
            for i, c in enumerate(["yellow", "blue", "green", "white", "purple", "yellow", "blue"]):
                x = 20 + i * 13
                y = RIM + 14 + (i % 2) * 7
                s += pl(rect(x - 4, y - 1.5, 8, 3, 1.5), base(c), f'transform="rotate({(i * 53) % 180} {x} {y})"')
    if kind == "drizzle":
        s += stroke(f"M10 {RIM + 20} L110 {RIM + 30} L16 {RIM + 44} L100 {RIM + 56} L30 {RIM + 68} L86 {RIM + 80}",
                    sw * 1.4, base("white"))
    s += "</g>"
    return s


def cone(kind, body, sw, clip):
    base_, shade_, light_ = colour3(body)
    cx, half = 60, 48
    s = ol(path(f"M{cx - half} {RIM} L{cx + half} {RIM} L{cx + 4} {CONE_H - 6} Q{cx} {CONE_H - 1} "
                f"{cx - 4} {CONE_H - 6} Z"), base_, sw)
    s += pl(path(f"M{cx + half * 0.25} {RIM + 4} L{cx + half - 4} {RIM + 4} L{cx + 3} {CONE_H - 12} Z"), shade_)
    s += cone_pattern(kind, body, sw, clip)
    s += ol(path(f"M{cx - half} {RIM} L{cx + half} {RIM} L{cx + 4} {CONE_H - 6} Q{cx} {CONE_H - 1} "
                 f"{cx - 4} {CONE_H - 6} Z"), "none", sw)
    s += ol(rect(cx - half - 3, RIM - 8, half * 2 + 6, 16, 7), light_ if kind != "dipped" else base("chocolate"), sw)
    return s


CONES = [("waffle", "wood"), ("waffle", "chocolate"), ("waffle", "pink"), ("dipped", "wood"),
         ("sprinkled", "wood"), ("waffle", "blue"), ("dots", "green"), ("stripes", "white"),
         ("waffle", "yellow"), ("dots", "purple"), ("drizzle", "chocolate"), ("dots", "orange")]


def cone_cell(j):
    kind, body = CONES[j]
    return lambda sw: first_scoop(sw) + cone(kind, body, sw, f"cone{j}")


# ---- layers --------------------------------------------------------------------------------

FLAVOURS = [("pink", base("red")), ("chocolate", None), ("cream", None), (MINT, base("chocolate")),
            (BERRY, None), (LEMON, None), ("orange", None), (PISTACHIO, base("green")), ("blue", None),
            ("white", base("hairBlack")), ("red", light("red")), (CARAMEL, None)]
SCOOP_W, SCOOP_H = 116, 76


def scoop_cell(j):
    colour, specks = FLAVOURS[j]
    return lambda sw: scoop_shape(SCOOP_W / 2, 4, SCOOP_H - 6, 54, colour, sw, specks)


SWIRLS = [("white", None), ("pink", None), ("red", None), (MINT, None), (LEMON, None), ("purple", None),
          ("blue", None), ("orange", None), ("white", "drizzle"), ("pink", "sprinkles"), ("white", "sprinkles"),
          (PISTACHIO, "nuts")]
SWIRL_W, SWIRL_H = 100, 64


def swirl(colour, extra, sw):
    base_, shade_, light_ = colour3(colour)
    w, h = SWIRL_W, SWIRL_H
    tiers = [(6, h - 6, h - 26, w - 6), (18, h - 22, h - 42, w - 18), (32, h - 38, h - 58, w - 32)]
    s = ""
    for left, bottom, top, right in tiers:
        mid = (left + right) / 2
        s += ol(path(f"M{left} {bottom - 4} Q{left - 4} {top + 4} {mid} {top} Q{right + 4} {top + 4} {right} "
                     f"{bottom - 4} Q{mid} {bottom + 4} {left} {bottom - 4} Z"), base_, sw)
        s += pl(ell(left + (right - left) * 0.3, top + 6, (right - left) * 0.12, 3), light_)
    s += ol(path(f"M{w / 2 - 8} {10} Q{w / 2} {-2} {w / 2 + 10} 4 Q{w / 2 + 6} {12} {w / 2 + 8} {14} Z"), base_,
            sw * 0.8)
    if extra == "drizzle":
        s += stroke(f"M12 {h - 16} Q30 {h - 34} 50 {h - 22} Q70 {h - 10} 88 {h - 26} M28 {h - 38} Q50 {h - 48} "
                    f"72 {h - 38}", sw * 1.6, base("chocolate"))
    elif extra in ("sprinkles", "nuts"):
        for i in range(11):
            x = 16 + (i * 37) % 68
            y = h - 14 - (i * 23) % 40
            if extra == "nuts":
                s += ol(rect(x - 3.5, y - 3, 7, 6, 2), base("wood"), sw * 0.5)
            else:
                c = ["red", "yellow", "blue", "green", "purple"][i % 5]
                s += pl(rect(x - 4, y - 1.5, 8, 3, 1.5), base(c), f'transform="rotate({i * 41} {x} {y})"')
    return s


def swirl_cell(j):
    colour, extra = SWIRLS[j]
    return lambda sw: swirl(colour, extra, sw)


TOP_W, TOP_H = 44, 60  # feet on the scoop, 34 px below the layer's centre


def topper(j, sw):
    c = TOP_W / 2
    foot = TOP_H - 6
    if j == 0:  # cherry
        return (stroke(f"M{c} {foot - 16} Q{c + 2} {foot - 30} {c + 12} {foot - 36}", sw * 0.9 + 3)
                + stroke(f"M{c} {foot - 16} Q{c + 2} {foot - 30} {c + 12} {foot - 36}", 3, base("green"))
                + ol(circ(c, foot - 10, 12), base("red"), sw) + pl(circ(c - 4, foot - 14, 3.5), light("red")))
    if j == 1:  # strawberry
        r = 13
        y = foot - 14
        s = ol(path(f"M{c} {y + r * 1.2} C{c - r * 1.4} {y + r * 0.2} {c - r * 1.1} {y - r * 0.9} {c} {y - r * 0.7} "
                    f"C{c + r * 1.1} {y - r * 0.9} {c + r * 1.4} {y + r * 0.2} {c} {y + r * 1.2} Z"), base("red"), sw)
        for dx, dy in [(-0.4, -0.1), (0.35, 0.05), (0.0, 0.5), (-0.1, -0.4)]:
            s += pl(ell(c + dx * r, y + dy * r, 1.3, 2), base("yellow"))
        return s + ol(path(f"M{c - r * 0.7} {y - r * 0.75} L{c} {y - r * 1.1} L{c + r * 0.7} {y - r * 0.75} "
                           f"L{c} {y - r * 0.45} Z"), base("green"), sw * 0.8)
    if j == 2:  # wafer roll
        s = (f'<g transform="rotate(20 {c} {foot})">' + ol(rect(c - 7, foot - 42, 14, 42, 6), light("wood"), sw))
        for y in (foot - 34, foot - 24, foot - 14):
            s += stroke(f"M{c - 6} {y} L{c + 6} {y + 5}", sw * 0.6, shade("wood"))
        return s + "</g>"
    if j == 3:  # chocolate sticks
        s = ""
        for x, a in [(c - 7, -14), (c + 7, 12)]:
            s += (f'<g transform="rotate({a} {x} {foot})">' + ol(rect(x - 4, foot - 44, 8, 44, 4), base("chocolate"), sw)
                  + ol(rect(x - 4, foot - 12, 8, 12, 4), light("wood"), sw * 0.8) + "</g>")
        return s
    if j == 4:  # heart candy
        r = 15
        y = foot - 16
        return (ol(path(f"M{c} {y + r} C{c - r * 1.6} {y - r * 0.1} {c - r * 0.9} {y - r * 1.3} {c} {y - r * 0.45} "
                        f"C{c + r * 0.9} {y - r * 1.3} {c + r * 1.6} {y - r * 0.1} {c} {y + r} Z"), base("pink"), sw)
                + pl(circ(c - 6, y - 4, 3.5), light("pink")))
    if j == 5:  # star candy
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 18 if i % 2 == 0 else 9
            pts.append(f"{c + math.cos(a) * rr:.1f} {foot - 18 + math.sin(a) * rr:.1f}")
        return ol(path("M" + " L".join(pts) + " Z"), base("yellow"), sw)
    if j == 6:  # lollipop
        top = foot - 34
        return (ol(rect(c - 2.5, top, 5, foot - top, 2.5), base("white"), sw * 0.8)
                + ol(circ(c, top, 14), base("purple"), sw)
                + stroke(f"M{c} {top} m-8 0 a8 8 0 1 1 8 8 a5 5 0 1 1 -5 -5", sw * 0.9, light("purple")))
    if j == 7:  # mint leaves
        return (ol(path(f"M{c} {foot - 4} Q{c - 22} {foot - 16} {c - 14} {foot - 34} Q{c + 2} {foot - 26} {c} {foot - 4} Z"),
                   base("green"), sw)
                + ol(path(f"M{c} {foot - 4} Q{c + 22} {foot - 16} {c + 14} {foot - 34} Q{c - 2} {foot - 26} {c} {foot - 4} Z"),
                     light("green"), sw))
    if j == 8:  # cookie
        s = ol(circ(c, foot - 14, 16), base("wood"), sw)
        for dx, dy in [(-6, -4), (5, -8), (6, 4), (-4, 6)]:
            s += pl(circ(c + dx, foot - 14 + dy, 2.6), base("chocolate"))
        return s
    if j == 9:  # blueberries
        s = ""
        for x, y in [(c - 9, foot - 8), (c + 9, foot - 8), (c, foot - 22)]:
            s += ol(circ(x, y, 9), "#4a5fd0", sw) + pl(circ(x - 3, y - 3, 2.5), "#8e9cf0")
        return s
    if j == 10:  # wrapped sweet
        y = foot - 14
        return (ol(path(f"M{c - 10} {y} L{c - 21} {y - 9} L{c - 21} {y + 9} Z"), light("red"), sw * 0.8)
                + ol(path(f"M{c + 10} {y} L{c + 21} {y - 9} L{c + 21} {y + 9} Z"), light("red"), sw * 0.8)
                + ol(circ(c, y, 11), base("red"), sw)
                + stroke(f"M{c - 6} {y - 5} L{c + 5} {y + 6}", sw * 0.8, light("red")))
    # banana slice
    return (ol(circ(c, foot - 14, 15), base("cream"), sw) + pl(circ(c, foot - 14, 11), LEMON[0])
            + pl(circ(c, foot - 14, 3), shade("cream")))


def topper_cell(j):
    return lambda sw: topper(j, sw)


RIM_W, RIM_H = 120, 30
RIMS = [("drip", "chocolate"), ("drip", "pink"), ("drip", CARAMEL), ("drip", "white"), ("drip", "blue"),
        ("drip", MINT), ("sprinkles", "white"), ("chips", "chocolate"), ("nuts", "wood"), ("hearts", "red"),
        ("stars", "yellow"), ("pearls", "pink")]


def rim(kind, colour, sw):
    base_, shade_, light_ = colour3(colour)
    w, h = RIM_W, RIM_H
    if kind == "drip":
        d = f"M4 6 Q60 -2 116 6 L116 12 "
        for i, x in enumerate(range(116, 4, -14)):
            depth = h - 3 if i % 2 == 0 else h - 10
            d += f"Q{x - 2} {depth} {x - 7} {depth} Q{x - 12} {depth} {x - 14} 12 "
        d += "Z"
        return ol(path(d), base_, sw) + pl(ell(34, 8, 16, 2.5), light_)
    s = ""
    pts = [(10 + i * 10.9, 15 + 4 * math.sin(i * 1.3)) for i in range(10)]
    for i, (x, y) in enumerate(pts):
        if kind == "sprinkles":
            c = ["red", "yellow", "blue", "green", "purple"][i % 5]
            s += (f'<g transform="rotate({(i * 67) % 180} {x:.1f} {y:.1f})">'
                  + ol(rect(x - 6, y - 2.5, 12, 5, 2.5), base(c), sw * 0.6) + "</g>")
        elif kind == "chips":
            s += ol(path(f"M{x - 5} {y + 4} L{x} {y - 6} L{x + 5} {y + 4} Z"), base_, sw * 0.7)
        elif kind == "nuts":
            s += ol(rect(x - 5, y - 4, 10, 8, 3), base_, sw * 0.7) + pl(rect(x - 2, y - 2, 4, 2, 1), light_)
        elif kind == "hearts":
            r = 6
            s += ol(path(f"M{x} {y + r} C{x - r * 1.6} {y - r * 0.1} {x - r * 0.9} {y - r * 1.3} {x} {y - r * 0.45} "
                         f"C{x + r * 0.9} {y - r * 1.3} {x + r * 1.6} {y - r * 0.1} {x} {y + r} Z"),
                    base("red") if i % 2 else base("pink"), sw * 0.7)
        elif kind == "stars":
            pts5 = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                rr = 7 if k % 2 == 0 else 3.5
                pts5.append(f"{x + math.cos(a) * rr:.1f} {y + math.sin(a) * rr:.1f}")
            s += ol(path("M" + " L".join(pts5) + " Z"), base_, sw * 0.7)
        else:  # pearls
            s += ol(circ(x, y, 5.5), base("pink") if i % 2 else base("white"), sw * 0.7)
    return s


def rim_cell(j):
    kind, colour = RIMS[j]
    return lambda sw: rim(kind, colour, sw)


# category -> (width, height, cell drawings)
CATEGORIES = {
    0: (SWIRL_W, SWIRL_H, [swirl_cell(j) for j in range(12)]),
    1: (SCOOP_W, SCOOP_H, [scoop_cell(j) for j in range(12)]),
    2: (CONE_W, CONE_H, [cone_cell(j) for j in range(12)]),
    3: (TOP_W, TOP_H, [topper_cell(j) for j in range(12)]),
    4: (RIM_W, RIM_H, [rim_cell(j) for j in range(12)]),
}
# The part of a cell its thumbnail shows (x, y, width, height): a cone's own part for category 2.
THUMB_CROP = {2: (0, 30, CONE_W, CONE_H - 30), 4: (0, 0, 64, RIM_H)}
BUTTON_ITEM = {0: 1, 1: 0, 2: 0, 3: 0, 4: 0}
BUTTON_COLOURS = ["pink", "orange", "wood", "red", "chocolate"]


def fitted(box, crop, draw, screen_stroke, pad):
    x0, y0, w, h = crop
    scale = min((box - 2 * pad) / w, (box - 2 * pad) / h)
    tx = (box - w * scale) / 2 - x0 * scale
    ty = (box - h * scale) / 2 - y0 * scale
    return (f'<g transform="translate({tx:.2f} {ty:.2f}) scale({scale:.4f})">\n'
            f'{draw(screen_stroke / scale)}</g>\n')


def thumbnail(crop, draw):
    card = ol(rect(1.5, 1.5, THUMB - 3, THUMB - 3, 12), light("cream"), SW)
    return svg.document(THUMB, THUMB, card + fitted(THUMB, crop, draw, SW, 7))


def button(category):
    w, h, cells = CATEGORIES[category]
    crop = THUMB_CROP.get(category, (0, 0, w, h)) if category == 2 else (0, 0, w, h)
    colour = BUTTON_COLOURS[category]
    s = ol(circ(70, 70, 64), base(colour), 6)
    s += pl(path("M14 84 A57 57 0 0 0 126 84 A64 64 0 0 1 14 84 Z"), shade(colour))
    s += ol(circ(70, 70, 50), light("cream"), 4)
    s += f'<g transform="translate(24 24)">{fitted(92, crop, cells[BUTTON_ITEM[category]], 4, 4)}</g>'
    return svg.document(140, 140, s)


def write(rel, text):
    target = OUT / "scenes" / "iceCream" / rel
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text)


def main():
    for category, (w, h, cells) in CATEGORIES.items():
        crop = THUMB_CROP.get(category, (0, 0, w, h))
        for j, draw in enumerate(cells):
            write(f"item{category}/{j}.svg", svg.document(w, h, draw(SW)))
            write(f"item{category}/small/{j}.svg", thumbnail(crop, draw))
        write(f"button{category}.svg", button(category))
    # The decoration cone before any choice: the first cone cell, twice its size.
    write("decoCone.svg", svg.document(CONE_W * 2, CONE_H * 2,
                                       f'<g transform="scale(2)">{CATEGORIES[2][2][0](SW)}</g>'))


main()
