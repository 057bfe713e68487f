"""The feast of the union, under the northern lights."""

from kit import figures, landmarks, nature, terrain, timber, vista
from kit.figures import Look
from kit.outlines import course, rectangle
from kit.palette import BANNER, PARCHMENT
from kit.picture import framed
from kit.sketch import drawn
from pictures import effects, yarl_hut

WIDTH, HEIGHT, HORIZON = 640, 280, 168
HILL = course(((-20, 176), (120, 160), (250, 122), (390, 128), (520, 162), (660, 176)), 8)
NIGHT = "#1b2148"
BANNERS = ("#e08a2e", "#4f9a52", timber.BLUE, BANNER, "#8a55a0", "#2f8f92")
BANNER_FEET = ((84, 204), (124, 194), (164, 186), (476, 186), (516, 194), (556, 204))
GUESTS = (  # where each stands, all turned to the fire
    ((238, 252), Look("#8a55a0", "#f4f0e6", figures.kerchief, "#5f8f52")),
    ((402, 252), Look("#8b7358", "#33262a", figures.wolf_hood, "#b9b4a8", beard=2, skin="#9a6644")),
    ((172, 262), Look("#4f9a52", "#c8582c", figures.cap, "#6b4a30", beard=13)),
    ((466, 262), Look(timber.BLUE, "#7a4a2c", figures.kerchief, PARCHMENT)),
    ((108, 266), Look("#e08a2e", "#3a2a22", figures.kerchief, BANNER)),
    ((532, 266), figures.CHIEF),
)


def night_sky(s):
    vista.sky(s, WIDTH, HORIZON, ("#172250", "#2b4478", "#6a6496", "#e09a78"))
    with s.blurred(5):
        for colour, y in (("#5ef0b0", 0), ("#b08cf0", -26)):
            for x, hem in course(((0, 50), (110, 100), (260, 30), (450, 96), (640, 40)), 7):
                ray = [(x, hem + y), (x + 6, hem + y - s.rng.uniform(14, 50))]
                s.line(ray, colour, 6, 0.42 if y == 0 else 0.16)
    for size in (1.2, 2):
        s.dots(nature.scatter(s.rng, 40, 360, 80, 320, 30), "#fff8e0", size, 0.85)
    for x, half, height in ((170, 130, 62), (470, 140, 70), (40, 150, 100), (610, 150, 108)):
        s.put(vista.mountain, (x, HORIZON), half, height, "#4a5488", "#6a6496", True)


def hall_at_night(s):
    with s.on_floor():
        night_sky(s)
        vista.far_forest(s, HILL, 26, "#203c4c")
        s.wash([*HILL, (WIDTH, HEIGHT), (0, HEIGHT)], s.fade("#3c6a48", "#55803f"))
        terrain.tufts(s, nature.scatter(s.rng, 90, 340, 56, 320, 228), "#8fb85a", 0.5)
    for x, y in ((24, 196), (62, 188), (-2, 222), (586, 190), (622, 200), (646, 226)):
        s.put(nature.pine, (x, y), scale=0.8)
    s.put(yarl_hut.yarl_hut, (316, 156), 2, scale=0.58)
    for colour, foot in zip(BANNERS, BANNER_FEET):
        s.put(timber.banner, foot, 96, colour, scale=0.8)
    s.settle()
    with s.on_floor():
        s.wash(rectangle(0, 0, WIDTH, HEIGHT), NIGHT, 0.16)
        s.haze(320, 240, 290, 90, "#ffb84d", 0.6)


def feast(s):
    hall_at_night(s)
    s.put(landmarks.campfire, (320, 254), scale=1.7)
    for (x, y), look in GUESTS:
        s.put(figures.toasting, (x, y), look, scale=0.84, mirrored=x > WIDTH / 2)
    for point in nature.scatter(s.rng, 12, 36, 36, 320, 190):
        s.put(effects.twinkle, point, "#ffd75e", scale=s.rng.uniform(0.12, 0.3))


def pictures():
    return [framed(drawn("finish/picture", feast, frame=(0, 0, WIDTH, HEIGHT)))]
