"""A longship comes home up the fjord at sunrise, and the game's name."""

from kit import figures, landmarks, nature, props, terrain, timber, vista
from kit.outlines import blob, course, moved, puff, rectangle, shaken, symmetric, traced
from kit.palette import BANNER, GOLD, INK, MEADOW
from kit.picture import Picture
from kit.sketch import Sketch, drawn
from pictures import effects, fish_hut, tower, wood_hut, yarl_hut

WIDTH, HEIGHT, HORIZON = 1560, 960, 500
MIST = "#f3d3a8"
SUN = (590, 432)
RANGES = (  # colour, then the middle, half width and height of each mountain
    ("#a9a6c4", ((790, 230, 110), (980, 300, 170), (300, 260, 130))),
    ("#7d8db4", ((1180, 340, 290), (1470, 360, 370), (40, 330, 330))),
    ("#4f7790", ((1380, 340, 170), (1060, 260, 110), (-30, 340, 170))),
)
HEADLAND = course(
    ((1600, 492), (1100, 500), (850, 545), (770, 620), (850, 700), (1010, 735), (1130, 760))
    + ((1260, 745), (1400, 790), (1600, 800)),
    10,
)
TITLE_SIZE = (820, 230)
LETTERING = (
    '<text x="410" y="{y}" text-anchor="middle" font-family="Vollkorn" font-weight="900"'
    ' font-size="132" fill="{fill}" stroke="{stroke}" stroke-width="{width}"'
    ' stroke-linejoin="round">Yarlstead</text>'
)


def distance(s):
    vista.sky(s, WIDTH, HORIZON, ("#2f6296", "#5c9cbc", "#b5cdc4", "#fbd596", "#ffc27a"))
    s.put(vista.sun, SUN, 40)
    for point, length in (((230, 170), 220), ((1310, 130), 250), ((450, 372), 130)):
        s.put(vista.cloud, point, length, "#fff3dc", "#f0cfb8")
    for colour, mountains in RANGES:
        for x, half, height in mountains:
            s.put(vista.mountain, (x, HORIZON), half, height, colour, MIST, height > 180)


def fjord(s):
    water = s.fade("#f7dcae", "#7cbcc0", "#4490ac", "#2d6b90", "#1f4c70")
    s.wash(rectangle(0, HORIZON, WIDTH, HEIGHT), water)
    s.haze(SUN[0], HORIZON + 40, 150, 190, "#ffe9b0", 0.5)
    for depth in range(4, 260, 7):
        x, half = SUN[0] + s.rng.gauss(0, 14 + depth / 4), s.rng.uniform(10, 46)
        s.line([(x - half, HORIZON + depth), (x + half, HORIZON + depth)], "#fff6d4", 2.6, 0.7)
    for row in range(1, 15):
        with s.at((0, HORIZON + 30 + row * row * 2.2), 0.5 + row / 10):
            spots = [(s.rng.uniform(0, WIDTH / (0.5 + row / 10)), 0) for _ in range(9)]
            terrain.ripples(s, shaken(spots, s.rng, 14), "#cdeeea", 0.4)
    spit = course(((-20, 462), (150, 480), (330, 500), (400, 508)), 8)
    with s.blurred(3), s.plane((0, 1018), (1, 0), (0, -1)):
        vista.far_forest(s, spit, 34, "#8fb0a4")
    vista.far_forest(s, spit, 34, "#3c6670")


def headland(s):
    vista.far_forest(s, course(((900, 520), (1200, 478), (1600, 440)), 8), 50, "#356466")
    s.wash(moved(HEADLAND, -26, 40), terrain.SHALLOWS, 0.45)
    s.wash(shaken(moved(HEADLAND, -16, 27), s.rng, 5), terrain.FOAM)
    s.wash(moved(HEADLAND, -10, 20), terrain.SAND)
    s.wash(shaken(HEADLAND, s.rng, 4), s.fade("#5c9050", MEADOW, "#a3c25a"))
    with s.clipped(HEADLAND):
        terrain.mottle(s, (800, 540, WIDTH, 780), ("#c6cf68", "#6ba052"), 12)
        lane = course(((900, 640), (1050, 690), (1250, 690), (1420, 680), (1600, 720)), 10)
        terrain.trodden(s, [terrain.ribbon(s, lane, 15, 3), blob(s.rng, 1180, 640, 170, 56)])
        terrain.tufts(s, nature.scatter(s.rng, 90, 380, 110, 1200, 680), "#54863c", 0.7)


def village(s):
    for y, west in ((520, 1080), (544, 1010), (570, 1290)):
        for x in range(west, WIDTH + 40, 46):
            s.put(nature.pine, (x, y + s.rng.uniform(-9, 9)), scale=s.rng.uniform(0.8, 1.2))
    s.put(tower.tower, (880, 612), 1, scale=0.82)
    s.put(yarl_hut.yarl_hut, (1160, 618), 2, scale=0.98)
    for i in range(5):
        with s.at(s.marks["smoke"]), s.at((i * i * 3 + i * 6, -12 - i * 22), 0.4 + i * 0.17):
            s.haze(0, 0, 34, 30, "#fff8ec", 0.8 - i * 0.13)
    s.put(wood_hut.wood_hut, (1470, 700), 0, scale=0.8)
    s.put(fish_hut.fish_hut, (1000, 742), 0, scale=0.85)
    for (look, _), point in zip(figures.SETTLERS, ((1150, 736), (1196, 746), (1244, 738))):
        s.put(figures.toasting, point, look, scale=0.6, mirrored=True)


def crew(s):
    for (look, _), x in zip(figures.SETTLERS[::-1], (-33, -21, 13)):
        s.put(figures.body, (x, 3, 7), look, ((0, 0), (0, 0)), scale=0.28)
    s.put(figures.toasting, (33, 2, 12), figures.CHIEF, scale=0.3)


def ship(s):
    with s.on_floor(), s.plane((0, 3, 0), timber.ALONG_X, (0, 1, 0)):
        s.haze(4, 8, 70, 34, "#12344e", 0.7)
        for spread in (-26, -16, 20, 30):
            wake = course(((40, 0), (10, spread), (-70, spread * 1.25)), 3)
            s.line(wake, terrain.FOAM, 0.8, 1.1 - abs(spread) / 40)
        s.wash(puff(s.rng, -4, -2, 48, 18, 34), terrain.SHALLOWS, 0.5)
        s.wash(puff(s.rng, -3, -3, 44, 14, 40), terrain.FOAM, 0.9)
    props.longship(s, crew)
    for x in range(-26, 30, 11):
        s.rod([(x, 13, 7), (x - 7, 33, 0)], timber.PALE_WOOD, 1.1)
        s.rod([(x - 5.6, 29, 1.4), (x - 8, 36, -1)], timber.PALE_WOOD, 2.2)


def foreground(s):
    for point, radius in (((1400, 900), 34), ((1456, 922), 17), ((110, 600), 15)):
        s.put(landmarks.skerry, point, radius)
    for point, scale, wing in (((690, 560), 0.9, 0), ((735, 520), 0.7, 1), ((210, 380), 0.9, 0)):
        s.put(effects.gull, point, effects.WINGS[wing], scale=scale)


def homecoming(s):
    with s.on_floor():
        distance(s)
        fjord(s)
        headland(s)
    village(s)
    s.put(ship, (440, 745), scale=3.2)
    foreground(s)


def crest(s):
    """A ship's hull under the name, with a dragon at either end."""
    half = traced("0 -22 290 -22 Q 344 -22 348 -56 368 -56 Q 370 22 280 22 0 22")
    with s.at((TITLE_SIZE[0] / 2, 186)):
        s.shape(symmetric(half), s.fade(timber.PALE_WOOD, timber.BARK), 2.6)
        s.line("-358 -52 Q -354 0 -285 0 285 0 Q 354 0 358 -52", BANNER, 7)
        for x in (-358, 358):
            s.put(timber.dragon_head, (x, -56), scale=1.9, mirrored=x < 0)
    for i, x in enumerate(range(160, 700, 50)):
        s.put(timber.shield, (x, 194), timber.SHIELD_COLOURS[i % 3], scale=2.5)


def title():
    s = Sketch("title")
    crest(s)
    gilding = s.fade("#fffbe0", "#fff0b0", "#ffd866", GOLD, "#c47f28")
    layers = ((152, INK, INK, 22), (145, INK, INK, 20), (149, BANNER, BANNER, 9))
    word = "".join(
        LETTERING.format(y=y, fill=fill, stroke=stroke, width=width)
        for y, fill, stroke, width in (*layers, (145, INK, INK, 4), (145, gilding, "none", 0))
    )
    return Picture("loading/title", *TITLE_SIZE, s.picture("", (0, 0, *TITLE_SIZE)).body + word)


def pictures():
    return [drawn("loading/picture", homecoming, frame=(0, 0, WIDTH, HEIGHT), density=1.5), title()]
