#!/usr/bin/env python3
"""Draws the program's icon, a small keyboard, and writes it as a Windows icon file with images of
16, 32 and 48 pixels: cmake/KeyboardIcon.py OUTPUT.ico

The keyboard is drawn on a grid of 16 x 16 units, one unit being one pixel of the smallest image, so
every size shows the same keys sharply: a dark body with rounded corners, three rows of light keys,
a blue Enter key and a space bar. Outside the body the icon is transparent.
"""
import struct
import sys

SIZES = (16, 32, 48)
TRANSPARENT = (0, 0, 0, 0)
BODY = (0x33, 0x3D, 0x4A, 0xFF)
EDGE = (0x1A, 0x20, 0x28, 0xFF)
KEY = (0xF2, 0xF4, 0xF7, 0xFF)
ENTER = (0x3B, 0x82, 0xF6, 0xFF)


def unit_picture():
    """The keyboard on the 16 x 16 grid: rows of (red, green, blue, alpha), top row first."""
    grid = [[TRANSPARENT] * 16 for _ in range(16)]
    top, bottom = 3, 13
    for y in range(top, bottom + 1):
        for x in range(16):
            grid[y][x] = EDGE if y in (top, bottom) or x in (0, 15) else BODY
    for x, y in ((0, top), (15, top), (0, bottom), (15, bottom)):  # rounded corners
        grid[y][x] = TRANSPARENT
    for y in (5, 7, 9):
        for x in range(2, 14, 2):
            grid[y][x] = KEY
    grid[7][12] = grid[7][13] = ENTER  # a wider key at the right of the middle row
    for x in range(4, 12):  # the space bar
        grid[11][x] = KEY
    return grid


def scaled(grid, size):
    factor = size // 16
    return [[grid[y // factor][x // factor] for x in range(size)] for y in range(size)]


def icon_image(pixels):
    """One image of an icon file: its header, the colours bottom row first, and the mask."""
    size = len(pixels)
    colours = bytearray()
    mask = bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for row in reversed(pixels):
        bits = bytearray(row_bytes)
        for x, (red, green, blue, alpha) in enumerate(row):
            colours += bytes((blue, green, red, alpha))
            if alpha == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def icon_file(grid):
    images = [icon_image(scaled(grid, size)) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: KeyboardIcon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file(unit_picture()))


if __name__ == "__main__":
    main()
