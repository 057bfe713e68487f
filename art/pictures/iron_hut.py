"""The smithy: a tall furnace with its bellows, an anvil, ore and ingots."""

from kit import houses, nature, props, timber
from kit.outlines import arc, oval, traced
from kit.palette import INK
from kit.sketch import SHADE, stages

CLAY = "#c9794a"
ORE = "#7d4f45"
SOOT = "#575866"


def furnace(s, stage):
    height = 88 + 24 * stage
    s.shadow(38, height)
    flank = traced(f"36 0 Q 38 -40 21 -58 Q 14 -68 14 {-height}")
    body = arc(0, 0, 36, 16, 0, 180) + [(-x, y) for x, y in flank] + flank[::-1]
    material = timber.masonry if stage else timber.plain
    timber.wall(s, body, material, (CLAY, "#dcb27c", "#b9694c")[stage])
    with s.clipped(body):
        s.haze(42, -height / 3, 44, height * 1.2, SHADE, 0.6)
        s.haze(-30, -40, 24, 60, "#fff3c0", 0.3)
        s.haze(0, -height, 40, 34, INK, 0.65)
    for y, radius in ((-62, 19), (-88, 15), (-112, 14))[: stage + 1]:
        s.rod(arc(0, y, radius, 6, 0, 180), timber.IRON, 3)
    s.shape(oval(0, -height, 17, 8), SOOT)
    s.shape(oval(0, -height, 11.5, 4.6), "#ff9c33", 0.8)
    s.put(timber.flame, (0, 2 - height), scale=0.9)
    s.mark("smoke", (0, -height - 10))
    s.put(_fire_mouth, (-6, 14))


def _fire_mouth(s):
    with s.on_floor():
        s.haze(-4, 10, 46, 24, "#ffb340", 0.7)
    s.shape("-19 -2 Q -20 -38 0 -38 Q 20 -36 19 2", "#6f6a70")
    s.shape("-13 -1 Q -14 -31 0 -31 Q 14 -29 13 1", s.fade("#8c2412", "#ff8a26", "#ffe684"))
    s.put(timber.flame, (0, 0), scale=0.95)
    s.mark("glow", (0, -13))


def bellows(s):
    s.shadow(16, 10)
    s.shape("-18 -12 18 -28 Q 26 -18 20 -4", "#8a4a34")
    s.lines(["-14 -12 22 -20", "-14 -12 22 -12"], INK, 0.8)
    for board in ("-18 -11 28 -2", "-18 -13 28 -32"):
        s.rod(board, timber.PALE_WOOD, 3.2)


def anvil(s):
    nature.stump(s, 16, 13)
    iron = s.fade("#8794a5", "#434a5a")
    s.shape("-29 -39 20 -39 20 -31 Q 7 -30 8 -21 14 -13 -13 -13 -7 -21 Q -6 -29 -29 -39", iron)
    s.shape("-29 -39 -11 -44 23 -44 20 -38 -10 -37", timber.STEEL, 1)
    s.haze(3, -43, 18, 10, "#ffb340", 0.7)
    s.line("-5 -42 11 -43", "#ff7a26", 3.6)
    s.line("-3 -42.4 7 -43", "#ffe98f", 1.4)


def ingots(s, rows):
    timber.block_shadow(s, (26, rows * 10, 10))
    for row in range(rows):
        for place in range(rows - row):
            y = (place + (row - rows) / 2) * 10
            s.put(timber.block, (0, y, row * 6), (24, 8, 6), "#9fb2c6")


def ore_heap(s):
    for x, y in ((0, -14), (-12, -4), (12, -4), (0, -2), (-20, 4), (-5, 8), (14, 7)):
        s.put(nature.rock, (x, y), s.rng.uniform(8, 11), s.rng.choice((ORE, SOOT)))


def iron_hut(s, stage):
    plan = houses.cottage(stage, shingles=SOOT)
    s.put(houses.house, (52, -28), plan, mirrored=True)
    s.put(ore_heap, (-118, 14))
    s.put(furnace, (-62, 8), stage)
    s.put(bellows, (-14, 22))
    if stage:
        s.put(props.tub, (122, 22), 13, 14, "#5fb0c4")
    s.put(ingots, (92, 48), 2 + min(stage, 1))
    s.put(anvil, (26, 76), scale=1 + 0.08 * stage)
    if stage == 2:
        s.put(ingots, (-40, 66), 2)


def pictures():
    return stages("ironHut", iron_hut)
