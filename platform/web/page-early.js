// The main dialog before the program is there. On a first visit the
// program's module is what comes last, so the site's page shows the main
// dialog from its template (OrvelinEarlyTemplate, written at build time by
// tools/web/DialogTemplateRects.cpp) as soon as the face is measured, made
// as the program makes it, and the visitor can type and press at once. What
// the visitor presses is queued as every event is (page-events.js) for the
// program's first wait, which comes after its dialog is made and set up.
// When the program makes its main dialog, it is given these elements: the
// boxes the visitor typed in keep their texts through the program's setting
// up (which writes every box), and the focus and the caret stay where the
// visitor left them. So the program sees what it would have seen had the
// visitor started once it was there. A page without the template (the
// behaviour tables' harness) shows nothing early.
"use strict";

const OrvelinEarly = (() => {
    const {createDialog, showDialog, removeDialog} = OrvelinDialogs;
    const {createControl, configure, focusElement, nameElement} = OrvelinControls;
    const {elements} = OrvelinElements;
    // The platform's rules for the dialog's font and units
    // (platform/rules/DialogUnits.h), at the page's 96 pixels per inch.
    const kPageDpi = 96, kIconSize = 32, kIcon = 3;
    const mulDiv = (a, b, c) => Math.floor((a * b + Math.floor(c / 2)) / c);

    let early = null;  // the dialog shown early, until the program has it
    let withdrawn = false;

    function show(template) {
        if (withdrawn) {
            return;
        }
        const pixelSize = mulDiv(template.pointSize, kPageDpi, 72);
        const [letters, height] = OrvelinFace.measureFont(pixelSize);
        const baseX = Math.floor((Math.floor(letters / 26) + 1) / 2);
        const x = (units) => mulDiv(units, baseX, 4);
        const y = (units) => mulDiv(units, height, 8);
        const made = [template.caption, x(template.cx), y(template.cy), pixelSize,
                      template.systemMenu];
        const handle = createDialog(...made);
        const controls = template.controls.map(([kind, id, text, left, top, cx, cy, flags]) =>
            createControl(handle, kind, id, text, x(left), y(top),
                          kind === kIcon ? kIconSize : x(cx), kind === kIcon ? kIconSize : y(cy),
                          flags));
        controls.forEach((control, i) => {
            elements.get(control).orvelinEarly = true;
            const name = template.controls[i][8];
            if (name) {
                nameElement(control, name);  // as the program names its boxes
            }
        });
        const dialog = elements.get(handle);
        dialog.addEventListener("input", (event) => { event.target.orvelinTyped = true; });
        early = {handle, dialog, made, controls, next: 0, adopting: false};
        // The first tab stop has the focus, as the program gives it.
        const first = controls.find((control) => {
            const element = elements.get(control);
            return element.tabIndex >= 0 && !element.disabled && !element.hidden;
        });
        if (first) {
            focusElement(first);
        }
        showDialog(handle, 0);
    }

    // The program's main dialog: the early one if it is the same.
    function adoptDialog(...asked) {
        if (!early || early.adopting) {
            return 0;
        }
        if (asked.some((value, i) => value !== early.made[i])) {
            withdraw();
            return 0;
        }
        const focused = document.activeElement;
        early.visitorFocus = early.dialog.contains(focused) ? focused : null;
        if (focused instanceof HTMLInputElement && early.visitorFocus) {
            early.caret = [focused.selectionStart, focused.selectionEnd,
                           focused.selectionDirection];
        }
        early.adopting = true;
        return early.handle;
    }

    function adoptControl(dialogHandle, kind, id, text, x, y, width, height, flags) {
        if (!early || !early.adopting || dialogHandle !== early.handle) {
            return 0;
        }
        const handle = early.controls[early.next++];
        const control = elements.get(handle);
        if (!control || control.orvelinKind !== kind || control.orvelinId !== id) {
            return 0;  // made afresh; the early one goes once the dialog is shown
        }
        configure(control, id, text, x, y, width, height, flags, control.orvelinTyped === true);
        control.orvelinAdopted = true;
        return handle;
    }

    // While the program sets its dialog up, a box the visitor typed in keeps
    // the visitor's text.
    function keepsText(handle) {
        const element = elements.get(handle);
        return Boolean(early && early.adopting && element && element.orvelinTyped &&
                       early.dialog.contains(element));
    }

    // The program shows its dialog: set up, it is the program's from here on.
    function adoptedShown(handle, ownerHandle) {
        if (!early || !early.adopting || handle !== early.handle) {
            return false;
        }
        const {dialog, visitorFocus, caret} = early;
        early = null;
        for (const control of [...dialog.orvelinClient.children]) {
            if (!control.orvelinAdopted && control.orvelinEarly) {
                OrvelinElements.forget(control);
                control.remove();
            }
        }
        showDialog(handle, ownerHandle);
        if (visitorFocus && visitorFocus.isConnected) {
            visitorFocus.focus();
            if (caret) {
                visitorFocus.setSelectionRange(...caret);
            }
        }
        return true;
    }

    // The program cannot start (OrvelinStart): the dialog does not stay
    // pretending to work, and what was pressed in it goes with it.
    function withdraw() {
        withdrawn = true;
        if (early) {
            removeDialog(early.handle);
            early = null;
            OrvelinEvents.queued.length = 0;
        }
    }

    if (typeof OrvelinEarlyTemplate === "object") {
        OrvelinFace.face.then(() => show(OrvelinEarlyTemplate));
    }

    return {adoptDialog, adoptControl, keepsText, adoptedShown, withdraw};
})();
