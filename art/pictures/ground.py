"""The land that the settlement stands on. Points are canvas units from its middle, y down."""

import bisect
import math
from typing import NamedTuple

from kit import landmarks, nature, props, terrain, timber
from kit.nature import scatter
from kit.outlines import blob, course, moved, oval, rectangle, shaken
from kit.palette import MEADOW, PINE
from kit.sketch import drawn

FRAME = (-1200, -675, 1200, 675)
YARDS = {  # middle and radii of the bare earth at each plot
    "yarlHut": (-85, 128, 205, 100),
    "woodHut": (35, -262, 160, 76),
    "stoneHut": (410, -305, 160, 76),
    "ironHut": (800, -325, 150, 74),
    "meatHut": (-495, -262, 155, 76),
    "leatherHut": (-700, 138, 155, 76),
    "fishHut": (372, 388, 135, 58),
    "tower": (556, 62, 112, 58),
    "stockade": (800, 156, 116, 60),
}
SQUARE = (250, 185, 104, 58)
ROUTES = (
    ((1260, 150), (1090, 130), (930, 215), (800, 150), (710, 125), (560, 170), (250, 185)),
    ((250, 185), (120, 190), (0, 150)),
    ((250, 185), (300, 70), (250, -50), (200, -150), (60, -240)),
    ((262, -20), (300, -170), (410, -270)),
    ((330, -205), (480, -185), (680, -215), (790, -300)),
    ((225, -105), (100, -165), (-120, -160), (-320, -195), (-480, -240)),
    ((-400, -215), (-480, -120), (-440, 20), (-520, 130), (-680, 150)),
    ((-540, 140), (-420, 190), (-300, 265), (-80, 285), (120, 250), (250, 185)),
    ((250, 185), (235, 280), (290, 350), (380, 400)),
    ((-462, -70), (-600, -120), (-760, -90), (-850, -96), (-915, -130), (-990, -160)),
    ((-985, -158), (-1050, -120), (-1100, -20)),
)
ROADS = [course(route, 10) for route in ROUTES]
SHORE = course(
    ((-1260, 470), (-1000, 500), (-760, 560), (-480, 550), (-230, 545), (20, 575), (250, 545))
    + ((410, 492), (520, 414), (660, 405), (800, 470), (1000, 440), (1260, 480)),
    10,
)
COVE = -90  # where the beach widens for the longship
BANK = [(x, y - 48 - 84 * math.exp(-(((x - COVE) / 190) ** 2))) for x, y in SHORE]
KEPT_OPEN = (  # the ground that tall things hide, and the raiders' approach
    (-180, 0, 170, 110),
    (-80, 370, 70, 40),
    (110, 50, 80, 60),
    (370, 300, 110, 50),
    (800, 150, 150, 150),
    (1060, 150, 160, 170),
)
POOL = (-848, -378, 80, 44)
STREAM = course(
    ((-850, -400), (-835, -300), (-880, -170), (-965, -85), (-1030, 20), (-960, 170))
    + ((-1050, 310), (-1020, 430), (-1030, 520)),
    10,
)
FOREST_EDGE = course(
    ((-1260, -130), (-1080, -230), (-960, -400), (-700, -440), (-450, -470), (-240, -400))
    + ((0, -470), (200, -450), (400, -520), (800, -530), (1020, -440), (1100, -280), (1260, -170)),
    10,
)
CLIFFS = (  # the foot of each range and its height
    (((-1040, -500), (-860, -490), (-660, -520)), 110),
    (((-990, -415), (-915, -425)), 76),
    (((-790, -430), (-720, -440)), 76),
    (((330, -545), (520, -570), (760, -590), (1000, -550)), 120),
    (((290, -450), (450, -450), (620, -470), (850, -500), (1020, -440)), 76),
    (((600, -395), (625, -400)), 46),
)
CLIFF = "#7f878f"  # darker than the quarry, which has to stand out against it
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
    Thing((-915, -130), landmarks.footbridge),
    Thing((-1100, -4), landmarks.runestone, scale=1.1),
    Thing((128, -62), landmarks.runestone, scale=0.9),
    Thing((COVE, 490), landmarks.beached_ship, scale=1.6),
    Thing((-850, -408), landmarks.waterfall, (170,)),
    Thing((-560, 335), terrain.field, (160, 104, terrain.barley)),
    Thing((-388, 400), terrain.field, (96, 76, terrain.cabbages)),
    Thing((-560, 440), landmarks.haystack),
    Thing((-612, 424), landmarks.haystack, scale=0.8),
    Thing((-330, 312), landmarks.cart),
    Thing((70, 362), landmarks.campfire),
    Thing((112, 338), landmarks.bench),
    Thing((22, 340), landmarks.bench, mirrored=True),
    Thing((44, 490), props.barrel),
    Thing((62, 498), props.barrel),
    Thing((-245, -268), nature.birch, ("#7fb04a", "#d9402a"), 1.35),
    Thing((400, 20), nature.birch, ("#e0b040",), 1.1),
    Thing((-560, -10), nature.birch, ("#a9c24c",)),
    *(Thing(point, landmarks.skep) for point in ((-740, -196), (-704, -182), (-672, -196))),
    *(Thing(point, nature.stump) for point in ((-150, -370), (-178, -342), (200, -382))),
)
GROVES = (  # middle, radii and number of trees
    (-1150, 190, 80, 130, 12),
    (-1150, 380, 60, 30, 3),
    (1150, 385, 80, 22, 5),
    (-700, -350, 30, 20, 2),
    (-905, 200, 12, 24, 2),
)
OUTCROPS = ((925, -66, 44), (636, 296, 40), (1010, 372, 26))
STRAYS = ((720, -95), (775, -120), (800, -78))
SKERRIES = ((-700, 615, 26), (-655, 632, 13), (880, 545, 34), (935, 568, 16), (838, 580, 11))


def level(line, x):
    return line[min(bisect.bisect(line, (x,)), len(line) - 1)][1]


class Clearings:
    """Knows where nothing may grow: on roads, yards, water and fixtures."""

    CELL = 20

    def __init__(self):
        self._taken = set()
        for x, y, rx, ry in (*YARDS.values(), SQUARE, POOL, *KEPT_OPEN):
            self.take(x, y - 10, rx + 20, ry + 30)
        for line in (*ROADS, STREAM):
            for x, y in line[::2]:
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
        return y < level(BANK, x) - 16 and (x // self.CELL, y // self.CELL) not in self._taken

    def meadow_spots(self, rng, tries):
        spots = ((rng.uniform(-1200, 1200), rng.uniform(-480, 500)) for _ in range(tries))
        return [(x, y) for x, y in spots if self.is_free(x, y) and y > level(FOREST_EDGE, x)]


def paint_meadow(s):
    s.wash(rectangle(*FRAME), MEADOW)
    s.haze(-100, 60, 1150, 560, "#a8c65e", 0.7)
    terrain.mottle(s, FRAME, ("#b7cf68", "#5e9448", "#c6c862", "#6ba052"), 80)
    for colour in ("#54863c", "#cfe083"):
        for _ in range(260):
            spot = s.rng.uniform(-1200, 1200), s.rng.uniform(-480, 520)
            terrain.tufts(s, scatter(s.rng, 3, 26, 12, *spot), colour, 0.7)


def paint_shade(s):
    """The gloom under the forest, and the worn grass beside roads and the beach."""
    with s.blurred(16):
        for depth in (50, 0, -50):
            s.wash([*moved(FOREST_EDGE, 0, depth), (1260, -760), (-1260, -760)], "#234d3a", 0.3)
        s.lines([*ROADS, BANK], "#d3cc74", 76, 0.5)
        for x, y, rx, ry in YARDS.values():
            s.wash(oval(x, y, rx + 24, ry + 16), "#d3cc74", 0.5)


def paint_flowers(s, clearings):
    for spot in clearings.meadow_spots(s.rng, 260):
        bed = scatter(s.rng, s.rng.randint(4, 14), 34, 15, *spot)
        terrain.flowers(s, bed, s.rng.choice(BLOSSOMS))


def paint_roads(s):
    patches = (*YARDS.values(), SQUARE)
    yards = [blob(s.rng, *patch, 20) for patch in patches]
    terrain.trodden(s, yards + [terrain.ribbon(s, road, 20, 3.5) for road in ROADS])
    for road in ROADS:
        terrain.dabs(s, shaken(road, s.rng, 12), "#e9d3a0", 0.6)
        terrain.dabs(s, shaken(road[::2], s.rng, 12), "#b8945c", 0.35)
        terrain.pebbles(s, shaken(road[::5], s.rng, 18))
    for x, y, rx, ry in patches:
        s.haze(x, y, rx * 0.9, ry * 0.9, "#b8945c", 0.55)
        for colour in ("#e9d3a0", "#b8945c"):
            terrain.dabs(s, scatter(s.rng, rx // 3, rx * 0.85, ry * 0.85, x, y), colour, 0.45)
        terrain.pebbles(s, scatter(s.rng, rx // 7, rx * 0.9, ry * 0.9, x, y))
    terrain.paving(s, *SQUARE[:3])


def paint_waters(s):
    terrain.beach(s, BANK, SHORE, FRAME[3])
    terrain.stream(s, STREAM, blob(s.rng, *POOL))
    terrain.sea(s, SHORE, FRAME[3])
    terrain.estuary(s, STREAM[-1][0] + 3, level(SHORE, STREAM[-1][0]))


def tree(s, point, leafy):
    scale = s.rng.uniform(0.85, 1.25)
    if s.rng.random() < leafy:
        return Thing(point, nature.birch, (s.rng.choice(LEAVES),), scale * 0.92)
    return Thing(point, nature.pine, (s.rng.choice(NEEDLES),), scale)


def cliffs(s):
    for line, height in CLIFFS:
        for x, y in shaken(course(line, 62), s.rng, 26):
            radius, rise = s.rng.uniform(48, 66), height * s.rng.uniform(0.6, 1.3)
            if s.rng.random() < 0.25:
                yield Thing((x, y), nature.spire, (radius, rise * 1.1, CLIFF))
            else:
                summit = s.rng.choice((None, nature.pine, nature.pine, nature.bush))
                yield Thing((x, y), nature.crag, (radius, rise, CLIFF, summit))
            yield Thing((x + 24, y + 36), nature.rock, (s.rng.uniform(9, 24), CLIFF))
    for x, y, radius in OUTCROPS:
        yield Thing((x, y), nature.crag, (radius, radius * 0.7, nature.ROCK, nature.bush))
        for point in scatter(s.rng, 3, radius * 1.5, 10, x, y + radius * 0.7):
            yield Thing(point, nature.rock, (s.rng.uniform(6, 15),))


def forest(s, clearings):
    rocks = [point for line, _ in CLIFFS for point in course(line, 40)]
    for row, y in enumerate(range(-690, -120, 40)):
        for x in range(-1230 + row % 2 * 29, 1250, 58):
            spot = scatter(s.rng, 1, 20, 14, x, y)[0]
            depth = level(FOREST_EDGE, x) - spot[1]
            hides_rock = any(abs(rx - x) < 56 and -30 < y - ry < 100 for rx, ry in rocks)
            if depth > 0 and not hides_rock and clearings.is_free(*spot):
                yield tree(s, spot, 0.3 if depth < 70 else 0.07)
    for x, y, rx, ry, count in GROVES:
        yield from (tree(s, spot, 0.45) for spot in scatter(s.rng, count, rx, ry, x, y))


def undergrowth(s, clearings):
    for x, y in clearings.meadow_spots(s.rng, 130):
        if s.rng.random() < 0.5:
            berries = s.rng.choice((None, None, "#d9402a", "#fffaf0"))
            leaves = s.varied("#62a046")
            yield Thing((x, y), nature.bush, (leaves, berries), s.rng.uniform(0.8, 1.2))
        else:
            yield Thing((x, y), nature.rock, (s.rng.uniform(6, 14),))
    for x, y in STREAM[6:-10:5]:
        if abs(y + 130) > 50:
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
    flock = moved([(-48, 4), (0, -18), (50, 8), (4, 24)], x, y)
    for i, point in enumerate([*flock, *STRAYS]):
        clearings.take(*point, 40, 30)
        yield Thing(point, nature.sheep, ("#8a7a72",) if i == 3 else (), mirrored=i % 2 == 0)


def ground(s):
    clearings = Clearings()
    things = [*FIXTURES, *sheep_fold(s, clearings), *cliffs(s)]
    things += [*forest(s, clearings), *undergrowth(s, clearings)]
    with s.on_floor():
        paint_meadow(s)
        paint_shade(s)
        paint_flowers(s, clearings)
        paint_roads(s)
        paint_waters(s)
    for thing in sorted(things, key=lambda thing: thing.point[1]):
        s.put(thing.draw, thing.point, *thing.details, scale=thing.scale, mirrored=thing.mirrored)


def pictures():
    return [drawn("world/ground", ground, frame=FRAME, density=1.7)]
