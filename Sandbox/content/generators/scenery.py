"""Draws the skeletons of the login screen and of the clouds that close over a change of scene.

Both are made for a screen of 540 by 960 and are scaled to cover the real one.
"""

import random
import sys
from pathlib import Path

from _buildings import castle
from _picture import shade, star_outline
from _rig import EDGE, Bone, Move, Piece, write_skeleton

GOLD = "#f2c14e"
PUFFS = ((-110, 20, 62), (-50, -30, 78), (40, -44, 86), (112, 12, 66), (50, 44, 64), (-36, 46, 62))


def cloud(light, dark):
    piece = Piece(180, 136, 184, 124)
    for x, y, radius in PUFFS:
        piece.circle(radius, dark, x, y + 10)
    for x, y, radius in PUFFS:
        piece.circle(radius - 5, light, x - 2, y - 2)
    return piece


def sky():
    piece = Piece(0, 0, 544, 700)
    return piece.box(0, 0, piece.down(("#1f2c57", "#44508a", "#b3708a", "#f5a668", "#ffe0a0")))


def glow(radius, colour):
    piece = Piece(0, 0, radius * 2, radius * 2)
    piece.centre = (0, 0)
    return piece.circle(radius, piece.outward(((colour, 0.9), (colour, 0.3), (colour, 0)), radius))


def pine(piece, x, y, height, colour):
    for tier in range(3):
        top, half = y - height * (1 - tier * 0.24), height * (0.17 + tier * 0.06)
        piece.path(f"M{x} {top:.0f}l{half:.0f} {height * 0.48:.0f}h{-2 * half:.0f}Z", shade(colour, 1 - tier * 0.08))


def land():
    """From the foot of the screen, at its middle."""
    piece = Piece(272, 560, 272, 2)
    piece.path("M-272 -430L-200 -520L-150 -468L-104 -500L-20 -410L90 -470L130 -444L196 -536L272 -440V0H-272Z", "#8a6f96")
    piece.path("M-200 -520L-176 -495L-194 -500L-204 -486L-216 -500ZM196 -536L222 -503L202 -510L190 -494L176 -508Z", "#f7dcc8")
    piece.path("M-272 -380L-190 -440L-100 -384L20 -410L150 -376L230 -428L272 -400V0H-272Z", "#5f5f86")
    piece.path("M-272 -330Q-150 -392 0 -388T272 -336V0H-272Z", "#5c8a47")
    piece.path("M-272 -250Q-120 -320 40 -270T272 -286V0H-272Z", "#477540")
    piece.path("M-14 -316H14C40 -270 -70 -240 -10 -180S130 -90 110 0H-70C20 -90 -120 -150 -76 -216S-6 -280 -14 -316Z", "#c9a870")
    piece.path("M-272 -170Q-170 -190 -100 -110T-60 0H-272ZM272 -190Q170 -190 130 -110T104 0H272Z", "#2c5234")
    chance = random.Random(7)
    for y, height, colour, nearest in ((-318, 44, "#386a44", 180), (-236, 70, "#2b5a3c", 130), (-110, 130, "#1c3f2e", 170)):
        for x in range(nearest, 290, height // 3 + 6):
            for side in (-1, 1):
                pine(piece, side * x, y + chance.randint(-10, 16), height * chance.uniform(0.8, 1.2), colour)
    return piece


def write_login_picture(stem):
    wisp = cloud("#ffe3cf", "#e9a9a0")
    bird = Piece(14, 10, 14, 4).line("M-12 -2Q-5 -9 0 0Q5 -9 12 -2", 2, "#2c2a44")
    bones = [
        Bone("sky", None, -272, 962, sky()),
        Bone("sun", None, 20, 470, glow(260, "#ffd98a"), additive=True),
        Bone("cloud_high", None, -190, 640, wisp, 0.36),
        Bone("cloud_low", None, 190, 590, wisp, 0.28),
        Bone("land", piece=land()),
        Bone("castle", None, 0, 366, castle("#b8392f", grand=True), 1.45),
        Bone("birds", None, -150, 570),
        *(Bone(f"bird_{index}", "birds", x, y, bird, 0.8) for index, (x, y) in enumerate(((0, 0), (26, 12), (-20, 18)))),
    ]
    tracks = {
        "sun.opacity": [0.5, 0.8, 0.5, 0.8, 0.5],
        "cloud_high.x": [0, 50, 0],
        "cloud_low.x": [0, -36, 0],
        "cloud_high.opacity": [0.75],
        "cloud_low.opacity": [0.75],
        "birds.x": [0, 24, 0],
        **{f"bird_{index}.scaleY": [1, -0.4] * (12 + index) + [1] for index in range(3)},
    }
    write_skeleton(stem, bones, {"effect": Move(20, tracks)})


def write_crest(stem):
    rays = Piece(0, 0, 400, 400)
    rays.centre = (0, 0)
    rays.path(star_outline(200, 198, 70, 12), rays.outward((("#ffd977", 0.8), ("#ffd977", 0)), 200))

    crest = Piece(150, 170, 150, 140)
    for side in (-1, 1):
        crest.solid(f"M{-86 * side} 74L{108 * side} -118L{136 * side} -128L{126 * side} -100L{-70 * side} 92Z", "#e4ecf3", 4)
        crest.stick(f"M{-80 * side} 84L{-114 * side} 118", 11, "#5d3b22").blob(-118 * side, 122, 10, 10, GOLD)
        crest.stick(f"M{-104 * side} 60L{-56 * side} 108", 10, GOLD)
    crest.solid("M-84 -84Q0 -112 84 -84C90 20 56 86 0 124C-56 86 -90 20 -84 -84Z", GOLD, 5)
    crest.solid("M-70 -73Q0 -96 70 -73C74 16 46 72 0 106C-46 72 -74 16 -70 -73Z", "#b8392f")
    crest.path("M0 -84Q36 -84 70 -73C74 16 46 72 0 106Z", EDGE, opacity=0.2)
    crest.solid("M-34 52L-27 -18L-38 -26V-54H-22V-42H-8V-54H8V-42H22V-54H38V-26L27 -18L34 52Z", "#fff3d2")
    crest.solid("M-11 52V30A11 13 0 0 1 11 30V52Z", "#5d3b22").solid("M-4 2V-12H4V2Z", "#5d3b22", 2)
    crest.solid("M-46 -98L-58 -148L-26 -126L0 -162L26 -126L58 -148L46 -98Q0 -110 -46 -98Z", GOLD, 4)
    crest.blob(0, -124, 7, 8, "#3f8fd6", 2)

    bones = [Bone("rays", piece=rays, additive=True), Bone("crest", piece=crest)]
    move = Move(6, {"rays.rotation": [0, 30], "crest.y": [0, 6, 0]}, linear=("rays.rotation",))
    write_skeleton(stem, bones, {"effect": move})


def write_clouds(stem):
    puff = cloud("#ffffff", "#d3e0ee")
    bones = [Bone("veil", piece=Piece(280, 490, 280, 490).rect(-280, -490, 560, 980, "#e3ecf5"))]
    closing = {"veil.opacity": [0, 0, 1]}
    for row, y in enumerate(range(440, -500, -180)):
        for side in (-1, 1):
            name = f"cloud_{row}_{side + 1}"
            bones.append(Bone(name, None, side * (130 + row % 2 * 40), y + side * 40, puff, 1.2))
            closing[f"{name}.x"] = [side * (400 + row % 3 * 90), 0]
    opening = {target: values[::-1] for target, values in closing.items()}
    write_skeleton(stem, bones, {"beging": Move(0.75, closing), "end": Move(0.75, opening)})


if __name__ == "__main__":
    output = Path(sys.argv[1])
    write_login_picture(output / "ui" / "Default" / "skeleton")
    write_crest(output / "ui" / "Default" / "logo")
    write_clouds(output / "scene" / "spine" / "skeleton")
