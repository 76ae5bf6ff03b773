#!/usr/bin/python3
"""Writes the app's maskable icon as a drawing: the program's scalable icon
inside the safe zone, on a background that fills the whole square.

    maskable_icon.py ICON.svg OUT.svg

A phone cuts a maskable icon to its own shape (a circle, a rounded square):
only the circle of 40 % of the size around the centre is sure to be shown.
The ring is drawn 60 % of the size wide, well inside that circle, on the
site's own background colour.
"""
import re
import sys

SIZE = 512
DRAWN = 0.6
BACKGROUND = "#3a6ea5"


def main():
    icon_path, out_path = sys.argv[1:]
    with open(icon_path, encoding="utf-8") as f:
        icon = f.read()
    icon = re.sub(r"<\?xml[^>]*\?>\s*", "", icon)
    icon = re.sub(r"<!--.*?-->\s*", "", icon, count=1, flags=re.S)
    drawn = round(SIZE * DRAWN)
    at = (SIZE - drawn) // 2
    placed, count = re.subn(r'(<svg\b[^>]*?)\swidth="[^"]*"\s+height="[^"]*"',
                            rf'\1 x="{at}" y="{at}" width="{drawn}" height="{drawn}"', icon,
                            count=1)
    if count != 1:
        sys.exit(f"maskable_icon.py: {icon_path} has no width and height to place it by")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                  f'viewBox="0 0 {SIZE} {SIZE}">\n'
                  f'<rect width="{SIZE}" height="{SIZE}" fill="{BACKGROUND}"/>\n{placed}</svg>\n')


if __name__ == "__main__":
    main()
