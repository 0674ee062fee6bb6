#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the shipped samples.

Seeds are kept small (a few kilobytes) so that the fuzzers spend their time on
mutations rather than on long files. Run from anywhere; rewrites fuzz/corpus/.
"""
import os
import random
import shutil
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
CORPUS = os.path.join(HERE, "corpus")
SEPARATOR = b"\n=====8<=====\n"


def read(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def lines_of(data, count):
    return b"".join(data.splitlines(keepends=True)[:count])


def with_map_line(set_file, value):
    lines = set_file.splitlines(keepends=True)
    lines[18] = lines[18][:29] + value + b"\r\n"
    return b"".join(lines)


def small_png(side):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + bytes((x * 16 + y * 4) & 255 for x in range(side * 4))
                    for y in range(side))
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    satellites = read("Milky Way and nearest satellites.txt")
    local_group = read("Local Group.txt")
    messier = read("Messier galaxies.txt")
    description = read("Milky Way map.txt").replace(b"Milky Way map.png", b"map.png")
    description = description.replace(b"1024", b"16")

    # Set file, map description, picture.
    write("fuzz_set_file", "map",
          with_map_line(lines_of(satellites, 22 + 10 * 12), b"map")
          + SEPARATOR + description + SEPARATOR + small_png(16))
    write("fuzz_set_file", "legend", lines_of(local_group, 22 + 16 + 10 * 8))
    write("fuzz_set_file", "messier", lines_of(messier, 22 + 10 * 10))

    write("fuzz_set_list", "samples", read("Orvanta List.txt"))
    write("fuzz_set_list", "blanks", b"First\r\n\r\n  Blanks  \nLast")
    write("fuzz_set_list", "bom", b"\xef\xbb\xbfName\r\n")

    for i, text in enumerate([b"1", b"-1.5e3", b".5e309", b"1e-400", b"  7.25  ",
                              b"0000000.8000001e463", b"+2.", b"1,5"]):
        write("fuzz_number", "n%d" % i, text)

    generator = random.Random(2026)
    for i in range(4):
        write("fuzz_map_image", "r%d" % i, bytes(generator.randrange(256) for _ in range(96)))
    write("fuzz_map_image", "png", bytes(40) + b"\x01" + small_png(8))


if __name__ == "__main__":
    main()
