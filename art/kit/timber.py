"""Building materials: blocks, logs, walls, fences and carvings."""

import math

from kit.outlines import arc, between, oval, project, rectangle, resampled, rounded, shaken
from kit.palette import BANNER, GOLD, INK, PARCHMENT, TIMBER, TIMBER_DARK, lit
from kit.sketch import LEFT, RIGHT, dusky

ALONG_X, ALONG_Y = (1, 0, 0), (0, -1, 0)  # left to right on the LEFT and the RIGHT face
PALE_WOOD = "#d9a869"
CUT_WOOD = "#f3d49b"
BARK = "#96603a"
LOG_WALL = "#c58a50"
STAVE_WALL = "#c0834a"
STONE = "#a9abae"
IRON = "#6d7886"
STEEL = "#d3dde4"
ROPE = "#e3cb94"
DAUB = "#eedcb2"
BLUE = "#3778a3"
SHIELD_COLOURS = (BANNER, BLUE, GOLD)


def extent(outline):
    xs, ys = zip(*outline)
    return math.floor(min(xs)), math.floor(min(ys)), math.ceil(max(xs)), math.ceil(max(ys))


def plain(s, outline, colour):
    s.wash(outline, s.fade(colour, dusky(colour, 0.1)))


def logs(s, outline, colour):
    left, top, right, bottom = extent(outline)
    for y in range(bottom, top, -8):
        tone = s.varied(colour)
        s.shape(rectangle(left, y - 8, right, y), dusky(tone, 0.25), 0.9)
        s.line([(left, y - 4.8), (right, y - 4.8)], tone, 4.4)
        start = s.rng.uniform(left, right - 20)
        s.line([(start, y - 5.8), (start + 26, y - 5.8)], lit(tone, 0.3), 1.2)


def staves(s, outline, colour):
    left, top, right, bottom = extent(outline)
    for x in range(left, right, 7):
        s.shape(rectangle(x, top, x + 7, bottom), s.varied(colour, 0.14), 0.6)


def masonry(s, outline, colour):
    left, top, right, bottom = extent(outline)
    s.wash(outline, dusky(colour, 0.6))
    for y in range(bottom, top, -9):
        x = left - s.rng.uniform(0, 9)
        while x < right:
            end = x + s.rng.uniform(10, 18)
            stone = shaken(rectangle(x + 1.8, y - 7.2, end - 1.8, y - 1.8), s.rng, 0.7)
            tone = s.varied(colour, 0.18)
            s.wash(stone, tone)
            s.line(stone + stone[:1], tone, 2.2)
            x = end


def daub(s, outline, colour):
    left, top, right, bottom = extent(outline)
    plain(s, outline, colour)
    bays = max(2, (right - left) // 22)
    posts = [left + (right - left) * i / bays for i in range(bays + 1)]
    frame = [[(x, top), (x, bottom)] for x in posts]
    frame += [[(left, y), (right, y)] for y in (bottom - 1, bottom - 33)]
    s.lines(frame, INK, 4.6)
    s.lines(frame, BARK, 3.2)


def wall(s, outline, material, colour):
    with s.clipped(outline):
        material(s, outline, colour)
    s.shape(outline, "none")


def block(s, size, colour, material=plain):
    """A box standing on the origin."""
    x, y, height = size[0] / 2, size[1] / 2, size[2]
    for side, corner, across, width in (
        (LEFT, (-x, y, 0), ALONG_X, size[0]),
        (RIGHT, (x, y, 0), ALONG_Y, size[1]),
    ):
        with s.plane(corner, across):
            wall(s, rectangle(0, -height, width, 0), material, s.facing(colour, side))
    s.shape([(*corner, height) for corner in rectangle(-x, -y, x, y)], lit(colour, 0.35))


def block_shadow(s, size):
    x, y = size[0] / 2 + 2, size[1] / 2 + 2
    s.cast([(*corner, z) for corner in rectangle(-x, -y, x, y) for z in (0, size[2])])


def deck(s, length, width, colour=PALE_WOOD):
    """Planks laid across x, with their top at the origin."""
    s.put(block, (0, 0, -4), (length, width, 4), dusky(colour, 0.2))
    with s.plane((0, 0, 0), ALONG_X, (0, 1, 0)):
        wall(s, rectangle(-length / 2, -width / 2, length / 2, width / 2), staves, colour)


def post(s, foot, height, width=4.5, colour=TIMBER):
    x, y = project(foot)
    s.rod([(x, y), (x, y - height)], colour, width)
    with s.at(foot):
        s.shadow(width * 0.8, height * 0.7)


def log_end(s, point, radius):
    x, y = project(point)
    s.shape(oval(x, y, radius * 0.94, radius), s.varied(CUT_WOOD, 0.08), 1)
    s.line(arc(x, y, radius * 0.5, radius * 0.55, 0, 320), "#c4904f", 0.9)


def log(s, start, end, radius, colour=BARK):
    """A trunk whose sawn `end` faces the viewer."""
    tone = s.varied(colour)
    s.rod([start, end], tone, radius * 2 - 1.2)
    with s.at((0, -radius * 0.45)):
        marks = sorted(s.rng.uniform(0, 0.9) for _ in range(2))
        s.line([between(start, end, share) for share in marks], lit(tone, 0.3), 1.1)
    log_end(s, end, radius)


def stake(s, height, width=11, colour=TIMBER):
    half, tone = width / 2, s.varied(colour, 0.14)
    shoulder = -height + width * 1.15
    s.shadow(width * 0.7, height)
    foot = arc(0, 0, half, half / 2, 0, 180)
    s.shape([(half, shoulder), *foot, (-half, shoulder)], s.bulging(tone))
    s.shape([(0, -height), *arc(0, shoulder, half, half / 2, 0, 180)], s.bulging(CUT_WOOD), 1)
    knot = s.rng.uniform(shoulder + 8, -12)
    s.line([(-1, knot), (-1, knot + 9)], dusky(tone, 0.4), 0.9)


def fence(s, corners, height=19):
    """Posts and two rails along flat points."""
    for start, end in zip(corners, corners[1:]):
        for share in (0.35, 0.78):
            s.rod([(x, y - height * share) for x, y in (start, end)], PALE_WOOD, 2.4)
        bays = max(1, round(math.dist(start, end) / 26))
        for foot in [*resampled([start, end], math.dist(start, end) / bays + 0.01), end]:
            post(s, foot, height, 3.6)


def shield(s, colour, radius=8):
    s.shape(oval(0, 0, radius), PARCHMENT)
    for start in (20, 200):
        s.wash([(0, 0), *arc(0, 0, radius, radius, start, start + 90)], colour)
    s.shape(oval(0, 0, radius), "none", radius / 6)
    s.shape(oval(0, 0, radius * 0.27), STEEL, 0.8)


def shield_row(s, left, right, y, radius=8):
    for i, point in enumerate(resampled([(left, y), (right, y)], radius * 2.4)):
        s.put(shield, point, SHIELD_COLOURS[i % 3], radius)


def dragon_head(s, colour=GOLD):
    """Looks to the right from a neck rooted at the origin."""
    s.shape("0 -12 -7 -15 -2 -18 -8 -23 -1 -24 4 -20", BANNER, 1)
    s.line("11 -23 Q 19 -22 24 -19", BANNER, 1.8)
    s.shape(
        "-5 3 Q -4 -7 0 -13 Q 2 -20 -1 -25 -4 -35 4 -31 Q 11 -33 15 -29 21 -31 Q 24 -26 20 -24"
        " 11 -23 17 -18 14 -16 8 -20 Q 10 -12 6 -6 Q 4 -2 5 3",
        s.fade(lit(colour, 0.35), colour, dusky(colour, 0.2)),
    )
    s.dots([(8, -27.5)], INK, 2.2)


def banner(s, height, colour=BANNER):
    """A swallow-tailed standard on its pole."""
    post(s, (0, 0), height, 3, TIMBER_DARK)
    with s.at((0, -height)):
        s.shape(oval(0, -3, 3), GOLD, 1)
        s.shape("-10 6 10 6 Q 12 24 11 44 1 36 -9 44 Q -8 24 -10 6", s.bulging(colour))
        s.wash("0.5 13 6 21 0.5 29 -5 21", PARCHMENT if colour == GOLD else GOLD)
        s.rod("-12 6 12 6", PALE_WOOD, 2.2)


def flame(s):
    s.haze(0, -8, 24, 22, "#ffc24d", 0.55)
    s.wash("-7 0 Q -11 -7 -6 -14 -4 -9 Q -4 -18 2 -24 Q 2 -16 6 -13 7 -17 Q 12 -6 7 0", "#f0702a")
    s.wash(rounded([(-6, 1), (-4, -8), (1, -19), (3, -9), (7, 1)]), "#ffd75e")
    s.wash(oval(0, -2.5, 2.6, 3), "#fff8d8")
