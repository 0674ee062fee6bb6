#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the shipped samples.

Seeds are kept small (a few kilobytes) so that the fuzzers spend their time on
mutations rather than on long files. Run from anywhere; rewrites fuzz/corpus/.
"""
import base64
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


GALAXIES = [(b"M31, Andromeda", 10.6847083, 41.26875, 0.78, (1, -2), b"T"),
            (b'NGC 4038 "Antennae"', 180.4709, -18.8678, 22.0, (0, 7), b"F"),
            (b"M87", 187.7059308, 12.3911233, float("nan"), (3, 4), b"?")]

VOTABLE_FIELDS = (
    b'<FIELD name="Name" ucd="meta.id;meta.main" datatype="char" arraysize="*"/>\n'
    b'<FIELD name="RAJ2000" ucd="pos.eq.ra;meta.main" ref="J2000" datatype="double" unit="deg"/>\n'
    b'<FIELD name="DEJ2000" ucd="pos.eq.dec;meta.main" ref="J2000" datatype="double" unit="deg"/>\n'
    b'<FIELD name="Dist" ucd="pos.distance" datatype="float" unit="Mpc">\n'
    b'  <DESCRIPTION>Distance</DESCRIPTION>\n</FIELD>\n'
    b'<FIELD name="Flags" datatype="short" arraysize="2"><VALUES null="7"/></FIELD>\n'
    b'<FIELD name="Ok" datatype="boolean"/>\n')


def votable(data):
    return (b'<?xml version="1.0"?>\n<VOTABLE version="1.4">\n'
            b'<COOSYS ID="J2000" system="eq_FK5" equinox="J2000"/>\n'
            b'<RESOURCE><TABLE>\n' + VOTABLE_FIELDS + b"<DATA>\n" + data
            + b"</DATA>\n</TABLE></RESOURCE>\n</VOTABLE>\n")


def table_data():
    def escaped(name):
        return name.replace(b"&", b"&amp;").replace(b"<", b"&lt;").replace(b'"', b"&quot;")
    rows = b""
    for name, ra, dec, dist, flags, ok in GALAXIES:
        cells = [escaped(name), repr(ra).encode(), repr(dec).encode(),
                 b"NaN" if dist != dist else repr(dist).encode(),
                 b"%d %d" % flags, ok]
        rows += b"<TR>" + b"".join(b"<TD>" + c + b"</TD>" for c in cells) + b"</TR>\n"
    return b"<TABLEDATA>\n" + rows + b"</TABLEDATA>\n"


def binary_data(binary2):
    stream = b""
    for name, ra, dec, dist, flags, ok in GALAXIES:
        if binary2:
            stream += bytes([0x10 if dist != dist else 0])
        stream += struct.pack(">i", len(name)) + name
        stream += struct.pack(">ddf2hc", ra, dec, dist, *flags, ok)
    element = b"BINARY2" if binary2 else b"BINARY"
    return (b"<" + element + b'><STREAM encoding="base64">\n'
            + base64.encodebytes(stream) + b"</STREAM></" + element + b">\n")


def table_seeds():
    write("fuzz_table", "csv",
          b'Name,RAJ2000,DEJ2000,Dist\r\n"M31, Andromeda",10.6847083,41.26875,0.78\r\n'
          b'"NGC 4038 ""Antennae""",180.4709,-18.8678,22\r\n\r\n'
          b'"M87\nVirgo A",187.7059308,12.3911233,\r\n')
    write("fuzz_table", "semicolons", b"\xef\xbb\xbfName;RA;Dec\nM31;10,68;41,27\nM33;23,46;30,66\n")
    write("fuzz_table", "vizier",
          b"#\n#Coosys\tJ2000:\teq_FK5 J2000\n"
          b"#Column\t_RAJ2000\t(A10)\tRight ascension\t[ucd=pos.eq.ra;meta.main]\n"
          b"_RAJ2000\t_DEJ2000\tName\n\"h:m:s\"\t\"d:m:s\"\t \n"
          b"----------\t---------\t-----\n"
          b"00 42 44.3\t+41 16 09\tM31  \n\n01 33 50.9\t+30 39 37\tM33  \n")
    write("fuzz_table", "tabledata", votable(table_data()))
    write("fuzz_table", "binary", votable(binary_data(False)))
    write("fuzz_table", "binary2", votable(binary_data(True)))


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

    table_seeds()


if __name__ == "__main__":
    main()
