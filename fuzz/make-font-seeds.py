#!/usr/bin/env python3
"""Writes the font seeds of fuzz/corpus/font_embedding: a tiny TrueType face (a missing-glyph
box, two outlines and a composite of both, for "A", "B" and "C") and that face with one thing
wrong each, as damaged or unusual files give it. Run from anywhere; the seeds are kept in the
tree, so this only needs running again to change them."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "font_embedding")


def simple(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    data = struct.pack(">hhhhh", 1, min(xs), min(ys), max(xs), max(ys))
    data += struct.pack(">H", len(points) - 1) + struct.pack(">H", 0)
    data += bytes([0x01] * len(points))
    x = y = 0
    for px, _ in points:
        data += struct.pack(">h", px - x)
        x = px
    for _, py in points:
        data += struct.pack(">h", py - y)
        y = py
    return data


def composite(parts):
    data = struct.pack(">hhhhh", -1, 0, 0, 900, 700)
    for i, (glyph, dx, dy) in enumerate(parts):
        flags = 0x0001 | 0x0002 | (0x0020 if i + 1 < len(parts) else 0)
        data += struct.pack(">HHhh", flags, glyph, dx, dy)
    return data


def pad(data):
    return data + b"\0" * ((4 - len(data) % 4) % 4)


def checksum(data):
    data = pad(data)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def font(glyphs=None, drop=(), fs_type=0, units=1000, glyph_count=None, metrics=None,
         loca_end_extra=0):
    glyphs = glyphs or [
        simple([(50, 0), (50, 700), (450, 700), (450, 0)]),  # .notdef
        simple([(0, 0), (300, 700), (600, 0)]),  # A
        simple([(100, 0), (100, 700), (500, 700), (500, 0)]),  # B
        composite([(1, 0, 0), (2, 400, 0)]),  # C: A and B side by side
    ]
    count = len(glyphs)
    glyf = b""
    offsets = []
    for g in glyphs:
        offsets.append(len(glyf))
        glyf += pad(g)
    offsets.append(len(glyf) + loca_end_extra)
    loca = b"".join(struct.pack(">H", o // 2) for o in offsets)
    metrics = count if metrics is None else metrics
    tables = {
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                             units, 0, 0, 0, -200, 1000, 800, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh" + "H" + "hhh" + "hhh" + "hhhh" + "hH", 0x00010000, 800,
                             -200, 0, 1000, 0, 0, 1000, 1, 0, 0, 0, 0, 0, 0, 0, metrics),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000,
                             count if glyph_count is None else glyph_count, 8, 1, 8, 2, 2, 0, 0,
                             0, 0, 0, 0, 2, 1),
        b"hmtx": b"".join(struct.pack(">Hh", 600 + 100 * i, 0) for i in range(count)),
        b"loca": loca,
        b"glyf": glyf,
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    # cmap: Windows Unicode BMP, format 4, "A".."C" to glyphs 1..3.
    seg = 2
    sub = struct.pack(">HHHHHHH", 4, 0, 0, seg * 2, 4, 1, 0)
    sub += struct.pack(">HH", 0x43, 0xFFFF) + b"\0\0" + struct.pack(">HH", 0x41, 0xFFFF)
    sub += struct.pack(">hh", 1 - 0x41, 1) + struct.pack(">HH", 0, 0)
    sub = sub[:2] + struct.pack(">H", len(sub)) + sub[4:]
    tables[b"cmap"] = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    names = {1: "Fuzz Sans", 2: "Regular", 4: "Fuzz Sans Regular", 6: "FuzzSans-Regular"}
    strings = b""
    records = b""
    for name_id, text in names.items():
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    tables[b"name"] = struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings
    tables[b"OS/2"] = (struct.pack(">HhHHH", 1, 600, 400, 5, fs_type) + b"\0" * 20 +
                       struct.pack(">h", 0) + b"\0" * 10 + b"\0" * 16 + b"FUZZ" +
                       struct.pack(">HHHhhhHHII", 0x40, 0x41, 0x43, 800, -200, 0, 800, 200, 1,
                                   0))
    for tag in drop:
        tables.pop(tag)
    tags = sorted(tables)
    out = struct.pack(">IHHHH", 0x00010000, len(tags), 64, 2, len(tags) * 16 - 64)
    body = b""
    start = 12 + 16 * len(tags)
    for tag in tags:
        data = tables[tag]
        out += tag + struct.pack(">III", checksum(data), start + len(body), len(data))
        body += pad(data)
    return out + body


SEEDS = {
    "tiny-face.ttf": font(),
    "no-outlines-glyf.ttf": font(drop=(b"glyf", b"loca")),
    "no-header-head.ttf": font(drop=(b"head",)),
    "no-metrics-hmtx.ttf": font(drop=(b"hmtx",)),
    "no-cmap.ttf": font(drop=(b"cmap",)),
    "no-os2.ttf": font(drop=(b"OS/2",)),
    "licence-restricted.ttf": font(fs_type=0x0002),
    "zero-units-per-em.ttf": font(units=0),
    "no-glyphs-maxp.ttf": font(glyph_count=0),
    "more-metrics-than-glyphs.ttf": font(metrics=40),
    "loca-past-glyf.ttf": font(loca_end_extra=4000),
    "composite-of-itself.ttf": font(glyphs=[
        simple([(50, 0), (50, 700), (450, 700), (450, 0)]),
        composite([(1, 0, 0)]),
        composite([(3, 0, 0), (2, 10, 0)]),
        composite([(2, 0, 0)]),
    ]),
    "composite-past-last-glyph.ttf": font(glyphs=[
        simple([(50, 0), (50, 700), (450, 700), (450, 0)]),
        simple([(0, 0), (300, 700), (600, 0)]),
        composite([(1, 0, 0), (900, 0, 0)]),
        composite([(60000, 0, 0)]),
    ]),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
