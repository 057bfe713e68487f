"""Trees, rocks and beasts, each standing on the origin."""

import math

from kit.outlines import blob, between, moved, oval, puff, resampled, shares
from kit.palette import INK, PINE, lit, mix
from kit.sketch import dusky

ROCK = "#a5a39d"
MOSS = "#86ad50"
SUNLIT_LEAF = "#d9e67a"
CROWN = ((22, -48, 16), (-21, -47, 16), (14, -70, 20), (-13, -67, 21), (0, -87, 17), (3, -50, 15))


def pine(s, colour=PINE):
    s.shadow(22, 70)
    s.shape("-5 1 -3.5 -20 3.5 -20 5 1 0 3", s.bulging("#7c4c2b"))
    lean = s.rng.uniform(-0.8, 0.8)
    for tier, (half, base) in enumerate(((33, -14), (27, -35), (20, -55), (13, -75))):
        tone = mix(colour, SUNLIT_LEAF, tier * 0.05)
        s.put(_bough, (lean * tier, base), half, 44 - tier * 4, tone)


def _bough(s, half, height, colour):
    hem = []
    for i, share in enumerate(shares(9)):
        across = 1 - 2 * share
        droop = 7 * (1 - across**2) - 3 - 5 * (i % 2) + s.rng.uniform(-1, 1)
        hem.append((across * half, droop))
    flank = [(half * 0.24, -height * 0.62), (half * 0.58, -height * 0.27)]
    west = [(-x, y) for x, y in flank]
    s.wash([(x * 0.86, y + 6) for x, y in hem] + [(0, -9)], "#10261f", 0.3)
    s.shape([(0, -height), *flank, *hem, *reversed(west)], dusky(colour, 0.28))
    s.wash([(0, -height + 2), *moved(hem[4:8], 0, -0.8), (2 - half, -4), *west[::-1]], colour)
    gleam = [(-0.5, 4 - height), (-half * 0.5, -height * 0.26), (-half * 0.8, -5)]
    s.wash([*gleam, (-half * 0.4, -7)], mix(colour, SUNLIT_LEAF, 0.28))


def foliage(s, radius, colour, berries=None):
    outline = puff(s.rng, 0, 0, radius, radius * 0.82, 10)
    s.shape(outline, dusky(colour, 0.26))
    s.wash(puff(s.rng, -radius * 0.13, -radius * 0.16, radius * 0.78, radius * 0.6), colour)
    crest = puff(s.rng, -radius * 0.3, -radius * 0.36, radius * 0.42, radius * 0.28, 7)
    s.wash(crest, mix(colour, "#f4f2a0", 0.38))
    for tone, y in ((dusky(colour, 0.26), 0.15), (mix(colour, "#f4f2a0", 0.45), -0.1)):
        leaves = scatter(s.rng, int(radius / 4), radius * 0.7, radius * 0.4, 0, radius * y)
        s.lines([[(x - 2, y), (x, y + 1.8), (x + 2, y)] for x, y in leaves], tone, 1.3)
    if berries:
        s.dots(scatter(s.rng, 4, radius * 0.8, radius * 0.6), berries, 3.4)


def birch(s, colour="#8fb748", berries=None):
    s.shadow(26, 56)
    s.rod("1 -26 Q 8 -36 15 -48", "#f1ead8", 3)
    s.rod("0 0 Q 3 -24 -2 -54", "#f1ead8", 6)
    s.lines(["-2 -7 1 -7", "1 -15 4 -15", "-2 -23 1 -23", "0 -31 3 -31"], INK, 1.4)
    for x, y, radius in CROWN:
        point = scatter(s.rng, 1, 5, 4, x, y)[0]
        s.put(foliage, point, radius, s.varied(colour, 0.07), berries)


def bush(s, colour="#5c9645", berries=None):
    s.shadow(20, 14)
    for x, y, radius in ((1, -14, 13), (12, -6, 10), (-9, -6, 11)):
        s.put(foliage, (x, y), radius, colour, berries)


def scatter(rng, count, rx, ry, x=0, y=0):
    """Random points within an ellipse."""
    turns = ((rng.uniform(0, math.tau), math.sqrt(rng.random())) for _ in range(count))
    return [(x + rx * k * math.cos(a), y + ry * k * math.sin(a)) for a, k in turns]


def slab(s, radius, height, colour, taper):
    """A faceted block of rock. Returns the outline of its top."""
    draw = s.rng.uniform
    angles = [math.radians(a + draw(-15, 15)) for a in (0, 48, 92, 136, 180, 240, 300)]
    base = [(radius * math.cos(a), radius * math.sin(a) / 2) for a in angles]
    lean, tilt = draw(-0.12, 0.12) * radius, draw(-0.2, 0.2)
    top = [(x * taper + lean, y * taper + x * tilt - height * draw(0.92, 1.08)) for x, y in base]
    waist = [between(*ends, draw(0.3, 0.7)) for ends in zip(base, top)]
    waist = [(x * draw(0.96, 1.16), y) for x, y in waist]
    s.shape([*base[:5], waist[4], *top[4:], top[0], waist[0]], colour, 1.4)
    tones = (dusky(colour, 0.5), dusky(colour, 0.32), dusky(colour, 0.04), lit(colour, 0.24))
    for i, tone in enumerate(tones):
        s.wash([base[i], base[i + 1], waist[i + 1], waist[i]], dusky(tone, 0.13))
        s.wash([top[i], top[i + 1], waist[i + 1], waist[i]], tone)
    if radius > 18:
        _weathering(s, base, waist, top)
    s.wash(top, lit(colour, 0.36))
    return top


def _weathering(s, base, waist, top):
    i = s.rng.randint(1, 3)
    cracks = [[top[i], waist[i], between(waist[i], base[i], 0.7)], waist[i - 1 : i + 1]]
    cracks.append([between(waist[j], top[j], 0.5) for j in (4 - i, 5 - i)])
    s.lines(cracks, INK, 1.2, 0.5)
    s.line([top[3], between(top[3], waist[3], 0.8)], "#fff6dc", 1.3, 0.5)
    x, y = between(waist[2], waist[3], 0.5)
    s.dots(scatter(s.rng, 4, 9, 9, x, y), "#c9d48c", 2.4, 0.7)


def _sod(s, top):
    """Grass that lies on a rock and hangs over its front edge."""
    lip = resampled(top[:5], 7)
    ragged = [(x, y + s.rng.uniform(0, 3) + 5 * (i % 2)) for i, (x, y) in enumerate(lip)]
    s.wash(moved(ragged, 0, 4) + top[4:], "#1d2430", 0.25)
    s.shape(ragged + top[4:], s.fade("#a3c45c", MOSS, "#5f9444"), 0.9)
    x, y = between(top[0], top[4], 0.5)
    spots = scatter(s.rng, 4, abs(top[0][0] - x) * 0.7, 6, x, y + 3)
    s.lines([[(x - 3, y - 5), (x, y), (x + 2, y - 6)] for x, y in spots], "#4c8039", 1.2)


def crag(s, radius, height, colour=ROCK, summit=None):
    """Ledges of rock, one upon another, with what `summit` draws on the highest."""
    s.shadow(radius * 1.05, height * 0.8)
    ledges = max(1, round(height / 42))
    x = y = 0
    for _ in range(ledges):
        with s.at((x, y)):
            top = slab(s, radius, height / ledges, s.varied(colour), 0.86)
            if s.rng.random() < 0.7:
                _sod(s, top)
        x += s.rng.uniform(-0.16, 0.16) * radius
        y -= height / ledges + radius * 0.06
        radius *= 0.72
    if summit:
        s.put(summit, (x, y + 4), scale=0.7)


def spire(s, radius, height, colour=ROCK):
    s.shadow(radius, height * 0.6)
    slab(s, radius, height, s.varied(colour), 0.3)


def rock(s, radius, colour=ROCK):
    s.shadow(radius * 1.05, radius * 0.6)
    slab(s, radius, radius * 0.75, colour, 0.55)


def stump(s, radius=9, height=11):
    s.shadow(radius + 2, height)
    with s.plane((0, 0), (radius / 9, 0), (0, height / 11)):
        s.shape("-8 -11 Q -8 -3 -12 1 -5 2 -1 6 4 3 12 2 Q 8 -3 8 -11", s.bulging("#8a5733"))
    s.shape(oval(0, -height, radius * 0.9, radius * 0.46), "#f0cf94", 1)
    s.line(oval(0, -height, radius * 0.45, radius * 0.22), "#c4904f", 0.9)


def reeds(s):
    tips = [(x * 3 + s.rng.uniform(-2, 2), -s.rng.uniform(12, 24)) for x in range(-3, 4)]
    s.lines([[(x * 0.4, 0), (x * 0.6, y / 2), (x, y)] for x, y in tips], "#3f7439", 1.7)
    s.lines([[(x, y), (x, y - 4)] for x, y in tips[1::2]], "#6b4226", 3)


def sheep(s, wool="#faf3e0"):
    s.shadow(14, 8)
    s.lines(["-8 -8 -8 0", "-3 -8 -3 2", "5 -8 5 0", "9 -8 9 1"], INK, 2.6)
    s.shape(puff(s.rng, 0, -14, 13, 8.5), s.fade(wool, wool, dusky(wool, 0.25)))
    with s.at((12, -17), turn=s.rng.choice((0, 45))):
        s.shape("-2 -4 Q 7 -6 10 3 Q 9 7 3 5 Q -3 3 -2 -4", "#4d3d38")
        s.shape(blob(s.rng, 0, -4, 4, 3), wool, 0.8)
        s.dots([(4.5, -0.5)], "#faf3e0", 1.6)


def pig(s, skin="#f2a9a0"):
    s.shadow(16, 8)
    s.line("-15 -15 Q -22 -14 -20 -19 Q -17 -21 -22 -22", INK, 1.3)
    for x, y in ((-6, -1), (9, -1), (-10, 1), (5, 2)):
        s.rod([(x, -8), (x, y)], skin, 3.4)
    body = "-16 -12 Q -16 -24 0 -23 Q 13 -23 17 -15 21 -14 21 -8 Q 14 -3 0 -3 Q -16 -2 -16 -12"
    s.shape(body, s.fade(lit(skin, 0.3), skin, dusky(skin, 0.2)))
    s.wash(oval(-6, -16, 5, 3.5), dusky(skin, 0.25), 0.6)
    s.shape(oval(21, -11, 2.4, 3.6), "#e07f7c", 1)
    s.shape("5 -20 9 -28 13 -19", "#e58d88", 1)
    s.dots([(14, -14.5)], INK, 2)
