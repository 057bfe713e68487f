"""The chief's long hall."""

from kit import houses, props, timber
from kit.houses import House
from kit.palette import BANNER
from kit.sketch import stages

HALLS = (
    House(0, 170, 86, 42, sag=-8),
    House(1, 200, 100, 50, sag=-10),
    House(2, 216, 112, 54, sag=-4, pitch=1.12),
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
        upper = House(2, 92, 46, 38, BANNER, sag=4, pitch=1.25)
        houses.loft(s, upper)
        s.mark("smoke", upper.roof(0.3, 0))


def forecourt(s, plan):
    x, y = plan.length / 2, plan.width / 2
    s.put(timber.banner, (x + 14, -y - 14, 0), 92 + 10 * plan.stage, scale=1.1)
    if plan.stage:
        porch = House(plan.stage, 30, 50, 46, sag=1)
        s.put(steps, (x + 34, 0, 0), 40)
        top = s.marks["top"]
        s.put(houses.shelter, (x + 19, 0, 0), porch)
        s.marks["top"] = top
        for side in (-1, 1):
            s.put(props.brazier, (x + 52, side * 42, 0))
    else:
        s.put(steps, (x + 12, 0, 0), 36)
        s.put(props.brazier, (x + 26, 38, 0))


def yarl_hut(s, stage):
    plan = HALLS[stage]
    with s.at((-8, 0, 0)):
        houses.house(s, plan)
        if stage == 2:
            lantern(s, plan)
        else:
            houses.chimney(s, plan, 0.4)
            buttresses(s, plan)
        forecourt(s, plan)
        for i in range(stage + 1):
            s.put(props.barrel, (i * 17 - 60, plan.reach + 22, 0))
        if stage == 2:
            s.put(timber.banner, (-plan.length / 2, plan.reach + 16, 0), 100, BANNER, scale=1.1)


def pictures():
    return stages("yarlHut", yarl_hut)
