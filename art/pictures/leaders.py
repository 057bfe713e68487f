"""The five leaders, as portraits and as mission markers, and the steward who guides."""

from kit import flat_faces as face
from kit import flat_props as props
from kit.flat import (
    around, bead, blend, box, clipped, cord, disc, fill, glow, inked, line, mirrored, oval, put,
    ring, shadowed, solid,
)
from kit.flat_props import AMBER, CREAM, STEEL
from kit.palette import BANNER, GOLD, INK, TIMBER, TIMBER_DARK, lit, shaded
from kit.picture import Picture


def shoulders(half, colour, *markings, top=78):
    slope = f"C{half - 20} {top + 10} {half} {top + 14} {half + 6} 180"
    outline = f"M{-half - 6} 180C{-half} {top + 14} {20 - half} {top + 10} -26 {top}"
    outline += f"Q0 {top + 44} 26 {top}{slope}Z"
    seams = mirrored(line(f"M{half - 26} 135q-4 20 -2 45", shaded(colour, 0.5), 1.8))
    return solid(outline, colour, seams, *markings, depth=8, edge=2.4)


def apron(colour, *markings):
    straps = mirrored(cord("M38 130L44 86", colour, 9) + bead(38, 126, 9, GOLD, 2))
    return solid("M-48 126Q0 134 48 126L54 180H-54Z", colour, *markings, depth=5) + straps


def kaweni():
    skin, locks = "#e9b283", "#4d2c22"
    jaw = "M-45 -14C-46 -66 46 -66 45 -14C46 22 34 44 12 56Q2 61 -9 56C-33 45 -46 22 -45 -14Z"
    fringe = (
        "M-49 16C-68 -30 -46 -78 4 -76C50 -78 66 -32 49 14Q44 -18 20 -42Q6 -24 -26 -22L-18 -31"
        "Q-30 -20 -42 -16Q-44 0 -49 16Z"
    )
    strands = "M16 -58Q-18 -56 -44 -26M10 -68Q-34 -68 -52 -26M14 -48Q2 -36 -12 -32"
    strands += "M26 -56Q48 -40 52 -12"
    band = cord("M-54 -34Q-8 -84 52 -44", "#2fa69c", 7, 1.6)
    freckles = mirrored("".join(fill(disc(x, y, 0.9), "#a5603a") for x, y in ring(26, 17, 5, 3)))
    features = (
        face.eyes(skin, "#5f9c4a", 11.5, 2.2, lashes=True)
        + face.brows("M10 -15Q23 -23 35 -15Q23 -19 10 -12.5Z", locks, 8)
        + face.nose(skin, 7.5, 20) + freckles
        + put(face.grin(14, 12, "#cf6758"), 2, 34, turn=-8)
    )
    earrings = mirrored(line("M47 16V28", GOLD, 2) + bead(47, 31, 5.5, AMBER))
    crown = face.ears(skin, 45) + earrings + face.head(jaw, skin) + put(features, 2)
    crown += face.hair(fringe, locks, strands, band)
    necklace = "".join(bead(*around(0, 80, 33, a), 6, AMBER) for a in range(0, 181, 20))
    body = (
        face.hair(oval(0, 4, 55, 62), shaded(locks), "M40 10Q44 36 30 56")
        + face.neck(skin, 16) + shoulders(80, "#f3e3bf")
        + apron("#23858a", line("M-50 142Q0 150 50 142", GOLD, 4, stroke_dasharray="1 8"))
        + necklace + bead(0, 120, 9, AMBER) + put(face.plait(locks, 6, GOLD), -42, 46, 1.1, 14)
    )
    return body + put(crown, turn=-5)


def robin():
    breast = fill(oval(-9, 0, 11, 15), "#ef7a3a")
    body = "M-16 -8C-16 -24 4 -24 6 -10Q14 -2 28 -6L18 6C10 20 -18 16 -16 -8Z"
    return (
        line("M-4 12V20M3 12V20", INK, 1.8)
        + inked("M-15 -14L-23 -10L-15 -7Z", GOLD, 1.4)
        + solid(body, "#9b7450", breast, line("M2 -2Q6 8 17 3", INK, 1.4), edge=1.9)
        + fill(disc(-9, -13, 1.8), INK)
    )


def moustache(colour):
    sweep = "M0 27C14 20 30 28 36 40Q42 46 48 42C44 58 14 54 0 38Z"
    return mirrored(face.hair(sweep, colour, "M10 32Q22 34 30 46"))


def orlusk():
    skin, red = "#eeb088", "#c65a26"
    beard = (
        "M-54 -8Q-52 20 -30 22Q0 14 30 22Q52 20 54 -8C70 10 74 36 66 52L72 62L60 72Q64 92 46 104"
        "L46 116L30 116Q22 134 2 144Q-18 134 -26 118L-44 118L-44 104Q-64 94 -60 72L-72 64L-66 52"
        "C-74 36 -70 10 -54 -8Z"
    )
    strands = "M-54 36Q-56 60 -44 80M-30 66Q-34 90 -22 108M-6 78Q-10 104 2 126M18 72Q24 94 16 112"
    strands += "M42 62Q46 80 38 96M58 30Q62 46 54 62"
    cap = solid("M-54 -36C-56 -92 30 -104 56 -66Q62 -50 54 -36Z", "#4f8644", depth=6)
    cap += cord("M-52 -34Q0 -54 52 -34", "#8a5f3a", 15, 2.2)
    cap += put(props.leaf(), 36, -46, 1.2, 20) + put(props.leaf(), 38, -46, 1.1, 70)
    cap += "".join(bead(x, y, 5.5, "#e0386a") for x, y in ring(37, -43, 6, 3))
    crown = (
        face.ears(skin, 55) + face.head(box(-53, -60, 106, 124, 44), skin, blush=0.6)
        + face.eyes(skin, "#4b8fb8", 6.5, apart=23) + face.creases(skin, "M15 9Q24 13 34 7")
        + face.hair(beard, red, strands) + put(face.grin(14, 15, "#d9796a"), 0, 47)
        + moustache(lit(red, 0.12)) + face.bulb_nose(skin, 1.08)
        + face.brows("M8 -20Q22 -28 36 -18L43 -8Q26 -16 10 -11Z", red) + cap
    )
    braces = mirrored(cord("M72 60L62 180", TIMBER_DARK, 15) + bead(65, 136, 5, STEEL))
    body = shoulders(132, "#47773f", braces, top=42)
    return body + put(crown, 0, -4, turn=3) + put(robin(), 87, 41, 0.85)


def betsami():
    skin, scarf = "#f4c19b", "#3973ab"
    jaw = "M-47 -16C-46 -64 46 -64 47 -16C62 24 46 62 0 63C-46 62 -62 24 -47 -16Z"
    dots = "".join(
        fill(disc(x + y % 28 / 2, y, 2.4), CREAM)
        for x in range(-66, 66, 14) for y in (-70, -56, -42)
    )
    wrap = "M-53 4C-72 -46 -42 -78 0 -78S72 -46 53 4C46 -30 24 -42 0 -42S-46 -30 -53 4Z"
    bow = solid("M0 0C4 -24 24 -28 36 -24C34 -6 16 4 0 0Z", scarf, line("M6 -4L22 -16", INK, 1.2))
    knot = put(mirrored(bow) + solid(disc(0, -2, 8), scarf), 20, -70, 0.9, 14)
    lock = "M0 -48Q6 -24 46 -12L50 8Q62 -44 0 -48Z"
    parting = mirrored(face.hair(lock, "#94602f", "M12 -36L46 -18"))
    clay = line("M-39 26l11 -3M-37 31l8 -2", "#b9683e", 3.4, 0.7)
    crown = (
        face.ears(skin, 52) + mirrored(cord(disc(55, 26, 6), GOLD, 2, 1.2))
        + face.head(jaw, skin, clay, blush=0.7) + parting
        + face.eyes(skin, "#8d5a2b", 9, -1, lashes=True, apart=22)
        + face.brows("M11 -16Q22 -24 34 -15Q22 -19 11 -13Z", "#6d4320")
        + face.creases(skin, "M15 9Q24 6 34 10M15 20Q24 24 26 32M0 56Q8 56 13 53")
        + face.nose(skin, 9.5, 19, 0.5) + put(face.grin(19, 21, "#d4605a"), 0, 31)
        + solid(wrap, scarf, dots, depth=4) + knot
    )
    body = face.neck(skin, 25) + shoulders(102, "#bd5236", top=70) + apron("#f1e2bf")
    ware = put(props.pot("#e09550"), 62, 122, 1.6, 10) + put(face.fist(skin), 88, 146, turn=-24)
    return body + put(crown, turn=5) + ware


def wreath():
    sprigs = ""
    for index, angle in enumerate(range(206, 345, 15)):
        x, y = around(0, -4, 54, angle)
        sprigs += put(props.leaf("#7fb565"), x, y, 0.72, angle + (205 if index % 2 else 150))
    for angle in (212, 246, 292, 326):
        x, y = around(0, -4, 54, angle)
        sprigs += "".join(inked(disc(*p, 3.3), "#c8a2f0", 1.1) for p in ring(x, y, 4.2, 5))
        sprigs += fill(disc(x, y, 2.6), GOLD)
    return sprigs


def yeravone():
    skin, white = "#e8c0a0", "#efede8"
    jaw = "M-43 -16C-44 -64 44 -64 43 -16C48 14 40 26 30 40C22 52 16 64 0 64S-22 52 -30 40"
    jaw += "C-40 26 -48 14 -43 -16Z"
    lines = (
        "M0 -33Q10 -35 19 -31M0 -27Q8 -28 13 -26M3 -16V-9M33 0L40 -3M33 4L40 6M13 9Q22 14 31 8"
        "M12 24Q22 30 22 44M36 20Q30 26 29 34M0 54Q5 54 8 56"
    )
    half = "M0 -68C40 -70 60 -36 48 18Q40 -6 36 -22Q14 -30 0 -48Z"
    smirk = line("M-14 41Q2 47 16 37", INK, 2) + line("M-6 48Q2 50 8 47", "#c4786c", 2.8)
    crown = (
        face.head(jaw, skin, face.creases(skin, lines), blush=0.3)
        + face.eyes(skin, "#6fb5c4", 7.5, -2, apart=20)
        + face.brows("M8 -10Q20 -22 36 -14Q22 -15 9 -7Z", white, 9)
        + face.nose(skin, 8, 29) + smirk + line("M14 34q4 1 4 5", INK, 1.3)
        + fill(disc(-24, 33, 1.7), TIMBER_DARK)
        + mirrored(face.hair(half, white, "M8 -56Q38 -50 46 -12M10 -46Q26 -34 38 -28")) + wreath()
    )
    weave = line("M-96 126Q-40 120 0 168Q40 120 96 126", "#d9bb6a", 4, stroke_dasharray="7 7")
    shawl = shoulders(80, "#6c4a8e", weave, line("M-34 76L0 136L34 76M0 136V180", INK, 2), top=68)
    plaits = mirrored(put(face.plait(white, 8, "#5d9c4e"), 44, 16, 0.98, -3))
    staff = cord("M90 180L92 40C92 16 110 6 102 -8C96 -16 84 -10 88 0", "#8d6238", 8)
    staff += "".join(put(props.leaf(), 92, 36, 1.1, turn) for turn in (140, 215, 178))
    body = face.neck(skin, 14) + shawl + bead(0, 124, 9, "#5fc48a", 2) + plaits
    return body + put(crown, 0, 2, turn=-2) + staff + put(face.fist(skin), 90, 118, 0.9)


def akwerudi():
    skin, pelt, black = "#93593a", "#eadfc8", "#2e2320"
    jaw = "M-46 -20C-44 -62 44 -62 46 -20C52 10 46 36 30 52Q0 70 -30 52C-46 36 -52 10 -46 -20Z"
    lines = "M0 -30Q14 -33 26 -28M0 -24Q8 -25 14 -24M34 -1L43 -4M34 3L43 6M14 8Q23 12 32 7"
    lines += "M15 21Q26 28 26 42"
    chin = fill("M-52 14Q-40 50 -18 50Q0 46 18 50Q40 50 52 14V70H-52Z", "#3d3430", 0.4)
    smile = put(face.grin(17, 13, "#86452f"), 0, 35)
    whiskers = mirrored(inked("M0 29Q10 25 26 31Q14 36 0 34Z", black, 1))
    scar = line("M-37 13L-29 28M-37 20L-31 17M-34 25L-28 22", lit(skin, 0.4), 1.5)
    fringe = "M-50 0C-56 -74 56 -74 50 0Q44 -22 32 -36L30 -30L16 -42L10 -36L-2 -44L-14 -36L-18 -42"
    fringe += "Q-42 -30 -50 0Z"
    wisp = line("M56 0q5 0 9 4M73 6q4 0 7 3", "#9b8668", 1.2)
    wisps = "".join(put(wisp, turn=angle) for angle in range(0, 360, 17))
    crown = (
        solid(face.fur(0, 0, 80, 86, 27), "#c9b595", wisps, depth=6)
        + solid(face.fur(0, 1, 67, 74, 21), pelt, wisps, edge=0.8, depth=5)
        + fill(oval(0, 2, 53, 62), "#4a382c")
        + face.head(jaw, skin, face.creases("#5a3020", lines), chin, scar, blush=0.25)
        + face.eyes(skin, "#6b4020", 7, 1, apart=22)
        + face.brows("M9 -16Q24 -23 38 -12Q24 -16 9 -11Z", black)
        + face.nose(skin, 12, 22, 0.15) + smile + whiskers
        + face.hair(fringe, black, "M-10 -52Q-32 -46 -42 -24M12 -52Q32 -46 42 -24")
    )
    zigzag = line("M-110 146" + "l10 -8l10 8" * 11, BANNER, 3)
    coat = shoulders(100, "#6b7f90", line("M-110 142H110", pelt, 17), zigzag, top=62)
    tooth = inked("M-4 0H4Q6 14 0 22Q-2 10 -4 0Z", CREAM, 1.6)
    charms = "".join(put(tooth, *around(0, 58, 48, a), turn=a - 90) for a in range(54, 130, 18))
    barb = solid("M0 -44L10 -12L4 -16L9 4L3 0V14H-4V-14L-10 -10Z", CREAM, depth=2)
    harpoon = cord("M0 0V230", TIMBER, 6) + barb + cord("M-4 14H4M-4 20H4", BANNER, 3.4, 1.4)
    held = put(harpoon + put(face.fist(skin), 0, 170, flip=True), -94, -50, turn=-1)
    return coat + line(disc(0, 58, 48), INK, 2) + charms + crown + held


def steward():
    skin, grey = "#f0bf9a", "#c9c8c4"
    beard = "M-47 0Q-44 24 -26 24Q0 16 26 24Q44 24 47 0C60 40 42 78 18 92L14 86L0 104L-12 88L-18 92"
    beard += "C-42 78 -60 40 -47 0Z"
    tufts = mirrored(face.hair("M40 -36Q58 -38 62 -24L57 -22L65 -10L46 4Z", grey, "M50 -26L54 -12"))
    lines = face.creases(skin, "M0 -42Q12 -44 22 -40M0 -35Q8 -36 15 -34M33 2L41 5M14 9Q22 13 31 8")
    shine = put(fill(oval(0, 0, 12, 5), "#ffffff", 0.5), -20, -53, turn=-28)
    crown = (
        tufts + face.ears(skin, 49) + face.head(oval(0, -6, 48, 62), skin, lines, shine, blush=0.55)
        + face.eyes(skin, "#5b8fb4", 9, 1.5)
        + face.hair(beard, grey, "M-36 46Q-32 66 -20 78M0 70V90M36 46Q32 66 20 78")
        + put(face.grin(14, 17, "#d9796a"), 0, 45) + put(moustache("#eceae4"), 0, 2, 0.9)
        + face.bulb_nose(skin, 0.9)
        + face.brows("M8 -20Q20 -31 34 -22L42 -12Q24 -20 10 -13Z", "#eceae4", 4)
    )
    key = cord(disc(0, 4, 5) + "M0 9V34M0 33H7M0 26H6", GOLD, 3, 1.5)
    keys = cord(disc(0, -10, 13), STEEL, 3)
    keys += "".join(put(key, -t / 5, 0, 1, t) for t in (32, -28, 2))
    collar = mirrored(solid(face.fur(44, 78, 34, 19, 14), "#8f6a48"))
    body = shoulders(92, "#2f6488", line("M0 90V180", GOLD, 9), top=60) + collar
    opening = disc(0, 46, 89)
    medallion = solid(disc(0, 46, 97), GOLD) + blend(opening, "#8fcbd8", CREAM)
    medallion += clipped(opening, body) + line(opening, INK, 2)
    return medallion + put(crown, turn=-4) + put(keys, 54, 100, 0.9)


# Settlement, the leader's drawing, the colour of their sky, and the skyline behind them.
LEADERS = (
    ("Oskirra", kaweni, "#eeb050", "M0 170Q40 140 80 168T160 160T240 150"),
    ("Tanuvek", orlusk, "#a3cb78", "M0 150L14 70 30 140 44 90 70 170H180L220 56 240 130"),
    ("Ilvoro", betsami, "#f0a184", "M0 150Q30 110 70 150T170 150Q210 100 240 140"),
    ("Saqterin", yeravone, "#a897d6", "M0 130Q20 120 50 160T150 170T240 120"),
    ("Norrup", akwerudi, "#7cc0dc", "M0 150L26 100L60 160H170L214 84L240 130"),
)


def backdrop(sky, skyline):
    land = skyline + "V280H0Z"
    return (
        blend(box(0, 0, 240, 280), shaded(sky, 0.16), sky, lit(sky, 0.7))
        + glow(disc(110, 110, 140), CREAM, 0.8)
        + fill(land, shaded(sky, 0.4), 0.4)
        + put(fill(land, shaded(sky, 0.5), 0.5), 240, 40, flip=True)
    )


def marker(bust, sky):
    opening = disc(36, 35, 29)
    rim = shadowed(solid(disc(36, 35, 33.5), GOLD, edge=2, depth=1.5), drop=1)
    view = clipped(opening, blend(opening, lit(sky, 0.3), sky), put(bust, 36, 34, 0.41))
    return rim + view + line(opening, INK, 1.6)


def pictures():
    for settlement, draw, sky, skyline in LEADERS:
        bust = draw()
        portrait = backdrop(sky, skyline) + shadowed(put(bust, 120, 114, 1.05), drop=4, opacity=0.3)
        yield Picture(f"portraits/{draw.__name__.title()}", 240, 280, portrait)
        yield Picture(f"markers/{settlement}", 72, 72, marker(bust, sky), density=3)
    yield Picture("tutorial/guide", 200, 220, put(steward(), 100, 74))
