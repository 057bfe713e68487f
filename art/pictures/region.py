"""The painted map of the fjord and its neighbours."""

import math
import random

from kit import flat_props as props
from kit import flat_scenery as scenery
from kit.flat import (
    around, bead, blend, blurred, box, clipped, cord, define, disc, fill, glow, inked, line, oval,
    polygon, put, ring, solid, tag,
)
from kit.flat_props import CREAM
from kit.flat_scenery import SNOW, course, rounded, winding
from kit.palette import BANNER, GOLD, INK, PINE, TIMBER, TIMBER_DARK, lit, mix, shaded
from kit.picture import Picture

WIDTH, HEIGHT = 1560, 960
SHEET = box(0, 0, WIDTH, HEIGHT)
GRASS = "#93b75c"
SHALLOWS = "#6fc0c6"
FOAM = "#e2f5f0"
SITES = {
    "Our": (780, 505), "Oskirra": (400, 640), "Tanuvek": (390, 350),
    "Saqterin": (790, 285), "Norrup": (1205, 305), "Ilvoro": (1175, 610),
}
MAINLAND = [
    (-400, -300), (600, -400), (1240, -80), (1270, 60), (1360, 120), (1325, 190), (1365, 270),
    (1345, 350), (1420, 400), (1500, 380), (1700, 440), (1700, 760), (1500, 720), (1420, 790),
    (1310, 755), (1220, 790), (1120, 745), (1040, 720), (995, 655), (930, 610), (860, 622),
    (790, 612), (710, 602), (645, 560), (615, 505), (560, 505), (565, 600), (565, 680),
    (540, 745), (450, 770), (350, 755), (275, 720), (235, 640), (185, 545), (120, 570),
    (135, 680), (60, 755), (-80, 740), (-400, 740),
]
ISLANDS = ((700, 800, 52), (790, 850, 26), (1130, 880, 44), (110, 860, 40), (1490, 880, 30))
RIVERS = (
    [(550, 150), (600, 250), (540, 320), (620, 390), (575, 450), (590, 535)],
    [(1020, 170), (975, 260), (1050, 350), (960, 450), (1020, 540), (965, 590), (960, 650)],
    [(110, 150), (130, 230), (190, 330), (120, 420), (170, 490), (160, 580)],
)
ROADS = (
    [(780, 505), (660, 440), (590, 425), (500, 440), (390, 350)],
    [(500, 432), (450, 500), (470, 560), (400, 640)],
    [(780, 505), (910, 430), (900, 350), (790, 285)],
    [(780, 505), (920, 520), (990, 492), (1070, 500), (1175, 610)],
    [(1060, 505), (1110, 450), (1080, 390), (1205, 305)],
)
BRIDGES = ((588, 430, 4), (991, 499, -8))
# Centre, radii and colour of the washes that give each district its own ground.
WASHES = (
    (300, 330, 380, 240, "#5c964e"), (790, 290, 260, 130, "#b0a590"),
    (780, 500, 260, 130, "#b9cf68"), (1200, 620, 280, 150, "#d8b268"),
    (400, 660, 220, 130, "#c4cc74"), (640, 40, 900, 210, "#7c9478"),
    (1470, 560, 200, 170, "#5f964c"), (1230, 280, 330, 240, "#a9c0a0"),
)
SNOWFIELD = [
    (980, -60), (1500, -60), (1450, 330), (1350, 380), (1270, 372), (1200, 392), (1120, 360),
    (1085, 300), (1100, 240), (1040, 200), (1000, 130),
]
FORESTS = (
    (250, 330, 300, 170), (40, 560, 130, 170), (490, 250, 130, 80), (1460, 560, 170, 150),
    (660, 350, 60, 60), (1010, 300, 70, 110), (300, 480, 110, 40), (1270, 450, 110, 36),
    (1190, 190, 150, 40),
)
FIELDS = ((905, 556), (868, 578), (1330, 680), (1292, 701), (1368, 659), (1330, 636))
FLOES = ((1420, 170), (1500, 110), (1370, 50), (1530, 220), (1440, 60), (1420, 320))
SIGHTS = ((675, 235), (1160, 470), (330, 545), (1030, 640))


def encloses(points, x, y):
    sides = zip(points, points[1:] + points[:1])
    crossings = (
        (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
        for (ax, ay), (bx, by) in sides
    )
    return sum(crossings) % 2 == 1


def within(x, y, cx, cy, rx, ry):
    return math.hypot((x - cx) / rx, (y - cy) / ry) < 1


def jittered_grid(rng, step):
    return [
        (x + rng.uniform(-0.45, 0.45) * step, y + rng.uniform(-0.3, 0.3) * step)
        for y in range(0, HEIGHT + step, step * 3 // 4) for x in range(0, WIDTH + step, step)
    ]


class Land:
    """The coasts, and which ground is still free to paint on."""

    def __init__(self, rng):
        islands = [
            [(x + dx, y + dy * 0.55) for dx, dy in ring(0, 0, radius, 6)]
            for x, y, radius in ISLANDS
        ]
        self.shapes = [MAINLAND, *islands]
        self.coast = "".join(rounded(scenery.roughened(shape, rng)) for shape in self.shapes)
        self.ways = [point for way in RIVERS + ROADS for point in winding(way)]

    def footholds(self, x, y, margin):
        """How many of four points round a spot are on land."""
        probes = ring(x, y, margin, 4)
        return sum(any(encloses(shape, *probe) for shape in self.shapes) for probe in probes)

    def is_free(self, x, y):
        return (
            not any(within(x, y, sx + 8, sy + 22, 128, 92) for sx, sy in SITES.values())
            and not any(within(x, y, sx, sy + 10, 54, 40) for sx, sy in FIELDS + SIGHTS)
            and all(math.dist((x, y - 10), point) > 25 for point in self.ways)
            and self.footholds(x, y, 16) == 4
        )


def sea(land, rng):
    ripples = "".join(
        line(land.coast, FOAM, reach, 0.2) + line(land.coast, colour, reach - 3.5, 0.75)
        for reach, colour in ((104, "#4494b0"), (70, "#55a9bb"), (40, SHALLOWS))
    )
    wave = line("M-16 0q5 1 8 -5q3 6 8 5q5 1 8 -5q3 6 8 5", FOAM, 1.6, 0.5)
    waves = "".join(
        put(wave, x, y, rng.uniform(0.6, 1))
        for x, y in jittered_grid(rng, 68) if not land.footholds(x, y, 62)
    )
    depths = blend(SHEET, "#4f93b4", "#3f8dab", "#3f8dab", "#28648a")
    shelf = blurred(30, line(land.coast, "#52a9bb", 170, 0.6))
    return depths + shelf + put(ripples + line(land.coast, FOAM, 11, 0.9), 0, 13) + waves


def snow(rng):
    cover = rounded(scenery.roughened(SNOWFIELD, rng))
    drifts = "".join(f"M{x:.0f} {y:.0f}q12 -7 26 0" for x, y in jittered_grid(rng, 56))
    lying = put(fill(cover, "#aac8d6"), 0, 4) + blend(cover, "#d5e6f0", SNOW)
    return lying + clipped(cover, line(drifts, "#aac8d6", 1.8))


def ground(land, rng):
    cliffs = put(inked(land.coast, "#7d6a58", 2), 0, 13) + put(fill(land.coast, "#a48c6c"), 0, 7)
    washes = "".join(glow(oval(*shape), colour, 0.95) for *shape, colour in WASHES)
    dabs = "".join(
        fill(oval(x, y, rng.uniform(14, 44), rng.uniform(4, 11)), tone, 0.09)
        for x, y in jittered_grid(rng, 44) for tone in [rng.choice((CREAM, PINE))]
    )
    tufts = "".join(f"M{x:.0f} {y:.0f}l-2 -4m4 4v-6m2 6l2 -4" for x, y in jittered_grid(rng, 52))
    beach = line(land.coast, "#ecdba6", 22, 0.35) + line(land.coast, "#ecdba6", 11)
    surface = clipped(land.coast, washes, dabs, line(tufts, PINE, 1, 0.4), beach, snow(rng))
    return cliffs + fill(land.coast, GRASS) + surface + line(land.coast, "#4a3a2a", 1.8)


def streams(colour, source_width):
    """Every river in one colour, widening towards its mouth."""
    return "".join(
        line(course(step), colour, source_width + 14 * index / len(points))
        for points in map(winding, RIVERS) for index, step in enumerate(zip(points, points[1:]))
    )


def rivers(land):
    banks = clipped(land.coast, streams("#4a5a48", 7), streams("#58aec0", 4))
    return banks + streams(SHALLOWS, 0)


def roads():
    ways = "".join(course(winding(road)) for road in ROADS)
    planks = line("".join(f"M{x} -8V7" for x in range(-15, 16, 6)), TIMBER_DARK, 1)
    bridge = inked(box(-20, -8, 40, 15, 2), lit(TIMBER), 1.4) + planks
    bridge += cord("M-21 -8Q0 -15 21 -8M-21 8Q0 1 21 8", TIMBER, 2.4, 1.2)
    track = line(ways, "#8c7a44", 13, 0.5) + line(ways, "#e6d09a", 9.5)
    for aside, gaps in ((-2, "1 23 2 37"), (2, "2 31 1 17")):
        track += put(line(ways, "#a98a58", 2, stroke_dasharray=gaps), aside, aside)
    return track + "".join(put(bridge, x, y, turn=turn) for x, y, turn in BRIDGES)


def field(colour):
    furrows = "".join(f"M{-33 + i * 7} {4 + i * 3.4}l34 -19" for i in range(-1, 5))
    plot = "M-46 0L-4 -22L44 1L2 23Z"
    rows = put(line(furrows, shaded(colour, 0.25), 2.2), 6, -2)
    return fill(plot, colour) + rows + line(plot, "#5d7a3a", 3, stroke_dasharray="1 4")


def mountains(rng):
    for row, y in enumerate((62, 104, 146, 184)):
        for x in range(row % 2 * 60 - 20, 1240 - row * 50, 112):
            size = rng.uniform(0.75, 1.25) - row * 0.1
            foot = "#e4eef2" if x > 990 else mix("#86a07c", "#86ab5e", row / 3)
            rock = mix("#b9c8dc", "#b3a794", row / 3)
            peak = scenery.mountain(rng, rock, foot, snowy=size > 0.72 or x > 900)
            yield x + rng.uniform(-28, 28), y + rng.uniform(-12, 12), put(peak, scale=size)
            for _ in range(0 if row < 2 else 4):
                spot = x + rng.uniform(-60, 60), y + rng.uniform(10, 26)
                yield *spot, put(tree(rng, *spot), scale=rng.uniform(0.5, 0.7))


def tree(rng, x, y):
    frost = max(0, 1 - math.dist((x, y), (1260, 220)) / 300)
    if rng.random() < (y - 300) / 700 and not frost:
        return scenery.broadleaf(rng.choice(("#7fb048", "#9cbc4a", "#6aa046", "#e0ab3c")))
    return scenery.pine(mix(mix(PINE, "#5c9a4c", rng.random()), "#c4dede", frost))


def growth(land, rng):
    for x, y in jittered_grid(rng, 24):
        wooded = any(within(x, y, *forest) for forest in FORESTS)
        if y < 190 or rng.random() > (0.86 if wooded else 0.17):
            continue
        if land.is_free(x, y):
            rocky = not wooded and rng.random() < 0.22
            body = scenery.boulder() if rocky else tree(rng, x, y)
            yield x, y, put(body, scale=rng.uniform(0.72, 1.08))


def island_groves(rng):
    for x, y, radius in ISLANDS:
        for dx, dy in ring(0, 0, radius * 0.42, radius // 11, start=rng.randrange(90)):
            sapling = put(tree(rng, x, 450), scale=rng.uniform(0.6, 0.9))
            yield x + dx, y + dy * 0.45 + 3, sapling


def sights():
    (ring_x, ring_y), *pastures = SIGHTS
    for dx, dy in ring(0, 0, 30, 7):
        yield ring_x + dx, ring_y + dy / 2, tag("g", scenery.boulder(), transform="scale(.6 1.3)")
    for x, y in pastures:
        for dx, dy in ((-18, 6), (6, -14), (20, 12)):
            yield x + dx, y + dy, put(scenery.sheep(), flip=dx > 10)


def serpent():
    green = "#4fae86"
    coils = "M-40 0C-40 -36 -78 -36 -78 0M-102 0C-102 -26 -130 -26 -130 0"
    spines = line(coils, BANNER, 22, stroke_dasharray="4 6", stroke_linecap="butt")
    body = put(spines, 0, -2) + cord(coils, green, 12) + cord("M-150 0q-4 -14 -16 -16", green, 6)
    wash = line("".join(f"M{14 - x} 1q-14 7 -28 0" for x in (0, 40, 78, 102, 130, 150)), FOAM, 2.4)
    return clipped(box(-200, -90, 260, 93), body, put(props.dragon_head(green), scale=1.15)) + wash


def whale():
    back = "M-44 0C-44 -34 10 -32 28 -6Q40 -4 42 -18"
    back += "L32 -28Q42 -30 46 -23Q52 -30 62 -26L50 -16Q50 0 38 2Z"
    spout = line("M-20 -30Q-20 -48 -32 -44M-19 -30Q-18 -52 -6 -46", FOAM, 2.6)
    face = fill(disc(-26, -10, 1.8), INK) + line("M-43 -4Q-34 -1 -28 -4", INK, 1.3)
    wash = line("M-54 2q14 5 28 0t28 1t28 0t22 0", FOAM, 3)
    return solid(back, "#6582a0", edge=1.7) + face + spout + wash


def compass():
    def needle(turn, length, colour):
        halves = inked(f"M0 0L-9 -9L0 {-length}Z", CREAM, 1.2)
        return put(halves + inked(f"M0 0L9 -9L0 {-length}Z", colour, 1.2), turn=turn)

    dial = line(disc(0, 0, 44) + disc(0, 0, 36), CREAM, 1.6, 0.8)
    dial += line(disc(0, 0, 40), CREAM, 5, 0.7, stroke_dasharray="2 5.85", stroke_linecap="butt")
    lesser = "".join(needle(turn, 36, TIMBER) for turn in range(45, 360, 90))
    greater = "".join(needle(turn, 58, GOLD if turn else BANNER) for turn in range(0, 360, 90))
    return dial + lesser + greater + bead(0, 0, 6, GOLD)


def afloat(rng):
    ship = line("M-78 6q20 -6 40 1t44 0t52 -2", FOAM, 5, 0.8) + props.longship()
    floes = ""
    for x, y in FLOES:
        reaches = (around(0, 0, rng.uniform(14, 32), turn) for turn in range(0, 360, 52))
        floe = polygon((x + dx, y + dy / 2) for dx, dy in reaches)
        floes += put(inked(floe, "#9fcfe0", 1.3), 0, 6) + inked(floe, SNOW, 1.3)
    return (
        floes + put(ship, 800, 725, 0.62) + put(ship, 630, 690, 0.4, flip=True)
        + put(serpent(), 1000, 812, 0.8) + put(whale(), 1470, 275, 0.8)
        + put(compass(), 250, 810, 0.8) + put(whale(), 500, 880, 0.7, flip=True)
    )


def clouds():
    places = ((110, 120, 1), (480, 84, 0.8), (900, 70, 0.7), (1340, 915, 0.9))
    return "".join(tag("g", put(scenery.cloud(), *place), opacity=0.94) for place in places)


def paper():
    """Grain and darkened edges, laid over the paint."""
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency=0.35, stitchTiles="stitch")
    noise += tag("feColorMatrix", values="0 0 0 0 .2 0 0 0 0 .12 0 0 0 0 .05 .34 0 0 0 -.14")
    grain, effect = define("filter", noise, x=0, y=0, width=1, height=1)
    patch = tag("rect", width=120, height=120, filter=effect)
    tile, paint = define("pattern", patch, width=120, height=120, patternUnits="userSpaceOnUse")
    edges = blurred(36, line(SHEET, "#1c2c30", 70, 0.4))
    return grain + tile + fill(SHEET, paint) + edges


def pictures():
    rng = random.Random(12)
    land = Land(rng)
    crops = ("#e6c45c", "#b9c85a", "#d9a94e")
    fields = "".join(put(field(crops[i % 3]), x, y, 0.9) for i, (x, y) in enumerate(FIELDS))
    standing = [*mountains(rng), *growth(land, rng), *island_groves(rng), *sights()]
    layers = (
        sea(land, rng), ground(land, rng), rivers(land), fields, roads(),
        scenery.far_to_near(standing), afloat(rng), paper(), clouds(),
    )
    yield Picture("region/map", WIDTH, HEIGHT, "".join(layers), density=1.5, marks=SITES)
