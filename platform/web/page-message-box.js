// Message boxes: a dialog of one button.
"use strict";

const OrvelinMessageBox = (() => {
    const {kClicked, kCloseRequest, post, onKey} = OrvelinEvents;
    const {elements, keep} = OrvelinElements;
    const {kFaces} = OrvelinFace;
    const {captionBar} = OrvelinDialogs;
    const kIdOk = 1;
    let shown = 0;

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
        box.setAttribute("aria-modal", "true");
        box.style.font = `${pixelSize} ${kFaces}`;
        box.orvelinAlwaysModal = true;
        box.dataset.icon = icon;
        box.append(captionBar(box, caption, true, () => post(box, kCloseRequest)));
        const body = document.createElement("div");
        body.className = "message";
        body.textContent = text;
        body.id = `orvelin-message-${++shown}`;
        box.setAttribute("aria-describedby", body.id);  // a screen reader reads the text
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

    return {createMessageBox};
})();
