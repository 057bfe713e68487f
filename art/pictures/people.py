"""Raiders, the tower's archer and the settlers, frame by frame."""

import functools

from kit import figures
from kit.figures import Look
from kit.palette import BANNER, GOLD, INK
from kit.sketch import Sketch

fierce = functools.partial(Look, fierce=True)
RAIDERS = (
    fierce("#a8322a", "#d9782c", figures.horned_helmet, "#a9b4c0", beard=9, shield="#3a3440"),
    fierce("#4a4458", "#5a3626", figures.wolf_hood, "#8f929c", beard=4, cloak="#787b86"),
    fierce("#6e3a6c", "#f0d27a", figures.helmet, "#7d8794", beard=13, shield=BANNER, cloak=INK),
)
DEFENDER = Look("#3778a3", "#e8bc58", figures.helmet, "#cdd6de", beard=3, shield=GOLD)
RAIDER_FRAME = (-60, -106, 46, 14)
DEFENDER_FRAME = (-24, -68, 40, 10)
SETTLER_FRAME = (-24, -64, 28, 10)
SMALL = 0.66  # those who live among the huts must fit their doors
SHOTS = {"aim": False, "loose": True}


def frames(prefix, poses, frame, **placing):
    for name, (draw, *details) in poses.items():
        s = Sketch(prefix)  # one seed for all frames, so that nothing flickers
        s.put(draw, (0, 0), *details, **placing)
        yield s.picture(prefix + name, frame)


def walk(look, carry):
    steps = range(figures.WALK_FRAMES)
    return {f"walk{step}": (figures.walking, look, step, carry) for step in steps}


def shoot(look):
    return {name: (figures.shooting, look, loosed) for name, loosed in SHOTS.items()}


def lowered_bow(s):
    s.put(figures.bow, (0, 0), scale=0.9, turn=62)


def pictures():
    for i, look in enumerate(RAIDERS):
        poses = walk(look, lowered_bow) | shoot(look)
        yield from frames(f"raiders/{i}_", poses, RAIDER_FRAME, mirrored=True, scale=1.04)
    yield from frames("defender/", shoot(DEFENDER), DEFENDER_FRAME, scale=SMALL)
    for i, (look, carry) in enumerate(figures.SETTLERS):
        yield from frames(f"settlers/{i}_", walk(look, carry), SETTLER_FRAME, scale=SMALL)
