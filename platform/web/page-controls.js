// The controls' elements: buttons, edit boxes, static texts and icons, their
// texts, focus, names and images.
"use strict";

const OrvelinControls = (() => {
    const {kClicked, post} = OrvelinEvents;
    const {elements, keep} = OrvelinElements;
    // The numbers of WebPage.h's ControlKind.
    const kButton = 0, kEdit = 1, kStatic = 2, kIcon = 3;

    // A text pasted or dropped into an edit box goes in cut at its first
    // line break, by the platform's own rule (the program's export); before
    // the program's module is there (page-early.js), by the same rule here:
    // before the first CR or LF.
    function firstLine(text) {
        if (!ready()) {
            return text.split(/[\r\n]/)[0];
        }
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        const length = Module._orvelin_first_line_length(copy, size - 1);
        const line = UTF8ToString(copy, length);
        _free(copy);
        return line;
    }

    // The box's length limit and what fits in it, by the platform's own rule
    // (the program's exports), in UTF-16 units as an input element counts;
    // before the program's module is there, the limit its template was
    // written with and the same rule here: the text goes in when it is no
    // longer than the selection, or the box then holds no more than the limit.
    function ready() {
        return typeof runtimeInitialized !== "undefined" && runtimeInitialized;
    }

    function editBoxLimit() {
        return ready() ? Module._orvelin_edit_box_limit() : OrvelinEarlyTemplate.editBoxLimit;
    }

    function fits(edit, text) {
        const selected = edit.selectionEnd - edit.selectionStart;
        if (!ready()) {
            return text.length <= selected ||
                   edit.value.length - selected + text.length <= editBoxLimit();
        }
        return Module._orvelin_fits_in_edit_box(edit.value.length, selected, text.length) !== 0;
    }

    // It goes in whole or not at all: the browser would cut it to the box's
    // maxlength, and a number cut could read as another.
    function insertCut(edit, event, transfer) {
        if (!transfer) {
            return;
        }
        event.preventDefault();
        const text = firstLine(transfer.getData("text/plain"));
        if (!fits(edit, text)) {
            return;  // a browser has no beep: the box left as it was is the refusal
        }
        edit.focus();
        document.execCommand("insertText", false, text);
    }

    function makeControl(dialog, kind) {
        let control;
        if (kind === kButton) {
            control = document.createElement("button");
            control.type = "button";
            control.addEventListener("click", () => post(dialog, kClicked, control.orvelinId));
        } else if (kind === kEdit) {
            control = document.createElement("input");
            control.type = "text";
            control.maxLength = editBoxLimit();  // typing stops there
            control.spellcheck = false;
            control.autocomplete = "off";
            // A box takes any number the program reads: digits, a point, a
            // minus, an exponent's e, and inf and nan. Only a phone's full
            // keyboard has them all on both Android and iOS (iOS's decimal
            // pad has neither the minus nor the e, Android's no e), so the
            // box asks for no other, and for no capital or correction of what
            // is typed. Its Enter presses the dialog's default button: the
            // plain Enter key (docs/browser.md says why).
            control.inputMode = "text";
            control.setAttribute("enterkeyhint", "enter");
            control.setAttribute("autocapitalize", "off");
            control.setAttribute("autocorrect", "off");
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
        }
        control.orvelinKind = kind;
        return control;
    }

    // What the program says of a control, on a control made for it or on
    // one of the dialog shown before the program was there (page-early.js),
    // whose box keeps what the visitor typed (keepText).
    function configure(control, id, text, x, y, width, height, flags, keepText = false) {
        const kind = control.orvelinKind;
        if (kind === kButton) {
            control.textContent = text;
            control.classList.toggle("default", (flags & 8) !== 0);
        } else if (kind === kEdit) {
            if (!keepText) {
                control.value = text;
            }
        } else if (kind === kStatic) {
            control.textContent = text;
        }
        control.orvelinId = id;
        control.orvelinRect = {x, y, width, height};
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
    }

    function createControl(dialogHandle, kind, id, text, x, y, width, height, flags) {
        const dialog = elements.get(dialogHandle);
        const control = makeControl(dialog, kind);
        configure(control, id, text, x, y, width, height, flags);
        dialog.orvelinClient.append(control);
        return keep(control);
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
            const dialog = element.closest("dialog");
            if (dialog && dialog.open) {
                OrvelinLayout.layOut(dialog);  // the new text may not fit where the old did
            }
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

    return {
        createControl, configure, elementText, setElementText, focusElement, focusedElement,
        selectElementText, nameElement, setElementImage,
    };
})();
