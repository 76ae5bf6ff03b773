// The dialogs' elements: a caption bar and the client area the controls are
// laid out in, shown modal over their owner or alone.
"use strict";

const OrvelinDialogs = (() => {
    const {kKey, kCloseRequest, kContextMenu, kSystemMenu, post, focusedControlId, onKey} =
        OrvelinEvents;
    const {elements, keep, forget} = OrvelinElements;
    const {kFaces} = OrvelinFace;
    let firstPaint = null;

    function captionBar(dialog, caption, systemMenu, onClose) {
        const bar = document.createElement("div");
        bar.className = "caption";
        if (systemMenu) {
            const icon = document.createElement("img");
            icon.className = "caption-icon";
            icon.src = "icon-16.png";
            icon.srcset = "icon-16.png 1x, icon-32.png 2x, icon.svg 3x";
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

    return {captionBar, createDialog, removeDialog, showDialog, hideDialog, activateDialog};
})();
