// The page's side of the web backend (platform/web/WebPage.cpp calls it):
// OrvelinPage makes the dialogs' elements, shows them, and reports what the
// visitor does as the platform's events. Its parts are the page-*.js files
// before this one, each of one job, in site/index.html's order: the events
// (page-events.js), the dialogs' face (page-face.js), the elements by their
// handles (page-elements.js), the dialogs (page-dialogs.js), their controls
// (page-controls.js), the popup menu (page-menu.js) and the message box
// (page-message-box.js), and the main dialog shown before the program is
// there, which the program's is made of (page-early.js). OrvelinStart,
// below, says in the page what stops the start.
"use strict";

const OrvelinPage = (() => {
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

    const {face, measureFont} = OrvelinFace;
    const {removeDialog, hideDialog, activateDialog} = OrvelinDialogs;
    const {
        elementText, focusElement, focusedElement, selectElementText, nameElement,
        setElementImage,
    } = OrvelinControls;
    const {adoptDialog, adoptControl, keepsText, adoptedShown} = OrvelinEarly;
    const createDialog = (...made) => adoptDialog(...made) || OrvelinDialogs.createDialog(...made);
    const createControl = (...made) =>
        adoptControl(...made) || OrvelinControls.createControl(...made);
    const setElementText = (handle, text) => {
        if (!keepsText(handle)) {
            OrvelinControls.setElementText(handle, text);
        }
    };
    const showDialog = (handle, ownerHandle) => {
        if (!adoptedShown(handle, ownerHandle)) {
            OrvelinDialogs.showDialog(handle, ownerHandle);
        }
    };
    return {
        face, measureFont, createDialog, createControl, removeDialog, elementText,
        setElementText, focusElement, focusedElement, selectElementText, nameElement,
        setElementImage, showDialog, hideDialog, nextEvent: OrvelinEvents.nextEvent,
        showMenu: OrvelinMenu.showMenu, createMessageBox: OrvelinMessageBox.createMessageBox,
        activateDialog, programStarted, programEnded,
    };
})();

// A start that cannot go on says why in the page, and what the visitor can
// do about it; a face that does not come is said too, and the dialogs open
// in the visitor's own faces.
const OrvelinStart = (() => {
    const kNoWebAssembly = "Orvelin 无法在此浏览器中启动：浏览器不支持 WebAssembly，或已将其关闭" +
        "（某些安全设置或“锁定模式”会关闭它）。请换用较新的 Chrome、Edge、Firefox 或 Safari，" +
        "或在浏览器的设置中允许 WebAssembly（JavaScript 优化）后重新载入。";
    const kNotFetched = "Orvelin 无法启动：未能取得程序文件 orvelin.wasm";

    function say(text) {
        const box = document.getElementById("start-failed");
        box.querySelector("p").textContent = text;
        box.hidden = false;
        document.getElementById("start-again").focus();
    }

    function whyNotFetched(reason) {
        if (location.protocol === "file:") {
            return `${kNotFetched}（浏览器不允许从磁盘打开的页面读取旁边的文件）。` +
                "请改为打开单文件版 orvelin.html，或通过网站打开 Orvelin。";
        }
        if (reason.status) {
            return `${kNotFetched}（服务器答复 ${reason.status}）。网站可能正在更新，请稍后重新载入；` +
                "若网站是您发布的，请确认 orvelin.wasm 与 index.html 在同一文件夹中。";
        }
        if (navigator.onLine === false) {
            return `${kNotFetched}（网络未连接）。离线使用须先在联网时打开过一次本网站` +
                "（且须通过 HTTPS 或本机地址打开）。请连接网络后重新载入。";
        }
        return `${kNotFetched}（网络错误）。请检查网络连接后重新载入。`;
    }

    function moduleFailed(reason) {
        console.error(`Orvelin could not start: ${reason}`);
        OrvelinEarly.withdraw();
        if (typeof WebAssembly !== "object") {
            say(kNoWebAssembly);
        } else if (reason.status || reason.notFetched) {
            say(whyNotFetched(reason));
        } else {
            say(`Orvelin 无法启动（${reason}）。请重新载入；若仍不能启动，请换用较新的浏览器。`);
        }
    }

    function faceLoaded() {
        return [...document.fonts].some((font) =>
            font.family.replace(/["']/g, "") === "Orvelin Song" && font.status === "loaded");
    }

    document.addEventListener("DOMContentLoaded", () => {
        document.getElementById("start-again").addEventListener("click", () => location.reload());
        document.getElementById("show-update").addEventListener("click", () => location.reload());
    });
    // The module's loader needs WebAssembly before it asks for the module.
    if (typeof WebAssembly !== "object") {
        OrvelinEarly.withdraw();
        say(kNoWebAssembly);
    }
    OrvelinFace.face.then(() => {
        if (!faceLoaded()) {
            const note = document.getElementById("face-missing");
            note.textContent = "未能取得对话框的字体 orvelin-song.woff2，对话框改用本机的字体显示，" +
                "文字的宽窄和布局可能与桌面版略有不同。重新载入可再试一次。";
            note.hidden = false;
        }
    });
    return {moduleFailed};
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
