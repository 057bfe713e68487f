"""Things that turn up in several interface pictures, each drawn about its own origin."""

from kit.flat import (
    SUNLIGHT, bead, box, cord, disc, fill, inked, line, mirrored, put, ring, solid, star,
)
from kit.palette import BANNER, GOLD, INK, PARCHMENT, TIMBER, TIMBER_DARK, shaded

STEEL = "#bcc8d2"
IRON = "#6f7a86"
CREAM = "#fff3d6"
AMBER = "#f29a25"
LEAF = "#6fb84a"
SKIN = "#f0bd94"


def shield(colour=BANNER, second=GOLD):
    """A round shield of radius 27."""
    paint = fill("M0 0V-30H30V0ZM0 0V30H-30V0Z", second)
    planks = line("M-14 -22V22M-7 -22V22M7 -22V22M14 -22V22", INK, 0.8, 0.25)
    rivets = "".join(fill(disc(x, y, 1), INK, 0.7) for x, y in ring(0, 0, 24.3, 10))
    return (
        solid(disc(0, 0, 27), STEEL, rivets, depth=2)
        + solid(disc(0, 0, 21.5), colour, paint, planks, edge=1.6)
        + bead(0, 0, 7, STEEL)
    )


def sword():
    """Point up, 72 long."""
    blade = "M-6 14V-28L0 -38L6 -28V14Z"
    return (
        solid(blade, "#e4edf2", fill(box(0, -40, 8, 56), IRON, 0.4), depth=1)
        + inked(box(-3.2, 15, 6.4, 14), TIMBER_DARK)
        + line("M-3 22L3 20M-3 26L3 24", TIMBER, 1.2)
        + cord("M-11 13Q0 17 11 13", GOLD, 4.5)
        + bead(0, 31, 4.6, GOLD, 2)
    )


def axe():
    """Head up, 72 long."""
    head = "M-5 -30H5Q14 -30 21 -37Q30 -20 20 -4Q15 -18 5 -19H-5Z"
    edge = line("M20 -36Q27 -20 19 -6", SUNLIGHT, 5, 0.7)
    return cord("M0 34V-33", TIMBER, 5) + solid(head, STEEL, edge, depth=2)


def leaf(colour=LEAF):
    """Stalk at the origin, 26 long, pointing up."""
    outline = "M0 0C-11 -6 -9 -19 0 -26C9 -19 11 -6 0 0Z"
    return (
        fill(outline, colour)
        + fill("M0 0C11 -6 9 -19 0 -26Z", shaded(colour, 0.2))
        + line("M0 -2V-18", shaded(colour, 0.5), 1)
        + line(outline, INK, 1.9)
    )


def coin():
    mark = line(disc(0, 0, 6.6), "#b47c1e", 1.1) + fill(star(0, 0, 4.8, 1.9, 4), "#b47c1e")
    return solid(disc(0, 0, 10), "#f7cb4d", mark, edge=1.8, depth=1.5)


def sparkle(x, y, size):
    return fill(star(x, y, size, size * 0.26, 4), SUNLIGHT)


def crown():
    points = "M-22 16L-26 -12L-12 0L0 -19L12 0L26 -12L22 16Z"
    tips = mirrored(bead(25, -13, 3.8, GOLD)) + bead(0, -20, 4.3, GOLD)
    band = solid(box(-24, 12, 48, 10, 4), "#d99f2f", depth=2)
    return solid(points, "#f5c84c") + tips + band + bead(0, 3, 4.6, BANNER)


def horn():
    """A drinking or calling horn, mouth at the upper right."""
    body = "M-27 -10C-20 8 2 10 7 -18L27 -12C24 28 -26 32 -27 -10Z"
    hoops = cord("M0 -4L19 11M-15 0L-20 16", GOLD, 3.6, 1.2)
    return solid(body, CREAM, hoops) + cord("M6 -18L28 -12", GOLD, 5) + bead(-27, -11, 3.4, GOLD)


def pot(colour="#d9713c"):
    belly = "M-9 -17C-9 -10 -21 -8 -21 6C-21 16 -14 21 -11 25H11"
    belly += "C14 21 21 16 21 6C21 -8 9 -10 9 -17Z"
    band = line("M-23 4Q0 10 23 4", "#2f6f8f", 10)
    zigzag = line("M-20 7l4 -4l4 6l4 -5l4 6l4 -5.5l4 5.5l4 -6l4 5l4 -6l4 4", CREAM, 1.7)
    return (
        mirrored(cord("M10 -15C26 -22 29 -6 19 -1", colour, 3.6))
        + solid(belly, colour, band, zigzag, depth=4)
        + solid(box(-14, -24, 28, 8, 4), colour, depth=1.5)
    )


def dragon_head(colour=TIMBER):
    """A carved prow looking right, its neck rising from the origin."""
    head = (
        "M-9 4C2 -10 -9 -22 -8 -36C-7 -49 5 -53 14 -48L25 -46Q31 -50 31 -43L29 -38L16 -37"
        "L26 -32L23 -28L8 -32C1 -28 15 -12 7 4Z"
    )
    mane = "M-5 -16L-15 -23L-9 -27L-17 -36L-9 -38L-13 -50L-3 -47L-2 -58L7 -49Z"
    scales = line("M-5 -28q3 4 8 0M-3 -20q4 4 8 0M-2 -12q4 4 9 0", shaded(colour, 0.4), 1.2)
    eye = inked(disc(8, -42, 2.6), CREAM, 1) + fill(disc(8.6, -42, 1.2), INK)
    return inked(mane, BANNER, 1.8) + solid(head, colour, scales, edge=1.9, depth=2) + eye


def longship(sail=BANNER, stripe=PARCHMENT):
    """Sailing right, 130 long, the waterline at the origin."""
    cloth = "M-33 -84H29Q46 -58 33 -30Q2 -39 -29 -28Q-20 -56 -33 -84Z"
    stripes = "".join(line(f"M{x} -88q17 30 4 62", stripe, 9) for x in (-20, -1, 18))
    hull = "M-54 -28Q-44 -15 0 -15Q40 -15 52 -26Q54 4 28 4H-30Q-54 2 -54 -28Z"
    strakes = line("M-54 -16Q-40 -7 0 -7T54 -15M-50 -6Q0 4 50 -6", TIMBER_DARK, 1.2)
    shields = "".join(
        bead(x, -14, 5.4, (GOLD, sail, stripe)[i % 3]) for i, x in enumerate(range(-30, 31, 12))
    )
    return (
        line("M-52 -28L-2 -90L50 -28", INK, 0.9)
        + cord("M-2 -14V-95", TIMBER, 3, 1.5)
        + solid(cloth, sail, stripes, edge=1.8, depth=4)
        + cord("M-36 -84H33", TIMBER, 2.6, 1.5)
        + cord("M-49 -18C-58 -30 -60 -46 -51 -47C-45 -47 -45 -40 -50 -40", TIMBER, 4, 1.7)
        + put(dragon_head(), 48, -18, 0.66, 6)
        + solid(hull, "#a56b3c", strakes, edge=1.8)
        + shields
    )
