"""The props of the cake and the ice cream: ingredients, bowls, tools and machines, drawn at
twice their layout size, plus the pictures both dishes share (the plate and the tick).

Run as `python3 sweets_props.py OUTDIR`; writes OUTDIR/scenes/... for every prop.
"""
import sys
from pathlib import Path

import svg
from palette import OUTLINE, OUTLINE_2X, base, light, shade

SW = OUTLINE_2X
BLUEBERRY = "#4a5fd0"
LEMON = "#fff2b0"
BATTER = "#f6dc9a"
OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")


def ol(shape, fill, sw=SW, extra=""):
    return svg.outlined(shape, fill, sw, extra)


def pl(shape, fill, extra=""):
    return svg.plain(shape, fill, extra)


def line(d, width=SW, colour=OUTLINE):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')


def ell(cx, cy, rx, ry):
    return f'ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"'


def rect(x, y, w, h, r):
    return f'rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"'


def circ(cx, cy, r):
    return f'circle cx="{cx}" cy="{cy}" r="{r}"'


def path(d):
    return f'path d="{d}"'


def write(name, width, height, body):
    target = (OUT / "scenes" / name).with_suffix(".svg")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(svg.document(width, height, body))


# ---- small shared shapes -------------------------------------------------------------

def egg(w, h):
    cx = w / 2
    d = (f"M{cx} {8} C{w - 10} {8} {w - 6} {h * 0.62} {w - 8} {h * 0.7} "
         f"C{w - 14} {h - 6} {14} {h - 6} {8} {h * 0.7} C{6} {h * 0.62} {10} {8} {cx} {8} Z")
    return (ol(path(d), "#fbe9cf")
            + pl(path(f"M{w - 16} {h * 0.55} C{w - 18} {h * 0.82} {w * 0.6} {h - 16} {cx} {h - 14} "
                      f"C{w * 0.78} {h - 24} {w - 26} {h * 0.8} {w - 16} {h * 0.55} Z"), "#eed2ac")
            + pl(ell(w * 0.36, h * 0.3, w * 0.1, h * 0.12), "#fffaf0"))


def carton(w, h, body, shade_, cap, symbol):
    """A milk or cream carton: gabled top, a coloured band and a picture on it."""
    m = 10
    top = h * 0.28
    s = ""
    s += ol(path(f"M{m} {top} L{w * 0.25} {m + 14} L{w * 0.75} {m + 14} L{w - m} {top} "
                 f"L{w - m} {h - m - 10} Q{w - m} {h - m} {w - m - 10} {h - m} L{m + 10} {h - m} "
                 f"Q{m} {h - m} {m} {h - m - 10} Z"), body)
    s += pl(rect(w * 0.62, top + 6, w * 0.3, h - top - m - 14, 10), shade_)
    s += ol(path(f"M{m} {top} L{w * 0.25} {m + 14} L{w * 0.75} {m + 14} L{w - m} {top} Z"), cap)
    s += ol(rect(w * 0.3, m, w * 0.4, 20, 6), cap)
    s += symbol
    return s


def drop(cx, cy, r, fill):
    return ol(path(f"M{cx} {cy - r * 1.6} C{cx + r * 0.4} {cy - r} {cx + r} {cy - r * 0.4} {cx + r} {cy + r * 0.1} "
                   f"A{r} {r} 0 0 1 {cx - r} {cy + r * 0.1} C{cx - r} {cy - r * 0.4} {cx - r * 0.4} {cy - r} {cx} {cy - r * 1.6} Z"),
              fill)


def whisk(w, h):
    """A balloon whisk, handle up, wires down."""
    cx = w / 2
    hw = w * 0.16
    s = ""
    wires = [0.45, 0.28, 0.1]
    s += ol(path(f"M{cx - hw * 0.8} {h * 0.42} C{cx - w * 0.46} {h * 0.7} {cx - w * 0.4} {h - 10} {cx} {h - 10} "
                 f"C{cx + w * 0.4} {h - 10} {cx + w * 0.46} {h * 0.7} {cx + hw * 0.8} {h * 0.42} Z"), "none")
    for f in wires[1:]:
        s += line(f"M{cx - hw * 0.5} {h * 0.42} C{cx - w * f} {h * 0.72} {cx - w * f} {h - 14} {cx} {h - 12} "
                  f"C{cx + w * f} {h - 14} {cx + w * f} {h * 0.72} {cx + hw * 0.5} {h * 0.42}", SW * 0.8)
    s += line(f"M{cx} {h * 0.42} L{cx} {h - 12}", SW * 0.8)
    s += ol(rect(cx - hw, 10, hw * 2, h * 0.36, hw), base("red"))
    s += pl(rect(cx - hw * 0.55, 22, hw * 0.45, h * 0.26, hw * 0.3), light("red"))
    s += ol(rect(cx - hw * 1.1, h * 0.38, hw * 2.2, h * 0.07, 6), base("steel"))
    return s


def plate_shape(w, h, cy):
    """A plate seen from the side a little, centred at height `cy` and kept inside the picture."""
    ry = min(cy, h - cy) - 6
    return (ol(ell(w / 2, cy, w / 2 - 6, ry), base("white"))
            + pl(ell(w / 2, cy + ry * 0.15, w * 0.34, ry * 0.6), shade("white"))
            + line(f"M{w * 0.2} {cy - ry * 0.35} Q{w * 0.3} {cy - ry * 0.65} {w * 0.45} {cy - ry * 0.7}",
                   SW * 0.8, light("blue")))


def bowl(w, h, colour, fill=None):
    """A whole bowl seen a little from above: rim ellipse, inside, round body."""
    rim = h * 0.28
    s = ol(path(f"M{8} {rim} Q{12} {h - 8} {w / 2} {h - 8} Q{w - 12} {h - 8} {w - 8} {rim} Z"), base(colour))
    s += pl(path(f"M{w * 0.62} {rim + 14} Q{w - 28} {rim + 10} {w - 24} {rim + 10} "
                 f"Q{w - 36} {h - 24} {w * 0.6} {h - 20} Z"), shade(colour))
    s += ol(ell(w / 2, rim, w / 2 - 8, rim - 6), light(colour))
    s += pl(ell(w / 2, rim + 3, w / 2 - 24, rim - 16), fill or shade(colour))
    return s


def sponge(w, h, top_cy, top_ry, body, side_shade, top, rx=None):
    """A round cake: side band with a rounded bottom, top ellipse."""
    rx = rx or w / 2 - 8
    cx = w / 2
    bottom = h - 10
    s = ol(path(f"M{cx - rx} {top_cy} L{cx - rx} {bottom - top_ry} "
                f"A{rx} {top_ry} 0 0 0 {cx + rx} {bottom - top_ry} L{cx + rx} {top_cy} Z"), body)
    s += pl(path(f"M{cx + rx * 0.45} {top_cy + top_ry * 0.9} L{cx + rx * 0.45} {bottom - 4} "
                 f"A{rx} {top_ry} 0 0 0 {cx + rx - 3} {bottom - top_ry} L{cx + rx - 3} {top_cy} Z"),
            side_shade)
    s += ol(ell(cx, top_cy, rx, top_ry), top)
    return s


# ---- the cake's props -----------------------------------------------------------------

def chocolate_bar():
    w, h = 160, 160
    s = ol(rect(24, 14, 112, 132, 14), base("chocolate"))
    for i in range(3):
        for j in range(2):
            s += ol(rect(36 + j * 46, 26 + i * 32, 40, 26, 6), light("chocolate"), SW * 0.6)
            s += pl(rect(40 + j * 46, 40 + i * 32, 34, 8, 3), base("chocolate"))
    s += ol(path("M18 100 L142 92 L142 138 Q142 150 130 150 L30 150 Q18 150 18 138 Z"), base("red"))
    s += pl(path("M18 122 L142 116 L142 128 L18 134 Z"), light("red"))
    s += ol(path("M18 100 L142 92 L142 138 Q142 150 130 150 L30 150 Q18 150 18 138 Z"), "none")
    return w, h, s


def baking_powder():
    w, h = 140, 180
    s = ol(rect(14, 30, 112, 140, 14), base("blue"))
    s += pl(rect(86, 40, 30, 120, 8), shade("blue"))
    s += ol(rect(10, 14, 120, 28, 10), base("yellow"))
    s += ol(rect(30, 70, 80, 70, 30), base("white"), SW * 0.8)
    for x, y, r in [(52, 112, 12), (74, 100, 16), (92, 116, 10), (62, 92, 8)]:
        s += ol(circ(x, y, r), light("blue"), SW * 0.5)
    return w, h, s


def milk_carton():
    w, h = 140, 200
    return w, h, carton(w, h, base("white"), shade("white"), base("blue"),
                        drop(w * 0.45, h * 0.64, 20, light("blue")))


def cream_carton():
    """A pink carton with a dollop of whipped cream on it."""
    w, h = 140, 200
    dollop = ol(path("M34 150 Q26 150 28 140 Q30 126 44 126 Q44 110 60 108 Q66 92 80 96 Q96 98 94 112 "
                     "Q110 114 110 128 Q116 134 112 144 Q110 150 102 150 Z"), base("white"))
    dollop += pl(ell(88, 138, 14, 6), shade("white"))
    dollop += line("M48 138 Q62 128 76 136 Q88 142 98 132", SW * 0.6)
    return w, h, carton(w, h, base("pink"), shade("pink"), base("white"), dollop)


def cream_jug():
    w, h = 160, 180
    s = ol(path("M30 40 L120 40 Q132 40 130 56 L122 150 Q120 168 100 168 L52 168 Q32 168 30 150 Z"),
           base("white"))
    s += line("M128 62 Q156 64 152 96 Q148 122 124 124", SW * 1.6)
    s += line("M128 62 Q150 66 147 96 Q144 118 124 120", SW * 0.6, base("white"))
    s += pl(path("M92 52 L120 52 L112 150 Q110 158 98 158 Z"), shade("white"))
    s += ol(path("M22 30 Q22 18 36 20 L118 20 Q132 20 132 34 L132 40 L22 44 Z"), base("cream"))
    s += ol(path("M22 34 L8 26 L24 46 Z"), base("cream"), SW * 0.8)
    s += ol(ell(76, 30, 50, 8), light("cream"), SW * 0.6)
    s += ol(rect(46, 80, 50, 50, 16), base("pink"), SW * 0.8)
    return w, h, s


def butter_plate():
    w, h = 180, 120
    s = plate_shape(w, h, 74)
    s += ol(path("M40 50 L120 38 L150 56 L150 84 L70 96 L40 78 Z"), base("yellow"))
    s += pl(path("M70 96 L150 84 L150 70 L70 82 Z"), shade("yellow"))
    s += ol(path("M40 50 L120 38 L150 56 L70 68 Z"), light("yellow"))
    s += line("M70 68 L70 96", SW * 0.8)
    return w, h, s


def sugar_jar():
    w, h = 160, 160
    s = ol(rect(24, 40, 112, 110, 26), "#e8f6fb")
    for (x, y) in [(38, 104), (68, 110), (98, 104), (52, 78), (84, 80), (112, 82), (38, 126), (72, 128),
                   (100, 126)]:
        s += ol(rect(x, y, 22, 20, 5), base("white"), SW * 0.5)
    s += pl(rect(108, 52, 14, 70, 7), "#fffffff0")
    s += ol(rect(18, 16, 124, 30, 12), base("pink"))
    s += pl(rect(30, 22, 50, 8, 4), light("pink"))
    return w, h, s


def syrup_bottle():
    w, h = 120, 200
    s = ol(path("M46 20 L74 20 L74 44 L48 44 Z"), base("red"))
    s += ol(path("M52 4 L68 4 L64 22 L56 22 Z"), base("red"), SW * 0.7)
    s += ol(path("M40 44 L80 44 Q106 60 106 96 L106 172 Q106 190 88 190 L32 190 Q14 190 14 172 L14 96 Q14 60 40 44 Z"),
            base("chocolate"))
    s += pl(path("M80 60 Q96 72 96 100 L96 176 Q96 182 88 182 L82 182 Z"), shade("chocolate"))
    s += pl(rect(26, 70, 12, 60, 6), light("chocolate"))
    s += ol(rect(24, 110, 72, 50, 12), base("cream"), SW * 0.8)
    s += drop(60, 138, 10, base("chocolate"))
    return w, h, s


def big_bowl_back():
    w, h = 420, 120
    s = ol(ell(210, 60, 204, 54), base("blue"))
    s += ol(ell(210, 62, 184, 40), shade("blue"), SW * 0.8)
    s += pl(ell(210, 74, 160, 26), BATTER)
    s += pl(ell(170, 70, 50, 8), light("yellow"))
    return w, h, s


def big_bowl_front():
    w, h = 400, 180
    s = ol(path("M6 22 Q200 108 394 22 Q396 112 322 154 Q270 176 200 176 Q130 176 78 154 Q4 112 6 22 Z"),
           base("blue"))
    s += pl(path("M300 70 Q360 40 380 34 Q372 108 310 146 Q290 154 270 158 Q330 110 300 70 Z"), shade("blue"))
    s += pl(path("M40 66 Q60 74 90 84 Q84 104 96 130 Q52 108 40 66 Z"), light("blue"))
    s += line("M6 22 Q200 108 394 22")
    return w, h, s


def small_bowl():
    w, h = 260, 140
    return w, h, bowl(w, h, "purple", base("cream"))


def hand_mixer():
    w, h = 200, 300
    s = ""
    for x in (72, 128):
        s += line(f"M{x} 150 L{x} 250", SW * 1.6)
        s += line(f"M{x} 150 L{x} 250", SW * 0.6, base("steel"))
        s += ol(path(f"M{x} 220 C{x - 30} 240 {x - 24} 292 {x} 292 C{x + 24} 292 {x + 30} 240 {x} 220 Z"), "none",
                SW * 0.8)
        s += line(f"M{x} 220 C{x - 10} 250 {x - 8} 288 {x} 290 C{x + 8} 288 {x + 10} 250 {x} 220", SW * 0.6)
    s += ol(path("M20 90 Q20 60 60 60 L150 60 Q184 60 184 96 L184 140 Q184 160 164 160 L40 160 Q20 160 20 140 Z"),
            base("orange"))
    s += pl(path("M120 130 L176 130 L176 144 Q176 152 164 152 L120 152 Z"), shade("orange"))
    s += ol(path("M54 60 L54 30 Q54 12 76 12 L136 12 Q158 12 158 30 L158 60 L136 60 L136 34 L76 34 L76 60 Z"),
            base("orange"))
    s += pl(rect(32, 74, 60, 12, 6), light("orange"))
    s += ol(circ(150, 108, 14), base("yellow"), SW * 0.8)
    return w, h, s


def oven():
    w, h = 440, 400
    s = ol(rect(8, 8, 424, 384, 30), base("red"))
    s += pl(rect(360, 90, 60, 290, 16), shade("red"))
    s += ol(rect(8, 8, 424, 70, 30), light("red"))
    for x in (70, 140, 300, 370):
        s += ol(circ(x, 43, 18), base("white"), SW * 0.8)
        s += line(f"M{x} 43 L{x} 30", SW * 0.7)
    s += ol(rect(190, 28, 60, 30, 8), base("yellow"), SW * 0.8)
    # the inside, seen when the door swings open
    s += ol(rect(40, 110, 360, 260, 20), "#5a3420")
    s += line("M60 250 L380 250", SW * 0.8, base("steel"))
    s += pl(rect(60, 126, 320, 20, 10), "#ff9c4a80")
    return w, h, s


def oven_door():
    w, h = 360, 280
    s = ol(rect(6, 6, 348, 268, 24), base("red"))
    s += pl(rect(290, 30, 52, 232, 14), shade("red"))
    s += line("M70 34 L290 34", SW * 1.8)
    s += line("M70 34 L290 34", SW * 0.8, base("steel"))
    s += ol(rect(40, 64, 280, 180, 22), "#6b3d22")
    s += pl(rect(54, 78, 252, 150, 16), "#8a5230")
    s += pl(path("M70 210 L110 96 L150 96 L110 210 Z"), "#ffffff40")
    s += pl(path("M130 210 L160 130 L180 130 L150 210 Z"), "#ffffff30")
    s += pl(ell(180, 200, 90, 18), "#ffb75c90")
    return w, h, s


def baked_cake():
    w, h = 360, 240
    s = sponge(w, h, 40, 28, base("wood"), shade("wood"), light("wood"))
    s += pl(ell(150, 34, 70, 10), "#f6d3a4")
    return w, h, s


def cake_cream():
    w, h = 360, 80
    d = "M10 40 A170 28 0 0 1 350 40 L350 50 "
    xs = [350, 318, 290, 256, 220, 184, 150, 116, 84, 50, 10]
    for i in range(len(xs) - 1):
        a, b = xs[i], xs[i + 1]
        depth = 74 if i % 2 == 0 else 60
        d += f"Q{a - 4} {depth} {(a + b) / 2} {depth} Q{b + 4} {depth} {b} 52 "
    d += "Z"
    s = ol(path(d), base("white"))
    s += pl(ell(150, 34, 90, 12), shade("white"))
    s += pl(ell(120, 28, 40, 6), "#ffffff")
    return w, h, s


def cream_bag():
    w, h = 160, 220
    s = ol(path("M80 212 L66 184 L94 184 Z"), base("steel"))
    s += ol(path("M24 34 Q20 20 40 18 L120 18 Q140 20 136 34 L94 186 L66 186 Z"), base("pink"))
    s += pl(path("M104 34 L130 34 L92 176 L84 176 Z"), shade("pink"))
    s += pl(path("M44 40 L60 40 L74 120 L66 120 Z"), light("pink"))
    s += ol(rect(18, 8, 124, 28, 12), base("white"))
    return w, h, s


def ship():
    w, h = 240, 120
    s = ol(rect(100, 14, 34, 40, 6), base("red"))
    s += ol(rect(60, 38, 110, 30, 8), base("white"))
    for x in (76, 104, 132):
        s += ol(circ(x, 53, 6), light("blue"), SW * 0.5)
    s += ol(path("M8 64 L232 64 Q220 110 190 110 L50 110 Q20 110 8 64 Z"), base("blue"))
    s += pl(path("M20 84 L222 84 L216 96 L26 96 Z"), base("white"))
    return w, h, s


def plate():
    w, h = 600, 400
    s = ol(ell(300, 200, 292, 192), base("white"))
    s += pl(ell(300, 212, 220, 140), shade("white"))
    s += ol(ell(300, 206, 214, 134), base("white"), SW * 0.7)
    s += line("M90 130 Q130 60 230 36", SW, light("blue"))
    return w, h, s


def tick():
    w, h = 180, 120
    s = ol(rect(6, 6, 168, 108, 40), base("green"))
    s += pl(rect(20, 74, 140, 30, 14), shade("green"))
    s += pl(rect(30, 16, 70, 14, 7), light("green"))
    s += line("M56 60 L80 84 L126 36", SW * 3.2)
    s += line("M56 60 L80 84 L126 36", SW * 1.8, base("white"))
    return w, h, s


def popup_cake():
    w, h = 320, 240
    s = sponge(w, h, 70, 40, base("pink"), shade("pink"), light("pink"))
    for i, x in enumerate([60, 100, 140, 180, 220, 260]):
        y = 112 + (10 if 80 < x < 240 else 0)
        s += ol(circ(x, y + 4, 14), base("white"), SW * 0.7)
    s += line("M40 170 Q160 210 280 170", SW * 1.6, base("white"))
    for x, c in [(110, "blue"), (160, "yellow"), (210, "green")]:
        s += ol(rect(x - 9, 20, 18, 50, 6), base(c), SW * 0.8)
        s += ol(path(f"M{x} 0 Q{x + 10} 12 {x} 20 Q{x - 10} 12 {x} 0 Z"), base("orange"), SW * 0.6)
    s += ol(circ(250, 64, 14), base("red"), SW * 0.8)
    s += ol(circ(76, 64, 14), base("red"), SW * 0.8)
    return w, h, s


# ---- the ice cream's props ------------------------------------------------------------

def cutting_board():
    w, h = 480, 280
    s = ol(rect(10, 20, 400, 250, 40), base("wood"))
    s += ol(path("M400 110 L450 110 Q472 110 472 134 L472 156 Q472 180 450 180 L400 180 Z"), base("wood"))
    s += ol(circ(446, 145, 12), shade("wood"), SW * 0.6)
    s += pl(rect(30, 230, 360, 24, 12), shade("wood"))
    for y in (70, 130, 190):
        s += line(f"M70 {y} Q200 {y - 8} 330 {y}", SW * 0.5, shade("wood"))
    return w, h, s


def strawberry(cx, cy, r, sw=SW):
    s = ol(path(f"M{cx} {cy + r * 1.2} C{cx - r * 1.4} {cy + r * 0.2} {cx - r * 1.1} {cy - r * 0.9} {cx} {cy - r * 0.7} "
                f"C{cx + r * 1.1} {cy - r * 0.9} {cx + r * 1.4} {cy + r * 0.2} {cx} {cy + r * 1.2} Z"), base("red"), sw)
    for dx, dy in [(-0.4, -0.1), (0.3, 0.0), (-0.1, 0.4), (0.45, 0.45), (-0.5, 0.35), (0.05, -0.35)]:
        s += pl(ell(cx + dx * r, cy + dy * r, r * 0.07, r * 0.11), base("yellow"))
    s += ol(path(f"M{cx - r * 0.7} {cy - r * 0.8} L{cx - r * 0.2} {cy - r * 0.6} L{cx} {cy - r * 1.0} "
                 f"L{cx + r * 0.2} {cy - r * 0.6} L{cx + r * 0.7} {cy - r * 0.8} L{cx + r * 0.3} {cy - r * 0.45} "
                 f"L{cx - r * 0.3} {cy - r * 0.45} Z"), base("green"), sw * 0.8)
    return s


def strawberry_half(cx, cy, r, sw=SW):
    s = ol(path(f"M{cx} {cy + r} C{cx - r * 1.3} {cy + r * 0.2} {cx - r * 1.1} {cy - r * 0.8} {cx} {cy - r * 0.7} "
                f"C{cx + r * 1.1} {cy - r * 0.8} {cx + r * 1.3} {cy + r * 0.2} {cx} {cy + r} Z"), base("red"), sw)
    s += pl(path(f"M{cx} {cy + r * 0.7} C{cx - r * 0.9} {cy + r * 0.1} {cx - r * 0.8} {cy - r * 0.5} {cx} {cy - r * 0.45} "
                 f"C{cx + r * 0.8} {cy - r * 0.5} {cx + r * 0.9} {cy + r * 0.1} {cx} {cy + r * 0.7} Z"), light("red"))
    s += pl(ell(cx, cy, r * 0.2, r * 0.4), "#ffd6d6")
    return s


def banana(w, h):
    outer = f"M16 {h * 0.28} Q{w * 0.5} {h + 14} {w - 14} {h * 0.2}"
    inner = f"Q{w * 0.52} {h * 0.42} 30 {h * 0.16}"
    return (ol(path(f"{outer} Q{w - 6} {h * 0.1} {w - 18} {h * 0.1} {inner} Z"), base("yellow"))
            + pl(path(f"M26 {h * 0.4} Q{w * 0.5} {h * 0.98} {w - 26} {h * 0.32} Q{w * 0.5} {h * 0.8} 26 {h * 0.4} Z"),
                 shade("yellow"))
            + ol(rect(w - 24, h * 0.04, 12, 16, 4), base("chocolate"), SW * 0.6)
            + ol(circ(20, h * 0.24, 5), base("chocolate"), SW * 0.5))


def slice_round(cx, cy, r, skin, flesh, centre, seeds, sw=SW):
    s = ol(circ(cx, cy, r), skin, sw)
    s += pl(circ(cx, cy, r * 0.82), flesh)
    s += pl(circ(cx, cy, r * 0.3), centre)
    if seeds:
        for i in range(8):
            import math
            a = i * math.pi / 4
            s += pl(ell(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, r * 0.06, r * 0.06), seeds)
    return s


def orange_slice(cx, cy, r, sw=SW):
    import math
    s = ol(circ(cx, cy, r), base("orange"), sw)
    s += pl(circ(cx, cy, r * 0.84), light("yellow"))
    for i in range(8):
        a = i * math.pi / 4
        b = a + math.pi / 4
        s += pl(path(f"M{cx} {cy} L{cx + math.cos(a + 0.12) * r * 0.74} {cy + math.sin(a + 0.12) * r * 0.74} "
                     f"A{r * 0.74} {r * 0.74} 0 0 1 {cx + math.cos(b - 0.12) * r * 0.74} "
                     f"{cy + math.sin(b - 0.12) * r * 0.74} Z"), base("orange"))
    return s


def blueberry(cx, cy, r, sw=SW):
    return (ol(circ(cx, cy, r), BLUEBERRY, sw)
            + pl(circ(cx - r * 0.35, cy - r * 0.35, r * 0.25), "#8e9cf0")
            + ol(path(f"M{cx - r * 0.25} {cy - r * 0.8} L{cx} {cy - r * 0.6} L{cx + r * 0.25} {cy - r * 0.8}"), "none",
                 sw * 0.6))


def kiwi_whole(w, h):
    s = ol(ell(70, 62, 58, 46), "#9a6b3a")
    s += pl(ell(84, 76, 34, 22), "#7e5528")
    s += pl(ell(52, 42, 14, 8), "#b88a55")
    return s + slice_round(150, 64, 42, "#9a6b3a", base("green"), "#f2f6d8", "#2d1b12")


def fruits():
    """The five boards' fruits, whole (200 x 120) and cut (220 x 100)."""
    whole, cut = {}, {}
    whole["strawberry"] = strawberry(70, 62, 44) + strawberry(140, 66, 40)
    cut["strawberry"] = "".join(strawberry_half(x, 52, 30) for x in (40, 110, 180))
    whole["banana"] = banana(200, 120)
    cut["banana"] = "".join(slice_round(x, 50, 30, base("cream"), light("yellow"), base("cream"),
                                        shade("chocolate")) for x in (40, 110, 180))
    whole["kiwi"] = kiwi_whole(200, 120)
    cut["kiwi"] = "".join(slice_round(x, 50, 30, "#9a6b3a", base("green"), "#f2f6d8", "#2d1b12")
                          for x in (40, 110, 180))
    whole["orange"] = (ol(circ(100, 62, 52), base("orange")) + pl(circ(120, 78, 28), shade("orange"))
                       + pl(circ(80, 42, 12), light("orange"))
                       + ol(path("M100 12 Q120 0 134 10 Q118 22 100 12 Z"), base("green"), SW * 0.7))
    cut["orange"] = "".join(orange_slice(x, 50, 30) for x in (40, 110, 180))
    whole["blueberry"] = "".join(blueberry(x, y, 24) for x, y in
                                 [(50, 76), (98, 84), (146, 76), (74, 40), (124, 42)])
    cut["blueberry"] = "".join(blueberry(x, y, 16) for x, y in
                               [(24, 60), (60, 74), (96, 60), (132, 76), (168, 62), (198, 74), (80, 32), (150, 34)])
    return whole, cut


BOARD_FRUITS = ["strawberry", "banana", "kiwi", "orange", "blueberry"]


def knife():
    w, h = 100, 220
    s = ol(rect(30, 8, 40, 92, 16), base("wood"))
    s += pl(rect(54, 16, 10, 76, 5), shade("wood"))
    s += ol(circ(50, 32, 5), base("steel"), SW * 0.5)
    s += ol(circ(50, 72, 5), base("steel"), SW * 0.5)
    s += ol(path("M26 100 L74 100 L74 150 Q74 196 50 212 Q32 196 28 160 Z"), base("steel"))
    s += pl(path("M60 104 L70 104 L70 150 Q70 184 54 202 Q62 170 60 104 Z"), light("steel"))
    return w, h, s


def blender_jar():
    w, h = 220, 280
    s = ol(path("M30 40 L190 40 L172 274 L48 274 Z"), "#e4f4fb")
    s += pl(path("M54 150 L166 150 L160 262 L60 262 Z"), "#ffd0dc")
    s += pl(path("M150 56 L170 56 L158 250 L146 250 Z"), "#ffffffc0")
    s += line("M30 40 L190 40 L172 274 L48 274 Z")
    s += ol(path("M190 70 L206 70 Q214 70 214 80 L214 150 Q214 160 204 160 L184 160"), "none", SW * 1.2)
    s += ol(rect(20, 14, 180, 30, 12), base("purple"))
    s += ol(rect(92, 4, 36, 14, 6), base("purple"), SW * 0.7)
    s += line("M92 252 L128 252", SW)
    return w, h, s


def blender_base():
    w, h = 260, 160
    s = ol(path("M40 4 L220 4 L244 140 Q246 152 232 152 L28 152 Q14 152 16 140 Z"), base("purple"))
    s += pl(path("M180 20 L214 20 L234 142 L196 142 Z"), shade("purple"))
    s += ol(circ(130, 84, 30), base("white"))
    s += line("M130 84 L130 62", SW)
    for x in (60, 200):
        s += ol(circ(x, 84, 10), base("yellow"), SW * 0.6)
    return w, h, s


def fruit_plate():
    w, h = 220, 120
    s = plate_shape(w, h, 66)
    s += strawberry_half(60, 56, 22)
    s += orange_slice(120, 60, 22)
    s += slice_round(170, 56, 20, "#9a6b3a", base("green"), "#f2f6d8", "#2d1b12")
    s += blueberry(92, 80, 12) + blueberry(146, 84, 12)
    s += slice_round(40, 84, 16, base("cream"), light("yellow"), base("cream"), shade("chocolate"))
    return w, h, s


def machine():
    w, h = 440, 480
    s = ol(rect(10, 10, 420, 460, 40), base("white"))
    s += pl(rect(360, 40, 56, 410, 24), shade("white"))
    s += ol(rect(10, 10, 420, 150, 40), light("pink"))
    s += pl(rect(30, 120, 380, 30, 10), base("pink"))
    s += ol(circ(120, 80, 26), base("yellow"), SW * 0.8)
    s += ol(circ(200, 80, 26), base("blue"), SW * 0.8)
    s += ol(circ(280, 80, 26), base("green"), SW * 0.8)
    # the alcove where the cone is filled, and the spout
    s += ol(path("M90 200 L350 200 L350 476 L90 476 Z"), "#cfe0ea")
    s += pl(rect(110, 214, 40, 240, 16), "#e4eff5")
    s += ol(path("M180 196 L260 196 L248 280 Q220 306 192 280 Z"), base("steel"))
    s += ol(rect(196, 278, 48, 64, 14), shade("steel"), SW * 0.8)
    s += pl(rect(206, 290, 10, 40, 5), light("steel"))
    return w, h, s


def hopper():
    w, h = 160, 120
    s = ol(path("M10 14 L150 14 L112 110 L48 110 Z"), base("steel"))
    s += pl(path("M112 22 L140 22 L108 100 L92 100 Z"), shade("steel"))
    s += ol(ell(80, 18, 70, 12), "#6f7c88")
    return w, h, s


def lever():
    w, h = 120, 120
    s = ol(rect(6, 60, 50, 40, 12), base("steel"))
    s += line("M40 78 L86 30", SW * 3.4)
    s += line("M40 78 L86 30", SW * 1.8, base("steel"))
    s += ol(circ(90, 28, 22), base("red"))
    s += pl(circ(84, 20, 7), light("red"))
    return w, h, s


def mixture():
    w, h = 120, 80
    s = ol(path("M60 6 C90 6 114 30 112 52 C110 72 88 76 60 76 C32 76 10 72 8 52 C6 30 30 6 60 6 Z"),
           base("pink"))
    s += pl(ell(44, 30, 16, 9), light("pink"))
    return w, h, s


def cone(w, h, rim, body="wood"):
    """A waffle cone: rim band at `rim`, point at the bottom."""
    cx = w / 2
    half = w / 2 - 8
    s = ol(path(f"M{cx - half} {rim} L{cx + half} {rim} L{cx + 4} {h - 8} Q{cx} {h - 2} {cx - 4} {h - 8} Z"), base(body))
    s += pl(path(f"M{cx + half * 0.3} {rim} L{cx + half - 3} {rim} L{cx + 3} {h - 14} Z"), shade(body))
    n = 4
    clip_id = f"cone{w}x{h}"
    s += (f'<clipPath id="{clip_id}"><path d="M{cx - half} {rim} L{cx + half} {rim} L{cx} {h - 6} Z"/></clipPath>'
          f'<g clip-path="url(#{clip_id})">')
    step = (h - rim) / n
    for i in range(-n, n + 1):
        s += line(f"M{cx - half + i * step * 0.9} {rim} L{cx - half + i * step * 0.9 + (h - rim)} {h}", SW * 0.5,
                  shade(body))
        s += line(f"M{cx + half - i * step * 0.9} {rim} L{cx + half - i * step * 0.9 - (h - rim)} {h}", SW * 0.5,
                  shade(body))
    s += "</g>"
    s += ol(rect(cx - half - 4, rim - 10, half * 2 + 8, 20, 9), light(body))
    return s


def soft_serve(w, h):
    s = ol(path(f"M10 {h - 14} Q8 {h * 0.58} {w * 0.3} {h * 0.56} Q{w * 0.5} {h * 0.5} {w * 0.7} {h * 0.56} "
                f"Q{w - 8} {h * 0.58} {w - 10} {h - 14} Q{w / 2} {h - 4} 10 {h - 14} Z"), base("pink"))
    s += ol(path(f"M{w * 0.2} {h * 0.6} Q{w * 0.22} {h * 0.3} {w * 0.5} {h * 0.3} Q{w * 0.78} {h * 0.3} {w * 0.8} {h * 0.6} "
                 f"Q{w / 2} {h * 0.7} {w * 0.2} {h * 0.6} Z"), base("pink"))
    s += ol(path(f"M{w * 0.38} {h * 0.34} Q{w * 0.4} {h * 0.06} {w * 0.56} 8 Q{w * 0.52} {h * 0.2} {w * 0.66} {h * 0.34} "
                 f"Q{w / 2} {h * 0.4} {w * 0.38} {h * 0.34} Z"), base("pink"))
    s += pl(ell(w * 0.32, h * 0.7, w * 0.1, h * 0.05), light("pink"))
    return s


def machine_cone():
    return 120, 200, cone(120, 200, 20)


def scoop():
    return 160, 120, soft_serve(160, 120)


def deco_scoop(w, h):
    k = w / 120
    cx = 60 * k
    top, bottom = 36 * k, 104 * k
    rx = 52 * k
    d = (f"M{cx - rx} {bottom - 10 * k} C{cx - rx - 4 * k} {top + 10 * k} {cx - 20 * k} {top} {cx} {top} "
         f"C{cx + 20 * k} {top} {cx + rx + 4 * k} {top + 10 * k} {cx + rx} {bottom - 10 * k} "
         f"Q{cx + rx * 0.6} {bottom + 4 * k} {cx + rx * 0.3} {bottom - 4 * k} Q{cx} {bottom + 6 * k} {cx - rx * 0.3} "
         f"{bottom - 4 * k} Q{cx - rx * 0.6} {bottom + 4 * k} {cx - rx} {bottom - 10 * k} Z")
    return (ol(path(d), base("cream"), SW * k / 2)
            + pl(ell(cx - 20 * k, top + 16 * k, 12 * k, 7 * k), light("cream")))


def car():
    w, h = 200, 100
    s = ol(path("M12 70 L12 40 Q12 20 32 20 L130 20 Q140 20 148 32 L164 50 L184 54 Q194 56 194 66 L194 72 "
                "Q194 80 186 80 L20 80 Q12 80 12 70 Z"), base("white"))
    s += ol(path("M130 28 L144 50 L112 50 L112 28 Z"), light("blue"), SW * 0.7)
    s += pl(rect(14, 54, 96, 14, 4), base("pink"))
    s += ol(path("M40 20 Q40 0 62 2 Q84 0 84 20 Z"), base("pink"), SW * 0.7)
    s += ol(circ(62, 6, 6), base("red"), SW * 0.5)
    s += ol(circ(48, 80, 14), "#3a3a3a")
    s += ol(circ(156, 80, 14), "#3a3a3a")
    s += pl(circ(48, 80, 5), base("steel")) + pl(circ(156, 80, 5), base("steel"))
    return w, h, s


def popup_ice_cream():
    w, h = 200, 300
    s = cone(w, h, 150)
    s = deco_scoop(w, h).replace(base("cream"), base("pink")).replace(light("cream"), light("pink")) + s
    # a second scoop and a cherry on top
    s = (ol(path("M34 100 C28 36 62 20 100 20 C138 20 172 36 166 100 Z"), LEMON)
         + pl(ell(66, 44, 14, 8), "#fffbe0") + s)
    s += line("M100 14 Q104 4 116 2", SW * 0.8)
    s += ol(circ(100, 24, 15), base("red"))
    s += pl(circ(95, 19, 4), light("red"))
    return w, h, s


PROPS = {
    "cake/choclate.png": chocolate_bar,
    "cake/backingPowder.png": baking_powder,
    "cake/milk.png": milk_carton,
    "cake/butterPlate.png": butter_plate,
    "cake/sugar.png": sugar_jar,
    "cake/egg1.png": lambda: (120, 140, egg(120, 140)),
    "cake/egg2.png": lambda: (120, 140, egg(120, 140)),
    "cake/cream.png": cream_jug,
    "cake/chocolateBottle.png": syrup_bottle,
    "cake/bigBowlBack.png": big_bowl_back,
    "cake/bigBowlFront.png": big_bowl_front,
    "cake/smallBowlFront.png": small_bowl,
    "cake/bigMixer.png": hand_mixer,
    "cake/smallMixer.png": lambda: (140, 240, whisk(140, 240)),
    "cake/oven.png": oven,
    "cake/ovenDoor.png": oven_door,
    "cake/bakedCake.png": baked_cake,
    "cake/cakeCream.png": cake_cream,
    "cake/creamBag.png": cream_bag,
    "cake/ship.png": ship,
    "cake/popupCake.png": popup_cake,
    "plate.png": plate,
    "tick.png": tick,
    "iceCream/milk.png": milk_carton,
    "iceCream/cream.png": cream_carton,
    "iceCream/egg.png": lambda: (120, 140, egg(120, 140)),
    "iceCream/bowl.png": lambda: (400, 180, bowl(400, 180, "blue", base("cream"))),
    "iceCream/mixer.png": lambda: (140, 260, whisk(140, 260)),
    "iceCream/cuttingBoard.png": cutting_board,
    "iceCream/knife.png": knife,
    "iceCream/blenderJar.png": blender_jar,
    "iceCream/blenderBase.png": blender_base,
    "iceCream/fruitPlate.png": fruit_plate,
    "iceCream/machine.png": machine,
    "iceCream/hopper.png": hopper,
    "iceCream/lever.png": lever,
    "iceCream/mixture.png": mixture,
    "iceCream/cone.png": machine_cone,
    "iceCream/scoop.png": scoop,
    "iceCream/car.png": car,
    "iceCream/popupIceCream.png": popup_ice_cream,
}


def main():
    for name, draw in PROPS.items():
        write(name, *draw())
    whole, cut = fruits()
    for fruit in BOARD_FRUITS:
        write(f"iceCream/{fruit}.png", 200, 120, whole[fruit])
        write(f"iceCream/{fruit}Pieces.png", 220, 100, cut[fruit])
    # Layers and cells that the code fills: nothing shows until it does.
    for name in ("cake/blank.png", "iceCream/blank.png"):
        write(name, 4, 4, "")


main()
