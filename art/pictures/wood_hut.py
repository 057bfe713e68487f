"""The woodcutter: log piles, a sawhorse and an axe in its block."""

from kit import houses, nature, props, timber
from kit.palette import TIMBER
from kit.sketch import stages

CEDAR = "#9c5a30"


def sawhorse(s):
    timber.block_shadow(s, (56, 14, 22))
    for x in (-17, 15):
        for y in (-1, 1):
            s.rod([(x, y * 10, 0), (x, -y * 6, 27)], timber.PALE_WOOD, 3.2)
    timber.log(s, (-32, 0, 26), (32, 0, 26), 7.5)
    with s.plane((2, 0, 31), timber.ALONG_Y):
        teeth = [(x, 2.5 * (x // 3 % 2)) for x in range(24, -25, -3)]
        s.shape([(-24, -6), (24, -6), *teeth], timber.STEEL, 0.9)
        for x in (-25, 25):
            s.rod([(x, 1), (x, -13)], TIMBER, 2.8)


def chopping_block(s):
    with s.on_floor():
        chips = nature.scatter(s.rng, 16, 28, 12)
        s.lines([[(x, y), (x + 3, y + s.rng.uniform(-2, 2))] for x, y in chips], "#f6dfa9", 2)
    nature.stump(s, 14, 16)
    s.rod("-3 -29 27 -47", timber.PALE_WOOD, 3.4)
    s.shape("-7 -33 1 -37 Q 3 -26 11 -20 Q 3 -13 -7 -16 Q -3 -25 -7 -33", s.bulging(timber.STEEL))


def planks(s):
    timber.block_shadow(s, (54, 22, 16))
    for layer in range(4):
        s.put(timber.block, (layer % 2 * 4, 0, layer * 4.5), (54, 22, 4), "#e6bd7c")
    s.lines([[(-23, y, 17.5), (31, y, 17.5)] for y in (-4, 4)], TIMBER, 0.8)


def wood_hut(s, stage):
    if stage:
        shed = houses.House(stage, 52, 44, 40, CEDAR, pitch=1.05, sag=2)
        s.put(houses.shelter, (88, -22), shed, lambda s: props.log_pile(s, 4, 50, 6))
    plan = houses.cottage(stage, shingles=CEDAR, walls=(timber.logs, timber.LOG_WALL))
    s.put(houses.home, (-30 - 6 * stage, -26), plan)
    if not stage:
        s.put(props.log_pile, (84, -6), 3, 50, 7.5)
    s.put(props.log_pile, (-90, 42), 3, 50 + 7 * stage, 7 + stage / 2)
    if stage == 2:
        s.put(planks, (116, 30), mirrored=True)
    s.put(sawhorse, (58, 50))
    s.put(chopping_block, (-14, 68))


def pictures():
    return stages("woodHut", wood_hut)
