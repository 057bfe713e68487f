"""The symbols on buttons and beside figures."""

from kit import flat_props as props
from kit.flat import (
    around, bead, box, cord, disc, fill, inked, line, mirrored, oval, polygon, put, ring, shadowed,
    solid, star, turned,
)
from kit.flat_props import CREAM, IRON, SKIN, STEEL
from kit.palette import BANNER, FJORD, GOLD, INK, MEADOW, TIMBER, TIMBER_DARK, lit
from kit.picture import Picture

BRIGHT_GOLD = "#f7cb4d"
LIME = "#8fd653"
RED = "#e0503a"
SHOWN_LARGE = ("raven", "scroll", "spinner", "video")


def folded_map():
    return solid(
        "M5 14L23 8L41 14L59 8V50L41 56L23 50L5 56Z",
        CREAM,
        fill("M0 38Q14 32 20 42T44 46T64 44V64H0Z", FJORD),
        fill("M9 28L15 16L21 28ZM18 26L24 14L30 26Z", MEADOW),
        fill(box(23, 0, 18, 64), TIMBER_DARK, 0.18),
        line("M13 33Q26 28 31 35T44 30", TIMBER_DARK, 2, stroke_dasharray="1.5 4"),
        line("M45 19L54 28M54 19L45 28", BANNER, 3.4),
        depth=2,
    )


def market():
    pan = line("M13 17L5 38M13 17L21 38", INK, 3.6) + line("M13 17L5 38M13 17L21 38", CREAM, 1.2)
    pan += solid("M3 38H23Q22 47 13 47T3 38Z", BRIGHT_GOLD, depth=2)
    stand = cord("M32 10V53", GOLD, 4.5) + solid("M19 59Q20 50 32 50T45 59Z", GOLD, depth=2)
    beam = cord("M12 17Q22 18 32 13Q42 18 52 17", BRIGHT_GOLD, 4)
    return mirrored(pan, 32) + stand + beam + bead(32, 11, 5, BANNER)


def rating():
    handles = mirrored(cord("M18 14H8Q6 30 22 32", GOLD, 3.6), 32)
    cup = "M16 7H48C49 26 44 35 36 39V46L43 51H21L28 46V39C20 35 15 26 16 7Z"
    bowl = solid(cup, BRIGHT_GOLD, fill(star(32, 21, 9, 4), BANNER))
    return handles + bowl + solid(box(17, 50, 30, 9, 2), BANNER, depth=2)


def settings():
    tooth = ((20, -15), (28, -9), (28, 9), (20, 15))
    rim = polygon(around(32, 32, r, turn + a) for turn in range(0, 360, 45) for r, a in tooth)
    return solid(rim + disc(32, 32, 8), "#d5dde3", line(disc(32, 32, 13.5), IRON, 1.5, 0.6))


def build():
    head = solid("M13 9H46L53 13V22L46 26H13Z", STEEL, line("M20 9V26", IRON, 1.4))
    return turned(cord("M32 6V61", lit(TIMBER), 7) + head, 38)


def info():
    letter = cord("M28 29H33V45M27 46H39", CREAM, 5, 1.4) + inked(disc(32, 18, 4.2), CREAM, 1.4)
    return solid(disc(32, 32, 27), "#3f93bb") + letter


def arrow(colour):
    return solid("M32 5L57 33H43V57H21V33H7Z", colour)


def video():
    holes = "".join(fill(box(x, y, 5, 4, 1), CREAM) for x in range(9, 54, 10) for y in (14, 46))
    film = solid(box(4, 10, 56, 44, 6), "#2f6f94", holes, fill(box(4, 21, 56, 22), "#58b4d6"))
    return film + inked("M25 21L44 32L25 43Z", CREAM)


def auto():
    bend = "M8 29C9 9 34 1 46 14L52 8L56 30L34 27L40 21C32 13 19 18 18 29Z"
    half = solid(bend, LIME, depth=2)
    return half + turned(half, 180)


def music():
    stems = "M21 14L54 6V44H48V20L27 25V50H21Z"
    heads = solid(oval(17, 50, 10, 8), CREAM, depth=2) + solid(oval(44, 44, 10, 8), CREAM, depth=2)
    return solid(stems, CREAM, depth=1.5) + heads


def speaker():
    return solid("M6 23H17L33 9V55L17 41H6Z", CREAM, line("M17 23V41", INK, 1.4, 0.5))


def sound():
    return speaker() + cord("M41 24Q47 32 41 40M49 15Q63 32 49 49", CREAM, 4)


def struck_out(symbol):
    return symbol + cord("M10 10L54 54", RED, 6)


def edit():
    vane = "M17 46C16 24 34 8 58 5C57 14 54 20 50 26L42 27L46 32C38 42 28 45 17 46Z"
    shaft = cord("M8 58L19 43", GOLD, 3.4) + line("M19 43Q30 26 46 15", INK, 1.4)
    return solid(vane, CREAM) + shaft


def exchange():
    dart = "M8 14H38V5L58 19L38 33V24H8Z"
    return solid(dart, LIME, depth=2) + turned(solid(dart, BRIGHT_GOLD, depth=2), 180)


def lock():
    keyhole = fill(disc(32, 39, 4.6), INK) + fill("M30 40H34L36 51H28Z", INK)
    shackle = cord("M20 30V20A12 12 0 0 1 44 20V30", STEEL, 5.5)
    return shackle + solid(box(11, 27, 42, 31, 6), GOLD, keyhole)


def rate():
    glass = "M17 10H47C47 26 36 28 36 32S47 38 47 54H17C17 38 28 36 28 32S17 26 17 10Z"
    sand = fill("M16 19H48L33 33V42L48 50V56H16V50L31 42V33Z", "#f0b23a")
    return solid(glass, "#d8f0f4", sand, depth=2) + cord("M14 9H50M14 55H50", TIMBER, 5.5)


def capacity():
    staves = line("M24 8Q17 32 24 60M40 8Q47 32 40 60M32 8V60", TIMBER_DARK, 1.3)
    hoops = cord("M6 22Q32 31 58 22M6 43Q32 52 58 43", STEEL, 3.6, 1.3)
    cask = solid("M15 11Q4 32 15 54Q32 63 49 54Q60 32 49 11Z", "#c98a4b", staves, hoops, depth=4)
    return cask + inked(oval(32, 11, 17, 6), "#edc88c")


def trust():
    heart = "M32 57C10 42 4 32 5 21C7 6 26 4 32 18C38 4 57 6 59 21C60 32 54 42 32 57Z"
    return solid(heart, RED, line("M13 22Q14 15 21 15", SKIN, 3, 0.9), depth=4)


def raven():
    """The messenger, back on its perch with an empty beak."""
    plumage = "#46506b"
    perch = cord("M10 57H52", TIMBER, 4) + line("M29 46L28 55H33M36 45L36 55H41", INK, 2.2)
    beak = solid("M48 10Q58 10 62 17L48 19Z", STEEL, edge=1.6, depth=1)
    body = solid(
        "M31 15Q32 4 42 4Q51 5 51 15L49 22L50 27L47 26Q49 42 34 48L21 48L6 54L7 49L2 48"
        "L17 36Q22 24 31 19Z",
        plumage,
    )
    feathers = line("M19 41L30 33M25 41L34 34", INK, 1.1, 0.6)
    wing = solid("M38 25Q42 42 12 44Q24 22 38 25Z", lit(plumage, 0.14), feathers, edge=1.6, depth=2)
    eye = inked(disc(43.5, 12, 3), CREAM, 1) + fill(disc(44.2, 12, 1.4), INK)
    return perch + beak + body + wing + eye


def scroll():
    writing = line("M21 22H43M21 29H43M21 36H33", TIMBER_DARK, 2, 0.8)
    sheet = solid(box(13, 10, 38, 44), CREAM, writing, depth=2)
    return sheet + cord("M11 10H53M11 54H53", "#ecd29a", 7) + bead(43, 44, 7, BANNER)


def spinner():
    dots = enumerate(ring(32, 32, 22, 9))
    return "".join(bead(x, y, 2.4 + i * 0.55, lit(GOLD, i / 14)) for i, (x, y) in dots)


def symbols():
    drawn = (
        market, rating, settings, build, info, video, auto, music, sound, edit,
        exchange, lock, rate, capacity, trust, raven, scroll, spinner,
    )
    return {draw.__name__: draw() for draw in drawn} | {
        "map": folded_map(),
        "close": cord("M16 16L48 48M48 16L16 48", CREAM, 9),
        "check": cord("M11 34L26 49L53 15", LIME, 10),
        "upgrade": arrow(LIME),
        "arrow_right": turned(arrow(BRIGHT_GOLD), 90),
        "music_off": struck_out(music()),
        "sound_off": struck_out(sound()),
        "shield": put(props.shield(), 32, 32),
        "sword": put(props.sword(), 33, 31, 1.02, 45),
        "crown": put(props.crown(), 32, 34),
        "star": solid(star(32, 34, 29, 14), BRIGHT_GOLD),
    }


def pictures():
    for name, body in symbols().items():
        density = 4 if name in SHOWN_LARGE else 2
        yield Picture(f"icons/{name}", 64, 64, shadowed(body, drop=1), density)
