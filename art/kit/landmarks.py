"""The settlement's fixtures, each standing on the origin."""

from kit import houses, nature, props, timber
from kit.outlines import arc, oval, puff, shares
from kit.palette import BANNER, FJORD, INK, TIMBER
from kit.sketch import SHADE, dusky
from kit.terrain import FOAM, SHALLOWS


def well(s):
    s.shadow(24, 44)
    ring = [*arc(0, 0, 22, 11, 0, 180), (-22, -18), (22, -18)]
    timber.wall(s, ring, timber.masonry, timber.STONE)
    with s.clipped(ring):
        s.haze(24, -4, 24, 40, SHADE, 0.5)
    s.shape(oval(0, -18, 22, 11), "#d3d2cb")
    s.shape(oval(0, -18, 15, 7), s.fade("#1b2c3a", "#2f7391"), 0.9)
    for x in (-15, 15):
        s.rod([(x, 0, 17), (x, 0, 56)], TIMBER, 4)
    s.line([(0, 0, 50), (0, 0, 36)], INK, 1.2)
    s.shape("-5 -38 5 -38 4 -28 -4 -28", s.bulging(timber.PALE_WOOD), 1)
    timber.log(s, (-19, 0, 50), (21, 0, 50), 4)
    s.rod([(22, 0, 50), (27, 0, 50), (27, 0, 41), (32, 0, 41)], timber.IRON, 1.6)


def runestone(s):
    s.shadow(22, 64)
    s.shape("-18 2 -21 -38 Q -18 -68 2 -72 Q 22 -66 24 -36 22 0 12 6", dusky(nature.ROCK))
    s.wash("-17 1 -20 -38 Q -17 -67 1 -70 Q 15 -62 16 -34 12 5", s.fade("#cfd0c8", "#9fa5a0"))
    serpent = "-4 -12 Q -14 -2 -13 -20 -14 -38 Q -12 -60 0 -62 Q 10 -56 10 -34 Q 10 2 -2 -18"
    s.line(serpent, BANNER, 2.6)
    runes = ["-4 -53 -4 -41", "-4 -48 2 -53", "-4 -44 3 -49", "-4 -24 -4 -36 2 -33 -4 -30 2 -24"]
    s.lines(runes, BANNER, 1.5)
    s.wash(puff(s.rng, -10, 1, 9, 4, 7), nature.MOSS)


def footbridge(s):
    """Crosses along x."""
    def arch(y, lift):
        return [(100 * t - 50, y, lift + 44 * t * (1 - t)) for t in shares(13)]

    def rail(y):
        for foot, head in list(zip(arch(y, 0), arch(y, 19)))[::4]:
            s.rod([foot, head], TIMBER, 3.6)
        s.rod(arch(y, 16), timber.PALE_WOOD, 2.8)

    timber.block_shadow(s, (90, 40, 12))
    back, front = arch(-16, 0), arch(16, 0)
    for i in range(12):
        s.shape([*back[i : i + 2], front[i + 1], front[i]], s.varied(timber.PALE_WOOD), 0.8)
    s.rod(arch(16, -2), timber.BARK, 4.5)
    rail(-16)
    rail(16)


def skep(s):
    """A straw beehive on its stand."""
    nature.stump(s, 11, 8)
    s.shape("-11 -10 Q -12 -33 0 -33 Q 12 -33 11 -10 Q 0 -4 -11 -10", s.bulging(houses.THATCH))
    coils = ((-16, 10.5), (-21, 9.5), (-26, 8))
    s.lines([arc(0, y, half, 3, 0, 180) for y, half in coils], "#8a5c22", 0.9)
    s.dots([(-2, -10.5)], INK, 3.6)
    s.dots(nature.scatter(s.rng, 3, 18, 8, 0, -36), "#ffe06a", 2.2)


def haystack(s):
    s.shadow(24, 36)
    s.rod("0 -40 1 -56", TIMBER, 2.4)
    s.shape("-23 0 Q -27 -30 0 -45 Q 27 -30 23 0 Q 0 14 -23 0", s.bulging(houses.THATCH))
    for colour in ("#fbe491", "#a8782c"):
        straws = nature.scatter(s.rng, 16, 18, 17, 0, -18)
        s.lines([[(x, y), (x * 1.16, y + 7)] for x, y in straws], colour, 1)


def cart(s):
    timber.block_shadow(s, (50, 32, 24))
    for y in (-9, 11):
        s.rod([(0, y, 14), (52, y, 2)], timber.PALE_WOOD, 2.6)
    s.put(timber.block, (0, 0, 11), (42, 26, 13), TIMBER, timber.logs)
    s.shape(puff(s.rng, 0, -29, 23, 13, 12), s.bulging(houses.THATCH))
    with s.plane((-2, 15, 11), timber.ALONG_X):
        s.lines([[(0, 0), spoke] for spoke in oval(0, 0, 11)[::2]], INK, 1.6)
        s.rod(arc(0, 0, 11, 11, 0, 360), timber.PALE_WOOD, 2.6)


def campfire(s):
    with s.on_floor():
        s.haze(0, 0, 60, 32, "#ffc24d", 0.5)
    ring = sorted(oval(0, 0, 20, 10)[::2], key=lambda point: point[1])
    for point in ring:
        s.put(nature.rock, point, 5.5)
    for x in (-11, 11):
        s.rod([(x, 2), (-x * 0.4, -9)], timber.BARK, 4)
    s.put(timber.flame, (0, -2), scale=1.2)
    s.mark("campfire", (0, -12))


def bench(s):
    timber.block_shadow(s, (44, 10, 10))
    timber.log(s, (-22, 0, 6), (22, 0, 6), 6.5)


def waterfall(s, height):
    """Falls from a cleft in two leaps."""
    for foot, drop, half in ((-height * 0.42, height * 0.58, 15), (0, height * 0.46, 22)):
        with s.at((0, foot)):
            _leap(s, drop, half)
    s.mark("waterfall", (0, 0))
    s.lines([arc(0, 12, k * 2.4, k, 20, 160) for k in (15, 23)], FOAM, 1.8, 0.7)


def _leap(s, drop, half):
    brink = arc(0, 10 - drop, half, 10, 180, 360)
    sheet = [*brink, (half + 4, 0), (-half - 4, 0)]
    s.wash(sheet, s.fade(FJORD, SHALLOWS, "#bfeee8", FOAM))
    s.line([sheet[-1], *sheet[:-1]], "#2c5d72", 1.4)
    for colour in (FOAM, FJORD):
        drops = nature.scatter(s.rng, 10, half - 2, drop / 2 - 18, 0, -drop / 2 - 10)
        s.lines([[(x, y), (x * 1.05, y + 26)] for x, y in drops], colour, 1.8, 0.7)
    for x, y in ((-half, 0), (half, 0), (0, 4)):
        s.wash(puff(s.rng, x * 0.9, y, half * 0.7, half * 0.4), FOAM, 0.95)


def skerry(s, radius):
    """A rock that stands in the sea."""
    s.wash(puff(s.rng, 0, 2, radius * 1.3, radius * 0.62, 12), FOAM, 0.85)
    s.line(arc(0, 3, radius * 1.8, radius * 0.9, -10, 170), FOAM, 1.6, 0.45)
    nature.rock(s, radius, "#868c96")


def beached_ship(s):
    s.cast([(x, y, 12) for x, y in oval(0, 2, 48, 17)])
    for x in (-20, 2, 24):
        timber.log(s, (x, -8, -2), (x, 19, -2), 2.2)
    props.longship(s)
