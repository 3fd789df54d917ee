"""The five kitchens: each dish's back wall, its counter and its curtains.

Every room is drawn in layout points (y up, as the scene's layout places its props) and
written at twice the layout size. The rooms share one template: a calm wall, a band of tiles,
a window onto the street or the sea, shelves where the layout stands its ingredients; each dish
changes the tiles' colour, the window and the hints on its shelves. Big areas stay flat so the
pictures stay small.
"""
import sys
from pathlib import Path

from palette import OUTLINE, base, light, shade
from svg import document

LINE = 3  # the outline in layout points: 6 px at twice the layout size


def shape(element, fill, extra=""):
    return (
        f'<{element} fill="{fill}" stroke="{OUTLINE}" stroke-width="{LINE}" '
        f'stroke-linejoin="round" stroke-linecap="round" {extra}/>\n'
    )


def flat(element, fill, extra=""):
    return f'<{element} fill="{fill}" {extra}/>\n'


def rect(x, y, w, h, r, fill, outlined=True, extra=""):
    geometry = f'rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}"'
    return shape(geometry, fill, extra) if outlined else flat(geometry, fill, extra)


def circle(cx, cy, r, fill, outlined=True):
    geometry = f'circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"'
    return shape(geometry, fill) if outlined else flat(geometry, fill)


def ellipse(cx, cy, rx, ry, fill, outlined=True):
    geometry = f'ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}"'
    return shape(geometry, fill) if outlined else flat(geometry, fill)


def path(d, fill, outlined=True, extra=""):
    return shape(f'path d="{d}"', fill, extra) if outlined else flat(f'path d="{d}"', fill, extra)


def stroke(d, colour=OUTLINE, width=LINE):
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def picture(width, height, body, defs=""):
    """`body` drawn in layout points (y up) on a `width` x `height` node, at twice its size."""
    group = f'<g transform="matrix(2 0 0 -2 0 {2 * height})">\n{body}</g>\n'
    return document(2 * width, 2 * height, (f"<defs>{defs}</defs>\n" if defs else "") + group)


# --- pieces of a room -----------------------------------------------------------------------


def tile_pattern(name, size, fill, grout, strength=1.0):
    """Square tiles of `size` points with a thin grout line, as a fill named `name`; the
    tiles' colour lies over the grout's at `strength`, so a saturated colour can stay soft."""
    return (
        f'<pattern id="{name}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">'
        f'<rect width="{size}" height="{size}" fill="{grout}"/>'
        f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="2" fill="{grout}"/>'
        f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="2" fill="{fill}" '
        f'opacity="{strength}"/></pattern>'
    )


def check_pattern(name, size, one, other, strength=1.0):
    return (
        f'<pattern id="{name}" width="{2 * size}" height="{2 * size}" '
        f'patternUnits="userSpaceOnUse"><rect width="{2 * size}" height="{2 * size}" '
        f'fill="{one}"/><g opacity="{strength}"><rect width="{size}" height="{size}" '
        f'fill="{other}"/><rect x="{size}" y="{size}" width="{size}" height="{size}" '
        f'fill="{other}"/></g></pattern>'
    )


def wall(top_colour, y0=0, y1=640):
    return rect(-10, y0, 980, y1 - y0, 0, base(top_colour), False)


def tiles(pattern, y0, y1, x0=-10, x1=970):
    """A band of tiles with a wooden rail along its top."""
    out = rect(x0, y0, x1 - x0, y1 - y0, 0, f"url(#{pattern})", False)
    out += rect(x0, y1 - 2, x1 - x0, 8, 3, light("wood"))
    return out


def shelf(x0, x1, y, fill="wood"):
    """A wooden shelf whose top is at `y`, on two round brackets."""
    out = ""
    for x in (x0 + 24, x1 - 24):
        out += path(f"M{x - 6} {y - 2} L{x - 6} {y - 26} Q{x + 12} {y - 26} {x + 14} {y - 2} Z",
                    shade(fill))
    out += rect(x0, y - 12, x1 - x0, 12, 4, base(fill))
    out += rect(x0 + 6, y - 4, x1 - x0 - 12, 2, 1, light(fill), False)
    return out


def window(x0, y0, x1, y1, view, panes=2):
    """A window with a wooden frame and a sill, looking out onto `view` (drawn in its opening)."""
    clip = f'<clipPath id="glass{x0}_{y0}"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}"/></clipPath>'
    out = rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, 8, base("white"))
    out += f'<g clip-path="url(#glass{x0}_{y0})">\n{view}</g>\n'
    out += rect(x0, y0, x1 - x0, y1 - y0, 3, "none")
    for i in range(1, panes):
        x = x0 + (x1 - x0) * i / panes
        out += rect(x - 4, y0, 8, y1 - y0, 2, base("white"))
    out += rect(x0 - 18, y0 - 16, x1 - x0 + 36, 12, 4, light("wood"))
    # a soft shine on the glass
    for i in range(panes):
        gx = x0 + (x1 - x0) * (i + 0.25) / panes
        out += path(f"M{gx} {y1 - 12} L{gx + 18} {y1 - 12} L{gx - 2} {y0 + 30} L{gx - 20} {y0 + 30} Z",
                    base("white"), False, 'opacity="0.35"')
    return clip, out


def sky(x0, y0, x1, y1, clouds=()):
    out = rect(x0, y0, x1 - x0, y1 - y0, 0, light("blue"), False)
    for cx, cy, s in clouds:
        out += cloud(cx, cy, s)
    return out


def cloud(cx, cy, s):
    out = ""
    for dx, dy, r in ((-1.0, 0, 0.7), (0, 0.35, 0.95), (1.0, 0, 0.7)):
        out += circle(cx + dx * s, cy + dy * s, r * s, base("white"), False)
    out += rect(cx - 1.6 * s, cy - 0.7 * s, 3.2 * s, 0.8 * s, 0.4 * s, base("white"), False)
    return out


def street(x0, x1, road_y, top, houses, slope=0.0):
    """Seen through a window: the road at `road_y` (where the cars' wheels run; it climbs by
    `slope` points a point to the right), houses beyond it, the sky."""

    def at(x):
        return road_y + (x - x0) * slope

    out = sky(x0, road_y - 40, x1, top + 20, [(x0 + 160, top - 40, 14), (x1 - 260, top - 60, 11)])
    for hx, w, h, colour in houses:  # far houses with little windows
        y = max(at(hx), at(hx + w)) + 14
        out += rect(hx, y - 20, w, h + 20, 6, light(colour))
        out += path(f"M{hx - 6} {y + h} L{hx + w / 2} {y + 20 + h} L{hx + w + 6} {y + h} Z",
                    base(colour))
        for i in range(int(w // 34)):
            out += rect(hx + 10 + i * 34, y + h - 28, 18, 18, 3, light("blue"))
    out += path(f"M{x0} {at(x0) + 18} L{x1} {at(x1) + 18} L{x1} {road_y - 60} L{x0} {road_y - 60} Z",
                light("green"), False)
    out += path(f"M{x0} {at(x0) + 6} L{x1} {at(x1) + 6} L{x1} {at(x1) - 60} L{x0} {at(x0) - 60} Z",
                shade("steel"), False)
    for x in range(int(x0) + 20, int(x1), 80):
        y = at(x) - 20
        out += path(f"M{x} {y} L{x + 40} {y + 40 * slope} L{x + 40} {y + 5 + 40 * slope} "
                    f"L{x} {y + 5} Z", base("white"), False)
    return out


def jar(x, y, w, h, lid, contents):
    """A little glass jar standing on a shelf at height `y`: a hint of the dish's ingredients."""
    out = rect(x - w / 2, y, w, h, w * 0.25, light("white"))
    out += rect(x - w / 2 + 3, y + 3, w - 6, h * 0.6, w * 0.2, contents, False)
    out += rect(x - w / 2 - 2, y + h - 2, w + 4, 9, 3, lid)
    return out


def plant(x, y, s=1.0):
    out = ""
    for dx, dy, r in ((-8, 20, 9), (8, 22, 10), (0, 32, 10)):
        out += circle(x + dx * s, y + dy * s, r * s, base("green"))
    out += path(f"M{x - 12 * s} {y} L{x + 12 * s} {y} L{x + 15 * s} {y + 20 * s} "
                f"L{x - 15 * s} {y + 20 * s} Z", base("orange"))
    return out


# --- curtains -------------------------------------------------------------------------------


def curtain_back(width, height, colour):
    """The curtain's rod and the ruffle behind its top: what shows when the drape sways."""
    w = (width - 12) / 4
    d = f"M6 {height - 10} L{width - 6} {height - 10} L{width - 6} {height - 26}"
    for i in range(4):
        x = width - 6 - i * w
        d += f" Q{x - w / 2} {height - 38} {x - w} {height - 26}"
    out = path(d + " Z", shade(colour))
    out += rect(2, height - 14, width - 4, 10, 5, base("wood"))
    for x in (7, width - 7):
        out += circle(x, height - 9, 6, light("wood"))
    return out


def curtain_drape(width, height, colour, tie=0.45):
    """A gathered drape, pinched by a tie-back and flaring to a round hem."""
    tie_y = height * tie
    out = path(
        f"M4 {height - 4} L{width - 4} {height - 4} Q{width * 0.66} {tie_y + 10} "
        f"{width * 0.64} {tie_y} Q{width - 2} {tie_y * 0.4} {width - 6} 6 "
        f"Q{width / 2} 14 6 6 Q2 {tie_y * 0.4} {width * 0.36} {tie_y} "
        f"Q{width * 0.34} {tie_y + 10} 4 {height - 4} Z",
        base(colour),
    )
    for fx in (0.3, 0.5, 0.7):  # folds
        out += stroke(f"M{width * fx} {height - 10} Q{width * (0.5 + (fx - 0.5) * 0.3)} "
                      f"{tie_y + 14} {width * (0.5 + (fx - 0.5) * 0.4)} {tie_y + 4}",
                      shade(colour), 3)
        out += stroke(f"M{width * (0.5 + (fx - 0.5) * 0.5)} {tie_y - 6} "
                      f"Q{width * (0.5 + (fx - 0.5) * 1.2)} {tie_y * 0.5} {width * fx} 14",
                      shade(colour), 3)
    out += ellipse(width * 0.28, height * 0.8, 5, 12, light(colour), False)
    out += rect(width * 0.3, tie_y - 6, width * 0.4, 12, 6, base("yellow"))
    out += circle(width / 2, tie_y, 7, light("yellow"))
    return out


def valance_back(width, height, colour):
    """The valance's rod and the dark band behind its top: what shows when it sways."""
    out = rect(6, height - 40, width - 12, 30, 8, shade(colour))
    out += rect(2, height - 14, width - 4, 10, 5, base("wood"))
    for x in (8, width - 8):
        out += circle(x, height - 9, 6, light("wood"))
    return out


def valance_drape(width, height, colour, swags=3):
    """A scalloped valance: round swags hanging from the top."""
    w = (width - 8) / swags
    d = f"M4 {height - 4} L{width - 4} {height - 4} L{width - 4} {height * 0.45}"
    for i in range(swags):
        x_right = width - 4 - i * w
        d += f" Q{x_right - w / 2} {-height * 0.15} {x_right - w} {height * 0.45}"
    d += " Z"
    out = path(d, base(colour))
    for i in range(swags):
        cx = 4 + w * (i + 0.5)
        out += stroke(f"M{cx - w * 0.35} {height * 0.62} Q{cx} {height * 0.2} {cx + w * 0.35} {height * 0.62}",
                      shade(colour), 3)
        out += stroke(f"M{cx - w * 0.3} {height * 0.8} Q{cx} {height * 0.5} {cx + w * 0.3} {height * 0.8}",
                      light(colour), 3)
    for i in range(swags + 1):
        out += circle(4 + w * i, height * 0.5, 6, base("yellow"))
    return out


# --- counters -------------------------------------------------------------------------------


def counter(width, height, top_y, lip, top, front, doors, knobs="steel"):
    """A counter: its top from `top_y` up (where the props stand), a lip, cupboard doors in a
    soft tone of the dish's colour."""
    out = rect(-5, top_y, width + 10, height - top_y + 5, 0, base(top), False)
    out += rect(-5, height - 10, width + 10, 15, 0, shade(top), False)  # the far edge
    out += stroke(f"M-5 {height - 10} L{width + 5} {height - 10}")
    out += rect(-5, -5, width + 10, top_y - lip + 5, 0, light(front))
    out += rect(-5, -5, width + 10, top_y - lip + 5, 0, base("cream"), False, 'opacity="0.35"')
    out += rect(-5, top_y - lip, width + 10, lip, 6, light(top))
    door_w = (width - 20) / doors
    for i in range(doors):
        x = 10 + i * door_w
        out += rect(x + 6, 10, door_w - 12, top_y - lip - 22, 8, base("white"), True,
                    'fill-opacity="0.45"')
        out += rect(x + door_w / 2 - 16, top_y - lip - 30, 32, 7, 3.5, base(knobs))
    return out


# --- the rooms ------------------------------------------------------------------------------


def cake_kitchen():
    defs = check_pattern("cakeTiles", 20, base("cream"), light("pink"), 0.45)
    sea = sky(40, 500, 840, 650, [(200, 610, 12), (470, 620, 9)])
    sea += rect(40, 500, 800, 50, 0, base("blue"), False)
    sea += stroke("M40 548 L840 548", shade("blue"), 3)
    for x in range(80, 820, 90):
        sea += stroke(f"M{x} 525 Q{x + 12} 532 {x + 24} 525", light("blue"), 3)
    clip, view = window(40, 512, 840, 660, sea, panes=4)
    body = wall("wall")
    body += tiles("cakeTiles", 200, 345)
    body += view
    body += shelf(70, 890, 430)
    body += shelf(85, 450, 252)
    # a hint of a cake kitchen where the props leave room: a cupcake in soft tones
    body += cupcake(420, 252)
    # the tall stool the girl stands on behind the counter, to reach the shelves
    body += stool(45, 240, 325)
    return picture(960, 640, body, defs + clip)


def cupcake(x, y):
    out = path(f"M{x - 16} {y + 24} L{x + 16} {y + 24} L{x + 11} {y} L{x - 11} {y} Z",
               light("yellow"))
    out += path(f"M{x - 19} {y + 24} Q{x - 20} {y + 44} {x} {y + 44} Q{x + 20} {y + 44} "
                f"{x + 19} {y + 24} Z", light("pink"))
    out += circle(x, y + 48, 5, light("red"))
    return out


def stool(x, floor, seat):
    """A tall wooden stool whose seat's top is at `seat`, standing at `floor`."""
    out = ""
    for side in (-1, 1):
        out += path(f"M{x + side * 16} {seat - 6} L{x + side * 26} {floor} "
                    f"L{x + side * 18} {floor} L{x + side * 9} {seat - 6} Z", shade("wood"))
    out += rect(x - 20, floor + (seat - floor) * 0.35, 40, 7, 3.5, base("wood"))
    out += rect(x - 30, seat - 10, 60, 10, 5, light("wood"))
    return out


def ice_cream_kitchen():
    defs = tile_pattern("iceTiles", 24, base("tile"), shade("tile"))
    body = wall("cream")
    body += tiles("iceTiles", 200, 322)
    road = street(-10, 970, 350, 425,
                  [(60, 120, 30, "pink"), (320, 150, 26, "yellow"), (620, 120, 34, "purple")])
    clip1, low = window(10, 332, 950, 410, road, panes=5)
    view = sky(40, 430, 260, 600, [(150, 520, 16)])
    view += circle(215, 570, 18, base("yellow"), False)
    clip2, high = window(40, 432, 260, 600, view, panes=2)
    body += low + high
    body += shelf(20, 450, 422)
    body += shelf(560, 860, 520)
    for i, colour in enumerate(("pink", "yellow", "chocolate", "green")):  # syrups and cones
        body += jar(600 + i * 60, 520, 34, 44, base(colour), light(colour))
    return picture(960, 640, body, defs + clip1 + clip2)


def pizza_wall():
    defs = tile_pattern("pizzaTiles", 30, light("orange"), base("cream"), 0.45)
    body = wall("wall")
    body += tiles("pizzaTiles", 240, 330)
    hills = sky(330, 380, 590, 590, [(420, 540, 13)])
    hills += ellipse(400, 380, 130, 50, light("green"), False)
    hills += ellipse(560, 375, 120, 60, base("green"), False)
    clip, view = window(330, 382, 590, 590, hills, panes=2)
    body += view
    body += plant(390, 372, 1.1) + plant(530, 372, 0.9)
    return picture(960, 640, body, defs + clip)


def hot_dog_bg():
    body = wall("cream")
    for i in range(0, 20):  # soft diner stripes below the window
        body += rect(i * 50 - 10, 0, 25, 330, 0, light("yellow"), False, 'opacity="0.6"')
    road = street(-10, 970, 392, 620,
                  [(120, 160, 60, "red"), (460, 120, 44, "blue"), (700, 190, 70, "orange")])
    clip, view = window(16, 345, 944, 622, road, panes=4)
    body += view
    return picture(960, 640, body, clip)


def spaghetti_bg():
    defs = tile_pattern("spaghettiTiles", 26, light("green"), base("cream"), 0.5)
    body = wall("wall")
    body += tiles("spaghettiTiles", 200, 335)
    # the cars climb the street from right to left, as the scene drives them
    road = street(-10, 970, 410, 620,
                  [(80, 150, 40, "yellow"), (380, 180, 60, "pink"), (690, 150, 50, "blue")],
                  slope=60 / 1267)
    clip, view = window(16, 360, 944, 622, road, panes=3)
    body += view
    return picture(960, 640, body, defs + clip)


def pictures():
    return {
        "scenes/cake/kitchen.svg": cake_kitchen(),
        "scenes/iceCream/kitchen.svg": ice_cream_kitchen(),
        "scenes/rooms/pizzaWall.svg": pizza_wall(),
        "scenes/hotDogBg.svg": hot_dog_bg(),
        "scenes/spaghettiBg.svg": spaghetti_bg(),
        "scenes/rooms/cakeCounter.svg": picture(
            960, 240, counter(960, 240, 110, 18, "cream", "pink", 6)),
        "scenes/rooms/iceCreamCounter.svg": picture(
            960, 240, counter(960, 240, 110, 18, "white", "blue", 6)),
        "scenes/pizza/table.svg": picture(880, 280, counter(880, 280, 70, 16, "wood", "red", 5)),
        "scenes/rooms/hotDogCounter.svg": picture(
            880, 300, counter(880, 300, 60, 16, "wall", "orange", 5)),
        "scenes/rooms/spaghettiCounter.svg": picture(
            880, 300, counter(880, 300, 60, 16, "wood", "green", 5)),
        "scenes/rooms/curtain.svg": picture(120, 120, curtain_back(120, 120, "pink")),
        "scenes/rooms/curtainDrape.svg": picture(108, 108, curtain_drape(108, 108, "pink")),
        "scenes/rooms/iceCreamCurtain.svg": picture(240, 90, valance_back(240, 90, "blue")),
        "scenes/rooms/iceCreamCurtainDrape.svg": picture(216, 81, valance_drape(216, 81, "blue")),
    }


def main(outdir):
    for rel, text in pictures().items():
        target = Path(outdir) / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)


if __name__ == "__main__":
    main(sys.argv[1])
