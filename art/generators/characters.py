"""The whole cast: the main menu's boy, girl and chef and their outfits in each dish's kitchen.

Each character is drawn once, in its layout's body space (layout points, y up, origin at the
bottom left of the body node), and every part picture (head, body, arm, legs) is the same
drawing cut to that part's rectangle at twice the layout size. So the parts join exactly where
the layout puts them: each arm's shoulder is round about the arm's pivot, a head drawn behind
its body carries a neck long enough to stay joined while the clips lift it, and a head drawn in
front leaves the neck to the body, so that turning it swings no neck.
"""
import sys
from pathlib import Path

from palette import OUTLINE, base, light, shade
from svg import document

LINE = 3  # the outline in layout points: 6 px in a picture drawn at twice the layout size


# --- drawing in body space ------------------------------------------------------------------


def shape(element, fill, extra=""):
    return (
        f'<{element} fill="{fill}" stroke="{OUTLINE}" stroke-width="{LINE}" '
        f'stroke-linejoin="round" stroke-linecap="round" {extra}/>\n'
    )


def flat(element, fill, extra=""):
    return f'<{element} fill="{fill}" {extra}/>\n'


def circle(cx, cy, r, fill, outlined=True):
    geometry = f'circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"'
    return shape(geometry, fill) if outlined else flat(geometry, fill)


def ellipse(cx, cy, rx, ry, fill, outlined=True):
    geometry = f'ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}"'
    return shape(geometry, fill) if outlined else flat(geometry, fill)


def rect(x, y, w, h, r, fill, outlined=True):
    geometry = f'rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}"'
    return shape(geometry, fill) if outlined else flat(geometry, fill)


def path(d, fill, outlined=True):
    return shape(f'path d="{d}"', fill) if outlined else flat(f'path d="{d}"', fill)


def part_svg(box, body):
    """`body` (drawn in body space, y up) cut to `box` = (x0, y0, x1, y1), at twice its size."""
    x0, y0, x1, y1 = box
    width, height = round(2 * (x1 - x0)), round(2 * (y1 - y0))
    group = f'<g transform="matrix(2 0 0 -2 {-2 * x0:.2f} {2 * y1:.2f})">\n{body}</g>\n'
    return document(width, height, group)


# --- the pieces of a character --------------------------------------------------------------


class Look:
    """Who a character is and what it wears."""

    def __init__(self, kind, skin, hair, shirt, trousers="blue", apron=None, shoes="chocolate"):
        self.kind = kind  # "boy", "girl" or "chef"
        self.skin, self.hair, self.shirt = skin, hair, shirt
        self.trousers, self.apron, self.shoes = trousers, apron, shoes


def face(cx, cy, r, look, hat=1.88):
    """A round face with big eyes, rosy cheeks and a smile, its hair or chef's hat."""
    out = ""
    hair = base(look.hair)
    if look.kind == "girl":  # pigtails behind the face
        for side in (-1, 1):
            out += ellipse(cx + side * r * 1.04, cy - r * 0.2, r * 0.26, r * 0.44, hair)
            out += circle(cx + side * r * 0.94, cy + r * 0.22, r * 0.13, base("red"))
    for side in (-1, 1):  # ears
        out += circle(cx + side * r * 0.93, cy - r * 0.05, r * 0.2, base(look.skin))
    out += circle(cx, cy, r, base(look.skin), False)
    # the shade along the face's lower edge, inside the face
    out += f'<clipPath id="face"><circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"/></clipPath>\n'
    out += '<g clip-path="url(#face)">\n'
    out += ellipse(cx + r * 0.25, cy - r * 1.05, r * 0.95, r * 0.3, shade(look.skin), False)
    out += "</g>\n"
    out += circle(cx, cy, r, "none")
    if look.kind == "chef":
        out += chef_hat(cx, cy, r, hat)
    elif look.kind == "boy":
        out += path(
            f"M{cx - r * 0.98} {cy + r * 0.1} Q{cx - r * 1.05} {cy + r * 1.05} {cx} {cy + r * 1.08} "
            f"Q{cx + r * 1.05} {cy + r * 1.05} {cx + r * 0.98} {cy + r * 0.1} "
            f"Q{cx + r * 0.6} {cy + r * 0.55} {cx + r * 0.1} {cy + r * 0.5} "
            f"Q{cx - r * 0.2} {cy + r * 0.75} {cx - r * 0.45} {cy + r * 0.45} "
            f"Q{cx - r * 0.75} {cy + r * 0.5} {cx - r * 0.98} {cy + r * 0.1} Z",
            hair,
        )
        out += ellipse(cx - r * 0.35, cy + r * 0.85, r * 0.25, r * 0.08, light(look.hair), False)
    else:  # girl: a fringe across the forehead
        out += path(
            f"M{cx - r * 1.0} {cy - r * 0.05} Q{cx - r * 1.05} {cy + r * 1.08} {cx} {cy + r * 1.08} "
            f"Q{cx + r * 1.05} {cy + r * 1.08} {cx + r * 1.0} {cy - r * 0.05} "
            f"Q{cx + r * 0.8} {cy + r * 0.5} {cx + r * 0.3} {cy + r * 0.5} "
            f"Q{cx} {cy + r * 0.62} {cx - r * 0.3} {cy + r * 0.5} "
            f"Q{cx - r * 0.8} {cy + r * 0.5} {cx - r * 1.0} {cy - r * 0.05} Z",
            hair,
        )
        out += ellipse(cx - r * 0.4, cy + r * 0.85, r * 0.25, r * 0.08, light(look.hair), False)
    for side in (-1, 1):  # big eyes with a shine
        ex, ey = cx + side * r * 0.38, cy + r * 0.08
        out += ellipse(ex, ey, r * 0.2, r * 0.25, base("white"))
        out += circle(ex + r * 0.03, ey - r * 0.04, r * 0.13, OUTLINE, False)
        out += circle(ex + r * 0.07, ey + r * 0.03, r * 0.05, base("white"), False)
        out += ellipse(cx + side * r * 0.62, cy - r * 0.28, r * 0.14, r * 0.09, light("pink"), False)
    if look.kind == "chef":  # a round moustache above the smile
        for side in (-1, 1):
            out += ellipse(cx + side * r * 0.17, cy - r * 0.3, r * 0.2, r * 0.11, base(look.hair))
    mouth = (
        f"M{cx - r * 0.28} {cy - r * 0.4} Q{cx} {cy - r * 0.78} {cx + r * 0.28} {cy - r * 0.4} Z"
    )
    out += path(mouth, base("red"))
    out += ellipse(cx, cy - r * 0.58, r * 0.1, r * 0.05, light("red"), False)
    return out


def chef_hat(cx, cy, r, tall):
    """A puffed chef's hat whose top lies `tall` face radii above the face's centre."""
    white, grey = base("white"), shade("white")
    band_y = cy + r * 0.62
    puff = (tall - 0.62) / 2.2
    out = ""
    for dx, dy, rr in ((-0.55, 0.62 + puff * 1.1, puff), (0.55, 0.62 + puff * 1.1, puff),
                       (0, tall - puff * 1.1, puff * 1.1)):
        out += circle(cx + dx * r, cy + dy * r, rr * r, white)
    out += flat(
        f'rect x="{cx - r * 0.85:.2f}" y="{band_y:.2f}" width="{r * 1.7:.2f}" '
        f'height="{r * 0.5:.2f}"',
        white,
    )
    out += rect(cx - r * 0.9, band_y - r * 0.08, r * 1.8, r * 0.42, r * 0.12, white)
    out += ellipse(cx + r * 0.1, band_y + r * 0.05, r * 0.7, r * 0.07, grey, False)
    return out


def neck(cx, top, bottom, half_width, look):
    return rect(cx - half_width, bottom, 2 * half_width, top - bottom, half_width * 0.5,
                base(look.skin))


def torso(cx, neck_y, neck_w, shoulder_x, shoulder_y, hem_w, hem_y, colour):
    """A bell-shaped top: narrow at the neck, round shoulders, wide at the hem; shaded on its
    far (right) side and lower edge, lit at the upper left."""
    shoulder_y = min(shoulder_y, neck_y - 8)
    outline = (
        f"M{cx - neck_w} {neck_y} L{cx + neck_w} {neck_y} "
        f"Q{shoulder_x} {neck_y} {shoulder_x} {shoulder_y} "
        f"L{cx + hem_w} {hem_y + 6} Q{cx + hem_w} {hem_y} {cx + hem_w - 6} {hem_y} "
        f"L{cx - hem_w + 6} {hem_y} Q{cx - hem_w} {hem_y} {cx - hem_w} {hem_y + 6} "
        f"L{2 * cx - shoulder_x} {shoulder_y} Q{2 * cx - shoulder_x} {neck_y} "
        f"{cx - neck_w} {neck_y} Z"
    )
    height = neck_y - hem_y
    out = f'<clipPath id="torso"><path d="{outline}"/></clipPath>\n'
    out += path(outline, base(colour), False)
    out += '<g clip-path="url(#torso)">\n'
    out += rect(cx + hem_w * 0.55, hem_y - 5, hem_w, height + 10, 0, shade(colour), False)
    out += rect(cx - hem_w - 5, hem_y - 5, 2 * hem_w + 10, height * 0.12 + 5, 0, shade(colour),
                False)
    out += ellipse(cx - hem_w * 0.55, neck_y - height * 0.3, 2.5, height * 0.14, light(colour),
                   False)
    out += "</g>\n"
    out += path(outline, "none")
    return out


def apron(cx, top, hem_y, half_width, colour):
    """A bib apron in the dish's colour, with a pocket."""
    bib = half_width * 0.55
    out = path(
        f"M{cx - bib} {top} L{cx + bib} {top} L{cx + bib} {top - (top - hem_y) * 0.35} "
        f"Q{cx + half_width} {top - (top - hem_y) * 0.4} {cx + half_width} {hem_y + 5} "
        f"Q{cx + half_width} {hem_y + 1} {cx + half_width - 4} {hem_y + 1} "
        f"L{cx - half_width + 4} {hem_y + 1} Q{cx - half_width} {hem_y + 1} "
        f"{cx - half_width} {hem_y + 5} "
        f"Q{cx - half_width} {top - (top - hem_y) * 0.4} {cx - bib} {top - (top - hem_y) * 0.35} Z",
        base(colour),
    )
    pocket_y = hem_y + (top - hem_y) * 0.22
    out += rect(cx - bib * 0.7, pocket_y, bib * 1.4, (top - hem_y) * 0.2, 3, light(colour))
    return out


def arm_hanging(px, py, length, width, sleeve, skin, cap=True):
    """An arm hanging straight down from its shoulder at (px, py): a sleeve, then the hand.

    With `cap` the shoulder is a round cap centred on (px, py); without, the sleeve runs on
    up past the shoulder (the picture's edge cuts it there) so that it shows no seam where the
    body's round shoulder covers it.
    """
    r = width / 2
    hand_y = py - length + r + LINE
    sleeve_end = py - length * 0.45
    out = rect(px - r * 0.8, hand_y, r * 1.6, sleeve_end - hand_y + r, r * 0.8, base(skin))
    out += circle(px, hand_y, r * 1.05, base(skin))
    if cap:
        out += circle(px, py, r, sleeve)
        out += path(f"M{px - r} {py} L{px - r} {sleeve_end + 2} Q{px - r} {sleeve_end} "
                    f"{px - r + 2} {sleeve_end} L{px + r - 2} {sleeve_end} "
                    f"Q{px + r} {sleeve_end} {px + r} {sleeve_end + 2} L{px + r} {py}", sleeve)
    else:
        out += path(f"M{px - r} {py + 10} L{px - r} {sleeve_end + 2} Q{px - r} {sleeve_end} "
                    f"{px - r + 2} {sleeve_end} L{px + r - 2} {sleeve_end} "
                    f"Q{px + r} {sleeve_end} {px + r} {sleeve_end + 2} L{px + r} {py + 10}",
                    sleeve)
    return out


def legs(cx, top, bottom, gap, leg_w, trouser, look):
    """Two legs from `top` down to the shoes at `bottom`."""
    out = ""
    shoe_h = min(10.0, (top - bottom) * 0.45)
    for side in (-1, 1):
        x = cx + side * gap
        out += rect(x - leg_w / 2, bottom + shoe_h * 0.5, leg_w, top - bottom - shoe_h * 0.5, 4,
                    trouser)
        out += ellipse(x + side * 3, bottom + shoe_h * 0.5, leg_w * 0.72, shoe_h * 0.5,
                       base(look.shoes))
        out += ellipse(x + side * 3 - 2, bottom + shoe_h * 0.7, leg_w * 0.3, shoe_h * 0.12,
                       light(look.shoes), False)
    return out


def top_colour(look):
    return "white" if look.kind == "chef" else look.shirt


def top_fill(look):
    return base(top_colour(look))


def chef_buttons(cx, top, hem_y):
    out = ""
    for i in range(3):
        y = top - (top - hem_y) * (0.2 + 0.22 * i)
        out += circle(cx, y, 2.2, shade("white"))
    return out


def scarf(cx, y, w, colour):
    return ellipse(cx, y, w, w * 0.45, base(colour)) + path(
        f"M{cx + w * 0.2} {y - w * 0.1} L{cx + w * 0.8} {y - w * 1.1} L{cx + w * 0.05} {y - w * 0.9} Z",
        base(colour))


# --- the figures ----------------------------------------------------------------------------


class Figure:
    """Where a character's parts sit in its body space, read from its layout.

    body: the body picture's box (x0, y0, x1, y1); head: its picture's box; below_chin: how far
    the head picture reaches below the face (its neck); arm: None, or (pivot x, pivot y, box,
    cap) where cap says the arm picture holds its own round shoulder (its pivot lies inside
    it) rather than starting at the pivot; legs: None or the feet's own picture box; waist: the
    height where the top ends and the legs begin; hat: how tall the chef's hat is, in face radii.
    """

    def __init__(self, body, head, arm=None, legs=None, waist=0.35, below_chin=0.0, hat=1.88):
        self.body, self.head, self.arm, self.legs = body, head, arm, legs
        self.waist, self.below_chin, self.hat = waist, below_chin, hat


def box_at(x, y, w, h, ax=0.5, ay=0.5):
    return (x - ax * w, y - ay * h, x - ax * w + w, y - ay * h + h)


def face_place(figure, look):
    """The face's centre and radius inside the head picture's box."""
    x0, _, x1, y1 = figure.head
    y0 = figure.head[1] + figure.below_chin
    half_w, height = (x1 - x0) / 2, y1 - y0
    cx = (x0 + x1) / 2
    if look.kind == "chef":
        r = min((half_w - 2) / 1.15, (height - 2 * LINE) / (1 + figure.hat + 0.1))
        return cx, y1 - LINE - r * (figure.hat + 0.05), r
    if look.kind == "girl":
        r = min((half_w - 2) / 1.36, (height - 2 * LINE) / 2.12)
    else:
        r = min((half_w - 2) / 1.15, (height - 2 * LINE) / 2.12)
    return cx, y1 - LINE - r * 1.1, r


def character(figure, look):
    """The pictures of every part: name -> SVG text."""
    cx, cy, r = face_place(figure, look)
    bx0, by0, bx1, by1 = figure.body
    chin = cy - r
    waist = by0 + (by1 - by0) * figure.waist
    feet = figure.legs[1] + LINE / 2 if figure.legs else by0 + LINE / 2
    neck_y = min(by1 - LINE / 2, chin + r * 0.15)
    if figure.arm:
        px, py, _, cap = figure.arm
        arm_r = (figure.arm[2][2] - figure.arm[2][0]) / 2 - (3.5 if cap else 1.5)
        if cap:
            arm_r = min(arm_r, figure.arm[2][3] - py - 0.8)
        shoulder_x, shoulder_y = px, py + (arm_r * 0.4 if cap else arm_r * 0.9)
        shoulder_x = min(shoulder_x, bx1 - LINE / 2)
    else:
        arm_r = (bx1 - bx0) * 0.075
        shoulder_x, shoulder_y = bx1 - arm_r - LINE, chin - r * 0.35
        px, py = shoulder_x, shoulder_y - arm_r * 0.6
    neck_y = max(neck_y, shoulder_y + 4)
    hem_w = max(shoulder_x - cx, (bx1 - bx0) * 0.3)
    neck_w = r * 0.34
    arm_length = (py - feet) * 0.62

    body = legs(cx, waist + 6, feet, hem_w * 0.42, hem_w * 0.46, trouser_colour(look), look)
    body += neck(cx, min(by1 - LINE, chin + r * 0.5), neck_y - 4, neck_w, look)
    body += dressed_torso(look, cx, neck_y, neck_w, shoulder_x, shoulder_y, hem_w, waist)
    # the arm that the layout does not move hangs down the far side
    still_x = max(2 * cx - px, bx0 + arm_r + LINE)
    body += arm_hanging(still_x, py, arm_length, 2 * arm_r, top_fill(look), look.skin)
    if figure.arm and not figure.arm[3]:  # the shoulder the arm turns under
        body += circle(px, py, arm_r, top_fill(look))
    elif not figure.arm:
        body += arm_hanging(px, py, arm_length, 2 * arm_r, top_fill(look), look.skin)

    pictures = {"body": part_svg(figure.body, body), "head": part_svg(figure.head, head(figure, look))}
    if figure.arm:
        arm = arm_hanging(px, py, arm_length, 2 * arm_r, top_fill(look), look.skin, figure.arm[3])
        pictures["arm"] = part_svg(figure.arm[2], arm)
    if figure.legs:
        pictures["legs"] = part_svg(figure.legs, legs(cx, figure.legs[3] + 4, feet, hem_w * 0.42,
                                                    hem_w * 0.46, trouser_colour(look), look))
    return pictures


def head(figure, look):
    """The face, and below it the neck when the head picture reaches down behind the body (a
    head drawn in front leaves its neck to the body, so that turning it swings no neck)."""
    cx, cy, r = face_place(figure, look)
    out = face(cx, cy, r, look, figure.hat)
    if figure.below_chin:
        out = neck(cx, cy - r * 0.5, figure.head[1] - 1, r * 0.34, look) + out
    return out


def dressed_torso(look, cx, neck_y, neck_w, shoulder_x, shoulder_y, hem_w, hem_y):
    out = torso(cx, neck_y, neck_w, shoulder_x, shoulder_y, hem_w, hem_y, top_colour(look))
    height = neck_y - hem_y
    if look.kind == "girl":  # a dress: a belt, then a skirt with a white hem
        belt = hem_y + height * 0.45
        out += rect(cx - hem_w + 1, belt - 2.5, 2 * hem_w - 2, 5, 2.5, shade(look.shirt))
        out += path(f"M{cx - hem_w + 2} {hem_y + 5} Q{cx} {hem_y + 1} {cx + hem_w - 2} {hem_y + 5}",
                    "none")
        out += rect(cx - hem_w + 1.5, hem_y, 2 * hem_w - 3, 5, 2.5, base("white"))
    if look.apron:
        out += apron(cx, neck_y - height * 0.3, hem_y, hem_w * 0.72, look.apron)
    elif look.kind == "chef":
        out += chef_buttons(cx, neck_y, hem_y)
    if look.kind == "chef":
        out += scarf(cx, neck_y - 1, neck_w * 1.4, look.shirt)
    else:  # a round neckline
        out += path(f"M{cx - neck_w - 2} {neck_y - 0.5} Q{cx} {neck_y - neck_w * 1.5} "
                    f"{cx + neck_w + 2} {neck_y - 0.5}", base(look.skin))
    return out


def trouser_colour(look):
    if look.kind == "girl":
        return base(look.skin)
    return base(look.trousers) if look.kind == "boy" else shade("steel")


# --- the cast -------------------------------------------------------------------------------


def menu_spec(body_w, body_h, head_size, head_at, below_chin, arm_size, arm_at, legs_size, legs_at):
    """The main menu's three: the arm turns at 88 % of its height (its shoulder)."""
    hx, hy = head_at
    head_box = (hx - head_size / 2, hy - head_size / 2 - below_chin, hx + head_size / 2,
                hy + head_size / 2)
    arm_box = box_at(*arm_at, *arm_size, 0.5, 0.88)
    return Figure((0, 0, body_w, body_h), head_box, (*arm_at, arm_box, True),
                box_at(*legs_at, *legs_size), waist=0.38, below_chin=below_chin)


def cake_spec(body_w, body_h, head_size, head_at, arm_size, arm_at):
    """The cake and ice cream kitchens' characters: the root is the body, the arm hangs from
    its top edge."""
    return Figure((0, 0, body_w, body_h), box_at(*head_at, head_size, head_size),
                (*arm_at, box_at(*arm_at, *arm_size, 0.5, 1), False), waist=0.3, hat=1.7)


PIZZA = Figure(box_at(50, 55, 90, 110), box_at(50, 125, 60, 50),
             (85, 70, box_at(85, 70, 20, 60, 0.5, 1), False), waist=0.32, hat=1.7)
COUNTER = Figure(box_at(0, 0, 80, 110, 0.5, 0), box_at(0, 130, 60, 60), waist=0.33, hat=1.7)

BOY = dict(kind="boy", skin="skin", hair="hairBrown", shirt="blue", trousers="chocolate")
GIRL = dict(kind="girl", skin="skin", hair="hairBlond", shirt="pink", shoes="red")
CHEF = dict(kind="chef", skin="skinTan", hair="hairBlack", shirt="red")


def look(who, **changes):
    values = dict(who, **changes)
    return Look(values.pop("kind"), **values)


# name prefix of each part picture -> (figure, look, the part names the layout gives)
CAST = {
    "mainPage/boy": (menu_spec(90, 130, 72, (45, 161.5), 28, (24, 78), (94, 119.34),
                               (63, 30), (45, -10)), look(BOY)),
    "mainPage/girl": (menu_spec(85, 125, 68, (42.5, 154.75), 32, (24, 75), (89, 114.75),
                                (59.5, 30), (42.5, -10)), look(GIRL)),
    "mainPage/chef": (menu_spec(100, 150, 80, (50, 185), 20, (24, 90), (104, 137.7),
                                (70, 30), (50, -10)), look(CHEF)),
    "characters/cakeBoy/": (cake_spec(70, 150, 49, (35, 140), (14, 60), (65, 82.5)),
                            look(BOY, apron="pink")),
    "characters/cakeGirl/": (cake_spec(70, 150, 49, (35, 140), (14, 60), (65, 82.5)),
                             look(GIRL, shirt="purple", apron="pink")),
    "characters/cakeChef/": (cake_spec(60, 130, 42, (30, 120), (14, 52), (55, 71.5)),
                             look(CHEF, shirt="pink", skin="skin", hair="hairBrown")),
    "characters/iceCreamChef/": (cake_spec(70, 150, 49, (35, 140), (14, 60), (65, 82.5)),
                                 look(CHEF, shirt="blue", skin="skinDark", apron="blue")),
    "pizzaChef": (PIZZA, look(CHEF, apron="red")),
    "pizzaGirl": (PIZZA, look(GIRL, skin="skinTan", hair="hairBlack", shirt="yellow",
                              apron="red")),
    "characters/hotDogChef/": (COUNTER, look(CHEF, shirt="orange", skin="skin",
                                             hair="hairBrown", apron="orange")),
    "characters/spaghettiChef/": (COUNTER, look(CHEF, shirt="green", skin="skinDark",
                                                apron="green")),
    "characters/spaghettiBoy/": (COUNTER, look(BOY, skin="skinTan", hair="hairBlack",
                                               shirt="yellow", apron="green")),
    "characters/spaghettiGirl/": (COUNTER, look(GIRL, hair="hairBrown", shirt="purple",
                                                apron="green")),
}


def picture_name(prefix, part):
    """mainPage/boy + head -> mainPage/boyHead (its body is mainPage/boy); a/ + head -> a/head."""
    if prefix.endswith("/"):
        return prefix + part
    if part == "body" and prefix.startswith("mainPage/"):
        return prefix
    return prefix + part.capitalize()


def main(outdir):
    for prefix, (figure, who) in CAST.items():
        for part, text in character(figure, who).items():
            target = Path(outdir) / "scenes" / (picture_name(prefix, part) + ".svg")
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)


if __name__ == "__main__":
    main(sys.argv[1])
