"""The watchtower, with an open deck to the east for its archer."""

from kit import houses, nature, props, timber
from kit.outlines import oval, rectangle
from kit.palette import BANNER, GOLD, PARCHMENT, TIMBER
from kit.sketch import stages

DECK_HEIGHTS = (104, 128, 152)
HALF = 24


def trestle(s, bottom, top):
    spread = HALF + (top - bottom) / 14
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    legs = [((x * spread, y * spread, bottom), (x * HALF, y * HALF, top)) for x, y in corners]
    s.rod(legs[0], timber.BARK, 6)
    for first, second in ((legs[1], legs[2]), (legs[3], legs[2])):
        for (foot, _), (_, head) in ((first, second), (second, first)):
            s.rod([(*foot[:2], bottom + 10), head], timber.PALE_WOOD, 3.4)
    for leg in (legs[1], legs[3], legs[2]):
        s.rod(leg, TIMBER, 7)


def ladder(s, top):
    def rail(x, share):
        return x, HALF + 32 - 26 * share, top * share

    for z in range(10, top, 11):
        s.rod([rail(x, z / top) for x in (-12, 4)], timber.PALE_WOOD, 2)
    for x in (-12, 4):
        s.rod([rail(x, 0), rail(x, 1)], timber.PALE_WOOD, 2.8)


def shaft(s, stage, top):
    timber.block_shadow(s, (54, 54, top * 0.9))
    if stage == 0:
        trestle(s, 0, top)
    elif stage == 1:
        timber.block(s, (60, 60, 56), timber.LOG_WALL, timber.logs)
        s.put(timber.deck, (0, 0, 58), 66, 66, TIMBER)
        trestle(s, 58, top)
    else:
        timber.block(s, (64, 64, 81), timber.STONE, timber.masonry)
        s.put(timber.block, (0, 0, 81), (54, 54, top - 81), timber.STAVE_WALL, timber.staves)
        with s.plane((0, 32, 78), timber.ALONG_X):
            s.shape("-13 0 13 0 13 52 0 42 -13 52", s.bulging(BANNER))
            s.wash("0 10 7 21 0 32 -7 21", GOLD)
    if stage:
        with s.plane((28 + 2 * stage, 0, 0), timber.ALONG_Y):
            houses.doorway(s, 10, 32)


def railing(s, *corners):
    for corner in corners:
        s.rod([(*corner, 0), (*corner, 19)], TIMBER, 3.6)
    s.rod([(*corner, 16) for corner in corners], timber.PALE_WOOD, 3)


def lookout(s, stage):
    for y in (-HALF, HALF):
        s.rod([(HALF + 2, y, -48), (HALF + 28, y, -8)], timber.BARK, 4.5)
    s.put(timber.block, (12, 0, -9), (88, 60, 7), TIMBER, timber.logs)
    s.put(timber.deck, (12, 0, 0), 92, 64)
    railing(s, (14, -29), (55, -29), (55, -6))
    plan = houses.House(stage, 44, 54, 50, sag=2)

    def parapet(s):
        timber.block(s, (44, 54, 20), TIMBER, timber.staves)
        s.wash([(*corner, 20) for corner in rectangle(-19, -24, 19, 24)], "#4a2e1e")
        s.put(timber.flame, (0, 0, 16))

    with s.at((-8, 0, 0)):
        houses.shelter(s, plan, parapet, grounded=False)
        s.mark("smoke", plan.roof(0.5, 0))
        s.mark("flag", plan.roof(0.5, 0))
        s.mark("glow", (0, 0, 28))
        with s.plane((0, 28, 10), timber.ALONG_X):
            timber.shield_row(s, -10, 10 * stage, 0)
    s.mark("archer", (44, 6, 0))


def target(s):
    s.shadow(14, 26)
    for foot in ((-10, 2), (10, 0), (4, -6)):
        s.rod([foot, (0, -34)], TIMBER, 2.6)
    for radius, colour in ((14, houses.THATCH), (10, BANNER), (6.5, PARCHMENT), (3, BANNER)):
        s.shape(oval(0, -22, radius * 0.9, radius), colour, 0.9)


def tower(s, stage):
    top = DECK_HEIGHTS[stage]
    shaft(s, stage, top)
    if stage < 2:
        ladder(s, top)
    s.put(lookout, (0, 0, top), stage)
    s.put(target, (78, 30))
    s.put(props.barrel, (-72, 4) if stage == 2 else (-10, 50))
    s.put(nature.rock, (24, 46), 8)


def pictures():
    return stages("tower", tower)
