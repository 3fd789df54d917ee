"""The props of the pizza, the hot dog and the spaghetti: their food, tools and machines.

Every picture here is stretched by its layout to the node's size, so each is drawn in the
node's own units inside a group scaled by two (a 60 x 80 node gives a 120 x 160 picture), with
the outline at 3 units (6 pixels). Families share one template each: bottles and shakers,
plates, vegetables whole and chopped, topping tiles.
"""

import math
import sys
from pathlib import Path

import palette
import svg

LINE = 3
PICTURES = {}


def picture(path, width, height):
    """Registers a drawing of `width` x `height` layout units as OUTDIR/PATH.svg."""

    def register(draw):
        PICTURES[path] = (width, height, draw)
        return draw

    return register


def B(name):
    return palette.base(name)


def D(name):
    return palette.shade(name)


def L(name):
    return palette.light(name)


# Colours of food that the palette's surfaces do not name.
CRUST = ("#f2c98a", "#d9a25e", "#fbe2b4")
DOUGH = ("#f7e0b0", "#e8c78c", "#fff2d6")
SAUSAGE = ("#d2553a", "#a83d28", "#ef8a6a")
FRY = ("#ffd65c", "#e8ac2e", "#fff0a8")
BASIL = ("#3f9a3a", "#2c7229", "#78c860")
ONION = ("#d8a8e0", "#b07cc0", "#f2d8f6")
MUSHROOM = ("#e8d2b4", "#c8a87e", "#f8ecdc")
MUSHROOM_CAP = ("#a8744a", "#84552f", "#c8966a")
OIL = ("#f2c230", "#d49a10", "#ffe27a")
WATER = ("#8fd0ff", "#3fa9f5", "#d4efff")
GLASS = "#e8f6ff"


def o(shape, fill, extra="", width=LINE):
    """An outlined shape: `shape` is an element name with its geometry."""
    return svg.outlined(shape, fill, width, extra)


def p(shape, fill, extra=""):
    """A shape without outline (shade, highlight, detail)."""
    return svg.plain(shape, fill, extra)


def line(d, width=LINE, colour=palette.OUTLINE):
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def ellipse(cx, cy, rx, ry):
    return f'ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"'


def circle(cx, cy, r):
    return f'circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"'


def rect(x, y, w, h, r=0):
    return f'rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}"'


def path(d):
    return f'path d="{d}"'


def rotated(angle, cx, cy, body):
    return f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})">\n{body}</g>\n'


def moved(dx, dy, body, scale=1):
    return f'<g transform="translate({dx:.1f} {dy:.1f}) scale({scale})">\n{body}</g>\n'


def shine(x, y, w, h):
    """A soft highlight streak on glossy surfaces."""
    return p(rect(x, y, w, h, min(w, h) / 2), "#ffffff", 'opacity="0.55"')


# ---- shared templates -------------------------------------------------------------------


def plate(cx, cy, rx, ry, rim="white"):
    """A round plate seen from a little above: rim, well, shadowless."""
    return (
        o(ellipse(cx, cy, rx, ry), B(rim))
        + p(ellipse(cx, cy + ry * 0.12, rx * 0.86, ry * 0.76), D(rim))
        + p(ellipse(cx, cy + ry * 0.06, rx * 0.72, ry * 0.6), B(rim))
        + p(ellipse(cx - rx * 0.45, cy - ry * 0.62, rx * 0.22, ry * 0.1), L(rim))
    )


def blue_rim_plate(cx, cy, rx, ry):
    """A white plate with a blue band round its rim."""
    return (
        o(ellipse(cx, cy, rx, ry), B("white"))
        + p(ellipse(cx, cy, rx * 0.93, ry * 0.9), L("blue"))
        + p(ellipse(cx, cy, rx * 0.84, ry * 0.8), B("white"))
        + p(ellipse(cx, cy + ry * 0.08, rx * 0.7, ry * 0.62), D("white"))
        + p(ellipse(cx, cy + ry * 0.04, rx * 0.64, ry * 0.55), B("white"))
    )


def shaker(w, h, body, cap, label, dots):
    """A salt or pepper shaker: round-shouldered body, domed cap with holes."""
    cap_h = h * 0.28
    out = o(path(f"M{w*0.2:.1f} {cap_h:.1f} Q{w*0.2:.1f} 2 {w/2:.1f} 2 Q{w*0.8:.1f} 2 "
                 f"{w*0.8:.1f} {cap_h:.1f} Z"), B(cap))
    for i, dx in enumerate((0.38, 0.5, 0.62)):
        out += p(circle(w * dx, cap_h * (0.55 if i != 1 else 0.4), w * 0.035), palette.OUTLINE)
    out += o(rect(w * 0.1, cap_h, w * 0.8, h - cap_h - 2, w * 0.28), body[0])
    out += p(rect(w * 0.62, cap_h + 6, w * 0.16, h - cap_h - 14, w * 0.08), body[1])
    out += shine(w * 0.2, cap_h + 6, w * 0.1, h * 0.4)
    out += o(ellipse(w / 2, h * 0.64, w * 0.3, w * 0.26), B(label), width=2)
    for (dx, dy) in ((-0.1, -0.06), (0.08, -0.1), (0.0, 0.06), (0.12, 0.05), (-0.12, 0.08)):
        out += p(circle(w * (0.5 + dx), h * 0.64 + w * dy * 1.6, w * 0.04), dots)
    return out


def squeeze_bottle(w, h, colour, nozzle, mark):
    """A squeeze bottle of sauce: long body, shoulders, a pointed cap."""
    neck = h * 0.3
    out = o(path(f"M{w*0.42:.1f} 2 L{w*0.58:.1f} 2 L{w*0.64:.1f} {h*0.16:.1f} "
                 f"L{w*0.36:.1f} {h*0.16:.1f} Z"), B(nozzle))
    out += o(rect(w * 0.26, h * 0.14, w * 0.48, h * 0.12, 3), B(nozzle))
    out += o(path(f"M{w*0.3:.1f} {h*0.25:.1f} Q{w*0.08:.1f} {neck:.1f} {w*0.08:.1f} {h*0.42:.1f} "
                  f"L{w*0.08:.1f} {h-8:.1f} Q{w*0.08:.1f} {h-2:.1f} {w*0.2:.1f} {h-2:.1f} "
                  f"L{w*0.8:.1f} {h-2:.1f} Q{w*0.92:.1f} {h-2:.1f} {w*0.92:.1f} {h-8:.1f} "
                  f"L{w*0.92:.1f} {h*0.42:.1f} Q{w*0.92:.1f} {neck:.1f} {w*0.7:.1f} {h*0.25:.1f} Z"),
              colour[0])
    out += p(rect(w * 0.7, h * 0.42, w * 0.14, h * 0.5, w * 0.07), colour[1])
    out += shine(w * 0.17, h * 0.36, w * 0.1, h * 0.36)
    out += o(ellipse(w / 2, h * 0.64, w * 0.3, h * 0.13), B("cream"), width=2)
    out += mark(w / 2, h * 0.64, min(w * 0.3, h * 0.13))
    return out


def tomato_mark(cx, cy, r):
    return (o(circle(cx, cy + r * 0.1, r * 0.6), B("red"), width=1.5)
            + p(path(f"M{cx-r*0.4:.1f} {cy-r*0.45:.1f} L{cx:.1f} {cy-r*0.25:.1f} "
                     f"L{cx+r*0.4:.1f} {cy-r*0.45:.1f} L{cx:.1f} {cy-r*0.6:.1f} Z"), B("green")))


def dab_mark(colour):
    def mark(cx, cy, r):
        return o(path(f"M{cx:.1f} {cy-r*0.75:.1f} Q{cx+r*0.75:.1f} {cy+r*0.1:.1f} "
                      f"{cx:.1f} {cy+r*0.7:.1f} Q{cx-r*0.75:.1f} {cy+r*0.1:.1f} "
                      f"{cx:.1f} {cy-r*0.75:.1f} Z"), colour, width=1.5)
    return mark


def knife_vertical(w, h, handle_colour):
    """A kitchen knife standing blade down: handle at the top, rounded tip at the bottom."""
    hw = w * 0.5
    handle_h = h * 0.36
    out = o(rect((w - hw) / 2, 2, hw, handle_h, hw * 0.4), B(handle_colour))
    out += p(rect((w - hw) / 2 + hw * 0.62, 6, hw * 0.22, handle_h - 8, hw * 0.1),
             D(handle_colour))
    for f in (0.3, 0.62):
        out += p(circle(w / 2, 2 + handle_h * f, hw * 0.13), L("steel"))
    out += o(rect(w * 0.16, handle_h - 2, w * 0.68, 7, 3), D("steel"))
    out += o(path(f"M{w*0.2:.1f} {handle_h+5:.1f} L{w*0.8:.1f} {handle_h+5:.1f} "
                  f"L{w*0.8:.1f} {h*0.78:.1f} Q{w*0.78:.1f} {h-2:.1f} {w*0.3:.1f} {h-3:.1f} "
                  f"Q{w*0.2:.1f} {h*0.9:.1f} {w*0.2:.1f} {h*0.8:.1f} Z"), B("steel"))
    out += p(path(f"M{w*0.28:.1f} {handle_h+9:.1f} L{w*0.4:.1f} {handle_h+9:.1f} "
                  f"L{w*0.4:.1f} {h*0.82:.1f} L{w*0.28:.1f} {h*0.78:.1f} Z"), L("steel"))
    return out


def leaf(cx, cy, length, width, angle, colour):
    d = (f"M{-length/2:.1f} 0 Q0 {-width:.1f} {length/2:.1f} 0 Q0 {width:.1f} "
         f"{-length/2:.1f} 0 Z")
    body = o(path(d), colour[0], width=2) + line(f"M{-length*0.4:.1f} 0 L{length*0.35:.1f} 0",
                                                 1.5, colour[1])
    return f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({angle:.1f})">\n{body}</g>\n'


# ---- toppings, whole and chopped --------------------------------------------------------


def tomato_whole(cx, cy, r):
    return (
        o(ellipse(cx, cy, r, r * 0.86), B("red"))
        + p(ellipse(cx + r * 0.3, cy + r * 0.25, r * 0.5, r * 0.45), D("red"))
        + p(ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.22, r * 0.14), L("red"))
        + o(path(f"M{cx-r*0.45:.1f} {cy-r*0.78:.1f} L{cx-r*0.1:.1f} {cy-r*0.66:.1f} "
                 f"L{cx:.1f} {cy-r*0.98:.1f} L{cx+r*0.12:.1f} {cy-r*0.66:.1f} "
                 f"L{cx+r*0.48:.1f} {cy-r*0.8:.1f} L{cx+r*0.1:.1f} {cy-r*0.55:.1f} "
                 f"L{cx-r*0.1:.1f} {cy-r*0.55:.1f} Z"), B("green"), width=2)
        + line(f"M{cx:.1f} {cy-r*0.9:.1f} L{cx+r*0.05:.1f} {cy-r*1.12:.1f}", 3, D("green"))
    )


def tomato_slice(cx, cy, r):
    out = o(circle(cx, cy, r), B("red"), width=2)
    out += p(circle(cx, cy, r * 0.78), L("red"))
    for k in range(3):
        a = k * 2 * math.pi / 3 + 0.5
        out += p(ellipse(cx + math.cos(a) * r * 0.4, cy + math.sin(a) * r * 0.4, r * 0.22,
                         r * 0.15), B("yellow"), f'transform="rotate({math.degrees(a):.0f} '
                 f'{cx + math.cos(a) * r * 0.4:.1f} {cy + math.sin(a) * r * 0.4:.1f})"')
    return out


def onion_whole(cx, cy, r):
    return (
        o(path(f"M{cx:.1f} {cy-r*1.15:.1f} Q{cx+r*0.2:.1f} {cy-r*0.75:.1f} {cx+r*0.7:.1f} "
               f"{cy-r*0.55:.1f} Q{cx+r*1.1:.1f} {cy-r*0.1:.1f} {cx+r*0.9:.1f} {cy+r*0.5:.1f} "
               f"Q{cx+r*0.6:.1f} {cy+r*0.95:.1f} {cx:.1f} {cy+r*0.95:.1f} "
               f"Q{cx-r*0.6:.1f} {cy+r*0.95:.1f} {cx-r*0.9:.1f} {cy+r*0.5:.1f} "
               f"Q{cx-r*1.1:.1f} {cy-r*0.1:.1f} {cx-r*0.7:.1f} {cy-r*0.55:.1f} "
               f"Q{cx-r*0.2:.1f} {cy-r*0.75:.1f} {cx:.1f} {cy-r*1.15:.1f} Z"), B("purple"))
        + p(ellipse(cx + r * 0.35, cy + r * 0.3, r * 0.4, r * 0.45), D("purple"))
        + line(f"M{cx-r*0.3:.1f} {cy-r*0.5:.1f} Q{cx-r*0.55:.1f} {cy+r*0.2:.1f} "
               f"{cx-r*0.25:.1f} {cy+r*0.8:.1f}", 2, L("purple"))
        + line(f"M{cx+r*0.25:.1f} {cy-r*0.5:.1f} Q{cx+r*0.45:.1f} {cy+r*0.2:.1f} "
               f"{cx+r*0.2:.1f} {cy+r*0.8:.1f}", 2, D("purple"))
        + line(f"M{cx-r*0.1:.1f} {cy+r*0.95:.1f} L{cx-r*0.2:.1f} {cy+r*1.1:.1f} "
               f"M{cx+r*0.1:.1f} {cy+r*0.95:.1f} L{cx+r*0.2:.1f} {cy+r*1.1:.1f}", 2)
    )


def onion_ring(cx, cy, r):
    return (o(circle(cx, cy, r), ONION[0], width=2) + o(circle(cx, cy, r * 0.62), "none", width=2)
            + p(circle(cx, cy, r * 0.78), ONION[2], 'opacity="0.8"')
            + o(circle(cx, cy, r * 0.62), "none", width=2))


def mushroom_whole(cx, cy, r):
    return (
        o(path(f"M{cx-r*0.38:.1f} {cy:.1f} L{cx-r*0.3:.1f} {cy+r*0.9:.1f} "
               f"Q{cx:.1f} {cy+r*1.02:.1f} {cx+r*0.3:.1f} {cy+r*0.9:.1f} L{cx+r*0.38:.1f} {cy:.1f} Z"),
          MUSHROOM[0])
        + o(path(f"M{cx-r:.1f} {cy+r*0.05:.1f} Q{cx-r:.1f} {cy-r*0.95:.1f} {cx:.1f} "
                 f"{cy-r*0.95:.1f} Q{cx+r:.1f} {cy-r*0.95:.1f} {cx+r:.1f} {cy+r*0.05:.1f} "
                 f"Q{cx:.1f} {cy+r*0.3:.1f} {cx-r:.1f} {cy+r*0.05:.1f} Z"), MUSHROOM_CAP[0])
        + p(ellipse(cx - r * 0.4, cy - r * 0.55, r * 0.2, r * 0.12), MUSHROOM_CAP[2])
        + p(circle(cx + r * 0.3, cy - r * 0.45, r * 0.12), MUSHROOM[2])
        + p(circle(cx - r * 0.1, cy - r * 0.2, r * 0.09), MUSHROOM[2])
    )


def mushroom_slice(cx, cy, r, angle=0):
    body = (o(path(f"M{-r*0.3:.1f} {r*0.1:.1f} L{-r*0.25:.1f} {r*0.85:.1f} L{r*0.25:.1f} "
                   f"{r*0.85:.1f} L{r*0.3:.1f} {r*0.1:.1f} "
                   f"Q{r:.1f} {r*0.25:.1f} {r:.1f} {-r*0.1:.1f} Q{r*0.9:.1f} {-r*0.75:.1f} 0 "
                   f"{-r*0.75:.1f} Q{-r*0.9:.1f} {-r*0.75:.1f} {-r:.1f} {-r*0.1:.1f} "
                   f"Q{-r:.1f} {r*0.25:.1f} {-r*0.3:.1f} {r*0.1:.1f} Z"), MUSHROOM[0], width=2)
            + line(f"M{-r*0.8:.1f} {-r*0.2:.1f} Q0 {-r*0.9:.1f} {r*0.8:.1f} {-r*0.2:.1f}", 3,
                   MUSHROOM_CAP[0]))
    return f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({angle})">\n{body}</g>\n'


def basil_bunch(cx, cy, r):
    out = line(f"M{cx:.1f} {cy+r*0.95:.1f} L{cx:.1f} {cy-r*0.2:.1f}", 4, BASIL[1])
    for (dx, dy, a) in ((-0.45, 0.15, -40), (0.45, 0.15, 40), (-0.4, -0.35, -70),
                        (0.4, -0.35, 70), (0, -0.55, 0), (-0.1, 0.5, -20), (0.15, 0.45, 25)):
        length = r * (0.95 if dy < 0.4 else 0.8)
        out += leaf(cx + dx * r, cy + dy * r, length, length * 0.45, a - 90 if a else -90, BASIL)
    return out


def basil_leaf(cx, cy, r, angle):
    return leaf(cx, cy, r * 2, r * 0.9, angle, BASIL)




def chopped_plate(w, h, piece):
    """A small plate heaped with chopped topping pieces."""
    out = plate(w / 2, h * 0.58, w / 2 - 3, h * 0.4)
    spots = [(0.3, 0.5), (0.5, 0.44), (0.7, 0.5), (0.38, 0.64), (0.62, 0.64), (0.5, 0.58),
             (0.24, 0.62), (0.76, 0.62), (0.44, 0.36), (0.58, 0.34)]
    for i, (fx, fy) in enumerate(spots):
        out += piece(w * fx, h * fy, (i * 67) % 360)
    return out


def topping_pieces(kind):
    if kind == "basil":
        return lambda x, y, a: basil_leaf(x, y, 9, a)
    if kind == "tomato":
        return lambda x, y, a: tomato_slice(x, y, 10)
    if kind == "onion":
        return lambda x, y, a: onion_ring(x, y, 9)
    return lambda x, y, a: mushroom_slice(x, y, 10, a % 60 - 30)


def pizza_top(cx, cy, rx, ry, toppings=("basil", "tomato", "onion", "mushroom")):
    """A finished pizza from a little above: crust, sauce, melted cheese and toppings."""
    out = o(ellipse(cx, cy, rx, ry), CRUST[0])
    out += p(ellipse(cx, cy + ry * 0.06, rx * 0.96, ry * 0.9), CRUST[1])
    out += p(ellipse(cx, cy, rx * 0.86, ry * 0.8), B("red"))
    out += cheese_blob(cx, cy, rx * 0.8, ry * 0.74)
    spots = [(-0.45, -0.2), (0.1, -0.45), (0.5, -0.15), (-0.15, 0.3), (0.38, 0.35),
             (-0.55, 0.25), (0.05, 0.0), (-0.2, -0.5), (0.6, 0.2), (-0.35, 0.5)]
    size = min(rx, ry)
    for i, (fx, fy) in enumerate(spots):
        kind = toppings[i % len(toppings)]
        x, y = cx + fx * rx * 0.8, cy + fy * ry * 0.8
        if kind == "basil":
            out += basil_leaf(x, y, size * 0.12, i * 50)
        elif kind == "tomato":
            out += tomato_slice(x, y, size * 0.14)
        elif kind == "onion":
            out += onion_ring(x, y, size * 0.1)
        elif kind == "mushroom":
            out += mushroom_slice(x, y, size * 0.13, i * 20 - 30)
    return out


def cheese_blob(cx, cy, rx, ry):
    """Melted cheese with wavy edges and a few bubbles."""
    n = 14
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        f = 1.0 if k % 2 == 0 else 0.86
        pts.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} "
    for k in range(n):
        x1, y1 = pts[k]
        x2, y2 = pts[(k + 1) % n]
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        d += f"Q{x1:.1f} {y1:.1f} {mx:.1f} {my:.1f} "
    d += "Z"
    out = p(path(d), B("yellow"))
    for (fx, fy, fr) in ((-0.5, -0.3, 0.08), (0.3, -0.4, 0.06), (0.5, 0.3, 0.07),
                         (-0.2, 0.45, 0.05), (0.0, -0.05, 0.06)):
        out += p(ellipse(cx + fx * rx, cy + fy * ry, rx * fr, ry * fr * 1.2), L("yellow"))
    return out


# ---- pizza -------------------------------------------------------------------------------


@picture("scenes/pizza/fridge", 240, 310)
def fridge():
    # The open fridge: the door (a separate picture) swings away from this cabinet.
    out = o(rect(4, 4, 232, 302, 22), B("white"))
    out += p(rect(200, 14, 28, 282, 12), D("white"))
    out += o(rect(18, 16, 204, 270, 12), L("tile"))
    out += p(rect(22, 20, 196, 22, 8), "#ffffff", 'opacity="0.6"')
    for y in (110, 178):
        out += o(rect(18, y, 204, 8, 3), B("steel"), width=2)
    out += o(rect(18, 262, 204, 24, 8), B("tile"), width=2)
    out += p(rect(30, 268, 180, 5, 2), L("tile"))
    out += o(rect(30, 290, 30, 14, 4), D("steel"), width=2)
    out += o(rect(180, 290, 30, 14, 4), D("steel"), width=2)
    return out


@picture("scenes/pizza/fridgeDoor", 230, 300)
def fridge_door():
    out = o(rect(3, 3, 224, 294, 22), B("blue"))
    out += p(rect(190, 12, 28, 276, 12), D("blue"))
    out += p(rect(14, 14, 30, 120, 14), L("blue"))
    out += line("M10 96 L220 96", LINE)
    out += o(rect(22, 40, 12, 40, 6), B("steel"))
    out += o(rect(22, 120, 12, 70, 6), B("steel"))
    # A fruit magnet and a child's drawing of a sun.
    out += o(circle(150, 50, 13), B("red"), width=2) + o(
        path("M150 37 Q156 28 164 30 Q158 36 150 37 Z"), B("green"), width=2)
    out += o(rect(110, 150, 80, 66, 6), B("cream"), width=2)
    out += o(circle(150, 183, 15), B("yellow"), width=2)
    for k in range(8):
        a = k * math.pi / 4
        out += line(f"M{150+math.cos(a)*19:.1f} {183+math.sin(a)*19:.1f} "
                    f"L{150+math.cos(a)*26:.1f} {183+math.sin(a)*26:.1f}", 2, B("orange"))
    out += o(circle(150, 150, 5), B("red"), width=1.5)
    return out


def water_jug(w, h):
    """A glass jug of water, handle on the left and spout on the right (it tips right)."""
    out = line(f"M{w*0.2:.1f} {h*0.25:.1f} Q{2:.1f} {h*0.3:.1f} {w*0.06:.1f} {h*0.5:.1f} "
               f"Q{w*0.1:.1f} {h*0.68:.1f} {w*0.22:.1f} {h*0.72:.1f}", 9)
    out += line(f"M{w*0.2:.1f} {h*0.25:.1f} Q{2:.1f} {h*0.3:.1f} {w*0.06:.1f} {h*0.5:.1f} "
                f"Q{w*0.1:.1f} {h*0.68:.1f} {w*0.22:.1f} {h*0.72:.1f}", 4, L("blue"))
    body = (f"M{w*0.22:.1f} {h*0.1:.1f} L{w*0.86:.1f} {h*0.1:.1f} L{w-2:.1f} {h*0.03:.1f} "
            f"L{w*0.88:.1f} {h*0.22:.1f} L{w*0.84:.1f} {h-8:.1f} Q{w*0.84:.1f} {h-2:.1f} "
            f"{w*0.76:.1f} {h-2:.1f} L{w*0.32:.1f} {h-2:.1f} Q{w*0.24:.1f} {h-2:.1f} "
            f"{w*0.24:.1f} {h-8:.1f} Z")
    out += o(path(body), GLASS)
    out += p(path(f"M{w*0.245:.1f} {h*0.36:.1f} L{w*0.855:.1f} {h*0.36:.1f} L{w*0.84:.1f} "
                  f"{h-8:.1f} Q{w*0.84:.1f} {h-4:.1f} {w*0.76:.1f} {h-4:.1f} L{w*0.32:.1f} "
                  f"{h-4:.1f} Q{w*0.26:.1f} {h-4:.1f} {w*0.26:.1f} {h-8:.1f} Z"), WATER[0])
    out += p(ellipse(w * 0.55, h * 0.36, w * 0.3, h * 0.03), WATER[2])
    out += shine(w * 0.32, h * 0.42, w * 0.08, h * 0.4)
    out += o(path(body), "none")
    return out


@picture("scenes/pizza/jug", 60, 80)
def jug():
    return water_jug(60, 80)


@picture("scenes/pizza/jugOnTable", 70, 90)
def jug_on_table():
    return water_jug(70, 90)


def spice_jar(w, h, powder, lid):
    """A glass jar of spice with a screw lid."""
    out = o(rect(w * 0.16, 2, w * 0.68, h * 0.2, 5), B(lid))
    out += p(rect(w * 0.6, 5, w * 0.18, h * 0.14, 3), D(lid))
    out += o(rect(4, h * 0.2, w - 8, h * 0.8 - 2, w * 0.2), GLASS)
    out += p(rect(6, h * 0.36, w - 12, h * 0.64 - 4, w * 0.18), powder[0])
    out += p(ellipse(w / 2, h * 0.37, w / 2 - 7, h * 0.05), powder[2])
    out += p(rect(w * 0.64, h * 0.42, w * 0.14, h * 0.48, w * 0.07), powder[1])
    out += shine(w * 0.2, h * 0.3, w * 0.1, h * 0.5)
    out += o(rect(4, h * 0.2, w - 8, h * 0.8 - 2, w * 0.2), "none")
    return out


TURMERIC = ("#ffb21f", "#e08a00", "#ffd46a")


@picture("scenes/pizza/haldi", 50, 60)
def haldi():
    return spice_jar(50, 60, TURMERIC, "red")


@picture("scenes/pizza/haldiOnTable", 60, 60)
def haldi_on_table():
    # The jar stands open on the table: the lid is off and the powder heaps at the top.
    w, h = 60, 60
    out = o(rect(4, h * 0.14, w - 8, h * 0.86 - 2, 12), GLASS)
    out += p(rect(6, h * 0.26, w - 12, h * 0.74 - 4, 10), TURMERIC[0])
    out += p(path(f"M8 {h*0.28:.1f} Q{w/2:.1f} {h*0.04:.1f} {w-8:.1f} {h*0.28:.1f} Z"),
             TURMERIC[2])
    out += p(rect(w * 0.66, h * 0.34, w * 0.12, h * 0.5, 5), TURMERIC[1])
    out += shine(w * 0.18, h * 0.34, w * 0.1, h * 0.44)
    out += o(rect(4, h * 0.14, w - 8, h * 0.86 - 2, 12), "none")
    out += o(ellipse(w / 2, h * 0.15, w / 2 - 5, 4), "none", width=2)
    return out


def flour_bag(w, h, open_top):
    """A paper sack of flour with an ear of wheat on it."""
    top = h * 0.16
    out = ""
    if open_top:
        out += o(path(f"M{w*0.16:.1f} {top+4:.1f} Q{w/2:.1f} 0 {w*0.84:.1f} {top+4:.1f} Z"),
                 B("white"))
    out += o(path(f"M{w*0.14:.1f} {top:.1f} L{w*0.86:.1f} {top:.1f} L{w-4:.1f} {h-8:.1f} "
                  f"Q{w-4:.1f} {h-2:.1f} {w-10:.1f} {h-2:.1f} L10 {h-2:.1f} Q4 {h-2:.1f} "
                  f"4 {h-8:.1f} Z"), B("cream"))
    if not open_top:
        out += o(path(f"M{w*0.14:.1f} {top:.1f} L{w*0.22:.1f} 3 L{w*0.36:.1f} {top*0.7:.1f} "
                      f"L{w/2:.1f} 3 L{w*0.64:.1f} {top*0.7:.1f} L{w*0.78:.1f} 3 "
                      f"L{w*0.86:.1f} {top:.1f} Z"), D("cream"))
    out += p(path(f"M{w*0.7:.1f} {top+4:.1f} L{w*0.84:.1f} {top+4:.1f} L{w-7:.1f} {h-6:.1f} "
                  f"L{w*0.76:.1f} {h-6:.1f} Z"), D("cream"))
    # The wheat: a stalk with grains on both sides, on a blue band.
    out += p(rect(7, h * 0.42, w - 14, h * 0.36, 6), L("blue"))
    cx = w / 2
    out += line(f"M{cx:.1f} {h*0.76:.1f} L{cx:.1f} {h*0.44:.1f}", 2, D("yellow"))
    for k in range(3):
        y = h * (0.48 + k * 0.08)
        out += o(ellipse(cx - 4, y, 3.2, 5.5), B("yellow"), f'transform="rotate(-30 {cx-4} {y:.1f})"',
                 width=1.5)
        out += o(ellipse(cx + 4, y, 3.2, 5.5), B("yellow"), f'transform="rotate(30 {cx+4} {y:.1f})"',
                 width=1.5)
    return out


@picture("scenes/pizza/flour", 70, 80)
def flour():
    return flour_bag(70, 80, False)


@picture("scenes/pizza/flourOnTable", 80, 80)
def flour_on_table():
    return flour_bag(80, 80, True)


def mixing_bowl_full(w, h):
    out = o(path(f"M3 {h*0.3:.1f} L{w-3:.1f} {h*0.3:.1f} Q{w-6:.1f} {h-3:.1f} {w/2:.1f} "
                 f"{h-3:.1f} Q6 {h-3:.1f} 3 {h*0.3:.1f} Z"), B("blue"))
    out += p(path(f"M{w*0.62:.1f} {h*0.36:.1f} L{w-8:.1f} {h*0.36:.1f} Q{w-12:.1f} {h-8:.1f} "
                  f"{w*0.6:.1f} {h-7:.1f} Z"), D("blue"))
    out += o(ellipse(w / 2, h * 0.3, w / 2 - 3, h * 0.22), L("blue"))
    out += p(ellipse(w / 2, h * 0.33, w / 2 - 11, h * 0.14), D("blue"))
    out += shine(w * 0.14, h * 0.5, w * 0.22, h * 0.1)
    return out


@picture("scenes/pizza/bowl", 90, 60)
def bowl():
    return mixing_bowl_full(90, 60)


# The big bowl on the table is two pictures: its back (rim and inside), under the dough, and
# its front wall, over it. The rim's centre line lies on the front picture's top edge.
BOWL_RX, BOWL_RY = 82, 22


@picture("scenes/pizza/bowlBack", 170, 90)
def bowl_back():
    cx, cy = 85, 45
    out = o(path(f"M3 {cy} Q6 87 {cx} 87 Q164 87 167 {cy} Z"), B("blue"))
    out += o(ellipse(cx, cy, BOWL_RX, BOWL_RY), L("blue"))
    out += p(ellipse(cx, cy + 3, BOWL_RX - 10, BOWL_RY - 7), D("blue"))
    out += p(ellipse(cx, cy + 8, BOWL_RX - 26, BOWL_RY - 12), B("blue"))
    return out


# What is poured into the big bowl stays in it, each a layer over the bowl's back, until the
# blender turns it all into a ball of dough.
@picture("scenes/pizza/flourInBowl", 170, 90)
def flour_in_bowl():
    out = o(path("M40 54 Q52 28 85 28 Q118 28 130 54 Q85 62 40 54 Z"), B("white"), width=2)
    out += p(path("M92 34 Q116 36 124 52 Q108 56 96 56 Z"), D("white"))
    return out


@picture("scenes/pizza/waterInBowl", 170, 90)
def water_in_bowl():
    return (o(ellipse(80, 38, 20, 6), WATER[0], width=2) + p(ellipse(74, 36, 7, 2), WATER[2]))


@picture("scenes/pizza/haldiInBowl", 170, 90)
def haldi_in_bowl():
    return o(ellipse(106, 44, 12, 5), TURMERIC[0], width=2) + p(ellipse(103, 43, 4, 1.5),
                                                                  TURMERIC[2])


@picture("scenes/pizza/oilInBowl", 170, 90)
def oil_in_bowl():
    return "".join(o(ellipse(x, y, 6, 3), OIL[0], width=1.5) for x, y in ((62, 46), (96, 36),
                                                                          (116, 50)))


@picture("scenes/pizza/doughInBowl", 170, 90)
def dough_in_bowl():
    out = o(path("M36 56 Q40 24 85 24 Q130 24 134 56 Q85 64 36 56 Z"), DOUGH[0])
    out += p(path("M96 30 Q124 34 128 54 Q110 58 98 58 Z"), DOUGH[1])
    out += p(ellipse(66, 34, 14, 5), DOUGH[2])
    return out


@picture("scenes/pizza/bowlFront", 170, 50)
def bowl_front():
    cx = 85
    d = (f"M3 0 A{BOWL_RX} {BOWL_RY} 0 0 0 167 0 Q165 47 {cx} 47 Q5 47 3 0 Z")
    out = p(path(d), B("blue"))
    out += p(path(f"M120 {BOWL_RY-2} A{BOWL_RX} {BOWL_RY} 0 0 0 164 4 Q160 40 118 44 Z"),
             D("blue"))
    out += shine(24, 22, 34, 7)
    out += o(path(d), "none")
    return out


def oil_bottle(w, h):
    """A tall bottle of golden oil with a drop on its label."""
    out = o(rect(w * 0.34, 2, w * 0.32, h * 0.1, 3), B("green"))
    out += o(path(f"M{w*0.38:.1f} {h*0.1:.1f} L{w*0.62:.1f} {h*0.1:.1f} L{w*0.62:.1f} "
                  f"{h*0.26:.1f} Q{w-4:.1f} {h*0.32:.1f} {w-4:.1f} {h*0.44:.1f} L{w-4:.1f} "
                  f"{h-8:.1f} Q{w-4:.1f} {h-2:.1f} {w-10:.1f} {h-2:.1f} L10 {h-2:.1f} "
                  f"Q4 {h-2:.1f} 4 {h-8:.1f} L4 {h*0.44:.1f} Q4 {h*0.32:.1f} {w*0.38:.1f} "
                  f"{h*0.26:.1f} Z"), OIL[0])
    out += p(rect(w * 0.64, h * 0.42, w * 0.16, h * 0.5, 4), OIL[1])
    out += shine(w * 0.18, h * 0.38, w * 0.12, h * 0.3)
    out += o(rect(6, h * 0.54, w - 12, h * 0.26, 4), B("green"), width=2)
    out += o(path(f"M{w/2:.1f} {h*0.57:.1f} Q{w*0.66:.1f} {h*0.67:.1f} {w/2:.1f} {h*0.77:.1f} "
                  f"Q{w*0.34:.1f} {h*0.67:.1f} {w/2:.1f} {h*0.57:.1f} Z"), OIL[2], width=1.5)
    return out


@picture("scenes/pizza/oilBottle", 40, 90)
def oil_bottle_fridge():
    return oil_bottle(40, 90)


@picture("scenes/pizza/oilOnTable", 40, 90)
def oil_bottle_table():
    return oil_bottle(40, 90)


@picture("scenes/pizza/spoon", 30, 90)
def pizza_spoon():
    out = o(rect(11, 30, 8, 57, 4), B("steel"))
    out += o(ellipse(15, 18, 12, 16), B("steel"))
    out += p(ellipse(15, 19, 8, 11), TURMERIC[0])
    out += p(ellipse(12, 15, 3, 4), TURMERIC[2])
    return out


@picture("scenes/pizza/dough", 180, 80)
def dough():
    # The rolled pizza base on the table: a soft round of dough with a raised edge.
    out = o(ellipse(90, 40, 86, 36), CRUST[0])
    out += p(ellipse(90, 44, 82, 31), CRUST[1])
    out += p(ellipse(90, 40, 74, 28), DOUGH[0])
    out += p(ellipse(66, 32, 26, 9), DOUGH[2])
    for (x, y) in ((110, 34), (70, 50), (128, 48), (90, 26)):
        out += p(circle(x, y, 2), DOUGH[1])
    return out


@picture("scenes/pizza/doughBaked", 180, 80)
def dough_baked():
    # The base once baked: a golden-brown crust.
    out = o(ellipse(90, 40, 86, 36), "#e0a050")
    out += p(ellipse(90, 44, 82, 31), "#b87a30")
    out += p(ellipse(90, 40, 74, 28), "#f2c47a")
    for (x, y) in ((20, 34), (160, 44), (60, 70), (128, 12)):
        out += p(ellipse(x, y, 5, 2.5), "#9a5e22")
    return out


@picture("scenes/pizza/cheeseBaked", 160, 60)
def cheese_baked():
    # Sauce under cheese melted golden in the oven, with a few browned spots.
    out = p(ellipse(80, 30, 76, 27), B("red"))
    out += p(ellipse(80, 31, 72, 24), D("red"))
    out += cheese_blob(80, 29, 68, 22)
    for (x, y, r) in ((40, 20, 4), (104, 38, 5), (72, 12, 3), (120, 22, 3.5), (52, 42, 3)):
        out += p(ellipse(x, y, r * 1.4, r), "#e89a2a")
    return out


@picture("scenes/pizza/cheese", 160, 60)
def cheese():
    # Tomato sauce under grated cheese, fading in over the base; the oven melts it.
    out = p(ellipse(80, 30, 76, 27), B("red"))
    out += p(ellipse(80, 31, 72, 24), D("red"))
    for i in range(60):
        a = i * 2.39996
        r = math.sqrt((i + 0.5) / 60)
        x, y = 80 + math.cos(a) * r * 62, 30 + math.sin(a) * r * 19
        out += o(rect(x - 6, y - 2, 12, 4, 2), B("yellow") if i % 3 else L("yellow"),
                 f'transform="rotate({(i * 47) % 180 - 90} {x:.1f} {y:.1f})"', width=1.2)
    return out




# Where each topping lands on the pizza (in the 150 x 56 layer above the cheese).
TOPPING_SPOTS = {
    "basil": [(30, 26), (75, 12), (118, 30), (60, 42)],
    "tomato": [(46, 18), (98, 16), (124, 40), (28, 40), (80, 34)],
    "onion": [(62, 24), (106, 42), (20, 26), (136, 22)],
    "mushroom": [(88, 24), (44, 36), (116, 12), (96, 45)],
}


def topping_on_pizza(kind):
    def draw():
        out = ""
        for i, (x, y) in enumerate(TOPPING_SPOTS[kind]):
            if kind == "basil":
                out += basil_leaf(x, y, 8, i * 55 + 10)
            elif kind == "tomato":
                out += tomato_slice(x, y, 9)
            elif kind == "onion":
                out += onion_ring(x, y, 8)
            else:
                out += mushroom_slice(x, y, 9, i * 25 - 30)
        return out

    return draw


for _kind in TOPPING_SPOTS:
    picture(f"scenes/pizza/{_kind}OnPizza", 150, 56)(topping_on_pizza(_kind))


@picture("scenes/pizza/sauceOnPizza", 150, 56)
def ketchup_on_pizza():
    # A zigzag of ketchup over the toppings, and salt and pepper grains.
    out = line("M22 20 L46 40 L64 14 L86 42 L104 14 L128 38", 5, B("red"))
    out += line("M22 20 L46 40 L64 14 L86 42 L104 14 L128 38", 2, L("red"))
    return out


@picture("scenes/pizza/seasoningOnPizza", 150, 56)
def seasoning_on_pizza():
    out = ""
    for i in range(26):
        x = 18 + (i * 47) % 114
        y = 10 + (i * 29) % 38
        out += p(circle(x, y, 1.6), "#ffffff" if i % 2 else "#3a2a20")
    return out


@picture("scenes/pizza/pizzaDish", 200, 160)
def pizza_dish():
    out = pizza_top(100, 80, 96, 76, ("basil", "tomato", "onion", "mushroom"))
    for a in (0, 60, 120):
        r = math.radians(a)
        out += line(f"M{100-math.cos(r)*82:.1f} {80-math.sin(r)*64:.1f} "
                    f"L{100+math.cos(r)*82:.1f} {80+math.sin(r)*64:.1f}", 2, D("yellow"))
    return out


@picture("scenes/pizza/popUpPlate", 360, 300)
def pizza_popup_plate():
    # A round wooden pizza board with a handle hole, under the pizza of the start popup.
    out = o(ellipse(180, 150, 176, 146), B("wood"))
    out += p(ellipse(186, 158, 166, 134), D("wood"))
    out += p(ellipse(180, 150, 160, 132), B("wood"))
    for k in range(5):
        out += line(f"M{50+k*20} {70+k*40} Q180 {50+k*42} {310-k*20} {70+k*40}", 2, L("wood"))
    out += p(ellipse(110, 50, 40, 10), L("wood"))
    return out


@picture("scenes/pizza/cuttingBoard", 520, 280)
def cutting_board():
    out = o(rect(6, 10, 470, 262, 36), B("wood"))
    out += o(path("M470 100 L500 100 Q516 100 516 116 L516 164 Q516 180 500 180 L470 180 Z"),
             B("wood"))
    out += o(circle(496, 140, 10), D("wood"))
    out += p(rect(20, 236, 446, 26, 14), D("wood"))
    for y in (60, 120, 180):
        out += line(f"M50 {y} Q240 {y-14} 430 {y}", 3, L("wood"))
    out += p(ellipse(90, 36, 50, 9), L("wood"))
    return out


@picture("scenes/pizza/knife", 40, 160)
def pizza_knife():
    return knife_vertical(40, 160, "red")


@picture("scenes/pizza/basil", 140, 100)
def basil():
    return basil_bunch(70, 48, 44)


@picture("scenes/pizza/tomato", 140, 100)
def tomato():
    return tomato_whole(58, 56, 40) + tomato_whole(100, 62, 32)


@picture("scenes/pizza/onion", 140, 100)
def onion():
    return onion_whole(70, 54, 40)


@picture("scenes/pizza/mushroom", 140, 100)
def mushroom():
    return mushroom_whole(52, 54, 36) + mushroom_whole(100, 60, 30)


# When the knife is done, the board's vegetable lies squashed to 1.3 x 0.6 of its node. The
# chopped picture is drawn in that squashed space (182 x 60) and stretched back into the
# 140 x 100 node, so the squash shows its slices round again.
CHOP_SX, CHOP_SY = 1.3, 0.6


def chopped_row(kind):
    def draw():
        out = ""
        if kind == "basil":
            for i in range(7):
                out += basil_leaf(20 + i * 24, 30 + (5 if i % 2 else -5), 15, 70 if i % 2 else 110)
        elif kind == "tomato":
            for i in range(5):
                out += tomato_slice(26 + i * 32, 30 + (4 if i % 2 else -4), 17)
        elif kind == "onion":
            for i in range(6):
                out += onion_ring(22 + i * 27, 30 + (4 if i % 2 else -4), 14)
        else:
            for i in range(5):
                out += mushroom_slice(26 + i * 32, 30, 17, -12 if i % 2 else 12)
        return f'<g transform="scale({1 / CHOP_SX:.4f} {1 / CHOP_SY:.4f})">\n{out}</g>\n'

    return draw


for _kind in ("basil", "tomato", "onion", "mushroom"):
    picture(f"scenes/pizza/{_kind}Chopped", 140, 100)(chopped_row(_kind))


for _kind in ("basil", "tomato", "onion", "mushroom"):
    picture(f"scenes/pizza/{_kind}Plate", 140, 100)(
        (lambda k: lambda: chopped_plate(140, 100, topping_pieces(k)))(_kind))


@picture("scenes/pizza/blender", 90, 130)
def blender():
    out = o(rect(30, 2, 30, 10, 4), B("red"))
    out += o(path("M14 12 L76 12 L68 92 L22 92 Z"), GLASS)
    out += p(path("M19 48 L71 48 L68 90 L22 90 Z"), DOUGH[0])
    out += p(ellipse(45, 48, 26, 4), DOUGH[2])
    out += line("M76 24 Q88 30 86 50 Q84 68 72 72", 6)
    out += shine(22, 20, 6, 50)
    out += o(path("M14 12 L76 12 L68 92 L22 92 Z"), "none")
    out += o(path("M10 92 L80 92 L86 126 Q86 128 84 128 L6 128 Q4 128 4 126 Z"), B("red"))
    out += p(path("M60 96 L78 96 L82 124 L64 124 Z"), D("red"))
    out += o(circle(45, 110, 9), B("white"), width=2)
    out += line("M45 110 L45 104", 2)
    return out


@picture("scenes/pizza/roller", 90, 40)
def roller():
    out = o(rect(2, 15, 20, 10, 5), D("wood"))
    out += o(rect(68, 15, 20, 10, 5), D("wood"))
    out += o(rect(18, 4, 54, 32, 12), B("wood"))
    out += p(rect(22, 26, 46, 7, 3), D("wood"))
    out += shine(24, 8, 40, 5)
    return out


@picture("scenes/pizza/cheesePlate", 110, 70)
def cheese_plate():
    out = plate(55, 42, 52, 25)
    for (x, y, a) in ((34, 38, 20), (46, 44, -30), (58, 36, 60), (70, 44, 10), (52, 30, -60),
                      (40, 30, 80), (64, 28, -15), (78, 36, 40), (30, 46, -50), (58, 48, 90),
                      (46, 22, 30), (68, 20, -40)):
        out += o(rect(x - 7, y - 2.5, 14, 5, 2.5), B("yellow"),
                 f'transform="rotate({a} {x} {y})"', width=1.5)
    return out


@picture("scenes/pizza/ketchap", 50, 100)
def pizza_ketchup():
    return squeeze_bottle(50, 100, (B("red"), D("red")), "white", tomato_mark)


@picture("scenes/pizza/salt", 40, 80)
def pizza_salt():
    return shaker(40, 80, (B("white"), D("white")), "steel", "blue", "#ffffff")


@picture("scenes/pizza/blackPepper", 40, 80)
def pizza_pepper():
    return shaker(40, 80, (B("chocolate"), D("chocolate")), "steel", "cream", "#2d1b12")


@picture("scenes/pizza/oven", 220, 180)
def pizza_oven():
    # A kitchen oven: a panel of knobs on top (the timer turns at its right end), a big window.
    out = o(rect(4, 4, 212, 172, 18), B("orange"))
    out += p(rect(184, 14, 24, 156, 10), D("orange"))
    out += o(rect(12, 10, 196, 38, 10), B("cream"), width=2)
    for x in (34, 70, 106):
        out += o(circle(x, 29, 10), B("steel"), width=2) + line(f"M{x} 29 L{x} 21", 2)
    out += p(circle(152, 29, 5), B("red"))
    out += o(rect(28, 58, 164, 12, 6), B("steel"), width=2)
    out += o(rect(22, 78, 176, 86, 14), D("chocolate"))
    out += p(rect(32, 88, 156, 66, 10), "#a8461a")
    out += p(ellipse(110, 140, 64, 14), "#f7931e", 'opacity="0.7"')
    out += shine(40, 92, 40, 8)
    return out


@picture("scenes/pizza/timer", 40, 40)
def timer():
    out = o(circle(20, 20, 17), B("white"))
    for k in range(8):
        a = k * math.pi / 4
        out += p(circle(20 + math.cos(a) * 12, 20 + math.sin(a) * 12, 1.5), palette.OUTLINE)
    out += line("M20 20 L20 8", 3, B("red"))
    out += p(circle(20, 20, 3), palette.OUTLINE)
    return out


@picture("scenes/pizza/hand", 60, 60)
def pointing_hand():
    # The hint's hand points up-left with its fingertip at the picture's centre.
    body = (o(path("M30 30 L30 10 Q30 4 36 4 Q42 4 42 10 L42 28 Q48 24 52 30 Q57 29 58 36 "
                   "L58 44 Q58 58 44 58 L36 58 Q26 58 22 50 L16 40 Q13 34 18 32 Q22 30 26 36 "
                   "L30 40 Z"), B("skin"))
            + p(path("M46 40 Q54 40 54 46 Q52 54 44 54 Z"), D("skin"))
            + line("M42 30 L42 38 M50 32 L50 40", 2))
    return moved(-6, 0, rotated(-25, 36, 30, body))


# ---- hot dog ------------------------------------------------------------------------------


@picture("scenes/tomatoPlate", 90, 70)
def hotdog_tomato():
    # The salad's tomato before the knife.
    return tomato_whole(45, 38, 32)


@picture("scenes/hotDog/tomatoSliced", 90, 70)
def hotdog_tomato_sliced():
    out = tomato_whole(28, 38, 24)
    for (x, y) in ((58, 30), (72, 44), (54, 52), (76, 22)):
        out += tomato_slice(x, y, 12)
    return out


@picture("scenes/knife", 40, 100)
def hotdog_knife():
    return knife_vertical(40, 100, "blue")


def cucumber_slice(cx, cy, r):
    return (o(circle(cx, cy, r), B("green"), width=2) + p(circle(cx, cy, r * 0.75), "#d8f5b0")
            + p(circle(cx, cy, r * 0.3), L("green")))


def cucumber(slices):
    def draw():
        end = 62 if slices else 84
        out = o(path(f"M4 30 Q6 12 26 12 L{end-6} 14 Q{end+4} 18 {end} 32 Q{end-6} 44 28 44 "
                     "Q4 44 4 30 Z"), B("green"))
        out += p(path(f"M10 36 Q28 42 {end-6} 36 Q{end-12} 42 28 42 Q12 42 10 36 Z"), D("green"))
        out += shine(16, 17, 26, 5)
        if slices:
            out += o(ellipse(61, 24, 5, 10), "#d8f5b0", width=2)
            for (x, y) in ((74, 20), (78, 40), (64, 48)):
                out += cucumber_slice(x, y, 10)
        return out

    return draw


# Whole when it comes in, sliced once the knife has been through it.
picture("scenes/cucumber", 90, 60)(cucumber(False))
picture("scenes/hotDog/cucumberSliced", 90, 60)(cucumber(True))


@picture("scenes/hotDog/saladPlate", 120, 50)
def salad_plate():
    out = plate(60, 27, 57, 21)
    for (x, y, a) in ((30, 24, -20), (50, 18, 10), (72, 20, -10), (90, 26, 20), (60, 28, 0)):
        out += leaf(x, y, 30, 12, a, (B("green"), D("green"), L("green")))
    return out


@picture("scenes/hotDog/toaster", 120, 90)
def toaster():
    out = o(rect(4, 18, 112, 68, 24), B("red"))
    out += p(rect(12, 64, 96, 16, 8), D("red"))
    out += shine(16, 26, 40, 7)
    out += o(rect(24, 10, 30, 14, 5), D("chocolate"))
    out += o(rect(66, 10, 30, 14, 5), D("chocolate"))
    out += o(rect(102, 40, 14, 10, 3), B("steel"), width=2)
    out += o(circle(60, 60, 8), B("steel"), width=2)
    return out


def toast_slice(x, y, w, h, angle, crust="#c07a3a", crumb="#f2c27a"):
    body = (o(path(f"M0 {h*0.35:.1f} Q0 0 {w*0.3:.1f} 0 Q{w/2:.1f} {-h*0.08:.1f} {w*0.7:.1f} 0 "
                   f"Q{w:.1f} 0 {w:.1f} {h*0.35:.1f} L{w*0.9:.1f} {h:.1f} L{w*0.1:.1f} {h:.1f} Z"),
              crust)
            + p(path(f"M{w*0.14:.1f} {h*0.38:.1f} Q{w*0.14:.1f} {h*0.12:.1f} {w*0.34:.1f} "
                     f"{h*0.12:.1f} Q{w/2:.1f} {h*0.06:.1f} {w*0.66:.1f} {h*0.12:.1f} Q{w*0.86:.1f} "
                     f"{h*0.12:.1f} {w*0.86:.1f} {h*0.38:.1f} L{w*0.78:.1f} {h*0.88:.1f} "
                     f"L{w*0.22:.1f} {h*0.88:.1f} Z"), crumb))
    return f'<g transform="translate({x} {y}) rotate({angle})">\n{body}</g>\n'


@picture("scenes/toast", 90, 60)
def bread():
    # Two slices of bread going into the toaster.
    return (toast_slice(6, 8, 44, 48, -8, "#e0a860", "#fff0d0")
            + toast_slice(40, 6, 44, 48, 8, "#e0a860", "#fff0d0"))


@picture("scenes/hotDog/toastToasted", 90, 60)
def toast():
    return toast_slice(6, 8, 44, 48, -8) + toast_slice(40, 6, 44, 48, 8)


@picture("scenes/hotDog/friesMachine", 110, 90)
def fries_machine():
    # A potato cutter: a hopper on top, a box with a crank, fries coming out of its grid.
    out = o(path("M24 4 L86 4 L74 28 L36 28 Z"), B("steel"))
    out += o(rect(10, 26, 90, 60, 12), B("green"))
    out += p(rect(74, 32, 20, 48, 8), D("green"))
    out += shine(16, 32, 30, 6)
    out += o(rect(26, 50, 44, 30, 5), B("white"), width=2)
    for x in (37, 48, 59):
        out += line(f"M{x} 52 L{x} 78", 2)
    out += line("M28 65 L68 65", 2)
    out += line("M100 40 L106 40 L106 58", 4)
    out += o(circle(106, 60, 4), B("red"), width=2)
    return out


@picture("scenes/potato", 80, 70)
def potato():
    out = o(path("M10 36 Q6 12 32 8 Q56 2 70 18 Q80 34 70 52 Q56 68 32 64 Q12 60 10 36 Z"),
            "#c8955a")
    out += p(path("M50 56 Q66 52 70 38 Q74 52 62 60 Q50 66 40 62 Z"), "#a87540")
    out += p(ellipse(30, 22, 12, 5), "#e0b47a")
    for (x, y) in ((26, 40), (48, 26), (56, 46), (38, 52)):
        out += p(ellipse(x, y, 2.5, 1.8), "#8a5a30")
    return out


def fries_heap(x0, y0, w, h, colour=FRY, only=range(9)):
    """Nine fries standing side by side; `only` picks which of them are there."""
    out = ""
    for i in only:
        x = x0 + w * (0.1 + 0.1 * i)
        tilt = (i % 3 - 1) * 10
        length = h * (0.8 + 0.2 * ((i * 7) % 3) / 2)
        out += o(rect(x - 4, y0 + h - length, 8, length, 2), colour[0 if i % 2 else 2],
                 f'transform="rotate({tilt} {x} {y0+h})"', width=2)
    return out


RAW_FRY = ("#fff3c4", "#e8d48a", "#fffbe4")


def raw_fries_plate(rounds):
    """The plate under the potato cutter, holding the fries of `rounds` cuts of three."""

    def draw():
        # Each cut adds three fries, from the middle of the heap outwards.
        there = sorted((4, 3, 5, 2, 6, 1, 7, 0, 8)[: rounds * 3])
        return fries_heap(10, 6, 60, 36, RAW_FRY, there) + plate(40, 46, 37, 12)

    return draw


picture("scenes/friesPlate", 80, 60)(raw_fries_plate(0))
for _round in (1, 2, 3):
    picture(f"scenes/hotDog/friesPlate{_round}", 80, 60)(raw_fries_plate(_round))


def fries_basket(colour):
    """A frying basket of fries with its long handle."""

    def draw():
        out = fries_heap(8, 2, 54, 34, colour)
        out += o(rect(4, 28, 62, 28, 8), B("steel"))
        for x in (16, 28, 40, 52):
            out += line(f"M{x} 30 L{x} 54", 2, D("steel"))
        out += line("M6 42 L64 42", 2, D("steel"))
        out += o(rect(64, 34, 14, 8, 4), B("chocolate"))
        return out

    return draw


# The fries go in raw and come out golden after the third round in the oil.
picture("scenes/friesBasket", 80, 60)(fries_basket(RAW_FRY))
picture("scenes/hotDog/friesBasket1", 80, 60)(fries_basket(("#ffe89a", "#f0c65a", "#fff6c8")))
picture("scenes/hotDog/friesBasket2", 80, 60)(fries_basket(("#ffdc70", "#eab640", "#fff2b0")))
picture("scenes/hotDog/friesBasket3", 80, 60)(fries_basket(FRY))


@picture("scenes/hotDog/oilFryer", 130, 70)
def oil_fryer():
    out = o(rect(4, 10, 122, 56, 10), B("steel"))
    out += p(rect(10, 44, 110, 16, 6), D("steel"))
    out += o(rect(12, 4, 106, 16, 6), OIL[0])
    out += p(ellipse(36, 11, 10, 3), OIL[2]) + p(ellipse(80, 12, 14, 3), OIL[2])
    out += o(rect(48, 32, 34, 18, 5), B("cream"), width=2)
    out += o(circle(58, 41, 4), B("red"), width=1.5) + o(circle(72, 41, 4), B("green"), width=1.5)
    return out


@picture("scenes/hotDog/stove", 320, 40)
def grill_stove():
    # The grill plate the sausages cook on: dark bars over a red glow.
    out = o(rect(3, 6, 314, 30, 10), D("chocolate"))
    out += p(rect(12, 12, 296, 10, 5), "#e8433f", 'opacity="0.85"')
    for x in range(24, 310, 24):
        out += line(f"M{x} 8 L{x-6} 32", 3, "#2d1b12")
    out += o(rect(20, 30, 20, 8, 3), B("steel"), width=2)
    out += o(rect(280, 30, 20, 8, 3), B("steel"), width=2)
    return out


RAW_SAUSAGE = ("#f4a08e", "#d87a68", "#ffc8ba")


def sausage(colour, marks):
    def draw():
        out = o(rect(3, 6, 44, 18, 9), colour[0])
        out += p(rect(8, 16, 36, 6, 3), colour[1])
        out += shine(10, 9, 18, 3)
        if marks:
            for x in (16, 26, 36):
                out += line(f"M{x} 8 L{x-4} 22", 2.5, "#7a2a18")
        return out

    return draw


# Raw on the grill, grilled with dark marks once the grill has done its work.
picture("scenes/sausage", 50, 30)(sausage(RAW_SAUSAGE, False))
picture("scenes/hotDog/sausageGrilled", 50, 30)(sausage(SAUSAGE, True))


@picture("scenes/picker", 60, 100)
def picker():
    # Kitchen tongs, hinge at the top, grips at the bottom.
    out = o(path("M26 4 L34 4 L34 12 L52 84 Q54 96 46 96 L40 94 L28 16 L20 94 L14 96 Q6 96 8 84 "
                 "L26 12 Z"), B("steel"))
    out += o(rect(22, 2, 16, 14, 6), B("red"))
    out += p(path("M36 20 L48 80 L44 82 L34 26 Z"), L("steel"))
    return out




def hot_dog_side(w, h, sauces):
    """A hot dog from the side: the bun's back half, the sausage, sauces, the front half."""
    out = o(path(f"M6 {h*0.56:.1f} Q8 {h*0.06:.1f} {w/2:.1f} {h*0.06:.1f} Q{w-8:.1f} "
                 f"{h*0.06:.1f} {w-6:.1f} {h*0.56:.1f} Z"), L("orange"))
    out += o(rect(2, h * 0.22, w - 4, h * 0.36, h * 0.18), SAUSAGE[0])
    out += p(rect(10, h * 0.44, w - 20, h * 0.1, h * 0.05), SAUSAGE[1])
    out += shine(16, h * 0.27, w * 0.3, h * 0.07)
    for colour, dy in sauces:
        pts = " ".join(f"L{12 + k * (w - 24) / 12:.1f} {h*(0.3+dy) + (h*0.1 if k % 2 else -h*0.05):.1f}"
                       for k in range(1, 13))
        out += line(f"M12 {h*(0.3+dy):.1f} {pts}", 5, colour)
    front = (f"M4 {h*0.52:.1f} Q{w/2:.1f} {h*0.68:.1f} {w-4:.1f} {h*0.52:.1f} "
             f"Q{w-4:.1f} {h-3:.1f} {w/2:.1f} {h-3:.1f} Q4 {h-3:.1f} 4 {h*0.52:.1f} Z")
    out += o(path(front), B("orange"))
    out += p(path(f"M20 {h*0.8:.1f} Q{w/2:.1f} {h*0.93:.1f} {w-20:.1f} {h*0.8:.1f} "
                  f"Q{w/2:.1f} {h*0.87:.1f} 20 {h*0.8:.1f} Z"), D("orange"))
    out += p(ellipse(w * 0.3, h * 0.68, w * 0.12, h * 0.04), L("orange"))
    return out


@picture("scenes/rolling", 160, 60)
def rolling():
    # The sausage laid on the opened bun, ready to be rolled up in it.
    out = o(path("M4 40 Q4 26 30 26 L130 26 Q156 26 156 40 Q156 56 130 56 L30 56 Q4 56 4 40 Z"),
            B("orange"))
    out += p(path("M12 46 Q14 52 30 52 L130 52 Q146 52 148 46 Q146 50 130 50 L30 50 Q14 50 12 46 Z"),
             D("orange"))
    out += p(ellipse(80, 32, 66, 4), L("orange"))
    out += o(rect(14, 10, 132, 22, 11), SAUSAGE[0])
    out += p(rect(22, 23, 116, 6, 3), SAUSAGE[1])
    out += shine(26, 13, 48, 4)
    return out


@picture("scenes/hotDogBun", 160, 60)
def hot_dog_bun():
    # The rolled hot dog: the sausage in a closed bun; toppings and sauces come on top.
    return hot_dog_side(160, 60, [])


def bun_sauce(colour):
    def draw():
        pts = " ".join(f"L{14 + k * 11:.1f} {22 + (7 if k % 2 else -2)}" for k in range(1, 13))
        return line(f"M14 22 {pts}", 5, colour[0]) + line(f"M14 22 {pts}", 1.5, colour[1])

    return draw


MUSTARD = (B("yellow"), L("yellow"))
MAYO = ("#fff8e6", "#ffffff")
KETCHUP = (B("red"), L("red"))
picture("scenes/hotDog/ketchupOnBun", 160, 60)(bun_sauce(KETCHUP))
picture("scenes/hotDog/mustardOnBun", 160, 60)(bun_sauce(MUSTARD))
picture("scenes/hotDog/mayoOnBun", 160, 60)(bun_sauce(MAYO))


def grid_tile(content):
    """A topping offered in the grid: a small round bowl holding it."""

    def draw():
        out = o(ellipse(30, 34, 27, 19), B("cream"))
        out += p(ellipse(30, 37, 20, 12), D("cream"))
        return out + content()

    return draw


def tile_lettuce():
    return "".join(leaf(x, y, 26, 12, a, (B("green"), D("green"), L("green")))
                   for x, y, a in ((22, 28, -30), (38, 26, 30), (30, 36, 0)))


def tile_cheese():
    return (o(path("M12 36 L30 14 L50 36 Z"), B("yellow")) + p(circle(28, 30, 3), D("yellow"))
            + p(circle(38, 32, 2.5), D("yellow")) + p(circle(24, 26, 2), D("yellow")))


def tile_tomato():
    return tomato_slice(22, 32, 11) + tomato_slice(38, 30, 11)


def tile_onion():
    return onion_ring(22, 30, 10) + onion_ring(38, 32, 10) + onion_ring(30, 24, 8)


def tile_pickle():
    return "".join(cucumber_slice(x, y, 9) for x, y in ((20, 32), (36, 34), (30, 22), (42, 24)))


def tile_pepper():
    return "".join(o(ellipse(x, y, 6, 5), B("green"), width=2) + p(circle(x, y, 2), L("yellow"))
                   for x, y in ((18, 32), (30, 28), (42, 32), (24, 40), (36, 40), (30, 20)))


def tile_olive():
    return "".join(o(circle(x, y, 6), "#3a3040", width=2) + p(circle(x, y, 2), B("red"))
                   for x, y in ((18, 32), (30, 28), (42, 32), (24, 40), (36, 40), (30, 19)))


def tile_mushroom():
    return mushroom_slice(22, 32, 11, -20) + mushroom_slice(38, 30, 11, 20)


def tile_corn():
    return "".join(o(ellipse(x, y, 4, 4.5), B("yellow"), width=1.5) + p(circle(x - 1, y - 1.5, 1.2),
                                                                       L("yellow"))
                   for x, y in ((18, 30), (26, 26), (34, 24), (42, 28), (22, 36), (30, 33),
                                (38, 34), (30, 41), (44, 38), (16, 38)))


HOT_DOG_TOPPINGS = (("lettuce", tile_lettuce), ("cheese", tile_cheese), ("tomato", tile_tomato),
                    ("onion", tile_onion), ("pickle", tile_pickle), ("pepper", tile_pepper),
                    ("olive", tile_olive), ("mushroom", tile_mushroom), ("corn", tile_corn))


def topping_on_bun(index, tile):
    """Three small helpings of a grid topping along the top of the sausage."""

    def draw():
        scale = 0.42
        out = ""
        for j in range(3):
            x = 24 + (index * 37 + j * 47) % 112
            y = 15 + (index % 3) * 2
            out += moved(x - 30 * scale, y - 30 * scale, tile(), scale)
        return out

    return draw


for _i, (_name, _tile) in enumerate(HOT_DOG_TOPPINGS):
    picture(f"scenes/item{_i}", 60, 55)(grid_tile(_tile))
    picture(f"scenes/hotDog/{_name}OnBun", 160, 60)(topping_on_bun(_i, _tile))


@picture("scenes/hotDog/burger", 60, 50)
def burger():
    out = o(path("M6 22 Q6 3 30 3 Q54 3 54 22 Z"), B("orange"))
    for (x, y) in ((20, 10), (30, 7), (40, 11), (26, 15), (36, 15)):
        out += p(ellipse(x, y, 2, 1.2), B("cream"))
    out += o(path("M4 24 Q10 18 16 24 Q22 18 28 24 Q34 18 40 24 Q46 18 52 24 Q56 22 56 26 "
                  "L4 28 Z"), B("green"), width=2)
    out += o(path("M8 26 L52 26 L50 32 L10 32 Z"), B("yellow"), width=2)
    out += o(rect(4, 30, 52, 9, 4.5), "#8a4a2a")
    out += o(path("M6 38 L54 38 Q54 47 46 47 L14 47 Q6 47 6 38 Z"), B("orange"))
    return out


@picture("scenes/hotDog/kabab", 60, 30)
def kabab():
    out = line("M2 15 L58 15", 3, D("steel"))
    colours = ("#8a4a2a", B("green"), "#8a4a2a", B("red"), "#8a4a2a", B("yellow"))
    for i, c in enumerate(colours):
        out += o(rect(8 + i * 7.5, 5, 8, 20, 3), c, width=2)
    return out


@picture("scenes/hotDog/saucePlate", 300, 30)
def sauce_plate():
    out = o(rect(3, 6, 294, 20, 10), B("wood"))
    out += p(rect(12, 18, 276, 5, 2.5), D("wood"))
    out += p(rect(16, 9, 120, 3, 1.5), L("wood"))
    return out


@picture("scenes/sauce1", 60, 90)
def ketchup_bottle():
    return squeeze_bottle(60, 90, (B("red"), D("red")), "white", tomato_mark)


@picture("scenes/sauce2", 60, 90)
def mustard_bottle():
    return squeeze_bottle(60, 90, (B("yellow"), D("yellow")), "red", dab_mark(D("yellow")))


@picture("scenes/sauce3", 60, 90)
def mayo_bottle():
    return squeeze_bottle(60, 90, ("#fff8e6", "#f0dfb8"), "blue", dab_mark("#ffffff"))


@picture("scenes/hotDog/popupHotDog", 160, 120)
def popup_hot_dog():
    out = fries_heap(96, 12, 56, 54)
    out += moved(4, 50, rotated(-8, 76, 30, hot_dog_side(152, 60, [(B("red"), 0.0),
                                                                    (B("yellow"), 0.08)])))
    return out


@picture("scenes/popUpPlate", 300, 240)
def popup_plate():
    return blue_rim_plate(150, 120, 146, 116)


# ---- spaghetti ---------------------------------------------------------------------------


def pot(water):
    def draw():
        out = o(rect(2, 22, 20, 10, 5), D("steel"))
        out += o(rect(118, 22, 20, 10, 5), D("steel"))
        out += o(path("M14 16 L126 16 L122 70 Q122 78 112 78 L28 78 Q18 78 18 70 Z"), B("red"))
        out += p(path("M96 22 L120 22 L116 72 L98 72 Z"), D("red"))
        out += shine(26, 30, 10, 30)
        out += o(ellipse(70, 16, 58, 10), D("chocolate"))
        if water:
            out += p(ellipse(70, 18, 52, 7), WATER[0])
            out += p(ellipse(56, 17, 14, 2.5), WATER[2])
        else:
            out += p(ellipse(70, 18, 52, 7), D("steel"))
        return out

    return draw


# The pot stands empty until the bottle has poured its water in.
picture("scenes/pot", 140, 80)(pot(False))
picture("scenes/spaghetti/potWater", 140, 80)(pot(True))


@picture("scenes/waterBottle", 60, 120)
def water_bottle():
    out = o(rect(22, 2, 16, 12, 4), B("blue"))
    out += o(path("M24 14 L36 14 L36 24 Q56 30 56 44 L56 110 Q56 118 48 118 L12 118 Q4 118 4 110 "
                  "L4 44 Q4 30 24 24 Z"), GLASS)
    out += p(path("M6 50 L54 50 L54 110 Q54 116 48 116 L12 116 Q6 116 6 110 Z"), WATER[0])
    out += p(rect(40, 54, 10, 56, 5), WATER[1])
    out += o(rect(4, 62, 52, 26, 3), B("blue"), width=2)
    out += o(path("M30 66 Q38 76 30 84 Q22 76 30 66 Z"), B("white"), width=1.5)
    out += shine(10, 32, 6, 24)
    out += o(path("M24 14 L36 14 L36 24 Q56 30 56 44 L56 110 Q56 118 48 118 L12 118 Q4 118 4 110 "
                  "L4 44 Q4 30 24 24 Z"), "none")
    return out


@picture("scenes/spaghettiPlate", 140, 70)
def spaghetti_plate():
    return blue_rim_plate(70, 38, 67, 29)


def noodle_nest(cx, cy, rx, ry):
    """A heap of spaghetti: a pale mound crossed by curling strands."""
    out = o(path(f"M{cx-rx:.1f} {cy+ry*0.5:.1f} Q{cx-rx:.1f} {cy-ry:.1f} {cx:.1f} {cy-ry:.1f} "
                 f"Q{cx+rx:.1f} {cy-ry:.1f} {cx+rx:.1f} {cy+ry*0.5:.1f} "
                 f"Q{cx:.1f} {cy+ry*1.05:.1f} {cx-rx:.1f} {cy+ry*0.5:.1f} Z"), FRY[2])
    for k in range(6):
        y = cy - ry * 0.7 + k * ry * 0.3
        out += line(f"M{cx-rx*0.85:.1f} {y+ry*0.2:.1f} Q{cx-rx*0.3:.1f} {y-ry*0.3:.1f} "
                    f"{cx:.1f} {y+ry*0.1:.1f} T{cx+rx*0.85:.1f} {y:.1f}", 2, FRY[1])
    return out


@picture("scenes/spaghetti/noodles", 90, 40)
def noodles():
    return noodle_nest(45, 22, 42, 18)


def noodle_sauce():
    return (o(path("M18 20 Q20 8 45 8 Q70 8 72 20 Q74 30 45 30 Q16 30 18 20 Z"), B("red"))
            + p(ellipse(40, 16, 14, 4), L("red")))


def noodle_meatballs():
    return "".join(o(circle(x, y, 6.5), "#8a4a2a", width=2) + p(circle(x - 2, y - 2, 2), "#b06a40")
                   for x, y in ((32, 20), (50, 15), (58, 24)))


def noodle_basil():
    return basil_leaf(42, 8, 6, -20) + basil_leaf(24, 22, 5, 30)


def noodle_cheese():
    return "".join(p(rect(x - 2.5, y - 1.2, 5, 2.4, 1.2), "#fff4c0")
                   for x, y in ((26, 14), (40, 26), (64, 14), (46, 20), (36, 12), (56, 28)))


def noodle_mushroom():
    return mushroom_slice(68, 18, 6, 20) + mushroom_slice(20, 16, 6, -20)


def noodle_tomato():
    return tomato_slice(44, 28, 5) + tomato_slice(66, 28, 4.5)


# The grid's ingredients in the order the child adds them, each staying on the noodles.
NOODLE_LAYERS = (("sauce", noodle_sauce), ("meatballs", noodle_meatballs), ("basil", noodle_basil),
                 ("cheese", noodle_cheese), ("mushroom", noodle_mushroom),
                 ("tomato", noodle_tomato))
for _name, _draw in NOODLE_LAYERS:
    picture(f"scenes/spaghetti/{_name}OnNoodles", 90, 40)(_draw)


@picture("scenes/spaghetti/seasoningOnNoodles", 90, 40)
def seasoning_on_noodles():
    out = ""
    for i in range(18):
        x = 16 + (i * 41) % 58
        y = 8 + (i * 23) % 22
        out += p(circle(x, y, 1.3), "#ffffff" if i % 2 else "#3a2a20")
    return out


@picture("scenes/spaghetti/ketchupOnNoodles", 90, 40)
def ketchup_on_noodles():
    zigzag = "M16 20 L28 10 L40 24 L52 10 L64 24 L74 14"
    return line(zigzag, 4, B("red")) + line(zigzag, 1.5, L("red"))


def sauce_on_noodles():
    return "".join(draw() for _, draw in NOODLE_LAYERS)


@picture("scenes/spaghettiMachine", 120, 120)
def spaghetti_machine():
    # A hand-cranked pasta maker: rollers in a steel box, a crank, strands dropping out below.
    out = ""
    for x in range(34, 90, 8):
        out += line(f"M{x} 80 Q{x+3} 100 {x} 118", 3, FRY[0])
    out += o(rect(14, 20, 80, 64, 12), B("steel"))
    out += p(rect(70, 26, 18, 52, 8), D("steel"))
    out += shine(20, 26, 8, 40)
    out += o(rect(26, 34, 50, 14, 7), L("steel"), width=2)
    out += o(rect(30, 74, 48, 8, 3), D("steel"), width=2)
    out += line("M94 40 L112 40 L112 14", 5)
    out += line("M94 40 L112 40 L112 14", 2, L("steel"))
    out += o(rect(104, 2, 14, 16, 6), B("red"))
    out += o(rect(40, 2, 28, 20, 6), B("red"))
    return out


@picture("scenes/spoon", 40, 120)
def spaghetti_spoon():
    # A long wooden spoon.
    out = o(rect(15, 40, 10, 78, 5), B("wood"))
    out += p(rect(20, 44, 4, 70, 2), D("wood"))
    out += o(ellipse(20, 22, 17, 20), B("wood"))
    out += p(ellipse(20, 24, 10, 12), D("wood"))
    out += p(ellipse(14, 14, 4, 6), L("wood"))
    return out


def spaghetti_tile(content):
    def draw():
        out = o(ellipse(35, 40, 32, 26), B("white"))
        out += p(ellipse(35, 43, 25, 18), D("white"))
        return out + content()

    return draw


def sp_sauce():
    return (o(ellipse(35, 40, 22, 15), B("red"), width=2) + p(ellipse(30, 36, 8, 4), L("red"))
            + o(rect(44, 10, 6, 30, 3), B("steel"), f'transform="rotate(25 47 25)"', width=2))


def sp_meatballs():
    return "".join(o(circle(x, y, 9), "#8a4a2a", width=2) + p(circle(x - 3, y - 3, 3), "#b06a40")
                   for x, y in ((26, 42), (44, 42), (35, 30)))


def sp_basil():
    return basil_bunch(35, 36, 22)


def sp_cheese():
    return (o(path("M14 50 L24 22 L58 36 L54 50 Z"), B("yellow"))
            + p(path("M14 50 L54 50 L56 44 L16 44 Z"), D("yellow"))
            + p(circle(34, 38, 3), D("yellow")) + p(circle(46, 42, 2.5), D("yellow")))


def sp_mushroom():
    return mushroom_whole(28, 38, 13) + mushroom_slice(46, 40, 10, 20)


def sp_tomato():
    return tomato_whole(28, 38, 14) + tomato_slice(48, 44, 9)


for _i, _tile in enumerate((sp_sauce, sp_meatballs, sp_basil, sp_cheese, sp_mushroom, sp_tomato)):
    picture(f"scenes/spaghettiItem{_i}", 70, 70)(spaghetti_tile(_tile))


@picture("scenes/salt", 60, 100)
def spaghetti_salt():
    return shaker(60, 100, (B("white"), D("white")), "steel", "blue", "#ffffff")


@picture("scenes/blackPepper", 60, 100)
def spaghetti_pepper():
    return shaker(60, 100, (B("chocolate"), D("chocolate")), "steel", "cream", "#2d1b12")


@picture("scenes/ketchap", 60, 120)
def spaghetti_ketchup():
    return squeeze_bottle(60, 120, (B("red"), D("red")), "white", tomato_mark)


@picture("scenes/spaghetti/popupSpaghetti", 160, 120)
def popup_spaghetti():
    out = noodle_nest(80, 64, 76, 46)
    out += moved(80 - 45 * 1.6, 56 - 20 * 1.6, sauce_on_noodles(), 1.6)
    out += basil_leaf(112, 40, 9, 30)
    return out


def main():
    out = Path(sys.argv[1])
    for name, (width, height, draw) in PICTURES.items():
        target = out / f"{name}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        body = f'<g transform="scale(2)">\n{draw()}</g>\n'
        target.write_text(svg.document(width * 2, height * 2, body))


if __name__ == "__main__":
    main()
