"""The land that the settlement stands on. Points are canvas units from its middle, y down."""

import bisect
import math
from typing import NamedTuple

from kit import landmarks, nature, props, terrain, timber
from kit.nature import scatter
from kit.outlines import blob, course, oval, rectangle, resampled, shaken
from kit.palette import MEADOW, PINE
from kit.sketch import drawn

FRAME = (-1200, -675, 1200, 675)
YARDS = {  # middle and radii of the bare earth at each plot
    "yarlHut": (-75, 125, 225, 112),
    "woodHut": (35, -262, 160, 76),
    "stoneHut": (410, -305, 160, 76),
    "ironHut": (800, -325, 150, 74),
    "meatHut": (-495, -262, 155, 76),
    "leatherHut": (-700, 138, 155, 76),
    "fishHut": (372, 388, 135, 58),
    "tower": (560, 62, 92, 48),
    "stockade": (800, 158, 96, 50),
}
SQUARE = (250, 185, 100, 52)
ROADS = (
    ((1260, 150), (1090, 130), (930, 215), (800, 150), (710, 125), (560, 170), (250, 185)),
    ((250, 185), (120, 190), (0, 150)),
    ((250, 185), (300, 70), (250, -50), (200, -150), (60, -240)),
    ((250, -50), (300, -170), (410, -270)),
    ((330, -215), (480, -185), (680, -215), (790, -300)),
    ((230, -105), (100, -165), (-120, -160), (-320, -195), (-480, -240)),
    ((-400, -215), (-480, -120), (-440, 20), (-520, 130), (-680, 150)),
    ((-540, 140), (-420, 190), (-300, 265), (-80, 285), (120, 250), (250, 185)),
    ((250, 185), (235, 280), (290, 350), (380, 400)),
    ((-465, -70), (-600, -120), (-800, -110), (-900, -110), (-985, -66), (-1090, -20)),
)
SHORE = course(
    ((-1260, 470), (-1000, 500), (-760, 560), (-480, 545), (-230, 480), (20, 520), (250, 530))
    + ((400, 470), (500, 400), (660, 400), (800, 470), (1000, 440), (1260, 480)),
    10,
)
STREAM = course(
    ((-850, -400), (-835, -300), (-880, -170), (-965, -85), (-1030, 20), (-960, 170))
    + ((-1050, 310), (-1020, 430), (-1030, 520)),
    10,
)
FOREST_EDGE = course(
    ((-1260, -130), (-1080, -200), (-960, -400), (-700, -440), (-450, -470), (-240, -400))
    + ((0, -470), (200, -450), (400, -520), (800, -530), (1020, -440), (1100, -280), (1260, -170)),
    10,
)
CLIFFS = (  # the foot of each range and its height
    (((-1040, -500), (-860, -490), (-660, -520)), 120),
    (((-990, -420), (-915, -425)), 84),
    (((-790, -430), (-720, -440)), 76),
    (((300, -540), (520, -560), (760, -580), (1040, -540)), 150),
    (((290, -450), (450, -450), (620, -470), (850, -500), (1020, -440)), 92),
    (((590, -385), (625, -400)), 54),
)
LEAVES = ("#8fb748", "#7fb04a", "#a9c24c", "#e0b040", "#dc8a38")
NEEDLES = (PINE, "#2f6a4e", "#3f7d48", "#2c6044", "#4a8548")
BLOSSOMS = ("#fffaf0", "#fffaf0", "#ffd84d", "#c890e0", "#f08aa0", "#8fb4f4")


class Thing(NamedTuple):
    point: tuple
    draw: object
    details: tuple = ()
    scale: float = 1
    mirrored: bool = False


FIXTURES = (
    Thing((252, 188), landmarks.well),
    Thing((-950, -84), landmarks.footbridge),
    Thing((-1120, -26), landmarks.runestone, scale=1.1),
    Thing((128, -62), landmarks.runestone, scale=0.9),
    Thing((-120, 462), landmarks.beached_ship, scale=1.75),
    Thing((-850, -408), landmarks.waterfall, (170,)),
    Thing((-560, 335), terrain.field, (160, 104, terrain.barley)),
    Thing((-392, 388), terrain.field, (96, 76, terrain.cabbages)),
    Thing((-560, 440), landmarks.haystack),
    Thing((-612, 424), landmarks.haystack, scale=0.8),
    Thing((-330, 312), landmarks.cart),
    Thing((70, 362), landmarks.campfire),
    Thing((112, 338), landmarks.bench),
    Thing((22, 340), landmarks.bench, mirrored=True),
    Thing((28, 468), props.barrel),
    Thing((46, 476), props.barrel),
    Thing((-245, -268), nature.birch, ("#7fb04a", "#d9402a"), 1.35),
    Thing((400, 20), nature.birch, ("#e0b040",), 1.1),
    Thing((-560, -10), nature.birch, ("#a9c24c",)),
    *(Thing(point, landmarks.skep) for point in ((-760, -190), (-724, -176), (-690, -190))),
    *(Thing(point, nature.stump) for point in ((-150, -350), (-178, -322), (200, -372), (150, -410))),
)
GROVES = (  # middle, radii and number of trees
    (-1150, 190, 80, 130, 12),
    (-1150, 380, 60, 30, 3),
    (1150, 385, 80, 22, 5),
    (-720, -330, 50, 30, 3),
    (-880, -10, 24, 20, 2),
)
OUTCROPS = ((935, -34, 34), (985, -78, 26), (660, 322, 30), (722, 350, 22), (1010, 372, 20))
SKERRIES = ((-700, 615, 26), (-655, 632, 13), (880, 545, 34), (935, 568, 16), (838, 580, 11))


def level(line, x):
    return line[min(bisect.bisect(line, (x,)), len(line) - 1)][1]


class Clearings:
    """Knows where nothing may grow: on roads, yards, water and fixtures."""

    CELL = 20

    def __init__(self):
        self._taken = set()
        for x, y, rx, ry in (*YARDS.values(), SQUARE, (800, 150, 150, 150), (1060, 150, 160, 170)):
            self.take(x, y - 10, rx + 20, ry + 30)
        for line in (*(course(road, 20) for road in ROADS), STREAM[::2]):
            for x, y in line:
                self.take(x, y, 42, 36)
        for thing in FIXTURES:
            reach = 140 if thing.draw in (terrain.field, landmarks.beached_ship) else 50
            self.take(*thing.point, reach, reach * 0.7)

    def take(self, x, y, rx, ry):
        for dx in range(-int(rx), int(rx) + 1, self.CELL // 2):
            depth = int(ry * math.sqrt(1 - (dx / rx) ** 2))
            for dy in range(-depth, depth + 1, self.CELL // 2):
                self._taken.add(((x + dx) // self.CELL, (y + dy) // self.CELL))

    def is_free(self, x, y):
        return y < level(SHORE, x) - 62 and (x // self.CELL, y // self.CELL) not in self._taken

    def meadow_spots(self, rng, tries):
        spots = ((rng.uniform(-1200, 1200), rng.uniform(-480, 500)) for _ in range(tries))
        return [(x, y) for x, y in spots if self.is_free(x, y) and y > level(FOREST_EDGE, x)]


def paint_meadow(s, clearings):
    s.wash(rectangle(*FRAME), MEADOW)
    s.haze(-100, 60, 1150, 560, "#a8c65e", 0.7)
    terrain.mottle(s, FRAME, ("#b7cf68", "#5e9448", "#c6c862", "#6ba052"), 70)
    for depth in range(7):
        edge = [(x, y + 70 - depth * 22) for x, y in shaken(FOREST_EDGE[::3], s.rng, 14)]
        s.wash([*edge, (1260, -700), (-1260, -700)], "#234d3a", 0.15)
    for colour, opacity in (("#54863c", 0.7), ("#cfe083", 0.7)):
        spots = [(s.rng.uniform(-1200, 1200), s.rng.uniform(-480, 520)) for _ in range(300)]
        terrain.tufts(s, [p for spot in spots for p in scatter(s.rng, 3, 26, 12, *spot)], colour, opacity)
    for spot in clearings.meadow_spots(s.rng, 170):
        terrain.flowers(s, scatter(s.rng, s.rng.randint(4, 12), 34, 15, *spot), s.rng.choice(BLOSSOMS))


def paint_roads(s):
    lines = [course(road, 10) for road in ROADS]
    patches = (*YARDS.values(), SQUARE)
    yards = [resampled(blob(s.rng, *patch, 16), 9) for patch in patches]
    roads = [terrain.ribbon(s, line, 20, 3.5) for line in lines]
    terrain.trodden(s, yards + roads + [oval(*lines[-1][-1], 50, 26)])
    s.lines(lines, "#e6cd98", 15, 0.45)
    for x, y, rx, ry in patches:
        s.haze(x, y, rx * 0.9, ry * 0.9, "#b8945c", 0.55)
        terrain.pebbles(s, scatter(s.rng, rx // 7, rx * 0.9, ry * 0.9, x, y))
    terrain.pebbles(s, [p for line in lines for spot in line[::4] for p in scatter(s.rng, 1, 18, 14, *spot)])
    verge = [point for yard in yards for point in yard[::3]]
    roadway = [point for line in lines for point in line[::2]]
    clear = [point for point in verge if all(math.dist(point, other) > 30 for other in roadway)]
    terrain.tufts(s, [(x, y) for x, y in shaken(clear, s.rng, 6) if y < level(SHORE, x) - 56], "#5f9040")


def paint_waters(s):
    terrain.beach(s, SHORE, FRAME[3])
    terrain.stream(s, STREAM, blob(s.rng, -848, -378, 76, 42))
    terrain.sea(s, SHORE, FRAME[3])
    s.haze(-1029, 496, 34, 26, terrain.SHALLOWS, 1)


def tree(s, point, leafy):
    scale = s.rng.uniform(0.85, 1.25)
    if s.rng.random() < leafy:
        return Thing(point, nature.birch, (s.rng.choice(LEAVES),), scale * 0.92)
    return Thing(point, nature.pine, (s.rng.choice(NEEDLES),), scale)


def cliffs(s):
    for line, height in CLIFFS:
        for point in shaken(course(line, 52), s.rng, 16):
            size = (s.rng.uniform(42, 58), height * s.rng.uniform(0.75, 1.2))
            yield Thing(point, nature.crag, size)
            yield Thing((point[0] + 20, point[1] + 32), nature.rock, (s.rng.uniform(9, 22),))
    for x, y, radius in OUTCROPS:
        yield Thing((x, y), nature.crag, (radius, radius * 1.2))
        for point in scatter(s.rng, 3, radius * 1.5, 10, x, y + radius * 0.7):
            yield Thing(point, nature.rock, (s.rng.uniform(6, 13),))


def forest(s, clearings):
    rocks = [point for line, _ in CLIFFS for point in course(line, 40)]
    for row, y in enumerate(range(-690, -120, 40)):
        for x in range(-1230 + row % 2 * 29, 1250, 58):
            spot = scatter(s.rng, 1, 20, 14, x, y)[0]
            depth = level(FOREST_EDGE, x) - spot[1]
            hides_rock = any(abs(rx - x) < 56 and -50 < y - ry < 110 for rx, ry in rocks)
            if depth > 0 and not hides_rock and clearings.is_free(*spot):
                yield tree(s, spot, 0.3 if depth < 70 else 0.07)
    for x, y, rx, ry, count in GROVES:
        yield from (tree(s, spot, 0.45) for spot in scatter(s.rng, count, rx, ry, x, y))


def undergrowth(s, clearings):
    for x, y in clearings.meadow_spots(s.rng, 130):
        if s.rng.random() < 0.5:
            berries = s.rng.choice((None, None, "#d9402a", "#fffaf0"))
            yield Thing((x, y), nature.bush, (s.varied("#62a046"), berries), s.rng.uniform(0.7, 1.1))
        else:
            yield Thing((x, y), nature.rock, (s.rng.uniform(6, 14),))
    for x, y in STREAM[6:-10:5]:
        if abs(y + 84) > 50:
            bank = (x + s.rng.choice((-31, 31)), y)
            yield s.rng.choice((Thing(bank, nature.reeds), Thing(bank, nature.rock, (9,))))
    yield from (Thing((x, y), landmarks.skerry, (radius,)) for x, y, radius in SKERRIES)


def sheep_fold(s, clearings):
    x, y = -820, 375
    clearings.take(x, y, 140, 90)
    corners = [(x - 112, y), (x - 6, y - 54), (x + 112, y + 4), (x + 6, y + 58)]
    for start, end in zip(corners, corners[1:] + corners[:1]):
        back, front = sorted((start, end), key=lambda point: point[1])
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        rails = [(px - middle[0], py - middle[1]) for px, py in (back, front)]
        yield Thing(middle, timber.fence, (rails,))
    flock = ((x - 48, y + 4), (x, y - 18), (x + 50, y + 8), (x + 4, y + 22), (720, -95), (775, -120))
    for i, point in enumerate(flock):
        yield Thing(point, nature.sheep, ("#8a7a72",) if i == 3 else (), mirrored=i % 2 == 0)


def ground(s):
    clearings = Clearings()
    things = [*FIXTURES, *sheep_fold(s, clearings), *cliffs(s)]
    things += [*forest(s, clearings), *undergrowth(s, clearings)]
    with s.on_floor():
        paint_meadow(s, clearings)
        paint_roads(s)
        paint_waters(s)
    for thing in sorted(things, key=lambda thing: thing.point[1]):
        s.put(thing.draw, thing.point, *thing.details, scale=thing.scale, mirrored=thing.mirrored)


def pictures():
    return [drawn("world/ground", ground, frame=FRAME, density=1.7)]
