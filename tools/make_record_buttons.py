#!/usr/bin/env python3
"""Draws the record window's picture buttons: the recording size (3 states), the microphone levels (0-3),
the speaker levels (0-6) and the eight transport buttons, each up and down.

Usage: tools/make_record_buttons.py [folder]   (default: resources/media/buttons beside this script's folder)
The PNG files are committed; run this again only to change the pictures.
"""
import os
import struct
import sys
import zlib

UP_FACE, DOWN_FACE = (221, 221, 221), (150, 160, 176)
LIGHT, SHADOW = (250, 250, 250), (110, 110, 110)
INK, DOWN_INK, RED = (34, 34, 34), (255, 255, 255), (214, 30, 30)


class Picture:
    def __init__(self, width, height, down):
        self.w, self.h, self.down = width, height, down
        self.px = [[DOWN_FACE if down else UP_FACE] * width for _ in range(height)]
        top, bottom = (SHADOW, LIGHT) if down else (LIGHT, SHADOW)
        for x in range(width):
            self.px[0][x], self.px[height - 1][x] = top, bottom
        for y in range(height):
            self.px[y][0], self.px[y][width - 1] = top, bottom
        self.ink = DOWN_INK if down else INK

    def dot(self, x, y, colour=None):
        if 0 < x < self.w - 1 and 0 < y < self.h - 1:
            self.px[y][x] = colour or self.ink

    def box(self, left, top, right, bottom, colour=None, filled=True):
        for y in range(top, bottom):
            for x in range(left, right):
                if filled or y in (top, bottom - 1) or x in (left, right - 1):
                    self.dot(x, y, colour)

    def triangle(self, left, top, size, pointing):
        """A triangle size high, pointing right (1) or left (-1), its flat side at left (or right)."""
        half = size // 2
        for row in range(size):
            reach = half - abs(row - half)
            for step in range(reach + 1):
                self.dot(left + step if pointing > 0 else left - step, top + row)

    def circle(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.dot(x, y, colour)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def size_button(state, down):
    p = Picture(36, 18, down)
    w, h = [(10, 6), (16, 9), (24, 13)][state]
    p.box(18 - w // 2, 9 - h // 2, 18 - w // 2 + w, 9 - h // 2 + h, filled=False)
    return p


def level_bars(p, level, most, left):
    if level == 0:  # muted: a cross
        for i in range(7):
            p.dot(left + i, 5 + i, RED)
            p.dot(left + 6 - i, 5 + i, RED)
        return
    width = max(2, 18 // most - 1)
    for n in range(level):
        height = 3 + n * 9 // most
        x = left + n * (width + 1)
        p.box(x, 14 - height, x + width, 14)


def mic_button(level, down):
    p = Picture(36, 18, down)
    p.box(5, 3, 9, 10)
    p.box(4, 10, 10, 11)
    p.box(6, 11, 8, 14)
    p.box(4, 14, 10, 15)
    level_bars(p, level, 3, 13)
    return p


def speaker_button(level, down):
    p = Picture(36, 18, down)
    p.box(3, 7, 6, 12)
    p.triangle(9, 4, 10, -1)
    p.box(6, 6, 10, 13)
    level_bars(p, level, 6, 13)
    return p


def transport_button(which, down):
    p = Picture(32, 22, down)
    if which == "record":
        p.circle(16, 11, 5, RED)
    elif which == "stop":
        p.box(11, 6, 21, 16)
    elif which == "pause":
        p.box(11, 5, 14, 17)
        p.box(18, 5, 21, 17)
    elif which == "play":
        p.triangle(12, 5, 12, 1)
    elif which == "start":
        p.box(9, 5, 11, 17)
        p.triangle(20, 5, 12, -1)
    elif which == "rewind":
        p.triangle(15, 5, 12, -1)
        p.triangle(23, 5, 12, -1)
    elif which == "forward":
        p.triangle(9, 5, 12, 1)
        p.triangle(17, 5, 12, 1)
    elif which == "end":
        p.triangle(11, 5, 12, 1)
        p.box(21, 5, 23, 17)
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "media", "buttons")
    pictures = {}
    for state in range(3):
        pictures[f"size_{state}.png"] = size_button(state, False)
    for level in range(4):
        pictures[f"mic_{level}.png"] = mic_button(level, False)
    for level in range(7):
        pictures[f"speaker_{level}.png"] = speaker_button(level, False)
    for which in ("record", "stop", "pause", "play", "start", "rewind", "forward", "end"):
        pictures[f"transport_{which}_up.png"] = transport_button(which, False)
        pictures[f"transport_{which}_down.png"] = transport_button(which, True)
    for name, picture in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()
