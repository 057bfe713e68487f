"""The clearings on which the windows show a hut."""

from kit import nature, terrain, vista
from kit.nature import scatter
from kit.outlines import blob, course, rectangle
from kit.picture import framed
from kit.sketch import drawn

SIZES = {"small": (140, 138), "build": (460, 250), "wide": (576, 252)}
SKY = ("#7fbcd6", "#b9dde2", "#f4efd0")
BLOSSOMS = ("#fffaf0", "#f2a9b8", "#b9a4e6")


def distance(s, width, horizon):
    vista.sky(s, width, horizon + 10, SKY)
    s.put(vista.cloud, (width * 0.3, horizon * 0.36), horizon * 0.8, "#fffdf2", "#d9e6ea")
    for share, size in ((0.27, 0.6), (0.72, 0.66), (0.08, 0.9), (0.93, 0.84)):
        peak = horizon * size
        s.put(vista.mountain, (width * share, horizon), peak * 1.7, peak, "#8ba2bd", SKY[2], True)


def meadow(s, width, height, horizon):
    bends = ((-0.05, -4), (0.25, 3), (0.6, 0), (0.85, 3), (1.05, -5))
    skyline = course([(width * share, horizon + dy) for share, dy in bends], 8)
    vista.far_forest(s, skyline, horizon * 0.26, "#4c8464")
    s.wash([*skyline, (width, height), (0, height)], s.fade("#a8c65e", "#8db556", "#6f9f4a"))
    grass = (width * 0.6, (height - horizon) * 0.42, width / 2, (height + horizon) / 2 + 6)
    for colour in ("#54863c", "#cfe083"):
        terrain.tufts(s, scatter(s.rng, width // 9, *grass), colour, 0.6)
    yard = (width / 2, height * 0.66, min(width * 0.44, 156), height * 0.28)
    terrain.trodden(s, [blob(s.rng, *yard, 20)])
    worn = (yard[2] * 0.8, yard[3] * 0.8, *yard[:2])
    for colour in ("#e9d3a0", "#b8945c"):
        terrain.dabs(s, scatter(s.rng, width // 14, *worn), colour, 0.4)


def wings(s, width, height, horizon):
    """Trees and flowers at both sides, where there is room beside the hut."""
    for edge, side in ((0, 1), (width, -1)):
        with s.on_floor():
            bed = scatter(s.rng, 9, 30, 12, edge + side * 74, height - 26)
            terrain.flowers(s, bed, s.rng.choice(BLOSSOMS))
        s.put(nature.pine, (edge + side * 52, horizon + 36), scale=0.62)
        tree = nature.pine if side > 0 else nature.birch
        s.put(tree, (edge + side * 18, horizon + 78), scale=0.9)
    s.put(nature.rock, (34, height - 44), 11)
    s.put(nature.bush, (width - 30, height - 40), "#62a046", "#d9402a")


def glade(s, width, height):
    horizon = height * 0.27
    with s.on_floor():
        s.wash(rectangle(0, 0, width, height), SKY[2])
        distance(s, width, horizon)
        meadow(s, width, height, horizon)
    if width > 1.5 * height:
        wings(s, width, height, horizon)


def pictures():
    for name, size in SIZES.items():
        yield framed(drawn(f"glades/{name}", glade, *size, frame=(0, 0, *size)))
