"""The smokehouse: a tall vented roof, hams on a rack and a pen of pigs."""

from kit import houses, nature, props, timber
from kit.outlines import blob, oval, project
from kit.palette import PARCHMENT
from kit.sketch import stages

HAM = "#c4452f"
TARRED = "#8f5c3a"
PLUM = "#8e3f55"


def ham(s):
    s.line("0 0 0 6", timber.ROPE, 1.4)
    s.rod("0 6 0 13", PARCHMENT, 3)
    s.shape("-2.5 12 Q -13 26 -8 34 Q 0 41 8 34 Q 13 26 2.5 12", s.bulging(HAM))
    s.shape(oval(0, 32.5, 7, 4.4), "#f7b6a0", 0.8)
    s.dots([(0, 32.5)], "#fffaf0", 3)
    s.line("-3 18 Q -6 22 -6.5 26", "#f59a72", 1.5)


def pen(s, stage):
    back, right, front, left = (
        project((x, y, 0)) for x, y in ((-38, -40), (42, -40), (42, 40), (-38, 40))
    )
    with s.on_floor():
        s.wash([back, right, front, left], "#96704a")
        s.wash(blob(s.rng, 10, 4, 30, 12), "#6a4a30")
    timber.fence(s, [left, back, right])
    herd = (((-6, -9), False), ((-26, 13), True), ((24, 14), False))
    for i, (point, mirrored) in enumerate(herd[: 2 + min(stage, 1)]):
        s.put(nature.pig, point, scale=(1.1, 1.05, 0.55 + 0.15 * stage)[i], mirrored=mirrored)
    for corner in (left, right):
        timber.fence(s, [corner, front], 15)


def smokehouse(s, stage):
    walls = (timber.logs if stage == 1 else timber.staves, TARRED)
    plan = houses.House(stage, 56 + 9 * stage, 54 + 5 * stage, 46 + 7 * stage, PLUM, walls, 1.4, 2)
    houses.house(s, plan)
    houses.louvre(s, plan)


def meat_hut(s, stage):
    s.put(smokehouse, (-8, -36), stage)
    for point in ((72, -34), (92, -24))[:stage]:
        s.put(props.barrel, point)
    s.put(pen, (70, 38), stage)
    s.put(props.rack, (-76, 48), 62 + 14 * stage, 54, ham, 2 + stage, scale=1.1)


def pictures():
    return stages("meatHut", meat_hut)
