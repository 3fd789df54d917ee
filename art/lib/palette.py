"""The game's one palette and outline, shared by every picture generator.

Hand-written SVG files under art/pictures/ use the same values (docs/art-style.md lists them).
"""

# One dark, warm outline of one weight for the whole game. Pictures drawn at twice their
# layout size use OUTLINE_2X; pictures shown at their own pixel size use OUTLINE_1X.
OUTLINE = "#4a2c1d"
OUTLINE_1X = 3
OUTLINE_2X = 6

# Each surface colour has a base, a darker shade and a lighter highlight.
COLOURS = {
    "cream": ("#fff4e0", "#f2dcb8", "#fffbf2"),
    "wood": ("#d9a066", "#b07a45", "#ecc08e"),
    "wall": ("#fde3c8", "#f4cda6", "#fff0df"),
    "tile": ("#cfeee3", "#a9d9c8", "#e8f8f2"),
    "red": ("#e8433f", "#b8302e", "#ff7a6e"),
    "orange": ("#f7931e", "#cf7412", "#ffb75c"),
    "yellow": ("#ffd23f", "#e0a800", "#fff08a"),
    "green": ("#6cc24a", "#4a9630", "#a6e27a"),
    "blue": ("#3fa9f5", "#2a7fc0", "#8fd0ff"),
    "pink": ("#ff8fb1", "#e0628a", "#ffc2d4"),
    "purple": ("#9b6ddb", "#7449b3", "#c4a3f0"),
    "chocolate": ("#7a4a2a", "#5a3420", "#9c6a44"),
    "white": ("#ffffff", "#e6e9ef", "#ffffff"),
    "steel": ("#b8c2cc", "#8a96a3", "#dde3e9"),
    "skin": ("#ffd8b5", "#f0b88e", "#ffe8d2"),
    "skinTan": ("#c68b5f", "#a06c45", "#dba57c"),
    "skinDark": ("#8d5a3b", "#6e432a", "#a8714f"),
    "hairBrown": ("#5a3420", "#3e2316", "#7a4a2a"),
    "hairBlond": ("#f2c14e", "#d39e2a", "#f8d988"),
    "hairBlack": ("#2d1b12", "#1c100a", "#4a3224"),
}


def base(name):
    return COLOURS[name][0]


def shade(name):
    return COLOURS[name][1]


def light(name):
    return COLOURS[name][2]
