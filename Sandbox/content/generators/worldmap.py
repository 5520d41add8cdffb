"""Makes the world map: a diamond map of 1280 by 1280 tiles, its ground pictures and its decorations, and the
thumbnail of the whole map that the mini map shows.

Server tiles lie 40 tiles inside the layers on every side. Layers:
  normal        the ground, one of four classes (grass, sand, snow, soil) or water, in 2 x 2 patches
  normal2       small marks over the ground
  map_ground_1  trees, map_ground_2 rocks, map_ground_3 bushes and flowers; at most one in each 2 x 2 patch
  block         non-zero where nothing may be built: the margin, water and rocks. Its first rows are the legend:
                row r lists the ground tiles of class r, ended by a 0.
"""

import array
import base64
import random
import struct
import sys
import zlib
from pathlib import Path

from _picture import Picture, shade, write

SIZE = 1280
MARGIN = 40
CELL_W, CELL_H = 128, 64
SPACING = 2

GROUND = [
    # name, colour, class (None: not in the legend)
    ("grass_a", "#7fb25a", 0), ("grass_b", "#76aa52", 0), ("grass_c", "#88b964", 0), ("meadow", "#80b45e", 0),
    ("sand_a", "#e2c98f", 1), ("sand_b", "#d9bf85", 1),
    ("snow_a", "#eef3f7", 2), ("snow_b", "#e2eaf1", 2),
    ("soil_a", "#a98a63", 3), ("soil_b", "#9e805b", 3),
    ("water_a", "#4f94c9", None), ("water_b", "#4a8cc0", None),
    ("tuft", None, None), ("pebbles", None, None),
]
GROUND_COLUMNS = 4
GROUND_FIRST = 1
DECOR = ["tree", "pine", "rock", "bush", "flower_a", "flower_b", "snow_pine", "cactus"]
DECOR_COLUMNS = 4
DECOR_FIRST = 17
DECOR_SIZE = 128


def gid(name):
    names = [entry[0] for entry in GROUND]
    if name in names:
        return GROUND_FIRST + names.index(name)
    return DECOR_FIRST + DECOR.index(name)


def sheet_size(count, columns, width, height):
    rows = (count + columns - 1) // columns
    return SPACING + columns * (width + SPACING), SPACING + rows * (height + SPACING)


def cell_origin(index, columns, width, height):
    return SPACING + index % columns * (width + SPACING), SPACING + index // columns * (height + SPACING)


def ground_sheet():
    width, height = sheet_size(len(GROUND), GROUND_COLUMNS, CELL_W, CELL_H)
    picture = Picture(width, height)
    chance = random.Random(3)
    for index, (name, colour, _) in enumerate(GROUND):
        x, y = cell_origin(index, GROUND_COLUMNS, CELL_W, CELL_H)
        cx, cy = x + CELL_W / 2, y + CELL_H / 2
        # One pixel wider than the cell, into the spacing, so that neighbours meet without a seam.
        outline = f"M{cx} {cy - 33}L{cx + 65} {cy}L{cx} {cy + 33}L{cx - 65} {cy}Z"
        if colour:
            picture.path(outline, colour)
            for _ in range(7):
                dx, dy = chance.uniform(-34, 34), chance.uniform(-14, 14)
                if abs(dx) / 64 + abs(dy) / 32 < 0.8:
                    picture.ellipse(cx + dx, cy + dy, chance.uniform(5, 11), chance.uniform(2, 4), shade(colour, 0.93))
            if name.startswith("water"):
                for dx in (-22, 6, 26):
                    picture.path(f"M{cx + dx - 9} {cy - 4 + dx / 6}q4.5 -3 9 0t9 0", None, stroke="#a6d0ee", line=1.5)
            if name == "meadow":
                for dx, dy in ((-20, -6), (10, 8), (24, -8), (-4, 12)):
                    picture.circle(2.2, "#f4e27a", cx + dx, cy + dy)
        elif name == "tuft":
            for dx in (-6, 0, 6):
                picture.path(f"M{cx + dx} {cy + 6}l{dx / 3:.1f} -10", None, stroke="#4e8a3a", line=2)
        else:
            for dx, dy, r in ((-8, 2, 3.5), (4, 5, 2.5), (9, -2, 3)):
                picture.ellipse(cx + dx, cy + dy, r, r * 0.7, "#8f8a80")
    return picture


def decor_sheet():
    width, height = sheet_size(len(DECOR), DECOR_COLUMNS, DECOR_SIZE, DECOR_SIZE)
    picture = Picture(width, height)
    for index, name in enumerate(DECOR):
        x, y = cell_origin(index, DECOR_COLUMNS, DECOR_SIZE, DECOR_SIZE)
        # The foot stands in the middle of the diamond, a quarter of the picture above its bottom.
        fx, fy = x + DECOR_SIZE / 2, y + DECOR_SIZE - 32
        picture.ellipse(fx, fy + 2, 22, 7, "#000000", opacity=0.18)
        if name in ("tree", "bush"):
            big = name == "tree"
            if big:
                picture.rect(fx - 4, fy - 26, 8, 28, "#6b4a2b")
            radius = 24 if big else 14
            top = fy - (44 if big else 12)
            picture.circle(radius, "#3f7d34", fx, top).circle(radius * 0.7, "#55983f", fx - radius * 0.25, top - radius * 0.25)
        elif name in ("pine", "snow_pine"):
            picture.rect(fx - 3, fy - 14, 6, 16, "#5c3f24")
            for tier in range(3):
                base, half = fy - 10 - tier * 18, 22 - tier * 5
                picture.path(f"M{fx - half} {base}L{fx} {base - 30}L{fx + half} {base}Z", shade("#2f6a3c", 1 + tier * 0.08))
                if name == "snow_pine":
                    picture.path(f"M{fx - half * 0.4} {base - 18}L{fx} {base - 30}L{fx + half * 0.4} {base - 18}Z", "#f4f8fb")
        elif name == "rock":
            picture.path(f"M{fx - 26} {fy}L{fx - 18} {fy - 24}L{fx - 2} {fy - 34}L{fx + 20} {fy - 22}L{fx + 27} {fy}Z", "#8d8b86")
            picture.path(f"M{fx - 2} {fy - 34}L{fx + 20} {fy - 22}L{fx + 27} {fy}L{fx + 4} {fy}Z", "#77746f")
        elif name.startswith("flower"):
            colour = "#f08bb0" if name == "flower_a" else "#f6c6d8"
            for dx, dy in ((-10, -4), (0, -10), (10, -3), (4, 3), (-5, 4)):
                picture.path(f"M{fx + dx} {fy + dy + 6}v-8", None, stroke="#3f7d34", line=1.5)
                picture.circle(3.5, colour, fx + dx, fy + dy - 3)
        else:
            picture.rect(fx - 5, fy - 40, 10, 42, "#5f9a4a", radius=5)
            picture.rect(fx - 17, fy - 30, 8, 16, "#5f9a4a", radius=4).rect(fx + 9, fy - 34, 8, 18, "#5f9a4a", radius=4)
    return picture


class Noise:
    """Smooth value noise: a random grid, blended between its points."""

    def __init__(self, seed, period):
        chance = random.Random(seed)
        self.period = period
        self.count = SIZE // 2 // period + 2
        self.grid = [[chance.random() for _ in range(self.count)] for _ in range(self.count)]

    def row(self, cy):
        """The values of a row of 2 x 2 patches."""
        fy, iy = (cy / self.period) % 1, int(cy / self.period)
        fy = fy * fy * (3 - 2 * fy)
        upper, lower = self.grid[iy], self.grid[iy + 1]
        values = []
        for cx in range(SIZE // 2):
            fx, ix = (cx / self.period) % 1, int(cx / self.period)
            fx = fx * fx * (3 - 2 * fx)
            top = upper[ix] + (upper[ix + 1] - upper[ix]) * fx
            bottom = lower[ix] + (lower[ix + 1] - lower[ix]) * fx
            values.append(top + (bottom - top) * fy)
        return values


def build_layers():
    chance = random.Random(11)
    climate, detail, lakes = Noise(1, 48), Noise(2, 9), Noise(5, 22)
    half = SIZE // 2
    layers = {name: array.array("I", bytes(4 * SIZE * SIZE)) for name in
              ("normal", "normal2", "block", "map_ground_1", "map_ground_2", "map_ground_3")}
    normal, normal2, block = layers["normal"], layers["normal2"], layers["block"]
    trees, rocks, plants = layers["map_ground_1"], layers["map_ground_2"], layers["map_ground_3"]
    variants = {0: [gid("grass_a"), gid("grass_b"), gid("grass_c"), gid("meadow")], 1: [gid("sand_a"), gid("sand_b")],
                2: [gid("snow_a"), gid("snow_b")], 3: [gid("soil_a"), gid("soil_b")]}
    water = [gid("water_a"), gid("water_b")]
    low, high = MARGIN, SIZE - MARGIN
    for cy in range(half):
        warm, rough, wet = climate.row(cy), detail.row(cy), lakes.row(cy)
        for cx in range(half):
            x, y = cx * 2, cy * 2
            value = warm[cx] * 0.8 + rough[cx] * 0.2
            inside = low <= x < high and low <= y < high
            is_water = wet[cx] > 0.8
            if is_water:
                kind = None
            elif value < 0.36:
                kind = 2
            elif value > 0.64:
                kind = 1
            elif 0.47 < value < 0.53:
                kind = 3
            else:
                kind = 0
            for dy in (0, 1):
                at = (y + dy) * SIZE + x
                for dx in (0, 1):
                    tile = chance.choice(water) if is_water else chance.choice(variants[kind])
                    normal[at + dx] = tile
                    if not inside or is_water:
                        block[at + dx] = 1
                    elif chance.random() < 0.04:
                        normal2[at + dx] = gid("tuft") if kind in (0, 3) else gid("pebbles")
            if is_water or not inside:
                continue
            roll, at = chance.random(), y * SIZE + x
            if roll < 0.05:
                tree = {0: "tree", 1: "cactus", 2: "snow_pine", 3: "pine"}[kind]
                trees[at] = gid(tree)
            elif roll < 0.065:
                rocks[at] = gid("rock")
                block[at] = block[at + 1] = block[at + SIZE] = block[at + SIZE + 1] = 1
            elif roll < 0.09 and kind in (0, 3):
                plants[at] = gid("flower_a") if chance.random() < 0.3 else gid("bush")
    # The legend, over the margin that is blocked anyway.
    for row in range(4):
        for column in range(SIZE):
            block[row * SIZE + column] = 0
        for column, tile in enumerate(variants[row]):
            block[row * SIZE + column] = tile
    return layers


THUMBNAIL = 400


def png(width, height, rows):
    """A PNG of RGBA rows, each a bytes object of width * 4."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def thumbnail(layers):
    """The server's 1200 x 1200 tiles as a square: tile x to the right, tile y upwards, as the mini map places its
    markers. The mini map turns it into the diamond that the map shows."""
    colours = {}
    for name, colour, _ in GROUND:
        if colour:
            colours[gid(name)] = bytes(int(colour[i:i + 2], 16) for i in (1, 3, 5)) + b"\xff"
    trees = set(gid(name) for name in ("tree", "pine", "snow_pine", "cactus"))
    normal, decor = layers["normal"], layers["map_ground_1"]
    inner = SIZE - 2 * MARGIN
    rows = []
    for v in range(THUMBNAIL):
        y = MARGIN + (THUMBNAIL - 1 - v) * inner // THUMBNAIL
        row = bytearray()
        for u in range(THUMBNAIL):
            x = MARGIN + u * inner // THUMBNAIL
            at = y * SIZE + x
            pixel = colours.get(normal[at], b"\x7f\xb2\x5a\xff")
            if decor[at] in trees:
                pixel = bytes(max(0, c - 40) for c in pixel[:3]) + b"\xff"
            row += pixel
        rows.append(bytes(row))
    return png(THUMBNAIL, THUMBNAIL, rows)


def encode(tiles):
    return base64.b64encode(zlib.compress(tiles.tobytes(), 6)).decode()


def tmx(layers, ground_size, decor_size):
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.0" orientation="isometric" width="{SIZE}" height="{SIZE}" tilewidth="{CELL_W}" '
        f'tileheight="{CELL_H}">',
        f' <tileset firstgid="{GROUND_FIRST}" name="ground" tilewidth="{CELL_W}" tileheight="{CELL_H}" '
        f'spacing="{SPACING}" margin="{SPACING}">',
        f'  <image source="ground.png" width="{ground_size[0]}" height="{ground_size[1]}"/>',
        ' </tileset>',
        f' <tileset firstgid="{DECOR_FIRST}" name="decor" tilewidth="{DECOR_SIZE}" tileheight="{DECOR_SIZE}" '
        f'spacing="{SPACING}" margin="{SPACING}">',
        f'  <image source="decor.png" width="{decor_size[0]}" height="{decor_size[1]}"/>',
        f'  <tile id="{DECOR.index("flower_a")}"><animation>'
        f'<frame tileid="{DECOR.index("flower_a")}" duration="600"/>'
        f'<frame tileid="{DECOR.index("flower_b")}" duration="600"/></animation></tile>',
        ' </tileset>',
    ]
    for name in ("normal", "normal2", "block", "map_ground_1", "map_ground_2", "map_ground_3"):
        parts.append(f' <layer name="{name}" width="{SIZE}" height="{SIZE}">')
        parts.append(f'  <data encoding="base64" compression="zlib">{encode(layers[name])}</data>')
        parts.append(' </layer>')
    parts.append('</map>')
    return "\n".join(parts) + "\n"


if __name__ == "__main__":
    output = Path(sys.argv[1]) / "map"
    ground, decor = ground_sheet(), decor_sheet()
    write(output / "ground.svg", ground.svg())
    write(output / "decor.svg", decor.svg())
    layers = build_layers()
    write(output / "big_map.tmx", tmx(layers, (ground.width, ground.height), (decor.width, decor.height)))
    write(output / "thumbnail.png", thumbnail(layers))
