"""The colours that all pictures share."""

INK = "#2b1d16"
TIMBER = "#b67c48"
TIMBER_DARK = "#7c4c2b"
PARCHMENT = "#f8edd2"
MEADOW = "#7fa850"
PINE = "#357049"
FJORD = "#4d9fb4"
FJORD_DEEP = "#24587a"
BANNER = "#b8402f"
GOLD = "#e6b545"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lit(colour, share=0.2):
    return mix(colour, "#fff6dc", share)


def shaded(colour, share=0.25):
    return mix(colour, INK, share)
