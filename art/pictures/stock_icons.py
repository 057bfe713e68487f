"""The fourteen stocks. Each has a colour and a silhouette of its own, to be read when tiny."""

from kit.flat import (
    SUNLIGHT, bead, box, cord, disc, fill, inked, line, mirrored, oval, put, shadowed, solid,
    turned,
)
from kit.flat_props import AMBER, CREAM, SKIN, STEEL, crown, leaf, pot, sparkle
from kit.palette import BANNER, FJORD, GOLD, INK, TIMBER, TIMBER_DARK, lit, shaded
from kit.picture import Picture


def log():
    bark = line("M9 -9L20 -16M14 -2L28 -11M13 4L21 -1", TIMBER_DARK, 1.5)
    rings = line(disc(0, 0, 6) + disc(0, 0, 1.8), "#c58f50", 1.4)
    trunk = solid("M-6 -9L15 -22A10.5 10.5 0 0 1 27 -4L6 9Z", "#b06f38", bark)
    return trunk + solid(disc(0, 0, 10.8), "#f5d79c", rings, depth=1.4)


def wood():
    return "".join(put(log(), x, y, 0.88) for x, y in ((12, 48), (32, 49), (22, 31)))


def stone():
    facets = (
        fill("M10 22L24 7L46 11L39 27L21 31Z", "#e2e0d8")
        + fill("M39 27L46 11L62 32L54 58L36 56Z", "#84858a")
        + line("M21 31L17 42L21 48", "#77787e", 1.4)
    )
    pebble = solid("M36 50L42 41L54 41L60 50L56 58H40Z", "#c3c1ba", depth=2.5)
    return solid("M4 42L11 21L25 8L45 12L56 32L51 51L32 56L11 53Z", "#b0afab", facets) + pebble


def ingot():
    return (
        fill("M-27 2L-23 -9L-9 -2L-8 12Z", "#7896ba")
        + fill("M-9 -2L22 -16L27 -4L-8 12Z", "#4e6a92")
        + fill("M-23 -9L8 -22L22 -16L-9 -2Z", "#c9e0f5")
        + line("M-22 -8L-9 -2L21 -15M-9 -2L-8 10", SUNLIGHT, 1.2, 0.8)
        + line("M-27 2L-23 -9L8 -22L22 -16L27 -4L-8 12Z", INK, 2.2)
    )


def iron():
    return put(ingot(), 32, 46, 1.06) + put(ingot(), 32, 30, 0.94) + sparkle(43, 12, 7)


def meat():
    bone = cord("M32 40V56", CREAM, 6) + mirrored(bead(28, 60, 4.8, CREAM, 2), 32)
    joint = solid("M13 15C13 30 24 38 27 47H37C40 38 51 30 51 15Z", "#c2482f", depth=4)
    cut = inked(oval(32, 15, 19, 12), "#ffe1cd", 2.2) + fill(oval(32, 15, 15, 8.6), "#ee6a64")
    marbling = line("M21 13L28 15M37 14L43 11M35 18L39 21", "#ffc4b4", 1.3)
    marrow = inked(oval(32, 15, 4.4, 3.2), CREAM, 1.2)
    return turned(bone + joint + cut + marbling + marrow, 42)


def leather():
    hide = (
        "M26 5H38Q40 15 52 8L59 17Q48 22 48 32T60 47L53 57Q42 48 36 55L32 61L28 55Q22 48 11 57"
        "L4 47Q16 42 16 32T5 17L12 8Q24 15 26 5Z"
    )
    patch = "M32 16Q38 21 44 19Q39 32 44 45Q37 43 32 48Q27 43 20 45Q25 32 20 19Q26 21 32 16Z"
    stitches = line(patch, TIMBER_DARK, 1.4, stroke_dasharray="2.5 3.2")
    return turned(solid(hide, "#d4934a", fill(patch, "#ecbd7a"), stitches), 10)


def fish():
    body = "M2 33C12 14 36 15 50 32C36 50 12 50 2 33Z"
    fins = "M46 32L63 19Q58 32 63 45ZM20 22Q28 10 39 14L38 26ZM26 43L35 52L38 40Z"
    belly = fill("M0 35Q26 40 52 32V52H0Z", "#e6f6f4")
    scales = line("M28 25q3 3 0 6M35 26q3 3 0 6M19 24Q25 33 19 42", "#24688c", 1.4)
    eye = inked(disc(13, 30, 3.2), "#ffffff", 1.2) + fill(disc(12.6, 30, 1.6), INK)
    whole = inked(fins, "#3489b8", 2.2) + solid(body, "#55bbe0", belly, scales) + eye
    return put(turned(whole, -28), 0, 3, 0.95)


def influence():
    tails = mirrored(solid("M22 34L11 56L21 54L26 61L35 40Z", "#9a5ac4", depth=2), 32)
    medal = solid(disc(32, 26, 22), "#f5c84c") + inked(disc(32, 26, 16.5), "#8447b3", 1.6)
    return tails + medal + put(crown(), 32, 25.5, 0.45)


def berries():
    leaves = put(leaf(), 32, 24, 0.95, -56) + put(leaf(), 33, 24, 1.02, 44)
    places = ((31, 27), (16, 36), (47, 36), (23, 50), (41, 50), (32, 39))
    return leaves + "".join(bead(x, y, 9.6, "#e0386a", 2) for x, y in places)


def fat():
    staves = line("M15 28L17 60M27 32V60", TIMBER_DARK, 1.3)
    hoop = cord("M2 42Q28 55 54 42", STEEL, 3, 1.2)
    tub = solid("M5 24H51L47 52Q28 63 9 52Z", "#b98048", staves, hoop)
    tallow = "M5 24C5 8 51 8 51 24Q50 33 26 35V41A3.5 3.5 0 0 1 19 41V34Q6 32 5 24Z"
    paddle = cord("M26 22L14 5", TIMBER, 4.5) + line("M18 22Q26 29 36 22", "#d9b45c", 1.8)
    drop = solid("M48 25C66 46 60 60 48 60S30 46 48 25Z", "#ffdc52")
    return tub + solid(tallow, "#fff5cc", depth=1.5) + paddle + drop + sparkle(44, 48, 4.5)


def herbs():
    sprays = ((-68, 0.95), (68, 0.95), (-36, 1.4), (36, 1.4), (0, 1.55))
    greens = ("#4fa04c", "#4fa04c", "#74c451", "#74c451", "#a2dc62")
    leaves = "".join(
        put(leaf(green), 32, 43, size, angle) for (angle, size), green in zip(sprays, greens)
    )
    stalks = cord("M31 44L25 59M32 44V61M33 44L39 59", "#8cc85a", 2.6, 1.7)
    return turned(stalks + leaves + cord("M27 46H37", BANNER, 4.4, 1.7), 16)


def trinkets():
    half = ((27, 7), (18, 9), (11, 15), (10, 24), (15, 32), (23, 37))
    beads = "".join(
        bead(x, y, 4.7, ("#3fd0c0", GOLD)[i % 2], 1.7) for i, (x, y) in enumerate(half)
    )
    drop = solid("M32 34C48 46 44 61 32 61S16 46 32 34Z", AMBER)
    return mirrored(beads, 32) + drop + bead(32, 37, 4, GOLD) + sparkle(28, 49, 5.5)


def dishes():
    return put(pot(), 32, 32, 1.08)


def villager(tunic, hair, trimming):
    body = solid("M-17 30C-18 6 18 6 17 30Z", tunic)
    fringe = fill("M-14 2Q-6 -1 -2 -6Q4 0 14 1V-15H-14Z", hair)
    eyes = mirrored(fill(disc(4.4, 2.4, 1.5), INK))
    return body + solid(disc(0, 0, 12.5), SKIN, fringe, depth=1.5) + trimming + eyes


def population():
    plaits = mirrored(cord("M12 3Q14 10 11 18", GOLD, 3.6, 1.5)) + line("M-3 7q3 2 6 0", INK, 1.2)
    beard = inked("M-12 4Q-6 8 0 5.5Q6 8 12 4Q11 17 0 21Q-11 17 -12 4Z", "#b9632c", 1.7)
    woman, man = villager(BANNER, GOLD, plaits), villager(FJORD, "#b9632c", beard)
    return put(woman, 44, 20, 0.96) + put(man, 22, 26, 1.06)


def place():
    logs = line("M8 36H56M8 43H56M8 50H56", shaded(TIMBER, 0.3), 1.3)
    door = inked("M25 57V43A7 7 0 0 1 39 43V57Z", "#ffd463", 2)
    rafters = cord("M6 38L38 6", "#76b34c", 7) + cord("M58 38L26 6", "#76b34c", 7)
    walls = solid("M12 57V32L32 12L52 32V57Z", lit(TIMBER, 0.3), logs)
    return walls + door + rafters + inked(box(29, 25, 6, 6, 3), INK, 1)


STOCKS = (
    wood, stone, iron, meat, leather, fish, influence,
    berries, fat, herbs, trinkets, dishes, population, place,
)


def pictures():
    for draw in STOCKS:
        yield Picture(f"resourceIcons/{draw.__name__}", 64, 64, shadowed(draw(), drop=1))
