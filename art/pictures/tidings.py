"""The scenes that head the raid and offer windows, and the game's own icon."""

import random

from kit import flat_props as props
from kit import flat_scenery as scenery
from kit.flat import (
    around, bead, blend, box, clipped, cord, disc, fill, glow, inked, line, mirrored, oval, polygon,
    put, shadowed, solid,
)
from kit.flat_props import CREAM, IRON, STEEL, sparkle
from kit.flat_scenery import THATCH
from kit.palette import BANNER, GOLD, INK, TIMBER, TIMBER_DARK, lit, mix, shaded
from kit.picture import Picture
from pictures import stock_icons

WIDTH, HEIGHT, HORIZON = 420, 190, 118
VIEW = box(4, 4, WIDTH - 8, HEIGHT - 8, 12)
RAIDER_SAIL = ("#33292e", "#a3342a")


def fjord(zenith, haze, water, *in_the_sky):
    """Sky, two ranges of fells and the water between them."""
    far = "M0 70L34 44L58 66L84 52L150 118H270L322 66L342 76L380 38L420 72V118H0Z"
    near = "M0 84L26 74L60 98L82 94L116 120H310L352 96L372 100L420 78V120H0Z"
    snow = "M34 44L46 55L37 53L32 59L23 52ZM380 38L396 52L385 50L379 58L373 51L366 52Z"
    rng = random.Random(3)
    glints = "".join(
        f"M{rng.randrange(WIDTH)} {rng.randrange(HORIZON + 5, HEIGHT)}"
        f"h{rng.randrange(8, 26)}"
        for _ in range(44)
    )
    return (
        blend(box(0, 0, WIDTH, HORIZON), zenith, mix(zenith, haze, 0.55), haze)
        + "".join(in_the_sky)
        + blend(box(0, HORIZON, WIDTH, HEIGHT - HORIZON), mix(water, haze, 0.55), water)
        + fill(far, mix(water, haze, 0.42)) + fill(snow, lit(haze, 0.5), 0.8)
        + fill(near, shaded(mix(water, haze, 0.15), 0.2)) + line(glints, lit(haze), 1.3, 0.45)
    )


def shore(colour, outline="M-5 156Q90 138 210 150T425 148V195H-5Z"):
    tufts = "".join(f"M{x} {172 + x * 7 % 13}l-2 -5m4 5v-7m2 7l2 -5" for x in range(14, WIDTH, 31))
    grass = clipped(outline, line(tufts, shaded(colour, 0.45), 1.1))
    return blend(outline, lit(colour), shaded(colour)) + grass + line(outline, INK, 1.6)


def sunburst(x, y):
    beams = "".join(
        polygon([(x, y), around(x, y, 300, turn), around(x, y, 300, turn + 9)])
        for turn in range(0, 360, 20)
    )
    return fill(beams, CREAM, 0.24) + glow(disc(x, y, 130), "#fff6cc")


def banner(colour, emblem, phase):
    cloth = put(scenery.flag(colour, emblem, phase), 1, -84)
    return cloth + cord("M0 0V-88", TIMBER, 3, 1.4) + bead(0, -90, 3.6, GOLD)


def flame():
    tongue = "M0 0C-20 0 -20 -20 -12 -30L-8 -22Q-10 -40 3 -52Q2 -38 11 -30L14 -36C24 -16 18 0 0 0Z"
    fire = fill(tongue, "#ee6428") + put(fill(tongue, "#ffb636"), scale=0.68)
    return glow(disc(0, -18, 56), "#ffa53a", 0.6) + fire + put(fill(tongue, CREAM), scale=0.34)


def spent_arrow():
    feathers = mirrored(inked("M0 -27L5 -33V-42L0 -36Z", BANNER, 1))
    return cord("M0 0V-38", lit(TIMBER), 1.6, 1) + feathers


def sack():
    cloth = "M-7 -34C-26 -20 -28 2 -14 2H14C28 2 26 -20 7 -34L12 -45L3 -42L-3 -46L-12 -43Z"
    patch = inked(box(0, -17, 11, 10, 1), "#a97c4a", 1)
    return scenery.footing(26) + solid(cloth, "#dcbd84", patch) + cord("M-8 -33H8", BANNER, 3, 1.4)


def sparkles(*places):
    return "".join(sparkle(*place) for place in places)


def victory():
    arms = put(props.sword(), 0, -4, 2.1, -48) + put(props.axe(), 0, -2, 1.9, 46)
    laurel = "".join(
        put(props.leaf(), *around(0, 0, 50, angle), 0.95, angle - 40 + angle % 2 * 50)
        for angle in range(-5, 86, 15)
    )
    trophy = mirrored(laurel) + arms + put(props.shield(), scale=1.75)
    trophy += put(props.crown(), 0, -61, 0.95)
    flag = put(banner(BANNER, put(props.crown(), scale=0.38), 0.2), 330, 172, 1.25, 5)
    return (
        fjord("#58aed0", "#ffe6a0", "#3585a6", sunburst(210, 100)) + shore("#86b052")
        + mirrored(flag, 210) + shadowed(put(trophy, 210, 104), drop=3)
        + sparkles((128, 36, 8), (296, 30, 6), (300, 104, 7), (116, 106, 5))
    )


def defeat():
    crack = "M3 -27L-5 -12L5 -2L-4 10L1 27"
    cracked = props.shield() + line(crack, INK, 3.6)
    half, other = (clipped(f"{crack}V30H{side}V-30H3Z", cracked) for side in (-30, 30))
    stakes = ((20, -3, 2.8), (42, 8, 2.4), (66, 36, 2), (378, -24, 2.2), (402, 3, 2.7))
    fence = "".join(put(scenery.stake(22), x, 176, size, turn) for x, turn, size in stakes)
    plumes = "".join(put(scenery.smoke("#332a33"), x, 96, 3.2) for x in (108, 334))
    ruin = put(flame(), -10, -30, 0.85) + scenery.house("#7a6040")
    ruin += put(flame(), -27, -24, 0.45) + put(flame(), -17, -19, 0.62)
    homes = put(ruin, 122, 152, 1.25) + put(ruin, 326, 152, 0.9, flip=True)
    arrows = "".join(put(spent_arrow(), x, 181, 1, 20) for x in (140, 274, 344))
    return (
        fjord("#37344e", "#d98a62", "#38455f") + plumes
        + put(props.longship(*RAIDER_SAIL), 280, 124, 0.3)
        + shore("#5f6c44") + homes + fence + arrows + fill(oval(216, 178, 62, 7), INK, 0.35)
        + put(half, 204, 141, 1.4, -12) + put(other, 217, 143, 1.4, 12)
    )


def mercy():
    gulls = line("".join(f"M{start}q5 -6 9 0q4 -6 9 0" for start in ("250 40", "276 28")), CREAM)
    sky = glow(disc(236, 108, 110), "#fff6cc") + fill(disc(236, 108, 24), "#fffbe6")
    sky += put(scenery.cloud("#fdeee0"), 350, 44, 0.5) + put(scenery.cloud("#fdeee0"), 70, 34, 0.4)
    truce = put(banner("#fffaf0", put(props.leaf(), -6, 8, 0.75, 40), 0.6), 150, 170, 1.4, -3)
    return (
        fjord("#84bcd6", "#ffdcb4", "#4d9fb4", sky, gulls)
        + put(props.longship(*RAIDER_SAIL), 326, 150, 0.78)
        + line("M250 153h46M270 159h96", CREAM, 2, 0.7)
        + shore("#8cb558", "M-5 134Q110 126 200 156T300 195H-5Z")
        + put(scenery.pine(), 22, 140, 1.7) + put(scenery.house(THATCH), 84, 154, 1.45)
        + put(scenery.smoke(), 78, 92, 1.3) + truce + put(sack(), 190, 178, 0.85)
        + put(scenery.sheep(), 36, 176, 1.5, flip=True)
    )


def warning():
    moon = glow(disc(268, 74, 110), "#ffb070", 0.8) + fill(disc(268, 74, 44), "#ffdca4")
    ship = props.longship(*RAIDER_SAIL) + line("M-60 4q14 5 28 0t28 1t28 0t30 -1", CREAM, 2.4, 0.7)
    fleet = "".join(
        put(ship, x, y, size, flip=True)
        for x, y, size in ((146, 128, 0.34), (386, 128, 0.36), (272, 168, 1.3))
    )
    beacon = cord("M-14 0L-6 -40M14 0L6 -40M-12 -8L9 -28", TIMBER_DARK, 4)
    beacon += put(flame(), 0, -46, 1.05)
    beacon += solid("M-20 -52H20L12 -38H-12Z", IRON, depth=2)
    return (
        fjord("#3a2444", "#e8683c", "#2b3352", moon) + fleet
        + sparkles((130, 24, 3), (190, 40, 2.4), (350, 20, 3), (26, 22, 2.4))
        + shore("#44523a", "M-5 140Q60 128 110 150T160 195H-5Z") + put(beacon, 66, 152, 1.1)
        + put(props.horn(), 108, 166, 0.66, -10)
    )


def chest():
    straps = mirrored(cord("M38 -50V6", GOLD, 7, 1.5))
    planks = line("M-60 -28H60M-60 -14H60", shaded(TIMBER_DARK), 1.3)
    lid = solid("M-54 -44L-60 -84Q0 -112 60 -84L54 -44Z", TIMBER)
    lid += inked("M-47 -44L-51 -79Q0 -102 51 -79L47 -44Z", "#6b2a22", 1.4)
    heap = ((-20, -58), (2, -64), (22, -58), (-40, -48), (40, -48), (-17, -46), (12, -47))
    hoard = glow(disc(0, -58, 62), "#ffe680") + "".join(put(props.coin(), *at, 1.15) for at in heap)
    trunk = solid("M-56 -42H56L52 0H-52Z", "#a86a38", planks, straps, depth=4)
    clasp = solid(box(-9, -44, 18, 22, 5), STEEL, line("M0 -35V-29", INK, 3.4), depth=2)
    return scenery.footing(66) + lid + hoard + trunk + cord("M-56 -42H56", GOLD, 4.5) + clasp


def offer():
    goods = (
        (stock_icons.wood, 62, 108, 1.1), (stock_icons.stone, 282, 112, 1),
        (stock_icons.fish, 108, 136, 0.8), (stock_icons.meat, 326, 126, 0.85),
        (stock_icons.iron, 256, 138, 0.72),
    )
    return (
        fjord("#3f9cc4", "#ffeab0", "#3585a6", sunburst(210, 96)) + shore("#86b052")
        + mirrored(put(scenery.pine(), 28, 160, 1.8), 210)
        + put(chest(), 204, 170, 1.15)
        + "".join(shadowed(put(draw(), *place), drop=2) for draw, *place in goods)
        + sparkles((122, 56, 9), (290, 44, 8), (186, 92, 7), (300, 88, 5), (160, 28, 5))
    )


def framed(name, scene):
    rim = line(VIEW, INK, 7.5) + line(VIEW, "#d0a05a", 3.4)
    return Picture(name, WIDTH, HEIGHT, clipped(VIEW, scene) + rim)


def app_icon():
    tile = box(5, 5, 118, 118, 26)
    swell = "M0 102q11 8 21 0t22 0t21 0t22 0t21 0t22 0V128H0Z"
    view = clipped(
        tile,
        blend(tile, "#2f7fae", "#8fd0dc", "#ffe6a0"), glow(disc(64, 60, 70), CREAM, 0.6),
        put(props.longship(), 61, 100, 0.8), inked(swell, "#24688f", 1.8),
        put(line(swell, "#8fd0dc", 2), 0, 3),
    )
    return Picture("app/icon", 128, 128, view + line(tile, INK, 8) + line(tile, GOLD, 4))


def pictures():
    for draw in (victory, defeat, mercy, warning):
        yield framed(f"raids/{draw.__name__}", draw())
    yield framed("offers/picture", offer())
    yield app_icon()
