"""The palisade and its gate, which face the raiders' road."""

import math

from kit import houses, props, timber
from kit.outlines import rectangle, resampled, rounded
from kit.palette import INK
from kit.sketch import dusky, stages

NORTH_WING = rounded([(142, -112), (112, -66), (48, -24)], closed=False)
SOUTH_WING = rounded([(-52, 26), (-104, 58), (-134, 104)], closed=False)
GATE_HALF = 33


def wing(s, stage, line):
    height = 54 + 12 * stage
    feet = resampled(line, 12.5)
    for foot in feet:
        s.put(timber.stake, foot, height + s.rng.uniform(-6, 6), 13 + stage / 2, timber.LOG_WALL)
    for share in ((0.4,), (0.22, 0.58), (0.62,))[stage]:
        s.rod([(x + 3, y + 3 - height * share) for x, y in feet], timber.BARK, 3.2)
    if stage == 2:
        footing(s, [(x + 6, y + 6) for x, y in feet])
    if stage:
        for i, (x, y) in enumerate(feet[1 :: 4 - stage]):
            s.put(timber.shield, (x + 3, y - height * 0.5), timber.SHIELD_COLOURS[i % 3], 9)


def footing(s, feet):
    for start, end in zip(feet[::2], feet[2::2]):
        length = math.dist(start, end)
        with s.plane(end, [(a - b) / length for a, b in zip(start, end)]):
            timber.wall(s, rectangle(0, -27, length, 0), timber.masonry, dusky(timber.STONE, 0.1))
    s.rod([(x - 1, y - 28) for x, y in feet[::2]], "#d3d2cb", 4)


def doors(s, stage):
    height = 56 + 11 * stage
    for left in (-GATE_HALF, 0):
        right = left + GATE_HALF
        timber.wall(s, rectangle(left, -height, right, 0), timber.staves, "#d9a05e")
        low, high = -height * 0.2, -height * 0.8
        bars = [[(left + 3, y), (right - 3, y)] for y in (low, high)]
        for bar in [[bars[0][0], bars[1][1]], *bars][min(stage, 1) :]:
            s.rod(bar, timber.IRON if stage else timber.BARK, 3)
    s.dots([(x, -height / 2) for x in (-5, 5)], INK, 4)


def gatepost(s, stage):
    if stage == 2:
        timber.block(s, (26, 22, 84), timber.STONE, timber.masonry)
    else:
        timber.stake(s, 104, 17, timber.BARK)


def gatehouse(s, stage):
    """What spans the gate, drawn along x."""
    plan = houses.House(stage, 92, 12 + 6 * stage, 6 + 26 * (stage // 2), sag=4)
    if stage == 2:
        timber.block(s, (104, 28, 32), timber.LOG_WALL, timber.staves)
        with s.plane((0, 15, 11), timber.ALONG_X):
            timber.shield_row(s, -38, 44, 0)
    houses.shelter(s, plan, grounded=False)
    s.mark("flag", plan.roof(0.5, 0))
    s.mark("smoke", plan.roof(0.5, 0))


def gate(s, stage):
    timber.block_shadow(s, (14, 84, 80 + 14 * stage))
    s.put(gatepost, (0, -GATE_HALF - 8, 0), stage)
    with s.plane((2, 0, 0), timber.ALONG_Y):
        doors(s, stage)
    s.put(gatepost, (0, GATE_HALF + 8, 0), stage)
    s.put(gatehouse, (0, 0, 84), stage, mirrored=True)


def stockade(s, stage):
    wing(s, stage, NORTH_WING)
    gate(s, stage)
    wing(s, stage, SOUTH_WING)
    for y in (-50, 54)[1 - min(stage, 1) :]:
        s.put(props.brazier, (34, y, 0))
    s.mark("glow", (34, 54, 30))


def pictures():
    return stages("stockade", stockade)
