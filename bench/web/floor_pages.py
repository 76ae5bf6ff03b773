#!/usr/bin/python3
"""Writes the two floor pages of the browser's start-up benchmark from the
main dialog's template (what dialog_template_rects writes):

    floor_pages.py TEMPLATES.json OUT_DIR

floor-static.html shows the same 23 controls at the same places as the site,
in the site's face and style sheet, with no wasm; floor-module.html is that
page instantiating an empty module (empty.js). Both show their dialog once
the face is loaded, as the site does, and mark its first paint as page.js
does, and preload what the site preloads. The places are the template's in
the dialog units of the site's face (6 x 12 pixels; tests/web/site_test.py
checks the site's layout).
"""
import html
import json
import sys

BASE_X, BASE_Y = 6, 12


def x(units):
    return (units * BASE_X + 2) // 4


def y(units):
    return (units * BASE_Y + 4) // 8


def page(template, texts, with_module):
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
    start = "ready.then(show);"
    module = ""
    preload = ""
    if with_module:
        start = ("const runtime = new Promise((r) => { window.Module = "
                 "{ onRuntimeInitialized: r }; });\nPromise.all([ready, runtime]).then(show);")
        module = '<script src="empty.js"></script>\n'
        preload = ('<link rel="preload" href="empty.wasm" as="fetch" type="application/wasm" '
                   'crossorigin>\n<link rel="preload" href="empty.js" as="script">\n')
    return f"""<!doctype html>
<html lang="zh-CN">
<head><meta charset="utf-8"><title>Orvelin</title>
<link rel="stylesheet" href="orvelin.css">
<link rel="preload" href="orvelin-song.woff" as="font" type="font/woff" crossorigin>
{preload}</head>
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
{module}</body>
</html>
"""


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        template = json.load(f)["102"]
    # The controls' texts as the site shows them (the labels name the boxes).
    texts = [c["text"].replace("&", "") for c in template["controls"]]
    for name, with_module in (("floor-static.html", False), ("floor-module.html", True)):
        with open(f"{sys.argv[2]}/{name}", "w", encoding="utf-8") as out:
            out.write(page(template, texts, with_module))


if __name__ == "__main__":
    main()
