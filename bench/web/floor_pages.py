#!/usr/bin/python3
"""Writes the floor pages of the browser's start-up benchmark from the main
dialog's template (what dialog_template_rects writes):

    floor_pages.py TEMPLATES.json BENCH_SITE

floor-static.html shows the same 23 controls at the same places as the site,
in the site's face and style sheet, with no wasm. floor-module.html is that
page instantiating an empty module (empty.js and empty.wasm, built by the
same toolchain) as the toolchain's loader does on its own: the loader a
script of its own, fetching and compiling the module once it runs.
floor-module-sited.html instantiates the same module as the site does its
own: the loader in the page, the module compiled from the page's head on,
with the site's own scripts for it (taken from BENCH_SITE/index.html). Each
shows its dialog once the face is loaded, as the site does, marks its first
paint as the site's page side does, and preloads what the site preloads. The
places are the template's in the dialog units of the site's face (6 x 12
pixels; tests/web/site_test.py checks the site's layout).
"""
import html
import json
import re
import sys

BASE_X, BASE_Y = 6, 12


def x(units):
    return (units * BASE_X + 2) // 4


def y(units):
    return (units * BASE_Y + 4) // 8


def site_scripts(site):
    """The site's head script that compiles its module, and its script that
    hands the compiled module to the loader."""
    with open(f"{site}/index.html", encoding="utf-8") as f:
        page = f.read()
    scripts = re.findall(r"<script>\n(.*?)</script>", page, re.S)
    compiling = [s for s in scripts if "compileStreaming" in s]
    handing = [s for s in scripts if s.startswith("Module.instantiateWasm")]
    if len(compiling) != 1 or len(handing) != 1:
        sys.exit("floor_pages.py: the site's page no longer has its module's scripts")
    return compiling[0].replace("orvelin.wasm", "empty.wasm"), handing[0]


def page(template, texts, module, site):
    controls = []
    for control, text in zip(template["controls"], texts):
        style = (f'left:{x(control["x"])}px;top:{y(control["y"])}px;'
                 f'width:{x(control["cx"])}px;height:{y(control["cy"])}px')
        if control["kind"] == "button":
            controls.append(f'<button type="button" style="{style}">{html.escape(text)}</button>')
        elif control["kind"] == "edit":
            controls.append(f'<input type="text" value="0" aria-label="{html.escape(text)}" '
                            f'style="{style}">')
        else:
            controls.append(f'<div class="static" style="{style}">{html.escape(text)}</div>')
    head = ""
    start = "ready.then(show);"
    tail = ""
    if module:
        head = '<link rel="preload" href="empty.wasm" as="fetch" type="application/wasm" crossorigin>\n'
        start = ("const runtime = new Promise((r) => { window.Module = "
                 "{ onRuntimeInitialized: r }; });\nPromise.all([ready, runtime]).then(show);")
    if module == "default":
        head += '<link rel="preload" href="empty.js" as="script">\n'
        tail = '<script src="empty.js"></script>\n'
    elif module == "sited":
        compiling, handing = site_scripts(site)
        with open(f"{site}/empty.js", encoding="utf-8") as f:
            loader = f.read()
        head += f"<script>\n{compiling}</script>\n"
        tail = f"<script>\n{handing}</script>\n<script>\n{loader}\n</script>\n"
    return f"""<!doctype html>
<html lang="zh-CN">
<head><meta charset="utf-8"><title>Orvelin</title>
{head}<link rel="stylesheet" href="orvelin.css">
<link rel="preload" href="orvelin-song.woff2" as="font" type="font/woff2" crossorigin>
</head>
<body><main id="desk"><dialog class="orvelin-dialog" role="dialog" aria-label="Orvelin"
style="font: 12px 'Orvelin Song', 'SimSun', '宋体', serif">
<div class="caption"><img class="caption-icon" src="icon-16.png" alt="">
<span class="caption-text">Orvelin</span>
<button type="button" class="caption-close" tabindex="-1">×</button></div>
<div class="client" style="width:{x(template["cx"])}px;height:{y(template["cy"])}px">
{chr(10).join(controls)}
</div></dialog></main>
<script>
const ready = document.fonts.load('12px "Orvelin Song"');
function show() {{
    document.querySelector("dialog").show();
    requestAnimationFrame(() => requestAnimationFrame(() =>
        performance.mark("orvelin-dialog-painted")));
}}
{start}
</script>
{tail}</body>
</html>
"""


def main():
    templates, site = sys.argv[1], sys.argv[2]
    with open(templates, encoding="utf-8") as f:
        template = json.load(f)["102"]
    # The controls' texts as the site shows them (the labels name the boxes).
    texts = [c["text"].replace("&", "") for c in template["controls"]]
    for name, module in (("floor-static.html", None), ("floor-module.html", "default"),
                         ("floor-module-sited.html", "sited")):
        with open(f"{site}/{name}", "w", encoding="utf-8") as out:
            out.write(page(template, texts, module, site))


if __name__ == "__main__":
    main()
