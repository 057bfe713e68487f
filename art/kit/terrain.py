"""What lies flat: grass, trodden earth, water and tilled ground."""

from kit.nature import scatter
from kit.outlines import (
    arc, beside, between, blob, hull, moved, oval, rectangle, resampled, rounded, shaken, shares,
    wavering,
)
from kit.palette import FJORD, FJORD_DEEP, lit
from kit.sketch import dusky
from kit.timber import ALONG_X

EARTH = "#d3b47c"
SAND = "#ecd9a4"
SHALLOWS = "#7fcfc6"
FOAM = "#f2fbf6"
BLADES = [(-4, -5), (-1, 0), (0, -8), (1, 0), (5, -6)]


def ribbon(s, line, half, swing):
    left, right = (beside(line, wavering(s.rng, side * half, swing)) for side in (-1, 1))
    return left + right[::-1]


def tufts(s, points, colour, opacity=1):
    s.lines([moved(BLADES, x, y) for x, y in points], colour, 1.3, opacity)


def dabs(s, points, colour, opacity):
    """Short level brush strokes."""
    s.lines([[(x, y), (x + s.rng.uniform(3, 13), y)] for x, y in points], colour, 4, opacity)


def flowers(s, points, colour):
    s.lines([[(x, y), (x - 1, y + 6)] for x, y in points], "#4c8039", 1.2)
    s.dots(points, colour, 4.6)
    s.dots(points, "#f4c030", 1.6)


def trodden(s, outlines):
    """Paths and yards, merged into one bare surface that the grass frays into."""
    edges = [shaken(resampled(outline + outline[:1], 4), s.rng, 3.4) for outline in outlines]
    s.lines([edge + edge[:1] for edge in edges], "#5f8a3e", 3, 0.5)
    for edge in edges:
        s.wash(edge, "#ad8d58")
    for edge in edges:
        s.wash(moved(edge, 0.8, 2.6), EARTH)


def paving(s, x, y, radius):
    """Rings of flagstones."""
    for ring in range(30, radius, 17):
        for px, py in resampled(arc(0, 0, ring, ring, 0, 350), 19):
            if s.rng.random() > (ring / radius) ** 4 * 0.6:
                flag = blob(s.rng, x + px, y + py / 2, 8.6, 4.2, 5)
                s.wash(moved(flag, 0, 1.6), "#8f7a58")
                s.wash(flag, s.varied("#cfc8b6", 0.14))


def pebbles(s, points):
    for size, share in ((3, points[::2]), (5, points[1::4])):
        for dy, colour in ((1.2, "#94774e"), (0, "#eadcbc")):
            s.lines([[(x, y + dy), (x + 2, y + dy)] for x, y in share], colour, size)


def ripples(s, points, colour, opacity):
    wave = rounded([(-16, 0), (-8, -5), (0, 2), (8, -5), (16, 0)], closed=False)
    sizes = (s.rng.uniform(0.6, 1.3) for _ in points)
    waves = [[(x + dx * k, y + dy * k) for dx, dy in wave] for (x, y), k in zip(points, sizes)]
    s.lines(waves, colour, 1.8, opacity)


def _offshore(s, shore, distance, swing):
    return [(x, y + dy) for (x, y), dy in zip(shore, wavering(s.rng, distance, swing))]


def _flood(s, line, bottom, paint, opacity=1):
    s.wash([*line, (line[-1][0], bottom), (line[0][0], bottom)], paint, opacity)


def beach(s, bank, shore, bottom):
    """The sand between two lines that run from west to east."""
    bank = shaken(resampled(_offshore(s, bank, 0, 5), 5), s.rng, 4)
    s.line(bank, "#55803a", 4)
    _flood(s, moved(bank, 0, 1.5), bottom, "#b4945e")
    _flood(s, moved(bank, 0, 7), bottom, SAND)
    s.dots([(x, y - s.rng.uniform(8, 34)) for x, y in shaken(shore, s.rng, 6)], "#c8ad76", 2.2)
    tufts(s, [(x, y + s.rng.uniform(2, 16)) for x, y in s.rng.sample(bank, 90)], "#7f9c48")
    pebbles(s, [(x, y - s.rng.uniform(16, 30)) for x, y in s.rng.sample(shore, 70)])
    _flood(s, _offshore(s, shore, -11, 4), bottom, "#d2bc88")


def sea(s, shore, bottom):
    _flood(s, shore, bottom, SHALLOWS)
    for depth in range(6):
        _flood(s, _offshore(s, shore, 18 + depth * 9, 5), bottom, FJORD, 0.32)
    for depth in range(9):
        _flood(s, _offshore(s, shore, 66 + depth * 21, 7), bottom, FJORD_DEEP, 0.15)
    lace = _offshore(s, shore, 6, 4)
    s.wash(_offshore(s, shore, -2, 1.5) + lace[::-1], FOAM)
    for distance, opacity in ((18, 0.7), (38, 0.35)):
        swell = _offshore(s, shore, distance, 4)
        runs = [swell[i : i + s.rng.randint(4, 11)] for i in range(0, len(swell), 13)]
        s.lines(runs, FOAM, 2.2, opacity)
    open_water = [(x, s.rng.uniform(y + 60, bottom + 40)) for x, y in shore[::3]]
    ripples(s, open_water, "#a9dde2", 0.5)


def stream(s, line, pool):
    water, pool = ribbon(s, line, 21, 4), hull(pool + [line[11]])
    edges = [water + water[:1], pool + pool[:1]]
    s.lines(edges, "#4c7c3c", 20, 0.4)
    s.lines(edges, "#c9b582", 10)
    s.lines(edges, "#57755a", 3)
    for outline in (water, pool):
        s.wash(outline, SHALLOWS)
    with s.blurred(4):
        s.wash(ribbon(s, line[:-6], 11, 4), FJORD, 0.85)
        s.wash([between(point, line[2], 0.3) for point in pool], FJORD)
    for offset in (-10, 1, 10):
        lane = beside(line, wavering(s.rng, offset, 3))
        starts = s.rng.sample(range(len(lane) - 4), len(lane) // 9)
        s.lines([lane[i : i + 3] for i in starts], FOAM, 1.7, 0.7)


def estuary(s, x, y):
    """Where the stream fans out through the surf."""
    with s.at((x, y)):
        with s.blurred(2):
            s.wash("-17 -46 Q -20 -6 -52 8 Q 0 44 54 16 Q 20 -4 17 -46", SHALLOWS)
        s.haze(0, -34, 15, 46, FJORD, 0.7)
        s.lines([arc(0, 4, k * 2, k, 25, 155) for k in (10, 20, 30)], FOAM, 1.8, 0.7)


def field(s, length, width, crop):
    """Furrows along x, planted with what `crop` draws along each row."""
    x, y = length / 2, width / 2
    rows = [(share - 0.5) * (width - 20) for share in shares(int(width / 17))]
    with s.on_floor(), s.plane((0, 0, 0), ALONG_X, (0, 1, 0)):
        bed = rectangle(-x, -y, x, y)
        s.line(bed + bed[:1], "#a98a55", 12)
        s.wash(bed, "#7d5a38")
        s.lines([[(4 - x, row), (x - 4, row)] for row in rows], "#9a7446", 7)
    for row in rows:
        crop(s, [((share - 0.5) * (length - 16), row, 0) for share in shares(int(length / 18))])


def barley(s, row):
    (start, y, _), (end, _, _) = row[0], row[-1]
    s.cast([(x, y + 5, z) for x in (start, end) for z in (0, 20)])
    with s.plane((0, y, 0), ALONG_X):
        ears = [(x, -s.rng.uniform(15, 22)) for x in range(int(start), int(end), 3)]
        s.wash([(start, 0), *ears, (end, 0)], s.fade("#ecc75e", "#d9a942"))
        s.lines([[(x, 0), (x + 1, top)] for x, top in ears], "#ad7c2c", 0.9)
        for first, colour in enumerate(("#fbe491", "#eec452")):
            s.lines([[(x + 1, top), (x + 3, top - 5)] for x, top in ears[first::2]], colour, 2.8)


def cabbages(s, row):
    for point in row:
        with s.at(point, s.rng.uniform(0.85, 1.1)):
            green = s.varied("#79b56a")
            s.shape(blob(s.rng, 0, -2, 9, 6), dusky(green, 0.2), 0.5)
            s.wash(oval(-0.5, -4.5, 4.6, 4), lit(green, 0.45))


def mottle(s, frame, colours, count):
    """Sun and shade drifting over the grass."""
    left, top, right, bottom = frame
    for _ in range(count):
        x, y = s.rng.uniform(left, right), s.rng.uniform(top, bottom)
        size, colour = s.rng.uniform(60, 190), s.rng.choice(colours)
        s.haze(x, y, size * 1.5, size * 0.7, colour, 0.5)
        dabs(s, scatter(s.rng, 60, size * 1.3, size * 0.6, x, y), colour, 0.4)
