// The page's side of the web backend (platform/web/WebPage.cpp calls it):
// OrvelinPage makes the dialogs' elements, shows them, and reports what the
// visitor does as the platform's events. Its parts are the page-*.js files
// before this one, each of one job, in site/index.html's order: the events
// (page-events.js), the dialogs' face (page-face.js), the elements by their
// handles (page-elements.js), the dialogs (page-dialogs.js), their controls
// (page-controls.js), the popup menu (page-menu.js) and the message box
// (page-message-box.js).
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
    const {createDialog, removeDialog, showDialog, hideDialog, activateDialog} = OrvelinDialogs;
    const {
        createControl, elementText, setElementText, focusElement, focusedElement,
        selectElementText, nameElement, setElementImage,
    } = OrvelinControls;
    return {
        face, measureFont, createDialog, createControl, removeDialog, elementText,
        setElementText, focusElement, focusedElement, selectElementText, nameElement,
        setElementImage, showDialog, hideDialog, nextEvent: OrvelinEvents.nextEvent,
        showMenu: OrvelinMenu.showMenu, createMessageBox: OrvelinMessageBox.createMessageBox,
        activateDialog, programStarted, programEnded,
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
