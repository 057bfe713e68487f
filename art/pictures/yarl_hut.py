"""The chief's long hall."""

from kit import houses, props, timber
from kit.houses import House
from kit.palette import BANNER, GOLD, PARCHMENT
from kit.sketch import stages

GILDING = "#e8ae38"
HALLS = (
    House(0, 176, 88, 46, sag=-8),
    House(1, 206, 102, 54, sag=-10),
    House(2, 224, 114, 58, sag=-4, pitch=1.12),
)


def steps(s, width):
    for i in range(2):
        s.put(timber.block, (-4 * i, 0, 3.5 * i), (22 - 8 * i, width, 3.5), timber.STONE)


def buttresses(s, plan):
    for x in range(int(-plan.length / 2) + 16, int(plan.length / 2), 34):
        s.rod([(x, plan.reach + 13, 0), (x, plan.reach, plan.height - 6)], timber.BARK, 4)


def lantern(s, plan):
    """The raised roof that rides the ridge of the finest hall."""
    with s.at(plan.roof(0.46, 0)), s.at((0, 0, -28)):
        upper = House(2, 100, 46, 38, GILDING, sag=4, pitch=1.25)
        houses.loft(s, upper)
        s.mark("smoke", upper.roof(0.3, 0))


def forecourt(s, plan):
    x, y = plan.length / 2, plan.width / 2
    s.put(timber.banner, (x + 16, -y - 20, 0), 88 + 12 * plan.stage, scale=1.1)
    s.put(steps, (x + 12, 0, 0), plan.width / 2)
    if plan.stage == 2:
        s.shape(runner(x), BANNER, 0.8)
        s.lines([[(x + 24, edge, 0), (x + 62, edge, 0)] for edge in (-9, 9)], GOLD, 1.6)
    with s.plane((x + 1, 0, plan.height + 8), timber.ALONG_Y):
        antlers(s)
    for side in (1, -1)[: 1 + plan.stage]:
        s.put(props.brazier, (x + 20, side * (y - 4), 0))


def runner(start):
    """The carpet that comes down the steps."""
    profile = ((1, 7), (15, 7), (15, 3.5), (23, 3.5), (23, 0), (64, 0))
    far, near = ([(start + x, y, z) for x, z in profile] for y in (-12, 12))
    return far + near[::-1]


def antlers(s):
    for mirrored in (False, True):
        with s.at((0, 0), mirrored=mirrored):
            for tine in ("2 0 Q 18 -2 17 -22", "9 -3 7 -13", "15 -8 23 -13"):
                s.rod(tine, PARCHMENT, 2.2)
    s.put(timber.shield, (0, 0), BANNER, 7)


def side_porch(s, plan):
    """A second gable, which faces the road."""
    porch = House(plan.stage, 30, 50, plan.height - 10, GILDING, sag=0, pitch=1.05, ends=(1,))
    s.put(houses.house, (-8, plan.width / 2 + 16, 0), porch, mirrored=True)


def yarl_hut(s, stage):
    plan = HALLS[stage]
    with s.at((-8, 0, 0)):
        houses.house(s, plan)
        if stage == 2:
            lantern(s, plan)
        else:
            houses.chimney(s, plan, 0.3)
        if stage == 0:
            buttresses(s, plan)
        marks = dict(s.marks)
        if stage:
            side_porch(s, plan)
            s.put(timber.banner, (-plan.length / 2, plan.reach + 20, 0), 100, scale=1.1)
        forecourt(s, plan)
        for i in range(stage + 1):
            s.put(props.barrel, (i * 16 + 46, plan.reach + 18, 0), scale=0.9)
        s.marks.update(marks)


def pictures():
    return stages("yarlHut", yarl_hut)
