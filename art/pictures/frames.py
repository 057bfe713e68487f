"""Windows, panels and buttons. Ornament stays in the corners, so the rest stretches cleanly."""

from kit.flat import (
    SUNLIGHT, around, bead, blend, blurred, box, clipped, cord, crescent, define, disc, fill, glow,
    inked, line, mirrored, oval, polygon, put, ring, shadowed, solid, tag, turned,
)
from kit.flat_props import CREAM, STEEL
from kit.palette import BANNER, GOLD, INK, PARCHMENT, TIMBER, TIMBER_DARK, lit, shaded
from kit.picture import Picture

BRASS = "#d9a850"
AGED = "#e3c894"
GRAIN = ((0.3, TIMBER, 2.4), (0.5, "#54301a", 1), (0.72, "#54301a", 1.5))
BUTTONS = {
    "green": "#62ab3c", "gold": "#e5a52c", "red": "#c4452f", "wood": "#a9703f", "stone": "#8b857a",
}


def sliced(name, width, height, border, *parts):
    sides = border if isinstance(border, tuple) else (border,) * 4
    return Picture(f"ui/{name}", width, height, "".join(parts), border=sides)


def inset(width, height, margin, radius):
    return box(margin, margin, width - 2 * margin, height - 2 * margin, radius)


def in_corners(ornament, width, height):
    top = mirrored(ornament, width / 2)
    return top + turned(top, 180, width / 2, height / 2)


def timber_frame(width, height, margin, beam):
    """Mitred beams whose grain runs their whole length."""
    rim = inset(width, height, margin, 12)
    opening = inset(width, height, margin + beam, 5)
    grain = "".join(
        line(inset(width, height, margin + beam * share, 8), colour, weight, 0.45)
        for share, colour, weight in GRAIN
    )
    return solid(rim + opening, "#955e33", grain, edge=2.6, depth=2.5)


def corner_mount():
    """A brass fitting with a knot, for the top left corner."""
    plate = "M0 11Q0 0 11 0H40L47 8L40 17H27Q19 19 17 27V40L8 47L0 40V11Z"
    knot = line("M7 30V12A5 5 0 1 1 12 17H9M30 7H17M17 12V9", shaded(BRASS, 0.45), 1.4)
    rivets = bead(37, 8.5, 2.7, CREAM, 1.1) + bead(8.5, 37, 2.7, CREAM, 1.1)
    return solid(plate, BRASS, knot, depth=2) + rivets + bead(12, 12, 5.4, BANNER)


def window():
    size = 256
    sheet = inset(size, size, 20, 4)
    flourish = line("M31 52V44H39V31H31V39H44V31H52", TIMBER, 1.4, 0.5)
    return sliced(
        "window", size, size, 60,
        blurred(2.2, fill(box(5, 8, size - 10, size - 12, 12), INK, 0.55)),
        blend(sheet, "#fbf2db", PARCHMENT, "#f1e0ba"),
        clipped(sheet, blurred(7, line(sheet, "#b98a48", 16, 0.5)), line(sheet, INK, 9, 0.14)),
        in_corners(flourish, size, size),
        line("M52 31H204M52 225H204M31 52V204M225 52V204", TIMBER, 1.4, 0.5),
        timber_frame(size, size, 6, 16),
        in_corners(put(corner_mount(), 4, 4), size, size),
    )


def ribbon():
    tail = solid("M46 15H3L16 35L3 56H46Z", shaded(BANNER, 0.2), depth=2)
    fold = inked("M30 49L46 56V47Z", shaded(BANNER, 0.6))
    cloth = box(30, 2, 180, 47, 3)
    braid = line("M30 8H210M30 43H210", "#f2c95e", 1.6)
    stud = fill(polygon(ring(42, 25.5, 5, 4)), "#f2c95e")
    return sliced(
        "ribbon", 240, 60, (56, 0, 56, 0),
        shadowed(mirrored(tail + fold, 120), solid(cloth, "#bf3f2d", braid, depth=2), drop=1.3),
        mirrored(stud, 120),
    )


def button(name, colour):
    side, face = box(2, 2, 124, 58, 15), box(2, 2, 124, 51, 15)
    return sliced(
        f"button_{name}", 128, 64, (24, 22, 24, 26),
        fill(box(2, 6, 124, 58, 16), INK, 0.25),
        fill(side, shaded(colour, 0.45)),
        blend(face, lit(colour, 0.26), colour, shaded(colour, 0.12)),
        line(box(5.5, 5.5, 117, 44.5, 12), lit(colour, 0.6), 1.4, 0.55),
        blend(box(8, 7, 112, 14, 7), "#ffffff48", "#ffffff00"),
        line("M10 17Q11 10 18 9.5", "#ffffff", 2.4, 0.75),
        line(side, INK, 2.6),
    )


def hollow(outline, colour, rim, depth=3):
    """A surface sunk below its surroundings."""
    shade = clipped(outline, crescent(outline, 0, depth, INK, 0.16))
    return fill(outline, colour) + shade + line(outline, rim, 1.6)


def dark_plate(width, height, radius):
    outer, inner = inset(width, height, 1.5, radius), inset(width, height, 3.4, radius - 1.9)
    rim = line(outer, INK, 2) + line(inner, "#c4935a", 1.8)
    return blend(outer, "#2a1b14f0", "#432d20f0") + rim


def card(name, colour, rim, rim_width):
    face = box(3, 3, 90, 88, 12)
    return sliced(
        name, 96, 96, 22,
        fill(box(3, 6, 90, 89, 13), INK, 0.28),
        blend(face, lit(colour, 0.6), colour),
        clipped(face, line(face, rim, 2 * rim_width)),
        line(face, shaded(rim, 0.65), 2),
    )


def panels():
    sunken = hollow(inset(96, 96, 1.5, 12), "#ead6a9", "#c2a06a")
    row = inset(128, 56, 1.5, 10)
    yield sliced("panel_dark", 96, 96, 20, dark_plate(96, 96, 14))
    yield sliced("panel_light", 96, 96, 18, sunken)
    yield sliced("pill", 96, 44, (22, 21, 22, 21), dark_plate(96, 44, 20.5))
    yield sliced("pill_light", 96, 44, (22, 21, 22, 21), fill(inset(96, 44, 1, 21), "#ffffff"))
    yield sliced("input", 128, 56, 16, hollow(row, "#fffbee", TIMBER_DARK, 4))
    yield sliced("row", 128, 56, 14, solid(row, "#4d3423", edge=1.4, depth=2))
    yield card("tile", "#ecd8ab", "#c9a56c", 3)
    yield card("tile_selected", "#ffe592", "#6fb53f", 6)


def bars():
    trough, level = inset(64, 28, 1.5, 12.5), inset(64, 20, 0.5, 9.5)
    sheen = fill(box(6, 3, 52, 4, 2), "#ffffff", 0.9)
    yield sliced("bar_back", 64, 28, (14, 13, 14, 13), hollow(trough, "#49311f", INK, 4))
    yield sliced(
        "bar_fill", 64, 20, (10, 9, 10, 9), blend(level, "#f6f6f6", "#ececec", "#b4b4b4"), sheen
    )
    knob = shadowed(solid(disc(24, 23, 20), GOLD)) + line(disc(24, 23, 13), TIMBER_DARK, 1.4, 0.6)
    yield Picture("ui/knob", 48, 48, knob + bead(24, 23, 7.5, BANNER))


def separator():
    rule = blend("M0 8L148 6.5V9.5Z", "#b67c4820", TIMBER, across=True)
    curl = line("M146 8L152 3L160 8L152 13Z", TIMBER, 1.6)
    gem = inked(polygon(ring(160, 8, 6, 4)), GOLD, 1.3)
    return Picture("ui/separator", 320, 16, mirrored(rule + curl, 160) + gem)


def bubble():
    outline = box(2, 2, 92, 66, 15)
    paper = fill(outline, "#fbf1d8") + clipped(outline, crescent(outline, 0, -5, AGED, 0.7))
    shadow = fill(box(2, 6, 92, 66, 16), INK, 0.25)
    yield sliced("bubble", 96, 72, 22, shadow, paper, line(outline, INK, 2.4))
    tail = fill("M3 0H29V4L16 18L3 4Z", "#ead4a8") + line("M1.5 4H3L16 18L29 4H30.5", INK, 2.4)
    yield Picture("ui/bubble_tail", 32, 22, tail, pivot=(16, 8))


def round_button():
    planks = line("M30 8V80M44 8V80M58 8V80", "#472a16", 1.3, 0.6)
    rivets = "".join(bead(x, y, 1.9, STEEL, 0.9) for x, y in ring(44, 42.5, 36, 8, 22.5))
    rim = shadowed(solid(disc(44, 42.5, 40), "#cf9a58", edge=2.5, depth=2.5))
    face = hollow(disc(44, 42.5, 32), "#77492a", INK, 4)
    light = clipped(disc(44, 42.5, 31), planks, glow(disc(42, 42, 32), "#d9a25e", 0.55))
    return Picture("ui/round_button", 88, 88, rim + face + light + rivets)


def discs():
    close = shadowed(solid(disc(30, 29, 26.5), BRASS, depth=2))
    close += solid(disc(30, 29, 21), "#c9432e", edge=1.8)
    close += cord("M22 21L38 37M38 21L22 37", CREAM, 5.2, 1.5)
    badge = inked(disc(16, 16, 14.6), CREAM, 1.8) + blend(disc(16, 16, 12), "#f2603f", "#bb2c1e")
    yield Picture("ui/close_button", 60, 60, close)
    yield Picture("ui/badge", 32, 32, badge)
    yield round_button()


def lights():
    beams = "".join(
        polygon([(200, 200), *(around(200, 200, 200, turn + side) for side in (-half, half))])
        for turn, half in zip(range(0, 360, 15), (5.5, 2.5) * 12)
    )
    fade, reference = define("mask", glow(disc(200, 200, 200), "#ffffff"))
    rays = fade + tag("g", fill(beams, "#ffd968"), mask=reference)
    yield Picture("ui/rays", 400, 400, rays + glow(disc(200, 200, 100), SUNLIGHT, 0.8), density=1.5)
    yield Picture("ui/halo", 160, 160, glow(disc(80, 80, 80), "#ffd95e"), density=1)
    yield Picture("ui/alarm_glow", 128, 256, glow(oval(128, 128, 128, 128), "#e0301c"), density=1)


def portrait_frame():
    mounts = in_corners(put(corner_mount(), 1.5, 1.5, 0.85), 264, 304)
    shade = line(inset(264, 304, 17, 5), INK, 6, 0.22)
    return sliced("portrait_frame", 264, 304, 44, shade, timber_frame(264, 304, 3, 13), mounts)


def plate():
    board = "M14 2H146L158 22L146 42H14L2 22Z"
    trim = line("M16.5 6.5H143.5L152.5 22L143.5 37.5H16.5L7.5 22Z", BRASS, 1.4)
    return sliced(
        "plate", 160, 46, (26, 0, 26, 0),
        put(fill(board, INK, 0.3), 0, 3.5),
        blend(board, "#5a3b26", "#38241a"), trim, line(board, INK, 2.2),
        mirrored(bead(16, 22, 2.6, GOLD, 1), 80),
    )


def pointing_arrow():
    dart = "M0 0L-33 -42L-15 -39L-19 -92L0 -82L19 -92L15 -39L33 -42Z"
    bevel = fill("M0 0V-100H40V0Z", "#d97f1c", 0.35)
    body = line(dart, CREAM, 9) + solid(dart, "#ffcf42", bevel, edge=3)
    return Picture("tutorial/arrow", 104, 104, shadowed(put(body, 10, 93, turn=45)), pivot=(10, 93))


def pictures():
    yield from (window(), ribbon(), separator(), portrait_frame(), plate(), pointing_arrow())
    yield from (button(name, colour) for name, colour in BUTTONS.items())
    for family in (panels, bars, bubble, discs, lights):
        yield from family()
