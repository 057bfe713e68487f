"""People in side view, facing right, about ninety units tall, standing on the origin."""

import math
from dataclasses import dataclass

from kit import timber
from kit.outlines import oval, puff, rounded
from kit.palette import BANNER, GOLD, INK, PARCHMENT, TIMBER_DARK, lit, mix
from kit.sketch import dusky

BLUSH = "#ea8a72"
BOOT = "#5a3a26"
WALK_FRAMES = 4
SHOULDER = (1, -47)


def cap(s, colour):
    s.shape("-14 -2 Q -17 -15 -9 -22 Q 9 -20 13 -6", s.bulging(colour))
    s.rod("-14 -2 Q 0 -7 13 -6", "#8a6a4c", 4)


def helmet(s, colour):
    s.shape("-14 -3 Q -13 -17 0 -22 Q 12 -17 14 -5", s.bulging(colour))
    s.line("0 -21 Q 5 -14 5 -6", dusky(colour, 0.45), 1.6)
    s.rod("11 -5 12 1", colour, 2)
    s.rod("-14 -3 Q 0 -6 14 -5", GOLD, 2.6)


def horned_helmet(s, colour):
    s.shape("8 -16 Q 17 -18 15 -29 Q 26 -16 12 -9", PARCHMENT)
    helmet(s, colour)
    s.shape("-6 -15 Q -17 -17 -16 -30 Q -28 -13 -8 -8", PARCHMENT)


def wolf_hood(s, colour):
    s.shape("1 -15 4 -27 10 -14", dusky(colour))
    s.lines(["12 -6 13 -3", "17 -7 18 -4"], PARCHMENT, 2)
    pelt = "-7 13 -12 9 -17 13 Q -20 -8 -11 -15 -9 -27 -1 -18 Q 7 -18 11 -14 22 -12 21 -6 -3 -5"
    s.shape(pelt, s.fade(lit(colour), colour))
    s.dots([(21, -11)], INK, 3.6)
    s.dots([(6, -12)], GOLD, 2.6)


def kerchief(s, colour):
    s.shape("-12 3 -22 7 -17 13", colour)
    s.shape("-11 9 Q -20 -12 -3 -16 Q 9 -17 12 -8 Q -3 -8 -5 6", s.bulging(colour))


@dataclass(frozen=True)
class Look:
    tunic: str
    hair: str
    headgear: object
    headgear_colour: str
    trousers: str = "#5c5048"
    beard: int = 0  # its length; those without one wear a braid and a long dress
    shield: str | None = None
    cloak: str | None = None
    skin: str = "#f2bf94"
    fierce: bool = False


def head(s, look):
    s.shape(oval(-3, 1, 12, 12), look.hair)
    if not look.beard:
        s.rod("-9 6 Q -15 14 -12 24", look.hair, 4.5)
    s.shape(oval(2, 0, 11.5, 12), look.skin)
    s.wash(oval(3, 4, 3.4, 2.4), BLUSH, 0.6)
    if look.beard:
        chin = [(-8, -2), (-3, 7), (8, 5), (17, 4), (14, 14), (9, 16 + look.beard), (-8, 14)]
        s.shape(rounded(chin), s.fade(look.hair, dusky(look.hair, 0.15)), 1.1)
    s.line("7 9 11 9" if look.fierce else "6 7.5 Q 8 10 11 7.5", INK, 1.1)
    s.shape(oval(13, 2.5, 3, 2.6), mix(look.skin, BLUSH, 0.4), 0.9)
    s.dots([(7, -0.5)], INK, 3)
    if look.fierce:
        s.line("3 -4 10 -1.5", INK, 1.7)
    s.put(look.headgear, (0, -1), look.headgear_colour)


def leg(s, colour, ankle):
    x, y = ankle
    s.rod([(x * 0.2, -26), (x * 0.6 - y * 0.8, y / 2 - 14), (x, y - 6)], colour, 7.5)
    with s.at(ankle):
        s.shape("-5 -10 4 -10 4 -5 Q 10 -4 9 1 -5 1", BOOT)
        s.line("-4.5 -10 3.5 -10", "#d9c9a8", 2.6)


def arm(s, look, hand, elbow=None):
    s.rod([SHOULDER, elbow or hand, hand], look.tunic, 6.5)
    s.shape(oval(*hand, 3.8), look.skin, 1.1)


def torso(s, look):
    if look.cloak:
        s.shape("-4 -55 Q -20 -46 -25 -18 -18 -21 -14 -15 -4 -22", look.cloak)
    if look.shield:
        s.put(timber.shield, (-13, -41), look.shield, 14)
    hem = -20 if look.beard else -9
    skirt = [(14, hem), (0, hem + 2), (-14, hem)]
    s.shape([(-12, -40), (-9, -54), (9, -54), (13, -40), *skirt], s.bulging(look.tunic))
    s.line([(-12.5, hem - 2), (0, hem), (12.5, hem - 2)], lit(look.tunic, 0.55), 2.2)
    s.line("-11 -33 Q 0 -30 11.5 -33", BOOT, 4)
    s.dots([(6, -32)], GOLD, 4.6)
    if look.cloak:
        s.shape(puff(s.rng, -1, -52, 12, 5), "#d9d2c4", 1)


def body(s, look, ankles, bob=0):
    s.shadow(16, 20)
    leg(s, dusky(look.trousers), ankles[0])
    leg(s, look.trousers, ankles[1])
    with s.at((0, bob)):
        torso(s, look)
        s.put(head, (2, -65), look)


def walking(s, look, frame, carry):
    """`carry` draws what the near hand holds, with the hand at its origin."""
    phase = frame * math.tau / WALK_FRAMES
    swing, lift = math.cos(phase), math.sin(phase)
    ankles = [(11 * side * swing, -7 * max(0, -side * lift)) for side in (-1, 1)]
    bob = -2.5 * abs(lift)
    body(s, look, ankles, bob)
    with s.at((0, bob)):
        hand = (12 - 4 * swing, -34)
        s.put(carry, hand)
        arm(s, look, hand, (2 - 3 * swing, -37))


def bow(s, pull=0):
    """Gripped at the origin, the string drawn back by `pull`."""
    back, span = -9 - pull / 6, 29 - pull / 8
    s.line([(back, -span), (-9 - pull, 0), (back, span)], "#fff3d6", 1.1)
    limb = [(back, -span), (-1, -span * 0.6), (2, 0), (-1, span * 0.6), (back, span)]
    s.rod(rounded(limb, closed=False), timber.PALE_WOOD, 2.8)


def arrow(s):
    s.rod("-20 0 16 0", timber.CUT_WOOD, 1.4)
    s.shape("14 -3.6 23 0 14 3.6", timber.STEEL, 0.9)
    s.shape("-23 -4 -15 -4 -11 0 -15 4 -23 4 -20 0", BANNER, 0.9)


def shooting(s, look, loosed):
    s.rod([SHOULDER, (29, -49)], dusky(look.tunic, 0.15), 6.5)
    body(s, look, ((11, 0), (-10, 0)))
    s.put(bow, (31, -49), 0 if loosed else 20, turn=-6)
    s.shape(oval(31, -49, 3.8), look.skin, 1.1)
    if loosed:
        arm(s, look, (-17, -56), (-13, -44))
        s.lines(["38 -53 50 -55", "39 -47 48 -47"], PARCHMENT, 1.5)
    else:
        s.put(arrow, (24, -49), turn=-6)
        arm(s, look, (3, -47), (-14, -45))


def toasting(s, look):
    body(s, look, ((7, 0), (-6, 0)))
    with s.at((27, -62)):
        s.shape("-3 -14 9 -11 Q 6 8 -11 11 Q -1 1 -3 -14", s.bulging(PARCHMENT))
        s.rod("-3 -14 9 -11", GOLD, 2.4)
    arm(s, look, (27, -62), (18, -46))


def firewood(s):
    for y in (-2, -9):
        timber.log(s, (-22, y - 8), (14, y), 4.2)


def basket(s):
    s.line("-8 10 Q 0 -10 8 10", TIMBER_DARK, 1.8)
    s.shape(puff(s.rng, 0, 9, 8, 4, 7), "#d9402a", 0.8)
    s.shape("-10 9 10 9 7 21 -7 21", s.bulging("#dcae62"))


def fishing_rod(s):
    s.rod("5 8 -22 -52", timber.PALE_WOOD, 2)
    s.line("-22 -52 -26 -34", INK, 0.8)
    s.shape("-30 -35 -22 -35 -25 -30 Q -19 -20 -26 -11 Q -33 -20 -27 -30", "#a9cfdc", 1)


CHIEF = Look(BANNER, "#e8bc58", helmet, "#cdd6de", beard=7, cloak=timber.BLUE)
SETTLERS = (
    (Look("#c4553a", "#e8bc58", cap, "#4f7a48", beard=5), firewood),
    (Look("#4a7fb0", "#f0cf6a", kerchief, PARCHMENT), basket),
    (Look("#d9a441", "#d8d4cc", cap, "#3778a3", beard=8), fishing_rod),
)
