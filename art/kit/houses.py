"""Gabled houses in three stages: thatch, turf, then shingle and carving."""

from dataclasses import dataclass

from kit import timber
from kit.outlines import arc, project, puff, rectangle, scalloped, shares
from kit.palette import BANNER, GOLD, INK, TIMBER, TIMBER_DARK, lit
from kit.sketch import LEFT, RIGHT, SHADE, dusky
from kit.timber import ALONG_X, ALONG_Y, PALE_WOOD

THATCH = "#e4b955"
TURF = "#47903c"
LAMPLIGHT = ("#b5541e", "#ffd470")
OVERHANG = 7
WALLS = (
    (timber.daub, timber.DAUB),
    (timber.logs, timber.LOG_WALL),
    (timber.staves, timber.STAVE_WALL),
)


@dataclass(frozen=True)
class House:
    """The ridge runs along x and the door is in the gable that faces the viewer."""

    stage: int
    length: float
    width: float
    height: float
    shingles: str = BANNER
    walls: tuple | None = None  # material and colour, where the stage's own do not suit
    pitch: float = 1.2
    sag: float = 5  # how far the ridge dips; a hall's is negative and arches
    ends: tuple = (0, 1)  # which ends of the ridge stand free and are carved

    @property
    def reach(self):
        return self.width / 2 + OVERHANG

    def level(self, down):
        """The roof's height `down` of the way from the ridge to the eave."""
        return self.height - 1 + self.reach * self.pitch * abs(1 - down) ** 1.12

    def roof(self, along, down, side=1):
        dip = self.sag * 4 * along * (1 - along) * (1 - 0.7 * down)
        x = (along - 0.5) * (self.length + 2 * OVERHANG)
        return project((x, side * down * self.reach, self.level(min(down, 1)) - dip))

    def slope(self, top=0, bottom=1, side=1):
        """The outline of a band of the roof, clockwise."""
        steps = shares(7)[:-1]
        span = bottom - top
        border = [(t, top) for t in steps] + [(1, top + span * t) for t in steps]
        border += [(1 - t, bottom) for t in steps] + [(0, bottom - span * t) for t in steps]
        return [self.roof(along, down, side) for along, down in border]


def cottage(stage, **changes):
    """A worker's house, larger with every stage."""
    sizes = {"length": 72 + 13 * stage, "width": 56 + 6 * stage, "height": 33 + 6 * stage}
    return House(stage, **(sizes | changes))


def house(s, plan, door=True):
    _cast_shadow(s, plan)
    s.shape(plan.slope(side=-1), dusky(TIMBER_DARK, 0.55))
    _long_wall(s, plan)
    _gable(s, plan, door)
    _corners(s, plan)
    roof(s, plan)


def shelter(s, plan, contents=None, grounded=True):
    """A roof on four posts, over whatever `contents` draws."""
    x, y = plan.length / 2 - 2, plan.width / 2 - 2
    posts = [[(*foot, 0), (*foot, plan.height)] for foot in rectangle(-x, -y, x, y)]
    if grounded:
        _cast_shadow(s, plan)
    s.rod(posts[0], TIMBER_DARK, 5)
    s.shape(plan.slope(side=-1), dusky(TIMBER_DARK, 0.55))
    if contents:
        contents(s)
    for post in posts[1:]:
        s.rod(post, TIMBER, 5)
    s.rod([(x, 0, plan.height), (x, 0, plan.level(0) - 4)], TIMBER, 3.5)
    s.rod([(x, y, plan.height), (x, -y, plan.height)], TIMBER, 4)
    roof(s, plan)


def loft(s, plan):
    """A small storey astride a ridge, whose walls end where they meet the roof beneath."""
    x, y = plan.length / 2, plan.width / 2
    s.shape(plan.slope(side=-1), dusky(TIMBER_DARK, 0.55))
    with s.plane((0, y, 0), ALONG_X):
        timber.wall(s, rectangle(-x, -plan.height, x, 0), timber.staves, TIMBER)
        for middle in range(int(11 - x), int(x - 6), 14):
            s.shape(arc(middle, -8, 4, 14, 180, 360), s.fade(*LAMPLIGHT))
    with s.plane((x, 0, 0), ALONG_Y):
        gable = [(-y, 0), *_verge(plan), (y, -y * 0.9), (0, -y * 1.2)]
        timber.wall(s, gable, timber.staves, dusky(TIMBER))
    roof(s, plan)


def roof(s, plan):
    if 0 in plan.ends:
        _bargeboards(s, plan, 0)
    (_thatch, _turf, _shingles)[plan.stage](s, plan)
    with s.clipped(plan.slope()):
        s.haze(*plan.roof(0.25, 0.25), plan.length * 0.6, plan.width * 0.6, "#fff3c0", 0.22)
    _bargeboards(s, plan, 1)
    if plan.stage == 2:
        size = min(1.25, 0.35 + plan.width / 130)
        for along in plan.ends:
            s.put(timber.dragon_head, plan.roof(along, 0), scale=size, mirrored=not along)
    s.mark("top", plan.roof(0.5, 0))


def chimney(s, plan, along=0.3):
    with s.at(plan.roof(along, 0.34)):
        timber.block(s, (12, 12, 24), timber.STONE, timber.masonry)
        s.put(timber.block, (0, 0, 22), (15, 15, 4), timber.STONE)
        s.wash([(*corner, 26) for corner in rectangle(-4.5, -4.5, 4.5, 4.5)], INK)
        s.mark("smoke", (0, 0, 27))


def louvre(s, plan):
    """A slatted smoke vent under a pointed cap, astride the ridge."""
    with s.at(plan.roof(0.45, 0.12)):
        s.put(timber.block, (2, 6), (18, 18, 25), TIMBER_DARK, timber.logs)
        with s.at((2, -17)):
            for side, corner in ((LEFT, (-14, 14, 0)), (RIGHT, (14, -14, 0))):
                s.shape([(0, 0, 22), corner, (14, 14, 0)], s.facing(PALE_WOOD, side))
            s.mark("smoke", (0, 0, 20))


def home(s, plan):
    house(s, plan)
    chimney(s, plan)


def doorway(s, half, height, frame=PALE_WOOD):
    """A lit opening in the wall plane whose foot is the origin."""
    s.shape(rectangle(-half, -height, half, 0), s.fade("#3a1c12", "#b5541e", "#ffc457"))
    leaf = [(-half, 0), (-half, -height), (-half / 4, 4 - height), (-half / 4, -2)]
    s.shape(leaf, TIMBER_DARK, 0.8)
    for x in (-half - 1, half + 1):
        s.rod([(x, -1), (x, -height)], frame, 3)
    s.rod([(-half - 5, -height), (half + 5, -height)], frame, 3.6)
    s.mark("glow", (0, -height * 0.4))


def _cast_shadow(s, plan):
    x = plan.length / 2 + 6
    eaves = rectangle(-x, -plan.reach + 2, x, plan.reach + 2)
    ridge = [(end, 0, plan.level(0)) for end in (-x, x)]
    s.cast([(*corner, z) for corner in eaves for z in (0, plan.height)] + ridge)


def _face(s, plan, outline, side):
    material, colour = plan.walls or WALLS[plan.stage]
    timber.wall(s, outline, material, s.facing(colour, side))
    if plan.stage == 2 and material is not timber.masonry:
        left, _, right, _ = timber.extent(outline)
        footing = rectangle(left, -9, right, 0)
        timber.wall(s, footing, timber.masonry, s.facing(timber.STONE, side))


def _long_wall(s, plan):
    half = plan.length / 2
    with s.plane((0, plan.width / 2, 0), ALONG_X):
        _face(s, plan, rectangle(-half, -plan.height, half, 0), LEFT)
        s.wash(rectangle(-half, -plan.height, half, 15 - plan.height), SHADE, 0.35)
        if plan.stage == 2:
            timber.shield_row(s, 14 - half, half - 10, -20)
        elif plan.stage == 1:
            for x in range(int(22 - half), int(half - 12), 38):
                s.shape(rectangle(x - 6, -21, x + 6, -11), s.fade(*LAMPLIGHT))
                s.line([(x, -21), (x, -11)], INK, 1.4)


def _verge(plan):
    spans = [plan.width * (share - 0.5) for share in shares(9)]
    return [(x, -plan.level(abs(x) / plan.reach)) for x in spans]


def _gable(s, plan, door):
    half, verge = plan.width / 2, _verge(plan)
    outline = [(-half, 0), *verge, (half, 0)]
    with s.plane((plan.length / 2, 0, 0), ALONG_Y):
        _face(s, plan, outline, RIGHT)
        with s.clipped(outline):
            s.line(verge, SHADE, 24, 0.3)
        if plan.stage == 2:
            s.rod([(-half, -plan.height), (half, -plan.height)], plan.shingles, 3.5)
            s.shape(arc(0, -plan.height - 6, 6, 12, 180, 360), s.fade(*LAMPLIGHT))
        if door:
            height = min(plan.height - 4, plan.width / 2 + 2)
            doorway(s, plan.width / 6, height, GOLD if plan.stage == 2 else PALE_WOOD)


def _corners(s, plan):
    material, _ = plan.walls or WALLS[plan.stage]
    x, y = plan.length / 2, plan.width / 2
    for corner in ((-x, y), (x, y), (x, -y)):
        if material is timber.logs:
            for z in range(4, int(plan.height) - 2, 8):
                timber.log_end(s, (*corner, z), 4)
        elif material is timber.staves:
            s.rod([(*corner, 2), (*corner, plan.height - 2)], timber.BARK, 5)


def _bargeboards(s, plan, along):
    for side in (-1, 1) if along else (1,):
        board = [plan.roof(along, down, side) for down in shares(6)]
        s.rod(board, GOLD if plan.stage == 2 else PALE_WOOD, 4.2)
    if plan.stage < 2:
        with s.plane(plan.roof(along, 0), ALONG_Y):
            for x in (-1, 1):
                curl = [(x * 12, -19), (x * 9, -22)] * plan.stage
                s.rod([(0, 0), (x * 9, -13), *curl], PALE_WOOD, 3.4)


def _thatch(s, plan):
    straw = s.facing(THATCH, LEFT, 0.1)
    count = int(plan.length / 3.2)
    for top, bottom in ((0.55, 1), (0.28, 0.69), (0, 0.38)):
        fringe = [
            (x, y + s.rng.uniform(1, 3) + 2.5 * (i % 2))
            for i, (x, y) in enumerate(plan.roof(1 - t, bottom) for t in shares(count))
        ]
        course = [plan.roof(t, top) for t in shares(7)] + fringe
        s.wash(course, straw)
        for colour in (lit(straw, 0.5), "#b98634"):
            stalks = ((s.rng.random(), s.rng.uniform(top, bottom - 0.14)) for _ in range(count))
            s.lines([[plan.roof(u, v), plan.roof(u, v + 0.14)] for u, v in stalks], colour, 1)
        with s.at((-0.8, 2.4)):
            s.line(fringe[1:-1], "#7a4a1c", 3.4, 0.3)
        s.line(fringe, INK if bottom == 1 else "#7a4a1c", 2 if bottom == 1 else 1)
    s.rod([plan.roof(t, 0) for t in shares(7)], lit(straw), 7)
    ties = [plan.roof(t, 0) for t in shares(2 + int(plan.length / 15))[1:-1]]
    s.lines([[(x + 2, y - 3), (x - 2, y + 3.5)] for x, y in ties], TIMBER_DARK, 1.5)


def _turf(s, plan):
    grass = s.facing(TURF, LEFT, 0.1)
    s.rod([plan.roof(t, 1) for t in shares(7)], "#6a4328", 7)
    steps = shares(2 + int(plan.length / 5))
    ridge = [plan.roof(t, 0) for t in shares(7)]
    eave = [plan.roof(1 - t, s.rng.uniform(0.9, 0.95) + i % 2 / 12) for i, t in enumerate(steps)]
    edge = [*ridge, plan.roof(1, 0.5), *eave, plan.roof(0, 0.5)]
    s.shape(edge, s.fade(lit(grass, 0.12), grass, dusky(grass, 0.3)))
    for down in (0.3, 0.6):
        seam = [plan.roof(t, down + s.rng.uniform(0, 0.04)) for t in steps[::-2]]
        s.wash(ridge + scalloped(seam, 0.5)[:-4], "#c4e070", 0.16)
    _roof_plants(s, plan)
    s.rod(ridge, PALE_WOOD, 5)


def _roof_plants(s, plan):
    def spots(count):
        draw = s.rng.uniform
        return [plan.roof(draw(0.05, 0.95), draw(0.14, 0.86)) for _ in range(int(count))]

    area = plan.length * plan.width
    for x, y in spots(area / 900):
        s.wash(puff(s.rng, x, y, 8, 4.5, 7), s.rng.choice(("#b5d65e", "#3f8436")), 0.45)
    for colour in ("#2f6a30", "#b9dc6c"):
        tufts = [[(x - 2, y - 4), (x, y), (x + 2, y - 5)] for x, y in spots(area / 300)]
        s.lines(tufts, colour, 1.1)
    for colour in ("#fff8e6", "#ffd84d", "#ee8fb0"):
        s.dots(spots(area / 1000), colour, 2.8)


def _shingles(s, plan):
    colour = s.facing(plan.shingles, LEFT, 0.1)
    rows, columns = max(3, round(plan.reach / 6)), round((plan.length + 14) / 10)
    s.shape(plan.slope(), dusky(colour, 0.5))
    with s.clipped(plan.slope()):
        for row in range(rows, 0, -1):
            for column in range(columns + 1):
                cuts = ((0, -1.2), (0, -0.4), (0.2, -0.1), (0.5, 0), (0.8, -0.1), (1, -0.4))
                tile = [
                    plan.roof((column + u - row % 2 / 2) / columns, (row + v) / rows)
                    for u, v in (*cuts, (1, -1.2))
                ]
                s.wash(tile, s.varied(colour, 0.13))
                s.line(tile, dusky(colour, 0.55), 0.9)
    ridge = [plan.roof(t, 0) for t in shares(columns)]
    for x, y in ridge[1:-1]:
        s.shape([(x - 3.5, y - 2), (x, y - 9), (x + 3.5, y)], GOLD, 1)
    s.rod(ridge, TIMBER_DARK, 4.5)
