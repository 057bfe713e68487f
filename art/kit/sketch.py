"""The sheet that the world is drawn on, back to front, lit from the upper left."""

import math
import random
from contextlib import contextmanager

from kit.outlines import hull, oval, project, traced
from kit.palette import INK, lit, mix
from kit.picture import Picture

LEFT, RIGHT = "left", "right"  # the faces that look along +y and +x
SHADE = "#2a2140"
SHADOW = "#14262b"
SHADOW_REACH = (0.5, 0.14)  # where one unit of height falls on the ground
RIM = 1.5  # how much bolder a silhouette is than the lines within it
MARGIN = 6  # room for the rim and the blur of the shadow


def dusky(colour, share=0.3):
    """The cool side of a surface, away from the sun."""
    return mix(colour, SHADE, share)


class Sketch:
    """Collects shapes in four layers: floor, cast shadows, silhouette rims, bodies."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.marks = {}
        self._floor, self._shadows, self._rims, self._bodies = [], [], [], []
        self._layer = self._bodies
        self._definitions = {}
        self._extremes = []
        self._matrix = (1, 0, 0, 1, 0, 0)
        self._scale = 1
        self._mirrored = False
        self._clipping = False

    def at(self, point, scale=1, mirrored=False, turn=0):
        """Moves the origin. Mirroring swaps the isometric x and y; `turn` is in degrees."""
        cos, sin = (scale * f(math.radians(turn)) for f in (math.cos, math.sin))
        side = -1 if mirrored else 1
        return self._changed(
            _matrix=self._composed((cos * side, sin * side), (-sin, cos), point),
            _scale=self._scale * scale,
            _mirrored=self._mirrored != mirrored,
        )

    def plane(self, origin, across, down=(0, 0, -1)):
        """Lays flat drawing onto an isometric plane; upright unless `down` says otherwise."""
        return self._changed(_matrix=self._composed(project(across), project(down), origin))

    def on_floor(self):
        return self._changed(_layer=self._floor)

    @contextmanager
    def clipped(self, outline):
        name = self._define("clipPath", f'><path d="{self._path(outline)}"/>')
        self._layer.append(f'<g clip-path="{name}">')
        with self._changed(_clipping=True):
            yield
        self._layer.append("</g>")

    @contextmanager
    def blurred(self, amount):
        self._layer.append(f'<g filter="{self._blur(amount)}">')
        yield
        self._layer.append("</g>")

    def put(self, draw, point, *details, scale=1, mirrored=False, turn=0):
        with self.at(point, scale, mirrored, turn):
            draw(self, *details)

    def mark(self, name, point):
        self.marks[name] = self._placed([point])[0]

    def facing(self, colour, side, depth=0.3):
        return colour if (side == LEFT) != self._mirrored else dusky(colour, depth)

    def varied(self, colour, reach=0.1):
        share = self.rng.randint(-3, 3) / 3 * reach
        return lit(colour, share) if share > 0 else dusky(colour, -share)

    def fade(self, *colours, across=False):
        """A paint that runs through `colours` downwards or, always from the left, across."""
        end = 'x2="1" y2="0.15"' if across else 'x2="0" y2="1"'
        return self._define("linearGradient", f" {end}>{_stops(colours)}")

    def bulging(self, colour):
        """The paint of something round."""
        return self.fade(lit(colour, 0.25), colour, dusky(colour, 0.38), across=True)

    def shape(self, outline, paint, ink=1.2):
        path, ink = self._path(outline) + "Z", self._fine(ink)
        self._layer.append(f'<path d="{path}" fill="{paint}"{self._stroke(INK, ink)}/>')
        if ink:
            self._rim(path, ink)

    def wash(self, outline, paint, opacity=1):
        """A shape without a line round it."""
        faint = f' fill-opacity="{opacity}"' if opacity < 1 else ""
        self._layer.append(f'<path d="{self._path(outline)}Z" fill="{paint}"{faint}/>')

    def haze(self, x, y, rx, ry, colour, opacity):
        """A patch of colour that thins to nothing at its edge."""
        stops = _stops([colour] * 5, (1, 0.85, 0.48, 0.14, 0))
        self.wash(oval(x, y, rx, ry), self._define("radialGradient", f">{stops}"), opacity)

    def lines(self, lines, colour=INK, width=1, opacity=1):
        path = "".join(self._path(line) for line in lines)
        faint = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
        self._layer.append(f'<path d="{path}"{self._stroke(colour, width)}{faint}/>')

    def line(self, points, colour=INK, width=1, opacity=1):
        self.lines([points], colour, width, opacity)

    def dots(self, points, colour, size, opacity=1):
        self.lines([[point, point] for point in points], colour, size, opacity)

    def rod(self, points, colour, width):
        """A round, outlined pole or limb with the light along its top."""
        outlined = width + self._fine(min(2.2, 0.7 + width * 0.28))
        self._rim(self._path(points), outlined)
        self.line(points, INK, outlined)
        self.line(points, dusky(colour, 0.22), width)
        with self.at((width * (0.1 if self._mirrored else -0.1), -width * 0.14)):
            self.line(points, colour, width * 0.62)

    def cast(self, corners):
        """The shadow of the solid that spans these isometric corners."""
        feet = self._placed([(x, y, 0) for x, y, _ in corners])
        dx, dy = (reach * self._scale for reach in SHADOW_REACH)
        tips = [(x + dx * z, y + dy * z) for (x, y), (_, _, z) in zip(feet, corners)]
        self._shadows.append(f'<path d="{self._joined(hull(tips))}Z"/>')

    def shadow(self, radius, height=0):
        """The shadow of something roundish that stands at the origin."""
        reach = height * SHADOW_REACH[0] / 2
        x = (reach + 1) * (-1 if self._mirrored else 1)
        outline = oval(x, 1 + reach * 0.2, radius + reach, radius / 2)
        self._shadows.append(f'<path d="{self._path(outline)}Z"/>')

    def settle(self):
        """Lays all that is drawn so far into the floor, so later things cast shadows on it."""
        self._floor[:] = [self._layers()]
        for layer in (self._shadows, self._rims, self._bodies):
            layer.clear()

    def picture(self, name, frame=None, density=2):
        """What lies in `frame` (left, top, right, bottom); an origin inside it is the pivot."""
        left, top, right, bottom = frame or self._bounds()
        layers = self._layers()
        definitions = "".join(
            f'<{tag} id="d{number}"{rest}</{tag}>'
            for (tag, rest), number in self._definitions.items()
        )
        body = (
            f'<defs>{definitions}</defs><g transform="translate({-left} {-top})" fill="none"'
            f' stroke-linejoin="round" stroke-linecap="round">{layers}</g>'
        )
        marks = {key: (round(x - left), round(y - top)) for key, (x, y) in self.marks.items()}
        pivot = (-left, -top) if left or top else None
        return Picture(name, right - left, bottom - top, body, density, pivot, marks=marks)

    def _layers(self):
        shadows = "".join(self._shadows)
        if shadows:
            shadows = f'<g fill="{SHADOW}" opacity=".33" filter="{self._blur(2)}">{shadows}</g>'
        return "".join([*self._floor, shadows, *self._rims, *self._bodies])

    def _blur(self, amount):
        region = ' x="-.3" y="-.6" width="1.6" height="2.2" color-interpolation-filters="sRGB"'
        return self._define("filter", f'{region}><feGaussianBlur stdDeviation="{amount}"/>')

    def _fine(self, width):
        """Ink grows more slowly than what it outlines, so enlarged things do not look coarse."""
        return width / math.sqrt(max(self._scale, 1))

    def _bounds(self):
        xs, ys = zip(*self._extremes)
        low = [math.floor(min(values)) - MARGIN for values in (xs, ys)]
        return low + [math.ceil(max(values)) + MARGIN for values in (xs, ys)]

    @contextmanager
    def _changed(self, **state):
        before = {key: getattr(self, key) for key in state}
        vars(self).update(state)
        yield
        vars(self).update(before)

    def _composed(self, across, down, origin):
        a, b, c, d, _, _ = self._matrix
        axes = [value for x, y in (across, down) for value in (a * x + c * y, b * x + d * y)]
        return (*axes, *self._placed([origin])[0])

    def _placed(self, points):
        a, b, c, d, e, f = self._matrix
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in map(project, points)]

    def _path(self, outline):
        return self._joined(self._placed(traced(outline) if isinstance(outline, str) else outline))

    def _joined(self, points):
        if not self._clipping:
            self._extremes += points
        return "M" + " ".join(["%.1f,%.1f" % point for point in points])

    def _stroke(self, colour, width):
        return f' stroke="{colour}" stroke-width="{width * self._scale:.2f}"' if width else ""

    def _rim(self, path, width):
        if self._layer is self._bodies and not self._clipping:
            self._rims.append(f'<path d="{path}"{self._stroke(INK, width + self._fine(RIM))}/>')

    def _define(self, tag, rest):
        return f"url(#d{self._definitions.setdefault((tag, rest), len(self._definitions))})"


def drawn(name, draw, *details, frame=None, density=2):
    """The picture that `draw` makes on a fresh sheet."""
    sketch = Sketch(name)
    draw(sketch, *details)
    return sketch.picture(name, frame, density)


def stages(hut, draw):
    return [drawn(f"huts/{hut}_{stage}", draw, stage) for stage in range(3)]


def _stops(colours, opacities=None):
    return "".join(
        f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"'
        f' stop-opacity="{opacities[i] if opacities else 1}"/>'
        for i, colour in enumerate(colours)
    )
