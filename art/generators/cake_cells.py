"""The cake's decoration cells, their grid thumbnails, the stage cakes and the category
buttons, for the birthday (0), Christmas (1) and wedding (2) stages.

Every stage has four categories of six cells: 0 toppers standing on the cake, 1 a band of
motifs round its side, 2 a border along its foot, 3 the cake itself (frosting and plate).
A cell's picture is shown at its own pixel size on the stage cake (220 x 170), as a layer
centred where the layout puts it: toppers at 20 px below the cake's top edge, the band at
85, the border at 150. The cake cells keep the stage cake's own 220 x 170, so that the
layers stay where they sit. Thumbnails are 64 x 64 cards with the item fitted in.

Run as `python3 cake_cells.py OUTDIR`; writes OUTDIR/scenes/cake/...
"""
import math
import sys
from pathlib import Path

import svg
from palette import OUTLINE, OUTLINE_1X, base, light, shade

OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
CAKE_W, CAKE_H = 220, 170
THUMB = 64
THUMB_STROKE = OUTLINE_1X

# Where the cake is inside its 220 x 170 picture.
CX, RX = 110, 92
TOP_Y, TOP_RY = 46, 20
FOOT_Y = 150

# Layer pictures: size, and the line (in layer coordinates) their motifs follow.
TOPPER_W, TOPPER_H, TOPPER_BASE = 170, 64, 58
TOPPER_CROP = (35, 100)  # the part of a topper picture its thumbnail shows: from x, width
BAND_W, BAND_H = 184, 50
BORDER_W, BORDER_H = 200, 30


def ol(shape, fill, sw, extra=""):
    return svg.outlined(shape, fill, sw, extra)


def pl(shape, fill, extra=""):
    return svg.plain(shape, fill, extra)


def stroke(d, sw, colour=OUTLINE):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{sw}" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')


def circ(x, y, r):
    return f'circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"'


def ell(x, y, rx, ry):
    return f'ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"'


def rect(x, y, w, h, r):
    return f'rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}"'


def path(d):
    return f'path d="{d}"'


# ---- motifs: small shapes centred on (x, y) of about radius r ---------------------------

def heart(x, y, r, colour, sw):
    d = (f"M{x} {y + r} C{x - r * 1.6} {y - r * 0.1} {x - r * 0.9} {y - r * 1.3} {x} {y - r * 0.45} "
         f"C{x + r * 0.9} {y - r * 1.3} {x + r * 1.6} {y - r * 0.1} {x} {y + r} Z")
    return ol(path(d), base(colour), sw) + pl(circ(x - r * 0.45, y - r * 0.35, r * 0.22), light(colour))


def star(x, y, r, colour, sw):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.5
        pts.append(f"{x + math.cos(a) * rr:.1f} {y + math.sin(a) * rr:.1f}")
    return ol(path("M" + " L".join(pts) + " Z"), base(colour), sw)


def dot(x, y, r, colour, sw):
    return ol(circ(x, y, r), base(colour), sw) + pl(circ(x - r * 0.35, y - r * 0.35, r * 0.3), light(colour))


def flower(x, y, r, colour, sw):
    s = ""
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        s += ol(circ(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.48), base(colour), sw * 0.8)
    return s + ol(circ(x, y, r * 0.38), base("yellow"), sw * 0.8)


def rosette(x, y, r, colour, sw):
    """A piped swirl of cream."""
    return (ol(path(f"M{x - r} {y + r * 0.5} Q{x - r * 1.1} {y - r * 0.5} {x - r * 0.2} {y - r * 0.9} "
                    f"Q{x + r * 0.9} {y - r * 1.0} {x + r} {y + r * 0.4} Q{x} {y + r * 1.0} {x - r} {y + r * 0.5} Z"),
               base(colour), sw)
            + stroke(f"M{x - r * 0.5} {y + r * 0.2} Q{x - r * 0.3} {y - r * 0.55} {x + r * 0.4} {y - r * 0.3}",
                     sw * 0.7, shade(colour)))


def pearl(x, y, r, colour, sw):
    return ol(circ(x, y, r), base(colour), sw * 0.8) + pl(circ(x - r * 0.35, y - r * 0.35, r * 0.35), light(colour))


def snowflake(x, y, r, colour, sw):
    s = ""
    for i in range(3):
        a = i * math.pi / 3
        dx, dy = math.cos(a) * r, math.sin(a) * r
        s += stroke(f"M{x - dx:.1f} {y - dy:.1f} L{x + dx:.1f} {y + dy:.1f}", sw * 2.2)
        s += stroke(f"M{x - dx:.1f} {y - dy:.1f} L{x + dx:.1f} {y + dy:.1f}", sw * 1.0, base(colour))
    return s


def bauble(x, y, r, colour, sw):
    return (ol(rect(x - r * 0.3, y - r * 1.25, r * 0.6, r * 0.45, r * 0.1), base("yellow"), sw * 0.7)
            + ol(circ(x, y, r * 0.9), base(colour), sw)
            + pl(circ(x - r * 0.3, y - r * 0.3, r * 0.25), light(colour)))


def holly(x, y, r, colour, sw):
    leaf = lambda sx: ol(path(f"M{x} {y} Q{x + sx * r * 0.5} {y - r * 0.7} {x + sx * r * 1.2} {y - r * 0.3} "
                              f"Q{x + sx * r * 0.8} {y + r * 0.5} {x} {y} Z"), base("green"), sw * 0.8)
    return leaf(-1) + leaf(1) + ol(circ(x - r * 0.2, y + r * 0.1, r * 0.3), base(colour), sw * 0.7) + ol(
        circ(x + r * 0.22, y + r * 0.15, r * 0.3), base(colour), sw * 0.7)


def candy_stripe(x, y, r, colour, sw):
    s = ol(circ(x, y, r), base("white"), sw)
    for a in (0.5, 2.6, 4.7):
        s += pl(path(f"M{x} {y} L{x + math.cos(a) * r * 0.9:.1f} {y + math.sin(a) * r * 0.9:.1f} "
                     f"A{r * 0.9} {r * 0.9} 0 0 1 {x + math.cos(a + 0.9) * r * 0.9:.1f} "
                     f"{y + math.sin(a + 0.9) * r * 0.9:.1f} Z"), base(colour))
    return s + ol(circ(x, y, r), "none", sw)


def gingerbread(x, y, r, colour, sw):
    c = base("wood")
    s = ol(circ(x, y - r * 0.55, r * 0.42), c, sw * 0.8)
    s += ol(path(f"M{x - r * 0.35} {y - r * 0.2} L{x - r * 0.95} {y - r * 0.05} Q{x - r * 1.05} {y + r * 0.25} "
                 f"{x - r * 0.7} {y + r * 0.2} L{x - r * 0.35} {y + r * 0.15} L{x - r * 0.55} {y + r * 0.85} "
                 f"Q{x - r * 0.35} {y + r * 1.05} {x - r * 0.15} {y + r * 0.85} L{x} {y + r * 0.5} "
                 f"L{x + r * 0.15} {y + r * 0.85} Q{x + r * 0.35} {y + r * 1.05} {x + r * 0.55} {y + r * 0.85} "
                 f"L{x + r * 0.35} {y + r * 0.15} L{x + r * 0.7} {y + r * 0.2} Q{x + r * 1.05} {y + r * 0.25} "
                 f"{x + r * 0.95} {y - r * 0.05} L{x + r * 0.35} {y - r * 0.2} Z"), c, sw * 0.8)
    return s + pl(circ(x, y + r * 0.15, r * 0.1), base(colour))


def bow(x, y, r, colour, sw):
    return (ol(path(f"M{x} {y} L{x - r} {y - r * 0.6} Q{x - r * 1.2} {y} {x - r} {y + r * 0.6} Z"), base(colour), sw * 0.8)
            + ol(path(f"M{x} {y} L{x + r} {y - r * 0.6} Q{x + r * 1.2} {y} {x + r} {y + r * 0.6} Z"), base(colour),
                 sw * 0.8)
            + ol(circ(x, y, r * 0.3), light(colour), sw * 0.8))


def sprinkle(x, y, r, colour, sw):
    colours = ["red", "yellow", "blue", "green", "purple"]
    s = ""
    for i, (dx, dy, a) in enumerate([(-0.7, -0.4, 30), (0.2, -0.6, -50), (0.7, 0.2, 70), (-0.3, 0.5, -20)]):
        cx, cy = x + dx * r, y + dy * r
        ax, ay = math.cos(math.radians(a)) * r * 0.28, math.sin(math.radians(a)) * r * 0.28
        s += stroke(f"M{cx - ax:.1f} {cy - ay:.1f} L{cx + ax:.1f} {cy + ay:.1f}", sw + r * 0.32)
        s += stroke(f"M{cx - ax:.1f} {cy - ay:.1f} L{cx + ax:.1f} {cy + ay:.1f}", r * 0.32,
                    base(colours[(i + len(colour)) % len(colours)]))
    return s


def berry_half(x, y, r, colour, sw):
    return (ol(path(f"M{x} {y + r} C{x - r * 1.3} {y + r * 0.2} {x - r * 1.1} {y - r * 0.8} {x} {y - r * 0.7} "
                    f"C{x + r * 1.1} {y - r * 0.8} {x + r * 1.3} {y + r * 0.2} {x} {y + r} Z"), base("red"), sw)
            + pl(ell(x, y, r * 0.3, r * 0.5), light("red")))


MOTIFS = {
    "heart": heart, "star": star, "dot": dot, "flower": flower, "rosette": rosette, "pearl": pearl,
    "snowflake": snowflake, "bauble": bauble, "holly": holly, "candy": candy_stripe,
    "gingerbread": gingerbread, "bow": bow, "sprinkle": sprinkle, "berry": berry_half,
}


def along(width, y_edge, y_mid, count, margin):
    """Points spread along the front curve of the cake: lower in the middle."""
    half = width / 2 - margin
    for i in range(count):
        x = margin + (2 * half) * i / (count - 1)
        t = (x - width / 2) / (width / 2)
        yield x, y_edge + (y_mid - y_edge) * (1 - t * t)


def motif_row(pattern, width, y_edge, y_mid, count, r, margin, sw):
    """pattern: (motif, colours...) cycling the colours along the row; 'rope' draws a swag under them."""
    name, colours = pattern[0], pattern[1:]
    s = ""
    if name in ("pearl", "bauble", "bow"):
        pts = list(along(width, y_edge, y_mid, count, margin))
        d = "M" + " L".join(f"{x:.1f} {y - (r * 0.9 if name == 'bauble' else 0):.1f}" for x, y in pts)
        s += stroke(d, sw * 2.4) + stroke(d, sw * 1.1, light("yellow") if name != "pearl" else base("white"))
    for i, (x, y) in enumerate(along(width, y_edge, y_mid, count, margin)):
        s += MOTIFS[name](x, y, r, colours[i % len(colours)], sw)
    return s


# ---- toppers: things standing on the cake, their feet on the line TOPPER_BASE -----------------

def candles(colours, tall, sw, k=1.0):
    n = len(colours)
    s = ""
    xs = spread(n, 120 * k)
    for i, (x, c) in enumerate(zip(xs, colours)):
        lift = 4 * (1 - abs(i - (n - 1) / 2) / max((n - 1) / 2, 1))
        foot = TOPPER_BASE + lift
        top = foot - tall
        s += ol(rect(x - 6, top, 12, tall, 4), base(c), sw)
        s += pl(rect(x - 3, top + 4, 3, tall - 10, 1.5), light(c))
        s += stroke(f"M{x} {top} L{x} {top - 5}", sw * 0.8)
        s += ol(path(f"M{x} {top - 20} Q{x + 8} {top - 10} {x} {top - 4} Q{x - 8} {top - 10} {x} {top - 20} Z"),
                base("orange"), sw * 0.8)
        s += pl(ell(x, top - 9, 2.5, 4), base("yellow"))
    return s


def spread(n, span):
    return [TOPPER_W / 2 + (i - (n - 1) / 2) * (span / max(n - 1, 1)) for i in range(n)]


def strawberries(sw, k=1.0):
    s = ""
    for x in spread(3, 110 * k):
        y = TOPPER_BASE - 16
        r = 14
        s += ol(path(f"M{x} {y + r * 1.2} C{x - r * 1.4} {y + r * 0.2} {x - r * 1.1} {y - r * 0.9} {x} {y - r * 0.7} "
                     f"C{x + r * 1.1} {y - r * 0.9} {x + r * 1.4} {y + r * 0.2} {x} {y + r * 1.2} Z"), base("red"), sw)
        for dx, dy in [(-0.4, -0.1), (0.35, 0.05), (0.0, 0.5), (-0.1, -0.4)]:
            s += pl(ell(x + dx * r, y + dy * r, 1.3, 2), base("yellow"))
        s += ol(path(f"M{x - r * 0.7} {y - r * 0.75} L{x} {y - r * 1.1} L{x + r * 0.7} {y - r * 0.75} "
                     f"L{x} {y - r * 0.45} Z"), base("green"), sw * 0.8)
    return s


def cherries(sw, k=1.0):
    s = ""
    for x in spread(3, 110 * k):
        y = TOPPER_BASE - 12
        s += stroke(f"M{x} {y - 6} Q{x + 2} {y - 26} {x + 12} {y - 34}", sw * 1.6)
        s += stroke(f"M{x} {y - 6} Q{x + 2} {y - 26} {x + 12} {y - 34}", sw * 0.6, base("green"))
        s += dot(x, y, 12, "red", sw)
    return s


def heart_picks(colours, sw, k=1.0):
    s = ""
    for i, (x, c) in enumerate(zip(spread(len(colours), 100 * k), colours)):
        top = 16 if i % 2 == 0 else 24
        s += stroke(f"M{x} {TOPPER_BASE} L{x} {top + 8}", sw * 1.8)
        s += stroke(f"M{x} {TOPPER_BASE} L{x} {top + 8}", sw * 0.7, base("white"))
        s += heart(x, top, 13, c, sw)
    return s


def balloons(sw, k=1.0):
    s = ""
    for dx, top, c in [(-45, 22, "blue"), (0, 17, "red"), (45, 24, "yellow")]:
        x = TOPPER_W / 2 + dx * k
        s += stroke(f"M{x} {TOPPER_BASE} Q{x - 6} {top + 30} {x} {top + 16}", sw * 0.8)
        s += ol(ell(x, top, 12, 15), base(c), sw)
        s += pl(ell(x - 4, top - 5, 3, 5), light(c))
    return s


def tree(sw, k=1.0):
    x = TOPPER_W / 2
    s = ol(rect(x - 7, TOPPER_BASE - 14, 14, 14, 3), base("chocolate"), sw)
    s += ol(path(f"M{x} 2 L{x + 20} 22 L{x + 12} 22 L{x + 28} 40 L{x + 18} 40 L{x + 34} {TOPPER_BASE - 12} "
                 f"L{x - 34} {TOPPER_BASE - 12} L{x - 18} 40 L{x - 28} 40 L{x - 12} 22 L{x - 20} 22 Z"),
            base("green"), sw)
    for dx, dy, c in [(-10, 28, "red"), (12, 34, "yellow"), (-16, 44, "blue"), (16, 44, "red"), (2, 18, "yellow")]:
        s += dot(x + dx, dy, 3.5, c, sw * 0.6)
    s += star(x, 4, 8, "yellow", sw * 0.8)
    # two little presents under the tree
    s += gift(x - 52 * k, 20, "red", "yellow", sw) + gift(x + 52 * k, 18, "blue", "white", sw)
    return s


def gift(x, size, colour, ribbon, sw):
    y = TOPPER_BASE - size
    s = ol(rect(x - size / 2, y, size, size, 4), base(colour), sw)
    s += pl(rect(x - 2.5, y, 5, size, 1), base(ribbon))
    s += ol(rect(x - size / 2, y, size, size, 4), "none", sw)
    s += bow(x, y - 2, size * 0.35, ribbon, sw * 0.8)
    return s


def snowman(sw, k=1.0):
    x = TOPPER_W / 2
    s = ol(circ(x, TOPPER_BASE - 16, 17), base("white"), sw)
    s += ol(circ(x, TOPPER_BASE - 42, 12), base("white"), sw)
    s += pl(circ(x - 4, TOPPER_BASE - 44, 1.8), OUTLINE) + pl(circ(x + 4, TOPPER_BASE - 44, 1.8), OUTLINE)
    s += ol(path(f"M{x} {TOPPER_BASE - 40} L{x + 9} {TOPPER_BASE - 38} L{x} {TOPPER_BASE - 36} Z"), base("orange"),
            sw * 0.6)
    s += ol(rect(x - 13, TOPPER_BASE - 32, 26, 6, 3), base("red"), sw * 0.8)
    s += ol(rect(x - 9, TOPPER_BASE - 62, 18, 10, 2), base("hairBlack"), sw * 0.7)
    s += ol(rect(x - 13, TOPPER_BASE - 54, 26, 4, 2), base("hairBlack"), sw * 0.7)
    for dy in (-20, -12):
        s += pl(circ(x, TOPPER_BASE + dy, 2), OUTLINE)
    s += holly(x - 50 * k, TOPPER_BASE - 8, 12, "red", sw) + holly(x + 50 * k, TOPPER_BASE - 8, 12, "red", sw)
    return s


def star_topper(sw, k=1.0):
    x = TOPPER_W / 2
    s = stroke(f"M{x} {TOPPER_BASE} L{x} 36", sw * 2)
    s += stroke(f"M{x} {TOPPER_BASE} L{x} 36", sw * 0.8, base("yellow"))
    s += star(x, 22, 22, "yellow", sw)
    for dx in (-48 * k, 48 * k):
        s += star(x + dx, TOPPER_BASE - 10, 10, "yellow", sw * 0.8)
    return s


def candy_canes(sw):
    s = ""
    for x, flip in [(58, 1), (112, -1)]:
        d = f"M{x} {TOPPER_BASE} L{x} 22 Q{x} 6 {x + flip * 12} 6 Q{x + flip * 24} 6 {x + flip * 24} 18"
        s += stroke(d, sw + 10) + stroke(d, 10, base("white"))
        s += (f'<path d="{d}" fill="none" stroke="{base("red")}" stroke-width="10" '
              'stroke-dasharray="5 6"/>\n')
    return s


def gifts(sw, k=1.0):
    x = TOPPER_W / 2
    return (gift(x - 35 * k, 26, "red", "yellow", sw) + gift(x + 45 * k, 24, "blue", "white", sw)
            + gift(x + 5 * k, 38, "green", "red", sw))


def holly_sprig(sw):
    x = TOPPER_W / 2
    s = ""
    for dx, a in [(-28, -1), (28, 1)]:
        s += ol(path(f"M{x} {TOPPER_BASE - 10} Q{x + a * 20} {TOPPER_BASE - 50} {x + a * 52} {TOPPER_BASE - 30} "
                     f"Q{x + a * 40} {TOPPER_BASE - 6} {x} {TOPPER_BASE - 10} Z"), base("green"), sw)
        s += stroke(f"M{x} {TOPPER_BASE - 10} Q{x + a * 26} {TOPPER_BASE - 30} {x + a * 46} {TOPPER_BASE - 30}",
                    sw * 0.6, shade("green"))
    for dx, dy in [(-8, -18), (8, -18), (0, -30)]:
        s += dot(x + dx, TOPPER_BASE + dy, 8, "red", sw)
    return s


def rings(sw):
    s = ""
    for x in (72, 98):
        s += stroke(f"M{x - 20} 34 A20 20 0 1 0 {x + 20} 34 A20 20 0 1 0 {x - 20} 34", sw + 7)
        s += stroke(f"M{x - 20} 34 A20 20 0 1 0 {x + 20} 34 A20 20 0 1 0 {x - 20} 34", 7, base("yellow"))
    s += ol(path("M92 8 L104 8 L110 14 L98 24 L86 14 Z"), light("blue"), sw * 0.8)
    return s


def roses(colour, sw):
    s = ""
    for x, y, r in [(58, TOPPER_BASE - 16, 15), (112, TOPPER_BASE - 16, 15), (85, TOPPER_BASE - 30, 18)]:
        s += ol(path(f"M{x - r} {y + 4} Q{x - r - 8} {y + 14} {x - r + 6} {y + 16} Z"), base("green"), sw * 0.8)
        s += ol(circ(x, y, r), base(colour), sw)
        s += stroke(f"M{x - r * 0.5} {y + r * 0.1} Q{x - r * 0.4} {y - r * 0.6} {x + r * 0.2} {y - r * 0.5} "
                    f"Q{x + r * 0.7} {y - r * 0.1} {x + r * 0.3} {y + r * 0.4} Q{x - r * 0.1} {y + r * 0.6} "
                    f"{x - r * 0.2} {y + r * 0.1}", sw * 0.8, shade(colour))
    return s


def bells(sw):
    s = ""
    for x, tilt in [(68, -14), (102, 14)]:
        s += (f'<g transform="rotate({tilt} {x} 20)">'
              + ol(path(f"M{x - 16} 44 Q{x - 16} 16 {x} 14 Q{x + 16} 16 {x + 16} 44 L{x + 20} 50 L{x - 20} 50 Z"),
                   base("yellow"), sw)
              + ol(circ(x, 52, 5), shade("yellow"), sw * 0.8) + "</g>")
    s += bow(85, 14, 14, "pink", sw)
    return s


def tiara(sw):
    x = TOPPER_W / 2
    s = ol(path(f"M{x - 46} {TOPPER_BASE - 4} L{x - 50} 22 L{x - 26} 36 L{x} 8 L{x + 26} 36 L{x + 50} 22 "
                f"L{x + 46} {TOPPER_BASE - 4} Z"), base("yellow"), sw)
    s += pl(rect(x - 44, TOPPER_BASE - 16, 88, 6, 3), shade("yellow"))
    for dx, y, c in [(-50, 22, "pink"), (0, 8, "blue"), (50, 22, "pink")]:
        s += dot(x + dx, y, 6, c, sw * 0.8)
    s += dot(x, 40, 6, "purple", sw * 0.8)
    return s


def butterflies(sw):
    s = ""
    for x, y, c in [(60, 30, "purple"), (112, 22, "pink")]:
        s += ol(ell(x - 11, y - 6, 11, 13), base(c), sw) + ol(ell(x + 11, y - 6, 11, 13), base(c), sw)
        s += ol(ell(x - 9, y + 10, 8, 8), light(c), sw) + ol(ell(x + 9, y + 10, 8, 8), light(c), sw)
        s += ol(rect(x - 3, y - 14, 6, 30, 3), base("chocolate"), sw * 0.7)
        s += stroke(f"M{x} {y + 16} L{x} {TOPPER_BASE}", sw * 0.8)
    return s


def hearts_pair(sw):
    return (stroke(f"M85 {TOPPER_BASE} L85 30", sw * 2) + stroke(f"M85 {TOPPER_BASE} L85 30", sw, base("white"))
            + heart(72, 26, 20, "red", sw) + heart(100, 22, 18, "pink", sw))


# ---- the cake itself --------------------------------------------------------------------

PLATES = {0: ("white", "blue"), 1: ("green", "yellow"), 2: ("steel", "white")}


def cake_body(stage, side, top, style, sw):
    s = ""
    plate, trim = PLATES[stage]
    s += ol(ell(CX, FOOT_Y + 4, 106, 13), base(plate), sw)
    s += pl(ell(CX, FOOT_Y + 9, 80, 5), shade(plate))
    bottom = FOOT_Y
    s += ol(path(f"M{CX - RX} {TOP_Y} L{CX - RX} {bottom - 14} A{RX} {16} 0 0 0 {CX + RX} {bottom - 14} "
                 f"L{CX + RX} {TOP_Y} Z"), base(side), sw)
    s += pl(path(f"M{CX + RX * 0.5} {TOP_Y + 18} L{CX + RX * 0.5} {bottom - 2} A{RX} 16 0 0 0 {CX + RX - 2} "
                 f"{bottom - 14} L{CX + RX - 2} {TOP_Y} Z"), shade(side))
    s += pl(rect(CX - RX + 8, TOP_Y + 24, 8, 60, 4), light(side))
    if style == "drip":
        d = f"M{CX - RX} {TOP_Y} A{RX} {TOP_RY} 0 0 1 {CX + RX} {TOP_Y} L{CX + RX} {TOP_Y + 8} "
        xs = [CX + RX - i * (2 * RX) / 8 for i in range(9)]
        for i in range(8):
            a, b = xs[i], xs[i + 1]
            t = ((a + b) / 2 - CX) / RX
            depth = TOP_Y + 12 + TOP_RY * (1 - t * t) + (14 if i % 2 else 4)
            d += f"Q{a - 2} {depth} {(a + b) / 2} {depth} Q{b + 2} {depth} {b} {TOP_Y + 6 + TOP_RY * (1 - t * t) * 0.9} "
        d += "Z"
        s += ol(path(d), base(top), sw)
    elif style == "snow":
        d = f"M{CX - RX - 3} {TOP_Y} A{RX + 3} {TOP_RY + 2} 0 0 1 {CX + RX + 3} {TOP_Y} "
        xs = [CX + RX + 3 - i * (2 * RX + 6) / 7 for i in range(8)]
        for i in range(7):
            a, b = xs[i], xs[i + 1]
            t = ((a + b) / 2 - CX) / RX
            y = TOP_Y + 6 + TOP_RY * (1 - t * t)
            d += f"Q{(a + b) / 2} {y + 16} {b} {y} "
        d += "Z"
        s += ol(path(d), base("white"), sw)
    else:  # a smooth cake with a scalloped edge of icing
        d = f"M{CX - RX} {TOP_Y} A{RX} {TOP_RY} 0 0 1 {CX + RX} {TOP_Y} "
        xs = [CX + RX - i * (2 * RX) / 8 for i in range(9)]
        for i in range(8):
            a, b = xs[i], xs[i + 1]
            t = (b - CX) / RX
            y = TOP_Y + TOP_RY * (1 - t * t) ** 0.5
            d += f"Q{(a + b) / 2} {y + 14} {b} {y} "
        d += "Z"
        s += ol(path(d), base(top), sw)
    s += ol(ell(CX, TOP_Y, RX - 6, TOP_RY - 4), light(top) if style != "snow" else base("white"), sw * 0.6)
    s += pl(ell(CX - 30, TOP_Y - 4, 26, 5), base("white") if style != "snow" else shade("white"))
    return s


BODIES = {
    0: [("pink", "pink", "drip"), ("chocolate", "chocolate", "drip"), ("cream", "white", "drip"),
        ("blue", "blue", "drip"), ("green", "green", "drip"), ("yellow", "yellow", "drip")],
    1: [("red", "white", "snow"), ("green", "white", "snow"), ("chocolate", "white", "snow"),
        ("wood", "white", "snow"), ("blue", "white", "snow"), ("white", "white", "snow")],
    2: [("white", "white", "smooth"), ("cream", "cream", "smooth"), ("pink", "pink", "smooth"),
        ("purple", "purple", "smooth"), ("tile", "tile", "smooth"), ("wall", "wall", "smooth")],
}

# Each topper is drawn by draw(sw, k): k below 1 closes up a row of things, for a thumbnail.
TOPPERS = {
    0: [lambda sw, k: candles(["blue", "yellow", "green"], 30, sw, k),
        lambda sw, k: candles(["red", "orange", "yellow", "green", "blue"], 24, sw, k),
        strawberries, cherries, lambda sw, k: heart_picks(["red", "pink", "purple"], sw, k), balloons],
    1: [tree, snowman, star_topper, lambda sw, k: candy_canes(sw), gifts, lambda sw, k: holly_sprig(sw)],
    2: [lambda sw, k: hearts_pair(sw), lambda sw, k: rings(sw), lambda sw, k: roses("pink", sw),
        lambda sw, k: bells(sw), lambda sw, k: tiara(sw), lambda sw, k: butterflies(sw)],
}
THUMB_CLOSE_UP = 0.6  # how much closer a thumbnail's row of toppers stands

BANDS = {
    0: [("heart", "red", "pink"), ("star", "yellow", "orange"), ("dot", "red", "blue", "yellow", "green"),
        ("flower", "pink", "purple", "blue"), ("berry", "red"), ("sprinkle", "red")],
    1: [("snowflake", "white"), ("bauble", "red", "green", "yellow", "blue"), ("holly", "red"), ("candy", "red"),
        ("star", "yellow"), ("gingerbread", "red")],
    2: [("pearl", "white"), ("flower", "pink", "white"), ("bow", "pink"), ("heart", "pink", "red"),
        ("rosette", "white"), ("bow", "purple")],
}

BORDERS = {
    0: [("rosette", "white"), ("rosette", "pink"), ("rosette", "chocolate"), ("dot", "red", "yellow", "blue", "green"),
        ("pearl", "pink", "white"), ("rosette", "blue")],
    1: [("rosette", "white"), ("candy", "red"), ("rosette", "green"), ("pearl", "yellow"), ("holly", "red"),
        ("pearl", "red", "white", "green")],
    2: [("pearl", "white"), ("rosette", "cream"), ("flower", "pink"), ("pearl", "yellow"), ("rosette", "purple"),
        ("bow", "pink")],
}


def band(pattern, sw, width=BAND_W, count=6):
    return motif_row(pattern, width, 20, 33, count, 12, 14, sw)


def border(pattern, sw, width=BORDER_W, count=10):
    return motif_row(pattern, width, 12, 18, count, 9, 10, sw)


# ---- cells, thumbnails, buttons ------------------------------------------------------------

def items(stage):
    """category -> list of (width, height, draw(sw), thumb(sw) with its own width/height)."""
    out = {0: [], 1: [], 2: [], 3: []}
    for draw in TOPPERS[stage]:
        out[0].append(((TOPPER_W, TOPPER_H, lambda sw, draw=draw: draw(sw, 1.0)),
                       (TOPPER_CROP, TOPPER_H, lambda sw, draw=draw: draw(sw, THUMB_CLOSE_UP))))
    for pattern in BANDS[stage]:
        out[1].append(((BAND_W, BAND_H, lambda sw, pattern=pattern: band(pattern, sw)),
                       (84, BAND_H, lambda sw, pattern=pattern: band(pattern, sw, 84, 3))))
    for pattern in BORDERS[stage]:
        out[2].append(((BORDER_W, BORDER_H, lambda sw, pattern=pattern: border(pattern, sw)),
                       (66, BORDER_H, lambda sw, pattern=pattern: border(pattern, sw, 66, 3))))
    for side, top, style in BODIES[stage]:
        out[3].append(((CAKE_W, CAKE_H, lambda sw, a=(side, top, style): cake_body(stage, *a, sw)),) * 2)
    return out


def fitted(box, w, h, draw, screen_stroke, pad):
    """`draw` scaled into a square of `box`; `w` may be (x, width), a crop of the picture."""
    x0, w = w if isinstance(w, tuple) else (0, w)
    scale = min((box - 2 * pad) / w, (box - 2 * pad) / h)
    tx = (box - w * scale) / 2 - x0 * scale
    ty = (box - h * scale) / 2
    return (f'<g transform="translate({tx:.2f} {ty:.2f}) scale({scale:.4f})">\n'
            f'{draw(screen_stroke / scale)}</g>\n')


def thumbnail(w, h, draw):
    card = ol(rect(1.5, 1.5, THUMB - 3, THUMB - 3, 12), light("cream"), OUTLINE_1X)
    inside = f'<clipPath id="card"><rect x="3" y="3" width="{THUMB - 6}" height="{THUMB - 6}" rx="10"/></clipPath>'
    return svg.document(THUMB, THUMB, card + inside + '<g clip-path="url(#card)">'
                        + fitted(THUMB, w, h, draw, THUMB_STROKE, 7) + "</g>")


BUTTON_COLOURS = {0: "pink", 1: "green", 2: "blue"}
BUTTON_ITEM = {0: 0, 1: 3, 2: 3, 3: 0}  # the cell each category button shows


def button(stage, item):
    size = 140
    colour = BUTTON_COLOURS[stage]
    s = ol(circ(70, 70, 64), base(colour), 6)
    s += pl(path("M14 84 A57 57 0 0 0 126 84 A64 64 0 0 1 14 84 Z"), shade(colour))
    s += ol(circ(70, 70, 50), light("cream"), 4)
    w, h, draw = item
    s += f'<g transform="translate(24 24)">{fitted(92, w, h, draw, 4, 4)}</g>'
    return svg.document(size, size, s)


def write(rel, text):
    target = OUT / "scenes" / "cake" / rel
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text)


def main():
    for stage in range(3):
        cells = items(stage)
        for category, entries in cells.items():
            for j, ((w, h, draw), (tw, th, tdraw)) in enumerate(entries):
                write(f"{stage}/item{category}/{j}.svg", svg.document(w, h, draw(OUTLINE_1X)))
                write(f"{stage}/item{category}/small/{j}.svg", thumbnail(tw, th, tdraw))
            write(f"{stage}/button{category}.svg", button(stage, entries[BUTTON_ITEM[category]][1]))
        # The stage cake before any choice: the first cake cell, twice its size.
        _, _, draw = cells[3][0][0]
        write(f"{stage}/cake.svg", svg.document(CAKE_W * 2, CAKE_H * 2,
                                                f'<g transform="scale(2)">{draw(OUTLINE_1X)}</g>'))


main()
