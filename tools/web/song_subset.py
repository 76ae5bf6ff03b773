#!/usr/bin/python3
"""Writes the site's Song-style face: AR PL UMing CN (fonts-arphic-uming)
cut down to the characters the program shows or reads, as a WOFF2 file.

    song_subset.py FONT.ttc OUT.woff2 TEXTFILE...

The characters are every one in the text files (the program's resources and
the page), printable ASCII, the full-width forms an input method types
for numbers, and the ideographic space. The Arphic Public License asks that a
modified font say how and when it was changed: the font's description
(name 10) says so; its notices (the licence's text, name 13, among them) are
kept as they are. The line metrics are changed too: see below.

The file is the same for the same sources: its date (the font's "modified"
time and the description's) is SOURCE_DATE_EPOCH, which the build sets from
the package's changelog, so a rebuild with no change makes no visitor fetch
the face again.
"""
import datetime
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def characters(paths):
    text = set(chr(c) for c in range(0x20, 0x7F))
    text.update("０１２３４５６７８９．＋－ｅＥ\u3000")
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text.update(f.read())
    return "".join(sorted(c for c in text if ord(c) >= 0x20))


def main():
    font_path, out_path, *text_paths = sys.argv[1:]
    font = TTFont(font_path, fontNumber=0, lazy=False)
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    # The dialogs are laid out horizontally and need no glyph substitution
    # or positioning: the vertical metrics and the layout tables would only
    # be more to fetch on a first visit.
    options.drop_tables += ["vhea", "vmtx", "VORG", "GSUB", "GPOS", "GDEF"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(text_paths))
    subsetter.subset(font)
    # The template was drawn for a face whose line is one em high (SimSun's
    # is): the ascent and descent are scaled to add up to one em, so that the
    # dialog units measured from this face are the desktop's.
    em = font["head"].unitsPerEm
    hhea, os2 = font["hhea"], font["OS/2"]
    ascent = round(em * hhea.ascent / (hhea.ascent - hhea.descent))
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, ascent - em, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, ascent - em, 0
    os2.usWinAscent, os2.usWinDescent = ascent, em - ascent
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    # The head table counts seconds from 1904-01-01.
    font["head"].modified = epoch + 2082844800
    font.recalcTimestamp = False
    when = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).date().isoformat()
    notice = (f"Modified {when} by the Orvelin site's build: cut down to the characters "
              "Orvelin shows and reads, hinting removed, ascent and descent scaled to add up "
              "to one em, converted to WOFF2.")
    font["name"].setName(notice, 10, 3, 1, 0x409)
    font["name"].setName(notice, 10, 1, 0, 0)
    font.flavor = "woff2"
    font.save(out_path)


if __name__ == "__main__":
    main()
