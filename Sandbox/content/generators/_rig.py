"""Cut-out figures: pictures on bones, written as a skeleton for portraits or as a layout for the map."""

import json
from dataclasses import dataclass, field

from _picture import Picture, write

EDGE = "#2b1b12"
NEUTRAL = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1}
DIRECTIONS = 8
FACING_LEFT = (4, 5, 6)


class Piece(Picture):
    """A picture drawn around its pivot at (0, 0), y downwards, that reaches as far as given on each side."""

    def __init__(self, left, up, right, down):
        super().__init__(left + right, up + down)
        self.left, self.up = left, up
        self.centre = ((right - left) / 2, (up - down) / 2)

    def solid(self, outline, fill, line=3):
        return self.path(outline, fill, stroke=EDGE, line=line)

    def blob(self, x, y, across, down, fill, line=3):
        return self.ellipse(x, y, across, down, fill, stroke=EDGE, line=line)

    def stick(self, outline, width, colour):
        return self.line(outline, width + 6, EDGE).line(outline, width, colour)

    def line(self, outline, width, colour, opacity=1):
        return self.path(outline, None, stroke=colour, line=width, opacity=opacity)

    def svg(self):
        opening = f'</defs><g transform="translate({self.left} {self.up})">'
        return super().svg().replace("</defs>", opening).replace("</svg>", "</g></svg>")


@dataclass
class Bone:
    """Positions have y upwards. Bones are drawn in the order listed, which must walk the tree depth first."""

    name: str
    parent: str = None
    x: float = 0
    y: float = 0
    piece: Piece = None
    scale: float = 1
    additive: bool = False


@dataclass
class Move:
    """An animation. `tracks` maps "bone.property" to values spread evenly over the duration."""

    duration: float
    tracks: dict
    linear: tuple = ()
    events: dict = field(default_factory=dict)


def write_skeleton(stem, bones, moves):
    """Writes stem.json, stem.atlas and the pictures in the folder stem/."""
    shown = [bone for bone in bones if bone.piece]
    first_user = {}
    for bone in shown:
        if first_user.setdefault(id(bone.piece), bone.name) == bone.name:
            write(stem / f"{bone.name}.svg", bone.piece.svg())
    write(stem.with_suffix(".atlas"), "".join(f"{name} {stem.name}/{name}.png\n" for name in first_user.values()))

    def describe(bone):
        place = {"name": bone.name, "x": bone.x, "y": bone.y, "scaleX": bone.scale, "scaleY": bone.scale}
        return {**place, "parent": bone.parent} if bone.parent else place

    def attach(bone):
        x, y = bone.piece.centre
        return {"bone": bone.name, "picture": first_user[id(bone.piece)], "x": x, "y": y, "additive": bone.additive}

    def track(move, target, values):
        bone, what = target.split(".")
        keys = [[move.duration * index / max(len(values) - 1, 1), value] for index, value in enumerate(values)]
        return {"bone": bone, "property": what, "keys": keys, "linear": target in move.linear}

    names = {bone.name for bone in bones}
    animations = [
        {
            "name": name,
            "duration": move.duration,
            "tracks": [track(move, *entry) for entry in move.tracks.items() if entry[0].split(".")[0] in names],
        }
        for name, move in moves.items()
    ]
    skeleton = {"bones": list(map(describe, bones)), "attachments": list(map(attach, shown)), "animations": animations}
    write(stem.with_suffix(".json"), json.dumps(skeleton))


def _layout_tracks(bones, moves, move):
    """Every animation sets whatever any of them changes, so that none inherits a pose from the one before."""
    changed = {target for other in moves.values() for target in other.tracks}
    for bone in bones:

        def values(what):
            return move.tracks.get(f"{bone.name}.{what}", [NEUTRAL[what]])

        keys = {}
        if {f"{bone.name}.x", f"{bone.name}.y"} & changed:
            xs, ys = values("x"), values("y")
            steps = range(max(len(xs), len(ys)))
            keys["pos"] = [f"{bone.x + xs[i % len(xs)]},{bone.y + ys[i % len(ys)]}" for i in steps]
        if f"{bone.name}.rotation" in changed:
            keys["rotation"] = values("rotation")
        if f"{bone.name}.opacity" in changed:
            keys["opacity"] = [round(255 * value) for value in values("opacity")]
        if keys:
            ease = "" if f"{bone.name}.rotation" in move.linear else ' ease="smooth"'
            attributes = " ".join(f'{name}="{" ".join(map(str, entries))}"' for name, entries in keys.items())
            yield f'<Track node="{bone.name}" {attributes}{ease}/>'


def write_model(output, name, bones, moves, scale):
    """Writes model/name.layout, with each move in eight directions. The figure faces right and is mirrored."""

    def nodes(parent):
        for bone in bones:
            if bone.parent == parent:
                yield f'<Node name="{bone.name}" pos="{bone.x},{bone.y}" scale="{bone.scale}">'
                if bone.piece:
                    write(output / "model" / name / f"{bone.name}.svg", bone.piece.svg())
                    yield '<Sprite picture="model/{}/{}.png" pos="{},{}"/>'.format(name, bone.name, *bone.piece.centre)
                yield from nodes(bone.name)
                yield "</Node>"

    side = round(240 * scale)
    lines = [f'<Panel size="{side}" anchor="0.5,0.1" pos="0,0">', f'<Node name="facing" pos="50%,10%" scale="{scale}">']
    lines += [*nodes(None), "</Node>", '<Node name="m_pLayerTipIcon" pos="50%,100%"/>']
    for action, move in moves.items():
        tracks = "".join(_layout_tracks(bones, moves, move))
        events = "".join(f'<Event at="{time}" name="{event}"/>' for event, time in move.events.items())
        for direction in range(DIRECTIONS):
            across = -scale if direction in FACING_LEFT else scale
            lines.append(
                f'<Animation name="{action}_{direction}" duration="{move.duration}">'
                f'<Track node="facing" scale="{across},{scale}"/>{tracks}{events}</Animation>'
            )
    write(output / "model" / f"{name}.layout", "\n".join([*lines, "</Panel>\n"]))
