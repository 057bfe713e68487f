"""The quarry: a stepped rock face, a crane and dressed blocks."""

from kit import houses, nature, timber
from kit.outlines import arc, oval
from kit.palette import INK, TIMBER
from kit.sketch import stages

FRESH_STONE = "#e2ded0"
SLATE = "#5a7697"


def ashlar(s, size=(22, 20, 17)):
    timber.block_shadow(s, size)
    timber.block(s, size, s.varied(FRESH_STONE))
    x, y, z = size[0] / 2, size[1] / 2, size[2]
    s.line([(-x / 3, y, z), (0, y, z * 0.7), (-x / 4, y, z * 0.45)], INK, 0.8, 0.5)


def quarry_face(s, stage):
    s.put(nature.spire, (-26, -20), 36, 70 + 12 * stage)
    s.put(nature.crag, (22, -14), 52, 84 + 12 * stage)
    for x, y, layers in ((-12, -10, 2), (-12, 14, 2), (12, -10, 1), (-12, 38, 1), (12, 14, 1)):
        for layer in range(layers):
            ledge = s.varied(nature.ROCK)
            s.put(timber.block, (x + 12, y + 8, layer * 20), (24, 24, 20), ledge)


def treadwheel(s):
    for y in (-7, 7):
        with s.plane((0, y, 27), timber.ALONG_X):
            rim = arc(0, 0, 25, 25, 0, 360)
            for spoke in rim[::3]:
                s.rod([(0, 0), spoke], TIMBER, 2)
            s.rod(rim, timber.PALE_WOOD if y > 0 else timber.BARK, 4.5)
            s.shape(oval(0, 0, 4), timber.IRON)


def crane(s, stage):
    height = 92 + 16 * stage
    tip = (-58, -height - 12)
    for foot in ((-20, 4), (22, 2)):
        s.rod([foot, (0, -40)], TIMBER, 4)
    timber.post(s, (0, 4), height, 7)
    s.line([(24, 2), (20, 22 - height), (0, 4 - height), tip], INK, 1.3)
    s.rod([(0, -height * 0.45), (-34, -height)], TIMBER, 3.6)
    s.rod([(22, 22 - height), tip], timber.PALE_WOOD, 5.5)
    with s.at(tip):
        s.rod("0 0 0 34", timber.ROPE, 1.2)
        s.shape(oval(0, 2, 5), timber.IRON)
        s.put(timber.block, (0, 68), (20, 20, 17), FRESH_STONE)
        for x in (-10, 10):
            s.rod([(0, 34), (x, 56), (x, 73)], timber.ROPE, 1)
    if stage == 2:
        s.put(treadwheel, (10, 16))


def pickaxe(s):
    s.rod("0 0 9 -33", timber.PALE_WOOD, 3)
    s.shape("-9 -32 Q 10 -44 26 -23 Q 10 -35 -9 -32", timber.STEEL)


def stone_hut(s, stage):
    s.put(quarry_face, (40, -30), stage)
    walls = (timber.masonry, timber.STONE)
    plan = houses.cottage(stage, length=54 + 9 * stage, walls=walls, shingles=SLATE)
    s.put(houses.home, (-78, -4), plan, scale=0.92)
    s.put(crane, (112, 30), stage)
    for point in ((52, 54, 0), (78, 54, 0), (65, 54, 17), (72, 80, 0))[: 2 + stage]:
        s.put(ashlar, point)
    for point, radius in (((-70, 62), 12), ((-52, 70), 8), ((-92, 64), 6), ((62, 62), 8)):
        s.put(nature.rock, point, radius, FRESH_STONE)
    s.put(pickaxe, (-76, 60), turn=-28)


def pictures():
    return stages("stoneHut", stone_hut)
