#!/usr/bin/python3
"""Builds WallReportSymbols.ttf, the small font that draws the private-use
characters of the calculation reports and of a few window labels.

The outlines are taken from DejaVu Sans (Bitstream Vera licence, DejaVu
changes in the public domain) and placed, scaled or put side by side as each
character needs. The font holds nothing else: every other character of a
report falls through to the CJK font named after it, so blanks, digits and
Chinese text keep that font's widths.

Run with Debian's own Python, which has python3-fonttools:

    /usr/bin/python3 common/fonts/make_report_font.py

It writes WallReportSymbols.ttf and LICENSE-DejaVu.txt next to itself. The
output is reproducible: the same source font gives the same bytes.
"""

import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEFAULT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
HERE = os.path.dirname(os.path.abspath(__file__))

FAMILY = "Wall Report Symbols"
STYLE = "Regular"
VERSION = "1.000"
# 2024-01-01 00:00:00 UTC in seconds since 1904-01-01: a fixed date keeps the
# generated file the same from one run to the next.
FIXED_TIMESTAMP = 3786912000

# The line metrics of the CJK font that follows this one in the font
# families (Noto Sans CJK SC: ascent 1.160 em, descent 0.288 em). The first
# font of a family list sets the line height of a text box, so the report font
# takes these, in all three places a renderer may read them (hhea, OS/2 typo,
# OS/2 win), and leaves the line spacing as the CJK font alone would give it.
CJK_ASCENT = 1.160
CJK_DESCENT = 0.288
# The CJK fonts have 1000 units to the em; with the same grid the line metrics
# above come out exactly, not rounded to another grid.
UNITS_PER_EM = 1000

# Each character is a list of pieces (source glyph, x offset, y offset,
# scale), offsets in the units of the source font; the advance is that of the
# last piece from the origin. An x offset of follow(gap) puts the piece after
# the previous one, at that one's advance plus `gap` (the two-part exponents
# -3 and -5: a superscript minus and a superscript digit, drawn a little
# closer than the two characters would stand).
#
# The exponent 1/2 of a square root is DejaVu's vulgar fraction 1/2 at 0.8 of
# its size, raised so that it stands after a closing parenthesis as an
# exponent: bottom at 0.24 em, top at 0.85 em, just above the parenthesis.
# Smaller, its digits no longer read at the size of a report box.
HALF_SCALE = 0.8
HALF_RAISE = 520


# The bar-grade symbol stands in the labels of the bars provided, whose blank
# runs are laid out for a symbol one em wide, as wide as a Chinese character:
# it gets that advance, with the Phi centred in it.
FULL_WIDTH_CENTRED = ("centred", None)


def follow(gap=0):
    return ("follow", gap)


CHARACTERS = [
    # code point, glyph name, pieces, meaning
    (0xE001, "uniE001", [("Phi", FULL_WIDTH_CENTRED, 0, 1.0)], "bar-grade symbol before a bar diameter"),
    (0xE010, "uniE010", [("twosuperior", 0, 0, 1.0)], "superscript 2"),
    (0xE011, "uniE011", [("threesuperior", 0, 0, 1.0)], "superscript 3"),
    (0xE017, "uniE017", [("uni207B", 0, 0, 1.0), ("threesuperior", follow(-120), 0, 1.0)],
     "exponent -3"),
    (0xE020, "uniE020", [("uni2081", 0, 0, 1.0)], "subscript 1"),
    (0xE021, "uniE021", [("uni2082", 0, 0, 1.0)], "subscript 2"),
    (0xE029, "uniE029", [("onehalf", 0, HALF_RAISE, HALF_SCALE)], "exponent 1/2 (side wall)"),
    (0xE030, "uniE030", [("onehalf", 0, HALF_RAISE, HALF_SCALE)], "exponent 1/2 (basement wall)"),
    (0xE033, "uniE033", [("uni207B", 0, 0, 1.0), ("uni2075", follow(-120), 0, 1.0)],
     "exponent -5"),
    (0xE034, "uniE034", [("uni2076", 0, 0, 1.0)], "exponent 6 (compression zone)"),
    (0xE035, "uniE035", [("uni2076", 0, 0, 1.0)], "exponent 6 (stiffness, stress)"),
]


def compose(source, pieces):
    """Draws the pieces into one simple glyph on the grid of UNITS_PER_EM;
    returns (glyph, advance)."""
    glyph_set = source.getGlyphSet()
    hmtx = source["hmtx"]
    to_em = UNITS_PER_EM / source["head"].unitsPerEm
    pen = TTGlyphPen(None)
    previous_end = 0  # in source units
    for name, dx, dy, scale in pieces:
        if name not in glyph_set:
            sys.exit(f"source font has no glyph {name}")
        full_width = dx == FULL_WIDTH_CENTRED
        if full_width:
            em = source["head"].unitsPerEm
            dx = (em - hmtx[name][0] * scale) / 2
        elif isinstance(dx, tuple):
            dx = previous_end + dx[1]
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        recording.replay(TransformPen(pen, (scale * to_em, 0, 0, scale * to_em, dx * to_em, dy * to_em)))
        previous_end = source["head"].unitsPerEm if full_width else dx + hmtx[name][0] * scale
    return pen.glyph(), round(previous_end * to_em)


def notdef_glyph(units_per_em):
    """The usual hollow box for a character the font does not have."""
    pen = TTGlyphPen(None)
    w, h = round(0.5 * units_per_em), round(0.7 * units_per_em)
    t = round(0.05 * units_per_em)
    left, right = t, t + w
    pen.moveTo((left, 0))
    pen.lineTo((left, h))
    pen.lineTo((right, h))
    pen.lineTo((right, 0))
    pen.closePath()
    pen.moveTo((left + t, t))
    pen.lineTo((right - t, t))
    pen.lineTo((right - t, h - t))
    pen.lineTo((left + t, h - t))
    pen.closePath()
    return pen.glyph(), w + 2 * t


def glyph_top(source, name):
    """The height of a source glyph (x height, cap height) in our units."""
    glyph = source["glyf"][name]
    glyph.recalcBounds(source["glyf"])
    return round(glyph.yMax * UNITS_PER_EM / source["head"].unitsPerEm)


def left_side_bearing(glyph, glyf):
    glyph.recalcBounds(glyf)
    return glyph.xMin if glyph.numberOfContours else 0


def build(source_path, font_path, licence_path):
    source = TTFont(source_path)
    upm = UNITS_PER_EM

    def units(value):
        """A measure of the source font on our grid."""
        return round(value * upm / source["head"].unitsPerEm)

    glyphs = {}
    advances = {}
    glyphs[".notdef"], advances[".notdef"] = notdef_glyph(upm)
    cmap = {}
    for code_point, name, pieces, _meaning in CHARACTERS:
        glyphs[name], advances[name] = compose(source, pieces)
        cmap[code_point] = name
    glyph_order = [".notdef"] + [name for _cp, name, _p, _m in CHARACTERS]

    fb = FontBuilder(upm, isTTF=True)
    fb.setupGlyphOrder(glyph_order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics(
        {name: (advances[name], left_side_bearing(glyf[name], glyf)) for name in glyph_order})

    ascent = round(CJK_ASCENT * upm)
    descent = round(CJK_DESCENT * upm)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)

    copyright_text = (
        "Glyph outlines from DejaVu Sans: Copyright (c) 2003 by Bitstream, Inc. "
        "All Rights Reserved. Copyright (c) 2006 by Tavmjong Bah. All Rights Reserved. "
        "DejaVu changes are in public domain.")
    licence_text = source["name"].getDebugName(13)
    if not licence_text:
        sys.exit("source font carries no licence text (name ID 13)")
    fb.setupNameTable({
        "copyright": copyright_text,
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": f"{FAMILY} {STYLE} {VERSION}",
        "fullName": FAMILY,
        "version": f"Version {VERSION}",
        "psName": FAMILY.replace(" ", "") + "-" + STYLE,
        "description": "The private-use symbols of the wall calculation reports: "
                       "bar-grade sign, superscripts, subscripts and exponents.",
        "licenseDescription": licence_text,
    }, windows=True, mac=False)

    os2 = source["OS/2"]
    fb.setupOS2(
        version=4,
        achVendID="NONE",
        usWeightClass=400,
        usWidthClass=5,
        fsType=0,
        fsSelection=(1 << 6) | (1 << 7),  # REGULAR, USE_TYPO_METRICS
        sTypoAscender=ascent,
        sTypoDescender=-descent,
        sTypoLineGap=0,
        usWinAscent=ascent,
        usWinDescent=descent,
        sxHeight=glyph_top(source, "x"),
        sCapHeight=glyph_top(source, "H"),
        ySubscriptXSize=units(os2.ySubscriptXSize),
        ySubscriptYSize=units(os2.ySubscriptYSize),
        ySubscriptXOffset=units(os2.ySubscriptXOffset),
        ySubscriptYOffset=units(os2.ySubscriptYOffset),
        ySuperscriptXSize=units(os2.ySuperscriptXSize),
        ySuperscriptYSize=units(os2.ySuperscriptYSize),
        ySuperscriptXOffset=units(os2.ySuperscriptXOffset),
        ySuperscriptYOffset=units(os2.ySuperscriptYOffset),
        yStrikeoutSize=units(os2.yStrikeoutSize),
        yStrikeoutPosition=units(os2.yStrikeoutPosition),
        ulUnicodeRange1=0,
        ulUnicodeRange2=1 << (60 - 32),  # Private Use Area
        ulUnicodeRange3=0,
        ulUnicodeRange4=0,
        ulCodePageRange1=0,
        ulCodePageRange2=0,
        usDefaultChar=0,
        usBreakChar=0,
        usMaxContext=0,
    )
    post = source["post"]
    fb.setupPost(keepGlyphNames=True, underlinePosition=units(post.underlinePosition),
                 underlineThickness=units(post.underlineThickness))
    fb.setupHead(unitsPerEm=upm, fontRevision=float(VERSION),
                 created=FIXED_TIMESTAMP, modified=FIXED_TIMESTAMP)
    fb.font.recalcTimestamp = False
    fb.save(font_path)

    with open(licence_path, "w", encoding="utf-8", newline="\n") as out:
        out.write("The glyphs of WallReportSymbols.ttf are taken from DejaVu Sans.\n")
        out.write("Its licence, as the source font carries it:\n\n")
        out.write(licence_text.rstrip() + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", default=DEFAULT_SOURCE, help="DejaVu Sans .ttf")
    parser.add_argument("--output", default=os.path.join(HERE, "WallReportSymbols.ttf"))
    parser.add_argument("--licence", default=os.path.join(HERE, "LICENSE-DejaVu.txt"))
    args = parser.parse_args()
    build(args.source, args.output, args.licence)
    check = TTFont(args.output)
    missing = [cp for cp, _n, _p, _m in CHARACTERS if cp not in check.getBestCmap()]
    if missing:
        sys.exit("characters missing from the output: " + ", ".join(f"U+{cp:04X}" for cp in missing))
    print(f"{args.output}: {len(check.getGlyphOrder())} glyphs, "
          f"{os.path.getsize(args.output)} bytes")


if __name__ == "__main__":
    main()
