"""What every subject in art/pictures hands to the baker."""

from dataclasses import dataclass, field, replace

from kit.palette import INK


@dataclass(frozen=True)
class Picture:
    """One SVG drawing. Lengths are canvas units, measured from the top left."""

    name: str
    width: float
    height: float
    body: str
    density: float = 2  # baked pixels per unit
    pivot: tuple | None = None  # the point the game places; the centre when absent
    border: tuple | None = None  # left, top, right, bottom kept unstretched when sliced
    marks: dict = field(default_factory=dict)  # named points, such as a chimney's mouth

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            f' width="{round(self.width * self.density)}"'
            f' height="{round(self.height * self.density)}"'
            f' viewBox="0 0 {self.width} {self.height}" preserveAspectRatio="none">'
            f"{self.body}</svg>"
        )

    def facts(self):
        """The picture's entry in the index that the game reads."""
        facts = {"size": (self.width, self.height)}
        optional = {"pivot": self.pivot, "border": self.border, "marks": self.marks}
        return facts | {key: value for key, value in optional.items() if value}


def framed(picture):
    """The picture with round corners and a line of ink about it."""
    edge = f'<rect x="2" y="2" width="{picture.width - 4}" height="{picture.height - 4}" rx="14"'
    body = (
        f'<clipPath id="edge">{edge}/></clipPath><g clip-path="url(#edge)">{picture.body}</g>'
        f'{edge} fill="none" stroke="{INK}" stroke-width="3"/>'
    )
    return replace(picture, body=body)
