"""Outlines as plain lists of points. Three coordinates make a point isometric."""

import functools
import itertools
import math
import re


def project(point):
    """x runs to the lower right, y to the lower left and z up; flat points pass through."""
    if len(point) == 2:
        return point
    x, y, z = point
    return x - y, (x + y) / 2 - z


def between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def shares(count):
    """`count` even steps from 0 to 1, both included."""
    return [i / (count - 1) for i in range(count)]


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def symmetric(half):
    return half + [(-x, y) for x, y in reversed(half)]


def rectangle(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def arc(x, y, rx, ry, start, end):
    """Part of an ellipse, in degrees clockwise from three o'clock."""
    count = 3 + int(abs(end - start) / 360 * (6 + 4 * math.sqrt(max(rx, ry))))
    angles = (math.radians(start + (end - start) * share) for share in shares(count))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def oval(x, y, rx, ry=None):
    return arc(x, y, rx, ry or rx, 0, 360)[:-1]


def star(inner, outer, rays):
    reaches = enumerate((outer, inner) * rays)
    turns = ((reach, i * math.pi / rays) for i, reach in reaches)
    return [(reach * math.sin(angle), -reach * math.cos(angle)) for reach, angle in turns]


def rounded(points, closed=True, passes=2):
    """Cuts the corners until the outline flows."""
    for _ in range(passes):
        edges = zip(points, points[1:] + points[:1] if closed else points[1:])
        cuts = [between(a, b, share) for a, b in edges for share in (0.25, 0.75)]
        points = cuts if closed else [points[0], *cuts, points[-1]]
    return points


def resampled(points, step):
    """Points `step` apart along an open line."""
    found, ahead = [], 0
    for start, end in zip(points, points[1:]):
        length = math.dist(start, end)
        while ahead < length:
            found.append(between(start, end, ahead / length))
            ahead += step
        ahead -= length
    return found


def course(points, step):
    """A flowing line steered by `points`, as evenly spaced points."""
    return resampled(rounded(list(points), closed=False, passes=3), step)


def beside(line, distances):
    """The line that keeps the given distances to the right of `line`."""
    result = []
    for i, ((x, y), distance) in enumerate(zip(line, distances)):
        (ax, ay), (bx, by) = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        reach = distance / math.hypot(bx - ax, by - ay)
        result.append((x - (by - ay) * reach, y + (bx - ax) * reach * 0.8))
    return result


def wavering(rng, middle, swing):
    """Endless values that drift about `middle`."""
    slow, quick = rng.uniform(0, math.tau), rng.uniform(0, math.tau)
    for i in itertools.count():
        yield middle + swing * (math.sin(slow + i * 0.23) + 0.6 * math.sin(quick + i * 0.71)) / 1.6


def shaken(points, rng, reach):
    return [(x + rng.uniform(-reach, reach), y + rng.uniform(-reach, reach) / 2) for x, y in points]


def blob(rng, x, y, rx, ry, lumps=9):
    turns = ((i * math.tau / lumps, rng.uniform(0.85, 1.2)) for i in range(lumps))
    return rounded([(x + rx * k * math.cos(a), y + ry * k * math.sin(a)) for a, k in turns])


def scalloped(points, bulge=0.35):
    """Bows every edge of a clockwise outline outwards, like leaves, wool or cloud."""
    result = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        peak = ((ax + bx) / 2 + (by - ay) * bulge, (ay + by) / 2 - (bx - ax) * bulge)
        result += _bezier((ax, ay), peak, (bx, by), 4)
    return result


def puff(rng, x, y, rx, ry, lumps=9):
    angles = ((i + rng.uniform(-0.25, 0.25)) * math.tau / lumps for i in range(lumps))
    return scalloped([(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles], 0.5)


def hull(points):
    def half(ordered):
        kept = []
        for point in ordered:
            while len(kept) > 1 and _turn(kept[-2], kept[-1], point) <= 0:
                kept.pop()
            kept.append(point)
        return kept[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


@functools.cache
def traced(text):
    """Reads "x y x y Q cx cy x y ...": corners, and curves through a control point after Q."""
    points = []
    for control, x, y in re.findall(r"(?:Q (\S+ \S+) )?(\S+) (\S+)", text):
        end = (float(x), float(y))
        if control:
            points += _bezier(points[-1], tuple(map(float, control.split())), end, 7)
        else:
            points.append(end)
    return points


def _bezier(start, control, end, steps):
    (ax, ay), (bx, by), (cx, cy) = start, control, end
    weights = (((1 - t) ** 2, 2 * t * (1 - t), t * t) for t in shares(steps + 1)[1:])
    return [(a * ax + b * bx + c * cx, a * ay + b * by + c * cy) for a, b, c in weights]


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
