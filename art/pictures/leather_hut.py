"""The tannery: hides laced into frames, and vats of bark liquor."""

from kit import houses, props, timber
from kit.outlines import blob, symmetric, traced
from kit.palette import BANNER, TIMBER, lit
from kit.sketch import dusky, stages

HIDES = ("#dd9a52", "#f1dcb4", "#a85c34")
OCHRE = "#df8a28"
HIDE = symmetric(
    traced("0 -27 5 -26 Q 8 -17 20 -24 22 -18 Q 12 -10 14 0 Q 13 10 22 18 19 24 Q 9 16 3 23 0 28")
)


def stretched_hide(s, colour):
    s.cast([(x, y, z) for x in (-27, 27) for y, z in ((2, 4), (-4, 62))])
    s.rod([(0, -22, 0), (0, 0, 68)], timber.BARK, 3)
    with s.plane((0, 0, 39), (1, 0.16, 0)), s.at((0, 0), 1.08):
        laces = ((20, -21, 27, -27), (14, 0, 27, 0), (20, 21, 27, 27), (0, -26, 0, -31))
        for side in (-1, 1):
            s.lines([[(side * a, b), (side * c, d)] for a, b, c, d in laces], "#fff0c8", 1.4)
        s.shape(HIDE, s.fade(lit(colour), colour, dusky(colour, 0.15)))
        s.wash(blob(s.rng, 0, 0, 7, 17), dusky(colour, 0.3), 0.5)
        for pole in ("-27 36 -27 -36", "27 36 27 -36", "-32 -31 32 -31", "-32 29 32 29"):
            s.rod(pole, TIMBER, 3.2)


def vat(s, liquor):
    props.tub(s, 18, 15, liquor)
    s.rod("3 -15 17 -42", timber.PALE_WOOD, 2.4)


def hide_stack(s):
    s.shadow(26)
    for layer, colour in enumerate(HIDES[::-1]):
        with s.plane((0, 0, layer * 4), (0.8, layer * 0.12, 0), (0, 0.8, 0)):
            s.shape(HIDE, colour)


def leather_hut(s, stage):
    s.put(houses.home, (-34, -34), houses.cottage(stage, shingles=OCHRE))
    if stage:
        s.put(stretched_hide, (74, -16), HIDES[1], mirrored=True)
    s.put(stretched_hide, (112, 40) if stage else (84, 20), HIDES[2], mirrored=True)
    s.put(stretched_hide, (-92, 56), HIDES[0], scale=1.08)
    s.put(vat, (34, 52), "#8a4a22")
    if stage:
        s.put(hide_stack, (-22, 68))
    if stage == 2:
        s.put(vat, (66, 74), BANNER, scale=0.8)


def pictures():
    return stages("leatherHut", leather_hut)
