"""The menus' shared widgets: round buttons, pill buttons, panels and the pictures with words.

Every picture is written in the points of the layout or the code that shows it and rendered
at `scale` pixels a point (2 for pictures a layout stretches, 1 for those shown at their pixel
size), so one outline width of 3 points serves all. Words are drawn with the bubble letters
below, strokes of our own on a grid ten units tall, so no font is needed to render them.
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


def rounded(x, y, w, h, r, fill, outline=True, width=LINE, extra=""):
    edge = stroke(width) if outline else ""
    return (
        f'<rect x="{x:.4g}" y="{y:.4g}" width="{w:.4g}" height="{h:.4g}" rx="{r:.4g}" '
        f'fill="{fill}" {edge} {extra}/>\n'
    )


def path(d, fill, outline=True, width=LINE, extra=""):
    edge = stroke(width) if outline else ""
    return f'<path d="{d}" fill="{fill}" {edge} {extra}/>\n'


def star_path(cx, cy, r, inner=0.48, points=5):
    corners = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        angle = -math.pi / 2 + i * math.pi / points
        corners.append(f"{cx + radius * math.cos(angle):.2f} {cy + radius * math.sin(angle):.2f}")
    return "M" + " L".join(corners) + " Z"


def star(cx, cy, r, colour="yellow"):
    return path(star_path(cx, cy, r), base(colour)) + path(
        star_path(cx - r * 0.12, cy - r * 0.14, r * 0.42), light(colour), outline=False
    )


# ---------------------------------------------------------------------------------------------
# Bubble letters: each glyph is (advance, strokes) on a grid 10 units tall, y downwards.

GLYPHS = {
    "A": (6, "M0 10 L3 0 L6 10 M1.2 6.6 H4.8"),
    "B": (5.6, "M0 10 V0 H2.8 Q5.4 0 5.4 2.5 Q5.4 5 2.8 5 H0 M2.8 5 H3.1 Q5.8 5 5.8 7.5 "
               "Q5.8 10 3.1 10 H0"),
    "C": (5.8, "M5.8 1.6 Q4.8 0 3.1 0 Q0 0 0 5 Q0 10 3.1 10 Q4.8 10 5.8 8.4"),
    "D": (6, "M0 0 V10 H2.4 Q6 10 6 5 Q6 0 2.4 0 Z"),
    "E": (5, "M5 0 H0 V10 H5 M0 5 H4"),
    "F": (5, "M5 0 H0 V10 M0 5 H4"),
    "G": (6, "M5.8 1.6 Q4.8 0 3.1 0 Q0 0 0 5 Q0 10 3.1 10 Q6 10 6 6 H3.4"),
    "H": (6, "M0 0 V10 M6 0 V10 M0 5 H6"),
    "I": (0, "M0 0 V10"),
    "K": (5.4, "M0 0 V10 M5.4 0 L0 6 M1.9 4.2 L5.4 10"),
    "L": (5, "M0 0 V10 H5"),
    "M": (7, "M0 10 V0 L3.5 6 L7 0 V10"),
    "N": (6, "M0 10 V0 L6 10 V0"),
    "O": (6.4, "M3.2 0 Q6.4 0 6.4 5 Q6.4 10 3.2 10 Q0 10 0 5 Q0 0 3.2 0 Z"),
    "P": (5.6, "M0 10 V0 H2.8 Q5.6 0 5.6 2.8 Q5.6 5.6 2.8 5.6 H0"),
    "R": (5.6, "M0 10 V0 H2.8 Q5.6 0 5.6 2.8 Q5.6 5.6 2.8 5.6 H0 M2.8 5.6 L5.6 10"),
    "S": (5.6, "M5.4 1.4 Q4.5 0 2.8 0 Q0.2 0 0.2 2.6 Q0.2 4.5 2.8 5 Q5.6 5.5 5.6 7.5 "
               "Q5.6 10 2.8 10 Q0.9 10 0 8.5"),
    "T": (6, "M0 0 H6 M3 0 V10"),
    "U": (6, "M0 0 V6.4 Q0 10 3 10 Q6 10 6 6.4 V0"),
    "V": (6, "M0 0 L3 10 L6 0"),
    "W": (8.4, "M0 0 L1.9 10 L4.2 3 L6.5 10 L8.4 0"),
    "X": (6, "M0 0 L6 10 M6 0 L0 10"),
    "Y": (6, "M0 0 L3 5 L6 0 M3 5 V10"),
    "!": (0, "M0 0 V6.2 M0 9.8 V9.9"),
    "?": (5.4, "M0 2.6 Q0 0 2.7 0 Q5.4 0 5.4 2.6 Q5.4 4.4 2.7 5.4 V6.6 M2.7 9.8 V9.9"),
    "-": (3.4, "M0 5.4 H3.4"),
    " ": (2.2, ""),
}
THICK = 2.3  # letter stroke, in grid units
GAP = 1.2  # between letters, in grid units


def word_units(text):
    """The width of `text` in grid units, counted from the first stroke's outer edge."""
    return sum(GLYPHS[c][0] for c in text) + (len(text) - 1) * (THICK + GAP) + THICK


def glyph(strokes, x, y, k, width, colour):
    """One glyph's strokes placed at (x, y) at k points a unit, `width` points wide."""
    return (f'<path d="{strokes}" transform="translate({x:.2f} {y:.2f}) scale({k:.4f})" '
            f'fill="none" {stroke(width / k, colour)}/>')


def word(text, cx, cy, max_w, max_h, colours, edge=LINE, lift=True):
    """`text` centred on (cx, cy) as big as fits max_w x max_h points; one colour a letter
    (the list repeats). Each letter has the outline around it and, when lifted, a dark shade
    below it."""
    drop = edge if lift else 0
    k = min((max_w - 2 * edge) / word_units(text), (max_h - 2 * edge - drop) / (10 + THICK))
    x = cx - word_units(text) * k / 2 + THICK * k / 2
    y = cy - 10 * k / 2 - drop / 2
    layers = {"drop": [], "edge": [], "fill": [], "shine": []}
    cursor = 0.0
    letters = 0
    for c in text:
        advance, strokes = GLYPHS[c]
        if strokes:
            colour = colours[letters % len(colours)]
            letters += 1
            at = x + cursor * k
            outer = THICK * k + 2 * edge
            if lift:
                layers["drop"].append(glyph(strokes, at, y + drop, k, outer, OUTLINE))
            layers["edge"].append(glyph(strokes, at, y, k, outer, OUTLINE))
            layers["fill"].append(glyph(strokes, at, y, k, THICK * k, base(colour)))
            layers["shine"].append(
                glyph(strokes, at - 0.4 * k, y - 0.4 * k, k, THICK * k * 0.28, light(colour)))
        cursor += advance + THICK + GAP
    return "".join("\n".join(layers[name]) + "\n" for name in ("drop", "edge", "fill", "shine"))


RAINBOW = ["red", "orange", "yellow", "green", "blue", "purple", "pink"]

# ---------------------------------------------------------------------------------------------
# Round buttons: a badge of one colour with a cream icon, drawn in a 64-point box.


def badge(colour, line):
    return (
        f'<circle cx="32" cy="32" r="29" fill="{base(colour)}" {stroke(line)}/>\n'
        f'<path d="M6.5 40 A27 27 0 0 0 57.5 40 A29 29 0 0 1 6.5 40 Z" fill="{shade(colour)}"/>\n'
        f'<ellipse cx="23" cy="14.5" rx="10" ry="4.5" fill="{light(colour)}" '
        f'transform="rotate(-18 23 14.5)"/>\n'
    )


CREAM = base("cream")


def band(d, width, line, colour=CREAM):
    """An outlined stroke: `d` drawn `width` wide in `colour` with the outline around it."""
    return path(d, "none", width=width + 2 * line) + path(
        d, "none", outline=False, extra=stroke(width, colour))


def icon_house(line):
    return (
        band("M16 32 L32 18 L48 32", 0.01, line)
        + path("M21 31 L32 21 L43 31 V46 Q43 48 41 48 H23 Q21 48 21 46 Z", CREAM, width=line)
        + rounded(28, 36, 8, 12, 2, base("red"), width=line)
    )


def icon_next(line):
    return path("M20 20 Q20 15 25 17.5 L46 28.5 Q50 32 46 35.5 L25 46.5 Q20 49 20 44 Z", CREAM,
                width=line)


def icon_replay(line):
    return band("M45 36 A13.5 13.5 0 1 1 40 21.5", 5.5, line) + path(
        "M35 13.5 L49 16.5 L41.5 28.5 Z", CREAM, width=line)


def icon_camera(line):
    return (
        path("M24 24 L27 17.5 H37 L40 24 Z", CREAM, width=line)
        + rounded(14, 23, 36, 24, 5, CREAM, width=line)
        + f'<circle cx="32" cy="35" r="8" fill="{base("blue")}" {stroke(line)}/>\n'
        + f'<circle cx="30" cy="33" r="2.6" fill="{light("blue")}"/>\n'
        + f'<circle cx="44" cy="28" r="1.8" fill="{base("red")}"/>\n'
    )


def icon_star(line):
    return path(star_path(32, 33.5, 19), base("yellow"), width=line) + path(
        star_path(29.7, 30.8, 8), light("yellow"), outline=False)


def speaker(line):
    return path("M13 27 H20 L30 18 V46 L20 37 H13 Z", CREAM, width=line)


def icon_sound_on(line):
    return speaker(line) + band("M36 25 Q40 32 36 39 M42 20 Q49 32 42 44", 3, line)


def icon_sound_off(line):
    return speaker(line) + band("M37 26 L48 37 M48 26 L37 37", 3.5, line, base("red"))


def icon_cross(line):
    return band("M23 23 L41 41 M41 23 L23 41", 6, line)


def round_button(size, colour, icon):
    """A badge of `size` points drawn in a 64-unit box; its outline stays 3 points."""
    k = size / 64
    return f'<g transform="scale({k:.5f})">\n{badge(colour, LINE / k)}{icon(LINE / k)}</g>\n'


# ---------------------------------------------------------------------------------------------
# Pill buttons and panels.


def pill(w, h, colour, inset=LINE / 2 + 0.5):
    """A rounded button filling w x h: base, shade along the bottom, a shine at the top left."""
    r = (h - 2 * inset) / 2
    x, y, pw, ph = inset, inset, w - 2 * inset, h - 2 * inset
    shine_w = pw * 0.32
    return (
        rounded(x, y, pw, ph, r, shade(colour))
        + rounded(x + LINE / 2, y + LINE / 2, pw - LINE, ph * 0.78, r * 0.9, base(colour),
                  outline=False)
        + rounded(x + r * 0.6, y + ph * 0.14, shine_w, ph * 0.14, ph * 0.07, light(colour),
                  outline=False)
        + rounded(x, y, pw, ph, r, "none")
    )


def tick(cx, cy, s, colour=CREAM):
    return band(f"M{cx - s:.1f} {cy:.1f} L{cx - s * 0.3:.1f} {cy + s * 0.7:.1f} "
                f"L{cx + s:.1f} {cy - s * 0.8:.1f}", s * 0.55, LINE, colour)


def cross_mark(cx, cy, s, colour=CREAM):
    return band(f"M{cx - s:.1f} {cy - s:.1f} L{cx + s:.1f} {cy + s:.1f} "
                f"M{cx + s:.1f} {cy - s:.1f} L{cx - s:.1f} {cy + s:.1f}", s * 0.55, LINE, colour)


def panel(w, h, frame="wood", inner="cream", r=34, dots=True):
    """A board: a frame of `frame` around a `inner` card, a shine at the top edge."""
    m = LINE / 2 + 0.5
    b = min(w, h) * 0.06
    out = (
        rounded(m, m, w - 2 * m, h - 2 * m, r, shade(frame))
        + rounded(m + LINE / 2, m + LINE / 2, w - 2 * m - LINE, h - 2 * m - LINE - b * 0.5, r,
                  base(frame), outline=False)
        + rounded(m + r * 0.7, m + b * 0.25, w * 0.3, b * 0.35, b * 0.18, light(frame),
                  outline=False)
        + rounded(m, m, w - 2 * m, h - 2 * m, r, "none")
        + rounded(m + b, m + b, w - 2 * m - 2 * b, h - 2 * m - 2 * b, r * 0.7, base(inner))
        + rounded(m + b + LINE, h - m - b - h * 0.12, w - 2 * m - 2 * b - 2 * LINE, h * 0.12 - LINE,
                  r * 0.5, shade(inner), outline=False)
    )
    if dots:  # little rivets in the frame's corners
        for x, y in ((m + b / 2, m + b / 2), (w - m - b / 2, m + b / 2),
                     (m + b / 2, h - m - b / 2), (w - m - b / 2, h - m - b / 2)):
            dx = b * 0.6 if x < w / 2 else -b * 0.6
            dy = b * 0.6 if y < h / 2 else -b * 0.6
            out += f'<circle cx="{x + dx:.1f}" cy="{y + dy:.1f}" r="{b * 0.22:.1f}" ' \
                   f'fill="{light(frame)}" {stroke(LINE * 0.7)}/>\n'
    return out


# ---------------------------------------------------------------------------------------------
# The pictures.


def splash_title():
    w, h = 520, 200
    # A cream cloud behind the name, a frying pan with an egg over its first letter.
    cloud = path(
        "M40 150 Q8 150 10 118 Q12 88 46 88 Q50 50 96 52 Q120 28 160 40 Q200 18 250 36 "
        "Q300 16 340 40 Q380 26 410 52 Q458 48 470 86 Q510 90 508 120 Q506 152 470 150 Z",
        base("cream"))
    pan = (
        band("M60 44 L18 20", 10, LINE, base("chocolate"))
        + f'<ellipse cx="86" cy="58" rx="40" ry="22" fill="{base("steel")}" {stroke()}/>\n'
        + f'<ellipse cx="86" cy="55" rx="32" ry="15" fill="{shade("steel")}"/>\n'
        + path("M64 56 Q62 44 80 44 Q92 36 104 46 Q114 52 106 62 Q96 70 80 66 Q64 66 64 56 Z",
               base("white"), width=2)
        + f'<circle cx="86" cy="54" r="7.5" fill="{base("yellow")}" {stroke(2)}/>\n'
        + f'<circle cx="84" cy="52" r="2.4" fill="{light("yellow")}"/>\n'
    )
    sparkles = star(470, 40, 15) + star(40, 176, 11, "pink") + star(496, 170, 9, "blue")
    body = cloud + word("PANFABLE", 262, 118, 470, 92, RAINBOW) + pan + sparkles
    return document(w, h, 1, body)


def loading():
    w, h = 240, 60
    dots = "".join(
        f'<circle cx="{194 + i * 17}" cy="40" r="5.5" fill="{base(c)}" {stroke(2.5)}/>\n'
        for i, c in enumerate(("red", "yellow", "green")))
    return document(w, h, 1, word("LOADING", 92, 30, 176, 44, ["orange"]) + dots)


def title_board():
    """The main menu's sign board, behind the game's name."""
    w, h = 520, 130
    out = panel(w, h, frame="red", inner="cream", r=40, dots=False)
    # A row of scallops hanging along the bottom, like a shop's awning.
    for i in range(9):
        cx = 52 + i * 52
        out += f'<circle cx="{cx}" cy="118" r="9" fill="{base("yellow")}" {stroke()}/>\n'
    return document(w, h, 2, out)


def title_word():
    w, h = 420, 70
    return document(w, h, 2, word("PANFABLE", 210, 33, 414, 60, RAINBOW))


def play_button():
    return document(200, 110, 2, pill(200, 110, "green"))


def play_arrow():
    return document(60, 60, 2, path(
        "M14 8 Q14 3 19 5.5 L52 25 Q57 30 52 35 L19 54.5 Q14 57 14 52 Z", CREAM))


def more_games_button():
    return document(150, 80, 2, pill(150, 80, "purple"))


def more_games_icon():
    """Four little game tiles: a shelf of more games."""
    out = ""
    for (x, y), colour in zip(((3, 3), (27, 3), (3, 27), (27, 27)),
                              ("red", "yellow", "green", "blue")):
        out += rounded(x, y, 20, 20, 6, base(colour))
        out += rounded(x + 4, y + 4, 8, 4, 2, light(colour), outline=False)
    return document(50, 50, 2, out)


def star_pill(w, h, colour="orange"):
    """The rate-us buttons: a pill with a big star on it."""
    return document(w, h, 2, pill(w, h, colour) + star(w / 2, h / 2 - 1, h * 0.36)
                    + star(w / 2 - h * 0.5, h * 0.32, h * 0.1, "white")
                    + star(w / 2 + h * 0.5, h * 0.66, h * 0.08, "white"))


def privacy_button():
    w, h = 150, 56
    shield = path("M24 11 Q33 16 41 13 Q42 34 24 46 Q7 34 7 13 Q15 16 24 11 Z", base("white"))
    lock = (path("M19.5 29 V25 Q19.5 20 24 20 Q28.5 20 28.5 25 V29", "none", width=2.5)
            + rounded(17, 27.5, 14, 11, 2.5, base("yellow"), width=2.5))
    return document(w, h, 2, pill(w, h, "blue") + shield + lock
                    + word("PRIVACY", 92, 27, 90, 22, ["white"], lift=False))


def privacy_modal():
    return document(700, 460, 2, panel(700, 460, frame="blue", inner="cream", r=40))


def privacy_title():
    return document(420, 70, 2, word("PRIVACY", 210, 34, 400, 60, ["blue"]))


def privacy_text():
    """For the grown-up: a grown-up and a child under a shield."""
    w, h = 600, 170
    out = rounded(4, 4, w - 8, h - 8, 30, base("wall"))
    # A shield with a tick.
    out += path("M100 22 Q124 34 146 26 Q150 94 100 136 Q50 94 54 26 Q76 34 100 22 Z",
                base("green"))
    out += path("M100 34 Q118 42 134 38 Q136 88 100 120 Z", shade("green"), outline=False)
    out += tick(100, 76, 20)

    def person(cx, foot, tall, shirt, skin, hair):
        head_r = tall * 0.22
        body = path(f"M{cx - tall * 0.2:.1f} {foot} Q{cx - tall * 0.22:.1f} {foot - tall * 0.55:.1f} "
                    f"{cx:.1f} {foot - tall * 0.58:.1f} Q{cx + tall * 0.22:.1f} "
                    f"{foot - tall * 0.55:.1f} {cx + tall * 0.2:.1f} {foot} Z", base(shirt))
        head = f'<circle cx="{cx}" cy="{foot - tall * 0.58 - head_r * 0.9:.1f}" ' \
               f'r="{head_r:.1f}" fill="{base(skin)}" {stroke()}/>\n'
        hy = foot - tall * 0.58 - head_r * 0.9
        hairs = path(f"M{cx - head_r:.1f} {hy:.1f} Q{cx - head_r:.1f} {hy - head_r * 1.1:.1f} "
                     f"{cx:.1f} {hy - head_r:.1f} Q{cx + head_r:.1f} {hy - head_r * 1.1:.1f} "
                     f"{cx + head_r:.1f} {hy:.1f} Q{cx:.1f} {hy - head_r * 0.4:.1f} "
                     f"{cx - head_r:.1f} {hy:.1f} Z", base(hair))
        eyes = "".join(f'<circle cx="{cx + dx * head_r * 0.38:.1f}" cy="{hy + head_r * 0.1:.1f}" '
                       f'r="{head_r * 0.11:.1f}" fill="{OUTLINE}"/>\n' for dx in (-1, 1))
        smile = path(f"M{cx - head_r * 0.35:.1f} {hy + head_r * 0.45:.1f} Q{cx:.1f} "
                     f"{hy + head_r * 0.75:.1f} {cx + head_r * 0.35:.1f} {hy + head_r * 0.45:.1f}",
                     "none", width=2.2)
        return body + head + hairs + eyes + smile

    out += person(206, 150, 120, "purple", "skinTan", "hairBlack")
    out += person(262, 150, 80, "orange", "skin", "hairBlond")
    out += word("FOR", 430, 58, 200, 44, ["chocolate"], lift=False)
    out += word("GROWN-UPS", 430, 112, 290, 44, ["chocolate"], lift=False)
    return document(w, h, 2, out)


def privacy_link():
    w, h = 360, 44
    out = word("POLICY", 150, 20, 180, 30, ["blue"], lift=False)
    out += path("M55 38 H245", "none", outline=False, extra=stroke(3, base("blue")))
    # An arrow out of a box: it opens a page.
    out += rounded(268, 8, 26, 26, 5, base("white"))
    out += path("M280 22 L300 4 M290 4 H300 V14", "none", width=4.5)
    return document(w, h, 2, out)


def ok_button():
    return document(180, 70, 2, pill(180, 70, "green") + word("OK", 90, 33, 120, 36, ["white"]))


def cross_button():
    return document(60, 60, 2, round_button(60, "red", icon_cross))


def promo_poster():
    """Where a promoted game's poster would show: a frame with a big game tile."""
    w, h = 220, 130
    out = panel(w, h, frame="purple", inner="tile", r=22, dots=False)
    for i, colour in enumerate(("red", "yellow", "green")):
        out += star(62 + i * 48, 66, 18, colour)
    return document(w, h, 2, out)


def new_frame():
    w = 130
    out = rounded(4, 4, w - 8, w - 8, 26, base("yellow"))
    out += rounded(12, 12, w - 24, w - 24, 18, light("yellow"), outline=False)
    out += star(112, 18, 14, "red")
    return document(w, w, 2, out)


def new_app_icon():
    w = 110
    out = rounded(3, 3, w - 6, w - 6, 24, base("blue"))
    out += rounded(3, 3, w - 6, (w - 6) * 0.45, 24, light("blue"), outline=False)
    out += star(55, 56, 34)
    out += rounded(3, 3, w - 6, w - 6, 24, "none")
    return document(w, w, 2, out)


def exit_panel():
    return document(520, 320, 2, panel(520, 320))


def exit_question():
    """An open door with an arrow walking out of it, and a big question mark."""
    w, h = 420, 90
    out = rounded(110, 8, 50, 76, 8, base("wood"))  # the frame
    out += rounded(118, 16, 34, 68, 5, base("blue"))  # the way out
    out += path("M118 16 L100 24 V84 L118 84 Z", base("chocolate"))  # the door, open
    out += f'<circle cx="105" cy="54" r="2.5" fill="{base("yellow")}"/>\n'
    out += band("M170 50 H214 M200 36 L216 50 L200 64", 8, LINE, base("orange"))
    out += word("EXIT?", 300, 46, 150, 70, ["red"])
    return document(w, h, 2, out)


def yes_button():
    return document(170, 90, 2, pill(170, 90, "green") + tick(85, 43, 22))


def no_button():
    return document(170, 90, 2, pill(170, 90, "red") + cross_mark(85, 43, 17))


def level_panel():
    w, h = 560, 380
    out = panel(w, h, frame="orange", inner="cream")
    # Confetti on the card.
    for x, y, colour in ((70, 70, "pink"), (500, 80, "blue"), (60, 300, "green"),
                         (505, 300, "purple"), (280, 190, "yellow")):
        if (x, y) == (280, 190):
            continue  # the middle is the buttons'
        out += f'<circle cx="{x}" cy="{y}" r="7" fill="{base(colour)}" {stroke(2)}/>\n'
    return document(w, h, 2, out)


def level_title(text, colours):
    w, h = 420, 90
    out = star(38, 48, 30) + star(382, 48, 30)
    out += word(text, 210, 44, 290, 72, colours)
    return document(w, h, 2, out)


def big_button(colour, icon):
    return document(150, 150, 2, round_button(150, colour, icon))


def rate_panel():
    return document(360, 140, 2, panel(360, 140, frame="yellow", inner="cream", r=26,
                                       dots=False))


def rate_stars():
    w, h = 300, 30
    return document(w, h, 2, "".join(star(70 + i * 40, 15.5, 14) for i in range(5)))


def rate_button():
    return document(130, 50, 2, pill(130, 50, "green") + star(30, 24, 14)
                    + word("RATE", 80, 23, 68, 24, ["white"], lift=False))


def later_button():
    w, h = 130, 50
    clock = (f'<circle cx="28" cy="24" r="13" fill="{base("white")}" {stroke(2.5)}/>\n'
             + path("M28 17 V24 L33 27", "none", width=2.5))
    return document(w, h, 2, pill(w, h, "steel") + clock
                    + word("LATER", 80, 23, 72, 22, ["white"], lift=False))


def start_popup():
    """The card the dish comes in on: a tablecloth under a board with confetti."""
    w, h = 520, 380
    out = panel(w, h, frame="pink", inner="cream")
    # Sun rays behind the plate, which sits a little below the middle, within the card.
    cx, cy = 260, 210
    out += ('<clipPath id="card"><rect x="27" y="27" width="466" height="282" rx="21"/>'
            '</clipPath>\n<g clip-path="url(#card)">\n')
    for i in range(0, 24, 2):
        a0, a1 = i * math.pi / 12, (i + 1) * math.pi / 12
        out += path(f"M{cx} {cy} L{cx + 400 * math.cos(a0):.1f} {cy + 400 * math.sin(a0):.1f} "
                    f"L{cx + 400 * math.cos(a1):.1f} {cy + 400 * math.sin(a1):.1f} Z",
                    light("yellow"), outline=False)
    out += f'</g>\n<ellipse cx="{cx}" cy="{cy}" rx="150" ry="100" fill="{light("cream")}"/>\n'
    for x, y, colour in ((66, 64, "yellow"), (456, 64, "blue"), (66, 316, "green"),
                         (456, 316, "purple")):
        out += star(x, y, 16, colour)
    return document(w, h, 2, out)


def black_block():
    return document(100, 100, 1, '<rect width="100" height="100" fill="#000000"/>\n')


PICTURES = {
    "adLoading/title": splash_title,
    "adLoading/loading": loading,
    "scenes/mainPage/title": title_board,
    "scenes/mainPage/titleWord": title_word,
    "scenes/mainPage/play": play_button,
    "scenes/mainPage/playArrow": play_arrow,
    "scenes/mainPage/moreGames": more_games_button,
    "scenes/mainPage/moreGamesIcon": more_games_icon,
    "scenes/mainPage/rateUs": lambda: star_pill(130, 80),
    "scenes/selection/rateUs": lambda: star_pill(110, 80),
    "scenes/mainAd/privacyButton": privacy_button,
    "scenes/mainAd/modal": privacy_modal,
    "scenes/mainAd/title": privacy_title,
    "scenes/mainAd/text": privacy_text,
    "scenes/mainAd/link": privacy_link,
    "scenes/mainAd/ok": ok_button,
    "scenes/mainAd/cross": cross_button,
    "scenes/mainAd/poster": promo_poster,
    "scenes/mainAd/newFrame": new_frame,
    "scenes/mainAd/newApp": new_app_icon,
    "scenes/exitMenu/panel": exit_panel,
    "scenes/exitMenu/question": exit_question,
    "scenes/exitMenu/yes": yes_button,
    "scenes/exitMenu/no": no_button,
    "scenes/levelUp/panel": level_panel,
    "scenes/levelUp/great": lambda: level_title("GREAT!", ["orange"]),
    "scenes/levelUp/allDone": lambda: level_title("ALL DONE!", ["purple"]),
    "scenes/levelUp/replay": lambda: big_button("orange", icon_replay),
    "scenes/levelUp/next": lambda: big_button("green", icon_next),
    "scenes/levelUp/home": lambda: big_button("blue", icon_house),
    "misc/home": lambda: document(64, 64, 1, round_button(64, "orange", icon_house)),
    "misc/next": lambda: document(64, 64, 1, round_button(64, "green", icon_next)),
    "misc/capture": lambda: document(64, 64, 1, round_button(64, "blue", icon_camera)),
    "misc/rateUs": lambda: document(64, 64, 1, round_button(64, "purple", icon_star)),
    "misc/soundOn": lambda: document(64, 64, 1, round_button(64, "pink", icon_sound_on)),
    "misc/soundOff": lambda: document(64, 64, 1, round_button(64, "steel", icon_sound_off)),
    "misc/black": black_block,
    "misc/rateUsBg": rate_panel,
    "misc/rateUsBtn": rate_button,
    "misc/laterBtn": later_button,
    "scenes/rateUs/stars": rate_stars,
    "misc/startPopUp": start_popup,
}


def main():
    out = Path(sys.argv[1])
    for name, draw in PICTURES.items():
        target = out / f"{name}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(draw())


if __name__ == "__main__":
    main()
