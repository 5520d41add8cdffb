"""Draws the frames, buttons, bars and glyphs that ui/theme.layout names, into ui/theme/."""

import math
import sys
from pathlib import Path

from _picture import CREAM, INK, Picture, star_outline

GOLD = ("#fbe7a1", "#d9a640", "#8d5c1b")
OFF_STAR = ("#54402c", "#33251a")
BRONZE = ("#a37c48", "#6f4f2a", "#4a3219")

# Each colour family is (light, middle, dark).
FAMILIES = {
    "green": ("#8cc751", "#4f9030", "#2c5c1c"),
    "gold": ("#f7cd5c", "#d98e22", "#94560f"),
    "red": ("#dc6850", "#a83226", "#6a1a15"),
    "blue": ("#6aa9d8", "#356ea3", "#1e4168"),
    "purple": ("#b286dc", "#7a47ab", "#492670"),
    "wood": ("#93683d", "#684523", "#432b15"),
    "grey": ("#948d84", "#69635c", "#46413c"),
    "white": ("#ffffff", "#e6e6e6", "#b4b4b4"),
}


def backdrop():
    p = Picture(384, 684)
    p.box(0, 0, p.outward(("#4a3120", "#33211a", "#1c120d"), 460, y=250))
    for row in range(23):
        for column in range(13):
            p.diamond(column * 32 + row % 2 * 16, row * 32, 9, "#f5cf6b", opacity=0.022)
    return p


def window():
    p = Picture(160, 160)
    p.box(0, 16, "#000", opacity=0.35).box(2, 14, INK).box(4, 12, p.down(GOLD)).box(7, 10, INK)
    p.box(8, 9, p.down(("#5d3d21", "#4a2f19"))).box(14, 5, INK).box(15, 4, p.down(("#402b1c", "#2e1e14")))
    for x, y, dx, dy in ((3, 3, 1, 1), (157, 3, -1, 1), (3, 157, 1, -1), (157, 157, -1, -1)):
        outline = (f"M{x} {y}h{40 * dx}l{-7 * dx} {11 * dy}h{-13 * dx}l{-9 * dx} {9 * dy}v{13 * dy}"
                   f"l{-11 * dx} {7 * dy}Z")
        p.path(outline, p.down(GOLD, y - 40 * (dy < 0), y + 40 * (dy > 0)), stroke=INK, line=2)
        p.circle(3.5, "#b3312a", x + 9 * dx, y + 9 * dy, stroke=INK, line=1.2)
    return p


def ribbon():
    p = Picture(240, 76)
    for edge, inward in ((2, 1), (238, -1)):
        p.path(f"M{edge} 18h{54 * inward}v54h{-54 * inward}l{17 * inward} -27Z", p.down(("#8a241e", "#56130f")),
               stroke=INK, line=2.5)
        p.path(f"M{edge + 34 * inward} 62l{22 * inward} 10v-10Z", "#2c0907", stroke=INK, line=1.5)
    p.rect(35, 2, 170, 61, INK, 5).rect(37, 4, 166, 57, p.down(("#c4473a", "#9a2a22", "#741b16"), 4, 61), 3)
    return p.rect(37, 8, 166, 2.5, GOLD[0], opacity=0.9).rect(37, 54.5, 166, 2.5, GOLD[1])


def title_bar():
    p = Picture(768, 104)
    p.rect(0, 92, 768, 12, p.down((("#000", 0.55), ("#000", 0)), 92))
    p.rect(0, 0, 768, 92, p.down(("#64411f", "#462b15", "#2f1c0e"), 0, 92))
    for y in (17, 38, 61):
        p.rect(0, y, 768, 1.5, INK, opacity=0.18)
    return p.rect(0, 84, 768, 10, INK).rect(0, 86, 768, 6, p.down(GOLD, 86, 92))


def title_ribbon():
    """The shield behind a page's title, drawn with the title so that a page without one shows the bare bar."""
    p = Picture(510, 100)
    for grow, fill in ((3, INK), (0, p.down(GOLD)), (-4, p.down(("#b83d31", "#93271f", "#661712")))):
        left, right = 3 - grow, 507 + grow
        p.path(f"M{left} 0H{right}V{66 + grow / 2}L{right - 30} {96 + grow}H{left + 30}L{left} {66 + grow / 2}Z", fill)
    for x in (31, 479):
        p.diamond(x, 44, 7, GOLD[0], stroke=INK, line=1.5)
    return p


def footer():
    p = Picture(64, 96)
    p.box(0, 0, p.down(("#4d311a", "#26170c")))
    return p.rect(0, 0, 64, 8, INK).rect(0, 2, 64, 4, p.down(GOLD, 2, 6))


def panel(rim, face, gleam=0.1):
    p = Picture(64, 64)
    p.box(0, 10, INK).box(1.5, 9, p.down(rim)).box(3.5, 7, p.down(face))
    return p.rect(8, 4, 48, 1.5, "#fff", opacity=gleam)


def inset():
    p = Picture(48, 48)
    p.rect(0, 2, 48, 46, "#c89a5a", 9, opacity=0.16)
    return p.rect(0, 0, 48, 46.5, "#1d130c", 9).rect(0.75, 0.75, 46.5, 45, None, 8.5, stroke="#0f0905", line=1.5)


def wash(colour, opacity, radius, rim=None):
    p = Picture(48, 48)
    p.box(0, radius, colour, opacity=opacity)
    return p.box(1, radius - 1, None, stroke=rim, line=2) if rim else p


def strip(colour, opacity):
    """A band that fades out at both ends."""
    p = Picture(256, 48)
    p.box(0, 0, p.across([(colour, share * opacity) for share in (0, 0.9, 1, 1, 1, 0.9, 0)]))
    rule = p.across(((GOLD[1], 0), (GOLD[0], 0.95), (GOLD[1], 0)))
    return p.rect(0, 0, 256, 2, rule).rect(0, 46, 256, 2, rule)


def divider():
    p = Picture(256, 2)
    return p.box(0, 0, p.across([(GOLD[1], opacity) for opacity in (0, 0.55, 0.7, 0.55, 0)]))


def selection():
    p = Picture(64, 64)
    p.box(4, 10, None, stroke="#ffd75e", line=8, opacity=0.3)
    return p.box(4, 10, None, stroke="#ffeaa0", line=3.5)


def button(family):
    light, middle, dark = FAMILIES[family]
    rim = {"grey": FAMILIES["grey"], "wood": BRONZE}.get(family, GOLD)
    p = Picture(96, 72)
    p.rect(1, 4, 94, 68, "#000", 13, opacity=0.4).rect(0, 0, 96, 69, INK, 13).rect(2, 2, 92, 65, p.down(rim), 11)
    p.rect(4.5, 4.5, 87, 60, dark, 9).rect(6, 6, 84, 54, p.down((light, middle, middle, dark), 0, 70), 8)
    return p.rect(9, 8, 78, 24, p.down((("#fff", 0.28), ("#fff", 0.03)), 8, 32), 6)


def round_button(family, size=72):
    light, middle, dark = FAMILIES[family]
    p = Picture(size, size)
    radius = size / 2
    p.circle(radius - 2, "#000", y=radius + 2, opacity=0.4).circle(radius - 2, INK).circle(radius - 4, p.down(GOLD))
    p.circle(radius - 8, INK)
    return p.circle(radius - 9.5, p.outward((light, middle, dark), size * 0.6, y=size * 0.28))


def tab(selected):
    p = Picture(64, 64)
    top = 1 if selected else 7
    rim, face = (GOLD, ("#c4473a", "#7c1d17")) if selected else (BRONZE, ("#4d341e", "#2d1d11"))
    for edge, fill in ((0, INK), (2, p.down(rim)), (4.5, p.down(face))):
        y, bend = top + edge, 14 - edge
        p.path(f"M{edge} 64V{y + bend}Q{edge} {y} 14 {y}H50Q{64 - edge} {y} {64 - edge} {y + bend}V64Z", fill)
    return p


def track():
    p = Picture(48, 28)
    return p.box(0, 9, INK).box(1, 8, p.down(BRONZE[::-1])).box(3, 6, "#120b06")


def bar(family):
    """Has the size of the track, with a clear edge where the track's rim shows."""
    p = Picture(48, 28)
    p.box(4, 5, p.down(FAMILIES[family], 4, 27))
    return p.rect(7, 6, 34, 6, "#fff", 3, opacity=0.25)


def arc_track():
    """A ring behind an arc bar; the arc fills the same band."""
    p = Picture(128, 128)
    return p.circle(56, None, stroke=INK, line=18).circle(56, None, stroke="#120b06", line=12)


def arc(family):
    light, middle, dark = FAMILIES[family]
    p = Picture(128, 128)
    p.circle(56, None, stroke=dark, line=15).circle(56, None, stroke=middle, line=10)
    return p.circle(58, None, stroke=light, line=2, opacity=0.7)


def thumb():
    p = round_button("gold", 48)
    return p.diamond(24, 24, 7, CREAM, stroke=FAMILIES["gold"][2], line=1.5)


def switch(on):
    p = Picture(104, 52)
    face = FAMILIES["green"][::-1] if on else ("#120b06", "#2a1c11")
    p.box(2, 24, INK).box(4, 22, p.down(BRONZE)).box(7, 19, p.down(face))
    return p.circle(21, p.down(GOLD if on else FAMILIES["grey"]), x=78 if on else 26, stroke=INK, line=2.5)


def check_box(radius):
    p = Picture(48, 48)
    return p.box(2, radius, INK).box(4, radius - 2, p.down(GOLD)).box(7, radius - 5, "#1d130c")


def gem(family, size):
    p = Picture(size, size)
    return p.circle(min(size / 2 - 2, 11), p.down(FAMILIES[family]), stroke=CREAM, line=1.5)


def badge():
    p = Picture(36, 36)
    return p.circle(17.5, INK).circle(16, CREAM).circle(14, p.down(("#f0604a", "#b5231a")))


def star(colours):
    p = Picture(48, 48)
    return p.path(star_outline(24, 22, 10.5, 5), p.down(colours), stroke=INK, line=2.5)


def half_star():
    """A star lit on its left half: the last of a score's stars, for the fraction that the whole ones leave."""
    outline = star_outline(24, 22, 10.5, 5)
    corners = outline[1:-1].split("L")
    # The outline starts at the top point; its sixth corner is the inner one straight below it.
    left = "M" + "L".join(corners[5:] + corners[:1]) + "Z"
    p = Picture(48, 48)
    p.path(outline, p.down(OFF_STAR))
    p.path(left, p.down(FAMILIES["gold"]))
    return p.path(outline, None, stroke=INK, line=2.5)


def padlock():
    p = Picture(48, 48).engrave("M15 24v-8a9 9 0 0 1 18 0v8", 4, "#c9c4ba")
    p.rect(8, 21, 32, 24, p.down(GOLD, 21, 48), 5, stroke=INK, line=2.5)
    return p.circle(3.5, INK, y=31).rect(22.5, 31, 3, 8, INK)


def arrow(family, outline):
    p = Picture(48, 48)
    return p.path(outline, p.down(FAMILIES[family]), stroke=INK, line=2.5)


def glow():
    p = Picture(128, 128)
    return p.circle(64, p.outward([("#fff", opacity) for opacity in (1, 0.6, 0.25, 0.07, 0)], 64))


def rays():
    p = Picture(256, 256)
    light = p.outward((("#fff", 0.95), ("#fff", 0.4), ("#fff", 0)), 128)
    for index in range(12):
        ends = [math.pi * (index / 6 + side) for side in (-0.04, 0.04)]
        p.path("M128 128" + "".join(f"L{128 + 128 * math.cos(a):.1f} {128 + 128 * math.sin(a):.1f}" for a in ends), light)
    return p


GLYPHS = {
    "close": "M15 15L33 33M33 15L15 33",
    "back": "M23 13L12 24L23 35M13 24H36",
    "plus": "M24 13V35M13 24H35",
    "minus": "M13 24H35",
    "help": "M17 18C17 8 32 9 31 18C31 23 24 23 24 28M24 37v0.2",
    "info": "M24 22V36M24 12v0.2",
    "left": "M28 12L16 24L28 36",
    "right": "M20 12L32 24L20 36",
    "up": "M12 29L24 17L36 29",
    "down": "M12 19L24 31L36 19",
    "search": "M21 11a10 10 0 1 0 0.1 0M29 29L36 36",
    "edit": "M17 31L33 15M12 36v0.2",
    "menu": "M14 14H34M14 24H34M14 34H34",
    "refresh": "M34 29a11 11 0 1 1 -2 -12M35 11v9h-9",
}


def pictures():
    yield from {
        "backdrop": backdrop(),
        "window": window(),
        "ribbon": ribbon(),
        "title_bar": title_bar(),
        "title_ribbon": title_ribbon(),
        "footer": footer(),
        "card": panel(BRONZE, ("#573b23", "#412b19")),
        "card_gold": panel(GOLD, ("#7a5425", "#533617"), 0.2),
        "card_red": panel(BRONZE, ("#6e2a20", "#471a14")),
        "card_blue": panel(BRONZE, ("#2f4d69", "#1f3246")),
        "card_green": panel(BRONZE, ("#3f5c2a", "#283c1b")),
        "slot": panel(BRONZE, ("#1b110a", "#38251a"), 0),
        "tooltip": panel(GOLD, ("#2c1c11", "#1d120b")),
        "parchment": panel(("#b8935a", "#8a6737"), ("#f4e4bb", "#e0c78f"), 0.5),
        "inset": inset(),
        "field": wash("#140c07", 1, 9, BRONZE[0]),
        "shade": wash("#0d0704", 0.62, 12),
        "plate": wash("#0d0704", 1, 12),
        "stripe": wash("#f5cf9b", 0.07, 6),
        "pill": wash("#0d0704", 0.7, 20, BRONZE[1]),
        "header": strip("#7d5526", 0.85),
        "toast": strip("#120a05", 0.92),
        "divider": divider(),
        "selection": selection(),
        "tab": tab(False),
        "tab_on": tab(True),
        "track": track(),
        "arc_track": arc_track(),
        "thumb": thumb(),
        "switch_off": switch(False),
        "switch_on": switch(True),
        "check_box": check_box(10),
        "radio": check_box(22),
        "tick": Picture(48, 48).engrave("M13 25L21 33L37 13", 6, "#9be06a"),
        "radio_dot": gem("green", 48),
        "dot": gem("grey", 20),
        "dot_on": gem("gold", 20),
        "badge": badge(),
        "medallion": round_button("wood", 112),
        "star": star(FAMILIES["gold"]),
        "star_off": star(OFF_STAR),
        "star_half": half_star(),
        "lock": padlock(),
        "arrow_right": arrow("gold", "M5 17H25V7L44 24L25 41V31H5Z"),
        "arrow_up": arrow("green", "M17 43V23H7L24 4L41 23H31V43Z"),
        "arrow_down": arrow("red", "M17 5V25H7L24 44L41 25H31V5Z"),
        "pointer_up": arrow("gold", "M5 40L24 10L43 40Z"),
        "glow": glow(),
        "rays": rays(),
        "ring": Picture(128, 128).circle(56, None, stroke="#fff", line=12, opacity=0.3)
                                 .circle(56, None, stroke="#fff", line=5),
        "spark": Picture(48, 48).path(star_outline(24, 23, 5, 4), "#fff"),
        "white": Picture(8, 8).box(0, 0, "#fff"),
        "clear": Picture(8, 8).box(0, 0, "#fff", opacity=0),
    }.items()
    for family in FAMILIES:
        yield f"bar_{family}", bar(family)
        yield f"arc_{family}", arc(family)
        if family != "white":
            yield f"button_{family}", button(family)
            yield f"round_{family}", round_button(family)
    for name, outline in GLYPHS.items():
        yield f"glyph_{name}", Picture(48, 48).engrave(outline, 6)
        p = round_button({"close": "red", "plus": "green", "help": "blue", "info": "blue"}.get(name, "wood"))
        p.shapes.append('<g transform="translate(14.4 14.4) scale(0.9)">')
        p.engrave(outline, 6).shapes.append("</g>")
        yield f"button_{name}", p


if __name__ == "__main__":
    folder = Path(sys.argv[1]) / "ui" / "theme"
    folder.mkdir(parents=True, exist_ok=True)
    for picture_name, picture in pictures():
        (folder / f"{picture_name}.svg").write_text(picture.svg())
