#!/usr/bin/env python3
"""Draws the program's colour cursors as 16 x 16 PNG pictures from the pixel maps below: '#' is ink, and
every clear pixel touching ink becomes a white rim that keeps the cursor visible on dark backgrounds. Run it
here after changing a map; the pictures are committed and cursors.rdef gives each its hot spot.
"""
import struct
import zlib

INK, RIM = (16, 16, 16, 255), (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

ARROW = [
    "................",
    ".#..............",
    ".##.............",
    ".###............",
    ".####...........",
    ".#####..........",
    ".######.........",
    ".#######........",
    ".########.......",
    ".#########......",
    ".#####..........",
    ".##.##..........",
    ".#...##.........",
    ".....##.........",
    "......##........",
]

# An open hand, palm on, that pushes the outline along.
PUSH = [
    "................",
    "........#.......",
    "....##.#.##.....",
    "....#.#.#.#.....",
    "....#.#.#.#.#...",
    "....#.#.#.#.#...",
    ".....#######.#..",
    ".##.#########...",
    ".###.########...",
    "..###########...",
    "...##########...",
    "...#########....",
    "....########....",
    ".....######.....",
    "......#####.....",
]

SELECT = [
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    "................",
    ".#####...#####..",
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
]

MOVE = [
    "................",
    ".......#........",
    "......###.......",
    ".....#####......",
    ".......#........",
    "...#...#...#....",
    "..##...#...##...",
    ".#############..",
    "..##...#...##...",
    "...#...#...#....",
    ".......#........",
    ".....#####......",
    "......###.......",
    ".......#........",
]

# Over a stop: it can be dragged along the ruler.
TAB_MOVE = [
    "................",
    "................",
    "................",
    ".......#........",
    ".......#........",
    "...#...#...#....",
    "..##...#...##...",
    ".#############..",
    "..##...#...##...",
    "...#...#...#....",
    ".......#........",
    ".......#........",
]

# A click here adds a stop of the chosen kind: its marker, the stop being column 7, hanging from the hot
# spot at the top of the stop.
TAB_LEFT = [
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#######..",
    ".......#######..",
]
TAB_CENTER = [
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    "..###########...",
    "..###########...",
]
TAB_RIGHT = [
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#........",
    ".#######........",
    ".#######........",
]
TAB_DECIMAL = [
    "................",
    ".......#........",
    ".......#........",
    ".......#........",
    ".......#..##....",
    ".......#..##....",
    ".......#........",
    ".......#........",
    ".......#........",
    "..###########...",
    "..###########...",
]


def pad(rows):
    rows = [row.ljust(16, ".")[:16] for row in rows]
    return rows + ["." * 16] * (16 - len(rows))


def rimmed(rows):
    """Each transparent pixel touching ink, also across a corner, becomes rim."""
    def ink(x, y):
        return 0 <= y < len(rows) and 0 <= x < len(rows[y]) and rows[y][x] == "#"

    return [
        "".join(
            "#" if c == "#" else "o" if any(ink(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)) else "."
            for x, c in enumerate(row)
        )
        for y, row in enumerate(rows)
    ]


def png(rows):
    raw = b""
    for row in rimmed(rows):
        raw += b"\x00" + b"".join(bytes(INK if c == "#" else RIM if c == "o" else CLEAR) for c in row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


PICTURES = {
    "arrow": ARROW,
    "push": PUSH,
    "select": SELECT,
    "move": MOVE,
    "tab_move": TAB_MOVE,
    "tab_left": TAB_LEFT,
    "tab_center": TAB_CENTER,
    "tab_right": TAB_RIGHT,
    "tab_decimal": TAB_DECIMAL,
}

for name, rows in PICTURES.items():
    with open(name + ".png", "wb") as f:
        f.write(png(pad(rows)))
