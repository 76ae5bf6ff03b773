// The page's side of the web backend (platform/web/WebPage.cpp calls it): it
// makes the dialogs' elements, shows them, and reports what the visitor does
// as the platform's events, in order, to the program's wait for the next one.
// What an event means (which button Enter presses, what Escape does, the
// system menu's entries) is the program's platform's business, not the
// page's: the page only says which key was pressed where.
"use strict";

const OrvelinPage = (() => {
    // The numbers of platform/Backend.h's EventKind and DialogKey.
    const kClicked = 1, kKey = 2, kCloseRequest = 3, kContextMenu = 5;
    const kHelp = 0, kSystemMenu = 1, kEnter = 3, kEscape = 4;
    const kButton = 0, kEdit = 1, kStatic = 2, kIcon = 3;
    const kIdOk = 1;
    // The dialogs' face: the Song-style subset that the site carries, then
    // the visitor's own Song faces.
    const kFaces = '"Orvelin Song", "SimSun", "宋体", "AR PL UMing CN", "AR PL UMing", serif';

    const elements = new Map();
    let nextHandle = 1;
    const events = [];
    let wake = null;
    let firstPaint = null;

    function keep(element) {
        const handle = nextHandle++;
        elements.set(handle, element);
        element.orvelinHandle = handle;
        return handle;
    }

    function post(dialog, kind, controlId = 0, key = 0, x = 0, y = 0) {
        report([dialog.orvelinHandle, kind, controlId, key, Math.round(x), Math.round(y)]);
    }

    // An event for no window: the event loop's turn for the work posted to it.
    function reportTurn() {
        report([0, 0, 0, 0, 0, 0]);
    }

    function report(record) {
        events.push(record);
        if (wake) {
            const resume = wake;
            wake = null;
            resume();
        }
    }

    function focusedControlId(dialog) {
        const focused = document.activeElement;
        return focused && dialog.contains(focused) && focused.orvelinId !== undefined
            ? focused.orvelinId : 0;
    }

    function cornerOf(element) {
        const box = element.getBoundingClientRect();
        return [box.left + window.scrollX, box.top + window.scrollY];
    }

    // The dialog manager's keys, taken before the control with the focus
    // sees them. Alt+F4 and the edit boxes' own menu are the browser's.
    function onKey(dialog, event) {
        if (event.isComposing || event.keyCode === 229) {
            return;  // the input method's: Enter ends its composition
        }
        const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
        let key = null;
        if (plain && (event.key === "Enter")) {
            key = kEnter;
        } else if (plain && event.key === "Escape") {
            key = kEscape;
        } else if (plain && event.key === "F1") {
            key = kHelp;
        } else if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === "Space") {
            key = kSystemMenu;
        }
        if (key === null) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        const [x, y] = cornerOf(dialog);
        post(dialog, kKey, focusedControlId(dialog), key, x, y);
    }

    function captionBar(dialog, caption, systemMenu, onClose) {
        const bar = document.createElement("div");
        bar.className = "caption";
        if (systemMenu) {
            const icon = document.createElement("img");
            icon.className = "caption-icon";
            icon.src = "icon-16.png";
            icon.alt = "";
            icon.addEventListener("mousedown", (event) => {
                event.preventDefault();
                const box = bar.getBoundingClientRect();
                post(dialog, kKey, focusedControlId(dialog), kSystemMenu,
                     box.left + window.scrollX, box.bottom + window.scrollY);
            });
            bar.append(icon);
        }
        const title = document.createElement("span");
        title.className = "caption-text";
        title.textContent = caption;
        bar.append(title);
        if (systemMenu) {
            const close = document.createElement("button");
            close.type = "button";
            close.className = "caption-close";
            close.tabIndex = -1;
            close.textContent = "×";
            close.setAttribute("aria-label", "关闭");
            close.addEventListener("mousedown", (event) => event.preventDefault());
            close.addEventListener("click", onClose);
            bar.append(close);
        }
        return bar;
    }

    function makeDialog(caption, width, height, pixelSize, systemMenu, role) {
        const dialog = document.createElement("dialog");
        dialog.className = "orvelin-dialog";
        dialog.setAttribute("role", role);
        dialog.setAttribute("aria-label", caption);
        dialog.style.font = `${pixelSize}px ${kFaces}`;
        dialog.append(captionBar(dialog, caption, systemMenu,
                                 () => post(dialog, kCloseRequest)));
        const client = document.createElement("div");
        client.className = "client";
        client.style.width = `${width}px`;
        client.style.height = `${height}px`;
        dialog.append(client);
        dialog.orvelinClient = client;
        // The dialog decides when it closes: the browser's Escape does not.
        dialog.addEventListener("cancel", (event) => event.preventDefault());
        return dialog;
    }

    // A text pasted or dropped into an edit box goes in cut at its first
    // line break, by the platform's own rule (the program's export).
    function firstLine(text) {
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        const length = Module._orvelin_first_line_length(copy, size - 1);
        const line = UTF8ToString(copy, length);
        _free(copy);
        return line;
    }

    function insertCut(edit, event, transfer) {
        if (!transfer) {
            return;
        }
        event.preventDefault();
        const text = firstLine(transfer.getData("text/plain"));
        edit.focus();
        document.execCommand("insertText", false, text);
    }

    function measureText(pixelSize) {
        const canvas = document.createElement("canvas");
        const context = canvas.getContext("2d");
        context.font = `${pixelSize}px ${kFaces}`;
        const metrics = context.measureText(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        return [Math.round(metrics.width), Math.round(height)];
    }

    // The dialogs' face is asked for as soon as the page side runs, and
    // measured at the templates' size (9 points at the page's 96 pixels per
    // inch) as soon as it is there, while the program's module is still on
    // its way, so that the program's first dialog waits for neither. Should
    // the face not come, the visitor's faces are measured when asked.
    const kTemplatePixelSize = 12;
    const measured = new Map();
    const face = document.fonts.load(`${kTemplatePixelSize}px "Orvelin Song"`).then(() => {
        measured.set(kTemplatePixelSize, measureText(kTemplatePixelSize));
    }, () => {});

    function measureFont(pixelSize) {
        return measured.get(pixelSize) ?? measureText(pixelSize);
    }

    function createDialog(caption, width, height, pixelSize, systemMenu) {
        const dialog = makeDialog(caption, width, height, pixelSize, systemMenu, "dialog");
        dialog.addEventListener("keydown", (event) => onKey(dialog, event), true);
        dialog.addEventListener("focusin", (event) => { dialog.orvelinFocus = event.target; });
        dialog.addEventListener("contextmenu", (event) => {
            if (event.target instanceof HTMLInputElement) {
                return;  // the edit box's own menu is the browser's
            }
            event.preventDefault();
            post(dialog, kContextMenu, 0, 0, event.pageX, event.pageY);
        });
        document.getElementById("desk").append(dialog);
        return keep(dialog);
    }

    function createControl(dialogHandle, kind, id, text, x, y, width, height, flags) {
        const dialog = elements.get(dialogHandle);
        let control;
        if (kind === kButton) {
            control = document.createElement("button");
            control.type = "button";
            control.textContent = text;
            if (flags & 8) {
                control.classList.add("default");
            }
            control.addEventListener("click", () => post(dialog, kClicked, id));
        } else if (kind === kEdit) {
            control = document.createElement("input");
            control.type = "text";
            control.value = text;
            control.spellcheck = false;
            control.autocomplete = "off";
            control.addEventListener("paste", (event) => insertCut(control, event,
                                                                   event.clipboardData));
            control.addEventListener("drop", (event) => insertCut(control, event,
                                                                  event.dataTransfer));
        } else if (kind === kIcon) {
            control = document.createElement("img");
            control.alt = "";
        } else {
            control = document.createElement("div");
            control.className = "static";
            control.textContent = text;
        }
        control.orvelinId = id;
        control.dataset.id = id;
        control.style.left = `${x}px`;
        control.style.top = `${y}px`;
        control.style.width = `${width}px`;
        control.style.height = `${height}px`;
        if (kind === kButton || kind === kEdit) {
            control.tabIndex = (flags & 1) ? 0 : -1;
            control.disabled = !(flags & 4);
        }
        control.hidden = !(flags & 2);
        dialog.orvelinClient.append(control);
        return keep(control);
    }

    function forget(element) {
        for (const [handle, kept] of elements) {
            if (kept === element || element.contains(kept)) {
                elements.delete(handle);
            }
        }
    }

    function removeDialog(handle) {
        const dialog = elements.get(handle);
        if (dialog) {
            forget(dialog);
            dialog.remove();
        }
    }

    function elementText(handle) {
        const element = elements.get(handle);
        if (!element) {
            return "";
        }
        if (element instanceof HTMLInputElement) {
            return element.value;
        }
        if (element instanceof HTMLDialogElement) {
            return element.querySelector(".caption-text").textContent;
        }
        return element.textContent;
    }

    function setElementText(handle, text) {
        const element = elements.get(handle);
        if (!element) {
            return;
        }
        if (element instanceof HTMLInputElement) {
            // The box shows its text from the start. A box not shown yet
            // shows it so anyway, and asking would lay out the page.
            element.value = text;
            if (element.closest("dialog").open) {
                element.setSelectionRange(0, 0);
                element.scrollLeft = 0;
            }
        } else if (element instanceof HTMLDialogElement) {
            element.querySelector(".caption-text").textContent = text;
            element.setAttribute("aria-label", text);
        } else if (!(element instanceof HTMLImageElement)) {
            element.textContent = text;
        }
    }

    // A control of a dialog not shown yet cannot take the focus: it is
    // given it when the dialog is shown.
    function focusElement(handle) {
        const element = elements.get(handle);
        const dialog = element && element.closest("dialog");
        if (!dialog) {
            return;
        }
        if (dialog.open) {
            element.focus();
        }
        dialog.orvelinFocus = element;
    }

    function focusedElement(dialogHandle) {
        const dialog = elements.get(dialogHandle);
        if (!dialog) {
            return 0;
        }
        const focused = dialog.open ? document.activeElement : dialog.orvelinFocus;
        return focused && dialog.contains(focused) && focused.orvelinHandle
            ? focused.orvelinHandle : 0;
    }

    function selectElementText(handle) {
        const element = elements.get(handle);
        if (element instanceof HTMLInputElement) {
            element.select();
        }
    }

    function nameElement(handle, name) {
        const element = elements.get(handle);
        if (element) {
            element.setAttribute("aria-label", name);
        }
    }

    // 0xAARRGGBB pixels, top row first; none leaves the control empty.
    function setElementImage(handle, pixels, width, height) {
        const image = elements.get(handle);
        if (!(image instanceof HTMLImageElement)) {
            return;
        }
        if (width === 0 || height === 0) {
            image.removeAttribute("src");
            delete image.dataset.imageWidth;
            return;
        }
        image.dataset.imageWidth = width;
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext("2d");
        const data = context.createImageData(width, height);
        pixels.forEach((pixel, i) => {
            data.data[4 * i] = (pixel >>> 16) & 0xff;
            data.data[4 * i + 1] = (pixel >>> 8) & 0xff;
            data.data[4 * i + 2] = pixel & 0xff;
            data.data[4 * i + 3] = pixel >>> 24;
        });
        context.putImageData(data, 0, 0);
        image.src = canvas.toDataURL();
    }

    function showDialog(handle, ownerHandle) {
        const dialog = elements.get(handle);
        if (!dialog) {
            return;
        }
        const pending = dialog.orvelinFocus;
        if (dialog.orvelinAlwaysModal || (ownerHandle !== 0 && elements.get(ownerHandle))) {
            dialog.showModal();
        } else {
            dialog.show();
        }
        if (pending && dialog.contains(pending)) {
            pending.focus();
        } else {
            document.activeElement.blur();
        }
        if (!firstPaint) {
            firstPaint = true;
            requestAnimationFrame(() => requestAnimationFrame(() =>
                performance.mark("orvelin-dialog-painted")));
        }
    }

    function hideDialog(handle) {
        const dialog = elements.get(handle);
        if (dialog && dialog.open) {
            dialog.close();
        }
    }

    function takeEvent() {
        return events.shift();
    }

    // A test's driver reaches the elements by their handles.
    function element(handle) {
        return elements.get(handle);
    }

    function nextEvent() {
        if (events.length > 0) {
            return Promise.resolve(events.shift());
        }
        return new Promise((resolve) => {
            wake = () => resolve(events.shift());
        });
    }

    // A popup menu over everything else, until an entry is chosen (its
    // identifier) or it is left (0): by Escape, a click elsewhere or Tab.
    function showMenu(records, x, y) {
        return new Promise((resolve) => {
            const layer = document.createElement("dialog");
            layer.className = "menu-layer";
            const menu = document.createElement("div");
            menu.className = "menu";
            menu.setAttribute("role", "menu");
            menu.style.left = `${x - window.scrollX}px`;
            menu.style.top = `${y - window.scrollY}px`;
            const items = [];
            const done = (id) => {
                layer.close();
                layer.remove();
                resolve(id);
            };
            for (const record of records.split("\x1e")) {
                if (record === "") {
                    continue;
                }
                const [id, text] = record.split("\x1f");
                if (id === "0") {
                    const line = document.createElement("div");
                    line.className = "separator";
                    line.setAttribute("role", "separator");
                    menu.append(line);
                    continue;
                }
                const [label, shortcut] = text.split("\t");
                const item = document.createElement("div");
                item.setAttribute("role", "menuitem");
                item.tabIndex = -1;
                item.dataset.command = id;
                const name = document.createElement("span");
                name.textContent = label.replace(/&(.)/g, "$1");
                item.append(name);
                if (shortcut) {
                    const keys = document.createElement("span");
                    keys.className = "shortcut";
                    keys.textContent = shortcut;
                    item.append(keys);
                }
                item.addEventListener("click", () => done(Number(id)));
                item.addEventListener("mousemove", () => item.focus());
                items.push(item);
                menu.append(item);
            }
            layer.addEventListener("cancel", (event) => {
                event.preventDefault();
                done(0);
            });
            layer.addEventListener("mousedown", (event) => {
                if (!menu.contains(event.target)) {
                    event.preventDefault();
                    done(0);
                }
            });
            layer.addEventListener("contextmenu", (event) => event.preventDefault());
            layer.addEventListener("keydown", (event) => {
                const at = items.indexOf(document.activeElement);
                if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                    event.preventDefault();
                    const step = event.key === "ArrowDown" ? 1 : items.length - 1;
                    items[(at + step + items.length) % items.length].focus();
                } else if (event.key === "Enter" && at >= 0) {
                    event.preventDefault();
                    done(Number(items[at].dataset.command));
                } else if (event.key === "Escape" || event.key === "Tab" ||
                           (event.altKey && event.code === "Space")) {
                    event.preventDefault();
                    done(0);
                }
            });
            layer.append(menu);
            document.body.append(layer);
            layer.showModal();
            if (items.length > 0) {
                items[0].focus();
            }
        });
    }

    // A message box: a dialog of one button (IDOK), reporting its button,
    // the dialog keys and its close box as a dialog does; the platform
    // closes it. Shown modal over everything.
    function createMessageBox(ownerHandle, text, caption, icon, okText) {
        const owner = elements.get(ownerHandle);
        const pixelSize = owner ? owner.style.fontSize : "12px";
        const box = document.createElement("dialog");
        box.className = "orvelin-dialog message-box";
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-label", caption);
        box.style.font = `${pixelSize} ${kFaces}`;
        box.orvelinAlwaysModal = true;
        box.dataset.icon = icon;
        box.append(captionBar(box, caption, true, () => post(box, kCloseRequest)));
        const body = document.createElement("div");
        body.className = "message";
        body.textContent = text;
        const ok = document.createElement("button");
        ok.type = "button";
        ok.className = "default";
        ok.textContent = okText;
        ok.orvelinId = kIdOk;
        ok.addEventListener("click", () => post(box, kClicked, kIdOk));
        const buttons = document.createElement("div");
        buttons.className = "message-buttons";
        buttons.append(ok);
        box.append(body, buttons);
        box.orvelinFocus = ok;  // shown with the focus on its button, as the desktop's
        box.addEventListener("cancel", (event) => event.preventDefault());
        box.addEventListener("keydown", (event) => {
            if (event.key === "Tab") {
                event.preventDefault();  // one button: the focus stays on it
                return;
            }
            onKey(box, event);
        }, true);
        box.addEventListener("focusin", (event) => { box.orvelinFocus = event.target; });
        document.body.append(box);
        return [keep(box), keep(ok)];
    }

    // Back from a modal window over the dialog: the focus where it was.
    function activateDialog(handle) {
        const dialog = elements.get(handle);
        const focus = dialog && dialog.orvelinFocus;
        if (dialog && dialog.open && focus && dialog.contains(focus) &&
            !dialog.contains(document.activeElement)) {
            focus.focus();
        }
    }

    function programStarted() {
        document.getElementById("ended").hidden = true;
        document.getElementById("desk").hidden = false;
    }

    function programEnded() {
        document.getElementById("desk").hidden = true;
        const ended = document.getElementById("ended");
        ended.hidden = false;
        document.getElementById("open-again").focus();
    }

    return {
        face, measureFont, createDialog, createControl, removeDialog, elementText,
        setElementText, focusElement, focusedElement, selectElementText, nameElement,
        setElementImage, showDialog, hideDialog, nextEvent, showMenu, createMessageBox,
        activateDialog, programStarted, programEnded, takeEvent, reportTurn, element,
    };
})();

// The program starts once the dialogs' face is there and measured.
var Module = {
    preRun: [() => {
        addRunDependency("orvelin-font");
        OrvelinPage.face.finally(() => {
            removeRunDependency("orvelin-font");
        });
    }],
};

document.addEventListener("DOMContentLoaded", () => {
    document.getElementById("open-again").addEventListener("click", () => location.reload());
});
