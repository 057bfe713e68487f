"""The six settlements as the region map shows them, and the flags that fly over them."""

from kit import flat_props as props
from kit import flat_scenery as scenery
from kit.flat import (
    around, bead, blurred, box, clipped, cord, disc, fill, glow, inked, line, oval, put, solid,
)
from kit.flat_props import AMBER, CREAM
from kit.flat_scenery import LAMPLIGHT, SNOW, THATCH, TURF, house, pine, smoke
from kit.palette import BANNER, GOLD, INK, TIMBER, TIMBER_DARK, lit, shaded
from kit.picture import Picture

FLAG_FRAMES = 4
CLAY = "#cf6f3e"


def sized(body, scale, flip=False):
    return put(body, scale=scale, flip=flip)


def our_settlement():
    angles = [angle for angle in range(0, 360, 5) if not 55 < angle < 85]
    fence = [(x, y * 0.42, scenery.stake(15)) for x, y in (around(0, 0, 86, a) for a in angles)]
    hall = sized(house(BANNER, 46), 1.3) + put(smoke(), -16, -58)
    hall += "".join(bead(-10 - i * 12, 1 - i * 6, 3.6, GOLD, 1) for i in range(4))
    huts = [(-48, 18, sized(house(THATCH, 26), 0.76)), (58, 8, sized(house(TURF, 22), 0.72))]
    return "#cdb27a", [*fence, (12, -2, hall), *huts]


def stall(colour):
    awning = "M-15 -27H15L20 -15H-20Z"
    stripes = clipped(awning, line("M-10 -28L-13 -14M0 -28V-14M10 -28L13 -14", CREAM, 4.5))
    wares = "".join(bead(x, -7, 3, AMBER, 1) for x in (-8, 0, 8))
    counter = cord("M-16 2V-16M16 2V-16", TIMBER, 1.6, 1) + inked(box(-16, -5, 32, 8), TIMBER, 1.2)
    cloth = fill(awning, colour) + stripes + line(awning, INK, 1.4)
    return scenery.footing(22) + counter + wares + cloth


def oskirra():
    return "#dcc590", [
        (-22, -12, sized(house("#2f9a94"), 1.15)), (48, -8, house("#e09a34", 26)),
        (-62, 16, stall(BANNER)), (-12, 28, stall("#e09a34")), (42, 27, stall("#2f7fae")),
    ]


def berry_bush():
    places = ((-6, -6), (0, -11), (6, -5), (0, -3))
    berries = "".join(bead(x, y, 2.4, "#ff5580", 0.7) for x, y in places)
    leaves = "M-10 1C-17 -2 -14 -11 -8 -11C-8 -19 5 -20 7 -12C15 -12 17 -1 9 1Q0 4 -10 1Z"
    return scenery.footing(12) + solid(leaves, "#559a45", edge=1.3, depth=2) + berries


def tanuvek():
    lodge = sized(house(THATCH, 40, "#9a6238"), 1.25) + put(smoke(), -12, -54)
    trees = [(x, y, sized(pine(), s)) for x, y, s in ((-66, -8, 1.6), (40, -18, 1.7), (72, 0, 1.3))]
    bushes = [(x, y, berry_bush()) for x, y in ((-68, 20), (-44, 28), (-18, 32), (70, 22))]
    return "#a99a5e", [*trees, *bushes, (0, 2, lodge), (44, 24, sized(house(THATCH, 20), 0.62))]


def kiln():
    dome = "M-22 0C-24 -22 -10 -28 -6 -33V-43H6V-33C10 -28 24 -22 22 0Q0 10 -22 0Z"
    bricks = line("M-24 -10Q0 -2 24 -10M-20 -20Q0 -13 20 -20M-9 -31H9", shaded(CLAY, 0.4), 1)
    mouth = inked("M-8 4V-5A7 7 0 0 1 6 -5V4Z", LAMPLIGHT, 1.3) + glow(disc(-1, 0, 16), AMBER, 0.6)
    return scenery.footing(26) + solid(dome, CLAY, bricks, edge=1.5) + mouth + put(smoke(), 0, -48)


def ilvoro():
    pots = [(x, y, put(props.pot(), 0, -8, 0.38)) for x, y in ((-12, 32), (8, 35), (72, 24))]
    return "#d6a072", [
        (-6, -10, sized(house(CLAY, 38, "#ecdcb8"), 1.15)), (48, 12, sized(kiln(), 1.15)),
        (-52, 20, sized(house(CLAY, 26, "#ecdcb8"), 0.85)), *pots,
    ]


def herb_bed(bloom):
    plants = "".join(
        line(f"M{x} {y}v-6", "#3f7d3c", 2.4) + inked(oval(x, y - 8, 2.3, 3.6), bloom, 0.8)
        for y in (-3, 3) for x in range(y - 15, y + 16, 6)
    )
    return inked(oval(0, 0, 24, 8), TIMBER_DARK, 1.1) + plants


def saqterin():
    menhir = solid("M-8 0L-7 -30L1 -38L8 -29L9 0Q0 4 -8 0Z", "#a9adb4", edge=1.4, depth=3)
    menhir = scenery.footing(12) + menhir + line("M0 -8V-27L4 -22L0 -18", "#7a58b0", 1.4)
    cottage = sized(house("#9478bd", 32), 1.25) + put(smoke("#e6d8fa"), -8, -54)
    return "#a9b070", [
        (-2, -2, cottage), (50, -10, menhir), (72, 6, sized(menhir, 0.8)),
        (-62, 0, sized(scenery.broadleaf("#dfb545"), 1.6)), (-48, 24, herb_bed("#b98af0")),
        (2, 31, herb_bed(CREAM)), (50, 25, herb_bed("#f3c53e")),
    ]


def norrup():
    kayak = solid("M-30 -5Q0 1 30 -9Q16 7 -2 6T-30 -5Z", "#b5723f", edge=1.4, depth=1.5)
    catch = "".join(inked(oval(x, -13, 2.4, 7), "#8fb8cc", 0.9) for x in (-8, 0, 8))
    rack = cord("M-15 0V-25M15 0V-25M-18 -21H18", TIMBER, 1.8, 1) + catch
    great_tent = sized(scenery.tent("#d9bc90", BANNER), 1.55) + put(smoke(), 2, -64, 0.7)
    return "#dfe8ea", [
        (-4, -2, great_tent), (-56, 10, sized(scenery.tent("#b9946a", CREAM), 1.15)),
        (52, 4, sized(scenery.tent("#c9a67a", "#3f7ea6"), 1.15)),
        (-18, 29, kayak + fill(oval(0, 0, 6, 2), INK)), (36, 31, rack),
        (74, 22, scenery.boulder(SNOW)),
    ]


VILLAGES = {
    "Our": our_settlement, "Oskirra": oskirra, "Tanuvek": tanuvek,
    "Ilvoro": ilvoro, "Saqterin": saqterin, "Norrup": norrup,
}


def vignette(name, earth, things):
    yard = blurred(1.6, fill(oval(0, 4, 90, 36), shaded(earth, 0.2), 0.6))
    yard += blurred(2.5, fill(oval(0, 3, 83, 31), earth))
    body = put(yard + scenery.far_to_near(things), 100, 94)
    return Picture(f"region/{name}", 200, 140, body, pivot=(100, 94))


def pole():
    body = put(scenery.footing(8), 12, 90) + cord("M12 90V10", lit(TIMBER), 3.2, 1.4)
    body += bead(12, 7, 4, GOLD, 1.4) + put(scenery.boulder(), 11, 92, 0.75)
    return Picture("region/pole", 26, 98, body, pivot=(12, 90), marks={"flag": (13, 14)})


def flags():
    sides = {
        "ours": ("#d2402c", put(props.crown(), scale=0.38)),
        "theirs": ("#4a6a94", line("M-8 -1L0 -8L8 -1M-8 7L0 0L8 7", CREAM, 3)),
    }
    for side, (colour, emblem) in sides.items():
        for frame in range(FLAG_FRAMES):
            cloth = put(scenery.flag(colour, emblem, frame / FLAG_FRAMES), 2, 5)
            yield Picture(f"region/flag_{side}_{frame}", 52, 42, cloth, pivot=(2, 5))


def pictures():
    yield from (vignette(name, *draw()) for name, draw in VILLAGES.items())
    yield pole()
    yield from flags()
