"""The palisade and its gate, which face the raiders' road."""

from kit import houses, props, timber
from kit.outlines import rectangle, resampled, rounded
from kit.palette import INK, TIMBER
from kit.sketch import dusky, stages

NORTH_WING = rounded([(112, -138), (116, -92), (86, -46), (42, -21)], closed=False)
SOUTH_WING = rounded([(-42, 21), (-92, 48), (-122, 86), (-126, 122)], closed=False)
GATE_HALF = 33


def wing(s, stage, line):
    height = 50 + 12 * stage
    feet = resampled(line, 9.5 + stage / 2)
    for foot in feet:
        s.put(timber.stake, foot, height + s.rng.uniform(-5, 5), 11 + stage)
    for share in (0.3, 0.62)[stage // 2 : 1 + stage]:
        s.rod([(x + 4, y + 3 - height * share) for x, y in feet], timber.BARK, 3)
    if stage == 2:
        for i, (x, y) in enumerate(feet[1::3]):
            s.put(timber.shield, (x + 5, y - 42), timber.SHIELD_COLOURS[i % 3], 8.5)
        for x, y in feet[::2]:
            size = (11, 17, s.rng.uniform(15, 20))
            s.put(timber.block, (x + 7, y + 5), size, s.varied(timber.STONE), timber.masonry)
    if stage:
        for x, y in feet[1::3]:
            s.put(timber.stake, (x + 16, y + 12), 32, 6, turn=52)


def doors(s, stage):
    height = 46 + 9 * stage
    for left in (-GATE_HALF, 0):
        right = left + GATE_HALF
        timber.wall(s, rectangle(left, -height, right, 0), timber.staves, dusky("#d9a05e", 0.14))
        low, high = -height * 0.2, -height * 0.8
        bars = [[(left + 3, y), (right - 3, y)] for y in (low, high)]
        for bar in [[bars[0][0], bars[1][1]], *bars][min(stage, 1) :]:
            s.rod(bar, timber.IRON if stage else timber.BARK, 3)
    s.dots([(x, -height / 2) for x in (-5, 5)], INK, 4)


def gatepost(s, stage):
    if stage == 2:
        timber.block(s, (24, 20, 72), timber.STONE, timber.masonry)
    else:
        timber.stake(s, 80 + 8 * stage, 15, timber.BARK)


def gate(s, stage):
    timber.block_shadow(s, (14, 84, 70 + 14 * stage))
    s.put(gatepost, (0, -GATE_HALF - 6, 0), stage)
    with s.plane((2, 0, 0), timber.ALONG_Y):
        doors(s, stage)
    s.put(gatepost, (0, GATE_HALF + 6, 0), stage)
    with s.at((0, 0, 60 + 6 * stage), mirrored=True):
        if stage == 2:
            timber.block(s, (100, 30, 20), TIMBER, timber.staves)
            with s.plane((0, 16, 9), timber.ALONG_X):
                timber.shield_row(s, -38, 44, 0)
        plan = houses.House(stage, 86, 14 + 6 * stage, 8 + 18 * (stage // 2), sag=3)
        houses.shelter(s, plan, grounded=False)
        s.mark("flag", plan.roof(0.5, 0))
        s.mark("smoke", plan.roof(0.5, 0))


def stockade(s, stage):
    wing(s, stage, NORTH_WING)
    gate(s, stage)
    wing(s, stage, SOUTH_WING)
    with s.at((30, 48, 0)):
        props.brazier(s)
        s.mark("glow", (0, -30))


def pictures():
    return stages("stockade", stockade)
