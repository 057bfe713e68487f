"""Parts of a bust. The origin lies between the eyes; a head is about 100 wide."""

import math

from kit.flat import (
    SUNLIGHT, around, blurred, box, clipped, cord, crescent, disc, fill, glow, inked, line,
    mirrored, oval, put, solid,
)
from kit.palette import INK, lit, mix, shaded

ROSE = "#e2544a"


def deep(skin, share=0.4):
    """Skin in shadow turns red before it turns dark."""
    return mix(skin, "#6b2418", share)


def eye(skin, iris, opening, gaze, lashes):
    """The eye on the picture's right, its outer corner towards +x."""
    lid = f"M-10.5 2C-8 {-opening} 7 {-opening - 1} 11.5 0.5"
    white = f"{lid}C7 {opening * 0.62 + 1:.1f} -6 {opening * 0.62 + 1:.1f} -10.5 2Z"
    ball = (
        fill(disc(gaze, -0.8, 6.3), shaded(iris, 0.5))
        + fill(disc(gaze, 0.2, 5), iris)
        + fill(disc(gaze, -0.8, 3.2), "#1a100c")
    )
    flick = fill("M6 -5L16 -5L11 2Z", INK) if lashes else ""
    return (
        glow(oval(0, -3, 17, 14), deep(skin), 0.5)
        + fill(white, "#fffaf0")
        + clipped(white, ball, line(lid, INK, 6, 0.2))
        + line(white, deep(skin, 0.7), 1)
        + line(lid, INK, 2.7)
        + put(line(lid, deep(skin, 0.6), 1.1, 0.8), 0, -4.2, 0.92)
        + flick
    )


def eyes(skin, iris, opening=10, gaze=0, lashes=False, apart=21):
    return "".join(
        put(eye(skin, iris, opening, gaze * side, lashes), apart * side, flip=side < 0)
        + fill(disc(apart * side + gaze - 2, -2.2, 1.7), "#ffffff")
        for side in (-1, 1)
    )


def head(outline, skin, *markings, blush=0.4):
    cheeks = mirrored(glow(oval(30, 21, 20, 15), ROSE, blush))
    form = blurred(2, crescent(outline, -8, -4, deep(skin, 0.6), 0.4))
    forehead = glow(oval(-12, -26, 30, 20), SUNLIGHT, 0.25)
    return (
        fill(outline, skin)
        + clipped(outline, cheeks, forehead, form, *markings)
        + line(outline, INK, 2.4)
    )


def ears(skin, apart):
    ear = solid(oval(apart, 7, 8, 13), skin, depth=2)
    return mirrored(ear + line(f"M{apart + 1} 1q5 2 1 11", deep(skin), 1.6))


def neck(skin, half):
    outline = f"M{-half} 30V72Q{-half - 4} 80 {-half - 16} 84L0 125L{half + 16} 84"
    outline += f"Q{half + 4} 80 {half} 72V30Z"
    return solid(outline, skin, fill(oval(3, 48, 34, 24), deep(skin), 0.7))


def nose(skin, half, length, redness=0.3):
    bridge = f"M5 2Q5 {length - 12} {half} {length - 5}L{half - 2} {length + 3}L-3 {length + 5}"
    bridge += f"L4 {length - 4}Z"
    wing = f"M{half - 2} {length - 8}Q{half + 4} {length - 1} {half - 3} {length + 1}"
    tip = f"M{3 - half} {length + 1}Q-4 {length} -2 {length + 3}H2"
    tip += f"Q4 {length} {half - 3} {length + 1}"
    return (
        fill(bridge, deep(skin), 0.5)
        + glow(disc(0, length - 4, half + 2), ROSE, redness)
        + mirrored(line(wing, deep(skin, 0.85), 1.6))
        + line(tip, deep(skin, 0.95), 1.9)
        + fill(oval(-2, length - 6, half / 3.2, 2), SUNLIGHT, 0.55)
    )


def bulb_nose(skin, size):
    """A nose big enough to hang over a moustache."""
    rim = "M-5 0C-5 9 -9 12 -11 15C-19 16 -18 28 -9 27Q0 34 9 27C18 28 19 16 11 15C9 12 5 9 5 0"
    shape = clipped(rim, fill(rim, skin), glow(disc(2, 24, 20), ROSE, 0.55))
    shine = fill(oval(-3, 18, 4, 2.6), SUNLIGHT, 0.6)
    return put(shape + clipped(box(-30, 7, 60, 40), line(rim, INK, 1.8)) + shine, scale=size)


def grin(half, drop, lip):
    """An open smile whose corners lie at height 0."""
    opening = f"M{-half} 0Q0 6 {half} 0C{half - 4} {drop} {4 - half} {drop} {-half} 0Z"
    teeth = line(f"M{-half} 0Q0 8 {half} 0", "#fffaf0", 8)
    inside = clipped(opening, fill(oval(1, drop * 0.8, half / 2, drop / 4), "#e5706a"), teeth)
    lips = put(line(opening, lip, 5), 0, 0.6)
    dimples = mirrored(line(f"M{half - 1} -3q4 1 4 5", INK, 1.3, 0.6))
    return lips + fill(opening, "#5c1f1c") + inside + line(opening, INK, 1.6) + dimples


def hair(outline, colour, strands, *markings):
    sheen = put(line(strands, lit(colour, 0.4), 2.2, 0.6), -3, -1.5)
    partings = line(strands, shaded(colour, 0.42), 1.5)
    return solid(outline, colour, sheen, partings, *markings, depth=4)


def plait(colour, links, tie):
    """Hangs from the origin."""
    lock = solid("M-2 14C-5 4 4 -6 11 -8C16 2 8 12 -2 14Z", colour, edge=1.7, depth=2)
    pair = put(lock, 0, 6, flip=True) + lock
    end = links * 13
    tuft = hair("M-5 0Q-14 16 -5 28L0 22L5 29Q14 16 5 0Z", colour, "M-2 5V18M3 5L4 18")
    weave = "".join(put(pair, 0, step * 13) for step in reversed(range(links)))
    return put(tuft, 0, end + 4) + weave + cord(f"M-5 {end + 6}H5", tie, 5, 1.6)


def fur(x, y, rx, ry, tufts):
    """The outline of a shaggy oval."""
    def at(step, reach):
        across, down = around(0, 0, reach, 360 * step / tufts)
        return f"{x + across * rx:.1f} {y + down * ry:.1f}"

    locks = (
        f"C{at(i - 0.1, 1.07)} {at(i + 0.6, 1.13 + 0.05 * math.sin(i * 2.4))} {at(i + 1, 0.98)}"
        for i in range(tufts)
    )
    return f"M{at(0, 0.98)}{''.join(locks)}Z"


def fist(skin):
    """Closed round something upright."""
    fingers = "".join(cord(f"M-9 {y}H7", skin, 7, 1.6) for y in (13, 5, -3))
    palm = solid(box(-8, -14, 28, 33, 11), skin)
    return palm + fingers + cord("M13 -9Q4 -16 -5 -12", skin, 7, 1.6)


def creases(skin, course):
    """Lines of age, given for one half of the face."""
    return mirrored(line(course, deep(skin, 0.65), 1.3, 0.85))


def brows(outline, colour, raised=0):
    """The outline is the right brow's; `raised` lifts that one alone."""
    brow = inked(outline, colour, 1.3)
    return put(brow, flip=True) + put(brow, 0, -raised / 3, turn=-raised)
