#!/usr/bin/env python3
# Writes the star field's pictures as run-length pictures of standard colour indexes: "<name>.mapf" holds
# the header and the packed rows, "<name>.rlem" the offset of each row, both big-endian. Rows: missiles
# (01 the player's, the others the enemy's), explosions, galaxies, ships (01-05 face left, 06-10 the same
# ships facing right) and stars. Run it here after changing a drawing; the output is the same every run.
import math
import random
import struct

CLEAR = 0  # white, left out when drawn: the pictures use the near-white grey 245 for white


def cube(r, g, b):
    """The standard table's index nearest to a colour given as fractions; pure white becomes grey 245."""
    levels = [round(max(0.0, min(1.0, c)) * 5) for c in (r, g, b)]
    if levels == [5, 5, 5]:
        return 245
    if levels == [0, 0, 0]:
        return 255
    return 36 * (5 - levels[0]) + 6 * (5 - levels[1]) + (5 - levels[2])


def write(name, pixels):
    height, width = len(pixels), len(pixels[0])
    assert width <= 64, "one literal run per row holds at most 64 pixels"
    header_length = 32
    rows = [bytes([width - 1]) + bytes(row) for row in pixels]
    header = struct.pack(">IH4hHIHHIHH", header_length, width, 0, 0, height, width, 8, 0, CLEAR, 0, 0, 1, 0)
    assert len(header) == header_length
    with open(name + ".mapf", "wb") as f:
        f.write(header + b"".join(rows))
    offsets, at = [], 0
    for row in rows:
        offsets.append(at)
        at += len(row)
    with open(name + ".rlem", "wb") as f:
        f.write(struct.pack(">%dI" % height, *offsets))


def canvas(width, height):
    return [[CLEAR] * width for _ in range(height)]


def glow(size, core, edge):
    """A round glow: core colour at the centre fading to the edge colour, clear outside."""
    p = canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            if d <= 1:
                t = d * d
                p[y][x] = cube(*[a + (b - a) * t for a, b in zip(core, edge)])
    return p


def burst(size, seed):
    rng = random.Random(seed)
    p = canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            angle = math.atan2(y - c, x - c)
            reach = 0.6 + 0.4 * abs(math.sin(angle * (5 + seed)))
            if d <= reach and rng.random() > d * 0.6:
                heat = 1 - d / reach
                p[y][x] = cube(1.0, 0.3 + 0.7 * heat, 0.6 * heat * heat)
    return p


def galaxy(size, hue, arms, seed):
    rng = random.Random(seed)
    p = canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            dx, dy = (x - c) / (size / 2), (y - c) / (size / 2) * 1.6  # tilted disc
            d = math.hypot(dx, dy)
            if d > 1:
                continue
            angle = math.atan2(dy, dx)
            arm = abs(math.sin(arms / 2 * (angle - 4.0 * d)))
            bright = max(0.0, 1 - d) ** 1.5 + 0.5 * arm ** 6 * (1 - d)
            if d < 0.18:
                bright = 1.0
            if bright > 0.12 + 0.15 * rng.random():
                r, g, b = hue
                p[y][x] = cube(min(1, r * bright + 0.3 * bright), min(1, g * bright + 0.3 * bright),
                               min(1, b * bright + 0.3 * bright))
    return p


def ship(body, trim, seed):
    """A ship seen from the side, nose to the left."""
    width, height = 32, 16
    p = canvas(width, height)
    for y in range(height):
        for x in range(width):
            # A wedge hull, a canopy bump and two fins at the tail.
            hull = abs(y - 8.5) < 1 + (x - 2) * 0.22 and 2 <= x <= 27
            canopy = math.hypot((x - 13) / 5.0, (y - 6) / 2.5) <= 1
            fin = 24 <= x <= 30 and (abs(y - 2.5) < (x - 23) * 0.45 or abs(y - 14.5) < (x - 23) * 0.45)
            if canopy:
                p[y][x] = cube(0.6, 0.9, 1.0)
            elif hull:
                p[y][x] = cube(*(trim if (x + seed) % 7 == 0 or y in (8, 9) else body))
            elif fin:
                p[y][x] = cube(*trim)
    for y in (7, 8, 9, 10):  # the engine's flame
        p[y][31] = cube(1.0, 0.8, 0.2)
        p[y][30] = cube(1.0, 0.4, 0.0) if p[y][30] == CLEAR else p[y][30]
    return p


def star(color):
    size = 9
    p = canvas(size, size)
    for i in range(size):
        fade = 1 - abs(i - 4) / 5
        p[4][i] = p[i][4] = cube(*[c * fade + (1 - fade) * 0.2 for c in color])
    p[3][3] = p[3][5] = p[5][3] = p[5][5] = cube(*[c * 0.6 for c in color])
    p[4][4] = 245
    return p


def mirrored(pixels):
    return [list(reversed(row)) for row in pixels]


write("Star Missile 01", glow(32, (1.0, 1.0, 0.6), (0.9, 0.1, 0.0)))
write("Star Missile 02", glow(32, (0.8, 1.0, 1.0), (0.0, 0.6, 0.6)))
write("Star Missile 03", glow(32, (0.8, 1.0, 0.8), (0.0, 0.7, 0.2)))
for n in range(3):
    write("Star Explosion %02d" % (n + 1), burst(48, n))
for n, (hue, arms) in enumerate([((0.6, 0.7, 1.0), 2), ((1.0, 0.8, 0.6), 2), ((0.8, 0.6, 1.0), 3),
                                 ((0.6, 1.0, 0.9), 2), ((1.0, 0.6, 0.7), 4), ((0.9, 0.9, 0.6), 3)]):
    write("Star Galaxy %02d" % (n + 1), galaxy(48, hue, arms, n))
SHIPS = [((0.6, 0.6, 0.6), (0.9, 0.1, 0.1)), ((0.2, 0.6, 0.2), (0.9, 0.9, 0.2)),
         ((0.4, 0.4, 0.8), (0.9, 0.5, 0.1)), ((0.7, 0.3, 0.1), (0.8, 0.8, 0.8)),
         ((0.5, 0.2, 0.6), (0.2, 0.9, 0.9))]
for n, (body, trim) in enumerate(SHIPS):
    left = ship(body, trim, n)
    write("Star Ship %02d" % (n + 1), left)
    write("Star Ship %02d" % (n + 6), mirrored(left))
for n, color in enumerate([(1.0, 1.0, 1.0), (0.7, 0.8, 1.0), (1.0, 0.9, 0.5), (1.0, 0.6, 0.5)]):
    write("Star %02d" % (n + 1), star(color))
