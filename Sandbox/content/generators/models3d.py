"""Makes the city's 3D models, and the two textures of its water.

model/water.gltf is a square of 100 units that faces the viewer. The people are about 60 units high and face the
viewer; at 30 frames a second they stand in frames 0-60, walk in 60-84 and work in 90-120.
"""

import base64
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

from _picture import write

FLOAT, UNSIGNED_SHORT = 5126, 5123
FRAME_RATE = 30
TEXTURE_SIDE = 128


def png(width, height, pixel):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    return b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def data_uri(kind, data):
    return f"data:{kind};base64,{base64.b64encode(data).decode()}"


class Gltf:
    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def add(self, rows, component=FLOAT):
        """Stores a list of equally long tuples and answers its accessor."""
        numbers = [number for row in rows for number in row]
        packed = struct.pack(f"<{len(numbers)}{'f' if component == FLOAT else 'H'}", *numbers)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        kind = {1: "SCALAR", 16: "MAT4"}.get(len(rows[0]), f"VEC{len(rows[0])}")
        limits = {"min": list(map(min, zip(*rows))), "max": list(map(max, zip(*rows)))}
        view = len(self.views) - 1
        self.accessors.append({"bufferView": view, "componentType": component, "type": kind, "count": len(rows), **limits})
        return view

    def text(self, **content):
        buffer = {"uri": data_uri("application/octet-stream", self.data), "byteLength": len(self.data)}
        storage = {"buffers": [buffer], "bufferViews": self.views, "accessors": self.accessors}
        return json.dumps({"asset": {"version": "2.0"}, **storage, **content})


def water_plane():
    """It lies behind the scene's plane, so that it never hides a figure."""
    file = Gltf()
    corners = [(0, 0), (1, 0), (0, 1), (1, 1)]
    attributes = {
        "POSITION": file.add([(u * 100 - 50, v * 100 - 50, -100) for u, v in corners]),
        "TEXCOORD_0": file.add(corners),
    }
    primitive = {"attributes": attributes, "indices": file.add([(i,) for i in (0, 1, 2, 2, 1, 3)], UNSIGNED_SHORT)}
    return file.text(scenes=[{"nodes": [0]}], nodes=[{"mesh": 0}], meshes=[{"primitives": [primitive]}])


def ripples(x, y):
    u, v = (2 * math.pi * c / TEXTURE_SIDE for c in (x, y))
    first = math.sin(2 * u + math.sin(3 * v)) + math.sin(3 * v - u)
    second = math.sin(3 * u + 2 * v) + math.cos(2 * v + math.sin(2 * u))
    return round(128 + 60 * first), round(128 + 60 * second), 128


def light_net():
    """Bright where two cells of a repeating random pattern meet."""
    chance, cells = random.Random(3), 4
    seeds = {(i, j): (chance.random(), chance.random()) for i in range(cells) for j in range(cells)}

    def pixel(x, y):
        u, v = x * cells / TEXTURE_SIDE, y * cells / TEXTURE_SIDE
        around = [(int(u) + i, int(v) + j) for i in (-1, 0, 1) for j in (-1, 0, 1)]
        distances = sorted(math.dist((u - i, v - j), seeds[i % cells, j % cells]) for i, j in around)
        return [round(255 * math.exp(-9 * (distances[1] - distances[0])))] * 3

    return pixel


BODY, LEFT_LEG, RIGHT_LEG, LEFT_ARM, RIGHT_ARM = range(5)
JOINTS = [(0, 0, 0), (-4, 15, 0), (4, 15, 0), (-9, 32, 0), (9, 32, 0)]
SKIN, CLOTH, DARK, HAT = range(4)


def ball(radius, squash=1):
    return [(radius * math.sin(math.pi * i / 8), -radius * squash * math.cos(math.pi * i / 8)) for i in range(9)]


def shapes_of_person(hat):
    """Each is (joint, colour, centre, profile); the profile's (radius, height) points are turned about the y axis."""
    yield BODY, CLOTH, (0, 0, 0), [(0, 12), (10, 12), (9.6, 13), (8, 22), (8, 31), (4, 36), (0, 36)]
    yield BODY, DARK, (0, 21, 0), [(8.6, -1), (8.6, 1)]
    yield BODY, SKIN, (0, 44, 0), ball(10)
    yield BODY, HAT, (0, 47, 0), hat
    for side, leg, arm in ((-1, LEFT_LEG, LEFT_ARM), (1, RIGHT_LEG, RIGHT_ARM)):
        yield BODY, DARK, (side * 3.6, 43, 9), ball(1.3, 1.4)
        yield leg, DARK, (side * 4, 0, 0), [(0, 0), (3.6, 0), (3, 4), (3, 15)]
        yield arm, CLOTH, (side * 10.5, 20, 0), [(2.6, 0), (3, 11), (0, 14)]
        yield arm, SKIN, (side * 10.5, 19, 0), ball(3)


def person_mesh(file, hat):
    segments = 12
    columns = {name: [] for name in ("POSITION", "NORMAL", "TEXCOORD_0", "WEIGHTS_0", "JOINTS_0")}
    indices = []
    for joint, colour, (x, y, z), profile in shapes_of_person(hat):
        first = len(columns["POSITION"])
        for ring, (radius, height) in enumerate(profile):
            below, above = profile[max(ring - 1, 0)], profile[min(ring + 1, len(profile) - 1)]
            slope = math.atan2(below[0] - above[0], above[1] - below[1])
            for step in range(segments):
                across, ahead = math.sin(2 * math.pi * step / segments), math.cos(2 * math.pi * step / segments)
                columns["POSITION"].append((x + radius * across, y + height, z + radius * ahead))
                columns["NORMAL"].append((math.cos(slope) * across, math.sin(slope), math.cos(slope) * ahead))
                columns["TEXCOORD_0"].append(((colour + 0.5) / 4, 0.5))
                columns["WEIGHTS_0"].append((1, 0, 0, 0))
                columns["JOINTS_0"].append((joint, 0, 0, 0))
                if ring:
                    here, beside = (first + ring * segments + s % segments for s in (step, step + 1))
                    indices += [here - segments, beside - segments, here, here, beside - segments, beside]
    attributes = {name: file.add(rows, UNSIGNED_SHORT if name == "JOINTS_0" else FLOAT) for name, rows in columns.items()}
    return {"attributes": attributes, "indices": file.add([(i,) for i in indices], UNSIGNED_SHORT), "material": 0}


def swing_at(joint, frame):
    """A joint's turn about the x axis, in radians."""
    if frame <= 60:
        return 0.08 * math.sin(math.pi * frame / 30) if joint >= LEFT_ARM else 0
    if frame <= 84:
        return (0, 0.7, -0.7, -0.6, 0.6)[joint] * math.sin(math.pi * (frame - 60) / 12)
    lift = math.sin(math.pi * (frame - 90) / 30) ** 2
    return (0.2 - 0.3 * lift, 0, 0, -0.7 - 1.7 * lift, -0.7 - 1.7 * lift)[joint]


def person(cloth, hat_colour, hat):
    file = Gltf()
    palette = [(246, 205, 164), cloth, (70, 46, 30), hat_colour]
    frames = range(0, 121, 3)
    times = file.add([(frame / FRAME_RATE,) for frame in frames])
    samplers = []
    for joint in range(len(JOINTS)):
        halves = [swing_at(joint, frame) / 2 for frame in frames]
        samplers.append({"input": times, "output": file.add([(math.sin(h), 0, 0, math.cos(h)) for h in halves])})
    channels = [{"sampler": joint, "target": {"node": joint, "path": "rotation"}} for joint in range(len(JOINTS))]

    nodes = [{"translation": place} for place in JOINTS] + [{"mesh": 0, "skin": 0}]
    nodes[BODY]["children"] = [LEFT_LEG, RIGHT_LEG, LEFT_ARM, RIGHT_ARM]
    inverse_binds = file.add([(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for x, y, z in JOINTS])
    return file.text(
        scenes=[{"nodes": [BODY, len(JOINTS)]}],
        nodes=nodes,
        meshes=[{"primitives": [person_mesh(file, hat)]}],
        skins=[{"joints": list(range(len(JOINTS))), "inverseBindMatrices": inverse_binds}],
        animations=[{"name": "all", "samplers": samplers, "channels": channels}],
        materials=[{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        textures=[{"source": 0}],
        images=[{"uri": data_uri("image/png", png(len(palette), 1, lambda x, y: palette[x]))}],
    )


if __name__ == "__main__":
    output = Path(sys.argv[1])
    write(output / "map/water/mask.png", png(TEXTURE_SIDE, TEXTURE_SIDE, ripples))
    write(output / "map/water/caustictex.png", png(TEXTURE_SIDE, TEXTURE_SIDE, light_net()))
    write(output / "model/water.gltf", water_plane())
    write(output / "model/villager.gltf", person((176, 92, 56), (227, 194, 107), [(0, 2), (15, 2), (8, 6), (0, 12)]))
    write(output / "model/guard.gltf", person((52, 112, 181), (197, 208, 218), [(11, 0), (10, 4), (6, 8), (0, 13)]))
