"""Draws the city: its buildings, seen from the front and a little above, and the pieces of its ground.

Buildings stand with the middle of their ground at (0, 0) and are 200 points wide at most; fields are smaller.
"""

import math
import random
import sys
from pathlib import Path

from _buildings import STONE, WINDOW, castle, tower, wall
from _picture import Picture, shade, write
from _rig import EDGE, Piece

TIMBER = "#8a5a32"
PLASTER = "#f1e4c2"
THATCH = "#d9a94e"
SLATE = "#5d6b8a"
RED_ROOF = "#b8453a"
GREEN_ROOF = "#4f8a4a"
BLUE_ROOF = "#3f6fa8"
PURPLE_ROOF = "#7c4f9a"
GROUND = "#6fa04f"
DIRT = "#b99560"


def shadow(piece, width, depth=16):
    piece.ellipse(0, 4, width, depth, "#1c2a12", opacity=0.28)


def house(piece, x, width, height, roof, walls=PLASTER, door=True, windows=2, roof_height=None):
    """A gabled house whose front stands on the ground line at y = 0."""
    half, top = width / 2, -height
    piece.solid(f"M{x - half} 0V{top}H{x + half}V0Z", walls, 2.5)
    piece.path(f"M{x + half * 0.55} 0V{top}H{x + half - 1}V0Z", EDGE, opacity=0.12)
    rise = roof_height or width * 0.45
    eaves = half * 1.18
    piece.solid(f"M{x - eaves} {top + 4}L{x} {top - rise}L{x + eaves} {top + 4}Z", roof, 2.5)
    piece.path(f"M{x} {top - rise + 3}L{x + eaves - 3} {top + 2}L{x + eaves * 0.4} {top + 2}Z", shade(roof, 0.78))
    if door:
        piece.solid(f"M{x - 9} 0v-24a9 9 0 0 1 18 0v24Z", "#6b4423", 2)
    for index in range(windows):
        wx = x - half * 0.6 + index * (half * 1.2) / max(windows - 1, 1) if windows > 1 else x
        if door and abs(wx - x) < 14:
            continue
        piece.solid(f"M{wx - 7} {top + height * 0.3}h14v14h-14Z", WINDOW, 1.5)
    return piece


def banner(piece, x, y, colour):
    piece.line(f"M{x} {y}v-34", 2.5, EDGE)
    piece.solid(f"M{x} {y - 34}h22l-6 8l6 8h-22Z", colour, 1.5)


def town_hall():
    return castle(RED_ROOF, grand=True)


def wall_gate():
    piece = Piece(110, 130, 110, 24)
    shadow(piece, 100)
    wall(piece, (-100, 0), (-40, 0), 54, 0.9)
    wall(piece, (40, 0), (100, 0), 54, 0.9)
    for x in (-40, 40):
        tower(piece, x, 2, 20, 84, SLATE, True)
    piece.solid("M-22 0v-40a22 22 0 0 1 44 0v40Z", "#4a3020", 2.5)
    for y in (-8, -18, -28):
        piece.line(f"M-20 {y}H20", 1.5, "#2b1b12", 0.6)
    return piece


def arrow_tower():
    piece = Piece(70, 190, 70, 20)
    shadow(piece, 56)
    tower(piece, 0, 0, 30, 120, RED_ROOF, True)
    piece.solid("M-36 -120h72v-12h-72Z", STONE, 2)
    for x in (-30, -12, 6, 24):
        piece.solid(f"M{x} -132v-8h8v8Z", STONE, 1.5)
    return piece


def watch_tower():
    piece = Piece(60, 200, 60, 18)
    shadow(piece, 44)
    for side in (-1, 1):
        piece.line(f"M{side * 34} 0L{side * 14} -130", 7, EDGE).line(f"M{side * 34} 0L{side * 14} -130", 5, TIMBER)
    piece.line("M-28 -40H28M-22 -86H22", 4, TIMBER)
    piece.solid("M-30 -130h60v-26h-60Z", "#a97848", 2)
    piece.solid("M-38 -154L0 -186L38 -154Z", BLUE_ROOF, 2)
    piece.circle(5, WINDOW, 0, -143)
    return piece


def storehouse():
    """A stone-footed warehouse with a wide plank door, a hoist under its gable and goods stacked beside it."""
    piece = Piece(110, 150, 110, 20)
    shadow(piece, 100)
    piece.solid("M-92 0v-12h184v12Z", STONE, 2)
    house(piece, 0, 176, 70, RED_ROOF, "#e3cf9f", door=False, windows=2, roof_height=54)
    piece.solid("M-28 0v-48h56v48Z", "#7a4d2a", 2)
    for x in (-14, 0, 14):
        piece.line(f"M{x} 0V-48", 1.5, EDGE, 0.6)
    piece.line("M-30 -48h60", 3, TIMBER)
    piece.line("M0 -96v-10", 4, TIMBER).line("M0 -86v12", 1.5, EDGE)
    piece.solid("M-7 -74h14l-2 14h-10Z", "#d8c08a", 1.5)
    piece.solid("M-100 0v-26h28v26Z", "#b07f4a", 2).line("M-100 -13h28M-86 0v-26", 1.5, EDGE, 0.6)
    piece.solid("M-96 -26v-20h22v20Z", "#c99a62", 2).line("M-96 -36h22", 1.5, EDGE, 0.6)
    piece.solid("M70 0v-28q14 -5 28 0v28q-14 5 -28 0Z", "#9a6a3a", 2)
    piece.line("M70 -9h28M70 -19h28", 1.5, EDGE, 0.6)
    return piece


def pub():
    piece = Piece(100, 150, 100, 20)
    shadow(piece, 90)
    house(piece, -10, 150, 70, GREEN_ROOF, windows=3)
    piece.line("M62 -70h22", 3, EDGE)
    piece.solid("M74 -70v-4h-10v24h20v-24h-10Z", "#e0a43a", 1.5)
    piece.solid("M58 -40q0 -14 14 -14t14 14v12h-28Z", "#f6d889", 1.5)
    return piece


def shop(roof, awning):
    piece = Piece(100, 150, 100, 20)
    shadow(piece, 90)
    house(piece, 0, 160, 70, roof, windows=2)
    for index in range(6):
        x = -80 + index * 27
        piece.solid(f"M{x} -52h27v14q-13.5 8 -27 0Z", awning if index % 2 else PLASTER, 1.5)
    return piece


def event_centre():
    piece = Piece(110, 170, 110, 20)
    shadow(piece, 100)
    piece.solid("M-96 0V-60Q0 -76 96 -60V0Z", "#f3e2b0", 2.5)
    for index in range(8):
        x = -96 + index * 24
        piece.solid(f"M{x} -60L0 -150L{x + 24} -62Z", RED_ROOF if index % 2 else "#f7f1e0", 1.5)
    banner(piece, 0, -150, "#f2c14e")
    piece.solid("M-16 0v-34a16 16 0 0 1 32 0v34Z", "#6b4423", 2)
    return piece


def expedition():
    piece = Piece(110, 170, 110, 24)
    piece.path("M-110 6H110V24H-110Z", "#3f7fb8", opacity=0.5)
    piece.solid("M-90 -6Q0 24 90 -6L76 -30H-76Z", "#8a5a32", 2.5)
    piece.line("M0 -30V-150", 5, EDGE).line("M0 -30V-150", 3, TIMBER)
    piece.solid("M4 -146Q60 -100 4 -46Z", "#f7f1e0", 2)
    piece.solid("M-4 -130Q-44 -96 -4 -58Z", "#efe3c6", 2)
    banner(piece, 0, -150, "#3f6fa8")
    return piece


def academy():
    piece = Piece(100, 170, 100, 20)
    shadow(piece, 90)
    piece.solid("M-86 0V-74H86V0Z", "#eae3d3", 2.5)
    for x in (-68, -34, 0, 34, 68):
        piece.solid(f"M{x - 6} 0V-74h12V0Z", "#fbf7ec", 1.5)
    piece.solid("M-96 -74L0 -126L96 -74Z", BLUE_ROOF, 2.5)
    piece.circle(12, WINDOW, 0, -96, stroke=EDGE, line=2)
    return piece


def forge():
    piece = Piece(100, 160, 100, 20)
    shadow(piece, 90)
    house(piece, -16, 130, 64, SLATE, "#9a8a7a", windows=2)
    piece.solid("M56 -40v-90h24v90Z", "#7a6a5a", 2)
    for index, radius in enumerate((10, 13, 16)):
        piece.circle(radius, "#b9b3ab", 68 + index * 6, -140 - index * 18, opacity=0.7)
    piece.solid("M60 0l6 -26h28l6 26Z", "#3d3d46", 2)
    return piece


def trap_works():
    piece = Piece(100, 150, 100, 20)
    shadow(piece, 90)
    house(piece, 0, 150, 62, "#6a4a3a", "#b89a72", windows=2)
    for x in (-60, -30, 30, 60):
        piece.solid(f"M{x - 8} 0L{x} -22L{x + 8} 0Z", "#c8c8d0", 1.5)
    return piece


def wishing_pool():
    piece = Piece(100, 150, 100, 30)
    shadow(piece, 90, 22)
    piece.blob(0, -6, 84, 30, "#9aa0a8")
    piece.ellipse(0, -10, 70, 22, "#4aa3df")
    piece.ellipse(-20, -14, 24, 6, "#bfe6ff", opacity=0.7)
    piece.solid("M-8 -12v-70h16v70Z", STONE, 2)
    piece.blob(0, -86, 26, 10, STONE, 2)
    for x, height in ((-14, 40), (0, 58), (14, 40)):
        piece.line(f"M0 -92Q{x} {-92 - height} {x * 3} -30", 3, "#8fd3ff", 0.9)
    return piece


def embassy():
    piece = Piece(100, 170, 100, 20)
    shadow(piece, 90)
    house(piece, 0, 170, 74, PURPLE_ROOF, windows=3)
    banner(piece, -60, -112, "#f2c14e")
    banner(piece, 40, -112, "#b8453a")
    return piece


def market():
    piece = Piece(100, 140, 100, 20)
    shadow(piece, 90)
    for x, colour in ((-54, RED_ROOF), (0, "#f2c14e"), (54, BLUE_ROOF)):
        piece.solid(f"M{x - 24} 0v-40h48v40Z", "#c99a62", 2)
        piece.solid(f"M{x - 30} -40L{x} -74L{x + 30} -40Z", colour, 2)
        piece.blob(x, -14, 14, 8, "#e6c67a", 1.5)
    return piece


def war_hall():
    piece = Piece(110, 170, 110, 20)
    shadow(piece, 100)
    house(piece, 0, 190, 80, "#8f2f2a", "#d8cbb0", windows=4, roof_height=72)
    piece.solid("M-16 -80l16 -22l16 22Z", "#f2c14e", 1.5)
    for x in (-84, 84):
        banner(piece, x, -80, "#8f2f2a")
    return piece


def tents(colour):
    piece = Piece(100, 130, 100, 20)
    shadow(piece, 90)
    for x, size in ((-50, 44), (50, 44), (0, 58)):
        piece.solid(f"M{x - size} 0L{x} {-size * 1.5}L{x + size} 0Z", colour, 2.5)
        piece.solid(f"M{x - 8} 0L{x} {-size * 0.7}L{x + 8} 0Z", shade(colour, 0.55), 1.5)
    banner(piece, 0, -87, "#f2c14e")
    return piece


def stables():
    piece = Piece(100, 140, 100, 20)
    shadow(piece, 90)
    house(piece, 0, 170, 56, THATCH, "#a9784a", door=False, windows=0, roof_height=46)
    for x in (-54, 0, 54):
        piece.solid(f"M{x - 18} 0v-36h36v36Z", "#6b4423", 2).line(f"M{x - 18} -18h36", 2, EDGE, 0.6)
    piece.line("M-96 0v-20H96V0", 3, TIMBER)
    return piece


def aerie():
    piece = Piece(100, 190, 100, 20)
    shadow(piece, 80)
    piece.solid("M-70 0L-40 -110H40L70 0Z", "#8d8478", 2.5)
    piece.path("M-30 -110L-60 0H-70L-40 -110Z", EDGE, opacity=0.15)
    piece.blob(0, -118, 50, 16, "#a97848")
    for x in (-36, -12, 12, 36):
        piece.line(f"M{x} -124l6 -12", 3, "#6b4423")
    piece.solid("M0 -160q22 -14 40 4q-20 -4 -40 10q-20 -14 -40 -10q18 -18 40 -4Z", "#3d2a1a", 2)
    return piece


def workshop():
    piece = Piece(100, 150, 100, 20)
    shadow(piece, 90)
    house(piece, -20, 130, 60, SLATE, "#b89a72", windows=2)
    piece.circle(30, "#8a5a32", 62, -34, stroke=EDGE, line=2.5)
    piece.circle(12, "#c99a62", 62, -34, stroke=EDGE, line=2)
    for angle in range(0, 360, 45):
        dx, dy = 26 * math.cos(math.radians(angle)), 26 * math.sin(math.radians(angle))
        piece.line(f"M62 -34l{dx:.1f} {dy:.1f}", 3, EDGE)
    return piece


def barracks():
    return tents("#9a3a30")


def hospital():
    piece = Piece(80, 130, 80, 18)
    shadow(piece, 70)
    house(piece, 0, 130, 58, "#f7f1e0", "#ffffff", windows=2)
    piece.solid("M-8 -96h16v10h10v16h-10v10h-16v-10h-10v-16h10Z", "#d8403a", 1.5)
    return piece


def field(crop, full):
    """A patch of ground for the yards, 150 wide."""
    piece = Piece(80, 120, 80, 14)
    piece.solid("M-72 0L-60 -56H60L72 0Z", "#8b6a3e", 2)
    for row in range(4):
        y = -8 - row * 13
        piece.line(f"M{-66 + row * 3} {y}H{66 - row * 3}", 4, shade("#8b6a3e", 0.8))
    crop(piece, full)
    return piece


def corn(piece, full):
    for row in range(4):
        y = -10 - row * 13
        for x in range(-56 + row * 3, 60 - row * 3, 14):
            piece.line(f"M{x} {y}v-12", 3, "#3f7a2e")
            if full:
                piece.blob(x + 2, y - 14, 3, 5, "#f2c14e", 1)
    house(piece, 46, 40, 26, RED_ROOF, "#d9b07a", door=False, windows=0)


def logs(piece, full):
    for row, count in enumerate((4, 3, 2) if full else (3, 2)):
        for index in range(count):
            x = -40 + index * 24 + row * 12
            piece.circle(11, "#b07f4a", x, -14 - row * 20, stroke=EDGE, line=2)
            piece.circle(5, "#e0b67a", x, -14 - row * 20)
    house(piece, 44, 44, 30, THATCH, TIMBER, door=False, windows=0)


def rocks(colour):
    def draw(piece, full):
        piece.solid("M-60 0Q-50 -70 0 -76Q50 -70 60 0Z", "#8d8478", 2.5)
        piece.solid("M-16 0v-26a16 16 0 0 1 32 0v26Z", "#2b1b12", 2)
        for x, y in ((-30, -40), (24, -48), (-6, -58)) if full else ((-30, -40), (24, -48)):
            piece.diamond(x, y, 8, colour, stroke=EDGE, line=1.5)
        piece.solid("M26 0l6 -14h22l6 14Z", "#6b4423", 1.5)

    return draw


def plot(width=170, depth=70):
    """An empty building site."""
    piece = Picture(width, depth)
    piece.ellipse(width / 2, depth / 2, width / 2 - 2, depth / 2 - 2, "#b99560", stroke="#8a6a3e", line=2)
    piece.ellipse(width / 2, depth / 2, width / 2 - 12, depth / 2 - 10, "#c9a870")
    chance = random.Random(width)
    for _ in range(6):
        piece.circle(chance.uniform(2, 4), "#8a6a3e", chance.uniform(20, width - 20), chance.uniform(14, depth - 14))
    return piece


def fence(width=480, height=90):
    """The barrier of a locked area."""
    piece = Picture(width, height)
    for y in (height * 0.35, height * 0.7):
        piece.rect(4, y, width - 8, 10, "#8a5a32", 3, stroke=EDGE, line=2)
    for x in range(10, width - 10, 32):
        piece.path(f"M{x} {height - 2}V14l8 -10l8 10V{height - 2}Z", "#b07f4a", stroke=EDGE, line=2)
    return piece


def tree(colour="#3f7a3a", height=90):
    piece = Picture(70, height)
    piece.ellipse(35, height - 6, 24, 6, "#1c2a12", opacity=0.25)
    piece.rect(31, height - 30, 8, 26, "#6b4423", stroke=EDGE, line=1.5)
    for index, (y, radius) in enumerate(((height - 40, 26), (height - 58, 22), (height - 72, 15))):
        piece.circle(radius, shade(colour, 1 - index * 0.1 + 0.1), 35, y, stroke=EDGE, line=1.5)
    return piece


def pine(height=100):
    piece = Picture(60, height)
    piece.ellipse(30, height - 5, 20, 5, "#1c2a12", opacity=0.25)
    piece.rect(26, height - 18, 8, 14, "#6b4423")
    for tier in range(3):
        top, half = (height - 16) * tier * 0.28, 14 + tier * 7
        piece.path(f"M30 {top + 2}l{half} {height * 0.42}h{-2 * half}Z", shade("#2f6a44", 1 - tier * 0.08),
                   stroke=EDGE, line=1.5)
    return piece


def bush():
    piece = Picture(60, 36)
    for x, y, radius in ((18, 22, 14), (40, 22, 14), (29, 14, 14)):
        piece.circle(radius, "#4f8a3a", x, y, stroke=EDGE, line=1.5)
    return piece


def flowers():
    piece = Picture(48, 28)
    chance = random.Random(5)
    for _ in range(7):
        x, y = chance.uniform(6, 42), chance.uniform(8, 22)
        piece.path(f"M{x} {y}v6", None, stroke="#3f7a2e", line=1.5)
        piece.circle(3, chance.choice(("#f2c14e", "#f7f1e0", "#d8603a", "#b06ad8")), x, y)
    return piece


def grass():
    """A tile of the meadow, which lies over and over."""
    piece = Picture(256, 256)
    piece.rect(0, 0, 256, 256, GROUND)
    chance = random.Random(11)
    for _ in range(60):
        x, y = chance.uniform(0, 250), chance.uniform(0, 250)
        piece.path(f"M{x} {y}l3 -9l2 9l3 -7l1 7Z", chance.choice(("#5f9043", "#7db15a", "#669a48")))
    return piece


def water():
    """A tile of the river."""
    piece = Picture(128, 128)
    piece.rect(0, 0, 128, 128, "#3f7fb8")
    for y in (20, 60, 100):
        piece.path(f"M10 {y}q12 -8 24 0t24 0M70 {y + 18}q12 -8 24 0t24 0", None, stroke="#8fc3ee", line=3,
                   opacity=0.7)
    return piece


def bonfire():
    piece = Piece(50, 90, 50, 10)
    for angle in (-30, 30, 0):
        piece.line(f"M0 -6L{50 * math.sin(math.radians(angle)):.1f} {-6 + 10 * abs(math.sin(math.radians(angle)))}",
                   7, "#6b4423")
    piece.solid("M-28 -6Q-30 -50 -6 -80Q-4 -50 10 -60Q30 -40 28 -6Z", "#e8562a", 2)
    piece.path("M-16 -8Q-16 -36 0 -52Q4 -30 16 -30Q18 -18 16 -8Z", "#f7c84a")
    return piece


def notice_board():
    piece = Piece(50, 110, 50, 8)
    for x in (-36, 36):
        piece.line(f"M{x} 0V-80", 5, EDGE).line(f"M{x} 0V-80", 3, TIMBER)
    piece.solid("M-44 -40v-50h88v50Z", "#c99a62", 2.5)
    for x, y, colour in ((-32, -84, PLASTER), (-2, -80, "#f7f1e0"), (-24, -60, "#f2e0a0")):
        piece.solid(f"M{x} {y}h26v18h-26Z", colour, 1.2)
    piece.solid("M-50 -90L0 -106L50 -90Z", RED_ROOF, 2)
    return piece


def wall_stretch():
    """A stretch of the city wall, seen from the front, that joins the next one."""
    piece = Piece(0, 84, 240, 10)
    wall(piece, (0, 0), (240, 0), 56, 0.92)
    return piece


def wall_side():
    """A stretch of a side wall, seen from above its walk."""
    piece = Picture(56, 240)
    piece.rect(6, 0, 44, 240, shade(STONE, 0.85), stroke=EDGE, line=2)
    piece.rect(14, 0, 28, 240, shade(STONE, 0.7))
    for y in range(6, 240, 24):
        piece.rect(2, y, 10, 12, STONE, stroke=EDGE, line=1.5).rect(44, y, 10, 12, STONE, stroke=EDGE, line=1.5)
    return piece


def corner_tower():
    piece = Piece(40, 130, 40, 12)
    tower(piece, 0, 0, 30, 86, SLATE, True)
    return piece


def scaffold():
    """Poles and planks around a building at work."""
    piece = Piece(85, 116, 85, 4)
    for x in (-76, -26, 26, 76):
        piece.line(f"M{x} 0V-112", 6, EDGE).line(f"M{x} 0V-112", 4, "#c99a62")
    for y in (-36, -76):
        piece.solid(f"M-84 {y}h168v-8h-168Z", "#b07f4a", 2)
    piece.line("M-76 -36L-26 -76M26 -36L76 -76", 3, "#a97848")
    return piece


def army_flag():
    piece = Piece(30, 130, 40, 6)
    piece.blob(0, 0, 16, 5, "#8d8478", 1.5)
    piece.line("M0 0V-124", 6, EDGE).line("M0 0V-124", 4, "#d9cfb8")
    piece.solid("M2 -122q18 -6 34 2q-8 12 0 26q-16 -8 -34 -2Z", "#b8453a", 2)
    piece.path("M12 -110l6 -6l6 6l-6 8Z", "#f2c14e")
    return piece


def campaign_camp():
    piece = tents("#3f6fa8")
    return piece


BUILDINGS = {
    "town_hall": town_hall,
    "wall": wall_gate,
    "tower": arrow_tower,
    "watch_tower": watch_tower,
    "storehouse": storehouse,
    "pub": pub,
    "token_shop": lambda: shop(PURPLE_ROOF, "#7c4f9a"),
    "event_centre": event_centre,
    "expedition": expedition,
    "academy": academy,
    "forge": forge,
    "trap_works": trap_works,
    "wishing_pool": wishing_pool,
    "embassy": embassy,
    "market": market,
    "war_hall": war_hall,
    "foot_camp": lambda: tents("#b8453a"),
    "stables": stables,
    "aerie": aerie,
    "workshop": workshop,
    "barracks": barracks,
    "hospital": hospital,
    "campaign": campaign_camp,
}

FIELDS = {
    "farm": corn,
    "sawmill": logs,
    "iron_mine": rocks("#6d7b8c"),
    "silver_mine": rocks("#dfe8f2"),
}


def main(output: Path):
    folder = output / "city"
    for name, draw in BUILDINGS.items():
        write(folder / f"{name}.svg", draw().svg())
    for name, crop in FIELDS.items():
        write(folder / f"{name}.svg", field(crop, False).svg())
        write(folder / f"{name}_full.svg", field(crop, True).svg())
    for name, picture in (("site", plot()), ("field_site", plot(150, 60)), ("fence", fence()), ("tree", tree()),
                          ("tree_light", tree("#5f9a3a", 80)), ("pine", pine()), ("bush", bush()),
                          ("flowers", flowers()), ("grass", grass()), ("water", water()), ("bonfire", bonfire()),
                          ("notice_board", notice_board()), ("wall_stretch", wall_stretch()),
                          ("wall_side", wall_side()), ("corner_tower", corner_tower()), ("scaffold", scaffold()), ("army_flag", army_flag())):
        write(folder / f"{name}.svg", picture.svg())


if __name__ == "__main__":
    main(Path(sys.argv[1]))
