"""What the generators draw with."""

import math

INK = "#170e08"
CREAM = "#fff3d2"


class Picture:
    """An SVG under construction. It keeps to shapes and gradients, which is all that the rasteriser knows."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.gradients, self.shapes = [], []

    def _gradient(self, tag, geometry, colours):
        stops = ""
        for index, colour in enumerate(colours):
            colour, opacity = colour if isinstance(colour, tuple) else (colour, 1)
            offset = index / (len(colours) - 1)
            stops += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        name = f"g{len(self.gradients)}"
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{stops}</{tag}>')
        return f"url(#{name})"

    def down(self, colours, top=0, bottom=None):
        return self._gradient("linearGradient", f'x1="0" y1="{top}" x2="0" y2="{bottom or self.height}"', colours)

    def across(self, colours):
        return self._gradient("linearGradient", f'x1="0" y1="0" x2="{self.width}" y2="0"', colours)

    def outward(self, colours, radius, x=None, y=None):
        x = self.width / 2 if x is None else x
        y = self.height / 2 if y is None else y
        return self._gradient("radialGradient", f'cx="{x}" cy="{y}" fx="{x}" fy="{y}" r="{radius}"', colours)

    def _add(self, tag, geometry, fill, stroke=None, line=1, opacity=1):
        paint = f'fill="{fill or "none"}" opacity="{opacity}"'
        if stroke:
            paint += f' stroke="{stroke}" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round"'
        self.shapes.append(f"<{tag} {geometry} {paint}/>")
        return self

    def rect(self, x, y, width, height, fill, radius=0, **paint):
        return self._add("rect", f'x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"', fill, **paint)

    def box(self, inset, radius, fill, **paint):
        return self.rect(inset, inset, self.width - 2 * inset, self.height - 2 * inset, fill, radius, **paint)

    def circle(self, radius, fill, x=None, y=None, **paint):
        x = self.width / 2 if x is None else x
        y = self.height / 2 if y is None else y
        return self._add("circle", f'cx="{x}" cy="{y}" r="{radius}"', fill, **paint)

    def ellipse(self, x, y, across, down, fill, **paint):
        return self._add("ellipse", f'cx="{x}" cy="{y}" rx="{across}" ry="{down}"', fill, **paint)

    def path(self, outline, fill, **paint):
        return self._add("path", f'd="{outline}"', fill, **paint)

    def diamond(self, x, y, radius, fill, **paint):
        return self.path(f"M{x} {y - radius}L{x + radius} {y}L{x} {y + radius}L{x - radius} {y}Z", fill, **paint)

    def engrave(self, outline, line, colour=CREAM):
        """A light stroke with a dark edge, legible on any ground."""
        return self.path(outline, None, stroke=INK, line=line + 4).path(outline, None, stroke=colour, line=line)

    def svg(self):
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        body = "\n".join(self.shapes)
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size}><defs>{"".join(self.gradients)}</defs>\n{body}\n</svg>\n'


def star_outline(centre, outer, inner, points):
    corners = []
    for index in range(points * 2):
        radius = inner if index % 2 else outer
        angle = math.pi * index / points
        corners.append(f"{centre + radius * math.sin(angle):.1f} {centre - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def shade(colour, factor):
    """Darkens a "#rrggbb" colour for a factor below 1 and lightens it for one above."""
    channels = [int(colour[at : at + 2], 16) for at in (1, 3, 5)]
    shaded = [c * factor if factor < 1 else c + (255 - c) * (factor - 1) for c in channels]
    return "#" + "".join(f"{round(c):02x}" for c in shaded)


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content if isinstance(content, bytes) else content.encode())
