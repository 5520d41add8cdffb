#!/usr/bin/env python3
"""Draws the tile behind an item's icon and the rim in front of it, in the colour of each quality."""
import sys
from pathlib import Path

# Light, dark and rim colour, from the lowest quality up.
QUALITIES = [
    ("#7b7468", "#3f3a33", "#b9b0a0"),
    ("#4f8a45", "#24461f", "#9be06a"),
    ("#3f72ad", "#1c3558", "#8fc8ff"),
    ("#7d4fa8", "#3a2255", "#d3a4ff"),
    ("#c47f26", "#63380c", "#f5cf6b"),
]

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">{}</svg>\n'
TILE = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{dark}"/>'
        '<stop offset="1" stop-color="{light}"/></linearGradient></defs>'
        '<rect x="2" y="2" width="92" height="92" rx="12" fill="url(#g)"/>')
RIM = '<rect x="2" y="2" width="92" height="92" rx="12" fill="none" stroke="{rim}" stroke-width="3"/>'


def main():
    folder = Path(sys.argv[1]) / "icon" / "frame"
    folder.mkdir(parents=True, exist_ok=True)
    for quality, (light, dark, rim) in enumerate(QUALITIES):
        outline = RIM.format(rim=rim)
        (folder / f"quality_{quality}.svg").write_text(SVG.format(TILE.format(light=light, dark=dark) + outline))
        (folder / f"quality_rim_{quality}.svg").write_text(SVG.format(outline))


if __name__ == "__main__":
    main()
