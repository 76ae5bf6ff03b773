#!/usr/bin/python3
"""Writes the one-file edition of the site: its page with everything it
loads inside it, for opening from disk where nothing can be served.

    single_file.py SITE_DIR OUT.html

The style sheet goes into the page; the module, the face and the icons the
page names become data: URLs where the page or the style sheet loads them
(a browser fetches a data: URL from a page opened from disk, where it
refuses to fetch the files beside the page). What only a served site can
use is left out: the manifest, the preloads (the data is in the page) and
the service worker (a page opened from disk has none).
"""
import base64
import re
import sys

TYPES = {".wasm": "application/wasm", ".woff2": "font/woff2", ".png": "image/png",
         ".svg": "image/svg+xml"}


def data_url(site, name):
    kind = TYPES[name[name.rindex("."):]]
    with open(f"{site}/{name}", "rb") as f:
        return f"data:{kind};base64,{base64.b64encode(f.read()).decode()}"


def main():
    site, out_path = sys.argv[1:]
    with open(f"{site}/index.html", encoding="utf-8") as f:
        page = f.read()
    with open(f"{site}/orvelin.css", encoding="utf-8") as f:
        style = f.read()
    cuts = [
        (r'<link rel="stylesheet" href="orvelin.css">\n', f"<style>\n{style}</style>\n"),
        (r'<link rel="manifest"[^>]*>\n', ""),
        (r'<link rel="preload"[^>]*>\n', ""),
        (r"<script>\n(?:(?!</script>).)*serviceWorker\.register(?:(?!</script>).)*</script>\n", ""),
    ]
    for pattern, replacement in cuts:
        page, count = re.subn(pattern, lambda _: replacement, page, flags=re.S)
        if count == 0:
            sys.exit(f"single_file.py: the page no longer has {pattern!r}")
    # The module once, where the page fetches it (the loader's own name for
    # it is never fetched: the page hands the loader the module); the others
    # wherever a name stands in quotes, in url(), or in a srcset list, and
    # not where a text for the visitor names the file.
    page, count = re.subn(r'fetch\("orvelin\.wasm"\)',
                          lambda _: f'fetch("{data_url(site, "orvelin.wasm")}")', page)
    if count != 1:
        sys.exit("single_file.py: the page no longer fetches orvelin.wasm once")
    for name in sorted(set(re.findall(r"[\w.-]+\.(?:woff2|png|svg)\b", page))):
        url = data_url(site, name)
        where = rf"""(?:(?<=["'(])|(?<=, )){re.escape(name)}(?=["')]| \dx)"""
        page = re.sub(where, lambda _: url, page)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()
