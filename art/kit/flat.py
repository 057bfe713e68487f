"""Front-on drawing: outlines as path data, and ways to paint them with light from the top left."""

import hashlib
import math

from kit.palette import INK, lit, shaded

SUNLIGHT = "#fffbe8"
SHADE = "#3a1c24"
EVERYWHERE = "M-3000 -3000H3000V3000H-3000Z"


def tag(name, body="", **attributes):
    pairs = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{pairs}>{body}</{name}>"


def define(name, body, **attributes):
    """A definition and the reference to it. Equal definitions share an id, so none can clash."""
    key = "d" + hashlib.sha1(tag(name, body, **attributes).encode()).hexdigest()[:10]
    return tag(name, body, id=key, **attributes), f"url(#{key})"


def oval(x, y, rx, ry):
    arc = f"a{rx:.2f} {ry:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def box(left, top, width, height, radius=0):
    right, bottom, arc = left + width, top + height, f"A{radius} {radius} 0 0 1"
    return (
        f"M{left + radius} {top}H{right - radius}{arc} {right} {top + radius}"
        f"V{bottom - radius}{arc} {right - radius} {bottom}"
        f"H{left + radius}{arc} {left} {bottom - radius}V{top + radius}{arc} {left + radius} {top}Z"
    )


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def around(x, y, radius, degrees):
    angle = math.radians(degrees)
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def ring(x, y, radius, count, start=-90):
    return [around(x, y, radius, start + 360 * step / count) for step in range(count)]


def star(x, y, outer, inner, tips=5):
    radii = (outer, inner) * tips
    return polygon(around(x, y, radius, 180 * i / tips - 90) for i, radius in enumerate(radii))


def fill(outline, colour, opacity=1):
    return tag("path", d=outline, fill=colour, fill_opacity=opacity, fill_rule="evenodd")


def line(course, colour=INK, width=2, opacity=1, **attributes):
    stroke = {"stroke": colour, "stroke_width": width, "stroke_opacity": opacity}
    ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return tag("path", d=course, fill="none", **stroke, **ends | attributes)


def inked(outline, colour, edge=2):
    return fill(outline, colour) + line(outline, INK, edge)


def blend(outline, *colours, across=False):
    """Fills with evenly spaced colours, from the top down or from left to right."""
    last = len(colours) - 1
    stops = "".join(tag("stop", offset=i / last, stop_color=c) for i, c in enumerate(colours))
    gradient, paint = define("linearGradient", stops, x2=int(across), y2=int(not across))
    return gradient + fill(outline, paint)


def glow(outline, colour, opacity=1):
    """Fills a round outline with a colour that dies away towards the rim."""
    falloff = ((0, 1), (0.35, 0.75), (0.7, 0.22), (1, 0))
    stops = "".join(
        tag("stop", offset=offset, stop_color=colour, stop_opacity=share * opacity)
        for offset, share in falloff
    )
    gradient, paint = define("radialGradient", stops)
    return gradient + fill(outline, paint)


def clipped(outline, *parts):
    clip, reference = define("clipPath", tag("path", d=outline, clip_rule="evenodd"))
    return clip + tag("g", "".join(parts), clip_path=reference)


def filtered(effect, *parts):
    region = {"x": "-40%", "y": "-40%", "width": "180%", "height": "180%"}
    definition, reference = define("filter", effect, color_interpolation_filters="sRGB", **region)
    return definition + tag("g", "".join(parts), filter=reference)


def blurred(radius, *parts):
    return filtered(tag("feGaussianBlur", stdDeviation=radius), *parts)


def shadowed(*parts, drop=1.5, opacity=0.4):
    effect = (
        tag("feGaussianBlur", stdDeviation=drop * 0.6, **{"in": "SourceAlpha"})
        + tag("feOffset", dy=drop)
        + tag("feComponentTransfer", tag("feFuncA", type="linear", slope=opacity))
        + tag("feComposite", **{"in": "SourceGraphic"})
    )
    return filtered(effect, *parts)


def put(body, x=0, y=0, scale=1, turn=0, flip=False):
    across = -scale if flip else scale
    moves = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale:.3f})"
    return tag("g", body, transform=moves)


def turned(body, degrees, x=32, y=32):
    return tag("g", body, transform=f"rotate({degrees} {x} {y})")


def mirrored(body, axis=0):
    """The drawing together with its reflection in an upright axis."""
    return body + put(body, 2 * axis, flip=True)


def crescent(outline, dx, dy, colour, opacity):
    """All that a shifted copy leaves uncovered. Clipped to the outline, it is a rim."""
    return put(fill(EVERYWHERE + outline, colour, opacity), dx, dy)


def solid(outline, colour, *markings, edge=2.2, depth=3):
    """A rounded, inked form. Markings lie on its surface, under the light and the shade."""
    return (
        blend(outline, lit(colour, 0.14), colour, shaded(colour, 0.08))
        + clipped(
            outline,
            *markings,
            crescent(outline, -depth, -depth, SHADE, 0.24),
            crescent(outline, edge * 0.9, edge * 1.1, SUNLIGHT, 0.36),
        )
        + line(outline, INK, edge)
    )


def cord(course, colour, width, edge=2):
    """An inked stroke with a round body: a rope, a handle, a bold symbol."""
    body = line(course, INK, width + 2 * edge) + line(course, shaded(colour, 0.2), width)
    return body + put(line(course, colour, width * 0.62), -width * 0.1, -width * 0.15)


def bead(x, y, radius, colour, edge=1.6):
    third = radius / 3
    return (
        inked(disc(x, y, radius), shaded(colour, 0.2), edge)
        + fill(disc(x - third / 2.5, y - third / 2.5, radius * 0.68), colour)
        + fill(disc(x - third, y - third, radius / 4), SUNLIGHT, 0.85)
    )
