"""The menus' scenery: the splash's and the main menu's rooms, the dish selection's street with
its five shops, and the traffic that crosses the menus and the street dishes (car, bird, cloud).

Every picture is written in the points of the layout or the code that shows it and rendered
at `scale` pixels a point, so one outline width of 3 points serves all.
"""

import math
import sys
from pathlib import Path

from palette import OUTLINE, base, light, shade

LINE = 3  # the outline, in points


def document(width, height, scale, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" '
        f'height="{round(height * scale)}" viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def stroke(width=LINE, colour=OUTLINE):
    return (
        f'stroke="{colour}" stroke-width="{width:.3g}" stroke-linejoin="round" '
        f'stroke-linecap="round"'
    )


def rounded(x, y, w, h, r, fill, outline=True, width=LINE):
    edge = stroke(width) if outline else ""
    return (
        f'<rect x="{x:.4g}" y="{y:.4g}" width="{w:.4g}" height="{h:.4g}" rx="{r:.4g}" '
        f'fill="{fill}" {edge}/>\n'
    )


def path(d, fill, outline=True, width=LINE):
    edge = stroke(width) if outline else ""
    return f'<path d="{d}" fill="{fill}" {edge}/>\n'


def circle(cx, cy, r, fill, outline=True, width=LINE):
    edge = stroke(width) if outline else ""
    return f'<circle cx="{cx:.4g}" cy="{cy:.4g}" r="{r:.4g}" fill="{fill}" {edge}/>\n'


def ellipse(cx, cy, rx, ry, fill, outline=True, width=LINE):
    edge = stroke(width) if outline else ""
    return (f'<ellipse cx="{cx:.4g}" cy="{cy:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" fill="{fill}" '
            f'{edge}/>\n')


def line(d, colour, width):
    return f'<path d="{d}" fill="none" {stroke(width, colour)}/>\n'


def star_path(cx, cy, r, inner=0.48):
    corners = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * inner
        angle = -math.pi / 2 + i * math.pi / 5
        corners.append(f"{cx + radius * math.cos(angle):.2f} {cy + radius * math.sin(angle):.2f}")
    return "M" + " L".join(corners) + " Z"


def puff(cx, cy, w, h):
    """A cloud's outline: bumps along the top over a flat, rounded bottom."""
    x0, x1, y1 = cx - w / 2, cx + w / 2, cy + h / 2
    return (f"M{x0 + h * 0.3:.1f} {y1:.1f} Q{x0:.1f} {y1:.1f} {x0:.1f} {cy + h * 0.12:.1f} "
            f"Q{x0:.1f} {cy - h * 0.2:.1f} {x0 + w * 0.2:.1f} {cy - h * 0.12:.1f} "
            f"Q{x0 + w * 0.24:.1f} {cy - h * 0.5:.1f} {x0 + w * 0.46:.1f} {cy - h * 0.38:.1f} "
            f"Q{x0 + w * 0.62:.1f} {cy - h * 0.6:.1f} {x0 + w * 0.76:.1f} {cy - h * 0.22:.1f} "
            f"Q{x1:.1f} {cy - h * 0.25:.1f} {x1:.1f} {cy + h * 0.14:.1f} "
            f"Q{x1:.1f} {y1:.1f} {x1 - h * 0.3:.1f} {y1:.1f} Z")


# ---------------------------------------------------------------------------------------------
# Splash and main menu.


def splash_background():
    """Sun rays of cream and pale yellow over a tablecloth."""
    w, h = 960, 640
    out = f'<rect width="{w}" height="{h}" fill="{base("cream")}"/>\n'
    cx, cy = 480, 320
    for i in range(0, 28, 2):
        a0, a1 = (i * math.pi / 14, (i + 1) * math.pi / 14)
        out += path(f"M{cx} {cy} L{cx + 1200 * math.cos(a0):.1f} {cy + 1200 * math.sin(a0):.1f} "
                    f"L{cx + 1200 * math.cos(a1):.1f} {cy + 1200 * math.sin(a1):.1f} Z",
                    light("yellow"), outline=False)
    out += circle(cx, cy, 150, light("cream"), outline=False)
    # The tablecloth: pink gingham under a scalloped edge.
    top = 500
    out += f'<rect x="0" y="{top}" width="{w}" height="{h - top}" fill="{base("white")}"/>\n'
    for x in range(0, w, 40):
        out += f'<rect x="{x}" y="{top}" width="20" height="{h - top}" fill="{light("pink")}"/>\n'
    for y in range(top + 10, h, 40):
        out += f'<rect x="0" y="{y}" width="{w}" height="20" fill="{light("pink")}" ' \
               f'opacity="0.8"/>\n'
    edge = f"M-5 {top}" + "".join(f" Q{x + 20} {top + 26} {x + 40} {top}"
                                  for x in range(0, w, 40)) + f" V{top - 12} H-5 Z"
    out += path(edge, base("pink"))
    # A scatter of sweets around the name.
    for x, y, r, colour in ((120, 110, 16, "yellow"), (850, 130, 14, "blue"), (90, 400, 12, "green"),
                            (880, 420, 15, "purple"), (250, 60, 10, "red"), (700, 70, 11, "orange")):
        out += path(star_path(x, y, r), base(colour), width=LINE)
    return document(w, h, 1, out)


def main_background():
    """The kitchen's wall: stripes, bunting along the top and a shelf of jars at each side."""
    w, h = 960, 640
    out = f'<rect width="{w}" height="{h}" fill="{base("wall")}"/>\n'
    for x in range(0, w, 80):
        out += f'<rect x="{x}" y="0" width="40" height="{h}" fill="{light("wall")}"/>\n'
    # Tiles behind the counter line, just above the floor.
    out += f'<rect x="0" y="380" width="{w}" height="90" fill="{base("tile")}"/>\n'
    for x in range(0, w + 1, 45):
        out += line(f"M{x} 380 V470", shade("tile"), 2.5)
    for y in (410, 440):
        out += line(f"M0 {y} H{w}", shade("tile"), 2.5)
    out += line(f"M0 380 H{w}", OUTLINE, LINE)
    # Bunting on two sagging strings.
    for x0, x1, y0, y1 in ((-10, 480, 12, 18), (480, 970, 18, 12)):
        out += line(f"M{x0} {y0} Q{(x0 + x1) / 2} 52 {x1} {y1}", OUTLINE, LINE)
    flags = ["red", "yellow", "green", "blue", "pink", "orange"]
    for i in range(16):
        x = 20 + i * 60
        x0, y0, y1 = (-10, 12, 18) if x < 480 else (480, 18, 12)
        t = (x - x0) / 490
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * 52 + t * t * y1
        out += path(f"M{x - 16} {y - 1:.1f} L{x + 16} {y - 1:.1f} L{x} {y + 30:.1f} Z",
                    base(flags[i % len(flags)]))
    # Shelves with jars.
    for x0 in (30, 770):
        out += rounded(x0, 238, 160, 12, 5, base("wood"))
        out += path(f"M{x0 + 20} 250 L{x0 + 28} 266 H{x0 + 38} L{x0 + 38} 250 Z", shade("wood"))
        out += path(f"M{x0 + 140} 250 L{x0 + 132} 266 H{x0 + 122} L{x0 + 122} 250 Z",
                    shade("wood"))
        for dx, tall, colour in ((14, 52, "red"), (60, 40, "yellow"), (102, 58, "green")):
            x, y = x0 + dx, 238 - tall
            out += rounded(x, y + 10, 44, tall - 10, 10, light("blue"))
            out += rounded(x + 5, y + 24, 34, tall - 27, 7, base(colour), outline=False)
            out += rounded(x + 3, y, 38, 14, 5, base(colour))
            out += rounded(x + 8, y + 18, 6, tall - 34, 3, base("white"), outline=False)
    return document(w, h, 2, out)


def floor():
    """Wood planks under a cream skirting board."""
    w, h = 960, 180
    out = f'<rect width="{w}" height="{h}" fill="{base("wood")}"/>\n'
    rows = [(22, 52), (52, 92), (92, 136), (136, 180)]
    for i, (y0, y1) in enumerate(rows):
        out += f'<rect x="0" y="{y0 + 4}" width="{w}" height="6" fill="{light("wood")}"/>\n'
        out += line(f"M0 {y1} H{w}", shade("wood"), 3)
        step = 240
        for x in range(60 + (i % 2) * 120, w, step):
            out += line(f"M{x} {y0 + 3} V{y1 - 3}", shade("wood"), 3)
    out += rounded(-10, 0, w + 20, 22, 0, base("cream"))
    out += f'<rect x="0" y="14" width="{w}" height="6" fill="{shade("cream")}"/>\n'
    return document(w, h, 2, out)


def title_spoon():
    w, h = 40, 110
    out = rounded(15, 38, 10, 68, 5, base("wood"))
    out += rounded(17.5, 44, 3, 54, 1.5, light("wood"), outline=False)
    out += ellipse(20, 24, 16, 21, base("wood"))
    out += ellipse(20, 25, 10, 14, shade("wood"), outline=False)
    out += ellipse(16, 18, 3.5, 6, light("wood"), outline=False)
    return document(w, h, 2, out)


# ---------------------------------------------------------------------------------------------
# The dish selection: a street of shops.


def tree(x, y, r):
    return (rounded(x - r * 0.18, y, r * 0.36, r * 1.3, r * 0.12, base("wood"))
            + circle(x, y - r * 0.2, r, base("green"))
            + circle(x - r * 0.35, y - r * 0.55, r * 0.3, light("green"), outline=False)
            + path(f"M{x - r * 0.7:.1f} {y + r * 0.3:.1f} Q{x:.1f} {y + r * 0.95:.1f} "
                   f"{x + r * 0.8:.1f} {y + r * 0.2:.1f} Q{x + r * 0.2:.1f} {y + r * 0.55:.1f} "
                   f"{x - r * 0.7:.1f} {y + r * 0.3:.1f} Z", shade("green"), outline=False))


def selection_background():
    w, h = 960, 640
    out = f'<rect width="{w}" height="{h}" fill="{light("blue")}"/>\n'
    out += f'<rect y="180" width="{w}" height="200" fill="{light("tile")}" opacity="0.6"/>\n'
    # The sun, top left, below the clouds.
    for i in range(12):
        a = i * math.pi / 6
        out += line(f"M{80 + 58 * math.cos(a):.1f} {80 + 58 * math.sin(a):.1f} "
                    f"L{80 + 76 * math.cos(a):.1f} {80 + 76 * math.sin(a):.1f}", base("yellow"), 8)
    out += circle(80, 80, 44, base("yellow"))
    out += circle(66, 66, 14, light("yellow"), outline=False)
    # Hills behind, the meadow in front, the pavement along the road.
    out += path("M-10 330 Q120 220 300 290 Q430 330 560 260 Q720 190 860 270 Q920 300 970 280 "
                "V660 H-10 Z", light("green"))
    out += path("M-10 360 Q200 320 420 352 Q640 384 970 340 V660 H-10 Z", base("green"))
    out += path("M-10 420 Q300 400 600 424 Q800 440 970 420 V660 H-10 Z", shade("green"),
                outline=False)
    out += path("M-10 360 Q200 320 420 352 Q640 384 970 340", "none")
    out += rounded(-10, 512, w + 20, 50, 6, base("cream"))
    for x in range(40, w, 80):
        out += line(f"M{x} 516 V558", shade("cream"), 3)
    out += tree(45, 250, 34) + tree(880, 230, 40) + tree(95, 430, 30) + tree(905, 455, 28)
    for x, y in ((200, 340), (700, 350), (420, 515), (640, 510)):
        out += path(f"M{x - 24} {y} Q{x - 24} {y - 24} {x} {y - 22} Q{x + 26} {y - 26} {x + 26} {y} Z",
                    base("green"))
    return document(w, h, 2, out)


def road():
    w, h = 960, 90
    out = f'<rect width="{w}" height="{h}" fill="{shade("steel")}"/>\n'
    out += f'<rect y="78" width="{w}" height="12" fill="{base("steel")}"/>\n'
    for x in range(20, w, 100):
        out += rounded(x, 44, 56, 9, 4.5, base("white"), width=2)
    out += rounded(-10, 0, w + 20, 12, 0, light("steel"))
    return document(w, h, 2, out)


def awning(x0, x1, y0, y1, colour):
    """Stripes of `colour` and white, with a scalloped edge."""
    n = 6
    step = (x1 - x0) / n
    out = rounded(x0, y0, x1 - x0, y1 - y0, 6, base("white"))
    for i in range(0, n, 2):
        out += f'<rect x="{x0 + i * step + 1.5:.1f}" y="{y0 + 1.5}" width="{step:.1f}" ' \
               f'height="{y1 - y0 - 3}" fill="{base(colour)}"/>\n'
    scallops = f"M{x0} {y1 - 2}" + "".join(
        f" Q{x0 + (i + 0.5) * step:.1f} {y1 + 14} {x0 + (i + 1) * step:.1f} {y1 - 2}"
        for i in range(n))
    fills = "".join(path(f"M{x0 + i * step:.1f} {y1 - 2} Q{x0 + (i + 0.5) * step:.1f} {y1 + 14} "
                         f"{x0 + (i + 1) * step:.1f} {y1 - 2} Z",
                         base(colour) if i % 2 == 0 else base("white"), outline=False)
                    for i in range(n))
    return out + fills + line(scallops, OUTLINE, LINE) + rounded(x0, y0, x1 - x0, y1 - y0, 6, "none")


def shop(colour, dish):
    """A little shop with a striped awning and its dish, big, on the roof."""
    w, h = 180, 150
    out = rounded(22, 96, 136, 50, 6, base("cream"))
    out += rounded(25, 132, 130, 11, 4, shade("cream"), outline=False)
    out += rounded(36, 108, 54, 30, 5, light("blue"))
    out += line("M44 130 L56 117 M60 132 L74 117", base("white"), 4)
    out += rounded(104, 106, 38, 40, 5, base("wood"))
    out += circle(134, 127, 2.8, base("yellow"), width=2)
    out += awning(14, 166, 80, 100, colour)
    return document(w, h, 2, out + dish())


def pizza_slice():
    tip = "90 96"
    out = path(f"M34 24 Q90 4 146 24 L{tip} Z", base("yellow"))
    out += path(f"M44 32 Q90 18 136 32 L{tip} Z", light("yellow"), outline=False)
    out += path("M30 22 Q90 -2 150 22 Q152 34 140 34 Q90 16 40 34 Q28 34 30 22 Z",
                base("orange"))
    out += line(
        "M50 22 Q90 10 128 22", light("orange"), 3)
    for x, y, r in ((70, 44, 10), (108, 46, 9), (90, 68, 8)):
        out += circle(x, y, r, base("red"))
        out += circle(x - r * 0.3, y - r * 0.3, r * 0.3, light("red"), outline=False)
    out += path("M58 34 Q56 48 62 50 Q66 48 64 36 Z", light("yellow"), width=2)
    return out


def cake():
    out = rounded(40, 52, 100, 42, 12, base("pink"))
    out += rounded(43, 78, 94, 13, 6, shade("pink"), outline=False)
    out += path("M40 64 Q40 52 52 52 H128 Q140 52 140 64 Q132 72 124 64 Q116 74 106 64 "
                "Q98 74 90 64 Q82 74 74 64 Q66 74 58 64 Q50 72 40 64 Z", base("white"))
    out += rounded(58, 24, 64, 32, 10, base("pink"))
    out += path("M58 34 Q58 24 68 24 H112 Q122 24 122 34 Q114 42 106 34 Q98 42 90 34 "
                "Q82 42 74 34 Q66 42 58 34 Z", base("white"))
    out += line("M90 22 Q94 12 100 8", OUTLINE, 2.5)
    out += circle(88, 16, 9, base("red"))
    out += circle(85, 13, 3, light("red"), outline=False)
    return out


def ice_cream():
    out = path("M62 52 L90 100 L118 52 Z", base("wood"))
    out += line("M70 60 L98 86 M82 56 L106 74 M110 58 L84 86 M98 56 L76 74", shade("wood"), 3)
    out += path("M62 52 L90 100 L118 52 Z", "none")
    out += circle(72, 44, 20, light("yellow"))
    out += circle(108, 44, 20, base("pink"))
    out += circle(90, 26, 22, base("chocolate"))
    out += circle(82, 18, 6, light("chocolate"), outline=False)
    out += circle(100, 38, 5, light("pink"), outline=False)
    out += circle(95, 8, 7, base("red"))
    return out


def hot_dog():
    out = path("M26 60 Q26 40 50 40 H130 Q154 40 154 60 Q154 82 130 82 H50 Q26 82 26 60 Z",
               base("wood"))
    out += path("M22 54 Q22 34 44 38 H136 Q158 34 158 54 Q158 64 146 64 H34 Q22 64 22 54 Z",
                shade("red"))
    out += line("M40 46 H138", base("red"), 4)
    out += line("M40 52 L52 44 L64 52 L76 44 L88 52 L100 44 L112 52 L124 44 L136 52",
                base("yellow"), 5)
    out += path("M30 64 Q30 92 60 92 H120 Q150 92 150 64 Z", light("wood"))
    out += line("M50 84 H126", base("wood"), 4)
    return out


def spaghetti():
    out = ellipse(90, 80, 64, 18, base("white"))
    out += ellipse(90, 78, 48, 11, shade("white"), outline=False)
    out += path("M40 78 Q40 30 90 30 Q140 30 140 78 Z", base("yellow"))
    out += line("M52 70 Q60 44 80 52 Q96 60 104 44 Q112 36 124 56 M60 76 Q72 60 90 70 "
                "Q108 78 122 68 M70 46 Q86 36 100 42", shade("yellow"), 3)
    out += path("M60 44 Q90 20 120 44 Q110 54 90 48 Q70 54 60 44 Z", base("red"))
    out += circle(90, 38, 11, base("chocolate"))
    out += circle(86, 34, 3.5, light("chocolate"), outline=False)
    out += rounded(128, 6, 8, 52, 4, base("steel"))
    out += path("M124 4 V18 Q124 24 132 24 Q140 24 140 18 V4", "none")
    out += line("M129 4 V16 M135 4 V16", OUTLINE, 2.5)
    return out


def car_left():
    """The selection's little red car, driving to the left."""
    w, h = 160, 70
    out = path("M40 26 Q44 4 68 4 H104 Q122 4 126 26 Z", base("red"))
    out += path("M52 24 Q56 10 70 10 H84 V24 Z", light("blue"), width=2.5)
    out += path("M90 24 V10 H102 Q114 10 116 24 Z", light("blue"), width=2.5)
    out += path("M6 46 Q6 28 24 26 H136 Q154 26 154 44 V50 Q154 58 146 58 H14 Q6 58 6 50 Z",
                base("red"))
    out += rounded(10, 48, 140, 8, 4, shade("red"), outline=False)
    out += rounded(24, 30, 40, 5, 2.5, light("red"), outline=False)
    out += ellipse(10, 36, 5, 4, base("yellow"), width=2)
    out += rounded(146, 33, 7, 8, 3, base("orange"), width=2)
    for x in (38, 122):
        out += circle(x, 56, 12.5, base("hairBlack"))
        out += circle(x, 56, 5.5, base("steel"), width=2.5)
    return document(w, h, 2, out)


def van_body():
    """The street dishes' car body, driving to the right; its wheels turn on their own."""
    w, h = 180, 60
    arches = "M10 57 V40 Q10 28 26 26 H160 Q176 28 176 42 V57 H165 A20 20 0 0 0 125 57 " \
             "H55 A20 20 0 0 0 15 57 Z"
    out = path("M40 28 V12 Q40 3 50 3 H120 Q132 3 140 16 L150 28 Z", base("blue"))
    out += path("M48 26 V12 Q48 9 52 9 H86 V26 Z", light("blue"), width=2.5)
    out += path("M94 26 V9 H118 Q126 9 132 16 L140 26 Z", light("blue"), width=2.5)
    out += path(arches, base("blue"))
    out += rounded(56, 48, 68, 7, 3.5, shade("blue"), outline=False)
    out += rounded(30, 32, 60, 5, 2.5, light("blue"), outline=False)
    out += ellipse(172, 36, 4.5, 5, base("yellow"), width=2)
    out += rounded(9, 33, 6, 9, 3, base("red"), width=2)
    out += path(arches, "none")
    return document(w, h, 2, out)


def wheel():
    w = 34
    out = circle(17, 17, 15.5, base("hairBlack"))
    out += circle(17, 17, 8, base("steel"), width=2.5)
    for i in range(3):
        a = i * 2 * math.pi / 3
        out += circle(17 + 4 * math.cos(a), 17 + 4 * math.sin(a), 1.4, OUTLINE, outline=False)
    out += line(
        "M7 11 Q10 6 15 4", light("hairBlack"), 2.5)
    return document(w, w, 2, out)


def bird_body():
    """A little round bird flying to the left; its wing flaps on its own."""
    w, h = 60, 34
    out = path("M44 18 L57 8 Q60 12 56 16 L59 20 Q58 25 52 24 Z", shade("blue"))
    out += ellipse(34, 20, 18, 12, base("blue"))
    out += path("M22 26 Q32 33 46 27 Q42 32 33 32 Q24 32 22 26 Z", light("yellow"), outline=False)
    out += circle(17, 14, 11, base("blue"))
    out += path("M7 12 L1.5 16 L7.5 19 Z", base("yellow"), width=2.5)
    out += circle(15, 12.5, 3.6, base("white"), width=2)
    out += circle(14.2, 12.5, 1.8, OUTLINE, outline=False)
    out += circle(20, 18, 2.6, light("pink"), outline=False)
    out += line("M14 5.5 Q18 4 22 5", light("blue"), 2.5)
    return document(w, h, 2, out)


def bird_wing():
    """The wing, pivoting at the middle of its lower edge."""
    w, h = 40, 14
    out = path("M6 12 Q4 4 16 2.5 Q30 1 38 6 Q34 8 30 8 Q34 11 26 12 Z", shade("blue"))
    out += line("M14 7 Q22 5 30 6", light("blue"), 2.5)
    return document(w, h, 2, out)


def cloud():
    w, h = 150, 60
    out = path(puff(75, 31, 142, 52), base("white"))
    out += path("M12 48 Q40 54 75 50 Q112 54 138 48 Q138 56 128 56 H22 Q12 56 12 48 Z",
                shade("white"), outline=False)
    out += ellipse(52, 20, 12, 4, light("blue"), outline=False)
    out += path(puff(75, 31, 142, 52), "none")
    return document(w, h, 2, out)


def hand():
    """A pointing hand, its finger down at the shop to tap."""
    w, h = 60, 70
    out = rounded(13, 2, 34, 13, 5, base("blue"))
    out += rounded(16, 4, 12, 4, 2, light("blue"), outline=False)
    out += path("M11 18 Q11 13 17 13 H44 Q50 13 50 19 V34 Q50 43 41 43 H37 V60 Q37 67 29.5 67 "
                "Q22 67 22 60 V43 H19 Q11 43 11 34 Z", base("skin"))
    out += line("M37 24 V38 M44 22 V36", shade("skin"), 3)
    out += path("M12 24 Q3 27 6 35 Q9 40 19 35", base("skin"))
    out += rounded(25.5, 55, 8, 8, 3.5, light("skin"), width=2)
    return document(w, h, 2, out)


PICTURES = {
    "adLoading/bg": splash_background,
    "scenes/mainPage/bg": main_background,
    "scenes/mainPage/floor": floor,
    "scenes/mainPage/titleSpoon": title_spoon,
    "scenes/selection/bg": selection_background,
    "scenes/selection/road": road,
    "scenes/selection/pizza": lambda: shop("red", pizza_slice),
    "scenes/selection/cake": lambda: shop("pink", cake),
    "scenes/selection/iceCream": lambda: shop("blue", ice_cream),
    "scenes/selection/hotDog": lambda: shop("orange", hot_dog),
    "scenes/selection/spaghetti": lambda: shop("green", spaghetti),
    "scenes/selection/car": car_left,
    "scenes/selection/cloud": cloud,
    "scenes/selection/hand": hand,
    "scenes/car/body": van_body,
    "scenes/car/wheel": wheel,
    "scenes/bird/body": bird_body,
    "scenes/bird/wing": bird_wing,
}


def main():
    out = Path(sys.argv[1])
    for name, draw in PICTURES.items():
        target = out / f"{name}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(draw())


if __name__ == "__main__":
    main()
