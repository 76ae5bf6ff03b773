// The dialogs' layout: the template's rectangles wherever they fit, and
// where they do not, the same controls in a grid of rows that fit the width
// and grow with their texts.
//
// The template's rectangles do not fit a window narrower than the dialog, a
// text larger than the face the template was made for (a minimum font size,
// a text zoom), nor a finger (its buttons are 21 pixels high, 3 apart). The
// grid keeps the template's reading order: its controls are read in bands
// from top to bottom, each band from left to right; a label above its box
// stays above it; a text takes a row of its own; a small mark between two
// controls (the "=" before the result box) stays between them. The elements
// keep their order, which is the template's tab order.
"use strict";

const OrvelinLayout = (() => {
    const kFlow = "flow";
    const kMargin = 4;  // the dialog's margin from the window's sides in the grid

    function rectOf(control) {
        return control.orvelinRect;
    }

    // What the template's rectangles hold must show whole in them: no more
    // lines than their height has room for (one at least: a rectangle less
    // than a line high, as the template's "=", shows its one line on the
    // desktop too, a little cut), and no line wider than they are.
    function textsFit(client) {
        const probe = document.createElement("span");
        probe.textContent = "O";
        probe.style.visibility = "hidden";
        client.append(probe);
        const line = probe.getBoundingClientRect().height || 1;
        probe.remove();
        return [...client.children].every((control) =>
            control.hidden || !(control.classList.contains("static") ||
                                control instanceof HTMLButtonElement) ||
            (control.scrollWidth <= control.clientWidth &&
             (control.scrollHeight <= control.clientHeight ||
              Math.round(control.scrollHeight / line) <= 1)));
    }

    // The label of each edit box: the static text just above it, over at
    // least half the label's width.
    function labels(controls) {
        const statics = controls.filter((c) => c.classList.contains("static"));
        const labelOf = new Map();
        for (const box of controls.filter((c) => c instanceof HTMLInputElement)) {
            const b = rectOf(box);
            let best = null, bestGap = Infinity;
            for (const text of statics) {
                const r = rectOf(text);
                const over = Math.min(r.x + r.width, b.x + b.width) - Math.max(r.x, b.x);
                const gap = b.y - (r.y + r.height);
                if (over >= r.width / 2 && gap >= -2 && gap <= b.height && gap < bestGap &&
                    ![...labelOf.values()].includes(text)) {
                    best = text;
                    bestGap = gap;
                }
            }
            if (best) {
                labelOf.set(box, best);
            }
        }
        return labelOf;
    }

    // The grid's units (a box with its label, a button, an icon, a text, a
    // mark) in bands of rows that overlap or touch, each band in reading
    // order.
    function bands(client, lineHeight) {
        const controls = [...client.children].filter((c) => !c.hidden);
        const labelOf = labels(controls);
        const labelsUsed = new Set(labelOf.values());
        const boxWidth = Math.max(44, ...controls.filter((c) => c instanceof HTMLInputElement)
            .map((c) => rectOf(c).width));
        const units = [];
        for (const control of controls) {
            if (labelsUsed.has(control)) {
                continue;
            }
            const label = labelOf.get(control);
            const r = rectOf(control), top = label ? rectOf(label).y : r.y;
            let kind = "cell";
            if (control.classList.contains("static")) {
                kind = r.width * 3 < boxWidth ? "mark" : "text";
            }
            control.classList.toggle("text", kind === "text");
            control.classList.toggle("mark", kind === "mark");
            units.push({
                control, label, kind, x: r.x, top, bottom: r.y + r.height, texts: [control],
            });
        }
        units.sort((a, b) => a.top - b.top);
        // Texts one under the other, less than a line apart, are read as one
        // block (the About box's three lines), whatever stands beside them.
        for (let i = units.length - 1; i > 0; --i) {
            const unit = units[i];
            const above = units.slice(0, i).reverse().find((u) => u.kind === "text" &&
                Math.abs(u.x - unit.x) <= 2 && unit.top >= u.bottom &&
                unit.top - u.bottom < lineHeight);
            if (unit.kind === "text" && above) {
                above.texts.push(...unit.texts);
                above.bottom = Math.max(above.bottom, unit.bottom);
                units.splice(i, 1);
            }
        }
        const result = [];
        for (const unit of units) {
            const band = result[result.length - 1];
            if (band && unit.top <= band.bottom) {
                band.units.push(unit);
                band.bottom = Math.max(band.bottom, unit.bottom);
            } else {
                result.push({units: [unit], bottom: unit.bottom});
            }
        }
        for (const band of result) {
            band.units.sort((a, b) => a.x - b.x || a.top - b.top);
        }
        return result;
    }

    function naturalWidth(element) {
        const saved = element.style.width;
        element.style.setProperty("width", "max-content", "important");
        const width = element.getBoundingClientRect().width;
        element.style.width = saved;
        return Math.ceil(width);
    }

    // The widest cell's need: its label's text, a button's text, a box's
    // template width; and the most cells a band has.
    function cellNeeds(found) {
        let width = 44, most = 1;
        for (const band of found) {
            const cells = band.units.filter((u) => u.kind === "cell");
            most = Math.max(most, cells.length);
            for (const unit of cells) {
                width = Math.max(width, unit.label ? naturalWidth(unit.label) : 0,
                                 unit.control instanceof HTMLInputElement
                                     ? rectOf(unit.control).width : naturalWidth(unit.control));
            }
        }
        return {width, most};
    }

    function place(element, row, column) {
        element.style.gridRow = String(row);
        element.style.gridColumn = column;
    }

    // Cells go n to a grid row, in the odd columns; a mark goes into the
    // even column between the two cells it stands between. A row of boxes
    // is two grid rows: the labels, then the boxes (and whatever stands
    // beside them).
    function placeAll(found, n) {
        let row = 1;
        for (const band of found) {
            let line = [], mark = null;
            const flush = () => {
                if (line.length === 0) {
                    return;
                }
                const labelled = line.some((item) => item.unit && item.unit.label);
                for (const item of line) {
                    if (item.unit && item.unit.label) {
                        place(item.unit.label, row, String(item.column));
                    }
                    place((item.unit || item.mark).control, labelled ? row + 1 : row,
                          String(item.column));
                }
                row += labelled ? 2 : 1;
                line = [];
            };
            for (const unit of band.units) {
                if (unit.kind === "text") {
                    flush();
                    for (const text of unit.texts) {
                        place(text, row++, "1 / -1");
                    }
                } else if (unit.kind === "mark") {
                    mark = unit;
                } else {
                    if (line.filter((item) => item.unit).length === n) {
                        flush();
                    }
                    const cells = line.filter((item) => item.unit).length;
                    if (mark && cells > 0) {
                        line.push({mark, column: 2 * cells});
                    } else if (mark) {
                        flush();
                        place(mark.control, row++, "1 / -1");
                    }
                    mark = null;
                    line.push({unit, column: 2 * cells + 1});
                }
            }
            flush();
            if (mark) {
                place(mark.control, row++, "1 / -1");
            }
        }
    }

    function flow(dialog, client) {
        client.classList.add(kFlow);
        const found = bands(client, parseFloat(dialog.style.fontSize) || 12);
        const {width, most} = cellNeeds(found);
        const frame = dialog.offsetWidth - dialog.clientWidth;
        const style = getComputedStyle(client);
        const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
        const room = document.documentElement.clientWidth - 2 * kMargin - frame - padding;
        // Between two cells: the column gap each side of the column a mark
        // may stand in, about a gap wide.
        const between = 3 * parseFloat(style.columnGap);
        // The most cells to a row that fit: all of a band's, or half, or...
        let n = most;
        while (n > 1 && n * width + (n - 1) * between > room) {
            n = Math.ceil(n / 2);
        }
        const tracks = Array(n).fill("minmax(0, 1fr)").join(" auto ");
        client.style.gridTemplateColumns = tracks;
        const wanted = Math.max(client.orvelinTemplateWidth,
                                n * width + (n - 1) * between + padding);
        client.style.width = `${Math.max(0, Math.min(wanted, room + padding))}px`;
        placeAll(found, n);
        dialog.style.maxWidth = `calc(100% - ${2 * kMargin}px)`;
        if (!dialog.matches(":modal")) {
            dialog.style.marginTop = `${kMargin}px`;  // a modal one stays in the middle
        }
    }

    function template(dialog, client) {
        client.classList.remove(kFlow);
        client.style.width = `${client.orvelinTemplateWidth}px`;
        client.style.gridTemplateColumns = "";
        dialog.style.marginTop = dialog.style.maxWidth = "";
        for (const control of client.children) {
            control.style.gridRow = control.style.gridColumn = "";
            control.classList.remove("text", "mark");
        }
    }

    const touch = matchMedia("(any-pointer: coarse)");

    // The template's layout where the window, the texts and the pointer fit
    // it, else the grid. Laid out again whenever the window's size changes.
    function layOut(dialog) {
        const client = dialog.orvelinClient;
        if (!client || !dialog.open) {
            return;
        }
        if (client.classList.contains(kFlow)) {
            template(dialog, client);
        }
        if (touch.matches || dialog.offsetWidth > document.documentElement.clientWidth ||
            !textsFit(client)) {
            flow(dialog, client);
        }
    }

    function layOutAll() {
        document.querySelectorAll("dialog.orvelin-dialog[open]").forEach(layOut);
    }

    // A phone's keyboard coming and going changes the window's height alone.
    let laidOutWidth = null;
    addEventListener("resize", () => {
        if (document.documentElement.clientWidth !== laidOutWidth) {
            laidOutWidth = document.documentElement.clientWidth;
            layOutAll();
        }
    });
    touch.addEventListener("change", layOutAll);
    document.fonts.addEventListener("loadingdone", layOutAll);

    return {layOut, layOutAll};
})();
