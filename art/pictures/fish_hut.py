"""The fishery: drying racks on the shore, a jetty and a boat."""

from kit import houses, props, timber
from kit.outlines import arc
from kit.palette import FJORD
from kit.sketch import stages
from kit.terrain import SHALLOWS

SEA_GREEN = "#2f8f92"
FOAM = "#e6f6f4"


def jetty(s, length):
    """Runs out along x from the origin."""
    piles = range(length - 4, 10, -34)
    s.cast([(x, y, 8) for x in (10, length + 6) for y in (-12, 22)])
    for x in piles:
        timber.post(s, (x, -15, 0), 24, 5, timber.BARK)
    s.put(timber.deck, (length / 2, 0, 12), length, 30)
    for x in piles:
        with s.at((x, 17, -3)):
            with s.on_floor():
                s.line(arc(0, 1, 9, 4, -20, 200), FOAM, 1.4, 0.8)
            timber.post(s, (0, 0), 25, 5, timber.BARK)


def moored_boat(s, stage):
    with s.on_floor(), s.plane((0, 4, 0), timber.ALONG_X, (0, 1, 0)):
        s.haze(4, 2, 60, 26, "#17405c", 0.6)
        s.line(arc(0, 0, 52, 17, -30, 170), FOAM, 1.8, 0.8)
    props.boat(s, SEA_GREEN if stage == 2 else timber.BLUE, rigged=stage == 2)


def catch(s):
    props.tub(s, 11, 12, "#3f7fa3")
    for turn in (-35, 5, 40):
        with s.at((0, -10), 0.7, turn=turn):
            s.put(props.fish, (0, -30))


def shallows(s, stage):
    """Lost in the sea on the map, this keeps the boat afloat where a window shows the hut."""
    with s.on_floor():
        for colour in (SHALLOWS, SHALLOWS, FJORD):
            s.haze(92 + 6 * stage, 100 + 4 * stage, 98, 50, colour, 0.9)


def fish_hut(s, stage):
    shallows(s, stage)
    s.put(houses.home, (-26, -42), houses.cottage(stage, shingles=SEA_GREEN), scale=0.95)
    if stage:
        s.put(props.rack, (96, -32), 62, 46, props.fish, 4, mirrored=True)
        s.put(props.barrel, (50, -6))
    s.put(jetty, (28, 18), 100 + 12 * stage)
    s.put(catch, (100 + 10 * stage, 44 + 5 * stage))
    s.put(props.rack, (-84, 20), 70 + 6 * stage, 48, props.fish, 4 + stage // 2, scale=1.1)
    s.put(moored_boat, (56 + 5 * stage, 106 + 7 * stage), stage, scale=0.8 + 0.1 * stage)


def pictures():
    return stages("fishHut", fish_hut)
