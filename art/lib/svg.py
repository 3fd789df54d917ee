"""Small helpers that generators use to write SVG pictures in the game's style."""

from palette import OUTLINE


def document(width, height, body):
    """A whole SVG file of `width` x `height` pixels holding `body`."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def outlined(shape, fill, stroke_width, extra=""):
    """`shape` is an element name with its geometry, e.g. 'circle cx="5" cy="5" r="4"'."""
    return (
        f'<{shape} fill="{fill}" stroke="{OUTLINE}" stroke-width="{stroke_width}" '
        f'stroke-linejoin="round" stroke-linecap="round" {extra}/>\n'
    )


def plain(shape, fill, extra=""):
    return f'<{shape} fill="{fill}" {extra}/>\n'
