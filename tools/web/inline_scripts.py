#!/usr/bin/python3
"""Writes the site's page with its own scripts in it:

    inline_scripts.py PAGE.html SCRIPT.js... > OUT.html

Each line of the page that is exactly <script src="NAME"></script>, for the
NAME of one of the scripts given, becomes that script inline. Every file the
page loads is one more request before the program can start (on a first
visit, over a real network, a round trip each); the page's own scripts are
small and change with the program, so they travel in the page. The
scripts given are minified (terser, Debian's node-terser: whitespace and
comments out, local names shortened; the names a script gives the page,
its top-level ones, stay), and the page's own scripts lose their whole-line
comments: a first visit on a slow network pays for each byte.
"""
import os
import subprocess
import sys

# terser's output is the same for the same input, so the site stays
# reproducible.
MINIFY = """
const {minify} = require("terser");
let code = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (part) => { code += part; });
process.stdin.on("end", async () => {
    const result = await minify(code, {ecma: 2020, compress: {passes: 2}, mangle: true,
                                       format: {comments: false}});
    process.stdout.write(result.code);
});
"""


def minified(text, path):
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    done = subprocess.run(["/usr/bin/node", "-e", MINIFY], input=text, capture_output=True,
                          text=True, env=environment)
    if done.returncode != 0 or not done.stdout:
        sys.exit(f"inline_scripts.py: terser could not minify {path}: {done.stderr.strip()}")
    return done.stdout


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
                text = minified(script.read(), by_tag[tag])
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
