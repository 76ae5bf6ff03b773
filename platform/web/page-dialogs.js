// The dialogs' elements: a caption bar and the client area the controls are
// laid out in, shown modal over their owner or alone.
"use strict";

const OrvelinDialogs = (() => {
    const {kKey, kCloseRequest, kContextMenu, kSystemMenu, post, focusedControlId, onKey} =
        OrvelinEvents;
    const {elements, keep, forget} = OrvelinElements;
    const {kFaces} = OrvelinFace;
    const {layOut} = OrvelinLayout;
    const kSystemMenuName = "系统菜单";
    let firstPaint = null;

    // The system menu's button: the window's icon, as on the desktop, but a
    // button, which a finger, a screen reader and a keyboard's activation
    // reach too. It never takes the focus from the control that has it.
    function menuButton(dialog, bar) {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "caption-menu";
        button.tabIndex = -1;
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-label", kSystemMenuName);
        const icon = document.createElement("img");
        icon.className = "caption-icon";
        icon.src = "icon-16.png";
        icon.srcset = "icon-16.png 1x, icon-32.png 2x, icon.svg 3x";
        icon.alt = "";
        button.append(icon);
        const open = () => {
            const box = bar.getBoundingClientRect();
            post(dialog, kKey, focusedControlId(dialog), kSystemMenu,
                 box.left + window.scrollX, box.bottom + window.scrollY);
        };
        button.addEventListener("mousedown", (event) => {
            event.preventDefault();
            open();
        });
        // A click with no press before it: a screen reader's or a keyboard's.
        button.addEventListener("click", (event) => {
            if (event.detail === 0) {
                open();
            }
        });
        return button;
    }

    // A long press of a finger on the dialog's background asks for its
    // context menu, as a right click does: where the browser reports it as a
    // context menu (Android) that report is the one taken; where it does not
    // (iOS) the press's own time is.
    const kLongPressMilliseconds = 500, kLongPressSlop = 10;

    function isBackground(target) {
        return !(target instanceof HTMLInputElement || target instanceof HTMLButtonElement ||
                 target.closest(".caption-menu, .caption-close"));
    }

    function watchLongPress(dialog) {
        let press = null;
        const end = () => {
            if (press) {
                clearTimeout(press.timer);
            }
            press = null;
        };
        dialog.addEventListener("pointerdown", (event) => {
            end();
            dialog.orvelinMenuKeyTaken = false;
            if (event.pointerType !== "touch" || !isBackground(event.target)) {
                return;
            }
            const at = {x: event.pageX, y: event.pageY, done: false};
            at.timer = setTimeout(() => {
                at.done = true;
                post(dialog, kContextMenu, 0, 0, at.x, at.y);
            }, kLongPressMilliseconds);
            press = at;
        });
        dialog.addEventListener("pointermove", (event) => {
            const moved = press && Math.hypot(event.pageX - press.x, event.pageY - press.y);
            if (moved > kLongPressSlop) {
                end();  // a swipe, not a press
            }
        });
        for (const type of ["pointerup", "pointercancel"]) {
            dialog.addEventListener(type, end);
        }
        dialog.addEventListener("contextmenu", (event) => {
            if (event.target instanceof HTMLInputElement) {
                return;  // the edit box's own menu is the browser's
            }
            event.preventDefault();
            if (press && press.done) {
                return;  // the long press has asked already
            }
            if (dialog.orvelinMenuKeyTaken) {
                dialog.orvelinMenuKeyTaken = false;  // the menu key's, reported as a key
                return;
            }
            end();
            post(dialog, kContextMenu, 0, 0, event.pageX, event.pageY);
        });
    }

    // Tab and Shift+Tab go round the dialog's tab stops, as in a desktop
    // dialog, and never out of it to the page or the browser. Between the
    // ends the browser moves the focus, in the template's order (the
    // elements'); at the ends the page takes the key.
    function keepTabInside(dialog, event) {
        if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const stops = [...dialog.orvelinClient.querySelectorAll("button, input")].filter(
            (control) => control.tabIndex >= 0 && !control.disabled && !control.hidden);
        const at = stops.indexOf(document.activeElement);
        const end = event.shiftKey ? 0 : stops.length - 1;
        if (stops.length === 0 || at < 0 || at === end) {
            event.preventDefault();
            if (stops.length > 0) {
                stops[event.shiftKey ? stops.length - 1 : 0].focus();
            }
        }
    }

    function captionBar(dialog, caption, systemMenu, onClose) {
        const bar = document.createElement("div");
        bar.className = "caption";
        if (systemMenu) {
            bar.append(menuButton(dialog, bar));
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
        // Nothing else in the page is there while a dialog is: the main
        // dialog is modal to assistive technology too.
        dialog.setAttribute("aria-modal", "true");
        dialog.style.font = `${pixelSize}px ${kFaces}`;
        dialog.append(captionBar(dialog, caption, systemMenu,
                                 () => post(dialog, kCloseRequest)));
        const client = document.createElement("div");
        client.className = "client";
        client.style.width = `${width}px`;
        client.style.height = `${height}px`;
        client.orvelinTemplateWidth = width;
        dialog.append(client);
        dialog.orvelinClient = client;
        // The dialog decides when it closes: the browser's Escape does not.
        dialog.addEventListener("cancel", (event) => event.preventDefault());
        return dialog;
    }

    function createDialog(caption, width, height, pixelSize, systemMenu) {
        const dialog = makeDialog(caption, width, height, pixelSize, systemMenu, "dialog");
        dialog.addEventListener("keydown", (event) => {
            keepTabInside(dialog, event);
            onKey(dialog, event);
        }, true);
        dialog.addEventListener("focusin", (event) => { dialog.orvelinFocus = event.target; });
        watchLongPress(dialog);
        document.getElementById("desk").append(dialog);
        return keep(dialog);
    }

    function removeDialog(handle) {
        const dialog = elements.get(handle);
        if (dialog) {
            forget(dialog);
            dialog.remove();
        }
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
        layOut(dialog);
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

    // Back from a modal window over the dialog: the focus where it was.
    function activateDialog(handle) {
        const dialog = elements.get(handle);
        const focus = dialog && dialog.orvelinFocus;
        if (dialog && dialog.open && focus && dialog.contains(focus) &&
            !dialog.contains(document.activeElement)) {
            focus.focus();
        }
    }

    return {
        kSystemMenuName, captionBar, createDialog, removeDialog, showDialog, hideDialog,
        activateDialog,
    };
})();
