"""Storybook landscape. Everything stands on its origin and is cheap enough to repeat."""

import math

from kit import outlines
from kit.flat import (
    around, blurred, box, clipped, cord, disc, fill, inked, line, mirrored, oval, polygon, put,
    ring,
)
from kit.palette import INK, PINE, TIMBER, TIMBER_DARK, lit, mix, shaded

SNOW = "#f6f8f4"
THATCH = "#dfb65a"
TURF = "#79a84a"
LAMPLIGHT = "#ffcf5e"


def halfway(first, second):
    return (first[0] + second[0]) / 2, (first[1] + second[1]) / 2


def rounded(points):
    """A closed curve that cuts the corners of a polygon."""
    start = halfway(points[-1], points[0])
    bends = zip(points, map(halfway, points, points[1:] + points[:1]))
    curves = "".join(f"Q{a:.1f} {b:.1f} {c:.1f} {d:.1f}" for (a, b), (c, d) in bends)
    return f"M{start[0]:.1f} {start[1]:.1f}{curves}Z"


def roughened(points, rng, passes=2):
    """A closed polygon with a kink added to each side in each pass."""
    for _ in range(passes):
        kinked = []
        for here, there in zip(points, points[1:] + points[:1]):
            reach = math.dist(here, there) * 0.17
            kinked += [here, around(*halfway(here, there), reach, rng.uniform(0, 360))]
        points = kinked
    return points


def winding(points):
    """Many points along a smooth open course that follows a few."""
    return outlines.rounded(points, closed=False, passes=3)


def course(points):
    return polygon(points).removesuffix("Z")


def footing(half):
    return fill(oval(half * 0.35, 0, half, half * 0.36), "#1d3320", 0.26)


def pine(colour=PINE):
    side = "L7 -27L4 -27L11 -16L7 -16L14 -5Q7 -2 0 -2"
    right = f"M0 -41{side}Z"
    return (
        footing(13) + fill(box(-2, -4, 4, 5), TIMBER_DARK)
        + mirrored(line(right, shaded(colour, 0.75), 2.4))
        + put(fill(right, lit(colour, 0.12)), 0.3, flip=True) + fill(right, shaded(colour, 0.2))
    )


def broadleaf(colour):
    crown = "M-9 -9C-19 -10 -17 -22 -11 -23C-12 -35 4 -37 7 -29"
    crown += "C17 -30 19 -19 14 -16C17 -7 2 -5 -9 -9Z"
    return (
        footing(14) + cord("M0 0V-10", "#e9e2cf", 2.4, 1)
        + line(crown, shaded(colour, 0.75), 2.4) + fill(crown, shaded(colour, 0.18))
        + put(fill(crown, colour), -2, -6, 0.78) + put(fill(crown, lit(colour, 0.3)), -4, -17, 0.36)
    )


def mountain(rng, rock="#a39d9c", foot="#8aa562", snowy=True):
    """About 170 wide and 110 tall."""
    def near(x, y):
        return x + rng.uniform(-6, 6), y + rng.uniform(-5, 5)

    peak = near(0, -108)
    west = [(-88, 0), near(-60, -38), near(-44, -46), near(-26, -80), peak]
    east = [near(22, -82), near(36, -72), near(58, -34), (88, 0)]
    ridge = [peak, near(-4, -78), near(12, -56), near(0, -34), near(20, -12), (14, 20)]
    outline = course(west + east) + "Q0 26 -88 0Z"
    cap = [(-60, -120), near(-42, -60), near(-20, -70), near(-14, -54), near(4, -68)]
    cap += [near(22, -56), near(44, -66), (60, -120)]
    gullies = line(course([west[2], near(-34, -30), near(-44, -10)]), shaded(rock, 0.4), 1.4)
    faces = (
        fill(outline, rock), gullies, fill(polygon(cap), SNOW, int(snowy)),
        fill(polygon([*ridge, (100, 20), (100, -120)]), "#33406b", 0.36),
        fill("M-90 0L-56 -14L-40 -4L-16 -16L6 -4L34 -15L54 -5L70 -11L90 0V30H-90Z", foot, 0.85),
    )
    return clipped(outline, *faces) + line(course(west + east), mix(INK, rock, 0.2), 2)


def boulder(colour="#aaa9a6"):
    outline = "M-9 0L-8 -8L-2 -13L6 -10L10 -1L2 2Z"
    shade = fill("M1 -7L6 -10L10 -1L2 2Z", shaded(colour))
    return footing(10) + fill(outline, colour) + shade + line(outline, INK, 1.2)


def cloud(colour=SNOW):
    puffs = ((-52, -8, 17), (-26, -18, 25), (6, -26, 30), (38, -14, 22), (62, -6, 14))
    body = "".join(fill(disc(*puff), colour) for puff in puffs)
    underside = fill(box(-58, -6, 124, 10, 5), shaded(colour, 0.08))
    return clipped(box(-90, -70, 180, 74), body, underside)


def smoke(colour=SNOW):
    puffs = [disc(i * i * 0.5, -i * 6, 2.4 + i * 1.1) for i in range(5)]
    return blurred(0.5, *(fill(puff, colour, 0.8 - i * 0.12) for i, puff in enumerate(puffs)))


def house(roof, length=34, wall=TIMBER):
    """Seen from above one corner, the gable with the door on the right."""
    dx, dy = -length, -length / 2

    def swept(near, far):
        return polygon([near, far, (far[0] + dx, far[1] + dy), (near[0] + dx, near[1] + dy)])

    def lengthwise(points):
        return "".join(f"M{x} {y}l{dx} {dy}" for x, y in points)

    courses = lengthwise((-4 + i * 4, -10 - i * 6.5) for i in (1, 2, 3))
    gable = inked("M0 8L26 -5V-20L13 -35L0 -8Z", shaded(wall, 0.22), 1.4)
    gable += line("M0 2L26 -11M0 -4L26 -17M4 -12L23 -21.5", shaded(wall, 0.5), 0.8)
    return (
        fill(polygon([(dx - 4, dy + 9), (2, 14), (40, -3), (10, -22)]), "#1d3320", 0.28)
        + inked(swept((0, 8), (0, -10)), lit(wall, 0.12), 1.4)
        + line(lengthwise([(0, 3), (0, -2)]), shaded(wall, 0.4), 0.9)
        + gable + inked("M9 3.5V-9L17 -13V-0.5Z", LAMPLIGHT, 1.2)
        + fill(swept((-4, -5), (13, -36)), roof)
        + line(courses, shaded(roof, 0.28), 2.2, stroke_dasharray="3 2", stroke_linecap="butt")
        + line(lengthwise([(11, -33)]), lit(roof, 0.4), 2.4)
        + line(swept((-4, -5), (13, -36)), INK, 1.5)
        + cord("M-3 -5L17 -43M29 -18L8 -42", lit(TIMBER, 0.3), 2, 1.1)
    )


def tent(colour, band):
    cone = "M-20 0L-2 -36H2L20 0Q0 10 -20 0Z"
    markings = line("M-20 -16Q0 -8 20 -16", band, 4) + fill("M1 -40L8 10H30Z", INK, 0.22)
    return (
        footing(22) + cord("M-5 -44L2 -32M5 -44L-2 -32", TIMBER, 1.4, 0.9)
        + fill(cone, colour) + clipped(cone, markings) + line(cone, INK, 1.5)
        + inked("M-8 4L-3 -11L3 5Z", "#4a2c1a", 1)
    )


def stake(height=17):
    outline = f"M-3 0V{4 - height}L0 {-height}L3 {4 - height}V0Q0 2 -3 0Z"
    shade = fill(box(0.5, 4 - height, 2.5, height - 4), TIMBER_DARK, 0.6)
    return fill(outline, lit(TIMBER, 0.15)) + shade + line(outline, INK, 1.1)


def sheep():
    wool = "".join(disc(x * 1.4, y - 7, 3.4) for x, y in ring(0, 0, 3, 6))
    fleece = line(wool, INK, 2) + line(wool, SNOW, 0.2) + fill(oval(0, -7, 7.2, 6), SNOW)
    return footing(8) + line("M-3 0V-4M3 0V-4", INK, 1.4) + fleece + fill(oval(-8, -8, 3, 2.5), INK)


def flag(colour, emblem, phase):
    """A swallow-tailed flag, 46 long, hoisted at the origin. `phase` runs from 0 to 1."""
    def lift(x):
        return math.sin(x / 6.5 - phase * math.tau) * min(x / 9, 2.8)

    top = [(x, lift(x) + x * 0.06) for x in range(0, 47, 2)]
    bottom = [(x, y + 30 - x * 0.12) for x, y in reversed(top)]
    outline = polygon([*top, (37, 15 + lift(37)), *bottom])
    folds = "".join(
        fill(box(x, -8, 2, 50), INK, max(0, (lift(x) - lift(x + 2)) * 0.28))
        for x in range(0, 46, 2)
    )
    device = put(emblem, 18, 15 + lift(18))
    return fill(outline, colour) + clipped(outline, device, folds) + line(outline, INK, 1.7)


def far_to_near(things):
    """Draws (x, y, drawing) entries so that the lower ones stand in front."""
    return "".join(put(body, x, y) for x, y, body in sorted(things, key=lambda thing: thing[1]))
