"""Things that lie about a yard, each standing on the origin."""

from kit import timber
from kit.outlines import arc, between, oval, rounded, shares
from kit.palette import BANNER, GOLD, INK, PARCHMENT, TIMBER, TIMBER_DARK, lit
from kit.sketch import dusky
from kit.timber import ALONG_X, IRON, PALE_WOOD, ROPE


def tub(s, radius, height, filling=None):
    """A barrel, or an open vat when it has a `filling`."""
    s.shadow(radius + 1, height)
    rim = radius / 2
    side = arc(0, 0, radius * 0.9, rim * 0.9, 0, 180)
    side += [(-radius * 1.05, -height / 2), (-radius, -height), (radius, -height)]
    s.shape([*side, (radius * 1.05, -height / 2)], s.bulging(TIMBER))
    seams = arc(0, 0, radius, rim, 30, 150)
    s.lines([[(x * 0.9, y * 0.9), (x, y - height)] for x, y in seams], TIMBER_DARK, 0.8)
    s.lines([arc(0, -height * k, radius, rim, 0, 180) for k in (0.25, 0.72)], "#454b57", 1.8)
    s.shape(oval(0, -height, radius, rim), PALE_WOOD)
    if filling:
        paint = s.fade(dusky(filling), filling, lit(filling))
        s.shape(oval(0, -height, radius - 2.5, rim - 1.6), paint, 0.8)


def barrel(s):
    tub(s, 9, 20)


def log_pile(s, rows, length=52, radius=6.5):
    step = radius * 1.62
    timber.block_shadow(s, (length, rows * step, rows * step * 0.7))
    for row in range(rows):
        for place in range(rows - row):
            y, z = (place - (rows - row - 1) / 2) * step, radius + row * step * 0.98
            end = length / 2 + s.rng.uniform(-1.5, 1.5)
            timber.log(s, (-length / 2, y, z), (end, y, z), radius)


def brazier(s):
    s.shadow(8, 20)
    for x, y in ((-7, 0), (7, 0), (0, 3)):
        s.rod([(x, y), (0, -18)], IRON, 1.8)
    s.put(timber.flame, (0, -23))
    s.shape("-10 -24 Q 0 -21 10 -24 Q 8 -14 0 -14 Q -8 -14 -10 -24", s.bulging(IRON))


def rack(s, length, height, hang, count):
    """A pole on two trestles along x, with `count` things that `hang` draws."""
    ends = [(x, 0, height) for x in (-length / 2, length / 2)]
    s.cast([(x, y, z) for x, _, _ in ends for y, z in ((3, 10), (-3, height))])
    for x, _, _ in ends:
        for y in (-1, 1):
            s.rod([(x, y * 9, 0), (x, -y * 2, height + 8)], TIMBER, 3)
    s.rod([between(*ends, -0.08), between(*ends, 1.08)], PALE_WOOD, 3.4)
    for share in shares(count + 2)[1:-1]:
        s.put(hang, between(*ends, share), turn=s.rng.uniform(-5, 5))


def boat(s, colour=BANNER, rigged=False, crew=None):
    """A clinker hull along x, a hundred units long, with a mast and sail when `rigged`."""
    near, far = ([_sheer(t, side) for t in shares(13)] for side in (1, -1))
    s.shape(near + far[::-1], "#8a5a36")
    for i in (3, 5, 7, 9):
        s.rod([near[i], far[i]], PALE_WOOD, 2.6)
    s.rod(far, PALE_WOOD, 1.6)
    if crew:
        crew(s)
    if rigged:
        _rig(s, colour)
    keel = [(x * 0.86, y * 0.75, 9 * abs(x / 50) ** 5 - 2) for x, y, _ in near]
    s.shape(near + keel[::-1], s.fade(lit(TIMBER, 0.1), dusky(TIMBER, 0.25)))
    for depth, tone, width in ((0.2, colour, 3.4), (0.42, INK, 0.6), (0.7, INK, 0.6)):
        s.line([between(a, b, depth) for a, b in zip(near, keel)], tone, width)
    s.rod(near, PALE_WOOD, 1.6)
    for x in (-1, 1):
        s.rod(rounded([(x * 45, 0, 9), (x * 54, 0, 22), (x * 51, 0, 31)], False), PALE_WOOD, 2.8)


def longship(s, crew=None):
    boat(s, rigged=True, crew=crew)
    s.put(timber.dragon_head, (51, 0, 27), scale=0.62)
    with s.plane((-51, 0, 30), ALONG_X):
        s.rod("0 0 Q 1 -9 7 -7 Q 10 -2 5 -1", GOLD, 2.2)
    for i, share in enumerate(shares(11)[2:-2]):
        x, y, z = _sheer(share, 1)
        s.put(timber.shield, (x, y + 1, z), timber.SHIELD_COLOURS[i % 3], scale=0.5)


def _sheer(share, side):
    along = 2 * share - 1
    return along * 50, side * 14 * (1 - along**2), 13 + 9 * along**4


def _rig(s, colour):
    s.lines([[(x, 0, 20), (0, 0, 94)] for x in (-48, 48)], INK, 0.6)
    s.rod([(0, 0, 6), (0, 0, 98)], TIMBER, 2.6)

    def seam(across):
        y, drop = 27 - 54 * across, 44 - 14 * across * (1 - across)
        return [(3 + 30 * t * (1.25 - t), y, 88 - drop * t) for t in shares(14)]

    edges = [seam(share) for share in shares(8)]
    for i, (left, right) in enumerate(zip(edges, edges[1:])):
        cloth = PARCHMENT if i % 2 else colour
        s.wash(left + right[::-1], s.fade(lit(cloth, 0.15), cloth, dusky(cloth, 0.2)))
    s.shape(edges[0] + [edge[-1] for edge in edges] + edges[-1][::-1], "none", 1)
    s.rod([(3, 30, 88), (3, -30, 88)], PALE_WOOD, 2.2)


def fish(s, colour="#a9cfdc"):
    """Hangs by its tail from the origin."""
    s.line("0 0 0 5", ROPE, 1.2)
    body = "-4.5 3 0 5 4.5 3 1.5 10 Q 8 21 0 31 Q -8 21 -1.5 10"
    s.shape(body, s.fade("#f4fbf8", colour, "#3f7fa3", across=True), 1)
    s.line("-3.5 23 Q 0 21 3.5 23", INK, 0.7)
    s.dots([(0.5, 26)], INK, 1.5)
