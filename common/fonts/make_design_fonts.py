#!/usr/bin/python3
"""Builds the design fonts: small cuts of the CJK faces that stand in for the
window designs' fonts, holding the characters the windows show when they
open, so that a program opens without the installed CJK collections.

The installed collections (fonts-noto-cjk) hold 65535 glyphs each; opening a
face of one costs the font engine about 0.9 MB and a window's hundred or more
Chinese characters bring megabytes of the file into memory. The cuts hold the
same outlines, hints and metrics for a few hundred characters:

    WallDesignMono-Regular.otf   "Wall Design Mono" Regular, from Noto Sans Mono CJK SC
    WallDesignMono-Bold.otf      "Wall Design Mono" Bold, from Noto Sans Mono CJK SC Bold
    WallDesignSerif-Regular.otf  "Wall Design Serif" Regular, from Noto Serif CJK SC

The characters are those of every text in the three programs' window designs
(the .ui files) and of the list items the code puts into them, the printable
ASCII characters, the accented letters fontconfig needs to count a font as
English, and the common Chinese punctuation. Anything else the engineer types is drawn by the installed font
that follows the cut in the font families.

The source fonts are under the SIL Open Font License, which keeps the
original names for the original fonts; the cuts carry their own names. The
licence goes beside them in LICENSE-Noto-CJK.txt.

Run with Debian's own Python, which has python3-fonttools:

    /usr/bin/python3 common/fonts/make_design_fonts.py

It writes the three fonts and the licence next to itself. The same source
fonts and designs give the same bytes.
"""

import argparse
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

from fontTools import subset

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
NOTO = "/usr/share/fonts/opentype/noto"
PROGRAMS = ("side_wall", "basement_wall", "retaining_wall")

# (output file, source collection, face in the collection, face's family,
# new family, style, the design's family that the cut answers to)
FACES = (
    ("WallDesignMono-Regular.otf", "NotoSansCJK-Regular.ttc", "Noto Sans Mono CJK SC", "Wall Design Mono", "Regular", "宋体"),
    ("WallDesignMono-Bold.otf", "NotoSansCJK-Bold.ttc", "Noto Sans Mono CJK SC", "Wall Design Mono", "Bold", "新宋体"),
    ("WallDesignSerif-Regular.otf", "NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC", "Wall Design Serif", "Regular", "楷体_GB2312"),
)

# The language of the family name that carries the design's family: the
# font database lists it as a second name of the cut's family, so that a
# request for the design's family finds the cut at once instead of first
# asking fontconfig for a fallback list of a family it does not have. A
# second name belongs to the whole family, so the regular face's "宋体" and
# the bold face's "新宋体" each find both faces of "Wall Design Mono".
DESIGN_NAME_PLATFORM, DESIGN_NAME_ENCODING, DESIGN_NAME_LANGUAGE = 3, 1, 0x804  # Windows, Unicode BMP, zh-CN

# Texts a window shows at start that the code fills in, not the design: the
# items of a list, as (source file, name of the array of texts).
FILLED_IN = (("retaining_wall/retaining_wall_check.h", "LoadClassItems"),)

# Chinese punctuation and full-width forms an engineer's text commonly has.
PUNCTUATION = "，。、：；！？（）“”‘’《》【】—…·～％＋－×÷±°"

# The accented letters that fontconfig's English orthography asks for beyond
# ASCII. With them fontconfig counts a cut as covering English, Qt's font
# database counts it as a Latin font, and Qt then draws the Chinese and Greek
# runs of a text with the font engine it made for the rest of the text (same
# face, same size) instead of setting up one engine per script.
ENGLISH_ORTHOGRAPHY = "ÀÇÈÉÊËÏÑÔÖàçèéêëïñôö"


def design_characters(root):
    """Every character of every text in the programs' window designs."""
    characters = set()
    for program in PROGRAMS:
        for path in sorted(glob.glob(os.path.join(root, program, "*.ui"))):
            for element in ET.parse(path).iter("string"):
                if element.text:
                    characters.update(element.text)
    return characters


def filled_in_characters(root):
    """Every character of the string literals that initialise the arrays of
    FILLED_IN."""
    characters = set()
    for source, array in FILLED_IN:
        with open(os.path.join(root, source), encoding="utf-8") as code:
            found = re.search(re.escape(array) + r"\s*=\s*\{(.*?)\};", code.read(), re.S)
        if not found:
            sys.exit("%s has no array %s" % (source, array))
        for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', found.group(1)):
            characters.update(literal)
    return characters


def characters_to_keep(root):
    characters = design_characters(root) | filled_in_characters(root)
    characters.update(chr(c) for c in range(0x20, 0x7F))
    characters.update(PUNCTUATION)
    characters.update(ENGLISH_ORTHOGRAPHY)
    # Line ends and private-use characters are no glyphs of these fonts.
    return sorted(ord(c) for c in characters if c.isprintable() and not 0xE000 <= ord(c) <= 0xF8FF)


def face_number(collection, family):
    from fontTools.ttLib import TTCollection

    for number, face in enumerate(TTCollection(collection, lazy=True).fonts):
        if face["name"].getDebugName(1) == family:
            return number
    sys.exit("%s has no face %r" % (collection, family))


def rename(font, family, style, design_family):
    """Gives the cut its own names in the name table and in the CFF table, and
    the design's family as its Simplified Chinese family name."""
    postscript = (family + "-" + style).replace(" ", "")
    full = family + " " + style
    name = font["name"]
    version = name.getDebugName(3).split(";")[0]
    new_names = {1: family, 2: style, 3: "%s;%s" % (version, postscript), 4: full, 6: postscript}
    for record in name.names:
        if record.nameID in new_names:
            record.string = new_names[record.nameID]
    # Typographic family and style names, if any, would name the source font.
    name.names = [r for r in name.names if r.nameID not in (16, 17, 21, 22)]
    name.setName(design_family, 1, DESIGN_NAME_PLATFORM, DESIGN_NAME_ENCODING, DESIGN_NAME_LANGUAGE)
    cff = font["CFF "].cff
    old_font_name = cff.fontNames[0]
    cff.fontNames = [postscript]
    top = cff[postscript] if postscript in cff else cff.topDictIndex[0]
    top.FullName = full
    top.FamilyName = family
    # The CID font's dictionaries are named after the font too.
    for fd in getattr(top, "FDArray", []):
        fd_name = getattr(fd, "FontName", None)
        if fd_name and fd_name.startswith(old_font_name):
            fd.FontName = postscript + fd_name[len(old_font_name):]


def build(face, characters, noto, out_dir):
    out_file, collection, source_family, family, style, design_family = face
    path = os.path.join(noto, collection)
    options = subset.Options()
    options.font_number = face_number(path, source_family)
    # Outlines with their hints, the layout features a text engine applies
    # unasked (fontTools' default list holds them all), and the source's names
    # and ranges: the cut draws and places its glyphs exactly as the source.
    options.hinting = True
    options.desubroutinize = False
    options.layout_features = subset.Options().layout_features
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_glyph = True
    options.notdef_outline = True
    options.recommended_glyphs = True
    options.prune_unicode_ranges = False
    options.recalc_bounds = False
    options.recalc_timestamp = False
    font = subset.load_font(path, options, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    rename(font, family, style, design_family)
    subset.save_font(font, os.path.join(out_dir, out_file), options)
    return font["name"].getDebugName(0)


LICENCE_HEAD = """\
The fonts WallDesignMono-Regular.otf, WallDesignMono-Bold.otf and
WallDesignSerif-Regular.otf are cuts of Noto Sans Mono CJK SC (Regular and
Bold) and Noto Serif CJK SC (Regular), made by make_design_fonts.py, and
are Modified Versions under the licence below; they carry their own names.

"""


def write_licence(copyrights, out_dir):
    with open("/usr/share/doc/fonts-noto-cjk/copyright", encoding="utf-8") as source:
        lines = source.read().split("\n")
    # The licence text as Debian's copyright file carries it, each line
    # indented by one blank and empty lines written as " .".
    # (the last "License:" paragraph of that name; the first names the
    # licence of the files).
    start = len(lines) - 1 - lines[::-1].index("License: SIL-1.1")
    ofl = []
    for line in lines[start + 1 :]:
        if not line.startswith(" "):
            break
        ofl.append("" if line == " ." else line[1:])
    with open(os.path.join(out_dir, "LICENSE-Noto-CJK.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write(LICENCE_HEAD)
        for notice in sorted(set(copyrights)):
            out.write(notice + "\n")
        out.write("\n")
        out.write("\n".join(ofl).rstrip() + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--noto", default=NOTO, help="folder of the installed Noto CJK collections")
    parser.add_argument("--output", default=HERE, help="folder to write the fonts into")
    args = parser.parse_args()
    characters = characters_to_keep(ROOT)
    copyrights = [build(face, characters, args.noto, args.output) for face in FACES]
    write_licence(copyrights, args.output)


if __name__ == "__main__":
    main()
