"""Draws the heroes' portraits and the world map's figures and places, into model/."""

import sys
from dataclasses import dataclass, replace
from pathlib import Path

from _buildings import castle
from _picture import Picture, shade, star_outline, write
from _rig import EDGE, Bone, Move, Piece, write_model, write_skeleton

STEEL, GOLD, WOOD, LEATHER, BONE = "#c5d0da", "#f2c14e", "#94623a", "#5d3b22", "#f4ead2"
RED, BLUE, GREEN, PURPLE = "#c0392f", "#3470b5", "#4c9440", "#7b4bb0"
MAP_SCALE = 0.34
PORTRAIT_SCALE = 1.9


@dataclass
class Person:
    cloth: str
    hat: str
    weapon: str
    skin: str = "#f6cda4"
    hair: str = "#6b4226"
    armour: bool = False
    shield: bool = False
    cape: str = None
    beard: bool = False
    long_hair: bool = False
    robe: bool = False


def put_on_hat(piece, who):
    dome = "M-42 -48C-44 -96 44 -96 42 -48Q0 -60 -42 -48Z"
    fringe = "M-41 -34C-52 -96 52 -96 41 -38Q34 -56 16 -60Q-4 -46 -30 -52Z"
    if who.hat == "helmet":
        piece.solid("M0 -82C-2 -116 -44 -118 -52 -84C-36 -96 -20 -92 -10 -80Z", who.cape or who.cloth)
        piece.solid("M-43 -20V-48C-44 -96 44 -96 43 -48V-22L34 -26V-50Q4 -58 -28 -50V-24Z", STEEL)
        piece.stick("M-41 -53Q2 -64 41 -53", 4, GOLD).line("M-26 -70Q-16 -79 -2 -79", 4, "#fff", 0.7)
    elif who.hat == "hood":
        piece.solid("M-36 -4C-60 -30 -52 -80 -20 -86L-34 -102C40 -98 62 -44 38 -6C44 -76 -40 -76 -30 -14Z", who.cloth)
    elif who.hat == "pointed":
        piece.solid("M-32 -62C-20 -90 -14 -112 -34 -122C6 -124 20 -90 32 -62Z", who.cloth)
        piece.blob(0, -60, 56, 11, shade(who.cloth, 0.8)).stick("M-26 -70Q0 -64 27 -70", 4, GOLD)
    elif who.hat == "crown":
        piece.solid(fringe, who.hair).solid("M-26 -72L-32 -102L-14 -88L0 -108L14 -88L32 -102L26 -72Q0 -79 -26 -72Z", GOLD)
        piece.blob(0, -86, 4, 5, RED, 1.5)
    elif who.hat == "horns":
        for side in (-1, 1):
            piece.solid(f"M{30 * side} -58Q{62 * side} -62 {54 * side} -100Q{46 * side} -78 {24 * side} -74Z", BONE)
        piece.solid(dome, "#8d99a3" if who.armour else who.hair)
    elif who.hat == "flame":
        flame = "M-40 -44Q-60 -76 -40 -100Q-34 -84 -22 -86Q-26 -112 2 -124Q0 -98 18 -92Q28 -96 30 -110Q58 -78 40 -44"
        piece.solid(f"{flame}Q0 -70 -40 -44Z", "#f57f20")
        piece.path("M-24 -58Q-28 -76 -12 -76Q-12 -92 -4 -98Q0 -78 22 -80Q30 -68 24 -57Q0 -66 -24 -58Z", "#ffd84d")
    elif who.hat == "straw":
        piece.solid("M-58 -52L0 -92L58 -52Q0 -42 -58 -52Z", "#e3c26b")
    else:
        piece.solid(fringe, who.hair).stick("M-39 -58Q0 -72 39 -58", 4, who.cloth)


def head(who):
    piece = Piece(68, 128, 68, 44)
    if who.long_hair:
        piece.solid("M-40 -56C-58 -20 -56 10 -46 24Q-32 22 -24 2H26Q34 18 46 20C54 0 54 -24 40 -56Z", who.hair)
    piece.blob(0, -36, 40, 38, who.skin)
    for x in (-10, 20):
        piece.ellipse(x, -33, 4.5, 6.5, EDGE).ellipse(x + 1.5, -36, 1.6, 2, "#fff")
        piece.ellipse(x + (8 if x > 0 else -9), -21, 6, 3.5, "#e8705f", opacity=0.35)
    piece.line("M-17 -46L-4 -44M14 -44L27 -46", 2.5, shade(who.hair, 0.7))
    if who.beard:
        piece.solid("M-34 -22Q-14 -14 5 -23Q22 -14 37 -22C38 12 16 30 4 36C-12 28 -36 10 -34 -22Z", who.hair)
    piece.line("M-1 -14Q5 -10 11 -14", 2.5, EDGE)
    put_on_hat(piece, who)
    return piece


def torso(who):
    piece = Piece(44, 72, 44, 44)
    hem, flare = (36, 38) if who.robe else (10, 30)
    piece.solid(f"M-22 -64H22L26 -16L{flare} {hem}Q0 {hem + 9} {-flare} {hem}L-26 -16Z", who.cloth)
    piece.path(f"M12 -62H21L25 -16L{flare - 2} {hem - 1}L16 {hem + 2}Z", EDGE, opacity=0.18)
    piece.line(f"M{4 - flare} {hem - 4}Q0 {hem + 4} {flare - 4} {hem - 4}", 3, GOLD)
    if who.armour:
        piece.solid("M-22 -64H22L24 -30Q0 -12 -24 -30Z", STEEL).line("M-13 -52V-36", 4, "#fff", 0.7)
    piece.stick("M-24 -15Q0 -11 24 -15", 5, LEATHER)
    return piece.rect(-5, -19, 12, 12, GOLD, 2, stroke=EDGE, line=2)


def leg(who):
    piece = Piece(16, 12, 22, 50).stick("M0 0V28", 14, shade(who.cloth, 0.55))
    return piece.solid("M-10 22H10V32Q19 34 19 45H-11Z", LEATHER)


def hold_weapon(piece, who):
    """The hand is at (22, 24)."""
    if who.weapon == "sword":
        piece.solid("M19 10L32 -64L42 -78L46 -61L32 13Z", "#e9f0f6").line("M26 8L40 -62", 1.5, "#8d99a3")
        piece.stick("M24 14L20 38", 4, LEATHER).stick("M12 9L39 15", 4, GOLD)
    elif who.weapon == "lance":
        piece.stick("M17 62L38 -84", 4, WOOD).solid("M37 -76L68 -70L54 -61L64 -50L34 -54Z", who.cloth, 2)
        piece.solid("M30 -84L43 -116L47 -82L38 -77Z", STEEL)
    elif who.weapon == "bow":
        piece.line("M8 -40L2 66", 1.5, BONE).stick("M8 -40Q52 -6 26 22Q40 50 2 66", 4, WOOD)
    elif who.weapon == "staff":
        piece.stick("M19 74L34 -66", 5, WOOD).ellipse(36, -80, 22, 22, "#aef3ff", opacity=0.3)
        piece.blob(36, -80, 12, 12, "#6fdcf5").ellipse(32, -84, 4, 3, "#fff").stick("M24 -72Q33 -60 47 -70", 3, GOLD)
    elif who.weapon == "hammer":
        piece.stick("M19 44L36 -40", 5, WOOD).solid("M14 -64L64 -54L58 -24L8 -34Z", "#8d99a3")
        piece.line("M36 -57L31 -32", 7, GOLD)
    elif who.weapon == "club":
        piece.solid("M16 38L24 -36C30 -66 60 -58 52 -28L25 41Z", WOOD).line("M36 -42L34 -26", 3, shade(WOOD, 0.6))
    elif who.weapon == "fire":
        piece.solid("M34 12C8 6 16 -20 28 -30Q30 -20 36 -20Q34 -36 46 -46C46 -26 66 4 34 12Z", "#f57f20", 2)
        piece.path("M35 7C22 2 30 -10 38 -16C42 -8 48 2 35 7Z", "#ffe680")


def arm(who, side):
    piece = Piece(48, 120, 72, 82) if side > 0 else Piece(48, 18, 20, 64)
    hand = (22, 24) if side > 0 else (-12, 30)
    piece.stick("M0 0L{} {}".format(*hand), 13, shade(who.cloth, 0.85))
    if side > 0:
        hold_weapon(piece, who)
    piece.blob(*hand, 8, 8, who.skin)
    if who.armour:
        piece.blob(side * 2, 0, 14, 11, STEEL)
    if side < 0 and who.shield:
        piece.solid("M-40 4Q-14 -6 12 4C14 34 2 50 -14 60C-30 50 -42 34 -40 4Z", GOLD)
        piece.path("M-34 9Q-14 1 6 9C7 32 -2 45 -14 53C-26 45 -35 32 -34 9Z", who.cloth).diamond(-14, 25, 11, BONE)
    return piece


def person(who, parent, x=0, y=0, scale=1, riding=False):
    bones = [Bone("person", parent, x, y, scale=scale)]
    if who.cape:
        cape = Piece(68, 8, 44, 100).solid("M-20 0H22L38 84Q-10 98 -62 80Q-38 44 -20 0Z", who.cape)
        bones.append(Bone("cape", "person", 0, 106, cape.path("M-12 10H20L34 81Q6 88 -24 86Z", EDGE, opacity=0.25)))
    if not riding:
        bones.append(Bone("leg_far", "person", 12, 46, leg(who)))
    return bones + [
        Bone("seat" if riding else "leg_near", "person", -4 if riding else -13, 46, leg(who)),
        Bone("torso", "person", 0, 46, torso(who)),
        Bone("head", "person", 0, 104, head(who)),
        Bone("off_arm", "person", -24, 98, arm(who, -1)),
        Bone("arm", "person", 25, 98, arm(who, 1)),
    ]


def beast(coat, kind):
    mane = shade(coat, 0.5)
    body = Piece(104, 96, 128, 44)
    if kind == "horse":
        body.solid("M-56 -16C-96 -22 -84 20 -98 38C-66 34 -70 8 -54 2Z", mane)
        body.solid("M20 -22C28 -60 48 -86 72 -82L56 -20Z", mane)
        body.solid("M28 -18L58 -72L64 -92L75 -74L112 -46C118 -30 100 -24 92 -30L74 -38L60 10Z", coat)
        body.blob(0, 0, 64, 32, coat).ellipse(82, -56, 3.5, 4.5, EDGE).line("M98 -53L89 -33", 3, LEATHER)
    else:
        tail = "M-54 -14Q-84 -14 -98 -44Q-104 0 -58 8Z" if kind == "wolf" else "M-58 -10Q-82 -14 -80 14Q-72 -2 -58 0Z"
        body.solid(tail, mane).blob(0, 0, 64, 32 if kind == "wolf" else 38, coat)
        body.path("M-40 -24Q0 -44 40 -26L30 -14L18 -22L6 -10L-8 -20L-22 -12Z", mane)
        body.solid("M48 -36L52 -66L72 -44Z", mane).blob(68, -18, 30, 27, coat)
        body.solid("M84 -26L114 -16Q120 2 104 4L78 4Z", shade(coat, 1.3)).ellipse(113, -12, 5, 5, EDGE)
        body.ellipse(78, -25, 3.5, 4.5, EDGE).line("M70 -35L85 -30", 2.5, EDGE)
        if kind == "boar":
            body.solid("M90 2Q108 -2 106 -30Q98 -12 86 -8Z", BONE, 2)
    if kind == "pack":
        body.solid("M62 -42Q58 -68 84 -74Q72 -58 76 -42Z", BONE, 2)
        body.solid("M-40 -30H26V14Q-7 24 -40 14Z", RED).blob(-8, -48, 34, 22, "#dcc08a").line("M-8 -70V18", 4, LEATHER)

    def limb(colour):
        return Piece(16, 12, 16, 52).stick("M0 0V38", 13, colour).solid("M-9 36H9L11 47H-10Z", mane)

    far, near = limb(shade(coat, 0.75)), limb(coat)
    return [
        Bone("leg_far", "body", 46, 48, far),
        Bone("hind_far", "body", -28, 48, far),
        Bone("leg_near", "body", 30, 46, near),
        Bone("hind_near", "body", -44, 46, near),
        Bone("trunk", "body", 0, 68, body),
    ]


def flier(coat, scaly):
    body = Piece(124, 76, 124, 56)
    if scaly:
        body.solid("M-40 -12Q-84 6 -104 -30L-120 -22L-112 -56L-88 -40L-98 -34Q-100 34 -36 20Z", coat)
        body.solid("M56 -52L40 -72L72 -58Z", BONE, 2)
        body.solid("M24 -16Q44 -30 52 -52Q76 -68 92 -48L118 -40Q122 -22 96 -22L74 -22Q66 10 40 18Z", coat)
    else:
        body.solid("M-40 -12L-104 -12L-92 2L-106 14L-88 18L-94 32L-36 20Z", BONE)
        body.solid("M26 -18Q44 -30 52 -50Q76 -68 94 -46L92 -26Q70 -20 66 4L50 -2L44 14Z", BONE)
        body.solid("M90 -50Q120 -48 114 -22Q104 -32 90 -28Z", GOLD)
    body.stick("M-14 22L-20 44H-6M14 22L10 44H24", 5, shade(coat, 0.7) if scaly else GOLD)
    body.blob(0, 2, 52, 28, coat).path("M-36 16Q4 36 44 10Q4 20 -36 16Z", shade(coat, 1.55))
    body.ellipse(80, -44, 3.5, 4.5, EDGE)

    def wing(colour):
        edge = "Q-88 -70 -92 -50Q-64 -54 -62 -26Q-38 -30 -30 4Z" if scaly else "L-88 -66L-96 -52L-68 -42L-72 -24L-30 4Z"
        piece = Piece(120, 104, 28, 12).solid(f"M16 0Q20 -60 -18 -94L-114 -88{edge}", colour)
        return piece.line("M-18 -90L-84 -54M-18 -90L-58 -30", 2, EDGE, 0.4)

    return [
        Bone("wing_far", "body", 26, 112, wing(shade(coat, 0.7)), 0.9),
        Bone("trunk", "body", 0, 100, body),
        Bone("wing", "body", -14, 104, wing(shade(coat, 1.2))),
    ]


def engine(cannon):
    wheel = Piece(30, 30, 30, 30).blob(0, 0, 26, 26, "#70787f").blob(0, 0, 20, 20, WOOD, 2)
    wheel.line("M-20 0H20M0 -20V20M-14 -14L14 14M14 -14L-14 14", 3, LEATHER).blob(0, 0, 5, 5, GOLD, 2)
    frame = Piece(84, 80, 84, 16).stick("M-4 0L20 -56L50 0", 9, shade(WOOD, 0.8)).stick("M-72 0H72", 16, WOOD)
    if cannon:
        top = Piece(76, 64, 92, 36).solid("M-46 -18L66 -52L76 -20L-34 28C-72 34 -78 -6 -46 -18Z", "#4a525c")
        top.stick("M64 -54L76 -18", 7, GOLD).line("M-40 -8L52 -38", 4, "#fff", 0.3)
    else:
        top = Piece(108, 100, 24, 20).stick("M10 6L-72 -50", 9, WOOD).blob(-78, -74, 18, 17, "#9a9a94")
        top.solid("M-102 -68H-54Q-56 -44 -78 -44T-102 -68Z", LEATHER)
    return [
        Bone("barrel" if cannon else "arm", "body", 10, 84 if cannon else 58, top),
        Bone("frame", "body", 0, 40, frame),
        Bone("wheel_front", "body", 46, 26, wheel),
        Bone("wheel_back", "body", -46, 26, wheel),
    ]


def standing(bones, breadth):
    shadow = Piece(breadth, 20, breadth, 20).ellipse(0, 0, breadth - 1, 17, "#10180a", opacity=0.3)
    return [Bone("shadow", piece=shadow), Bone("body"), *bones, Bone("fire", "body", 60, 110)]


def on_foot(who):
    return standing(person(who, "body"), 52)


def mounted(mount, who, seat=52):
    return standing(mount + person(who, "body", -4, seat, 0.85, riding=True), 84)


FLAP = {"wing.rotation": [14, -58, 14], "wing_far.rotation": [30, -36, 30]}
STRIDE, COUNTER_STRIDE = [-28, 28, -28], [28, -28, 28]
BREATHE = {"torso.y": [0, -2, 0], "head.y": [0, -3.5, 0], "arm.y": [0, -2.5, 0], "off_arm.y": [0, -2.5, 0]}
SWAY = {"arm.rotation": [0, 5, 0], "cape.rotation": [0, 5, 0]}
MOVES = {
    "idle": Move(1.4, {**BREATHE, **SWAY, **FLAP, "trunk.y": [0, -2, 0]}),
    "run": Move(
        0.6,
        {
            "body.y": [0, 6, 0, 6, 0],
            "leg_near.rotation": STRIDE,
            "leg_far.rotation": COUNTER_STRIDE,
            "hind_near.rotation": COUNTER_STRIDE,
            "hind_far.rotation": STRIDE,
            "arm.rotation": [16, 2, 16],
            "cape.rotation": [14, 24, 14],
            "wheel_front.rotation": [0, 180],
            "wheel_back.rotation": [0, 180],
            **FLAP,
        },
        linear=("wheel_front.rotation", "wheel_back.rotation"),
    ),
    "attack1": Move(
        0.9,
        {"arm.rotation": [0, -30, 80, 30, 0], "body.x": [0, -8, 20, 6, 0], "barrel.x": [0, 0, -18, -8, 0], **FLAP},
        events={"fire": 0.45},
    ),
    "attack2": Move(
        1.1,
        {"arm.rotation": [0, -45, 95, 40, 0], "body.y": [0, 22, 0, 0, 0], "barrel.x": [0, 0, -24, -8, 0], **FLAP},
        events={"fire": 0.55},
    ),
    "hit": Move(0.4, {"body.x": [0, -16, 0], "body.rotation": [0, -10, 0]}),
    "die": Move(0.9, {"body.rotation": [0, -80, -86], "body.opacity": [1, 1, 0], "shadow.opacity": [1, 1, 0]}),
}
PORTRAIT_MOVES = {"animation": Move(2.6, {**BREATHE, **SWAY, "head.rotation": [-1.5, 1.5, -1.5]})}

HEROES = {
    1001: Person(BLUE, "helmet", "sword", armour=True, shield=True, cape=RED),
    1002: Person(RED, "band", "lance", hair="#d9772b", armour=True, cape="#f0e2c0", long_hair=True),
    1003: Person(GREEN, "hood", "bow", hair="#f1d680", cape="#2f6330", long_hair=True),
    1004: Person("#a8692f", "horns", "hammer", hair="#b8502a", armour=True, beard=True),
    1005: Person("#3f8a72", "pointed", "staff", hair="#eeeae0", beard=True, robe=True),
    1006: Person("#454258", "hood", "sword", skin="#c98f62", hair="#221a18", cape="#8c2330"),
    1007: Person(PURPLE, "crown", "staff", hair="#e9e4f5", cape=BLUE, long_hair=True, robe=True),
    1008: Person("#7d1f1a", "flame", "fire", skin="#f0926a", hair="#7d1f1a", cape="#e2641f", robe=True),
}


def map_figures():
    """Each is (name, bones, size relative to a soldier)."""
    guard = Person(BLUE, "helmet", "sword", armour=True, shield=True)
    ranger = Person(GREEN, "hood", "bow")
    for hero_id, who in HEROES.items():
        yield f"hero_{hero_id}", mounted(beast("#f1ece2" if hero_id % 2 else "#5a4438", "horse"), who), 1.1
    yield "soldier_1", on_foot(guard), 1
    yield "soldier_2", mounted(beast("#a8703f", "horse"), replace(guard, weapon="lance", shield=False)), 1
    yield "soldier_3", mounted(flier("#8a5a33", scaly=False), replace(ranger, cloth=BLUE), 78), 1
    yield "soldier_4", standing(engine(cannon=False), 84), 1
    yield "soldier_5", on_foot(replace(ranger, weapon="lance", shield=True)), 1
    yield "soldier_6", mounted(beast("#7f8791", "wolf"), Person(RED, "horns", "sword", armour=True)), 1
    yield "soldier_7", mounted(flier("#4f7fc4", scaly=True), Person(PURPLE, "pointed", "staff"), 78), 1
    yield "soldier_8", standing(engine(cannon=True), 84), 1
    yield "monster_1", standing(beast("#7a5238", "boar"), 84), 1.5
    yield "monster_2", standing(beast("#8f98a3", "wolf"), 84), 1.5
    yield "monster_3", on_foot(Person("#7a5a34", "band", "lance", skin="#8cbf54", hair="#33421f")), 1.3
    yield "monster_4", on_foot(Person("#6b4a2b", "horns", "club", skin="#c4a15e", hair="#4a3320")), 1.9
    yield "monster_5", on_foot(Person("#5a2a2a", "hood", "sword", beard=True, hair="#2c201a", shield=True)), 1.5
    yield "monster_6", standing(flier(RED, scaly=True), 84), 2.1
    yield "scout", mounted(beast("#c49a62", "horse"), replace(ranger, weapon=None)), 1
    yield "trader", standing(beast("#c9a672", "pack"), 84), 1
    yield "gatherer", on_foot(Person("#b98a48", "straw", "hammer")), 1


def bust(who):
    """The hero's likeness for every icon of his: the portrait's own head over its shoulders, on a round ground."""
    size, scale = 128, 0.68
    picture = Picture(size, size).circle(size / 2 - 2, shade(who.cloth, 1.7), stroke=EDGE, line=3)
    # The head's pivot stands 58 above the torso's, as in the portrait; the tallest hat reaches 124 above the head's.
    top = 6 + 124 * scale
    for piece, below in ((torso(who), 58), (head(who), 0)):
        shapes = "".join(piece.shapes)
        picture.shapes.append(f'<g transform="translate({size / 2} {top + below * scale:.1f}) scale({scale})">{shapes}</g>')
    return picture


def write_platforms(output):
    """The dais that a hero's portrait stands on, and the sparks that rise in front of it."""
    dais = Piece(190, 56, 190, 84).solid("M-180 0V26A180 50 0 0 0 180 26V0Z", "#6f665a")
    dais.blob(0, 0, 180, 50, "#aca08a").ellipse(0, 0, 156, 41, "#8f8470", stroke=GOLD, line=3)
    ring = Piece(150, 44, 150, 44).ellipse(0, 0, 126, 32, "#5a4410", stroke="#ffd977", line=4)
    bones = [Bone("dais", piece=dais), Bone("ring", piece=ring, additive=True)]
    write_skeleton(output / "platform", bones, {"animation": Move(3, {"ring.opacity": [0.3, 0.9, 0.3]})})

    spark = Piece(0, 0, 28, 28).path(star_outline(14, 13, 3, 4), "#ffe9a8")
    bones, tracks = [], {}
    for index, x in enumerate((-150, -96, -44, 30, 84, 130)):
        name, wait = f"spark_{index}", index * 2 % 5
        bones.append(Bone(name, None, x, 0, spark, additive=True))
        tracks[f"{name}.y"] = [0] * wait + [0, 50, 100, 150] + [150] * (4 - wait)
        tracks[f"{name}.opacity"] = [0] * wait + [0, 1, 0.7, 0] + [0] * (4 - wait)
    write_skeleton(output / "sparks", bones, {"animation": Move(4, tracks, linear=tuple(tracks))})


def write_place(output, name, ground, icons=()):
    """A place that stands still: its own picture, and icons as (name, x, y, size)."""
    write(output / "model" / f"{name}.svg", ground.svg())
    sprites = [f'<Sprite picture="model/{name}.png" pos="{ground.centre[0]},{ground.centre[1]}"/>']
    sprites += [f'<Sprite picture="icon/map/{icon}.png" pos="{x},{y}" scale="{size / 128}"/>' for icon, x, y, size in icons]
    write(
        output / "model" / f"{name}.layout",
        f'<Panel size="160,120" anchor="0.5,0.3" pos="0,0"><Node pos="50%,30%">{"".join(sprites)}</Node></Panel>\n',
    )


def plot(colour):
    piece = Piece(88, 48, 88, 52).path("M-80 0V6L0 46L80 6V0Z", shade(colour, 0.6), stroke=shade(colour, 0.6), line=6)
    piece.path("M-80 0L0 -40L80 0L0 40Z", colour, stroke=colour, line=6)
    return piece.line("M-56 6L16 -30M-36 16L36 -20M-16 26L56 -10", 4, shade(colour, 0.85))


def write_places(output):
    write_place(output, "castle", castle(BLUE))
    write_place(output, "dominion", castle(RED, grand=True))
    fields = {"food": "#a67c3f", "wood": "#5d8a3a", "iron": "#8c8578", "silver": "#77808f", "training": "#c2a66b"}
    for kind, colour in fields.items():
        cluster = [(f"field_{kind}", *spot) for spot in ((0, 38, 58), (-34, 16, 46), (34, 16, 46), (0, 0, 42))]
        write_place(output, f"field_{kind}", plot(colour), cluster)
    write_place(output, "tent", plot("#9c8a58"), [("tent", 0, 24, 84)])
    write_place(output, "harbour", plot("#4b96c4"), [("harbour", 0, 24, 68)])


def main(output):
    for name, bones, size in map_figures():
        write_model(output, name, bones, MOVES, round(MAP_SCALE * size, 3))
    for hero_id, who in HEROES.items():
        bones = person(who, None, scale=PORTRAIT_SCALE)
        write_skeleton(output / "model" / "portrait" / str(hero_id), bones, PORTRAIT_MOVES)
        write(output / "icon" / "hero" / f"{hero_id}.svg", bust(who).svg())
    write_platforms(output / "model" / "portrait")
    write_places(output)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
