#!/usr/bin/python3
"""Writes the site's page with its own scripts in it:

    inline_scripts.py PAGE.html SCRIPT.js... > OUT.html

Each line of the page that is exactly <script src="NAME"></script>, for the
NAME of one of the scripts given, becomes that script inline. Every file the
page loads is one more request before the program can start (on a first
visit, over a real network, a round trip each); the page's own scripts are
small and change with the program, so they travel in the page. Their
whole-line comments are left out, and those of the page's own scripts (a
first visit on a slow network pays for each byte), unless a template string
in the script spans lines.
"""
import os
import sys


def main():
    page, *scripts = sys.argv[1:]
    by_tag = {f'<script src="{os.path.basename(path)}"></script>': path for path in scripts}
    inlined = set()
    out = []
    in_script = False
    with open(page, encoding="utf-8") as f:
        for line in f:
            tag = line.strip()
            if tag == "<script>":
                in_script = True
            elif tag == "</script>":
                in_script = False
            if in_script and tag.startswith("//"):
                continue
            if tag not in by_tag:
                out.append(line)
                continue
            with open(by_tag[tag], encoding="utf-8") as script:
                text = script.read()
            lines = text.splitlines(keepends=True)
            if all(line.count("`") % 2 == 0 for line in lines):
                text = "".join(line for line in lines if not line.lstrip().startswith("//"))
            # An inline script ends at the first "</script" in it, and "<!--"
            # in it changes how the page reads what follows.
            for mark in ("</script", "<!--"):
                if mark in text.lower():
                    sys.exit(f"inline_scripts.py: {by_tag[tag]} holds {mark}")
            out.append("<script>\n" + text.rstrip("\n") + "\n</script>\n")
            inlined.add(tag)
    missing = set(by_tag) - inlined
    if missing:
        sys.exit(f"inline_scripts.py: the page has none of {', '.join(sorted(missing))}")
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
