"""Castles, drawn from the front and a little above, with the middle of their ground at (0, 0)."""

from _picture import shade
from _rig import EDGE, Piece

STONE = "#d9cfb8"
WINDOW = "#ffd977"


def tower(piece, x, y, radius, height, roof, flag=False):
    top, curve = y - height, radius * 0.45
    piece.solid(f"M{x - radius} {top}V{y}q{radius} {curve * 2} {radius * 2} 0V{top}Z", STONE, 2)
    piece.path(f"M{x + radius * 0.3} {top}V{y + curve * 0.8}L{x + radius - 1} {y}V{top}Z", EDGE, opacity=0.18)
    piece.solid(f"M{x - 3} {top + 26}v-7a3 4 0 0 1 6 0v7Z", WINDOW, 1.5)

    eaves, tip = radius * 1.3, top - radius * 2.3
    if flag:
        piece.line(f"M{x} {tip}v-20", 2, EDGE).solid(f"M{x} {tip - 20}q9 -2 20 5q-11 1 -20 6Z", "#f2c14e", 1.5)
    piece.solid(f"M{x - eaves} {top}q{eaves} {curve * 2} {eaves * 2} 0L{x} {tip}Z", roof, 2)
    piece.path(f"M{x} {tip + 3}L{x + eaves - 2} {top}L{x + eaves * 0.25} {top + curve * 0.85}Z", shade(roof, 0.75))


def wall(piece, start, end, height, light):
    """A stretch of battlemented wall between two points of the ground, left to right."""
    (x0, y0), (x1, y1) = start, end
    notches = max(round((x1 - x0) / 14), 1) * 2 + 1
    outline = f"M{x0} {y0}"
    for index in range(notches):
        rise = height + (0 if index % 2 else 6)
        for share in (index / notches, (index + 1) / notches):
            outline += f"L{x0 + (x1 - x0) * share:.1f} {y0 + (y1 - y0) * share - rise:.1f}"
    piece.solid(f"{outline}L{x1} {y1}Z", shade(STONE, light), 2)
    for rise in (height / 3, height * 2 / 3):
        piece.line(f"M{x0} {y0 - rise:.1f}L{x1} {y1 - rise:.1f}", 1, EDGE, 0.2)


def castle(roof, grand=False):
    piece = Piece(120, 200, 120, 60)
    piece.ellipse(0, 18, 108, 32, "#1c2a12", opacity=0.25)
    piece.path("M-84 0L-44 -34H44L84 0L30 32H-30Z", "#b9a273")
    wall(piece, (-84, 0), (-44, -34), 26, 0.72)
    wall(piece, (44, -34), (84, 0), 26, 0.85)
    for x in (-46, 46):
        tower(piece, x, -32, 13, 74 if grand else 50, roof, grand)
    tower(piece, 0, -30, 20, 96 if grand else 80, roof, True)
    wall(piece, (-36, -4), (36, -4), 58, 0.97)
    for x in (-22, 0, 22):
        piece.solid(f"M{x - 4} -36v-10a4 5 0 0 1 8 0v10Z", WINDOW, 1.5)
    for x in (-84, 84):
        tower(piece, x, 2, 15, 48, roof)
    wall(piece, (-74, 9), (-30, 32), 26, 0.95)
    wall(piece, (30, 32), (74, 9), 26, 0.78)
    wall(piece, (-30, 34), (30, 34), 34, 0.9)
    piece.solid("M-11 34v-14a11 12 0 0 1 22 0v14Z", "#6b4423", 2).line("M0 9V34", 1.5, EDGE)
    for x in (-32, 32):
        tower(piece, x, 34, 12, 44, roof)
    return piece
